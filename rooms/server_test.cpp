// The real server binary on 127.0.0.1 with a port of its choosing, spoken to through plain blocking sockets with a
// small WebSocket framing of our own, so that the test can also misbehave as no library client would.

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <algorithm>
#include <chrono>
#include <cstring>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "rooms/protocol.h"

namespace Tavirone::Rooms {
namespace {

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// The server as a child process; its log is read from a pipe.
class ServerProcess {
  public:
    // If no pipe can be made, _pid and _log stay -1 and there is no child, which the destructor
    // checks for. The child's standard output joins standard error in the one pipe, so what
    // --version prints to standard output lands in Log just like the log lines.
    explicit ServerProcess(std::vector<std::string> args) {
        int pipeFds[2];
        if (pipe(pipeFds) != 0) return;
        _pid = fork();
        if (_pid == 0) {
            dup2(pipeFds[1], STDERR_FILENO);
            dup2(pipeFds[1], STDOUT_FILENO);
            close(pipeFds[0]);
            // The pointers refer to the strings in args, which the child holds as its own copy
            // after the fork; they need to last only until execv. The list has to end in a null
            // pointer.
            std::vector<char*> argv{const_cast<char*>(TAVIRONE_ROOMS_SERVER_PATH)};
            for (auto& a : args)
                argv.push_back(a.data());
            argv.push_back(nullptr);
            execv(argv[0], argv.data());
            // Reached only if execv failed. _exit skips the exit handlers and buffered output
            // copied from the test process, which would otherwise run or appear twice; 127 then
            // comes out of WaitForExit.
            _exit(127);
        }
        // The parent must give up its copy of the writing end, or reading would never report the
        // end of the log after the server has gone.
        close(pipeFds[1]);
        _log = pipeFds[0];
        // Makes an empty pipe return at once from read, so that poll alone decides how long a wait
        // lasts.
        fcntl(_log, F_SETFL, O_NONBLOCK);
    }
    ~ServerProcess() {
        // Once WaitForExit has reaped the child, its process id may belong to another process, so
        // it must be neither killed nor waited for again.
        if (_pid > 0 && !_exited) {
            kill(_pid, SIGKILL);
            waitpid(_pid, nullptr, 0);
        }
        if (_log >= 0) close(_log);
    }

    // Reads the log until a line holds the text, for at most the given time.
    bool WaitForLog(const std::string& text, double seconds = 5) {
        const auto start = Clock::now();
        // The body runs at least once: with 0 seconds it takes what is in the pipe now and does
        // not wait. Log keeps growing, so a text that was read earlier is found without touching
        // the pipe.
        do {
            if (Log.find(text) != std::string::npos) return true;
            pollfd p{_log, POLLIN, 0};
            poll(&p, 1, seconds > 0 ? 50 : 0);
            char buffer[4096];
            const ssize_t n = read(_log, buffer, sizeof buffer);
            if (n > 0) Log.append(buffer, size_t(n));
        } while (SecondsSince(start) < seconds);
        return Log.find(text) != std::string::npos;
    }
    int Port() {
        if (!WaitForLog("listening on 127.0.0.1:")) return 0;
        return std::atoi(Log.c_str() + Log.find("127.0.0.1:") + 10);
    }
    // The exit status, or -1 when it has not ended within the time.
    int WaitForExit(double seconds) {
        const auto start = Clock::now();
        while (SecondsSince(start) < seconds) {
            int status = 0;
            // WNOHANG makes this a poll every 10 ms, so a server that hangs costs the test its
            // time limit and no more. A match also reaps the child.
            if (waitpid(_pid, &status, WNOHANG) == _pid) {
                _exited = true;
                ReadRest();
                // A death by signal is reported as 128 plus its number, so SIGKILL (9) gives 137
                // and cannot pass for an expected 0 or 2.
                return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            }
            usleep(10000);
        }
        return -1;
    }
    void Signal(int signal) { kill(_pid, signal); }
    // After the exit: what is left in the pipe.
    void ReadRest() {
        // Ends when read returns 0, once no process holds the writing end. Only empty waits count:
        // 20 of 50 ms, so about 1 s of silence at most.
        for (int waits = 0; waits < 20;) {
            char buffer[4096];
            const ssize_t n = read(_log, buffer, sizeof buffer);
            if (n == 0) return;
            if (n > 0) {
                Log.append(buffer, size_t(n));
            } else {
                pollfd p{_log, POLLIN, 0};
                poll(&p, 1, 50);
                ++waits;
            }
        }
    }

    std::string Log;

