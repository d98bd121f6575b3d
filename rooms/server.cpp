// tavirone-rooms: the rooms service on WebSocket, one thread, one io_context. Everything the service decides is in
// Rooms::Service; this file only carries texts between it and the sockets, and keeps each connection's cost
// bounded: a handshake has 5 s, a message 4 KiB, and a connection whose peer does not read what it is sent is
// dropped once 256 messages or 1 MiB wait for it.
//
// Sending is where a relay spends its time, so it bypasses the WebSocket library's per-message writes: a message
// is framed here (a server's frames are not masked) and queued with the text that every receiver shares, and
// once per turn of the loop each connection with something queued writes all of it in one system call. The
// library's own few writes (the handshake's answer, pongs, the closing frame) join the same queue, so the bytes
// on the wire keep their order.

#include <sys/resource.h>

#include <array>
#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <charconv>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <deque>
#include <functional>
#include <iostream>
#include <memory>
#include <optional>
#include <random>
#include <span>
#include <string>
#include <unordered_map>

#include "rooms/service.h"

namespace Tavirone::Rooms {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;
using boost::system::error_code;

constexpr uint16_t DefaultPort = 47615;
constexpr size_t MaxQueuedMessages = 256;
constexpr size_t MaxQueuedBytes = 1 << 20;
constexpr size_t MaxHandshaking = 1024;
constexpr size_t BulkWritesPerTurn = 4;  // connections a turn that take a lobby page
constexpr int SendBufferBytes = 64 * 1024;
constexpr auto HandshakeTimeout = std::chrono::seconds(5);  // also bounds the closing handshake
// The service spreads its periodic work over the ticks: the shorter they are, the less of it holds up one relay.
constexpr auto TickInterval = std::chrono::milliseconds(10);
constexpr auto StopGrace = std::chrono::seconds(2);
constexpr int LogLinesPerSecond = 20;

const char* const Usage =
    "usage: tavirone-rooms [--listen HOST:PORT] [--max-clients N] [--idle-exit SECONDS]\n"
    "\n"
    "The rooms service for Tavirone's online games: JSON over WebSocket.\n"
    "\n"
    "  --listen HOST:PORT    address to listen on (default 127.0.0.1:47615; [::1]:PORT for IPv6;\n"
    "                        port 0 picks a free one, which the log names)\n"
    "  --max-clients N       clients held at once; the next is turned away with cause 10 (default 10000)\n"
    "  --idle-exit SECONDS   stop once no client has been connected for that long (default: never)\n"
    "  --help                this text\n"
    "  --version             the version and the protocol version\n"
    "\n"
    "Logs go to standard error. SIGTERM or SIGINT stops the server cleanly.\n";

struct Options {
    std::string Host = "127.0.0.1";
    uint16_t Port = DefaultPort;
    size_t MaxClients = 10000;
    double IdleExitSeconds = 0;
};

// Log lines, at most LogLinesPerSecond a second so that a storm of bad clients cannot fill the disk.
class Logger {
  public:
    void Line(const std::string& text, bool limited = false) {
        const auto now = std::chrono::steady_clock::now();
        if (limited) {
            if (now - _windowStart >= std::chrono::seconds(1)) {
                if (_suppressed > 0) Write(std::to_string(_suppressed) + " more lines left out");
                _windowStart = now;
                _inWindow = 0;
                _suppressed = 0;
            }
            if (++_inWindow > LogLinesPerSecond) {
                ++_suppressed;
                return;
            }
        }
        Write(text);
    }

  private:
    static void Write(const std::string& text) { std::cerr << "tavirone-rooms: " << text << std::endl; }
    std::chrono::steady_clock::time_point _windowStart{};
    int _inWindow = 0;
    int _suppressed = 0;
};

Logger TheLog;

class Server;
class Session;

// What a connection has yet to send: frames that point into texts shared with other receivers.
struct Piece {
    SharedText Text;
    std::array<uint8_t, 10> Header{};
    uint8_t HeaderSize = 0;
    size_t Sent = 0;  // of header and text together
    size_t Size() const { return HeaderSize + Text->size(); }
};

void QueueRaw(Session& session, std::string bytes);

// The layer under a connection's WebSocket stream: reads go to the socket; what the library writes joins the
// connection's queue and counts as written at once.
class QueuedSocket {
  public:
    using executor_type = tcp::socket::executor_type;
    using next_layer_type = tcp::socket;

