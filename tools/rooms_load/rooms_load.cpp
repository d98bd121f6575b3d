// rooms_load: a load benchmark of tavirone-rooms on loopback that ends by itself.
//
// It runs the same traffic against three servers pinned to the same core, in turns (echo, fan-out echo, rooms,
// echo, ...) so that whatever else the machine does at the time weighs on all alike: a bare WebSocket echo (this
// program in --echo-server mode), the same echo fanning out to groups of four (--fan-out-echo-server: the
// traffic of the rooms run with no rooms), and the rooms server. Clients send one message a second; against the
// echo the delay is from sending to getting the echo back, against the others from the sender's message to
// another member's receipt: each is one trip through the server and back out. In the rooms run the clients sit
// four to a room, each master writes "nowr" now and then so that the lobby has changes to batch, and the watchers
// sit in the lobby. At the end it prints one table: what was sent, received, lost and reordered, the server's
// memory a client, and the delays, with the ratio of the rooms server's 99th percentile to the echo's; and the
// fan-out echo's delays beside it.

#include <sched.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <deque>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "rooms/protocol.h"

namespace Tavirone::Rooms {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;
using boost::system::error_code;
using Clock = std::chrono::steady_clock;

// The zero of both clocks below. All client threads share it, so a stamp made on one thread can be
// compared with the time of receipt on another, and a change of the wall clock doesn't disturb the
// difference.
const Clock::time_point Start = Clock::now();
int64_t Micros() {
    return std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - Start).count();
}
double Seconds() {
    return double(Micros()) / 1e6;
}

struct Settings {
    int Clients = 10000;
    int Rooms = 2500;
    int Watchers = 200;
    // The defaults give each server 20 / 4 = 5 seconds of sending a turn.
    double SendSeconds = 20;  // of sending for each server, spread over the turns
    int Turns = 4;
    double RoundSeconds = 30;  // how often each master writes "nowr"
    int Threads = 6;
    int ServerCore = 0;
    std::string Server;
};

// --- the bare echo server -----------------------------------------------------------------------------------
//
// Plain, it sends each message back to its sender. Fanning out, it knows groups and nothing else: a connection's
// first message is the number of its group, and each later one goes unread to the group's other members, which
// is the traffic that a room of four gives the rooms server.

class EchoSession;
using Groups = std::map<int, std::vector<std::weak_ptr<EchoSession>>>;

// A session lives as long as a pending operation holds its shared pointer: once a read has failed
// and no write is under way, nothing keeps it and its socket closes. The groups hold weak pointers
// for that reason, since a strong one would keep closed sessions alive. One thread runs every
// session, so the queue and the groups need no lock.
class EchoSession : public std::enable_shared_from_this<EchoSession> {
  public:
    EchoSession(tcp::socket socket, Groups* groups) : _ws(std::move(socket)), _groups(groups) {}
    // The text is shared, so fanning out to three members queues three pointers to one string.
    void Deliver(const std::shared_ptr<const std::string>& text) {
        _queue.push_back(text);
        // A stream takes one write at a time. While one is under way the text just waits in the
        // queue, and the handler in Write() goes on with it.
        if (!_writing) Write();
    }
    void Start() {
        _ws.read_message_max(MaxClientMessageBytes);
        _ws.auto_fragment(false);
        _ws.async_accept([self = shared_from_this()](error_code ec) {
            if (!ec) self->Read();
        });
    }

  private:
    void Read() {
        _ws.async_read(_buffer, [self = shared_from_this()](error_code ec, size_t) {
            if (ec) return;
            // Copied out of the buffer, which is emptied for the next read while the text may
            // still be waiting to be written.
            auto text = std::make_shared<const std::string>(beast::buffers_to_string(self->_buffer.cdata()));
            self->_buffer.consume(self->_buffer.size());
            if (!self->_groups) {
                self->Deliver(text);
            } else if (self->_group < 0) {
                // The group is -1 until the first message, so "17" joins group 17 and gets no
                // answer. Later messages take the branch below.
                self->_group = std::atoi(text->c_str());
                (*self->_groups)[self->_group].push_back(self);
            } else {
                // Members that have gone fail to lock and are passed over; the sender is skipped
                // too, so in a group of four a message makes three deliveries.
                for (auto& member : (*self->_groups)[self->_group])
                    if (auto m = member.lock(); m && m != self) m->Deliver(text);
            }
            self->Read();
        });
    }
    void Write() {
        _writing = true;
        _ws.text(true);
        // The buffer only points at the front text, so that entry stays queued until the handler
        // runs and is popped there.
        _ws.async_write(asio::buffer(*_queue.front()), [self = shared_from_this()](error_code ec, size_t) {
            self->_writing = false;
            if (ec) return;
            self->_queue.pop_front();
            if (!self->_queue.empty()) self->Write();
        });
    }
    websocket::stream<tcp::socket> _ws;
    beast::flat_buffer _buffer;
    std::deque<std::shared_ptr<const std::string>> _queue;
    bool _writing = false;
    // Null for the plain echo; otherwise it points at the map in RunEchoServer.
    Groups* _groups;
    int _group = -1;
};

