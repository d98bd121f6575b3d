/*
 * Finds the best hand in a five-card line by trying the tests from strongest to weakest, then uses
 * the hand's enum number to look up its points and its text key. The single tests are loose:
 * IsFlush also accepts a straight flush, so only Judge gives the exact hand. Tests that compare
 * neighbours work on a sorted copy, which leaves the caller's line in its own order.
 */
#include "games/pokersolitaire/poker_hands.h"

#include <algorithm>

#include "engine/app.h"
#include "engine/terms.h"

namespace Tavirone::PokerSolitaire {

namespace {

// Indexed by the value of PokerHand, so the order must follow the enum: Flush is 5 and scores 20.
constexpr int Points[PokerHandCount] = {0, 2, 5, 10, 15, 20, 25, 50, 75, 100};
constexpr int FirstHandTerm = 1301;

int R(CardID c) {
    return static_cast<int>(RankOf(c));
}

Line Sorted(const Line& cards) {
    Line s = cards;
    PokerHandUtil::SortByRank(s);
    return s;
}

// How many of the five share the rank of card `i`.
int SameRank(const Line& cards, int i) {
    return static_cast<int>(std::count_if(cards.begin(), cards.end(), [&](CardID c) { return R(c) == R(cards[i]); }));
}

// Expects a sorted line. The Ace sorts lowest, so 10-J-Q-K-A arrives as A-10-J-Q-K.
bool IsAceHigh(const Line& s) {
    return R(s[0]) == static_cast<int>(Rank::Ace) && R(s[1]) == static_cast<int>(Rank::R10) &&
           R(s[2]) == static_cast<int>(Rank::Jack) && R(s[3]) == static_cast<int>(Rank::Queen) &&
           R(s[4]) == static_cast<int>(Rank::King);
}

// Expects a sorted line. A pair breaks the run: 4-5-5-6-7 fails at j = 2, where 5 is not 4 + 2.
bool IsRun(const Line& s) {
    for (int j = 1; j < 5; ++j)
        if (R(s[j]) != R(s[0]) + j) return false;
    return true;
}

}  // namespace

void PokerHandUtil::SortByRank(Line& cards) {
    std::sort(cards.begin(), cards.end(), [](CardID a, CardID b) {
        if (RankOf(a) != RankOf(b)) return RankOf(a) < RankOf(b);
        return SuitOf(a) < SuitOf(b);
    });
}

bool PokerHandUtil::IsFlush(const Line& cards) {
    return std::all_of(cards.begin(), cards.end(), [&](CardID c) { return SuitOf(c) == SuitOf(cards[0]); });
}

bool PokerHandUtil::IsRoyalStraightFlush(const Line& cards) {
    return IsAceHigh(Sorted(cards)) && IsFlush(cards);
}

// The Ace counts low only: A-2-3-4-5 of one suit passes, and the royal test has taken 10 to the Ace already.
bool PokerHandUtil::IsStraightFlush(const Line& cards) {
    return IsRun(Sorted(cards)) && IsFlush(cards);
}

// Four of a kind leaves one odd card, so card 0 or card 1 must belong to the four.
bool PokerHandUtil::IsFourOfAKind(const Line& cards) {
    return SameRank(cards, 0) > 3 || SameRank(cards, 1) > 3;
}

bool PokerHandUtil::IsFullHouse(const Line& cards) {
    const Line s = Sorted(cards);
    return R(s[0]) == R(s[1]) && R(s[3]) == R(s[4]) && (R(s[2]) == R(s[0]) || R(s[2]) == R(s[4]));
}

bool PokerHandUtil::IsStraight(const Line& cards) {
    const Line s = Sorted(cards);
    return IsAceHigh(s) || IsRun(s);
}

// Three of a kind leaves two other cards, so one of the first three belongs to it.
bool PokerHandUtil::IsThreeOfAKind(const Line& cards) {
    return SameRank(cards, 0) > 2 || SameRank(cards, 1) > 2 || SameRank(cards, 2) > 2;
}

// Sorted, two pairs can lie in three ways: AABBx, AAxBB or xAABB.
bool PokerHandUtil::IsTwoPair(const Line& cards) {
    const Line s = Sorted(cards);
    const bool p01 = R(s[0]) == R(s[1]), p12 = R(s[1]) == R(s[2]), p23 = R(s[2]) == R(s[3]), p34 = R(s[3]) == R(s[4]);
    return (p01 && p23) || (p01 && p34) || (!p01 && p12 && p34);
}

// The last card needs no test, as its partner would be among the first four.
bool PokerHandUtil::IsDeuce(const Line& cards) {
    for (int i = 0; i < 4; ++i)
        if (SameRank(cards, i) > 1) return true;
    return false;
}

PokerHand PokerHandUtil::Judge(const Line& cards) {
    using Test = bool (*)(const Line&);
    // The order matters: 7-7-7-K-K also passes the tests for three of a kind, two pairs and one
    // pair.
    static constexpr std::pair<Test, PokerHand> order[] = {
        {IsRoyalStraightFlush, PokerHand::RoyalStraightFlush},
        {IsStraightFlush, PokerHand::StraightFlush},
        {IsFourOfAKind, PokerHand::FourOfAKind},
        {IsFullHouse, PokerHand::FullHouse},
        {IsFlush, PokerHand::Flush},
        {IsStraight, PokerHand::Straight},
        {IsThreeOfAKind, PokerHand::ThreeOfAKind},
        {IsTwoPair, PokerHand::TwoPair},
        {IsDeuce, PokerHand::Deuce},
    };
    for (const auto& [test, hand] : order)
        if (test(cards)) return hand;
    return PokerHand::Nothing;
}

int PokerHandUtil::GetPoint(PokerHand hand) {
    return Points[static_cast<int>(hand)];
}

// Flush, for example, gives 1301 + 5 = 1306, the key "01306".
std::string PokerHandUtil::GetHandTerm(PokerHand hand) {
    return Engine::Terms::Key(FirstHandTerm + static_cast<int>(hand));
}

std::string PokerHandUtil::GetHandString(PokerHand hand) {
    return Engine::App::Current().Texts().Text(GetHandTerm(hand));
}

}  // namespace Tavirone::PokerSolitaire
