#include "core/versus/match.h"

#include <gtest/gtest.h>

namespace Tavirone {
namespace {

// Two seats, two matches to win; the first seat past 20 wins a match (a Casino-like line, written in the test).
TEST(MatchScore, MatchesAddUpToTheGameAndTotalsStartAgain) {
    MatchScore m;
    m.BeginGame(2, 2);
    auto round = [&](int a, int b) {
        m.AddRound(0, a);
        m.AddRound(1, b);
        std::vector<int> past;
        for (int s = 0; s < 2; ++s)
            if (m.Seats[static_cast<size_t>(s)].RoundPoint > 20) past.push_back(s);
        m.DecideMatch(past, 0);
    };
    round(8, 12);
    EXPECT_FALSE(m.IsMatchOver());
    EXPECT_FALSE(m.BeginNextRound()) << "the match goes on";
    round(6, 11);
    EXPECT_EQ(m.MatchWinnerUid, 1);
    EXPECT_EQ(m.Seats[1].WinMatch, 1);
    EXPECT_EQ(m.Seats[1].PointProcess, (std::vector<int>{12, 11}));
    EXPECT_FALSE(m.IsGameOver());
    EXPECT_TRUE(m.BeginNextRound());
    EXPECT_EQ(m.Match, 1);
    EXPECT_EQ(m.Seats[1].RoundPoint, 0);
    EXPECT_TRUE(m.Seats[0].PointProcess.empty());
    EXPECT_EQ(m.Seats[1].WinMatch, 1) << "matches won stay";
    round(25, 3);
    EXPECT_EQ(m.MatchWinnerUid, 0);
    EXPECT_FALSE(m.IsGameOver());
    EXPECT_TRUE(m.BeginNextRound());
    round(1, 30);
    EXPECT_TRUE(m.IsGameOver());
    EXPECT_EQ(m.GameWinnerUid, 1);
}

// Only the round's winner scores in some games; a tie gives every tied seat a match, and the local seat stands for
// them when it is among them.
TEST(MatchScore, ShownAndAddedPointsAndTiedWinners) {
    MatchScore m;
    m.BeginGame(3, 1);
    m.AddRound(0, 0, 0);
    m.AddRound(1, -26, 0);
    m.AddRound(2, 40, 40);
    EXPECT_EQ(m.Seats[1].PointProcess, (std::vector<int>{-26}));
    EXPECT_EQ(m.Seats[1].RoundPoint, 0);
    EXPECT_EQ(m.Seats[2].RoundPoint, 40);
    const std::vector<int> tied = {0, 2, 2};
    m.DecideMatch(tied, 2);
    EXPECT_EQ(m.Seats[0].WinMatch, 1);
    EXPECT_EQ(m.Seats[2].WinMatch, 1) << "a seat named twice counts once";
    EXPECT_EQ(m.MatchWinnerUid, 2);
    EXPECT_EQ(m.GameWinnerUid, 2);
    const std::vector<int> others = {2, 1};
    EXPECT_EQ(MatchScore::Representative(others, 0), 1);
    EXPECT_EQ(MatchScore::Representative({}, 0), -1);
}

// Rounds of one game as the human at seat 1 sees them: a drawn round, a round won, a round that ends a match won
// by another seat, and the last round, which ends the game in the human's favour.
TEST(MatchScore, TheSixCountersOfTheLocalPlayer) {
    MatchRecords r;
    CountMatchRound(r, -1, -1, -1, 1);
    CountMatchRound(r, 1, -1, -1, 1);
    CountMatchRound(r, 0, 0, -1, 1);
    CountMatchRound(r, 1, 1, 1, 1);
    EXPECT_EQ(r, (MatchRecords{1, 1, 2, 1, 4, 2}));
    MatchRecords none;
    CountMatchRound(none, -1, -1, -1, -1);
    EXPECT_EQ(none.RoundWinNum, 0) << "a drawn round is nobody's win, with or without a local player";
}

}  // namespace
}  // namespace Tavirone
