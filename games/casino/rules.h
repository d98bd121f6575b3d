#pragma once
// Casino: two players, one 52-card pack, no jokers. Each player holds four cards and four lie face up on the
// table; whenever both hands are empty four more go to each hand until the stock is spent (six hands a round). A
// turn plays one hand card: it takes table cards that pair with it or add up to it, it is laid off onto a table
// card or build to make a build that the same player takes later, or it is discarded onto the table as a new
// single card. Captured cards score at the end of the round: most cards 3, most spades 1, the ten of diamonds
// ("big casino") 2, the two of spades ("little casino") 1, each ace 1 and each sweep (a take that clears a table of
// two or more places) 1. A match goes to the first player whose total passes 20 with a lead; the game to the first
// player to win the chosen number of matches.
//
// Where this table departs from the usual rules: the table has sixteen places and a discard onto a full table ends
// the round; a build has no declared value: a pile is taken by any card into whose value its cards can be split,
// found greedily (the first group found is kept), so 2, 3, 5 falls to a 10 or a 5; a card laid on a single card of
// its own value always makes a pile of equals, taken only by that value; a pile is never taken together with other
// places; picture cards only pair, and take any number of single cards of their rank; taking the only occupied
// place is no sweep; the cards left on the table at the end of a round count for nobody.

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "core/cards/card_types.h"

namespace Tavirone::Casino {

constexpr int SeatCount = 2;
constexpr int FieldMax = 16;
constexpr int DealCardNum = 4;
constexpr int FirstFieldCards = 4;
constexpr int MatchPointLine = 20;  // a match total above this, with a lead, wins the match

using CardList = std::vector<CardID>;

// The value a card takes and builds with: Ace 1, 2 to 10 their number, Jack 1000, Queen 10000, King 100000. No
// sum of number cards reaches a picture card's value, so a picture card is only ever paired.
constexpr int Point(CardID card) {
    if (card == CardID::Joker) return 0;
    const int r = static_cast<int>(RankOf(card));
    return r <= static_cast<int>(Rank::R10)     ? r + 1
           : r == static_cast<int>(Rank::Jack)  ? 1000
           : r == static_cast<int>(Rank::Queen) ? 10000
                                                : 100000;
}
constexpr bool IsNumberCard(CardID card) {
    return Point(card) >= 1 && Point(card) <= 10;
}
constexpr bool IsBigCasino(CardID card) {
    return card == CardID::D10;
}
constexpr bool IsLittleCasino(CardID card) {
    return card == CardID::S2;
}

namespace CardsUtil {

// Ascending by rank, equal ranks in suit order (spade, heart, diamond, club).
using Tavirone::SortByRank;

// A table place holding one card is a single card; two or more make a pile. A pile of one value throughout is a
// pile of equals, any other pile a sum pile.
inline bool IsSingle(std::span<const CardID> slot) {
    return slot.size() == 1;
}
inline bool IsPile(std::span<const CardID> slot) {
    return slot.size() >= 2;
}
// Every card has the value of the first (also true of a single card).
bool IsTakeLayoffField(std::span<const CardID> field);
inline bool IsEqualPile(std::span<const CardID> slot) {
    return IsPile(slot) && IsTakeLayoffField(slot);
}

// The first group of distinct cards of `cards` (sorted by rank) that adds up to exactly `x`, lowest cards first;
// false, and `setcards` left empty, when there is none.
bool IsAmountTo(int x, std::span<const CardID> cards, CardList& setcards);
// The same on values sorted ascending: the first group's values are removed from `values`.
bool TakeFirstGroup(int x, std::vector<int>& values);
// Whether values sorted ascending split into groups of `x`, each the first group found in what the groups before
// it left (the split is greedy: a failure tries no other split).
bool SplitsGreedily(int x, std::vector<int> values);
// The same for number cards counted by value (index 1 to 10) and a target of 10 at most.
using ValueCounts = std::array<int, 11>;
bool SplitsGreedily(int x, ValueCounts counts);

// The hand card takes these single cards (one from each place) at once: those of its own value pair with it, the
// rest split greedily into groups adding up to it.
bool IsTakeBuild(CardID card, std::span<const CardID> fields);
// The hand card takes this one place: a single card or a pile of equals of its value, or a sum pile that splits
// greedily into its value.
bool IsTakeBuild1Field(CardID card, std::span<const CardID> field);
// `test`, a card of `hand`, may be laid off onto this place, because another card of the hand would take the build.
bool IsLayoff(CardID test, std::span<const CardID> field, std::span<const CardID> hand);
// The index in `hand` of the card that would take the place once `test` lies on it; -1 for none.
int GetNextUseCardLayoff(CardID test, std::span<const CardID> field, std::span<const CardID> hand);
// A take sweeps the table when it clears a table that had two or more occupied places.
inline bool IsSweep(int occupiedBefore, int occupiedAfter) {
    return occupiedBefore >= 2 && occupiedAfter == 0;
}

// Every non-empty sub-list of `a`: [x], [x, y], [x, y, z], [x, z], [y], [y, z], [z] for [x, y, z]. An empty list
// gives one empty sub-list. 2^n - 1 lists: for short lists only; the computer walks the same order without them.
std::vector<std::vector<int>> Combination(const std::vector<int>& a);

}  // namespace CardsUtil

// One player's score record for the running round, counted from its captured cards.
struct ScoreInfo {
    static constexpr int PointCard = 3;
    static constexpr int PointSpade = 1;
    static constexpr int PointBigCasino = 2;
    static constexpr int PointLittleCasino = 1;
    static constexpr int PointAce = 1;
    static constexpr int PointSweep = 1;

    int CardNum = 0;
    int SpadeNum = 0;
    int AceNum = 0;
    int SweepNum = 0;  // counted by the play, not from the cards
    bool IsCard = false;
    bool IsSpade = false;
    bool IsBigCasino = false;
    bool IsLittleCasino = false;
    int Score = 0;

    void Initialize() { *this = {}; }
    // The counts of the captured cards; the majorities and the score wait for the other player's counts.
    void Count(std::span<const CardID> havings);
    bool operator==(const ScoreInfo&) const = default;
};

// Both records from the captured piles, with their sweeps kept: a majority needs strictly more than the other.
void ScoreRound(std::array<ScoreInfo, SeatCount>& scores, const std::array<CardList, SeatCount>& havings);
// The round's winner by score, -1 for equal scores.
int GetRoundWinnerUid(const std::array<ScoreInfo, SeatCount>& scores);
// -1 while no match total is above the line or the totals are equal; otherwise the seat with the higher total.
int GetMatchWinnerUid(std::span<const int> roundPoints);

// What a decided match pays the local player.
struct MatchReward {
    int Experience = 0;
    int Coin = 0;
    bool operator==(const MatchReward&) const = default;
};
MatchReward RewardForMatch(int matchWinnerUid, int myUid);

// Matches needed to win the game, in the order of the settings' buttons.
constexpr std::array<int, 4> MatchNums = {1, 2, 3, 5};
constexpr int MatchNumDefault = 1;
// The button of a match count; -1 for a count the settings do not offer.
int MatchNumIndex(int matchNum);

}  // namespace Tavirone::Casino