int RunEchoServer(bool fanOut) {
    // Declared before io and so destroyed after it: the sessions that io's handlers still hold
    // keep a pointer to this map.
    Groups groups;
    asio::io_context io(1);
    // Port 0 lets the system pick a free one, so a turn can't collide with a port still in use.
    tcp::acceptor acceptor(io, tcp::endpoint(asio::ip::make_address("127.0.0.1"), 0));
    std::cerr << "listening on 127.0.0.1:" << acceptor.local_endpoint().port() << std::endl;
    // A named function, so that the handler can start the next accept. The handlers refer to it,
    // so it has to last until io.run() returns.
    std::function<void()> accept = [&] {
        acceptor.async_accept([&](error_code ec, tcp::socket socket) {
            if (!ec) {
                // Otherwise small messages could be held back to be sent together, which would
                // show up in the delays.
                socket.set_option(tcp::no_delay(true), ec);
                std::make_shared<EchoSession>(std::move(socket), fanOut ? &groups : nullptr)->Start();
            }
            accept();
        });
    };
    accept();
    asio::signal_set signals(io, SIGTERM, SIGINT);
    // The SIGTERM sent by ~Child() ends run(), and the process exits with 0.
    signals.async_wait([&](error_code, int) { io.stop(); });
    io.run();
    return 0;
}

// --- the server under test, as a child process ----------------------------------------------------------------

class Child {
  public:
    // Starts the program pinned to one core, with its stderr on a pipe to this process. If the
    // pipe or the fork fails, _pid stays at -1 and Port() finds nothing to read and returns 0,
    // which RunLoad reports as a server that did not start.
    Child(const std::string& program, std::vector<std::string> args, int core) {
        int fds[2];
        if (pipe(fds) != 0) return;
        _pid = fork();
        if (_pid == 0) {
            cpu_set_t set;
            CPU_ZERO(&set);
            CPU_SET(core, &set);
            // Set between fork and exec: the mask survives execv, so the server runs on its core
            // from its first instruction, in place of the mask inherited from the clients'
            // process.
            sched_setaffinity(0, sizeof set, &set);
            dup2(fds[1], STDERR_FILENO);
            close(fds[0]);
            std::vector<char*> argv{const_cast<char*>(program.c_str())};
            for (auto& a : args)
                argv.push_back(a.data());
            argv.push_back(nullptr);
            execv(argv[0], argv.data());
            // Reached only if execv failed. _exit skips the parent's exit handlers and leaves its
            // copied stdio buffers unwritten.
            _exit(127);
        }
        // While this end stayed open here, a server that died before naming its port would never
        // give Port() an end of file, and fgets would wait for good.
        close(fds[1]);
        _log = fdopen(fds[0], "r");
    }
    ~Child() {
        if (_pid > 0) {
            kill(_pid, SIGTERM);
            // Waiting makes sure that the server has left the core before the next one is started
            // on it, and leaves no zombie. The log is closed after that, so the server can write
            // to it until its end.
            waitpid(_pid, nullptr, 0);
        }
        if (_log) fclose(_log);
    }
    // The port from the first line that names one.
    int Port() {
        char line[512];
        while (_log && fgets(line, sizeof line, _log)) {
            if (const char* at = std::strstr(line, "127.0.0.1:")) return std::atoi(at + 10);
        }
        return 0;
    }
    // Processor time used so far, in seconds.
    double CpuSeconds() const {
        std::ifstream stat("/proc/" + std::to_string(_pid) + "/stat");
        std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
        // The second field is the program's name in parentheses and may itself hold spaces or
        // parentheses, so counting starts after the last one. Skipping ") " leads to field 3,
        // hence the loop's first index; fields 14 and 15 are the user and system time.
        const auto close = text.rfind(')');
        if (close == std::string::npos) return 0;
        std::istringstream fields(text.substr(close + 2));
        std::string field;
        long utime = 0, stime = 0;
        for (int i = 3; i <= 15 && fields >> field; ++i) {
            if (i == 14) utime = std::atol(field.c_str());
            if (i == 15) stime = std::atol(field.c_str());
        }
        // The fields count clock ticks: at 100 ticks a second, 200 + 50 of them are 2.5 seconds.
        return double(utime + stime) / double(sysconf(_SC_CLK_TCK));
    }
    // Resident memory in KiB.
    long ResidentKiB() const {
        std::ifstream status("/proc/" + std::to_string(_pid) + "/status");
        std::string key;
        long value = 0;
        while (status >> key) {
            if (key == "VmRSS:") {
                status >> value;
                return value;
            }
            // Skips the rest of the line, so that the next word read is again a key.
            status.ignore(1 << 20, '\n');
        }
        return 0;
    }

  private:
    pid_t _pid = -1;
    FILE* _log = nullptr;
};

// --- the clients -------------------------------------------------------------------------------------------------