    QueuedSocket(tcp::socket socket, Session& owner) : _socket(std::move(socket)), _owner(owner) {}
    executor_type get_executor() { return _socket.get_executor(); }
    tcp::socket& next_layer() { return _socket; }
    const tcp::socket& next_layer() const { return _socket; }

    template <class Buffers, class Handler>
    auto async_read_some(const Buffers& buffers, Handler&& handler) {
        return _socket.async_read_some(buffers, std::forward<Handler>(handler));
    }
    template <class Buffers, class Handler>
    auto async_write_some(const Buffers& buffers, Handler&& handler) {
        return asio::async_initiate<Handler, void(error_code, size_t)>(
            [this](auto done, const Buffers& b) {
                std::string bytes(asio::buffer_size(b), '\0');
                asio::buffer_copy(asio::buffer(bytes), b);
                const size_t size = bytes.size();
                QueueRaw(_owner, std::move(bytes));
                asio::post(_socket.get_executor(), beast::bind_front_handler(std::move(done), error_code{}, size));
            },
            handler, buffers);
    }
    Session& Owner() { return _owner; }

  private:
    tcp::socket _socket;
    Session& _owner;
};

class Session : public std::enable_shared_from_this<Session> {
  public:
    Session(Server& server, tcp::socket socket, ConnectionId id);
    void Start();
    // A bulk text is written after the room traffic of the same turn, a few connections a turn.
    void Enqueue(const SharedText& text, bool bulk = false);
    void QueueRaw(std::string bytes);
    // Writes what is queued, as far as the socket takes it; the rest waits until it can take more.
    void Flush();
    // Its turn in the bulk writes.
    void FlushBulk() {
        _bulkDue = false;
        Flush();
    }
    bool IsDrained() const { return _queue.empty(); }
    void CloseAfterWrites();
    void Abort();
    bool IsOpen() const { return _open; }

  private:
    void OnAccept(error_code ec);
    void Read();
    void OnRead(error_code ec, size_t bytes);
    void Push(Piece piece, bool bulk = false);
    void Finish();

    Server& _server;
    websocket::stream<QueuedSocket> _ws;
    beast::flat_buffer _buffer;
    std::deque<Piece> _queue;
    size_t _queuedBytes = 0;
    ConnectionId _id;
    bool _open = false;           // the handshake is done and the service knows the connection
    bool _serviceForgot = false;  // the service closed it, so it needs no word of the end
    bool _flushDue = false;       // in the server's list for the end of this turn
    bool _bulkDue = false;        // in the server's list of bulk writes
    bool _waitingWritable = false;
    bool _closing = false;
    bool _finished = false;
};

void QueueRaw(Session& session, std::string bytes) {
    session.QueueRaw(std::move(bytes));
}

// The library's closing handshake ends by tearing the connection down: first what is queued (the closing frame
// among it) goes out, then the socket is torn down as a plain one would be.
template <class Handler>
void async_teardown(beast::role_type role, QueuedSocket& layer, Handler&& handler) {
    Session& session = layer.Owner();
    session.Flush();
    if (session.IsDrained() || !layer.next_layer().is_open())
        return websocket::async_teardown(role, layer.next_layer(), std::forward<Handler>(handler));
    layer.next_layer().async_wait(tcp::socket::wait_write,
                                  [role, &layer, done = std::forward<Handler>(handler)](error_code) mutable {
                                      async_teardown(role, layer, std::move(done));
                                  });
}

class Server final : public ISink {
  public:
    Server(asio::io_context& io, const Options& options)
        : _io(io),
          _options(options),
          _acceptor(io),
          _service(*this, MakeServiceOptions(options)),
          _tick(io),
          _retry(io),
          _signals(io, SIGINT, SIGTERM),
          _start(std::chrono::steady_clock::now()) {}

