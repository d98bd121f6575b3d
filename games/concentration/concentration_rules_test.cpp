// The rules on plain cards: which cards lie on the table and where, which card may be turned, how a pick is judged,
// and who wins a round and a game.

#include <gtest/gtest.h>

#include "games/concentration/concentration_test_util.h"
#include "games/concentration/rules.h"

namespace Tavirone::Concentration {
namespace {

using Testing::CardsOf;
using TestUtil::FieldOf;
using TestUtil::OrderOf;

// Every rank twice, spades and hearts in turn: slots 2k and 2k + 1 hold a pair.
const char* const Pairs = "SA HA S2 H2 S3 H3 S4 H4 S5 H5 S6 H6 S7 H7 S8 H8 S9 H9 S10 H10 SJ HJ SQ HQ SK HK";

TEST(ConcentrationRules, OnlySpadesAndHeartsLieOnTheTableAndAPairIsOneRank) {
    for (CardID c : CardsOf("SA SK HA H7 HK"))
        EXPECT_TRUE(IsTableCard(c)) << CardName(c);
    for (CardID c : CardsOf("DA C7 CK Joker"))
        EXPECT_FALSE(IsTableCard(c)) << CardName(c);
    struct Case {
        const char* cards;
        bool pair;
    };
    for (const Case& c :
         {Case{"S7 H7", true}, Case{"HK SK", true}, Case{"S7 H8", false}, Case{"SA SA", false}, Case{"SQ HK", false}}) {
        const auto two = CardsOf(c.cards);
        EXPECT_EQ(IsPair(two[0], two[1]), c.pair) << c.cards;
    }
}

// Rows of seven; the fourth row's five cards in the middle columns, slot 21 under slot 15.
TEST(ConcentrationRules, TheSlotsLieInFourRowsWithTheLastCentred) {
    struct Case {
        int slot, row, column;
    };
    for (const Case& c : {Case{0, 0, 0}, Case{6, 0, 6}, Case{7, 1, 0}, Case{15, 2, 1}, Case{20, 2, 6}, Case{21, 3, 1},
                          Case{25, 3, 5}}) {
        EXPECT_EQ(RowOf(c.slot), c.row) << c.slot;
        EXPECT_EQ(ColumnOf(c.slot), c.column) << c.slot;
    }
}

TEST(ConcentrationRules, ATableIsLaidFromEachTableCardOnce) {
    Table table;
    const auto order = OrderOf(FieldOf(Pairs));
    EXPECT_TRUE(table.Lay(order, 1));
    EXPECT_EQ(table.TurnUid(), 1);
    EXPECT_EQ(table.GetField()[3], CardID::H2);
    auto doubled = order;
    doubled[5] = doubled[4];
    auto diamond = order;
    diamond[0] = static_cast<int>(CardID::DA);
    for (const auto& bad : {doubled, diamond, std::vector<int>(order.begin(), order.end() - 1)})
        EXPECT_FALSE(table.Lay(bad, 0));
    EXPECT_FALSE(table.Lay(order, 2)) << "no third seat";
    EXPECT_EQ(table.TurnUid(), 1) << "a refused table changes nothing";
}

// A face-down card on the table may be turned; a gap, this pick's own card, a slot off the table may not; only the
// turn seat turns, and two cards at most.
TEST(ConcentrationRules, OnlyTheTurnSeatTurnsTwoDifferentFaceDownCards) {
    const Field field = FieldOf("SA HA . H2");
    const std::vector<int> turned{1};
    struct Case {
        int slot;
        bool may;
    };
    for (const Case& c : {Case{0, true}, Case{3, true}, Case{1, false}, Case{2, false}, Case{4, false}, Case{-1, false},
                          Case{26, false}})
        EXPECT_EQ(MayTurn(field, turned, c.slot), c.may) << c.slot;

    Table table;
    ASSERT_TRUE(table.Lay(OrderOf(FieldOf(Pairs)), 0));
    EXPECT_FALSE(table.Turn(1, 0)) << "not on turn";
    EXPECT_TRUE(table.Turn(0, 5));
    EXPECT_FALSE(table.Turn(0, 5)) << "the same card twice";
    EXPECT_FALSE(table.Judge()) << "one card is no pick";
    EXPECT_TRUE(table.Turn(0, 2));
    EXPECT_FALSE(table.Turn(0, 7)) << "a third card";
    EXPECT_EQ(table.Turned(), (std::vector<int>{5, 2}));
}

// A pair goes to the turn seat in slot order, whichever was turned first, and leaves two gaps; the seat keeps the
// turn. A miss leaves both cards in their slots and passes the turn.
TEST(ConcentrationRules, APairIsTakenAndKeepsTheTurnAMissPassesIt) {
    Table table;
    ASSERT_TRUE(table.Lay(OrderOf(FieldOf(Pairs)), 0));
    ASSERT_TRUE(table.Turn(0, 9));
    ASSERT_TRUE(table.Turn(0, 8));
    const auto pair = table.Judge();
    ASSERT_TRUE(pair);
    EXPECT_EQ(pair->index1, 8);
    EXPECT_EQ(pair->index2, 9);
    EXPECT_TRUE(pair->IsPair());
    EXPECT_EQ(table.Taken(0), CardsOf("S5 H5"));
    EXPECT_FALSE(table.GetField()[8]);
    EXPECT_FALSE(table.GetField()[9]);
    EXPECT_EQ(table.TurnUid(), 0);
    EXPECT_FALSE(table.Turn(0, 8)) << "a gap stays a gap";

    ASSERT_TRUE(table.Turn(0, 10));
    ASSERT_TRUE(table.Turn(0, 0));
    const auto miss = table.Judge();
    ASSERT_TRUE(miss);
    EXPECT_FALSE(miss->IsPair());
    EXPECT_EQ(miss->index1, 0);
    EXPECT_EQ(miss->rank2, Rank::R6);
    EXPECT_EQ(table.GetField()[10], CardID::S6);
    EXPECT_EQ(table.TurnUid(), 1);
    EXPECT_EQ(table.Taken(1).size(), 0u);
    EXPECT_TRUE(table.Turned().empty());
}

// The round ends with the table: more cards win it, and with one pair a rank there is always a winner.
TEST(ConcentrationRules, TheRoundGoesToMoreCardsOnceTheTableIsEmpty) {
    Table table;
    ASSERT_TRUE(table.Lay(OrderOf(FieldOf(Pairs)), 0));
    for (int p = 0; p < PairCount; ++p) {
        EXPECT_EQ(table.RoundWinner(), -1);
        // Seat 0 takes the first seven pairs, then misses once; seat 1 takes the other six.
        if (p == 7) {
            ASSERT_TRUE(table.Turn(0, 14) && table.Turn(0, 16));
            table.Judge();
        }
        const int seat = table.TurnUid();
        ASSERT_TRUE(table.Turn(seat, 2 * p));
        ASSERT_TRUE(table.Turn(seat, 2 * p + 1));
        table.Judge();
    }
    EXPECT_TRUE(table.IsEmpty());
    EXPECT_EQ(table.Taken(0).size(), 14u);
    EXPECT_EQ(table.Taken(1).size(), 12u);
    EXPECT_EQ(table.RoundWinner(), 0);
}

// More round wins; equal wins, more cards over the game; a full tie to the human.
TEST(ConcentrationRules, TheGameGoesToMoreWinsThenMoreCardsThenTheHuman) {
    struct Case {
        std::array<int, 2> wins, cards;
        int winner;
    };
    for (const Case& c : {Case{{2, 1}, {30, 48}, 0}, Case{{0, 1}, {12, 14}, 1}, Case{{5, 5}, {128, 132}, 1},
                          Case{{5, 5}, {132, 128}, 0}, Case{{5, 5}, {130, 130}, 0}})
        EXPECT_EQ(GameWinner(c.wins, c.cards), c.winner) << c.wins[0] << "-" << c.wins[1] << ", " << c.cards[0];
}

}  // namespace
}  // namespace Tavirone::Concentration