// Fan: a member of a fanning-out echo's group. EchoIdle: the echo runs' watchers, who send nothing.
enum class Role { Echo, Fan, EchoIdle, Master, Member, Watcher };
enum class Kind { Echo, FanOut, Rooms };  // the server of a run

// True of the idle ones too: they take part in no protocol and count as joined once connected.
bool IsEcho(Role r) {
    return r == Role::Echo || r == Role::Fan || r == Role::EchoIdle;
}

// Each worker fills its own without a lock, and RunLoad adds them up after the threads have ended.
struct Stats {
    int64_t Sent = 0, Received = 0, Expected = 0, Reordered = 0, LobbyUpdates = 0, Failures = 0;
    // One entry for each measured receipt. The default rooms run brings about 10000 x 3 x 20 =
    // 600000 of them.
    std::vector<int32_t> Delays;  // microseconds
};

// What RunLoad and the workers' threads tell each other during a turn. The workers raise the
// counters; RunLoad sets the two flags, which each worker looks at on its next tick.
struct Shared {
    std::atomic<int> Connected{0};
    std::atomic<int> Joined{0};
    std::atomic<int> Failed{0};
    std::atomic<bool> Sending{false};
    std::atomic<bool> Stop{false};
};

class Worker;

// One client connection. Its worker's thread alone uses it while the turn runs, so nothing here is
// locked.
struct Conn {
    Conn(asio::io_context& io, Role role) : Ws(io), What(role) {}
    websocket::stream<tcp::socket> Ws;
    beast::flat_buffer Buffer;
    std::deque<std::string> Out;
    bool Writing = false;
    bool Open = false;
    Role What;
    // This program's own index of the room, -1 for watchers. The server's name for the room is in
    // Worker::_roomNames.
    int Room = -1;
    // The seat in a fan-out group, or in the rooms run the number that the server gave on joining.
    int Number = 0;
    bool Welcomed = false;
    bool InRoom = false;
    int Seq = 0;
    // 0 until SendDue first meets the connection and gives it a starting time.
    double NextSend = 0;
    double NextRound = 0;
    // Starts at the "nowr" that CreateRoom sends, so the first later write is 2 and differs from
    // it.
    int Round = 1;
    std::vector<int> LastSeq;  // by sender number
};

// A share of the clients on one thread with an io_context of its own. Add() has to be finished
// before Run() starts, as neither takes a lock. Run() returns once Shared::Stop is seen and the
// pending operations have ended.
class Worker {
  public:
    Worker(const Settings& settings, Shared& shared, int port, uint32_t seed)
        : _settings(settings), _shared(shared), _port(port), _random(seed), _timer(_io) {}

    void Add(Role role, int room, int seat = 0) {
        // Held by pointer, because handlers keep the bare Conn* and the vector may move its
        // elements as it grows.
        _conns.push_back(std::make_unique<Conn>(_io, role));
        _conns.back()->Room = room;
        if (role == Role::Fan) _conns.back()->Number = seat;
    }
    void Run() {
        // Starts up to 32 connections. Each that opens or fails starts the next one, so a worker
        // has at most 32 being set up at a time and the server isn't met by thousands at once.
        for (int i = 0; i < 32 && _nextToConnect < _conns.size(); ++i)
            ConnectNext();
        Tick();
        _io.run();
    }
    Stats& Result() { return _stats; }

  private:
    void ConnectNext() {
        if (_nextToConnect >= _conns.size()) return;
        Conn* c = _conns[_nextToConnect++].get();
        const tcp::endpoint endpoint(asio::ip::make_address("127.0.0.1"), uint16_t(_port));
        beast::get_lowest_layer(c->Ws).async_connect(endpoint, [this, c](error_code ec) {
            if (ec) return Fail(c);
            auto& socket = beast::get_lowest_layer(c->Ws);
            // The same setting as on the echo server's side, so that neither end holds small
            // messages back.
            socket.set_option(tcp::no_delay(true), ec);
            socket.set_option(asio::socket_base::linger(true, 0), ec);  // no TIME_WAIT left behind
            c->Ws.auto_fragment(false);
            c->Ws.async_handshake("127.0.0.1", "/", [this, c](error_code ec2) {
                if (ec2) return Fail(c);
                c->Open = true;
                ++_shared.Connected;
                if (IsEcho(c->What)) {
                    // The group number has to be the first message, as the server takes it for
                    // nothing else. There is no answer to it, so the client counts as joined as
                    // soon as this is queued.
                    if (c->What == Role::Fan) Send(c, std::to_string(c->Room));
                    ++_shared.Joined;
                } else {
                    // Here joining takes longer: OnText counts a watcher on Welcome, and a master
                    // or member on RoomJoined.
                    Send(c, Encode(Up::Hello{ProtocolVersion, "load"}));
                }
                Read(c);
                ConnectNext();
            });
        });
    }
    void Fail(Conn* c) {
        // Counts setups that failed, and one is enough to end RunLoad's wait. Those cut off by the
        // end of the turn are left out.
        if (!c->Open && !_shared.Stop) ++_shared.Failed;
        c->Open = false;
        ++_stats.Failures;
        ConnectNext();
    }
    void Send(Conn* c, std::string text) {
        // Messages for a connection that has closed are dropped here; the caller isn't told.
        if (!c->Open) return;
        c->Out.push_back(std::move(text));
        if (!c->Writing) Write(c);
    }
    void Write(Conn* c) {
        c->Writing = true;
        c->Ws.text(true);
        // The buffer points into the queue's front string. Adding to the back of a deque leaves it
        // in place, and it is popped only when the write is over.
        c->Ws.async_write(asio::buffer(c->Out.front()), [this, c](error_code ec, size_t) {
            c->Writing = false;
            if (ec) return void(c->Open = false);
            c->Out.pop_front();
            if (!c->Out.empty()) Write(c);
        });
    }
    void Read(Conn* c) {
        c->Ws.async_read(c->Buffer, [this, c](error_code ec, size_t) {
            if (ec) {
                // After Stop the sockets are closed by Tick, so the errors that follow are
                // expected and not counted.
                if (!_shared.Stop) ++_stats.Failures;
                c->Open = false;
                return;
            }
            const auto data = c->Buffer.cdata();
            // The view points into the buffer, so OnText has to be done with it before the bytes
            // are consumed.
            OnText(c, std::string_view(static_cast<const char*>(data.data()), data.size()));
            c->Buffer.consume(c->Buffer.size());
            Read(c);
        });
    }