    bool Listen() {
        error_code ec;
        const auto address = asio::ip::make_address(_options.Host, ec);
        if (ec) {
            TheLog.Line("cannot listen: '" + _options.Host + "' is not an IP address");
            return false;
        }
        const tcp::endpoint endpoint(address, _options.Port);
        _acceptor.open(endpoint.protocol(), ec);
        if (!ec) _acceptor.set_option(asio::socket_base::reuse_address(true), ec);
        if (!ec) _acceptor.bind(endpoint, ec);
        if (!ec) _acceptor.listen(asio::socket_base::max_listen_connections, ec);
        if (ec) {
            TheLog.Line("cannot listen on " + Describe(endpoint) + ": " + ec.message());
            return false;
        }
        TheLog.Line("listening on " + Describe(_acceptor.local_endpoint()) + " (protocol " +
                    std::to_string(ProtocolVersion) + ", at most " + std::to_string(_options.MaxClients) + " clients)");
        _signals.async_wait([this](error_code e, int signal) {
            if (e) return;
            TheLog.Line(std::string("stopping on ") + (signal == SIGTERM ? "SIGTERM" : "SIGINT"));
            Stop();
        });
        Accept();
        Tick();
        return true;
    }

    double Now() const { return std::chrono::duration<double>(std::chrono::steady_clock::now() - _start).count(); }
    Rooms::Service& GetService() { return _service; }

    void HandshakeEnded() { --_handshaking; }
    void Remove(ConnectionId id) {
        _sessions.erase(id);
        if (_stopping && _sessions.empty()) _io.stop();
    }

    void Send(ConnectionId connection, const SharedText& text) override {
        auto it = _sessions.find(connection);
        if (it != _sessions.end()) it->second->Enqueue(text);
    }
    void SendBulk(ConnectionId connection, const SharedText& text) override {
        auto it = _sessions.find(connection);
        if (it != _sessions.end()) it->second->Enqueue(text, true);
    }
    void Close(ConnectionId connection) override {
        auto it = _sessions.find(connection);
        if (it != _sessions.end()) it->second->CloseAfterWrites();
    }
    void Note(ConnectionId connection, std::string_view what) override {
        TheLog.Line("connection " + std::to_string(connection) + ": " + std::string(what), true);
    }
    void Post(std::function<void()> work) { asio::post(_io, std::move(work)); }

    // The session writes at the end of this turn of the loop, together with whatever else it is sent meanwhile.
    void FlushSoon(std::shared_ptr<Session> session) {
        _toFlush.push_back(std::move(session));
        PostFlush();
    }
    // The session writes after the room traffic, a few sessions a turn, so that a lobby update to many watchers
    // never holds up a room's events for longer than a few writes.
    void FlushBulkSoon(std::shared_ptr<Session> session) {
        _bulk.push_back(std::move(session));
        PostFlush();
    }

  private:
    void PostFlush() {
        if (_flushPosted) return;
        _flushPosted = true;
        asio::post(_io, [this] {
            _flushPosted = false;
            _flushing.swap(_toFlush);
            for (auto& s : _flushing)
                s->Flush();
            _flushing.clear();
            for (size_t n = 0; n < BulkWritesPerTurn && !_bulk.empty(); ++n) {
                const auto s = std::move(_bulk.front());
                _bulk.pop_front();
                s->FlushBulk();
            }
            if (!_bulk.empty()) PostFlush();  // after what the loop has read meanwhile
        });
    }
    static ServiceOptions MakeServiceOptions(const Options& options) {
        ServiceOptions s;
        s.MaxClients = options.MaxClients;
        s.MaxRooms = options.MaxClients;
        s.Seed = std::random_device{}() ^ (uint64_t(std::random_device{}()) << 32);
        return s;
    }
    static std::string Describe(const tcp::endpoint& e) {
        const std::string host = e.address().to_string();
        return (e.address().is_v6() ? "[" + host + "]" : host) + ":" + std::to_string(e.port());
    }

