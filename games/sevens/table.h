#pragma once
// The state of one Sevens game and the steps that change it, a turn at a time, in the order the table plays them:
// the deal, the sevens to the table, then for each turn the seat's move (a card, a card with the joker, or a pass),
// its judgement (the joker handed on, a seat put out, a seat gone out) and the turn passed on, until one seat is
// left; then the round's points, and after the last round the game's places. The scene draws what this holds and
// what each step reports; every move, from a finger, the computer or the network, goes through the same checked
// steps, and a step that its input or the moment does not allow is refused without changing anything.

#include <optional>
#include <span>
#include <vector>

#include "core/versus/finish_order.h"
#include "games/sevens/rules.h"

namespace Tavirone::Sevens {

// A seat's decision of one turn.
struct ActionSelect {
    bool IsPass = true;
    CardID TargetCard = CardID::Joker;  // the card to lay, when not a pass
    bool WithJoker = false;             // the joker goes with it
    bool operator==(const ActionSelect&) const = default;
    static ActionSelect Pass() { return {}; }
    static ActionSelect Play(CardID card, bool withJoker = false) { return {false, card, withJoker}; }
};

// One seat's cards and points.
struct Seat {
    Hand Cards;       // in the order dealt; the scene sorts the local hand
    int PassNum = 0;  // passes made in this round
    int RoundPoint = 0;
    std::vector<int> PointProcess;  // points of each round so far
    int TotalRanking = -1;          // the game's place, after the last round
};

// The rule switches of the game, the round, the turn and the table of four rows.
class GameInfo : public Rules {
  public:
    int Round = 0;
    int TurnUid = 0;
    Sevens::Fields Fields{};        // a card lies on the cell; the joker is never entered here
    FieldStatusGrid FieldStatus{};  // kept in step with Fields
    bool FieldJoker = false;        // the joker lies on the table, between a joker play and its hand-on
    Suit JokerAltSuit = Suit::Invalid;
    Rank JokerAltRank = Rank::Invalid;  // the cell the field joker stands for

    bool IsGameEnd() const { return Round == RoundNum; }
    bool IsOnField(CardID card) const;
    void AddField(CardID card);
    void UpdateFieldStatus() { FieldStatus = Sevens::UpdateFieldStatus(Fields, AkSequence, AkRestriction); }
};

// What the sevens step did.
struct Send7Report {
    std::vector<std::pair<int, CardID>> Sevens;  // seat and card, in seat order
    int FirstUid = -1;                           // the holder of the seven of diamonds
};

// What a seat's move did.
struct SelectReport {
    int Uid = -1;
    ActionSelect Action;
    Rank JokerAltRank = Rank::Invalid;  // with the joker: the cell it stands on, in the card's row
    int PassNum = 0;                    // the seat's passes after this move
};

// What the judgement of a turn did.
struct JudgeReport {
    int JokerTakerUid = -1;  // the seat that laid the joker's card and took the joker; -1 without a joker play
    CardID JokerCard = CardID::Joker;
    bool IsFoul = false;
    Hand LaidOut;  // the cards the seat put out laid on the table, in hand order
    bool IsGoal = false;
    int Ranking = -1;  // with a foul or a goal, the seat's place
};

// Who plays next, or who is left.
struct TurnReport {
    int TurnUid = -1;
    bool IsRoundOver = false;
    int LastUid = -1;  // when the round is over, the seat left in play
    int LastRanking = -1;
};

class Table {
  public:
    enum class Phase { BeforeGame, Deal, Send7, Select, Judge, TurnManager, RoundOver, GameOver };

    GameInfo Info;
    std::vector<Seat> Seats;
    FinishOrder Finish;

    Phase CurrentPhase() const { return _phase; }
    int PlayerNum() const { return static_cast<int>(Seats.size()); }
    int FirstDealUid() const { return _firstDealUid; }

    // A new game with these rules: every seat's totals to 0, round 0, the first deal from seat 0. Refused for
    // rules whose values the settings do not offer.
    bool BeginGame(const Rules& rules);
    // Deals the card uids of `order`, one at a time round the seats from this round's first seat, which moves one
    // seat on for the next round. Refused unless the order is a permutation of the round's deck (0-51, and the
    // joker's 52 with that rule) and a round may begin.
    bool BeginRound(std::span<const int> order);
    // The four sevens from the hands to the table; the holder of the seven of diamonds has the first turn.
    std::optional<Send7Report> Send7();

    // The plays open to a seat now.
    HandMarks Marks(int seat) const;
    bool IsLegal(int seat, const ActionSelect& action) const;
    // The turn seat's move. A pass is always allowed; a card only when it is the seat's to lay this turn, plainly
    // or with the joker as the move says.
    std::optional<SelectReport> Select(int seat, const ActionSelect& action);
    // The turn's judgement: the joker's card laid by its holder, who takes the joker; a seat past its pass limit
    // put out; a seat with an empty hand gone out.
    std::optional<JudgeReport> Judge();
    // The turn to the next seat still in play; the round is over once one seat is left, which takes its place.
    std::optional<TurnReport> TurnManager();
    // Select, Judge and TurnManager in one: what a simulation and a reader of moves use.
    std::optional<TurnReport> Apply(int seat, const ActionSelect& action);

    bool IsRoundOver() const { return _phase == Phase::RoundOver || _phase == Phase::GameOver; }
    // The round's points into the totals, once a round is over; after the last round, the game's places too.
    bool EndRound();

  private:
    void LayFromHand(int seat, CardID card);
    // Past its pass limit, the seat is out: placed from the back, its cards but the joker laid on their cells.
    bool JudgeFoul(int seat, JudgeReport& report);
    // With an empty hand and not out, the seat has gone out: placed from the front.
    bool JudgeGoal(int seat, JudgeReport& report);
    void TurnAround() { Info.TurnUid = Finish.NextInPlay(Info.TurnUid); }
    void AddPoint();
    void SetTotalRanking();

    Phase _phase = Phase::BeforeGame;
    int _firstDealUid = 0;
};

}  // namespace Tavirone::Sevens
