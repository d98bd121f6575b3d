/*
 * Checks the card memory with small worked rounds: one follows counts, voids and shares through
 * several plays, the other asks whether higher or lower cards are still out.
 */
#include "core/tricks/card_memory.h"

#include <gtest/gtest.h>

#include <array>

#include "tests/card_text.h"

namespace Tavirone::Tricks {
namespace {

using Testing::CardsOf;

TEST(CardMemory, VoidsAndSharesOfWhatIsOut) {
    CardMemory m;
    const std::array<int, 3> others{2, 1, 3};
    m.BeginRound(others);
    // Three spades, four hearts, six diamonds and no club leave 10, 9, 7 and 13 cards out.
    m.SeeOwnHand(CardsOf("SA S2 S3 H4 H5 H6 H7 D2 D3 D4 D5 D6 D7"));
    EXPECT_EQ(m.OutCount(Suit::Spade), 10);
    EXPECT_EQ(m.OutCount(Suit::Club), 13);
    // Index 0 is seat 2, the first in the order given above, while Expected takes the seat number
    // itself.
    EXPECT_FLOAT_EQ(m.ExpectedAt(0, Suit::Club), 13.0f / 3);
    EXPECT_FLOAT_EQ(m.Expected(3, Suit::Diamond), 7.0f / 3);
    EXPECT_FLOAT_EQ(m.Expected(0, Suit::Diamond), 0) << "not a seat it keeps";

    // Seat 1 leads a club; seat 2 throws a heart on it and is void in clubs; the rest is shared by the others.
    m.SeePlay(1, CardID::C9, Suit::Club);
    m.SeePlay(2, CardID::HK, Suit::Club);
    EXPECT_FLOAT_EQ(m.Expected(2, Suit::Club), CardMemory::Void);
    // The nine has left 12 clubs out, and only seats 1 and 3 can still hold them.
    EXPECT_FLOAT_EQ(m.Expected(1, Suit::Club), 12.0f / 2);
    EXPECT_FLOAT_EQ(m.Expected(3, Suit::Club), 12.0f / 2);
    // Throwing a heart says nothing against holding more, so all three seats share the 9 hearts
    // less the king.
    EXPECT_FLOAT_EQ(m.Expected(2, Suit::Heart), 8.0f / 3);
    EXPECT_FALSE(m.IsOut(CardID::HK));
    m.SeePlay(2, CardID::HK, Suit::Club);
    EXPECT_EQ(m.OutCount(Suit::Heart), 8) << "a card is counted out once";

    m.BeginRound(others);
    EXPECT_EQ(m.OutCount(Suit::Heart), 13) << "a new round starts with the full pack out";
}

TEST(CardMemory, HigherAndLowerCardsOutByPower) {
    CardMemory m;
    const std::array<int, 3> others{1, 2, 3};
    m.BeginRound(others);
    // A hand of three cards is enough here, as the memory does not check its size.
    m.SeeOwnHand(CardsOf("HA HK D2"));
    EXPECT_TRUE(m.IsHigherOut(CardID::HJ)) << "the queen";
    EXPECT_FALSE(m.IsHigherOut(CardID::HQ)) << "king and ace are in the own hand";
    m.SeePlay(1, CardID::HQ, Suit::Heart);
    EXPECT_FALSE(m.IsHigherOut(CardID::HJ));
    EXPECT_FALSE(m.IsLowerOut(CardID::D3)) << "the two is in the own hand";
    // The three of diamonds is still out below the four.
    EXPECT_TRUE(m.IsLowerOut(CardID::D4));
    EXPECT_TRUE(m.IsLowerOut(CardID::DA)) << "the ace ranks high";
    EXPECT_FALSE(m.IsHigherOut(CardID::DA));
}

}  // namespace
}  // namespace Tavirone::Tricks
