/*
 * Turns the events of a rooms connection into a seating, a queue of deals and per-seat queues of
 * moves that a game takes when it is ready. Events enter through ReceiveEvent, are checked against
 * the current master and the held seating, and wait until TakeSeating, TakeDeal and the move
 * getters use them. The master builds the same state locally in SeatAndSend and SendDeal while
 * raising the matching events. Order matters: without a seating that sets _seated, deals and moves
 * are dropped, and a move needs an open deal buffer to land in.
 */
#include "core/online/online_client.h"

#include <algorithm>

#include "engine/app.h"
#include "engine/log.h"

namespace Tavirone {

using Online::SeatType;

// Readers are searched in the order added and the first with a matching code wins, so a second
// reader for the same code has no effect. ReceiveEvent routes the seating and deal codes before
// any reader is looked up.
void OnlineGameClientBase::AddMoveReader(int code, MoveReader reader) {
    _readers.emplace_back(code, std::move(reader));
}

// The pump does nothing until Connect has made a connection, so it can be registered ahead of that
// call.
void OnlineGameClientBase::Awake() {
    GetApp().AddPump(_pumpLife, [this] {
        if (!_connection) return;
        _connection->client->Tick(GetApp().Time());
        _connection->client->Service();
    });
}

OnlineGameClientBase::~OnlineGameClientBase() = default;

// The connection is built by the first call that succeeds in making one and reused afterwards. The
// listener and the address setting are read at that moment, so SetListener has to come before it.
// When the factory yields nothing, _connection stays null and a later call tries again.
bool OnlineGameClientBase::Connect(const std::string& nickname) {
    if (!_connection) {
        auto* factory = GetApp().Global<Rooms::ConnectionFactory>();
        if (!factory || !*factory) {
            Engine::Log::Error("online play has no rooms connection");
            return false;
        }
        _connection = (*factory)(GetApp().Setting("roomsAddress"));
        if (!_connection) return false;
        _connection->client->SetListener(_listener);
    }
    return _connection->client->Connect(nickname);
}

void OnlineGameClientBase::Disconnect() {
    if (_connection) _connection->client->Disconnect();
}

bool OnlineGameClientBase::IsConnected() const {
    return _connection && _connection->client->IsConnected();
}

const Rooms::RoomState* OnlineGameClientBase::Room() const {
    return _connection ? _connection->client->CurrentRoom() : nullptr;
}

bool OnlineGameClientBase::IsMaster() const {
    return _connection && _connection->client->IsMaster();
}

int OnlineGameClientBase::LocalNumber() const {
    const auto* me = _connection ? _connection->client->LocalPlayer() : nullptr;
    return me ? me->Number : 0;
}

void OnlineGameClientBase::SetRoomNowPlayingInfo(bool nowPlaying, int round) {
    // IsMaster is false without a connection, so this test also guards the dereference below.
    if (!IsMaster()) return;
    _connection->client->SetRoomProperties(
        {{Online::RoomKey::Playing, nowPlaying}, {Online::RoomKey::NowRound, int32_t(round)}});
}

bool OnlineGameClientBase::IsExistPlayer(int playerNumber) const {
    const auto* room = Room();
    return room && room->FindPlayer(playerNumber) != nullptr;
}

bool OnlineGameClientBase::GetIsReady(const Rooms::RoomPlayer& player) {
    // A player without a readable flag counts as not ready.
    return Online::PropFlag(player.Props, Online::ReadyKey).value_or(false);
}

bool OnlineGameClientBase::IsAllPlayerIsReady() const {
    const auto* room = Room();
    if (!room) return false;
    return std::all_of(room->Players.begin(), room->Players.end(), [](const auto& p) { return GetIsReady(p); });
}

void OnlineGameClientBase::SetIsReady(bool isReady) {
    if (_connection) _connection->client->SetPlayerProperties({{Online::ReadyKey, isReady}});
}

// --- seating -------------------------------------------------------------------------------------------------

void OnlineGameClientBase::InitReceiveFlags() {
    // _seats and _mySeat are left as they are; TakeSeating rewrites them from the next seating.
    IsReceiveInitInfo = false;
    _seated = false;
    _seating.clear();
    _buffers.clear();
    _hasCurrent = false;
}

void OnlineGameClientBase::OnRoomEntered() {
    // A seating that arrived before this client came back to the room is the next game's and stays.
    if (!IsReceiveInitInfo) InitReceiveFlags();
}

int OnlineGameClientBase::SeatCountOfRoom() const {
    const auto* room = Room();
    if (!room) return 0;
    auto info = Online::ReadRoomInfo(room->Props, shape, true);
    return info ? info->seatCount : 0;
}

void OnlineGameClientBase::SeatAndSend(Engine::Random& rng, int seatCount) {
    const auto* room = Room();
    if (!room || !IsMaster()) return;
    std::vector<Online::SeatInfo> seats;
    for (const auto& p : room->Players)
        if (static_cast<int>(seats.size()) < seatCount && p.Number <= shape.maxPlayerNumber)
            seats.push_back({false, p.Number});
    // With four seats, two humans and three profiles, the computer seats i = 2 and i = 3 take
    // profiles 2 and 0.
    const int humans = static_cast<int>(seats.size());
    // Computer seats take the profiles from the position equal to the number of humans onward.
    for (int i = humans; i < seatCount; ++i)
        seats.push_back({true, shape.comProfileCount > 0 ? i % shape.comProfileCount : 0});
    // Seat i receives entry order[i]: an order of {2, 0, 1} puts the third entry in seat 0.
    const auto order = rng.ShuffledIndices(seatCount);
    std::vector<Online::SeatInfo> shuffled(seatCount);
    for (int i = 0; i < seatCount; ++i)
        shuffled[i] = seats[order[i]];
    // The reset empties _seating and lowers both flags, so it has to run before they are filled
    // in.
    InitReceiveFlags();
    _seating = shuffled;
    _seatingSender = LocalNumber();
    _seated = true;
    IsReceiveInitInfo = true;
    auto payload = Online::EncodeSeating(shuffled);
    if (writeSeatingExtras) writeSeatingExtras(payload);
    _connection->client->RaiseEvent(Online::EventCode::Seating, payload);
}

// Answers true once per seating. _seating and _seated stay set afterwards, because arriving moves
// are still checked against them.
bool OnlineGameClientBase::TakeSeating() {
    if (!IsReceiveInitInfo) return false;
    IsReceiveInitInfo = false;
    const auto* room = Room();
    const bool master = IsMaster();
    const int me = LocalNumber();
    _seats.assign(_seating.size(), {});
    for (size_t i = 0; i < _seating.size(); ++i) {
        OnlineSeat& s = _seats[i];
        const auto& info = _seating[i];
        if (info.isCom) {
            // For a computer seat pid is a profile index, for a human it is the player number.
            s.comUid = info.pid;
            s.type = master ? SeatType::Com : SeatType::Net;
            // An inactive seat is decided by whoever is master at the time, so a client that
            // becomes master later takes over the computer seats it holds as Net without
            // rebuilding them.
            s.active = false;
            continue;
        }
        s.playerNumber = info.pid;
        if (info.pid == me) {
            s.type = SeatType::Man;
            s.active = true;
            _mySeat = static_cast<int>(i);
        } else {
            s.type = SeatType::Net;
            s.active = true;  // one who has already left keeps an empty name until the leaver watch takes the seat
        }
        if (const auto* p = room ? room->FindPlayer(info.pid) : nullptr) s.name = p->Nickname;
    }
    return true;
}

// --- deals ---------------------------------------------------------------------------------------------------

int OnlineGameClientBase::PendingDeals() const {
    // The deal in play still occupies the front buffer and is not pending: two buffers with a
    // current deal leave one to take.
    return static_cast<int>(_buffers.size()) - (_hasCurrent ? 1 : 0);
}

void OnlineGameClientBase::OpenBuffer(std::vector<int> order) {
    DealBuffer b;
    b.order = std::move(order);
    // Queues are indexed by seat, so the seating must be in place before a buffer is opened.
    b.queues.resize(std::max<size_t>(_seating.size(), 1));
    _buffers.push_back(std::move(b));
}

void OnlineGameClientBase::SendDeal(const std::vector<int>& order) {
    if (!IsMaster() || !_seated) return;
    _connection->client->RaiseEvent(Online::EventCode::Deal, Online::EncodeDeal(order));
    OpenBuffer(order);
}

// The first deal after a reset just marks the front buffer as current. Later calls drop the
// finished deal first, along with any moves still queued in it.
std::optional<std::vector<int>> OnlineGameClientBase::TakeDeal() {
    if (PendingDeals() <= 0) return std::nullopt;
    if (_hasCurrent) _buffers.pop_front();
    _hasCurrent = true;
    return _buffers.front().order;
}

// --- moves ---------------------------------------------------------------------------------------------------

void OnlineGameClientBase::SendMove(int code, const Rooms::EventPayload& payload) {
    // The move is sent but not put in this client's own queues, so HasMove does not report it
    // here.
    if (_connection && _seated) _connection->client->RaiseEvent(code, payload);
}

std::deque<OnlineGameClientBase::Move>* OnlineGameClientBase::Queue(int seat) {
    // Looks in the front buffer alone: moves that came in for a later deal stay hidden until
    // TakeDeal reaches it.
    if (!_hasCurrent || seat < 0 || seat >= static_cast<int>(_buffers.front().queues.size())) return nullptr;
    return &_buffers.front().queues[seat];
}

const std::deque<OnlineGameClientBase::Move>* OnlineGameClientBase::Queue(int seat) const {
    return const_cast<OnlineGameClientBase*>(this)->Queue(seat);
}

// Dropping is permanent, so ask for the seat that holds the role now; asking for another seat can
// discard a move that was meant to count.
std::deque<OnlineGameClientBase::Move>* OnlineGameClientBase::SeatlessQueueFor(int seat) {
    if (!_hasCurrent) return nullptr;
    auto& q = _buffers.front().seatless;
    while (!q.empty() && !IsSenderOf(seat, q.front())) {
        Engine::Log::Info("a move from the wrong player was dropped");
        q.pop_front();
    }
    return &q;
}

bool OnlineGameClientBase::IsSenderOf(int seat, const Move& move) const {
    if (seat < 0 || seat >= static_cast<int>(_seating.size())) return false;
    const auto& s = _seating[seat];
    if (!s.isCom && s.pid == LocalNumber()) return false;  // nobody else decides this client's seat
    // fromMaster was recorded on arrival, so a move the old master sent still counts after the
    // role has passed on.
    return move.fromMaster || (!s.isCom && s.pid == move.sender);
}

bool OnlineGameClientBase::HasMove(int seat) const {
    const auto* q = Queue(seat);
    return q && !q->empty();
}

int OnlineGameClientBase::NextMoveCode(int seat) const {
    const auto* q = Queue(seat);
    return q && !q->empty() ? q->front().code : 0;
}

bool OnlineGameClientBase::IsDecidedHere(int seat) const {
    if (seat < 0 || seat >= static_cast<int>(_seats.size())) return false;
    const OnlineSeat& s = _seats[seat];
    if (s.type == SeatType::Man) return true;
    return IsMaster() && (s.type == SeatType::Com || !s.active);
}

// A move that a player sent before leaving is still queued, and HasMove keeps the brain from
// deciding over it.
bool OnlineGameClientBase::ShouldBrainDecide(int seat) const {
    return seat != _mySeat && IsDecidedHere(seat) && !HasMove(seat);
}

// Ending the game is left to onBadMove. The move getters leave the offending move at the front of
// its queue, so asking again would report it again.
void OnlineGameClientBase::BadMove(const std::string& why) {
    Engine::Log::Info("dropping the game: " + why);
    if (onBadMove) onBadMove(why);
}

// --- events --------------------------------------------------------------------------------------------------

void OnlineGameClientBase::ReceiveEvent(int code, const Rooms::EventPayload& payload, int senderNumber) {
    // The receive methods below dereference Room() without a test of their own and rely on this
    // one.
    const auto* room = Room();
    if (!room) return;
    if (code == Online::EventCode::Seating) return ReceiveSeating(payload, senderNumber);
    if (code == Online::EventCode::Deal) return ReceiveDeal(payload, senderNumber);
    ReceiveMove(code, payload, senderNumber);
}

void OnlineGameClientBase::ReceiveSeating(const Rooms::EventPayload& payload, int sender) {
    const auto* room = Room();
    if (sender != room->MasterNumber) return;
    const int seatCount = SeatCountOfRoom();
    // Both checks come before the reset, so a malformed seating leaves a running game's buffers
    // untouched.
    auto seating = Online::DecodeSeating(payload, seatCount, shape, seatingExtraKeys);
    if (!seating) return Engine::Log::Info("a malformed seating was dropped");
    if (readSeatingExtras && !readSeatingExtras(payload)) return Engine::Log::Info("a malformed seating was dropped");
    // A seating starts a game: whatever was kept of the last one goes.
    InitReceiveFlags();
    const int me = LocalNumber();
    const bool named =
        std::any_of(seating->begin(), seating->end(), [me](const auto& s) { return !s.isCom && s.pid == me; });
    if (!named) return;  // a game without this client: it waits in the room for the next one
    _seating = std::move(*seating);
    _seatingSender = sender;
    _seated = true;
    IsReceiveInitInfo = true;
}

void OnlineGameClientBase::ReceiveDeal(const Rooms::EventPayload& payload, int sender) {
    if (!_seated || sender != Room()->MasterNumber) return;
    auto order = Online::DecodeDeal(payload, deckSize);
    // A game's own isValidDeal replaces the size test instead of adding to it, so it has to check
    // the length too.
    const bool fits = order && (isValidDeal ? isValidDeal(*order) : static_cast<int>(order->size()) == deckSize);
    if (!fits) return Engine::Log::Info("a malformed deal was dropped");
    OpenBuffer(std::move(*order));
}

void OnlineGameClientBase::ReceiveMove(int code, const Rooms::EventPayload& payload, int sender) {
    if (!_seated || _buffers.empty()) return;
    auto reader = std::find_if(_readers.begin(), _readers.end(), [code](const auto& r) { return r.first == code; });
    if (reader == _readers.end()) return;  // not a code of this game
    auto moves = reader->second(payload);
    if (!moves) return Engine::Log::Info("a malformed move was dropped");
    // The role is judged as the event arrives, not when the game takes the move.
    const bool fromMaster = sender == Room()->MasterNumber;
    const int me = LocalNumber();
    auto& buffer = _buffers.back();
    // A seatless move has to be alone in its event. Its sender cannot be judged yet, since the
    // seat is known only when the game asks. Among several moves, NoSeat fails the range test
    // below and the whole event is dropped.
    if (moves->size() == 1 && moves->front().seat == SeatMove::NoSeat) {
        buffer.seatless.push_back({code, std::move(moves->front().value), sender, fromMaster});
        return;
    }
    // Every move is checked before any is queued, so an event is taken whole or not at all: a
    // player of seat 0 who sends moves for seats 0 and 2 gets neither accepted, unless that player
    // is the master.
    for (const auto& m : *moves) {
        if (m.seat < 0 || m.seat >= static_cast<int>(_seating.size())) return;
        const auto& seat = _seating[m.seat];
        const bool own = !seat.isCom && seat.pid == sender;
        if (!own && !fromMaster) return Engine::Log::Info("a move from the wrong player was dropped");
        if (!seat.isCom && seat.pid == me) return;  // nobody else decides this client's seat
    }
    for (auto& m : *moves)
        buffer.queues[m.seat].push_back({code, std::move(m.value)});
}

// --- a choice every seat makes at once -----------------------------------------------------------------------

void SimultaneousChoice::Begin(int seatCount) {
    _decided.assign(seatCount, false);
    _sent.assign(seatCount, false);
}

void SimultaneousChoice::MarkDecidedHere(int seat) {
    if (seat >= 0 && seat < static_cast<int>(_decided.size())) _decided[seat] = true;
}

// Reports without marking: the caller passes the list to MarkSent once it is sent. With seats 0
// and 2 decided and 0 already sent, the result is {2}.
std::vector<int> SimultaneousChoice::Unsent() const {
    std::vector<int> out;
    for (size_t i = 0; i < _decided.size(); ++i)
        if (_decided[i] && !_sent[i]) out.push_back(static_cast<int>(i));
    return out;
}

void SimultaneousChoice::MarkSent(const std::vector<int>& seats) {
    for (int s : seats)
        if (s >= 0 && s < static_cast<int>(_sent.size())) _sent[s] = true;
}

// Call it once per game: it adds a key each time and replaces both extras hooks. The master's take
// runs inside SeatAndSend, before the seating event is raised.
void OnlineGameClientBase::CarryFirstDealer(int seatCount, std::function<int()> draw, std::function<void(int)> take) {
    seatingExtraKeys.push_back(Online::FirstDealerKey);
    writeSeatingExtras = [draw, take](Rooms::EventPayload& seating) {
        const int dealer = draw();
        Online::WriteFirstDealer(seating, dealer);
        take(dealer);
    };
    readSeatingExtras = [this, seatCount, take](const Rooms::EventPayload& seating) {
        // A seatCount of 0 is resolved here, as each seating arrives, because the room is not
        // known when the hooks are set up.
        const auto dealer = Online::ReadFirstDealer(seating, seatCount > 0 ? seatCount : SeatCountOfRoom());
        if (dealer) take(*dealer);
        return dealer.has_value();
    };
}

}  // namespace Tavirone