    void Measure(Conn* c, int sender, const EventPayload& data) {
        auto s = data.find("s"), t = data.find("t");
        // Only events that carry both a sequence number and a sending time are counted.
        if (s == data.end() || t == data.end()) return;
        const int seq = std::get<int32_t>(s->second);
        const int32_t sentAt = std::get<int32_t>(t->second);
        ++_stats.Received;
        // Taken modulo 2^31 like the stamp itself, so that both fit the 32-bit field. Sent at
        // 5000000 and received at 5001800 gives 1800 microseconds.
        _stats.Delays.push_back(int32_t(Micros() % (int64_t(1) << 31)) - sentAt);
        if (sender >= 0) {
            // New senders start at -1, so a first number of 0 is in order.
            if (int(c->LastSeq.size()) <= sender) c->LastSeq.resize(sender + 1, -1);
            // After 4, a 6 counts as one out of order; a late 5 then counts again, since 7 was
            // due. The maximum keeps 6 as the last number, so the 7 that follows is in order. A
            // gap left by a loss is counted here as well.
            if (seq != c->LastSeq[sender] + 1) ++_stats.Reordered;
            c->LastSeq[sender] = std::max(c->LastSeq[sender], seq);
        }
    }

    void OnText(Conn* c, std::string_view text) {
        if (IsEcho(c->What)) {
            // An echo sends back what a client wrote, so it is decoded as a client's message.
            // Without an "f" the sender is taken as 0: in the plain echo each client hears only
            // itself.
            auto m = DecodeClientMessage(text);
            auto* e = m ? std::get_if<Up::Event>(&*m) : nullptr;
            if (!e) return;
            auto from = e->Data.find("f");
            Measure(c, from == e->Data.end() ? 0 : std::get<int32_t>(from->second), e->Data);
            return;
        }
        // Until it is welcomed a watcher goes through the full decoding below, where Welcome makes
        // it join the lobby.
        if (c->What == Role::Watcher && c->Welcomed) {
            // Only counted: decoding every page would slow this thread's other clients and so the measure.
            if (text.find(R"("t":"ping")") != std::string_view::npos) return Send(c, Encode(Up::Pong{}));
            if (text.find(R"("t":"rooms")") != std::string_view::npos) ++_stats.LobbyUpdates;
            return;
        }
        auto m = DecodeServerMessage(text);
        if (!m) return void(++_stats.Failures);
        if (auto* e = std::get_if<Down::Event>(&*m)) return Measure(c, e->From, e->Data);
        if (std::holds_alternative<Down::Ping>(*m)) return Send(c, Encode(Up::Pong{}));
        if (std::holds_alternative<Down::RoomList>(*m)) return void(++_stats.LobbyUpdates);
        if (std::holds_alternative<Down::Welcome>(*m)) {
            c->Welcomed = true;
            if (c->What == Role::Watcher) {
                Send(c, Encode(Up::JoinLobby{}));
                // Counted on asking, without waiting for the first room list.
                ++_shared.Joined;
            } else if (c->What == Role::Master) {
                Send(c, Encode(Up::CreateRoom{{{"game", std::string("load")},
                                               {"private", false},
                                               {"playing", false},
                                               {"disp", std::string("load")},
                                               {"nowr", int32_t{1}}},
                                              {"game", "private", "playing", "disp", "nowr"},
                                              4,
                                              ""}));
            } else if (auto name = _roomNames.find(c->Room); name != _roomNames.end()) {
                // The master's room is known already. If it isn't, the member sends nothing now,
                // and the master's RoomJoined below asks for it.
                Send(c, Encode(Up::JoinRoom{name->second, ""}));
            }
            return;
        }
        if (auto* j = std::get_if<Down::RoomJoined>(&*m)) {
            // From here on SendDue includes this client.
            c->InRoom = true;
            c->Number = j->You;
            ++_shared.Joined;
            if (c->What == Role::Master) {
                _roomNames[c->Room] = j->Room;
                // Members welcomed before the room existed join now; later ones find its name in
                // the map. Both happen on this one thread, so no member can slip between the two.
                for (auto& other : _conns)
                    if (other->Room == c->Room && other->What == Role::Member && other->Welcomed)
                        Send(other.get(), Encode(Up::JoinRoom{j->Room, ""}));
            }
            return;
        }
        // Any of these means that a client isn't taking its part in the load. Other messages are
        // ignored.
        if (std::holds_alternative<Down::Bye>(*m) || std::holds_alternative<Down::JoinFailed>(*m) ||
            std::holds_alternative<Down::CreateFailed>(*m) || std::holds_alternative<Down::Refused>(*m))
            ++_stats.Failures;
    }

