#pragma once
// The rooms service: everything the server knows, as a class without sockets. It takes what arrives on each
// connection (texts, opens, closes) with the time, and answers through a sink with texts addressed to
// connections. It knows rooms, players, properties and events, not card games.
//
// Within a room every step (a join, a departure with the master that follows it, a property change, an event) is
// sent to the members in the order the service takes them, so all members see one room-wide order. The master is
// the member present longest. Player numbers start at 1 and are never given out twice in a room; a room that has
// given out 255 takes nobody more, since the games carry numbers in bytes.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "rooms/password.h"
#include "rooms/protocol.h"

namespace Tavirone::Rooms {

using ConnectionId = uint64_t;
using SharedText = std::shared_ptr<const std::string>;

class ISink {
  public:
    virtual ~ISink() = default;
    // The text is shared by every connection it goes to; keep it until it is written.
    virtual void Send(ConnectionId connection, const SharedText& text) = 0;
    // The same, for what can wait behind a room's traffic: the lobby's pages. Its order with the connection's other
    // texts is kept.
    virtual void SendBulk(ConnectionId connection, const SharedText& text) { Send(connection, text); }
    // Write what was sent before, then close. The service has forgotten the connection already.
    virtual void Close(ConnectionId connection) = 0;
    // Why the service ended a connection, for the log. It names no player and no password.
    virtual void Note(ConnectionId connection, std::string_view what) {
        (void)connection;
        (void)what;
    }
};

struct ServiceOptions {
    size_t MaxClients = 10000;
    size_t MaxRooms = 10000;
    double HelloSeconds = 10;    // from open to the hello
    double PingSeconds = 5;      // a connection silent this long is pinged
    double SilenceSeconds = 14;  // and dropped when silent this long (checked twice a second)
    double LobbyBatchSeconds = 0.5;
    size_t LobbyGroups = 10;  // the lobby is flushed a group at a time, spread over the batch, to spread the writes
    double FloodRate = Rooms::FloodRate;    // messages a second, kept up
    double FloodBurst = Rooms::FloodBurst;  // messages at once
    double WrongPasswordSeconds = 1;        // a wrong guess is answered after this, and blocks the next until then
    int RoomGuesses = 10;                   // wrong guesses a room takes at once ...
    double RoomGuessSeconds = 6;            // ... and one more for each this long
    size_t LobbyPageRooms = 100;
    uint64_t Seed = 1;  // for password salts
};

class Service {
  public:
    Service(ISink& sink, ServiceOptions options = {});
    ~Service();
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    void Open(ConnectionId connection, double now);
    void Receive(ConnectionId connection, std::string_view text, double now);
    void Handle(ConnectionId connection, const ClientMessage& message, double now);
    // The connection is gone (the peer closed, or the transport dropped it).
    void Closed(ConnectionId connection, double now);
    void Tick(double now);
    // Says goodbye to every connection, with the server-stopping cause.
    void Shutdown();

    size_t ConnectionCount() const { return _connections.size(); }
    size_t RoomCount() const { return _rooms.size(); }

  private:
    struct Player {
        int Number = 0;
        ConnectionId Connection = 0;
        std::string Nickname;
        Properties Props;
    };
    struct Room {
        uint64_t Serial = 0;
        std::string Name;
        int MaxPlayers = 0;
        Properties Props;
        std::set<std::string> Listed;
        bool IsPrivate = false;
        PasswordHash Password;
        std::vector<Player> Players;  // in the order they came: the first is the master
        int NextNumber = 1;
        double Guesses = 0;
        double GuessesAt = 0;
        std::optional<std::string> ListText;  // its lobby record, written once a change and shared by every page
        bool IsClosed() const { return NextNumber > LastPlayerNumber; }
        bool IsFull() const { return static_cast<int>(Players.size()) >= MaxPlayers; }
    };
    struct Connection {
        bool Welcomed = false;
        std::string Nickname;
        double OpenedAt = 0;
        double HeardAt = 0;
        double PingedAt = 0;
        double Tokens = 0;
        double TokensAt = 0;
        bool InLobby = false;
        size_t LobbyGroup = 0;
        Room* InRoom = nullptr;
        int Number = 0;
        double GuessBlockedUntil = 0;
    };
    struct DelayedAnswer {
        double At = 0;
        ConnectionId Connection = 0;
        ServerMessage Message;
    };

    void Send(ConnectionId connection, const ServerMessage& message);
    void SendToRoom(const Room& room, const ServerMessage& message, ConnectionId except = 0);
    void Drop(ConnectionId connection, int cause);
    bool TakeTokens(Connection& c, double cost, double now);

    void OnHello(ConnectionId id, Connection& c, const Up::Hello& m);
    void OnJoinLobby(ConnectionId id, Connection& c);
    void OnLeaveLobby(ConnectionId id, Connection& c);
    void OnCreate(ConnectionId id, Connection& c, const Up::CreateRoom& m);
    void OnJoin(ConnectionId id, Connection& c, const Up::JoinRoom& m, double now);
    void OnJoinRandom(ConnectionId id, Connection& c, const Up::JoinRandom& m);
    void OnLeave(ConnectionId id, Connection& c);
    void OnSetRoomProps(ConnectionId id, Connection& c, const Up::SetRoomProps& m);
    void OnSetPlayerProps(ConnectionId id, Connection& c, const Up::SetPlayerProps& m);
    void OnEvent(ConnectionId id, Connection& c, const Up::Event& m);

    void Enter(ConnectionId id, Connection& c, Room& room);
    void Depart(ConnectionId id, Connection& c);
    bool CanGuess(Room& room, double now);

    RoomRecord RecordOf(const Room& room) const;
    void MarkDirty(Room& room);
    const std::string& ListTextOf(Room& room);
    void FlushLobby(size_t group);
    void MarkGone(const Room& room);
    void SendLobbySnapshot(ConnectionId id);
    uint64_t NextRandom();

    ISink& _sink;
    ServiceOptions _options;
    double _now = 0;
    double _scannedAt = 0;
    size_t _scanBuckets = 0;  // the table's bucket count when the round began
    size_t _scanCursor = 0;   // the next bucket the round looks at
    size_t _scanStride = 1;   // how far the round moves on from one bucket to the next
    uint64_t _random;
    std::unordered_map<ConnectionId, Connection> _connections;
    std::map<uint64_t, std::unique_ptr<Room>> _rooms;  // by serial: oldest first
    std::unordered_map<std::string, Room*> _roomsByName;
    uint64_t _nextSerial = 1;
    struct LobbyGroup {
        std::set<ConnectionId> Members;
        struct Change {
            std::string Name;
            Room* Live = nullptr;  // none once the room is gone
        };
        std::map<uint64_t, Change> Dirty;  // by serial, the rooms the group has yet to hear of
        std::optional<double> NextFlush;
    };
    std::vector<LobbyGroup> _lobby;
    size_t _nextLobbyGroup = 0;
    std::vector<SharedText> _snapshot;
    bool _snapshotValid = false;
    std::vector<DelayedAnswer> _delayed;
};

}  // namespace Tavirone::Rooms
