#include <gtest/gtest.h>

#include <numeric>

#include "games/sevens/sevens_test_util.h"

namespace Tavirone::Sevens {
namespace {

using namespace Testing;

std::vector<int> Deck(int n) {
    std::vector<int> order(static_cast<size_t>(n));
    std::iota(order.begin(), order.end(), 0);
    return order;
}

TEST(SevensTable, TheDealIsCheckedAndMovesOnASeatEachRound) {
    Table t;
    EXPECT_FALSE(t.BeginRound(Deck(52))) << "no game yet";
    Rules bad;
    bad.PlayerNum = 8;
    EXPECT_FALSE(t.BeginGame(bad));
    ASSERT_TRUE(t.BeginGame(RulesOf(5, true)));
    std::vector<int> duplicate = Deck(53);
    duplicate[3] = 4;
    std::vector<int> outside = Deck(53);
    outside[0] = 53;
    EXPECT_FALSE(t.BeginRound(Deck(52))) << "the joker's game deals 53";
    EXPECT_FALSE(t.BeginRound(duplicate));
    EXPECT_FALSE(t.BeginRound(outside));
    EXPECT_EQ(t.Info.Round, 0);

    ASSERT_TRUE(t.BeginRound(Deck(53)));
    EXPECT_EQ(t.Info.Round, 1);
    const size_t sizes[] = {11, 11, 11, 10, 10};
    for (int s = 0; s < 5; ++s)
        EXPECT_EQ(t.Seats[s].Cards.size(), sizes[s]) << "seat " << s;
    EXPECT_EQ(t.Seats[0].Cards[0], CardID::SA);
    EXPECT_FALSE(t.BeginRound(Deck(53))) << "a round is under way";

    // Round 2 deals from seat 1: its first card is the first of the order, and it is one of the three with 11.
    Table u;
    ASSERT_TRUE(u.BeginGame(RulesOf(5, true, true, true, 1)));
    ASSERT_TRUE(u.BeginRound(Deck(53)));
    ASSERT_TRUE(u.Send7());
    while (!u.IsRoundOver())
        ASSERT_TRUE(u.Apply(u.Info.TurnUid, ActionSelect::Pass()));
    ASSERT_TRUE(u.EndRound());
    ASSERT_TRUE(u.BeginRound(Deck(53)));
    EXPECT_EQ(u.Seats[1].Cards[0], CardID::SA);
    const size_t next[] = {10, 11, 11, 11, 10};
    for (int s = 0; s < 5; ++s)
        EXPECT_EQ(u.Seats[s].Cards.size(), next[s]) << "seat " << s;
}

TEST(SevensTable, TheSevensGoDownAndTheSevenOfDiamondsStarts) {
    Table t = Dealt({"S2", "H2", "S3 D7", "C3"}, RulesOf(4, false));
    EXPECT_EQ(t.Info.TurnUid, 2);
    for (const Seat& s : t.Seats)
        for (CardID c : s.Cards)
            EXPECT_NE(RankOf(c), Rank::R7);
    for (int suit = 0; suit < SuitCount; ++suit) {
        EXPECT_TRUE(t.Info.Fields[suit][SevenColumn]);
        EXPECT_EQ(StatusText(t.Info.FieldStatus[suit]), "......S......");
    }
    EXPECT_FALSE(t.Send7()) << "once a round";
}

TEST(SevensTable, RefusesMovesTheSeatMayNotMake) {
    // Seat 0 starts; it holds the five of spades (a joker play only), the six of hearts and the joker.
    Table t = Dealt({"D7 S5 H6 Joker SA", "S6", "H5", "C2"}, RulesOf(4, true));
    ASSERT_EQ(t.Info.TurnUid, 0);
    const struct {
        int seat;
        ActionSelect action;
        bool legal;
    } cases[] = {
        {1, ActionSelect::Pass(), false},                  // not its turn
        {1, ActionSelect::Play(CardID::S6), false},        // not its turn, though the card would go
        {0, ActionSelect::Play(CardID::S6), false},        // not in its hand
        {0, ActionSelect::Play(CardID::Joker), false},     // never alone
        {0, ActionSelect::Play(CardID::SA), false},        // no cell for it
        {0, ActionSelect::Play(CardID::S5), false},        // only with the joker
        {0, ActionSelect::Play(CardID::H6, true), false},  // plain only
        {0, ActionSelect::Play(CardID::S5, true), true},
        {0, ActionSelect::Play(CardID::H6), true},
        {0, ActionSelect::Pass(), true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(t.IsLegal(c.seat, c.action), c.legal) << c.seat << " " << CardName(c.action.TargetCard);
    EXPECT_FALSE(t.Select(0, ActionSelect::Play(CardID::S5)));
    EXPECT_EQ(t.Seats[0].Cards.size(), 12u) << "a refused move changes nothing";
    EXPECT_FALSE(t.Judge()) << "no move to judge";
    EXPECT_FALSE(t.TurnManager());
    ASSERT_TRUE(t.Select(0, ActionSelect::Pass()));
    EXPECT_FALSE(t.Select(0, ActionSelect::Pass())) << "one move a turn";
}

TEST(SevensTable, TheJokerIsHandedToTheHolderOfItsCard) {
    // Seat 0 lays the five of spades with the joker on the six's cell; seat 2 holds the six.
    Table t = Dealt({"D7 S5 Joker", "", "S6", ""}, RulesOf(4, true));
    const auto play = t.Select(0, ActionSelect::Play(CardID::S5, true));
    ASSERT_TRUE(play);
    EXPECT_EQ(play->JokerAltRank, Rank::R6);
    EXPECT_TRUE(t.Info.FieldJoker);
    EXPECT_EQ(t.Info.FieldStatus[0][4], FieldStatuses::NotSeq) << "beyond the joker, for the moment";
    EXPECT_FALSE(HasJoker(t.Seats[0].Cards));
    const auto judged = t.Judge();
    ASSERT_TRUE(judged);
    EXPECT_EQ(judged->JokerTakerUid, 2);
    EXPECT_EQ(judged->JokerCard, CardID::S6);
    EXPECT_FALSE(t.Info.FieldJoker);
    EXPECT_TRUE(HasJoker(t.Seats[2].Cards));
    EXPECT_FALSE(Holds(t.Seats[2].Cards, CardID::S6));
    EXPECT_EQ(StatusText(t.Info.FieldStatus[0]), "....SSS......");
}

TEST(SevensTable, PassesUpToTheLimitThenOut) {
    // Pass limit 2: seat 0's third pass puts it out; its cards but the joker go down.
    Table t = Dealt({"D7 S2 H2 Joker", "", "", ""}, RulesOf(4, true, true, true, 2));
    ASSERT_EQ(t.Info.TurnUid, 0);
    for (int pass = 1; pass <= 3; ++pass) {
        // Every seat passes until seat 0's turn comes round.
        while (t.Info.TurnUid != 0)
            ASSERT_TRUE(t.Apply(t.Info.TurnUid, ActionSelect::Pass()));
        ASSERT_TRUE(t.Select(0, ActionSelect::Pass()));
        const auto judged = t.Judge();
        ASSERT_TRUE(judged);
        EXPECT_EQ(judged->IsFoul, pass == 3) << "pass " << pass;
        ASSERT_TRUE(t.TurnManager());
        if (pass < 3) continue;
        EXPECT_EQ(judged->Ranking, 4);
        EXPECT_EQ(t.Seats[0].Cards, H("Joker")) << "the joker stays in the hand";
        EXPECT_TRUE(t.Info.IsOnField(CardID::S2));
        EXPECT_TRUE(t.Info.IsOnField(CardID::H2));
        EXPECT_EQ(t.Info.FieldStatus[1][1], FieldStatuses::NotSeq) << "the two of hearts is an island";
        EXPECT_FALSE(judged->IsGoal) << "out is not gone out";
    }
    // Seat 0 gets no more turns.
    for (int i = 0; i < 12 && !t.IsRoundOver(); ++i) {
        EXPECT_NE(t.Info.TurnUid, 0);
        ASSERT_TRUE(t.Apply(t.Info.TurnUid, ActionSelect::Pass()));
    }
}

// Rounds in which every seat passes until one is left: the places are 1 to 4 once each, a round's points add up to
// 4, the totals become places after the last round, and the game then ends.
TEST(SevensTable, PointsTotalsAndTheGameEnd) {
    Rules rules = RulesOf(4, false, true, true, 1);
    rules.RoundNum = 3;
    Table t;
    ASSERT_TRUE(t.BeginGame(rules));
    for (int round = 1; round <= 3; ++round) {
        ASSERT_TRUE(t.BeginRound(Deck(52)));
        ASSERT_TRUE(t.Send7());
        while (!t.IsRoundOver())
            ASSERT_TRUE(t.Apply(t.Info.TurnUid, ActionSelect::Pass()));
        std::vector<int> places;
        for (int s = 0; s < 4; ++s)
            places.push_back(t.Finish[s].Ranking);
        std::vector<int> sorted = places;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4}));
        // The one seat never put out takes the first place, whatever it still holds.
        for (int s = 0; s < 4; ++s)
            EXPECT_EQ(t.Finish[s].Ranking == 1, !t.Finish[s].IsFoul) << "seat " << s;
        std::vector<int> before;
        for (const Seat& s : t.Seats)
            before.push_back(s.RoundPoint);
        ASSERT_TRUE(t.EndRound());
        EXPECT_FALSE(t.EndRound()) << "once a round";
        for (int s = 0; s < 4; ++s)
            EXPECT_EQ(t.Seats[s].RoundPoint - before[s], RoundPointOf(t.Finish[s].Ranking)) << "seat " << s;
        int sum = 0;
        for (const Seat& s : t.Seats) {
            sum += s.RoundPoint;
            EXPECT_EQ(s.PointProcess.size(), static_cast<size_t>(round));
        }
        EXPECT_EQ(sum, 4 * round);
        EXPECT_EQ(t.CurrentPhase() == Table::Phase::GameOver, round == 3);
    }
    EXPECT_FALSE(t.BeginRound(Deck(52))) << "the game is over";
    std::vector<int> totals;
    for (const Seat& s : t.Seats)
        totals.push_back(s.RoundPoint);
    for (int s = 0; s < 4; ++s)
        EXPECT_EQ(t.Seats[s].TotalRanking, TotalRankings(totals)[s]);
}

TEST(SevensTable, TheLastSeatInPlayIsPlacedAfterTheFinishers) {
    // Four seats; seat 0 goes out with its last card, then seat 1 passes itself out.
    Table t = Dealt({"D7 D8", "", "", ""}, RulesOf(4, false, true, true, 1));
    t.Seats[0].Cards = H("D8");  // a short hand, to reach the end of a round in a few turns
    ASSERT_TRUE(t.Select(0, ActionSelect::Play(CardID::D8)));
    const auto goal = t.Judge();
    ASSERT_TRUE(goal && goal->IsGoal);
    EXPECT_EQ(goal->Ranking, 1);
    ASSERT_TRUE(t.TurnManager());
    EXPECT_EQ(t.Info.TurnUid, 1);
    ASSERT_TRUE(t.Apply(1, ActionSelect::Pass()));
    ASSERT_TRUE(t.Apply(2, ActionSelect::Pass()));
    ASSERT_TRUE(t.Apply(3, ActionSelect::Pass()));
    const auto out = t.Apply(1, ActionSelect::Pass());
    ASSERT_TRUE(out);
    EXPECT_EQ(t.Finish[1].Ranking, 4);
    EXPECT_FALSE(out->IsRoundOver);
    EXPECT_EQ(out->TurnUid, 2);
    // Seat 2 passes itself out too: with two left, that ends the round at once.
    const auto last = t.Apply(2, ActionSelect::Pass());
    ASSERT_TRUE(last);
    EXPECT_TRUE(last->IsRoundOver);
    EXPECT_EQ(last->LastUid, 3);
    EXPECT_EQ(last->LastRanking, 2);
    EXPECT_EQ(t.Finish[2].Ranking, 3);
    EXPECT_FALSE(t.Finish[3].IsGoal);
    EXPECT_FALSE(t.Apply(3, ActionSelect::Pass())) << "no turns after the round";
}

}  // namespace
}  // namespace Tavirone::Sevens