    // Every millisecond: the sends that are due, so that the load comes evenly rather than in bursts.
    void Tick() {
        _timer.expires_after(std::chrono::milliseconds(1));
        _timer.async_wait([this](error_code ec) {
            if (ec) return;
            if (_shared.Stop) {
                // Closing the sockets ends the pending reads with an error. With the timer not set
                // again the worker runs out of things to do, and run() returns.
                for (auto& c : _conns) {
                    // Taken so that a socket that is already closed gives an error rather than an
                    // exception.
                    error_code e;
                    beast::get_lowest_layer(c->Ws).close(e);
                }
                return;
            }
            if (_shared.Sending) SendDue();
            Tick();
        });
    }
    void SendDue() {
        const double now = Seconds();
        std::uniform_real_distribution<double> phase(0, 1);
        for (auto& conn : _conns) {
            Conn* c = conn.get();
            if (!c->Open || c->What == Role::Watcher || c->What == Role::EchoIdle) continue;
            if (!IsEcho(c->What) && !c->InRoom) continue;
            // Each client starts at a random point within a second, so 10000 clients make about 10
            // sends a millisecond over all workers. The masters' writes are spread over the whole
            // round in the same way.
            if (c->NextSend == 0) {
                c->NextSend = now + phase(_random);
                c->NextRound = now + phase(_random) * _settings.RoundSeconds;
            }
            if (now >= c->NextSend) {
                // Counted from the time that was due, not from now, so late ticks don't add up:
                // due at 12.340 and sent at 12.343, the next is still due at 13.340.
                c->NextSend += 1;
                // The stamp is made before the message is queued, so the delay includes any wait
                // behind earlier writes on this connection.
                EventPayload data{{"s", int32_t(c->Seq++)}, {"t", int32_t(Micros() % (int64_t(1) << 31))}};
                if (c->What == Role::Fan) data["f"] = int32_t(c->Number);
                Send(c, Encode(Up::Event{3, data}));
                ++_stats.Sent;
                // How many receipts this send should cause: one for the plain echo, and for the
                // others each fellow member, 10000 / 2500 - 1 = 3. The sum less Received is what
                // main calls lost.
                _stats.Expected += c->What == Role::Echo ? 1 : _settings.Clients / _settings.Rooms - 1;
            }
            if (c->What == Role::Master && now >= c->NextRound) {
                c->NextRound += _settings.RoundSeconds;
                // The number goes up each time, so each write is a real change of the room.
                Send(c, Encode(Up::SetRoomProps{{{"playing", true}, {"nowr", int32_t(++c->Round)}}}));
            }
        }
    }

    const Settings& _settings;
    Shared& _shared;
    int _port;
    // RunLoad seeds it with a fixed number for each thread, so the draws repeat from turn to turn
    // and from run to run.
    std::mt19937 _random;
    // Has to stand before the timer and the connections: they are built on it, and being destroyed
    // in reverse order they go before it.
    asio::io_context _io{1};
    asio::steady_timer _timer;
    std::vector<std::unique_ptr<Conn>> _conns;
    size_t _nextToConnect = 0;
    // Holds this worker's rooms alone, which is why a whole room has to be on one worker.
    std::map<int, std::string> _roomNames;
    Stats _stats;
};

// The figures of one turn, or by Add() of all turns of one server. Add() leaves the percentiles
// alone, as they can't be summed; main works them out from the pooled delays.
struct Outcome {
    Stats Total;
    // Held in bytes, which keeps the fraction through the integer division; main divides by 1024
    // to print KiB.
    long ServerKiBPerClient = 0;
    double P50 = 0, P99 = 0;
    double CpuSeconds = 0, SendingSeconds = 0;  // the server's, while sending
    bool Complete = true;