    void Accept() {
        _acceptor.async_accept([this](error_code ec, tcp::socket socket) {
            if (_stopping) return;
            if (ec) {
                // Out of descriptors, say: wait a little rather than spin.
                TheLog.Line("accept failed: " + ec.message(), true);
                _retry.expires_after(std::chrono::milliseconds(100));
                _retry.async_wait([this](error_code e) {
                    if (!e && !_stopping) Accept();
                });
                return;
            }
            if (_handshaking >= MaxHandshaking) {
                socket.close(ec);  // too many half-open: the newest waits its turn by trying again
            } else {
                socket.set_option(tcp::no_delay(true), ec);
                socket.set_option(asio::socket_base::send_buffer_size(SendBufferBytes), ec);
                const ConnectionId id = _nextId++;
                auto session = std::make_shared<Session>(*this, std::move(socket), id);
                _sessions.emplace(id, session);
                ++_handshaking;
                session->Start();
            }
            Accept();
        });
    }

    void Tick() {
        _tick.expires_after(TickInterval);
        _tick.async_wait([this](error_code ec) {
            if (ec || _stopping) return;
            const double now = Now();
            _service.Tick(now);
            if (_options.IdleExitSeconds > 0) {
                if (!_sessions.empty()) {
                    _idleSince.reset();
                } else if (!_idleSince) {
                    _idleSince = now;
                } else if (now - *_idleSince >= _options.IdleExitSeconds) {
                    TheLog.Line("no clients for " + std::to_string(int(_options.IdleExitSeconds)) + " s; stopping");
                    return Stop();
                }
            }
            Tick();
        });
    }

    void Stop() {
        if (_stopping) return;
        _stopping = true;
        error_code ec;
        _acceptor.close(ec);
        _signals.cancel(ec);
        _tick.cancel();
        _retry.cancel();
        _service.Shutdown();  // a goodbye to every client, then a clean close
        std::vector<std::shared_ptr<Session>> handshaking;
        for (auto& [id, session] : _sessions)
            if (!session->IsOpen()) handshaking.push_back(session);
        for (auto& session : handshaking)
            session->Abort();
        if (_sessions.empty()) return _io.stop();
        _tick.expires_after(StopGrace);
        _tick.async_wait([this](error_code) { _io.stop(); });
    }

