#pragma once
// The poker hands of Poker Solitaire's lines, on five plain cards. Ranks compare by their order, Ace lowest; the
// Ace also counts high in a straight (10-J-Q-K-A), and no straight runs on past the King. A line is judged by the
// first test that it passes, from the royal straight flush down, which makes the result its best hand.

#include <array>
#include <string>

#include "core/cards/card_types.h"

namespace Tavirone::PokerSolitaire {

enum class PokerHand {
    Nothing,
    Deuce,  // one pair
    TwoPair,
    ThreeOfAKind,
    Straight,
    Flush,
    FullHouse,
    FourOfAKind,
    StraightFlush,
    RoyalStraightFlush,
};
inline constexpr int PokerHandCount = 10;

using Line = std::array<CardID, 5>;

struct PokerHandUtil {
    static PokerHand Judge(const Line& cards);
    static bool IsRoyalStraightFlush(const Line& cards);
    static bool IsStraightFlush(const Line& cards);
    static bool IsFourOfAKind(const Line& cards);
    static bool IsFullHouse(const Line& cards);
    static bool IsFlush(const Line& cards);
    static bool IsStraight(const Line& cards);
    static bool IsThreeOfAKind(const Line& cards);
    static bool IsTwoPair(const Line& cards);
    static bool IsDeuce(const Line& cards);
    // By rank, equal ranks by suit.
    static void SortByRank(Line& cards);
    static int GetPoint(PokerHand hand);
    // The hand's term key: "01301" for Nothing up to "01310".
    static std::string GetHandTerm(PokerHand hand);
    // The hand's name in the language shown.
    static std::string GetHandString(PokerHand hand);
};

}  // namespace Tavirone::PokerSolitaire