    // The share of one core: 4.5 seconds of processor time in 5 seconds of sending is 0.9.
    double ServerCpu() const { return SendingSeconds > 0 ? CpuSeconds / SendingSeconds : 0; }
    // Adds one turn's figures.
    void Add(const Outcome& turn) {
        Total.Sent += turn.Total.Sent;
        Total.Received += turn.Total.Received;
        Total.Expected += turn.Total.Expected;
        Total.Reordered += turn.Total.Reordered;
        Total.LobbyUpdates += turn.Total.LobbyUpdates;
        Total.Failures += turn.Total.Failures;
        Total.Delays.insert(Total.Delays.end(), turn.Total.Delays.begin(), turn.Total.Delays.end());
        // The largest turn stands for the server, where the other figures are sums.
        ServerKiBPerClient = std::max(ServerKiBPerClient, turn.ServerKiBPerClient);
        CpuSeconds += turn.CpuSeconds;
        SendingSeconds += turn.SendingSeconds;
        Complete = Complete && turn.Complete;
    }
};

// Reorders the vector, which is harmless as nothing reads the delays in order. nth_element places
// just the one value needed: of 1000 delays, p = 0.5 takes the one at index 500 of the sorted
// order. The result is in milliseconds, and 0 if there are no delays.
double Percentile(std::vector<int32_t>& v, double p) {
    if (v.empty()) return 0;
    const size_t k = std::min(v.size() - 1, size_t(p * double(v.size())));
    std::nth_element(v.begin(), v.begin() + long(k), v.end());
    return v[k] / 1000.0;
}

// One turn: connects everyone, sends for the given time, and lets what is in flight arrive.
Outcome RunLoad(const Settings& s, Child& server, Kind kind, double seconds) {
    const bool echo = kind != Kind::Rooms;
    // Waits for the server to name its port. It reads on through the log, so it is called once for
    // each server.
    const int port = server.Port();
    Outcome out;
    if (port == 0) {
        std::cerr << "rooms_load: the server did not start\n";
        out.Complete = false;
        return out;
    }
    // Taken before the first client connects, so that the server's own size can be subtracted.
    const long idleKiB = server.ResidentKiB();
    Shared shared;
    std::vector<std::unique_ptr<Worker>> workers;
    for (int t = 0; t < s.Threads; ++t)
        workers.push_back(std::make_unique<Worker>(s, shared, port, uint32_t(1234 + t)));
    // 10000 / 2500 = 4, the master included. The inner max guards the division, the outer one
    // keeps at least one client in a room.
    const int perRoom = std::max(1, s.Clients / std::max(1, s.Rooms));
    for (int i = 0; i < s.Clients; ++i) {
        const int room = i / perRoom;
        // With four to a room, clients 0 to 3 are room 0 with client 0 as its master, and client 4
        // is the master of room 1.
        const Role role = kind == Kind::Echo     ? Role::Echo
                          : kind == Kind::FanOut ? Role::Fan
                          : i % perRoom == 0     ? Role::Master
                                                 : Role::Member;
        // Chosen by room, not by client, because members find their room's name in their own
        // worker's map. With 6 threads all of room 7 goes to worker 1.
        workers[size_t(room % s.Threads)]->Add(role, room, i % perRoom);
    }
    // The echo runs get as many idle connections, so that every server holds the same number.
    for (int i = 0; i < s.Watchers; ++i)
        workers[size_t(i % s.Threads)]->Add(echo ? Role::EchoIdle : Role::Watcher, -1);
    const int everyone = s.Clients + s.Watchers;

    std::vector<std::thread> threads;
    for (auto& w : workers)
        threads.emplace_back([&w] { w->Run(); });

    const double setupStart = Seconds();
    // Ends when all have joined, at the first failed setup, or after 120 seconds, whichever comes
    // first.
    while (shared.Joined < everyone && shared.Failed == 0 && Seconds() - setupStart < 120)
        usleep(50000);
    std::fprintf(stderr, "%s: %d of %d ready in %.1f s (%d failed)\n",
                 kind == Kind::Echo     ? "echo"
                 : kind == Kind::FanOut ? "fan-out echo"
                                        : "rooms",
                 shared.Joined.load(), everyone, Seconds() - setupStart, shared.Failed.load());
    // A turn that isn't complete sends nothing, but still goes on to stop and join its workers.
    out.Complete = shared.Joined == everyone;
    long loadedKiB = 0;
    if (out.Complete) {
        shared.Sending = true;
        const double cpuStart = server.CpuSeconds(), wallStart = Seconds();
        usleep(useconds_t(seconds * 1e6 / 2));
        // Read halfway, while the messages flow, rather than with the clients sitting idle.
        loadedKiB = server.ResidentKiB();
        usleep(useconds_t(seconds * 1e6 / 2));
        out.CpuSeconds = server.CpuSeconds() - cpuStart;
        out.SendingSeconds = Seconds() - wallStart;
        // Cleared well before Stop: closing the sockets at once would make the messages still
        // under way count as lost.
        shared.Sending = false;
        sleep(2);  // what is in flight arrives
    }
    shared.Stop = true;
    // The workers' figures may be read only after this, as they are written without a lock.
    for (auto& t : threads)
        t.join();
    for (auto& w : workers) {
        Stats& r = w->Result();
        out.Total.Sent += r.Sent;
        out.Total.Received += r.Received;
        out.Total.Expected += r.Expected;
        out.Total.Reordered += r.Reordered;
        out.Total.LobbyUpdates += r.LobbyUpdates;
        out.Total.Failures += r.Failures;
        out.Total.Delays.insert(out.Total.Delays.end(), r.Delays.begin(), r.Delays.end());
    }
    // The growth under load over all connections, watchers included: 102000 KiB over 10200
    // connections gives 10240 bytes each.
    out.ServerKiBPerClient = everyone > 0 ? (loadedKiB - idleKiB) * 1024 / everyone : 0;
    return out;
}

