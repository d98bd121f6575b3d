#pragma once
// The state of one Dobon game and the steps that change it, one decision at a time: the deal and the first card,
// a Dobon call, a play, a pass and its draw, the one-card declaration, the suit named after an 8, the turn's end
// with its refill, and the round's scoring. The scene only draws what this holds and plays what its seats decide;
// every move, from a finger or the computer, goes through the same checked steps, and a step that its input or
// the turn's phase does not allow is refused without changing anything.

#include <optional>
#include <span>
#include <vector>

#include "core/versus/seats.h"
#include "engine/random.h"
#include "games/dobon/rules.h"

namespace Tavirone::Dobon {

// One seat's cards and points.
struct Seat {
    Hand Cards;  // in the order the cards arrived; the last is the one drawn most recently
    int PointTemp = 0;
    int RoundPoint = 0;
    std::vector<int> PointProcess;
};

// Where the turn stands: which step the table takes next.
enum class Phase {
    Deal,        // before the first card of a round is turned up
    Select,      // the turn seat calls Dobon, plays a card or passes
    AfterDraw,   // a pass drew a card that may go down: play it or pass
    Declare,     // the turn seat has one card left and declares it, in time or not
    SelectSuit,  // the turn seat played an 8 and names the suit to follow
    TurnEnd,     // the turn is over: refill, then the next seat or the round's end
    RoundOver,   // the turn seat has emptied its hand; the round is to be scored
    RoundScored  // the round is scored: the next round, or the game is over
};

// What the card on top of the discard pile did.
enum class Effect { None, DrawTwo, Skip, Reverse, NameSuit };

// What a step did besides moving the cards it names.
struct StepReport {
    Effect CardEffect = Effect::None;
    std::vector<CardID> Drawn;  // by a pass or a missed declaration, in the order drawn
    bool IsDobon = false;
    bool IsShortPile = false;  // a pass found fewer cards than it was due and drew none
    bool IsMissedDeclaration = false;
    bool IsRoundOver = false;  // the turn seat's hand is empty
};

// One decision of the turn seat, from a finger or the computer: a Dobon call, every queen with `TargetCard` last,
// a pass, or else the play of `TargetCard`.
struct ActionSelect {
    bool IsDobon = false;
    bool IsQueens = false;
    bool IsPass = false;
    CardID TargetCard = CardID::Joker;
};

// The table state that the rules read, with the ring of seats that the turn steps through: the seat numbers
// 0 … PlayerNum − 1 three times over, so that a step of up to two seats either way from the middle copy needs no
// wrapping.
class GameInfo : public GameInfoBase {
  public:
    static constexpr int TurnRingTimes = 3;

    int PlayerNum = PlayerNumDefault;
    int RoundNum = RoundNumDefault;
    bool IsAutoDeclare = false;
    bool IsAllowMultiQueen = false;

    Suit LeadSuit = Suit::Invalid;
    int TwoSequence = 0;
    bool IsReverse = false;
    int GameWinnerUid = -1;

    bool IsGameEnd() const { return Round == RoundNum; }
    int InitialTurnUid() const { return _initialTurnUid; }

    // Round 0 and the ring filled; `initialTurnUid` is the seat drawn at random, so the first round starts at the
    // seat after it.
    void BeginGame(int initialTurnUid);
    // The next round starts one seat on from the last round's first seat, whatever the direction was.
    void BeginRound();
    // The turn moves one seat in the current direction, two for a skip; a reverse turns the direction round and
    // gives the turn to the neighbour on the other side. Skip is tested first.
    void TurnAround(bool skip, bool reverse);

  private:
    int _initialTurnUid = 0;
};

class Table {
  public:
    GameInfo Info;
    std::vector<Seat> Seats;
    Hand Pool;   // the draw pile; its last card is the top
    Hand Field;  // the discard pile; its last card is the top, the one the rules compare with

    // A game of `playerNum` seats (4 or 5) and `roundNum` rounds, totals at 0. Refused out of those ranges.
    bool BeginGame(int playerNum, int roundNum, int initialTurnUid, bool isAutoDeclare = false);
    // Deals the 52 uids of `order`: five to each seat in seat order, the rest to the draw pile, the last of them on
    // top. Refused unless the order is a permutation of 0-51, or while a round is being played.
    bool BeginRound(std::span<const int> order);
    // The draw pile's top card starts the discard pile; its suit is the one to follow and it has no effect.
    std::optional<CardID> TurnUpFirstCard();

    Phase CurrentPhase() const { return _phase; }
    int TurnUid() const { return Info.TurnUid; }
    const Hand& HandOf(int seat) const { return Seats[static_cast<size_t>(seat)].Cards; }
    Lead CurrentLead() const;
    // The card a pass drew and that may go down in the after-draw choice.
    std::optional<CardID> DrawnCard() const { return _phase == Phase::AfterDraw ? _drawCard : std::nullopt; }
    bool IsSkipPending() const { return _skip; }
    bool IsReversePending() const { return _reverse; }

    // The cards `seat` may play now: in its select phase those IsSelectable allows, after a draw only the drawn
    // card, otherwise none.
    std::vector<CardID> SelectableCards(int seat) const;
    bool IsSelectable(int seat, CardID card) const;
    // The turn seat may call Dobon, at the start of its turn only.
    bool IsDobonable(int seat) const;
    bool IsMultiQueens(int seat) const;

    // The turn seat lays its whole hand on the discard pile and wins the round.
    std::optional<StepReport> CallDobon(int seat);
    // A card of the turn seat's hand goes on the discard pile; what it does is judged at once.
    std::optional<StepReport> Play(int seat, CardID card);
    // Every queen of the hand, `target` last, under the all-queens rule.
    std::optional<StepReport> PlayQueens(int seat, CardID target);
    // The turn seat draws what it is due; in the after-draw choice it keeps the drawn card and ends its turn.
    std::optional<StepReport> Pass(int seat);
    // The seat left with one card declared it in time, or drew one as a penalty (none from an empty pile); then
    // the played card acts.
    std::optional<StepReport> Declare(int seat, bool isInTime);
    std::optional<StepReport> NameSuit(int seat, Suit suit);
    // The decision's step: CallDobon, PlayQueens, Pass or Play.
    std::optional<StepReport> Apply(int seat, const ActionSelect& action);

    // At a turn's end, with a draw pile of RecycleThreshold cards or fewer: every discard but the top one, in the
    // order of one random value each, goes on top of the draw pile (none with a discard pile of one card, though the
    // refill is still reported, so that the scene turns the draw pile down and puts every card in its place). False
    // when no refill was due.
    bool Recycle(Engine::Random& rng);
    // The turn's end: the round is over when the turn seat's hand is empty, else the turn moves on.
    std::optional<StepReport> EndTurn();
    // The round's points: PointTemp, added to the totals; after the last round the game's winner.
    bool EndRound();

  private:
    bool IsTurnSeat(int seat) const;
    Seat& TurnSeat() { return Seats[static_cast<size_t>(Info.TurnUid)]; }
    // After cards went on the discard pile: the suit to follow, then by the cards left in the hand.
    StepReport Judge();
    // What the top card does once the hand holds more than one card or its last card was declared.
    StepReport Judge2();
    void BeginTurn();

    Phase _phase = Phase::RoundScored;
    std::optional<CardID> _drawCard;
    bool _skip = false;
    bool _reverse = false;
};

}  // namespace Tavirone::Dobon
