/*
 * Runs rooms and a lobby list for connected clients: messages arrive through Receive or Handle,
 * answers leave through the sink, and the caller supplies the time instead of a clock being read
 * here. A connection must say hello before anything else, and is then in the lobby, in a room, or
 * in neither. Room changes go straight to that room's players, while the lobby hears of them in
 * batches: changes are marked in each lobby group and sent out when Tick flushes the group. Tick
 * must therefore be called regularly, since it also delivers delayed answers, sends pings and
 * drops silent connections. Drop and Closed both go through Depart, which undoes lobby and room
 * membership.
 */
#include "rooms/service.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <numeric>

namespace Tavirone::Rooms {

namespace {

constexpr double ScanSeconds = 0.5;

const char* CauseName(int cause) {
    switch (cause) {
        case Cause::ClientTimeout:
            return "silent too long";
        case Cause::ProtocolError:
            return "protocol error";
        case Cause::Flooding:
            return "flooding";
        case Cause::MaxClients:
            return "server full";
        case Cause::ServerShutdown:
            return "server stopping";
        default:
            return "dropped";
    }
}

// The value's type counts as much as the key: "playing" with an integer, or "nowr" with a boolean,
// is refused just like an unknown key.
bool IsNowPlayingKey(const std::string& key, const PropertyValue& value) {
    return (key == "playing" && std::holds_alternative<bool>(value)) ||
           (key == "nowr" && std::holds_alternative<int32_t>(value));
}

}  // namespace

// At least one lobby group is made even if the options ask for none, because OnJoinLobby takes a
// remainder by the number of groups.
Service::Service(ISink& sink, ServiceOptions options)
    : _sink(sink),
      _options(options),
      _random(options.Seed * 0x9E3779B97F4A7C15ull + 1),
      _lobby(std::max<size_t>(1, options.LobbyGroups)) {}

Service::~Service() = default;

uint64_t Service::NextRandom() {
    // splitmix64: salts need to differ, not to be secret.
    uint64_t z = (_random += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

void Service::Send(ConnectionId connection, const ServerMessage& message) {
    _sink.Send(connection, std::make_shared<const std::string>(Encode(message)));
}

// The message is encoded once and the receivers share that one string, so a full room costs one
// encoding. A player whose connection equals except is passed over.
void Service::SendToRoom(const Room& room, const ServerMessage& message, ConnectionId except) {
    const auto text = std::make_shared<const std::string>(Encode(message));
    for (const auto& p : room.Players) {
        if (p.Connection != except) _sink.Send(p.Connection, text);
    }
}

void Service::Open(ConnectionId connection, double now) {
    _now = now;
    // A second Open for a known id changes nothing, so the tokens, nickname and room it already
    // has are kept.
    if (_connections.count(connection)) return;
    // A connection refused here does not enter the table, so a later Receive or Closed for its id
    // finds nothing and returns.
    if (_connections.size() >= _options.MaxClients) {
        Send(connection, Down::Bye{Cause::MaxClients});
        _sink.Note(connection, CauseName(Cause::MaxClients));
        _sink.Close(connection);
        return;
    }
    Connection c;
    // The silence and ping limits count from the opening until something is heard; left at zero,
    // they could make a new connection look long silent.
    c.OpenedAt = c.HeardAt = c.PingedAt = c.TokensAt = now;
    c.Tokens = _options.FloodBurst;
    _connections.emplace(connection, std::move(c));
}

void Service::Receive(ConnectionId connection, std::string_view text, double now) {
    _now = now;
    auto it = _connections.find(connection);
    if (it == _connections.end()) return;
    Connection& c = it->second;
    c.HeardAt = now;
    if (!TakeTokens(c, 1, now)) return Drop(connection, Cause::Flooding);
    auto message = DecodeClientMessage(text);
    if (!message) return Drop(connection, Cause::ProtocolError);
    Handle(connection, *message, now);
}

// Tokens flow back at FloodRate per second up to FloodBurst. With a rate of 50 and a burst of 100,
// a connection holding 10 tokens has 35 half a second later. When the cost can't be met nothing is
// taken, though the refill up to now is kept.
bool Service::TakeTokens(Connection& c, double cost, double now) {
    c.Tokens = std::min(_options.FloodBurst, c.Tokens + (now - c.TokensAt) * _options.FloodRate);
    c.TokensAt = now;
    if (c.Tokens < cost) return false;
    c.Tokens -= cost;
    return true;
}

void Service::Handle(ConnectionId id, const ClientMessage& message, double now) {
    _now = now;
    auto it = _connections.find(id);
    if (it == _connections.end()) return;
    Connection& c = it->second;
    c.HeardAt = now;
    const bool isHello = std::holds_alternative<Up::Hello>(message);
    // One comparison catches two errors: a second hello (both sides true) and any other message
    // before the hello (both sides false).
    if (isHello == c.Welcomed) return Drop(id, Cause::ProtocolError);
    // A password to hash costs more than a message; a join pays for it only where it checks one (OnJoin).
    const auto* create = std::get_if<Up::CreateRoom>(&message);
    // Receive has already taken one token for the message itself, hence the cost less one.
    if (create && !create->Password.empty() && !TakeTokens(c, PasswordCheckCost - 1, now))
        return Drop(id, Cause::Flooding);

    // A handler may erase this connection from the table, by Drop or in OnHello, which leaves c
    // dangling. Nothing after the visit may touch c.
    std::visit(
        [&](const auto& m) {
            using M = std::decay_t<decltype(m)>;
            if constexpr (std::is_same_v<M, Up::Hello>) {
                OnHello(id, c, m);
            } else if constexpr (std::is_same_v<M, Up::JoinLobby>) {
                OnJoinLobby(id, c);
            } else if constexpr (std::is_same_v<M, Up::LeaveLobby>) {
                OnLeaveLobby(id, c);
            } else if constexpr (std::is_same_v<M, Up::CreateRoom>) {
                OnCreate(id, c, m);
            } else if constexpr (std::is_same_v<M, Up::JoinRoom>) {
                OnJoin(id, c, m, now);
            } else if constexpr (std::is_same_v<M, Up::JoinRandom>) {
                OnJoinRandom(id, c, m);
            } else if constexpr (std::is_same_v<M, Up::LeaveRoom>) {
                OnLeave(id, c);
            } else if constexpr (std::is_same_v<M, Up::SetRoomProps>) {
                OnSetRoomProps(id, c, m);
            } else if constexpr (std::is_same_v<M, Up::SetPlayerProps>) {
                OnSetPlayerProps(id, c, m);
            } else if constexpr (std::is_same_v<M, Up::Event>) {
                OnEvent(id, c, m);
            } else if constexpr (std::is_same_v<M, Up::Ping>) {
                Send(id, Down::Pong{});
            }
            // A pong only shows the connection is alive, which it has done by arriving.
        },
        message);
}

void Service::Closed(ConnectionId connection, double now) {
    _now = now;
    auto it = _connections.find(connection);
    if (it == _connections.end()) return;
    Depart(connection, it->second);
    _connections.erase(it);
}

// Depart needs the entry still in the table, so the erase comes after it. The erase comes before
// the sink is told, so a Closed call that follows for the same id does nothing and the room hears
// of the departure once.
void Service::Drop(ConnectionId connection, int cause) {
    auto it = _connections.find(connection);
    if (it == _connections.end()) return;
    Depart(connection, it->second);
    _connections.erase(it);
    Send(connection, Down::Bye{cause});
    _sink.Note(connection, CauseName(cause));
    _sink.Close(connection);
}

void Service::Tick(double now) {
    _now = now;
    if (!_delayed.empty()) {
        std::vector<DelayedAnswer> due;
        // Answers not yet due move to the front and stay; the due ones, still in the order they
        // were queued, are taken out before any is sent.
        auto split =
            std::stable_partition(_delayed.begin(), _delayed.end(), [&](const DelayedAnswer& d) { return d.At > now; });
        due.assign(std::make_move_iterator(split), std::make_move_iterator(_delayed.end()));
        _delayed.erase(split, _delayed.end());
        for (const auto& d : due) {
            // The client may have gone while its answer waited; the answer is then discarded.
            if (_connections.count(d.Connection)) Send(d.Connection, d.Message);
        }
    }
    for (size_t g = 0; g < _lobby.size(); ++g) {
        auto& next = _lobby[g].NextFlush;
        // The first tick staggers the groups so that they don't all flush together. With 4 groups
        // and a batch time of 1 second, they first flush at 0, 0.25, 0.5 and 0.75 seconds from
        // now.
        if (!next) next = now + _options.LobbyBatchSeconds * double(g) / double(_lobby.size());
        if (now >= *next) {
            FlushLobby(g);
            // Counted from the present tick, not from the missed time, so a late tick brings one
            // flush and not a burst of them.
            next = now + _options.LobbyBatchSeconds;
        }
    }
    // The look for silent connections goes round the table once every ScanSeconds, a share at each tick, so that
    // no one tick holds up the relay for long. A table that grew begins the round again. The round strides through
    // the buckets rather than walking them in turn: connections opened together sit in neighbouring buckets, and
    // walked in turn they would all be pinged in the same tick.
    const size_t buckets = _connections.bucket_count();
    if (buckets != _scanBuckets) {
        _scanBuckets = buckets;
        _scanCursor = 0;
        _scanStride = std::max<size_t>(1, size_t(double(buckets) * 0.618));
        // A stride with no common factor with the bucket count visits each bucket once before any
        // repeats. For 1000 buckets, 618 shares the factor 2, so 619 is used and the round goes 0,
        // 619, 238, 857 and on.
        while (std::gcd(_scanStride, buckets) != 1)
            ++_scanStride;
    }
    // The share follows the time passed: 0.05 seconds after the last look it is a tenth, so 100 of
    // 1000 buckets. After ScanSeconds or more it is the whole table, and no more than that.
    const double share = std::min(1.0, (now - _scannedAt) / ScanSeconds);
    const auto count = std::min(buckets, static_cast<size_t>(std::ceil(share * double(buckets))));
    if (count == 0) return;
    _scannedAt = now;
    // Drop erases from the table being walked, so the ids are gathered first and dropped after the
    // walk.
    std::vector<std::pair<ConnectionId, int>> drops;
    for (size_t k = 0; k < count; ++k) {
        const size_t b = _scanCursor;
        _scanCursor = (_scanCursor + _scanStride) % buckets;
        for (auto it = _connections.begin(b); it != _connections.end(b); ++it) {
            const ConnectionId id = it->first;
            Connection& c = it->second;
            // Before the hello, time runs from the opening and not from the last message, so
            // sending something does not buy more time.
            if (!c.Welcomed && now - c.OpenedAt >= _options.HelloSeconds) {
                drops.emplace_back(id, Cause::ClientTimeout);
            } else if (now - c.HeardAt >= _options.SilenceSeconds) {
                // Silence is tested before the ping is considered. With pings at 5 seconds and
                // silence at 15, a client that goes quiet is pinged at about 5 and 10 seconds and
                // dropped at about 15.
                drops.emplace_back(id, Cause::ClientTimeout);
            } else if (c.Welcomed && now - c.HeardAt >= _options.PingSeconds &&
                       now - c.PingedAt >= _options.PingSeconds) {
                c.PingedAt = now;
                Send(id, Down::Ping{});
            }
        }
    }
    std::sort(drops.begin(), drops.end());  // the table's order is not the same everywhere
    for (const auto& [id, cause] : drops)
        Drop(id, cause);
}

void Service::Shutdown() {
    // The ids are copied because Drop erases from the table. Players still waiting their turn are
    // told of each departure from their room.
    std::vector<ConnectionId> ids;
    for (const auto& entry : _connections)
        ids.push_back(entry.first);
    std::sort(ids.begin(), ids.end());
    for (ConnectionId id : ids)
        Drop(id, Cause::ServerShutdown);
}

void Service::OnHello(ConnectionId id, Connection& c, const Up::Hello& m) {
    if (m.Version != ProtocolVersion) {
        Send(id,
             Down::Rejected{"This app speaks rooms protocol " + std::to_string(m.Version) + " and the server speaks " +
                            std::to_string(ProtocolVersion) + ". Please update the app or the server."});
        // No Depart is needed: without a welcome the connection can't have joined a lobby or room.
        // From here on c is dangling, and only id may be used.
        _connections.erase(id);
        _sink.Note(id, "other protocol version");
        _sink.Close(id);
        return;
    }
    c.Welcomed = true;
    c.Nickname = m.Nickname;
    Send(id, Down::Welcome{});
}

void Service::OnJoinLobby(ConnectionId id, Connection& c) {
    if (c.InRoom) return Send(id, Down::Refused{Code::BadRequest, "Leave the room before joining the lobby."});
    // Joining again while in the lobby keeps the same group but sends a fresh snapshot. New
    // members are dealt out in turn: with 4 groups, to 0, 1, 2, 3 and then 0 again.
    if (!c.InLobby) {
        c.InLobby = true;
        c.LobbyGroup = _nextLobbyGroup++ % _lobby.size();
        _lobby[c.LobbyGroup].Members.insert(id);
    }
    Send(id, Down::LobbyJoined{});
    SendLobbySnapshot(id);
}

void Service::OnLeaveLobby(ConnectionId id, Connection& c) {
    // Leaving without being in the lobby is harmless: there is no member to erase, and the client
    // still gets its LobbyLeft.
    c.InLobby = false;
    _lobby[c.LobbyGroup].Members.erase(id);
    Send(id, Down::LobbyLeft{});
}

void Service::OnCreate(ConnectionId id, Connection& c, const Up::CreateRoom& m) {
    auto fail = [&](int code, std::string text) { Send(id, Down::CreateFailed{code, std::move(text)}); };
    if (c.InRoom) return fail(Code::BadRequest, "Already in a room.");
    // Room properties are sent to players and, if listed, to the lobby, so a password given as one
    // would be made public.
    if (m.Props.count("password") || std::find(m.Listed.begin(), m.Listed.end(), "password") != m.Listed.end())
        return fail(Code::BadRequest, "The password is not a room property.");
    if (_rooms.size() >= _options.MaxRooms) return fail(Code::ServerBusy, "The server holds as many rooms as it may.");

    auto room = std::make_unique<Room>();
    room->Serial = _nextSerial++;
    room->Name = "r" + std::to_string(room->Serial);
    room->MaxPlayers = m.MaxPlayers;
    room->Props = m.Props;
    room->Listed.insert(m.Listed.begin(), m.Listed.end());
    auto priv = m.Props.find("private");
    // Only a boolean true makes the room private; an integer 1 does not. The choice holds for the
    // room's life, since OnSetRoomProps refuses this key.
    room->IsPrivate = priv != m.Props.end() && priv->second == PropertyValue(true);
    if (room->IsPrivate) {
        Salt salt;
        // Each random number fills eight bytes, lowest byte first, so the salt's size must be a
        // multiple of 8.
        for (size_t i = 0; i < salt.size(); i += 8) {
            const uint64_t r = NextRandom();
            for (size_t k = 0; k < 8; ++k)
                salt[i + k] = static_cast<uint8_t>(r >> (8 * k));
        }
        room->Password = PasswordHash(m.Password, salt);
    }
    room->Guesses = _options.RoomGuesses;
    room->GuessesAt = _now;
    // The reference is taken before the pointer is moved into _rooms. The table owns the room;
    // _roomsByName, the connections and the lobby marks merely point to it, and Depart must clear
    // them when the room goes.
    Room& r = *room;
    _roomsByName[r.Name] = &r;
    _rooms.emplace(r.Serial, std::move(room));
    Enter(id, c, r);
}

// Refills the room's guesses, one per RoomGuessSeconds up to RoomGuesses, and tells whether a
// whole one is there. At 10 seconds per guess, a room with 0.5 left allows another after 5
// seconds. Nothing is taken here: OnJoin takes one after a wrong password, so right ones are free.
// The count is shared by all who try the room.
bool Service::CanGuess(Room& room, double now) {
    room.Guesses =
        std::min<double>(_options.RoomGuesses, room.Guesses + (now - room.GuessesAt) / _options.RoomGuessSeconds);
    room.GuessesAt = now;
    return room.Guesses >= 1;
}

void Service::OnJoin(ConnectionId id, Connection& c, const Up::JoinRoom& m, double now) {
    auto fail = [&](int code, std::string text) { Send(id, Down::JoinFailed{code, std::move(text)}); };
    if (c.InRoom) return fail(Code::BadRequest, "Already in a room.");
    auto it = _roomsByName.find(m.Room);
    if (it == _roomsByName.end()) return fail(Code::RoomNotFound, "No such room.");
    Room& room = *it->second;
    if (room.IsClosed()) return fail(Code::RoomClosed, "The room takes no more players.");
    if (room.IsFull()) return fail(Code::RoomFull, "The room is full.");
    if (room.IsPrivate) {
        // Both limits are tested before the tokens are taken and the password is hashed, so a
        // refused try costs little.
        if (now < c.GuessBlockedUntil || !CanGuess(room, now))
            return fail(Code::TooManyGuesses, "Too many wrong passwords; try again shortly.");
        if (!TakeTokens(c, PasswordCheckCost - 1, now)) return Drop(id, Cause::Flooding);
        if (!room.Password.Matches(m.Password)) {
            room.Guesses -= 1;
            // The block ends at the moment the answer falls due, so a client that waits for its
            // answer may try again at once, if the room has guesses left. Tick sends the answer.
            c.GuessBlockedUntil = now + _options.WrongPasswordSeconds;
            _delayed.push_back({c.GuessBlockedUntil, id, Down::JoinFailed{Code::WrongPassword, "Wrong password."}});
            return;
        }
    }
    Enter(id, c, room);
}

void Service::OnJoinRandom(ConnectionId id, Connection& c, const Up::JoinRandom& m) {
    if (c.InRoom) return Send(id, Down::RandomFailed{Code::BadRequest, "Already in a room."});
    for (auto& entry : _rooms) {
        Room* room = entry.second.get();
        // A private room is entered only with its password, which a random join has not.
        if (room->IsPrivate || room->IsFull() || room->IsClosed()) continue;
        if (m.MaxPlayers > 0 && room->MaxPlayers != m.MaxPlayers) continue;
        // A filter key must be listed as well as equal, so a random join can't be used to find out
        // an unlisted property. An empty filter matches every room.
        const bool matches = std::all_of(m.Filter.begin(), m.Filter.end(), [&](const auto& entry) {
            auto p = room->Props.find(entry.first);
            return room->Listed.count(entry.first) && p != room->Props.end() && p->second == entry.second;
        });
        if (matches) return Enter(id, c, *room);
    }
    Send(id, Down::RandomFailed{Code::NoMatchingRoom, "No room matches."});
}

// Callers must first have checked that the connection is in no room and that this room may take
// it; nothing is checked again here.
void Service::Enter(ConnectionId id, Connection& c, Room& room) {
    if (c.InLobby) {
        c.InLobby = false;
        _lobby[c.LobbyGroup].Members.erase(id);
        Send(id, Down::LobbyLeft{});
    }
    Player p{room.NextNumber++, id, c.Nickname, {}};
    // Sent before the newcomer is added, so the others hear of the entry while the newcomer learns
    // of everyone, itself included, from RoomJoined.
    SendToRoom(room, Down::PlayerEntered{{p.Number, p.Nickname, p.Props}});
    room.Players.push_back(std::move(p));
    c.InRoom = &room;
    c.Number = room.Players.back().Number;

    // The front player is the master. Newcomers go to the back, so the master is the one who has
    // been in the room longest.
    Down::RoomJoined joined{room.Name, room.MaxPlayers, room.Props, {}, room.Players.front().Number, c.Number};
    for (const auto& q : room.Players)
        joined.Players.push_back({q.Number, q.Nickname, q.Props});
    Send(id, joined);
    MarkDirty(room);
}

// Takes the connection out of the lobby and its room without answering it, so it also serves
// connections that are already closed. The entry in the table is left for the caller to erase.
void Service::Depart(ConnectionId id, Connection& c) {
    if (c.InLobby) {
        c.InLobby = false;
        _lobby[c.LobbyGroup].Members.erase(id);
    }
    Room* room = c.InRoom;
    if (!room) return;
    c.InRoom = nullptr;
    auto& players = room->Players;
    players.erase(std::remove_if(players.begin(), players.end(), [&](const Player& p) { return p.Connection == id; }),
                  players.end());
    if (players.empty()) {
        // The mark must come before the erase: it replaces the lobby groups' pointers to the room,
        // which FlushLobby would otherwise follow after the room is freed.
        MarkGone(*room);
        _roomsByName.erase(room->Name);
        _rooms.erase(room->Serial);
        return;
    }
    // Erasing keeps the order, so mastership passes to the next longest present. If 1 leaves a
    // room of 1, 2 and 3, the message names 1 as gone and 2 as master.
    SendToRoom(*room, Down::PlayerLeft{c.Number, players.front().Number});
    MarkDirty(*room);
}

void Service::OnLeave(ConnectionId id, Connection& c) {
    if (!c.InRoom) return Send(id, Down::Refused{Code::NotInRoom, "Not in a room."});
    Depart(id, c);
    Send(id, Down::RoomLeft{});
}

void Service::OnSetRoomProps(ConnectionId id, Connection& c, const Up::SetRoomProps& m) {
    if (!c.InRoom) return Send(id, Down::Refused{Code::NotInRoom, "Not in a room."});
    Room& room = *c.InRoom;
    if (room.Players.front().Number != c.Number)
        return Send(id, Down::Refused{Code::NotMaster, "Only the master writes room properties."});
    // All keys are checked before any is written, so one bad key leaves the room unchanged.
    for (const auto& [key, value] : m.Props) {
        if (!IsNowPlayingKey(key, value))
            return Send(id, Down::Refused{Code::ReadOnlyProperty,
                                          "Only \"playing\" (boolean) and \"nowr\" "
                                          "(integer) change after creation."});
    }
    if (m.Props.empty()) return;
    bool listed = false;
    for (const auto& [key, value] : m.Props) {
        room.Props[key] = value;
        listed = listed || room.Listed.count(key);
    }
    // The master gets this message too, unlike an event, which is not sent back to its sender.
    SendToRoom(room, Down::RoomPropsChanged{m.Props, c.Number});
    // The lobby shows listed properties alone, so other changes need no new record.
    if (listed) MarkDirty(room);
}

void Service::OnSetPlayerProps(ConnectionId id, Connection& c, const Up::SetPlayerProps& m) {
    if (!c.InRoom) return Send(id, Down::Refused{Code::NotInRoom, "Not in a room."});
    Room& room = *c.InRoom;
    auto self =
        std::find_if(room.Players.begin(), room.Players.end(), [&](const Player& p) { return p.Connection == id; });
    // The limit applies to the merged set, so it is tried on a copy. With a limit of 4, a player
    // with 3 properties may send one old key and one new, but not two new ones; a refusal leaves
    // the old set as it was.
    Properties merged = self->Props;
    for (const auto& [key, value] : m.Props)
        merged[key] = value;
    if (merged.size() > MaxPlayerProperties)
        return Send(id, Down::Refused{Code::BadRequest, "Too many player properties."});
    if (m.Props.empty()) return;
    self->Props = std::move(merged);
    SendToRoom(room, Down::PlayerPropsChanged{c.Number, m.Props});
}

void Service::OnEvent(ConnectionId id, Connection& c, const Up::Event& m) {
    if (!c.InRoom) return Send(id, Down::Refused{Code::NotInRoom, "Not in a room."});
    SendToRoom(*c.InRoom, Down::Event{m.Code, c.Number, m.Data}, id);
}

RoomRecord Service::RecordOf(const Room& room) const {
    RoomRecord r{room.Name, {}, static_cast<int>(room.Players.size()), room.MaxPlayers, room.IsClosed()};
    // A closed room is shown to the lobby as removed, though its players may still be in it.
    if (r.Removed) return RoomRecord{room.Name, {}, 0, 0, true};
    for (const auto& key : room.Listed) {
        auto p = room.Props.find(key);
        if (p != room.Props.end()) r.Props.insert(*p);
    }
    return r;
}

// Every group gets the mark, since each flushes at its own time. Marks are kept by serial, so many
// changes to a room between two flushes become one record with its latest state.
void Service::MarkDirty(Room& room) {
    room.ListText.reset();
    for (auto& group : _lobby)
        group.Dirty[room.Serial] = {room.Name, &room};
}

void Service::MarkGone(const Room& room) {
    for (auto& group : _lobby)
        group.Dirty[room.Serial] = {room.Name, nullptr};
}

// The text is encoded when first needed after a change and then shared by the groups and the
// snapshot. The reference holds until the next MarkDirty or the room's end.
const std::string& Service::ListTextOf(Room& room) {
    if (!room.ListText) room.ListText = EncodeRoomRecord(RecordOf(room));
    return *room.ListText;
}

void Service::FlushLobby(size_t g) {
    LobbyGroup& group = _lobby[g];
    if (group.Dirty.empty()) return;
    // Clearing the marks below would leave an older snapshot without these changes for those who
    // join this group later, so it must be rebuilt. This is needed even when the group has no
    // members.
    _snapshotValid = false;
    if (!group.Members.empty()) {
        std::vector<const std::string*> page;
        std::deque<std::string> removed;  // the texts of rooms that are gone, which keep their place
        auto sendPage = [&] {
            const auto text = std::make_shared<const std::string>(EncodeRoomList(page));
            for (ConnectionId id : group.Members)
                _sink.SendBulk(id, text);
            page.clear();
        };
        for (const auto& [serial, change] : group.Dirty) {
            if (change.Live) {
                page.push_back(&ListTextOf(*change.Live));
            } else {
                removed.push_back(EncodeRoomRecord(RoomRecord{change.Name, {}, 0, 0, true}));
                page.push_back(&removed.back());
            }
            // With pages of 100 rooms, 250 changes go out as 100, 100 and 50.
            if (page.size() >= _options.LobbyPageRooms) sendPage();
        }
        if (!page.empty()) sendPage();
    }
    group.Dirty.clear();
}

void Service::SendLobbySnapshot(ConnectionId id) {
    // The snapshot and the changes not yet flushed make the present state together, so one snapshot serves
    // every lobby join until the next flush of any group.
    if (!_snapshotValid) {
        _snapshot.clear();
        std::vector<const std::string*> page;
        for (const auto& [serial, room] : _rooms) {
            if (room->IsClosed()) continue;
            page.push_back(&ListTextOf(*room));
            if (page.size() >= _options.LobbyPageRooms) {
                _snapshot.push_back(std::make_shared<const std::string>(EncodeRoomList(page)));
                page.clear();
            }
        }
        // With no open rooms, one empty page is still made, so the client gets a list to show for
        // its join.
        if (!page.empty() || _snapshot.empty())
            _snapshot.push_back(std::make_shared<const std::string>(EncodeRoomList(page)));
        _snapshotValid = true;
    }
    for (const auto& text : _snapshot)
        _sink.SendBulk(id, text);
}

}  // namespace Tavirone::Rooms
