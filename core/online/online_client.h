#pragma once
// The room's side of an online game: the connection to the rooms service, the seating, the deals and the moves
// that arrive for each seat. Every online game holds one and tells it its rooms' shape and how to read its moves;
// the room flow (online_room.h) drives it.
//
// Deals and moves are kept in buffers, one per deal: each deal that arrives (or that this client sends as
// master) opens a new buffer, moves go to the newest, and the game moves on to the next buffer when it deals.
// So a slow client never loses the moves of the deal it is still playing when the next deal arrives.
//
// Who may send what: the seating and the deals only the master; a move for a seat only that seat's player or
// the master. Anything else, and anything malformed, is dropped where it enters. Until a seating names this
// client nothing of a game is kept: a client that joined while a game runs waits for the next one.

#include <any>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/online/room_protocol.h"
#include "core/versus/seats.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "rooms/connection.h"

namespace Tavirone {

namespace Online {
// A seat is the games' player category: the human on this device, a computer player, a player elsewhere.
using SeatType = PlayerCategory;
}  // namespace Online

// A move read from an event: the seat it is for and what the game made of it. A move that names no seat (a
// widow's exchange, made by whoever holds the role) has `seat` NoSeat: it is kept in its deal's buffer and taken
// for the seat the game names (TakeSeatlessMove), its sender checked then.
struct SeatMove {
    static constexpr int NoSeat = -1;
    int seat = NoSeat;
    std::any value;
};
// Reads one code's payload into one move per seat it covers; nothing when malformed.
using MoveReader = std::function<std::optional<std::vector<SeatMove>>(const Rooms::EventPayload&)>;

class OnlineGameClientBase : public Engine::Component {
  public:
    // Set by the game when the scene is built.
    Online::RoomShape shape;
    int deckSize = 52;
    // A received deal fits this game (default: the whole deck).
    std::function<bool(const std::vector<int>&)> isValidDeal;
    // The seating's extra keys: written by the master, checked and kept by the reader.
    std::vector<std::string> seatingExtraKeys;
    std::function<void(Rooms::EventPayload&)> writeSeatingExtras;
    std::function<bool(const Rooms::EventPayload&)> readSeatingExtras;
    void AddMoveReader(int code, MoveReader reader);
    // The seating carries a first dealer that the master draws as it seats everybody (`draw`), and every client
    // is told it (`take`, with the master's own draw too); a seating without one is refused. A `seatCount` of 0
    // is the room's own, for a game whose rooms differ in size.
    void CarryFirstDealer(int seatCount, std::function<int()> draw, std::function<void(int)> take);
    // Where the service's reports go (the room flow, which hands the events back to ReceiveEvent).
    void SetListener(Rooms::IClientListener* listener) { _listener = listener; }
    void ReceiveEvent(int code, const Rooms::EventPayload& payload, int senderNumber);
    // Told when a move fails its check as it is applied; the room flow ends the game.
    std::function<void(const std::string&)> onBadMove;

    void Awake() override;
    ~OnlineGameClientBase() override;

    // The connection.
    bool Connect(const std::string& nickname);
    void Disconnect();
    bool IsConnected() const;
    Rooms::Client* Client() const { return _connection ? _connection->client.get() : nullptr; }

    // The room.
    const Rooms::RoomState* Room() const;
    bool IsMaster() const;
    int LocalNumber() const;
    void SetRoomNowPlayingInfo(bool nowPlaying, int round);
    bool IsExistPlayer(int playerNumber) const;
    bool IsAllPlayerIsReady() const;
    void SetIsReady(bool isReady);
    static bool GetIsReady(const Rooms::RoomPlayer& player);

    // The seating.
    bool IsReceiveInitInfo = false;  // a seating naming this client waits to be taken
    // Forgets every seating, deal and move (a room joined, made or left).
    void InitReceiveFlags();
    // Entering the room between games: what is left of a game that this client is not in is dropped.
    void OnRoomEntered();
    // The master without a seating: seats the humans present and computer players in the free seats, in random
    // order, and sends event 1.
    void SeatAndSend(Engine::Random& rng, int seatCount);
    // Builds the seats from the seating held, as this client sees them now.
    bool TakeSeating();
    const std::vector<OnlineSeat>& Seats() const { return _seats; }
    OnlineSeat& SeatAt(int seat) { return _seats[seat]; }
    int MySeat() const { return _mySeat; }