  private:
    pid_t _pid = -1;
    int _log = -1;
    bool _exited = false;
};

// Owns its socket and closes it in the destructor. A copy would close the same descriptor twice,
// hence the unique_ptr wherever clients are passed around.
class RawClient {
  public:
    explicit RawClient(int port, int receiveBuffer = 0) {
        _fd = socket(AF_INET, SOCK_STREAM, 0);
        // Set before connect, because the window offered to the server is negotiated from it. A
        // small buffer makes the server's writes stall early.
        if (receiveBuffer > 0) setsockopt(_fd, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(uint16_t(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        _connected = connect(_fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    }
    ~RawClient() { close(_fd); }

    // The key is a fixed one and the answer is judged by its status line alone.
    bool Handshake() {
        const std::string request =
            "GET / HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
            "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n";
        if (!_connected || !SendAll(request)) return false;
        while (_input.find("\r\n\r\n") == std::string::npos)
            if (!Fill(5)) return false;
        const bool upgraded = _input.rfind("HTTP/1.1 101", 0) == 0;
        // Frames may have arrived in the same read as the answer, so just the header and its blank
        // line (4 characters) are removed and the rest stays for TakeFrame.
        _input.erase(0, _input.find("\r\n\r\n") + 4);
        return upgraded;
    }
    bool Send(const ClientMessage& message) { return SendFrame(1, Encode(message)); }
    // Sends one final frame, masked as a client's must be; a constant mask will do here. With
    // opcode 1 the first byte is 0x81. A payload of 5 bytes gets the length byte 0x85, one of 300
    // gets 0xFE, 1, 44, since 300 = 1 × 256 + 44.
    bool SendFrame(int opcode, const std::string& payload) {
        std::string frame(1, char(0x80 | opcode));
        const uint8_t mask[4] = {0x12, 0x34, 0x56, 0x78};
        if (payload.size() < 126) {
            frame += char(0x80 | payload.size());
        } else if (payload.size() < 65536) {
            frame += char(0x80 | 126);
            frame += char(payload.size() >> 8);
            frame += char(payload.size() & 0xFF);
        } else {
            frame += char(0x80 | 127);
            for (int i = 7; i >= 0; --i)
                frame += char((uint64_t(payload.size()) >> (8 * i)) & 0xFF);
        }
        frame.append(reinterpret_cast<const char*>(mask), 4);
        for (size_t i = 0; i < payload.size(); ++i)
            frame += char(payload[i] ^ mask[i % 4]);
        return SendAll(frame);
    }

    // The next message from the server, or nothing when the connection closed or the time ran out.
    std::optional<ServerMessage> Next(double seconds = 5) {
        const auto start = Clock::now();
        for (;;) {
            // One read can bring several frames, so what is buffered is used up before waiting on
            // the socket.
            if (auto text = TakeFrame()) {
                auto message = DecodeServerMessage(*text);
                EXPECT_TRUE(message) << *text;
                return message;
            }
            if (Closed || SecondsSince(start) >= seconds || !Fill(seconds - SecondsSince(start))) return std::nullopt;
        }
    }
    // Messages of other types that arrive first are thrown away, so a test must ask for messages
    // in the order they come. The time covers the whole search and does not start anew with each
    // message.
    template <class T>
    std::optional<T> NextOf(double seconds = 5) {
        const auto start = Clock::now();
        while (SecondsSince(start) < seconds) {
            auto m = Next(seconds - SecondsSince(start));
            if (!m) return std::nullopt;
            if (auto* t = std::get_if<T>(&*m)) return *t;
        }
        return std::nullopt;
    }
    // Whether the server ends the connection within the time.
    bool WaitClosed(double seconds) {
        const auto start = Clock::now();
        while (!Closed && SecondsSince(start) < seconds) {
            TakeFrame();
            // Fill fails both on a timeout and on the end of the connection; Closed tells them
            // apart, and only the timeout breaks out here.
            if (!Closed && !Fill(seconds - SecondsSince(start)) && !Closed) break;
        }
        return Closed;
    }
    // Reads whatever has arrived without waiting.
    void Drain() {
        while (Fill(0)) {
            while (TakeFrame()) {
            }
        }
    }

    // Set by a closing frame or by a failed or empty recv, so it is only as fresh as the last
    // read.
    bool Closed = false;

  private:
    bool SendAll(const std::string& data) {
        size_t sent = 0;
        while (sent < data.size()) {
            // The server may have closed already; MSG_NOSIGNAL turns that into a failed send
            // instead of a SIGPIPE that would kill the test. A short send is continued from where
            // it stopped.
            const ssize_t n = send(_fd, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) return false;
            sent += size_t(n);
        }
        return true;
    }
    bool Fill(double seconds) {
        pollfd p{_fd, POLLIN, 0};
        if (poll(&p, 1, int(seconds * 1000)) <= 0) return false;
        char buffer[65536];
        const ssize_t n = recv(_fd, buffer, sizeof buffer, 0);
        if (n <= 0) {
            Closed = true;
            return false;
        }
        _input.append(buffer, size_t(n));
        return true;
    }
    // Takes one text frame off _input. Nothing comes back both when the frame is still incomplete,
    // in which case _input is left as it was, and when a closing frame was taken, which sets
    // Closed.
    std::optional<std::string> TakeFrame() {
        if (_input.size() < 2) return std::nullopt;
        const auto b0 = uint8_t(_input[0]), b1 = uint8_t(_input[1]);
        size_t length = b1 & 0x7F, at = 2;
        if (length == 126) {
            if (_input.size() < 4) return std::nullopt;
            // The casts keep bytes from 0x80 up from turning negative. The bytes 1 and 44 give 256
            // + 44 = 300, with the payload starting at 4.
            length = size_t(uint8_t(_input[2])) << 8 | uint8_t(_input[3]);
            at = 4;
        } else if (length == 127) {
            if (_input.size() < 10) return std::nullopt;
            length = 0;
            for (int i = 0; i < 8; ++i)
                length = length << 8 | uint8_t(_input[2 + i]);
            at = 10;
        }
        if (_input.size() < at + length) return std::nullopt;
        std::string payload = _input.substr(at, length);
        _input.erase(0, at + length);
        const int opcode = b0 & 0x0F;
        if (opcode == 8) {
            Closed = true;
            return std::nullopt;
        }
        // Pings and other non-text frames are skipped without an answer, and the next buffered
        // frame is tried.
        if (opcode != 1) return TakeFrame();
        return payload;
    }

    int _fd = -1;
    bool _connected = false;
    // Bytes received and not yet taken: possibly several frames, or part of one.
    std::string _input;
};

// Returns once the Welcome has been read, so the caller can send requests at once. A failure is
// recorded, but the client is returned all the same.
std::unique_ptr<RawClient> Greeted(int port, const std::string& name) {
    auto client = std::make_unique<RawClient>(port);
    EXPECT_TRUE(client->Handshake());
    client->Send(Up::Hello{ProtocolVersion, name});
    EXPECT_TRUE(client->NextOf<Down::Welcome>());
    return client;
}

// A room of a host, a reader with a small receive buffer, and senders, all in it.
struct Crowd {
    // The tests unpack this struct by position, so the order of the members matters.
    std::unique_ptr<RawClient> host, reader;
    std::vector<std::unique_ptr<RawClient>> senders;
};
Crowd CrowdedRoom(int port, int senders) {
    Crowd crowd{Greeted(port, "Host"), std::make_unique<RawClient>(port, 4096), {}};
    crowd.host->Send(Up::CreateRoom{{{"game", std::string("hearts")}}, {"game"}, MaxPlayersInRoom, ""});
    auto joined = crowd.host->NextOf<Down::RoomJoined>();
    EXPECT_TRUE(joined);
    const std::string room = joined ? joined->Room : "";
    EXPECT_TRUE(crowd.reader->Handshake());
    // Both requests go out without waiting for the Welcome, which NextOf then skips on its way to
    // RoomJoined.
    crowd.reader->Send(Up::Hello{ProtocolVersion, "Reader"});
    crowd.reader->Send(Up::JoinRoom{room, ""});
    EXPECT_TRUE(crowd.reader->NextOf<Down::RoomJoined>());
    for (int i = 0; i < senders; ++i) {
        crowd.senders.push_back(Greeted(port, "S"));
        crowd.senders.back()->Send(Up::JoinRoom{room, ""});
        // Waiting for every join means that all members are in the room before the caller sends
        // its first event.
        EXPECT_TRUE(crowd.senders.back()->NextOf<Down::RoomJoined>());
    }
    return crowd;
}

// An event of many keys, some 2 KB for 120.
EventPayload BigPayload(int keys) {
    EventPayload big;
    // Starting at minus a thousand million keeps each value at ten digits and a sign, so the size
    // grows evenly with the number of keys.
    for (int i = 0; i < keys; ++i)
        big["k" + std::to_string(i)] = int32_t(-1000000000 - i);
    return big;
}

TEST(ServerOverSockets, RoomsWorkAndBadClientsEndOnlyTheirOwnConnection) {
    ServerProcess server({"--listen", "127.0.0.1:0"});
    const int port = server.Port();
    ASSERT_GT(port, 0) << server.Log;

    auto a = Greeted(port, "Aoi");
    auto b = Greeted(port, "Ben");
    a->Send(Up::CreateRoom{{{"game", std::string("sevens")}, {"private", true}}, {"game"}, 4, "hunter2"});
    auto joined = a->NextOf<Down::RoomJoined>();
    ASSERT_TRUE(joined);
    b->Send(Up::JoinRoom{joined->Room, "hunter2"});
    ASSERT_TRUE(b->NextOf<Down::RoomJoined>());
    ASSERT_TRUE(a->NextOf<Down::PlayerEntered>());
    b->Send(Up::Event{4, {{"puid", uint8_t{1}}, {"pass", true}}});
    auto event = a->NextOf<Down::Event>();
    ASSERT_TRUE(event);
    // Ben came in second, after the creator of the room.
    EXPECT_EQ(event->From, 2);
    EXPECT_EQ(event->Data, (EventPayload{{"puid", uint8_t{1}}, {"pass", true}}));

    // Another protocol version is told so in words.
    RawClient old(port);
    ASSERT_TRUE(old.Handshake());
    old.Send(Up::Hello{ProtocolVersion + 1, "Old"});
    auto rejected = old.NextOf<Down::Rejected>();
    ASSERT_TRUE(rejected);
    EXPECT_NE(rejected->Message.find("update"), std::string::npos);
    EXPECT_TRUE(old.WaitClosed(3));

    // Malformed and oversized messages each end that one connection.
    auto malformed = Greeted(port, "M");
    // JSON that breaks off midway still passes the WebSocket layer, so it is the service that
    // refuses it, with a Bye before the close.
    malformed->SendFrame(1, "{\"t\":");
    auto bye = malformed->NextOf<Down::Bye>();
    ASSERT_TRUE(bye);
    EXPECT_EQ(bye->Cause, Cause::ProtocolError);
    EXPECT_TRUE(malformed->WaitClosed(3));
    auto oversized = Greeted(port, "O");
    // One byte over the limit fails in the WebSocket layer's read before the service sees it, so
    // no Bye is expected, just the end.
    oversized->SendFrame(1, std::string(MaxClientMessageBytes + 1, ' '));
    EXPECT_TRUE(oversized->WaitClosed(3));

    // The others play on.
    a->Send(Up::Event{5, {}});
    ASSERT_TRUE(b->NextOf<Down::Event>());

    // SIGTERM: a goodbye to everyone, a clean exit, and the password nowhere in the log.
    server.Signal(SIGTERM);
    auto goodbye = a->NextOf<Down::Bye>();
    ASSERT_TRUE(goodbye);
    EXPECT_EQ(goodbye->Cause, Cause::ServerShutdown);
    // These clients never answer the closing frame, so the server may use its full 2 s of grace
    // before it exits. The log checks below come after this call because it collects the last
    // lines.
    EXPECT_EQ(server.WaitForExit(5), 0);
    EXPECT_NE(server.Log.find("stopped"), std::string::npos) << server.Log;
    EXPECT_EQ(server.Log.find("hunter2"), std::string::npos);
}

TEST(ServerOverSockets, StalledHandshakesAndReadersThatNeverReadAreDropped) {
    ServerProcess server({"--listen", "127.0.0.1:0"});
    const int port = server.Port();
    ASSERT_GT(port, 0) << server.Log;
    const auto start = Clock::now();

    RawClient silent(port);  // connects and never starts the handshake

    auto [host, sleeper, senders] = CrowdedRoom(port, 8);
    const EventPayload big = BigPayload(100);
    // Over this limit the senders themselves would be dropped, and the test would prove nothing
    // about the reader.
    ASSERT_LT(Encode(Up::Event{3, big}).size(), MaxClientMessageBytes);

    // Senders keep within the flood limit and read what they get; the sleeper reads nothing.
    bool dropped = false;
    // Each round queues 8 messages for the sleeper. Once the sockets are full, 33 rounds make 264,
    // over the limit of 256, which takes a little over 2 s at 15 rounds a second.
    while (!dropped && SecondsSince(start) < 20) {
        for (auto& s : senders) {
            s->Send(Up::Event{3, big});
            // The senders get room events as well; unread, those would pile up and have them
            // dropped like the sleeper.
            s->Drain();
        }
        host->Drain();
        usleep(1000000 / 15);
        // A wait of 0 s reads the log once without slowing the rounds.
        dropped = server.Log.find("not reading") != std::string::npos || server.WaitForLog("not reading", 0);
    }
    EXPECT_TRUE(dropped) << server.Log;
    // The server's limit for a handshake is 5 s, counted from about the start of the test, so 8 s
    // leaves a margin.
    EXPECT_TRUE(silent.WaitClosed(8));
    EXPECT_LT(SecondsSince(start), 12);
    for (auto& s : senders)
        EXPECT_FALSE(s->Closed);
}

// More than the sockets hold waits at the server, in order, for a reader that is slow but reads.
TEST(ServerOverSockets, AReaderThatFallsBehindGetsEverythingInOrderOnceItReads) {
    ServerProcess server({"--listen", "127.0.0.1:0"});
    const int port = server.Port();
    ASSERT_GT(port, 0) << server.Log;
    auto [host, slow, senders] = CrowdedRoom(port, 4);
    EventPayload big = BigPayload(120);
    // 4 senders × 30 events of 2 KB: some 250 KB, more than the sockets between hold, fewer than 256 messages.
    constexpr int EventsEach = 30;
    for (int n = 0; n < EventsEach; ++n) {
        for (auto& s : senders) {
            big["s"] = int32_t(n);
            s->Send(Up::Event{3, big});
        }
    }
    // Gives the server time to relay everything and fill the sockets, so that a backlog is really
    // waiting when reading begins.
    usleep(300000);
    std::map<int, int> next;  // sender number to the next "s" it should send
    int received = 0;
    const auto reading = Clock::now();
    while (received < EventsEach * int(senders.size()) && SecondsSince(reading) < 3) {
        auto event = slow->NextOf<Down::Event>(3 - SecondsSince(reading));
        ASSERT_TRUE(event) << received << " received; " << server.Log;
        // Order is checked per sender, as events of different senders may interleave. A sender's
        // entry starts at 0, so its first event must carry 0, the next 1, and so on.
        EXPECT_EQ(std::get<int32_t>(event->Data.at("s")), next[event->From]++);
        ++received;
    }
    // Nothing more is sent while the reader catches up, so the backlog has to move by the server's
    // own wait for a writable socket.
    EXPECT_LT(SecondsSince(reading), 3) << "the rest waited for something else to be sent";
    EXPECT_FALSE(slow->Closed);
    EXPECT_EQ(server.Log.find("not reading"), std::string::npos) << server.Log;
}

TEST(ServerOverSockets, FlagsAndTheUserLimit) {
    {
        // The idle second also runs from the start, so the first client has to connect before it
        // is over.
        ServerProcess server({"--listen", "127.0.0.1:0", "--max-clients", "1", "--idle-exit", "1"});
        const int port = server.Port();
        ASSERT_GT(port, 0) << server.Log;
        auto first = Greeted(port, "One");
        // Not through Greeted, which would expect a Welcome. The handshake succeeds even for a
        // client over the limit; the refusal follows as a Bye.
        auto second = std::make_unique<RawClient>(port);
        ASSERT_TRUE(second->Handshake());
        auto bye = second->NextOf<Down::Bye>();
        ASSERT_TRUE(bye);
        EXPECT_EQ(bye->Cause, Cause::MaxClients);
        // Idle time counts from when no connection is left, so both clients have to go before the
        // server can stop by itself.
        first.reset();
        second.reset();
        EXPECT_EQ(server.WaitForExit(5), 0) << "idle exit";
    }
    struct Case {
        std::vector<std::string> args;
        int code;
        std::string says;
    };
    // These runs end while reading their arguments, before anything listens. "nowhere" has no
    // colon, "-3" fails because an unsigned number takes no minus sign, and the last "--listen"
    // has nothing after it.
    const Case cases[] = {
        {{"--version"}, 0, "rooms protocol " + std::to_string(ProtocolVersion)},
        {{"--bogus"}, 2, "unknown option '--bogus'"},
        {{"--listen", "nowhere"}, 2, "HOST:PORT"},
        {{"--max-clients", "-3"}, 2, "--max-clients"},
        {{"--listen"}, 2, "needs a value"},
    };
    for (const auto& c : cases) {
        ServerProcess run(c.args);
        EXPECT_EQ(run.WaitForExit(5), c.code) << c.args[0];
        if (!c.says.empty()) {
            run.WaitForLog(c.says, 1);
            EXPECT_NE(run.Log.find(c.says), std::string::npos) << run.Log;
            // A bad flag must give its one line and not the whole usage text.
            EXPECT_EQ(std::count(run.Log.begin(), run.Log.end(), '\n'), 1) << run.Log;  // one line
        }
    }
}

}  // namespace
}  // namespace Tavirone::Rooms
