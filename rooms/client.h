#pragma once
// The client side of the rooms service, without sockets, threads or clocks of its own. Its owner gives it a
// transport, feeds back what the transport reports (opened, a received text, closed), tells it the frame time with
// Tick and calls Service once a frame; Service delivers every report queued since the last call as callbacks on
// the caller's thread, in the order the server sent them.
//
// The room is mirrored locally and changes only as the server's reports are delivered, so what CurrentRoom shows
// always matches the callbacks seen so far. Requests that cannot be sent in the present state return false and
// change nothing.
//
// What the client sends keeps within half the server's flood limit, on the transport's clock: a message that would
// go past it waits, in order, and goes out at a later Tick. So a master catching up on frames (its computer seats'
// moves among them) is never dropped for flooding, and what the way there bunches together still passes.

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "rooms/protocol.h"

namespace Tavirone::Rooms {

class ITransport {
  public:
    virtual ~ITransport() = default;
    // Starts opening; the owner then calls the client's TransportOpened or TransportClosed.
    virtual void Open(const std::string& url) = 0;
    virtual void Send(const std::string& text) = 0;
    // After Close the owner feeds nothing more from that connection, not even its close.
    virtual void Close() = 0;
    // Seconds on the clock of the way to the server: real time for a socket, the network's time in this process.
    // The client spreads what it sends by it, since the frame time it is told may run ahead of it.
    virtual double Now() const = 0;
};

struct RoomPlayer {
    int Number = 0;
    std::string Nickname;
    Properties Props;
};

struct RoomState {
    std::string Name;
    int MaxPlayers = 0;
    Properties Props;                 // all of them but the password, which no client ever sees
    std::vector<RoomPlayer> Players;  // in the service's order: the first is present longest
    int MasterNumber = 0;

    const RoomPlayer* FindPlayer(int number) const;
    const RoomPlayer* Master() const { return FindPlayer(MasterNumber); }
};

class IClientListener {
  public:
    virtual ~IClientListener() = default;
    // Ready for lobby and room requests: after connecting, and again after leaving a room.
    virtual void OnConnected() {}
    // The server turned the client away (another protocol version, a bad nickname). The client is then
    // disconnected; no OnDisconnected follows.
    virtual void OnAuthenticationRejected(const std::string& message) { (void)message; }
    virtual void OnLobbyJoined() {}
    virtual void OnLobbyLeft() {}
    // Changed rooms; a record with Removed set means the room is gone from the list.
    virtual void OnRoomListUpdate(const std::vector<RoomRecord>& rooms) { (void)rooms; }
    // Also right after this client created the room.
    virtual void OnRoomJoined() {}
    virtual void OnCreateRoomFailed(int code, const std::string& message) {
        (void)code;
        (void)message;
    }
    virtual void OnJoinRoomFailed(int code, const std::string& message) {
        (void)code;
        (void)message;
    }
    // Code::NoMatchingRoom (32760) when no room matches the filter.
    virtual void OnJoinRandomFailed(int code, const std::string& message) {
        (void)code;
        (void)message;
    }
    virtual void OnPlayerEntered(const RoomPlayer& player) { (void)player; }
    // The room already shows the master that follows; OnMasterSwitched comes next when the master changed.
    virtual void OnPlayerLeft(const RoomPlayer& player) { (void)player; }
    virtual void OnMasterSwitched(const RoomPlayer& master) { (void)master; }
    // This client left its room (followed by OnConnected).
    virtual void OnLeftRoom() {}
    virtual void OnRoomPropertiesChanged(const Properties& changed) { (void)changed; }
    virtual void OnPlayerPropertiesChanged(const RoomPlayer& player, const Properties& changed) {
        (void)player;
        (void)changed;
    }
    virtual void OnEvent(int code, const EventPayload& payload, int senderNumber) {
        (void)code;
        (void)payload;
        (void)senderNumber;
    }
    // The server refused a request that was sent (a property the client may not write, ...).
    virtual void OnRequestRefused(int code, const std::string& message) {
        (void)code;
        (void)message;
    }
    // Cause::ClientDisconnect (13) after Disconnect(); Cause::MaxClients (10) when the server is full;
    // Cause::ConnectFailed or Cause::ConnectTimeout when the server could not be reached.
    virtual void OnDisconnected(int cause) { (void)cause; }
};

class Client {
  public:
    static constexpr double ConnectTimeoutSeconds = 8;   // from Connect to the welcome
    static constexpr double PingSeconds = 5;             // pings a server that has been silent this long
    static constexpr double SilenceSeconds = 14;         // and gives it up when silent this long
    static constexpr double SendBurst = FloodBurst / 2;  // messages at once
    static constexpr double SendRate = FloodRate / 2;    // messages a second, kept up

