#pragma once
// The state of one Fifty-one game and the steps that change it, one decision at a time: the deal, a change of
// one card or of the whole hand, a release, a pass, the declaration after an exchange, the turn's end with its
// refill of the pool, the round's judgement and its points. The scene only draws what this holds and plays what
// its seats decide; every move, from a finger or the computer, goes through the same checked steps, and a step
// that its input or the turn's phase does not allow is refused without changing anything.

#include <optional>
#include <span>
#include <vector>

#include "core/versus/seats.h"
#include "engine/random.h"
#include "games/fiftyone/rules.h"

namespace Tavirone::Fiftyone {

// One seat's cards, its part in the round just judged and its game total.
struct Seat {
    Hand Cards;  // always five; each card keeps the place it was dealt or received at
    int Score = 0;
    int Ranking = 0;
    int PointTemp = 0;
    int RoundPoint = 0;
    std::vector<int> PointProcess;
    bool IsRelease = false;  // has released in its current turn
    int PassCount = 0;       // passes in this round; only the computer's mind reads it
};

// Where the turn stands: which step the table takes next.
enum class Phase {
    Select,       // the turn seat changes, changes all, releases or passes
    Declare,      // an exchange left the turn seat's hand of one suit: stop, call or play on
    TurnEnd,      // the turn is over: refill, then the next seat
    RoundOver,    // a declaration ended the round; it is to be judged
    RoundJudged,  // every seat's score, place and points are known; they go to the totals next
    RoundScored   // the totals hold the round: the next round, or the game is over
};

enum class ActionType { Change = 0, ChangeAll = 1, Release = 2, Pass = 3 };

// The choice of one turn, from a finger or the computer; for a change, the hand card that goes to the field and
// the field card that comes to the hand.
struct ActionSelect {
    ActionType Action = ActionType::Pass;
    int SendCardIndex = -1;
    int GetCardIndex = -1;
};

// The answers to the declaration, as the seats give them.
enum class DeclareAnswer { Stop = 1, Call = 2, Continue = 3 };

// What a step did besides moving the cards it names.
struct StepReport {
    ActionType Action = ActionType::Pass;
    CardID Sent = CardID::Joker;   // a change: the hand card now in the field
    CardID Taken = CardID::Joker;  // and the field card now in the hand
    Hand Discarded;                // a release: the old field, in field order
    bool IsDeclarable = false;     // an exchange left the hand of one suit
    bool IsRecycled = false;       // the turn's end refilled the pool from the discards
    bool IsRoundOver = false;      // a declaration ended the round
};

// The table state that the rules read: the round, the turn, the laps of this round and the ring of seats, the
// seat numbers 0 … PlayerNum − 1 twice over, which the turn steps through.
class GameInfo : public GameInfoBase {
  public:
    int PlayerNum = PlayerNumDefault;
    int RoundNum = RoundNumDefault;
    int TurnCount = 0;  // laps of this round completed; 0 in the first lap
    int GameWinnerUid = -1;

    bool IsGameEnd() const { return Round == RoundNum; }
    int InitialTurnUid() const { return _initialTurnUid; }
    int TurnsInLap() const { return _turnPlayer; }

    // Round 0 and the ring filled; `initialTurnUid` is the seat drawn at random, so the first round starts at the
    // seat after it.
    void BeginGame(int initialTurnUid);
    // The next round starts one seat on from the last round's first seat.
    void BeginRound();
    void TurnAround() { TurnUid = TurnRing[static_cast<size_t>(TurnUid) + 1]; }
    // A turn has ended; a lap is complete once every seat has ended one.
    void CountTurn();

  private:
    int _initialTurnUid = 0;
    int _turnPlayer = 0;
};

class Table {
  public:
    GameInfo Info;
    std::vector<Seat> Seats;
    Hand Pool;       // face down; its last card is drawn first
    Hand Field;      // five face up; exchanges name a card by its place here
    Hand Discard;    // its last card is the top
    int ManUid = 0;  // the human's seat, which may not pass in the first lap

    // A game of `playerNum` seats (3 to 5) and `roundNum` rounds, totals at 0. Refused out of those ranges.
    bool BeginGame(int playerNum, int roundNum, int initialTurnUid, int manUid = 0);
    // Deals the 53 uids of `order` (the joker is 52): five to each seat in seat order, a block of five each,
    // then five to the field, the rest to the pool, the last of them drawn first. Refused unless the order is a
    // permutation of 0-52, or while a round is being played.
    bool BeginRound(std::span<const int> order);

    Phase CurrentPhase() const { return _phase; }
    int TurnUid() const { return Info.TurnUid; }
    const Hand& HandOf(int seat) const { return Seats[static_cast<size_t>(seat)].Cards; }
    const Seat& SeatOf(int seat) const { return Seats[static_cast<size_t>(seat)]; }

    // What the turn seat may do now. A pass: not after its release, and the human not in the first lap.
    bool IsPassAllowed(int seat) const;
    // One release a turn.
    bool IsReleaseAllowed(int seat) const;
    bool IsExchangeAllowed(int seat) const;

    // Hand card `sendIndex` and field card `getIndex` trade places.
    std::optional<StepReport> Change(int seat, int sendIndex, int getIndex);
    // The whole hand for the whole field, each in its order.
    std::optional<StepReport> ChangeAll(int seat);
    // The field goes to the discard pile and the pool's last five cards come out, the last first; the seat
    // chooses again.
    std::optional<StepReport> Release(int seat);
    std::optional<StepReport> Pass(int seat);
    // The choice's step.
    std::optional<StepReport> Apply(int seat, const ActionSelect& action);
    // After an exchange that left the hand of one suit: a stop needs exactly 51, a call less.
    std::optional<StepReport> Declare(int seat, DeclareAnswer answer);

    // The turn's end: a pool of RecycleThreshold cards or fewer takes every discard but the top one, in the order
    // of one random value each, on top of what it still holds; then the lap is counted and the next seat is to
    // choose.
    std::optional<StepReport> EndTurn(Engine::Random& rng);
    // Every seat's score, place and points for the round the turn seat's declaration ended.
    bool Judge();
    // The round's points added to the totals; after the last round, the game's winner.
    bool EndRound();

  private:
    bool IsTurnSeat(int seat) const;
    Seat& TurnSeat() { return Seats[static_cast<size_t>(Info.TurnUid)]; }
    StepReport AfterExchange(StepReport report);

    Phase _phase = Phase::RoundScored;
};

}  // namespace Tavirone::Fiftyone
