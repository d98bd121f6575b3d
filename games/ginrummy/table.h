#pragma once
// The state of one Gin Rummy game and the steps that change it, one at a time: the deal, each draw and discard, a
// pass on the first upcard, a knock and the showdown that follows (laying out, layoffs one card at a time, the
// judgement), then the accounting of the hand, the match and the game. The scene only draws what this holds and
// plays what its seats decide; every move goes through the same checked steps, and a step that the table does not
// allow at that moment is refused without changing anything.
//
// Hand order is kept as the players see it: the local player's hand sorted by its chosen order after every change,
// the computer's in deal order with drawn cards at the end. The order matters: ties in the knock card and in the
// layoffs go to the earlier card.

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "core/versus/match.h"
#include "games/ginrummy/rules.h"

namespace Tavirone::GinRummy {

// A draw-phase decision. The values are bits, so that a set of allowed decisions is one number.
struct ActionDrawCard {
    enum class ActionType { None = 0, Pool = 1, Discard = 2, Pass = 4, Sort = 8 };
    ActionType action = ActionType::None;
};
// A discard-phase decision; `card` is the card to throw with Discard.
struct ActionSelect {
    enum class ActionType { None = 0, Knock = 1, Discard = 2, Sort = 4 };
    ActionType action = ActionType::None;
    CardID card = CardID::SA;
};
constexpr int Bits(ActionDrawCard::ActionType a) {
    return static_cast<int>(a);
}

struct Seat {
    Hand Cards;
    MeldLists SetCards;  // the melds laid out at the showdown
    SortType Sort = SortType::Rank;
    bool KeepSorted = false;         // the local player's hand, sorted after every change
    int KnockableDiscardIndex = -1;  // set with each draw
    int DeadWoodPoint = 0;
    int Point = 0;       // this hand
    int RoundPoint = 0;  // this match
    std::vector<int> PointProcess;
    int WinMatch = 0;
};

class GameInfo {
  public:
    int Match = 1;
    int Round = 0;
    int DealerUid = 0;
    int TurnUid = 0;
    int WinnerUid = -1;
    int MatchWinnerUid = -1;
    int GameWinnerUid = -1;
    bool FirstDiscardFlag = false;  // the first upcard has been taken; the stock is closed until then
    int MatchNum = MatchNumDefault;
    bool IsGameEnd() const { return GameWinnerUid >= 0; }
    static int Other(int uid) { return 1 - uid; }
};

// Where the hand stands: whose move the table waits for next.
enum class Phase {
    BeforeRound,     // a deal is due
    DrawCard,        // the turn seat draws (or passes the first upcard)
    Select,          // the turn seat discards or knocks
    OpenKnocker,     // the knocker lays out its melds
    OpenDefender,    // then the defender
    Stick,           // layoffs, one card at a time
    Judge,           // the hand is judged
    DispResult,      // the hand's points go into the totals
    BeforeNextRound  // a new match begins if one was won; then a deal
};

struct DrawReport {
    ActionDrawCard::ActionType action = ActionDrawCard::ActionType::None;
    CardID card = CardID::SA;  // the card drawn; unused after a pass
};
struct DiscardReport {
    CardID card = CardID::SA;
    bool isVoid = false;  // the stock is down to two: the hand ends without a winner
};
struct OpenReport {
    int seat = 0;
    int deadWood = 0;
    int meldCount = 0;
};
struct ResultReport {
    bool matchEnded = false;
    bool gameEnded = false;
};

class Table {
  public:
    GameInfo Info;
    std::array<Seat, SeatCount> Seats;
    Hand Pool;                 // the stock; the last card is the top
    Hand Discard;              // the discard pile; the last card is the top, the first the upcard of the deal
    int MyUid = 0;             // the local player, whose hand is kept sorted; -1 for none
    bool remain2draw = false;  // the hand ended void: the stock is down to two

    Phase CurrentPhase() const { return _phase; }
    int KnockerUid() const { return Info.TurnUid; }
    int DefenderUid() const { return GameInfo::Other(Info.TurnUid); }

    // Totals back to 0. `dealer` is the seat drawn at random: the first hand's dealer is the other one.
    void BeginGame(int dealer, int matchNum, int myUid);
    // Deals the 52 uids of `order`: ten to seat 0, ten to seat 1, the upcard, the stock with order[51] on top.
    // Refused unless a deal is due and the order is a permutation of 0-51.
    bool BeginRound(std::span<const int> order);
    // After the deal: the local hand sorted and every seat's dead wood.
    void FirstSort();

    // The draw decisions open to `seat` now, as ActionDrawCard bits; 0 when it is not that seat's draw.
    int SelectableDraws(int seat) const;
    std::optional<DrawReport> Draw(int seat, ActionDrawCard::ActionType action);
    // Throws a card of the turn seat's eleven, the one just drawn included.
    std::optional<DiscardReport> DiscardCard(int seat, CardID card);
    bool CanKnock(int seat) const;
    // Knocks and throws the knock card; nullopt when the seat may not.
    std::optional<CardID> Knock(int seat);
    // Sorts a hand by the seat's order, or toggles that order first.
    void SortHand(int seat);
    void ToggleSort(int seat);

    // The showdown, in order. Each lays out one seat's melds (a computer's hand is first sorted by rank).
    std::optional<OpenReport> OpenKnocker();
    std::optional<OpenReport> OpenDefender();
    // One layoff; nullopt when nothing more fits (the layoffs are then over) or the step is not due.
    std::optional<CardsUtil::Layoff> Stick();
    std::optional<HandScore> Judge();
    // The hand's points into the match, and the match and game winners.
    std::optional<ResultReport> DispResult();
    // A won match starts the next one from 0.
    bool BeforeNextRound();

    // 52 cards, each in one hand, meld, the stock or the pile.
    bool HoldsEveryCardOnce() const;

  private:
    void AfterHandChange(int seat);
    std::optional<OpenReport> LayOut(int seat);

    Phase _phase = Phase::BeforeRound;
    HandScore _score;
};

// The records a game keeps, counted from the table after each hand's accounting.
struct RecordCounts : MatchRecords {
    int GinNum = 0;  // hands the human won with no dead wood left: a gin, or a defence that laid off everything
    bool operator==(const RecordCounts&) const = default;
};
void CountRound(RecordCounts& records, const Table& table, int humanUid);

}  // namespace Tavirone::GinRummy
