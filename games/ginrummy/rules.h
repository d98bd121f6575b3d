#pragma once
// Gin Rummy: two players, one 52-card pack, ten cards each. A meld is a run (three or more cards of one suit in
// sequence, the ace low only: A-2-3 is a run, Q-K-A is not) or a set (three or four cards of one rank). Dead wood is
// what the cards outside the melds are worth: an ace 1, two to nine their face value, ten and the court cards 10.
// On a turn a player draws the top card of the stock or of the discard pile, then discards one. A player whose dead
// wood after the discard would be 10 or less may knock instead: both hands are laid open, the knocker's melds first,
// then the defender's; unless the knocker has gin (no dead wood) the defender lays off unmatched cards onto the
// knocker's melds. The knocker then scores the difference of the two dead woods, with gin the defender's dead wood
// + 25; a defender with less dead wood than the knocker undercuts and scores the difference + 25. A match goes to
// the first total of 100 or more; the game to the first player who has won the chosen number of matches.
//
// Where this table departs from the usual rules: the non-dealer may take the first upcard or pass, and after a pass
// the dealer must take it; the stock stays closed until the first upcard is taken. A card taken from the discard
// pile may be thrown straight back. A knock always throws the card that leaves the least dead wood (the earliest in
// hand order on a tie), and nobody knocks with eleven cards. The defender's melds are fixed before the layoffs, one
// card at a time, runs (at either end) before sets. Equal dead wood is a draw. A hand is void, and scores nothing,
// once a discard leaves two cards in the stock. There are no bonuses at the end of a match, and the dealer passes
// to the other player every hand, whoever won.

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "core/cards/card_types.h"
#include "core/melds/meld_search.h"

namespace Tavirone::GinRummy {

constexpr int SeatCount = 2;
constexpr int DealCardNum = 10;
constexpr int MeldSlots = 3;  // ten or eleven cards hold at most three melds
constexpr int KnockLimit = 10;
constexpr int GinBonus = 25;
constexpr int UndercutBonus = 25;
constexpr int MatchPoint = 100;      // a match ends at the first total at or above this
constexpr int StockLeftForVoid = 2;  // a discard that leaves this many in the stock ends the hand void

using Hand = std::vector<CardID>;
using MeldLists = std::array<Hand, MeldSlots>;  // a seat's melds, slot by slot
using Melds::CardMask;

using ::Tavirone::SortType;

namespace CardsUtil {

// A card's dead wood: ace 1, two to nine their face value, ten, jack, queen and king 10.
constexpr int PointOf(CardID card) {
    const int rank = static_cast<int>(RankOf(card));
    return rank < 9 ? rank + 1 : 10;
}
int CardsPoint(std::span<const CardID> cards);
int CardsPoint(CardMask cards);

// The hand orders of the sort button (core/cards).
using ::Tavirone::SortByRank;
using ::Tavirone::SortBySuit;

// Three or more cards of one suit in sequence, in any order; the ace is low only.
bool IsRun(std::span<const CardID> cards);
// Three or four cards of one rank.
bool IsSet(std::span<const CardID> cards);
bool IsMeld(std::span<const CardID> cards);

// The least dead wood of `cards`, and, with `melds`, the melds of the split that reaches it: slot i holds the i-th
// meld taken (runs ascending, sets in suit order), slots without a meld empty. Runs are tried before sets, longer
// before shorter, lower before higher, and of equal splits the first found is kept: with a choice, the run stays
// whole and the set is broken.
int GetDeadWood(std::span<const CardID> cards, MeldLists* melds = nullptr);
Melds::Split<MeldSlots> GetDeadWood(CardMask cards);

// The index in `hand` of the discard that leaves the least dead wood, the first on a tie, when that dead wood is
// at most KnockLimit; -1 when the hand may not knock.
int GetKnockableDiscardIndex(std::span<const CardID> hand);

// One card of the defender's that fits one of the knocker's melds.
struct Layoff {
    int meldIndex = -1;
    CardID card = CardID::SA;
    bool atFront = false;  // below the run's lowest card
};
// The next layoff, if any: for each run in meld order, each card in hand order, the card below the run or above it;
// then, for each set, a card of its rank.
std::optional<Layoff> FindLayoff(const MeldLists& knockerMelds, std::span<const CardID> defenderHand);

}  // namespace CardsUtil

// How a hand ended, and who scores what.
enum class HandResult { Void, Gin, Knock, Undercut, Draw };
struct HandScore {
    HandResult result = HandResult::Void;
    bool knockerWins = false;  // with result Gin or Knock; the defender wins an Undercut
    int point = 0;             // the winner's points; 0 for a void or drawn hand
    bool HasWinner() const { return result == HandResult::Gin || result == HandResult::Knock || IsUndercut(); }
    bool IsUndercut() const { return result == HandResult::Undercut; }
};
// K and D are the knocker's and the defender's dead wood, the defender's after its layoffs.
HandScore JudgeHand(int knockerDeadWood, int defenderDeadWood, bool isVoid);

// The first seat whose match total is MatchPoint or more, else -1.
int GetMatchWinnerUid(std::span<const int> roundPoints);
// The first seat that has won `matchNum` matches, else -1.
int GetGameWinnerUid(std::span<const int> winMatches, int matchNum);

// What the human earns when a match ends: 8 experience and a coin for a match won, 4 experience for one lost.
struct Reward {
    int exp = 0;
    int coin = 0;
};
Reward MatchReward(bool humanWon);

// The matches a game may be played to, and the default.
constexpr std::array<int, 4> MatchNumList = {1, 2, 3, 5};
constexpr int MatchNumDefault = 1;

}  // namespace Tavirone::GinRummy