template <class T>
bool ParseNumber(const char* text, T& out) {
    // When no number can be read or it doesn't fit the type, from_chars reports an error and
    // leaves out as it was.
    const std::string_view v(text);
    return std::from_chars(v.data(), v.data() + v.size(), out).ec == std::errc();
}

const char* const Usage =
    "usage: rooms_load [--clients N] [--rooms N] [--watchers N] [--seconds S] [--turns N] [--threads N]\n"
    "                  [--server-core N] [--server PATH]\n"
    "Loopback only. Defaults: 10000 clients in 2500 rooms, 200 lobby watchers, 20 s of sending to each server\n"
    "in 4 turns each, 6 client threads, the servers on core 0, and the tavirone-rooms beside this program.\n";

}  // namespace
}  // namespace Tavirone::Rooms

// Serves as the benchmark and, when started again by itself with an echo flag, as the echo servers
// it measures against. Exits with 0 for a good run, 1 for a bad one and 2 for bad options.
int main(int argc, char** argv) {
    using namespace Tavirone::Rooms;
    Settings s;
    std::string self = argv[0];
    // "build/rooms_load" gives "build/tavirone-rooms". With no slash in the name, npos + 1 is 0
    // and the directory part is empty.
    s.Server = self.substr(0, self.find_last_of('/') + 1) + "tavirone-rooms";
    for (int i = 1; i < argc; ++i) {
        const std::string flag = argv[i];
        if (flag == "--echo-server") return RunEchoServer(false);
        if (flag == "--fan-out-echo-server") return RunEchoServer(true);
        if (flag == "--help") {
            std::fputs(Usage, stdout);
            return 0;
        }
        if (i + 1 >= argc) {
            std::fprintf(stderr, "rooms_load: %s needs a value (try --help)\n", flag.c_str());
            return 2;
        }
        const char* value = argv[++i];
        bool ok = true;
        if (flag == "--clients")
            ok = ParseNumber(value, s.Clients);
        else if (flag == "--rooms")
            ok = ParseNumber(value, s.Rooms);
        else if (flag == "--watchers")
            ok = ParseNumber(value, s.Watchers);
        else if (flag == "--seconds")
            ok = ParseNumber(value, s.SendSeconds);
        else if (flag == "--turns")
            ok = ParseNumber(value, s.Turns);
        else if (flag == "--threads")
            ok = ParseNumber(value, s.Threads);
        else if (flag == "--server-core")
            ok = ParseNumber(value, s.ServerCore);
        else if (flag == "--server")
            s.Server = value;
        else
            ok = false;
        // Checked after each option, so the message names the one that spoilt the settings. Having
        // no watchers is allowed.
        if (!ok || s.Clients < 1 || s.Rooms < 1 || s.Threads < 1 || s.Turns < 1 || s.SendSeconds <= 0 ||
            s.SendSeconds > 600) {
            std::fprintf(stderr, "rooms_load: bad option %s %s (try --help)\n", flag.c_str(), value);
            return 2;
        }
    }
    // Each client holds a descriptor; and the clients keep off the server's core.
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) == 0) {
        // Raises the soft limit as far as it goes without privileges. The servers are started from
        // here and inherit it, so it covers their side of the connections as well.
        limit.rlim_cur = limit.rlim_max;
        setrlimit(RLIMIT_NOFILE, &limit);
    }
    cpu_set_t set;
    CPU_ZERO(&set);
    const int cores = int(std::thread::hardware_concurrency());
    for (int c = 0; c < cores; ++c)
        if (c != s.ServerCore) CPU_SET(c, &set);
    // Set before any worker exists, since threads inherit the mask of the one that starts them.
    // Child sets its own mask for the servers.
    sched_setaffinity(0, sizeof set, &set);
    // Writing to a connection that the other end has closed should come back as an error, not end
    // the program.
    signal(SIGPIPE, SIG_IGN);

    Outcome echo, fan, rooms;
    const double turnSeconds = s.SendSeconds / s.Turns;
    for (int turn = 1; turn <= s.Turns; ++turn) {
        Outcome echoTurn, fanTurn, roomsTurn;
        {
            // The block ends the server's life: ~Child() stops it before the next one starts, so
            // that no two share the core.
            Child server(self, {"--echo-server"}, s.ServerCore);
            echoTurn = RunLoad(s, server, Kind::Echo, turnSeconds);
        }
        {
            Child server(self, {"--fan-out-echo-server"}, s.ServerCore);
            fanTurn = RunLoad(s, server, Kind::FanOut, turnSeconds);
        }
        {
            // Port 0 again leaves the choice to the system, and Port() reads it from the log. The
            // client limit is 10000 + 200 + 100 = 10300 by default, so the load itself doesn't
            // reach it.
            Child server(s.Server,
                         {"--listen", "127.0.0.1:0", "--max-clients", std::to_string(s.Clients + s.Watchers + 100),
                          "--idle-exit", "60"},  // so that none is left behind should this program be killed
                         s.ServerCore);
            roomsTurn = RunLoad(s, server, Kind::Rooms, turnSeconds);
        }
        // These are the turn's own percentiles, for the progress line; the final ones are taken
        // over all turns together.
        const double echoP99 = Percentile(echoTurn.Total.Delays, 0.99);
        const double fanP99 = Percentile(fanTurn.Total.Delays, 0.99);
        const double roomsP99 = Percentile(roomsTurn.Total.Delays, 0.99);
        std::fprintf(stderr,
                     "turn %d: p99 echo %.2f ms, fan-out echo %.2f ms, rooms %.2f ms (ratio %.2f); server core busy "
                     "%.0f%%, %.0f%% and %.0f%%\n",
                     turn, echoP99, fanP99, roomsP99, echoP99 > 0 ? roomsP99 / echoP99 : 0, echoTurn.ServerCpu() * 100,
                     fanTurn.ServerCpu() * 100, roomsTurn.ServerCpu() * 100);
        echo.Add(echoTurn);
        fan.Add(fanTurn);
        rooms.Add(roomsTurn);
    }
    for (Outcome* o : {&echo, &fan, &rooms}) {
        // Works on the delays of all turns at once, so a turn weighs by its number of messages; an
        // average of the turns' percentiles would not be a percentile.
        o->P50 = Percentile(o->Total.Delays, 0.50);
        o->P99 = Percentile(o->Total.Delays, 0.99);
    }
    // 200000 events sent to rooms of four should be received 600000 times; 599998 receipts make 2
    // lost.
    const int64_t lost = std::max<int64_t>(0, rooms.Total.Expected - rooms.Total.Received);
    const double ratio = echo.P99 > 0 ? rooms.P99 / echo.P99 : 0;
    std::printf(
        "\n| clients | rooms | watchers | events sent | events received | lost | reordered | lobby updates "
        "| server KiB/client | relay p50 ms | relay p99 ms | echo p99 ms | p99 ratio |\n");
    std::printf("|---|---|---|---|---|---|---|---|---|---|---|---|---|\n");
    // The counts are int64_t, whose underlying type differs between platforms, so they are cast to
    // match %lld.
    std::printf("| %d | %d | %d | %lld | %lld | %lld | %lld | %lld | %.1f | %.2f | %.2f | %.2f | %.2f |\n", s.Clients,
                s.Rooms, s.Watchers, (long long)rooms.Total.Sent, (long long)rooms.Total.Received, (long long)lost,
                (long long)rooms.Total.Reordered, (long long)rooms.Total.LobbyUpdates,
                rooms.ServerKiBPerClient / 1024.0, rooms.P50, rooms.P99, echo.P99, ratio);
    std::printf("\necho: %lld sent, %lld received back, p50 %.2f ms; failures: echo %lld, rooms %lld\n",
                (long long)echo.Total.Sent, (long long)echo.Total.Received, echo.P50, (long long)echo.Total.Failures,
                (long long)rooms.Total.Failures);
    // The same traffic as the relay's, with no rooms: how much of the relay's delay is the fan-out itself.
    std::printf("fan-out echo: %lld sent, %lld received, %lld lost, p50 %.2f ms, p99 %.2f ms (relay p99 %.2f x this)\n",
                (long long)fan.Total.Sent, (long long)fan.Total.Received,
                (long long)std::max<int64_t>(0, fan.Total.Expected - fan.Total.Received), fan.P50, fan.P99,
                fan.P99 > 0 ? rooms.P99 / fan.P99 : 0);
    std::printf("server core busy while sending: echo %.0f%%, fan-out echo %.0f%%, rooms %.0f%%\n",
                echo.ServerCpu() * 100, fan.ServerCpu() * 100, rooms.ServerCpu() * 100);
    // The echo runs need only to have been complete. Loss and order are judged on the rooms server
    // alone, and the delays don't affect the verdict.
    const bool good = echo.Complete && fan.Complete && rooms.Complete && lost == 0 && rooms.Total.Reordered == 0;
    std::printf("%s\n", good ? "nothing lost or reordered" : "LOST, REORDERED OR INCOMPLETE");
    return good ? 0 : 1;
}
