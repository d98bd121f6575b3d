// The service driven by a script of opens, closes, clock steps and messages on a few connections. Messages are
// raw bytes or well-formed requests built from the input, so that both the decoder's edge and the rooms' states
// are reached. The sink checks that every text the service sends is a well-formed message, that nothing goes to a
// connection after its end, and that the user limit holds.

#include <cstdint>
#include <set>
#include <string>

#include "rooms/service.h"

using namespace Tavirone::Rooms;

namespace {

constexpr ConnectionId Connections = 5;
constexpr size_t MaxClients = 4;

class CheckingSink final : public ISink {
  public:
    void Send(ConnectionId connection, const SharedText& text) override {
        if (!Open.count(connection) && !Closing.count(connection)) __builtin_trap();
        if (!DecodeServerMessage(*text)) __builtin_trap();
    }
    void Close(ConnectionId connection) override {
        Open.erase(connection);
        Closing.insert(connection);
    }
    std::set<ConnectionId> Open;
    std::set<ConnectionId> Closing;  // told to close: the goodbye may still be sent, before the close
};

class Script {
  public:
    Script(const uint8_t* data, size_t size) : _data(data), _size(size) {}
    bool Done() const { return _at >= _size; }
    uint8_t Byte() { return _at < _size ? _data[_at++] : 0; }
    std::string Text(size_t most) {
        const size_t n = std::min<size_t>(Byte() % (most + 1), _size - std::min(_at, _size));
        std::string out(reinterpret_cast<const char*>(_data + _at), n);
        _at += n;
        return out;
    }

  private:
    const uint8_t* _data;
    size_t _size;
    size_t _at = 0;
};

PropertyValue Value(Script& s) {
    switch (s.Byte() % 3) {
        case 0:
            return bool(s.Byte() & 1);
        case 1:
            return int32_t(int8_t(s.Byte()));
        default:
            return s.Text(4);
    }
}

Properties Props(Script& s) {
    static const char* const Keys[] = {"game", "private", "playing", "nowr", "ready", "disp", "password", "x"};
    Properties out;
    for (int n = s.Byte() % 4; n > 0; --n)
        out[Keys[s.Byte() % 8]] = Value(s);
    return out;
}

ClientMessage Request(Script& s) {
    const std::string room = "r" + std::to_string(1 + s.Byte() % 3);
    switch (s.Byte() % 11) {
        case 0:
            return Up::Hello{s.Byte() % 4 == 0 ? 2 : ProtocolVersion, "p" + s.Text(3)};
        case 1:
            return Up::JoinLobby{};
        case 2:
            return Up::LeaveLobby{};
        case 3: {
            Properties props = Props(s);
            props.erase("password");
            return Up::CreateRoom{props, {"game", "private", "playing"}, 1 + s.Byte() % 4, s.Text(2)};
        }
        case 4:
            return Up::JoinRoom{room, s.Text(2)};
        case 5:
            return Up::JoinRandom{Props(s), s.Byte() % 5};
        case 6:
            return Up::LeaveRoom{};
        case 7:
            return Up::SetRoomProps{Props(s)};
        case 8:
            return Up::SetPlayerProps{Props(s)};
        case 9:
            return Up::Event{s.Byte(), {{"a", uint8_t(s.Byte())}, {"b", bool(s.Byte() & 1)}}};
        default:
            return Up::Pong{};
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    CheckingSink sink;
    ServiceOptions options;
    options.MaxClients = MaxClients;
    Service service(sink, options);
    Script s(data, size);
    double now = 0;
    while (!s.Done()) {
        const uint8_t op = s.Byte();
        const ConnectionId id = 1 + (op >> 4) % Connections;
        switch (op % 6) {
            case 0:
                if (!sink.Open.count(id) && !sink.Closing.count(id)) {
                    sink.Open.insert(id);
                    service.Open(id, now);
                }
                break;
            case 1:
                service.Closed(id, now);
                sink.Open.erase(id);
                sink.Closing.erase(id);  // the id may be used again now
                break;
            case 2:
                now += s.Byte() / 8.0;
                service.Tick(now);
                break;
            case 3:
                if (sink.Open.count(id)) service.Receive(id, s.Text(64), now);
                break;
            default:
                if (sink.Open.count(id)) service.Receive(id, Encode(Request(s)), now);
                break;
        }
        if (service.ConnectionCount() > MaxClients) __builtin_trap();
    }
    service.Shutdown();
    if (service.ConnectionCount() != 0 || service.RoomCount() != 0) __builtin_trap();
    return 0;
}