    Client(ITransport& transport, std::string url);

    void SetListener(IClientListener* listener) { _listener = listener; }

    bool Connect(const std::string& nickname);
    void Disconnect();
    bool IsConnected() const { return _state == State::Connected; }
    bool IsConnecting() const { return _state == State::Opening || _state == State::Greeting; }

    bool JoinLobby();
    bool LeaveLobby();
    bool InLobby() const { return _inLobby; }

    // The password counts only when the properties hold "private" = true; an empty one is a password too.
    bool CreateRoom(const Properties& props, const std::vector<std::string>& listedKeys, int maxPlayers,
                    const std::string& password = {});
    bool JoinRoom(const std::string& name, const std::string& password = {});
    // Rooms whose listed properties equal every entry of the filter; maxPlayers 0 for any.
    bool JoinRandomRoom(const Properties& filter, int maxPlayers = 0);
    bool LeaveRoom();
    const RoomState* CurrentRoom() const { return _room ? &*_room : nullptr; }
    const RoomPlayer* LocalPlayer() const;
    bool IsMaster() const { return _room && _room->MasterNumber == _localNumber; }

    bool SetPlayerProperties(const Properties& props);
    // Only the master may, and only "playing" and "nowr".
    bool SetRoomProperties(const Properties& props);
    bool RaiseEvent(int code, const EventPayload& payload);
    // Messages that wait for their turn to go out.
    size_t Waiting() const { return _outbox.size(); }

    void Tick(double now);
    void Service();

    // Fed by the transport's owner.
    void TransportOpened();
    void TransportReceived(std::string text);
    void TransportClosed();

  private:
    enum class State { Disconnected, Opening, Greeting, Connected };
    enum class Pending { None, Entering, Leaving };
    struct Input {
        enum Kind { Opened, Text, Closed, Ended, Local } What;
        std::string Body;       // Text
        int Cause = 0;          // Ended
        ServerMessage Message;  // Local: a report the client makes itself
    };

    bool Send(const ClientMessage& message);
    // Sends what waits, as far as the allowance goes.
    void Flush();
    bool RequestRoom(const ClientMessage& request, ServerMessage failure);
    bool CanRequestRoom() const;
    void Process(const Input& input);
    void OnMessage(const ServerMessage& message);
    void End(int cause, bool report = true);
    RoomPlayer* FindPlayer(int number);

    ITransport& _transport;
    std::string _url;
    IClientListener* _listener = nullptr;
    State _state = State::Disconnected;
    std::string _nickname;
    double _now = 0;
    std::optional<double> _connectStartedAt;  // taken at the first Tick after Connect
    double _heardAt = 0;
    double _pingedAt = 0;
    bool _inLobby = false;
    Pending _pending = Pending::None;
    std::optional<RoomState> _room;
    int _localNumber = 0;
    std::deque<Input> _inputs;  // what the next Service delivers
    struct Outgoing {
        std::string Text;
        double Cost = 1;
    };
    std::deque<Outgoing> _outbox;  // in the order sent, waiting for the allowance
    double _allowance = 0;         // messages that may go now ...
    double _allowanceAt = 0;       // ... on the transport's clock then
};

}  // namespace Tavirone::Rooms