    asio::io_context& _io;
    Options _options;
    tcp::acceptor _acceptor;
    Rooms::Service _service;
    asio::steady_timer _tick;
    asio::steady_timer _retry;
    asio::signal_set _signals;
    std::chrono::steady_clock::time_point _start;
    std::unordered_map<ConnectionId, std::shared_ptr<Session>> _sessions;
    std::vector<std::shared_ptr<Session>> _toFlush, _flushing;
    std::deque<std::shared_ptr<Session>> _bulk;
    bool _flushPosted = false;
    ConnectionId _nextId = 1;
    size_t _handshaking = 0;
    bool _stopping = false;
    std::optional<double> _idleSince;
};

Session::Session(Server& server, tcp::socket socket, ConnectionId id)
    : _server(server), _ws(std::move(socket), *this), _id(id) {}

void Session::Start() {
    websocket::stream_base::timeout timeouts{};
    timeouts.handshake_timeout = HandshakeTimeout;
    timeouts.idle_timeout = websocket::stream_base::none();  // the service pings and judges silence
    timeouts.keep_alive_pings = false;
    _ws.set_option(timeouts);
    _ws.read_message_max(MaxClientMessageBytes);
    _ws.auto_fragment(false);
    error_code ec;
    beast::get_lowest_layer(_ws).non_blocking(true, ec);
    _ws.async_accept([self = shared_from_this()](error_code e) { self->OnAccept(e); });
}

void Session::OnAccept(error_code ec) {
    _server.HandshakeEnded();
    if (ec || _finished) return Finish();
    _open = true;
    _server.GetService().Open(_id, _server.Now());
    if (!_finished) Read();
}

void Session::Read() {
    _ws.async_read(_buffer, [self = shared_from_this()](error_code ec, size_t bytes) { self->OnRead(ec, bytes); });
}

void Session::OnRead(error_code ec, size_t) {
    if (ec) return Finish();  // the peer closed, broke off, or sent a frame over the limit
    if (!_closing) {
        const auto data = _buffer.cdata();
        _server.GetService().Receive(_id, std::string_view(static_cast<const char*>(data.data()), data.size()),
                                     _server.Now());
    }
    _buffer.consume(_buffer.size());
    if (_buffer.capacity() > 2 * 1024) _buffer.shrink_to_fit();
    if (!_finished) Read();
}

void Session::Enqueue(const SharedText& text, bool bulk) {
    if (_finished || !_open || _closing) return;
    // One final text frame; a server does not mask.
    Piece piece{text};
    const size_t size = text->size();
    piece.Header[0] = 0x81;
    if (size < 126) {
        piece.Header[1] = static_cast<uint8_t>(size);
        piece.HeaderSize = 2;
    } else if (size <= 0xFFFF) {
        piece.Header[1] = 126;
        piece.Header[2] = static_cast<uint8_t>(size >> 8);
        piece.Header[3] = static_cast<uint8_t>(size);
        piece.HeaderSize = 4;
    } else {
        piece.Header[1] = 127;
        for (int i = 0; i < 8; ++i)
            piece.Header[2 + i] = static_cast<uint8_t>(uint64_t(size) >> (8 * (7 - i)));
        piece.HeaderSize = 10;
    }
    Push(std::move(piece), bulk);
    auto tooMuch = [&] { return _queue.size() > MaxQueuedMessages || _queuedBytes > MaxQueuedBytes; };
    // What the socket takes at once does not wait: a long room list to a reader that reads is no flood.
    if (tooMuch() && !_waitingWritable) Flush();
    if (tooMuch()) {
        _server.Note(_id, "not reading; dropped");
        _closing = true;
        Abort();
        // Called from within the service: tell it of the end once it has returned.
        _server.Post([self = shared_from_this()] { self->Finish(); });
    }
}

void Session::QueueRaw(std::string bytes) {
    if (_finished) return;
    Push(Piece{std::make_shared<const std::string>(std::move(bytes))});
}

void Session::Push(Piece piece, bool bulk) {
    _queuedBytes += piece.Size();
    _queue.push_back(std::move(piece));
    if (_waitingWritable || _flushDue) return;  // a write is coming anyway
    if (!bulk) {
        _flushDue = true;
        _server.FlushSoon(shared_from_this());
    } else if (!_bulkDue) {
        _bulkDue = true;
        _server.FlushBulkSoon(shared_from_this());
    }
}

void Session::Flush() {
    _flushDue = false;
    auto& socket = beast::get_lowest_layer(_ws);
    while (!_queue.empty() && !_waitingWritable && !_finished) {
        std::array<asio::const_buffer, 64> buffers;
        size_t count = 0;
        for (auto it = _queue.begin(); it != _queue.end() && count + 2 <= buffers.size(); ++it) {
            size_t skip = it->Sent;
            if (skip < it->HeaderSize) buffers[count++] = asio::buffer(it->Header.data() + skip, it->HeaderSize - skip);
            skip = skip > it->HeaderSize ? skip - it->HeaderSize : 0;
            buffers[count++] = asio::buffer(it->Text->data() + skip, it->Text->size() - skip);
        }
        error_code ec;
        size_t written = socket.send(std::span(buffers.data(), count), 0, ec);
        if (ec == asio::error::would_block || ec == asio::error::try_again || (!ec && written == 0)) {
            _waitingWritable = true;
            socket.async_wait(tcp::socket::wait_write, [self = shared_from_this()](error_code e) {
                self->_waitingWritable = false;
                if (!e) self->Flush();
            });
            return;
        }
        if (ec) return Abort();  // the pending read ends too, and with it the session
        while (written > 0) {
            Piece& front = _queue.front();
            const size_t take = std::min(written, front.Size() - front.Sent);
            front.Sent += take;
            written -= take;
            _queuedBytes -= take;
            if (front.Sent == front.Size()) _queue.pop_front();
        }
    }
}

void Session::CloseAfterWrites() {
    if (_closing || _finished) return;
    _closing = true;
    _serviceForgot = true;
    if (!_open) return Abort();
    // The closing frame goes out behind what is queued.
    _ws.async_close(websocket::close_code::normal, [self = shared_from_this()](error_code) { self->Finish(); });
}

void Session::Abort() {
    error_code ec;
    beast::get_lowest_layer(_ws).close(ec);
}

void Session::Finish() {
    if (_finished) return;
    _finished = true;
    Abort();
    _queue.clear();
    _queuedBytes = 0;
    if (_open && !_serviceForgot) _server.GetService().Closed(_id, _server.Now());
    _server.Remove(_id);
}

// Parses "HOST:PORT", "[V6]:PORT".
bool ParseListen(const std::string& text, Options& options) {
    std::string host, port;
    if (!text.empty() && text[0] == '[') {
        const auto close = text.find("]:");
        if (close == std::string::npos) return false;
        host = text.substr(1, close - 1);
        port = text.substr(close + 2);
    } else {
        const auto colon = text.rfind(':');
        if (colon == std::string::npos) return false;
        host = text.substr(0, colon);
        port = text.substr(colon + 1);
    }
    unsigned value = 0;
    auto [end, ec] = std::from_chars(port.data(), port.data() + port.size(), value);
    if (host.empty() || port.empty() || ec != std::errc() || end != port.data() + port.size() || value > 65535)
        return false;
    options.Host = host;
    options.Port = static_cast<uint16_t>(value);
    return true;
}

template <class T>
bool ParseNumber(const std::string& text, T& out, T least) {
    T value{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() || value < least) return false;
    out = value;
    return true;
}

// Nothing when the run should end with the given code (after --help, --version or a bad flag).
std::optional<Options> ParseArguments(int argc, char** argv, int& exitCode) {
    Options options;
    auto fail = [&](const std::string& why) -> std::optional<Options> {
        std::fprintf(stderr, "tavirone-rooms: %s (try --help)\n", why.c_str());
        exitCode = 2;
        return std::nullopt;
    };
    for (int i = 1; i < argc; ++i) {
        const std::string flag = argv[i];
        if (flag == "--help" || flag == "-h") {
            std::fputs(Usage, stdout);
            exitCode = 0;
            return std::nullopt;
        }
        if (flag == "--version") {
            std::printf("tavirone-rooms %s (rooms protocol %d)\n", TAVIRONE_VERSION, ProtocolVersion);
            exitCode = 0;
            return std::nullopt;
        }
        if (flag != "--listen" && flag != "--max-clients" && flag != "--idle-exit")
            return fail("unknown option '" + flag + "'");
        if (i + 1 >= argc) return fail(flag + " needs a value");
        const std::string value = argv[++i];
        if (flag == "--listen" && !ParseListen(value, options))
            return fail("--listen wants HOST:PORT, not '" + value + "'");
        if (flag == "--max-clients" && !ParseNumber<size_t>(value, options.MaxClients, 1))
            return fail("--max-clients wants a whole number of at least 1, not '" + value + "'");
        if (flag == "--idle-exit" && !ParseNumber<double>(value, options.IdleExitSeconds, 0.1))
            return fail("--idle-exit wants seconds, not '" + value + "'");
    }
    return options;
}

// As many descriptors as the system allows us, since each client holds one.
void RaiseDescriptorLimit() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur < limit.rlim_max) {
        limit.rlim_cur = limit.rlim_max;
        setrlimit(RLIMIT_NOFILE, &limit);
    }
}

}  // namespace
}  // namespace Tavirone::Rooms

int main(int argc, char** argv) {
    using namespace Tavirone::Rooms;
    int exitCode = 0;
    const auto options = ParseArguments(argc, argv, exitCode);
    if (!options) return exitCode;
    RaiseDescriptorLimit();
    boost::asio::io_context io(1);
    Server server(io, *options);
    if (!server.Listen()) return 1;
    io.run();
    TheLog.Line("stopped");
    return 0;
}