    // The deals.
    bool IsReceiveDealInfo() const { return PendingDeals() > 0; }
    // The master sends a deal and opens its buffer, as a received deal does.
    void SendDeal(const std::vector<int>& order);
    // Moves on to the next deal's buffer.
    std::optional<std::vector<int>> TakeDeal();

    // The moves.
    void SendMove(int code, const Rooms::EventPayload& payload);
    bool HasMove(int seat) const;
    int NextMoveCode(int seat) const;  // 0 when none
    // The oldest move queued for the seat, when it is of this code and passes `acceptable`. A move of another
    // code, or one that fails the check, ends the game through onBadMove.
    template <class T>
    std::optional<T> TakeMove(int seat, int code, const std::function<bool(const T&)>& acceptable = {}) {
        auto* q = Queue(seat);
        if (!q || q->empty()) return std::nullopt;
        const T* value = std::any_cast<T>(&q->front().value);
        if (q->front().code != code || !value || (acceptable && !acceptable(*value))) {
            BadMove("seat " + std::to_string(seat) + " sent a move that does not fit");
            return std::nullopt;
        }
        T out = *value;
        q->pop_front();
        return out;
    }
    // The oldest move that named no seat, taken for `seat`: it counts only from that seat's player or the
    // master (any other is dropped); one of another code, or one that fails the check, ends the game.
    template <class T>
    std::optional<T> TakeSeatlessMove(int seat, int code, const std::function<bool(const T&)>& acceptable = {}) {
        auto* q = SeatlessQueueFor(seat);
        if (!q || q->empty()) return std::nullopt;
        const T* value = std::any_cast<T>(&q->front().value);
        if (q->front().code != code || !value || (acceptable && !acceptable(*value))) {
            BadMove("a move for seat " + std::to_string(seat) + " does not fit");
            return std::nullopt;
        }
        T out = *value;
        q->pop_front();
        return out;
    }
    // This client decides for the seat now: its own, or as master a computer seat or one whose player left.
    bool IsDecidedHere(int seat) const;
    // The computer brain decides for the seat here: it is decided here, not by this device's human, and nothing
    // arrived for it that should be used first.
    bool ShouldBrainDecide(int seat) const;
    void BadMove(const std::string& why);

  private:
    struct Move {
        int code = 0;
        std::any value;
        int sender = 0;           // kept for a move that names no seat, checked when it is taken
        bool fromMaster = false;  // its sender was the master when it arrived
    };
    struct DealBuffer {
        std::vector<int> order;
        std::vector<std::deque<Move>> queues;
        std::deque<Move> seatless;
    };
    std::deque<Move>* Queue(int seat);
    // The current deal's moves that named no seat, those not from `seat`'s player or the master dropped first.
    std::deque<Move>* SeatlessQueueFor(int seat);
    bool IsSenderOf(int seat, const Move& move) const;
    const std::deque<Move>* Queue(int seat) const;
    int PendingDeals() const;
    void OpenBuffer(std::vector<int> order);
    void ReceiveSeating(const Rooms::EventPayload& payload, int sender);
    void ReceiveDeal(const Rooms::EventPayload& payload, int sender);
    void ReceiveMove(int code, const Rooms::EventPayload& payload, int sender);
    int SeatCountOfRoom() const;

    std::unique_ptr<Rooms::Connection> _connection;
    // The connection is serviced for as long as the component lives: a game stopped on its way back to the title
    // (StopEverything of every component) must not stop the service of a connection being made.
    Engine::Lifetime _pumpLife;
    Rooms::IClientListener* _listener = nullptr;
    std::vector<std::pair<int, MoveReader>> _readers;
    bool _seated = false;                    // a seating has named this client: its game's events are kept
    std::vector<Online::SeatInfo> _seating;  // the last seating that named this client
    int _seatingSender = 0;
    std::vector<OnlineSeat> _seats;
    int _mySeat = 0;
    std::deque<DealBuffer> _buffers;
    bool _hasCurrent = false;  // the front buffer is the deal in play
};

// A choice that every seat makes at once (an exchange, a pass), sent by each client for the seats it decides.
// A client sends every seat it decided and has not sent before the choice ends, so a seat decided here by a
// client that has just become master is never left unsent. Each seat goes out once: a second copy would wait in
// that seat's queue and meet the next request for another kind of move.
class SimultaneousChoice {
  public:
    void Begin(int seatCount);
    void MarkDecidedHere(int seat);
    std::vector<int> Unsent() const;
    void MarkSent(const std::vector<int>& seats);

  private:
    std::vector<bool> _decided, _sent;
};

}  // namespace Tavirone
