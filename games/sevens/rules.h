#pragma once
// Sevens: four to seven players share one pack of 52 cards, with one joker added by that rule, and every card is
// dealt. The four sevens go to the table first, one row for each suit, and the holder of the seven of diamonds
// starts. In turn each player lays one card that extends a row outward from its seven, or passes. The joker can
// stand in for the one missing card between a card and its row; whoever holds the card it stands for must lay it
// at once and takes the joker. A player who passes more often in a round than the pass limit allows is out: every
// card but the joker goes onto its place on the table. The first to empty the hand wins the round, and the round
// goes on until one player is left. A game is three to ten rounds; a round's winner scores 3 and the runner-up 1.
//
// Where this table departs from the usual rules: with the Ace-King rule the ends of a row join, so a row that
// reaches its Ace goes on at its King (and one that reaches its King at its Ace); with the restriction as well,
// the side of the seven it came from closes at that moment. A card that could go with the joker is offered only
// with the joker. The joker is never played alone: a hand holding nothing else passes until it is out, and keeps
// the joker. Passing is always allowed. A player who is out ranks below every player still in the round, the last
// of whom takes the place after those who emptied their hands; equal game totals share a place.

#include <array>
#include <span>
#include <vector>

#include "core/cards/card_types.h"

namespace Tavirone::Sevens {

constexpr int MinPlayerNum = 4;
constexpr int MaxPlayerNum = 7;
constexpr int SuitCount = 4;
constexpr int RankCount = 13;
constexpr int SevenColumn = static_cast<int>(Rank::R7);
constexpr int PlainCardsToLay = CardsInDeck - SuitCount;  // every card but the sevens, which start on the table
// Round points by place.
constexpr int Point1st = 3;
constexpr int Point2nd = 1;
// A game's reward: experience per round played and coins, for a win and otherwise.
constexpr int WinExpPerRound = 2;
constexpr int WinCoins = 1;
constexpr int LoseExpPerRound = 1;
constexpr int LoseCoins = 0;

using Hand = std::vector<CardID>;

enum class FieldStatuses {
    Empty = 0,   // no card on the cell
    Seq = 1,     // a card of the row's open chain: a card may be laid next to it
    NotSeq = 2,  // a card off the chain: an island, or the side that the restriction closed
};

// One suit's row of cells, Ace to King; the seven is column 6.
using FieldRow = std::array<bool, RankCount>;  // a card lies on the cell
using StatusRow = std::array<FieldStatuses, RankCount>;
using Fields = std::array<FieldRow, SuitCount>;
using FieldStatusGrid = std::array<StatusRow, SuitCount>;

// The rule switches of one game; they stay fixed for the game. Each value is one the settings offer.
struct Rules {
    static constexpr std::array<int, 4> PlayerNumList = {4, 5, 6, 7};
    static constexpr std::array<int, 4> RoundList = {3, 5, 7, 10};
    static constexpr std::array<int, 5> PassLimitList = {1, 2, 3, 4, 5};
    static constexpr int PlayerNumDefault = 5;
    static constexpr int RoundNumDefault = 5;
    static constexpr bool UseJokerDefault = false;
    static constexpr bool AkSequenceDefault = true;
    static constexpr bool AkRestrictionDefault = true;
    static constexpr int PassLimitDefault = 3;

    int PlayerNum = PlayerNumDefault;
    int RoundNum = RoundNumDefault;
    bool UseJoker = UseJokerDefault;
    bool AkSequence = AkSequenceDefault;
    bool AkRestriction = AkRestrictionDefault;
    int PassLimit = PassLimitDefault;

    // Every value is one of its list: what a room's properties or a save file must give.
    bool IsValid() const;
    int DeckSize() const { return UseJoker ? CardsInDeck + 1 : CardsInDeck; }
    bool operator==(const Rules&) const = default;
};

constexpr Suit SuitAt(int row) {
    return static_cast<Suit>(row);
}
constexpr bool IsPlainSuit(Suit suit) {
    return suit >= Suit::Spade && suit <= Suit::Club;
}

// The status of every card of a row, from the cards on it: the run out from the seven on each side is the open
// chain, cards beyond a gap are islands; with `akSequence` a row complete to one end goes on from the other end,
// and with `akRestriction` the seven and its unbroken run on the far side close at that moment.
StatusRow RowStatus(const FieldRow& row, bool akSequence, bool akRestriction);
FieldStatusGrid UpdateFieldStatus(const Fields& fields, bool akSequence, bool akRestriction);

// May the card of this rank be laid plainly on this row: its cell is empty and touches the open chain.
bool CheckField(const StatusRow& row, Rank rank, bool akSequence);
bool CheckField(const FieldStatusGrid& status, CardID card, bool akSequence);
// The column where the joker would stand so that this card can be laid, the one empty cell between the card and
// the chain (cards off the chain are passed over); Rank::Invalid when there is no such single cell.
Rank CheckFieldJoker(const StatusRow& row, Rank rank, bool akSequence);
Rank CheckFieldJoker(const FieldStatusGrid& status, CardID card, bool akSequence);

// What a hand may lay in this turn, by position in the hand.
struct CardMarks {
    bool IsSelectable = false;          // may be laid plainly
    bool WithJoker = false;             // may be laid together with the joker
    Rank JokerAltRank = Rank::Invalid;  // with WithJoker: the column of the card's row where the joker goes
};
struct HandMarks {
    std::vector<CardMarks> Cards;
    std::vector<int> Selectable;  // positions of the plain plays, in hand order
    std::vector<int> WithJoker;   // positions of the joker plays, in hand order
    bool IsEmpty() const { return Selectable.empty() && WithJoker.empty(); }
};
// Only a hand with the joker has joker plays, and never one that holds the card of the joker's cell itself. A card
// with a joker play is offered only with the joker. The joker alone is never a play.
HandMarks CheckSelectableCards(std::span<const CardID> hand, const FieldStatusGrid& status, bool akSequence);

bool HasJoker(std::span<const CardID> hand);
bool Holds(std::span<const CardID> hand, CardID card);

namespace CardsUtil {
// By suit (spades, hearts, diamonds, clubs, the joker last), within a suit Ace to King.
void SortBySuit(Hand& cards);
}  // namespace CardsUtil

// Round points of a place (1 from the front).
constexpr int RoundPointOf(int ranking) {
    return ranking == 1 ? Point1st : ranking == 2 ? Point2nd : 0;
}
// Each total's place: 1 + the number of strictly higher totals, so equal totals share a place.
std::vector<int> TotalRankings(std::span<const int> totals);

}  // namespace Tavirone::Sevens
