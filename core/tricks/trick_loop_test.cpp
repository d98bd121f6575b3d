/*
 * Checks the judges, the follow-suit rule and the turn cycle of the trick loop with cards written
 * as short texts. A table of tricks runs through the judges, and a two-trick round among four
 * seats runs the whole cycle of playing, judging, gathering and leading again. That round is one
 * chain: each step relies on the state the earlier ones left, so its statements cannot be
 * reordered.
 */
#include "core/tricks/trick_loop.h"

#include <gtest/gtest.h>

namespace Tavirone::Tricks {
namespace {

// A text that does not parse fails the test, but the helper still returns; ASSERT_TRUE would not
// compile in a function that returns a value.
std::vector<CardID> Cards(const std::string& text) {
    std::vector<CardID> out;
    EXPECT_TRUE(ParseCardNames(text, out)) << text;
    return out;
}

// The ace has rank index 0 and would lose to everything; 13 lifts it above the other ranks, which
// keep their index.
int AceHigh(CardID c) {
    const int r = static_cast<int>(RankOf(c));
    return r == 0 ? 13 : r;
}

const PlayRule FollowRule = [](std::span<const CardID> hand, CardID card, const Trick& t) {
    return FollowsSuit(hand, card, t.LedSuit());
};

Trick TrickOf(const std::string& cards, int leader, int seats) {
    Trick t;
    int seat = leader;
    for (CardID c : Cards(cards)) {
        t.Add(seat, c);
        seat = (seat + 1) % seats;
    }
    return t;
}

TEST(TrickJudge, LedSuitAndTrumps) {
    struct Case {
        const char* cards;
        Suit trump;
        int winner;  // index of the taking play
    } cases[] = {
        {"S5 HA SK S2", Suit::Invalid, 2},  // the ace of another suit never takes
        {"S5 HA SK S2", Suit::Heart, 1},   {"D3 D4 C2 D2", Suit::Club, 2},      {"D3 D4 C2 CA", Suit::Club, 3},
        {"SA S2 S3 S4", Suit::Invalid, 0}, {"D10 DJ DQ DK D9", Suit::Spade, 3},  // five seats
    };
    for (const Case& c : cases) {
        // With leader 0 and five seats a play's index equals its seat, and the five-card case does
        // not wrap round to seat 0.
        const Trick t = TrickOf(c.cards, 0, 5);
        const int got = c.trump == Suit::Invalid ? HighestOfLedSuit(t, AceHigh) : HighestWithTrump(t, c.trump, AceHigh);
        EXPECT_EQ(got, c.winner) << c.cards;
    }
    EXPECT_EQ(HighestOfLedSuit(Trick{}, AceHigh), -1);
}

TEST(TrickJudge, FollowSuit) {
    const auto hand = Cards("S3 H4 D5");
    EXPECT_TRUE(FollowsSuit(hand, CardID::H4, Suit::Invalid));
    EXPECT_TRUE(FollowsSuit(hand, CardID::S3, Suit::Spade));
    EXPECT_FALSE(FollowsSuit(hand, CardID::H4, Suit::Spade));
    EXPECT_TRUE(FollowsSuit(hand, CardID::H4, Suit::Club));  // void: anything
}

TEST(TrickLoop, LeaderTurnsJudgeGatherAndNextLeader) {
    TrickLoop loop(4, 2);
    loop.BeginRound(2);
    std::vector<std::vector<CardID>> hands = {Cards("C5 H2"), Cards("CK D2"), Cards("C3 S2"), Cards("D9 C9")};
    EXPECT_EQ(loop.TurnSeat(), 2);
    EXPECT_FALSE(loop.Play(0, CardID::C5, hands[0], FollowRule)) << "out of turn";
    EXPECT_FALSE(loop.Play(2, CardID::C5, hands[2], FollowRule)) << "not held";
    EXPECT_TRUE(loop.Play(2, CardID::C3, hands[2], FollowRule));
    EXPECT_EQ(loop.LedSuit(), Suit::Club);
    EXPECT_EQ(loop.TurnSeat(), 3);
    EXPECT_EQ(loop.PlayableCards(hands[3], FollowRule), Cards("C9"));
    EXPECT_FALSE(loop.Play(3, CardID::D9, hands[3], FollowRule)) << "must follow";
    EXPECT_TRUE(loop.Play(3, CardID::C9, hands[3], FollowRule));
    // Gathering too early must also leave the two played cards down, or the plays below could not
    // complete the trick.
    EXPECT_EQ(loop.Gather(), std::vector<Play>{}) << "not judged yet";
    EXPECT_TRUE(loop.Play(0, CardID::C5, hands[0], FollowRule));
    EXPECT_EQ(loop.JudgeTrick(LedSuitJudge(AceHigh)), -1) << "incomplete";
    EXPECT_TRUE(loop.Play(1, CardID::CK, hands[1], FollowRule));
    EXPECT_TRUE(loop.IsTrickComplete());
    EXPECT_EQ(loop.TurnSeat(), -1);
    // The judge answers 3, the index of CK in play order; as seat 2 led, the loop turns that into
    // seat 1.
    EXPECT_EQ(loop.JudgeTrick(LedSuitJudge(AceHigh)), 1);
    const auto gathered = loop.Gather();
    ASSERT_EQ(gathered.size(), 4u);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(gathered[i].Seat, i) << "seat order";
    EXPECT_EQ(gathered[1].Card, CardID::CK);
    EXPECT_EQ(loop.TrickNumber(), 2);
    EXPECT_EQ(loop.TurnSeat(), 1) << "the taker leads";
    EXPECT_TRUE(loop.Current().IsEmpty());

    EXPECT_TRUE(loop.Play(1, CardID::D2, Cards("D2"), FollowRule));
    EXPECT_TRUE(loop.Play(2, CardID::S2, Cards("S2"), FollowRule));
    EXPECT_TRUE(loop.Play(3, CardID::D9, Cards("D9"), FollowRule));
    EXPECT_TRUE(loop.Play(0, CardID::H2, Cards("H2"), FollowRule));
    // D2 is led, so S2, the only trump, beats D9; its index is 1, its seat 2.
    EXPECT_EQ(loop.JudgeTrick(TrumpJudge(Suit::Spade, AceHigh)), 2);
    loop.Gather();
    EXPECT_TRUE(loop.IsRoundOver());
    EXPECT_EQ(loop.TurnSeat(), -1);
    EXPECT_FALSE(loop.Play(2, CardID::S2, Cards("S2"), FollowRule));
}

TEST(TrickLoop, WhatIfLeavesTheTrickAlone) {
    const Trick t = TrickOf("H5 H9", 3, 4);
    const Trick more = t.With(1, CardID::HK);
    EXPECT_EQ(t.Size(), 2);
    EXPECT_EQ(more.Size(), 3);
    EXPECT_EQ(more.Plays()[HighestOfLedSuit(more, AceHigh)].Seat, 1);
    // ASSERT stops the test on null, since the next line dereferences the pointer.
    ASSERT_NE(t.CardOf(0), nullptr);
    EXPECT_EQ(*t.CardOf(0), CardID::H9);
    EXPECT_EQ(t.CardOf(1), nullptr);
}

}  // namespace
}  // namespace Tavirone::Tricks
