/*
 * Drives Calculation through a test rig, from the start button to the saved counts and rewards.
 * One test puts hand-built foundations to the move rule, one follows a waste pile move and its
 * undo, and one wins a whole deal stacked by StraightDeal. The stacked order has to be handed over
 * before the start button is pressed.
 */
#include "games/calculation/calculation.h"

#include <gtest/gtest.h>

#include "core/saves/save_data_global.h"
#include "tests/patience/patience_rig.h"

namespace Tavirone::Calculation {
namespace {

using Patience::Testing::Rig;

// A stock that turns up, in turn, the card each foundation wants next: every hand card goes straight home.
std::vector<int> StraightDeal() {
    std::vector<int> rest;
    for (int uid = 0; uid < 52; ++uid)
        if (uid != 0 && uid != 14 && uid != 28 && uid != 42) rest.push_back(uid);
    std::vector<bool> used(52, false);
    used[0] = used[14] = used[28] = used[42] = true;
    std::vector<int> plays;  // uids in the order they are played
    for (int step = 1; step < 13; ++step)
        for (int i = 0; i < 4; ++i) {
            // Zero-based rank of the foundation's card at this step: for i = 1, step = 6 it is (2
            // * 7 - 1) % 13 = 0, the Ace that follows the Queen.
            const int rank = ((i + 1) * (step + 1) - 1) % 13;
            for (int s = 0; s < 4; ++s)
                if (!used[s * 13 + rank]) {
                    used[s * 13 + rank] = true;
                    plays.push_back(s * 13 + rank);
                    break;
                }
        }
    // The hand takes the last card dealt, then the stock is drawn from its top.
    std::vector<int> order(48);
    // Entries are positions in rest, not uids: the first play is uid 1, which is rest[0], so
    // order[47] = 0.
    for (int k = 0; k < 48; ++k)
        order[47 - k] = static_cast<int>(std::find(rest.begin(), rest.end(), plays[k]) - rest.begin());
    return order;
}

TEST(Calculation, FoundationsCountInTheirSteps) {
    Rig r("Calculation");
    r.Start("gameStartButton");
    auto& c = r.Cards<CardsManager>();
    EXPECT_EQ(c.Pool.size(), 47u);
    EXPECT_EQ(c.Hand.size(), 1u);
    const int orders[4][13] = {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13},
                               {2, 4, 6, 8, 10, 12, 1, 3, 5, 7, 9, 11, 13},
                               {3, 6, 9, 12, 2, 5, 8, 11, 1, 4, 7, 10, 13},
                               {4, 8, 12, 3, 7, 11, 2, 6, 10, 1, 5, 9, 13}};
    for (int i = 0; i < 4; ++i) {
        Pile saved = c.Foundations[i];
        c.Foundations[i] = {c.AllCards[orders[i][0] - 1]};
        for (int j = 1; j < 13; ++j) {
            // Taken from another suit than the foundation's first card, since suit must not
            // matter.
            Card& next = *c.AllCards[13 * ((i + 1) % 4) + orders[i][j] - 1];
            EXPECT_TRUE(c.IsMovableToFoundations(i, next)) << i << " " << j;
            // One rank above the wanted card, with the King wrapping to the Ace: a wanted 6 gives
            // index 19, a 7.
            EXPECT_FALSE(c.IsMovableToFoundations(i, *c.AllCards[13 + orders[i][j] % 13])) << i << " " << j;
            c.Foundations[i].push_back(&next);
        }
        // Steps of one would wrap from King to Ace, so on the first foundation only its being
        // complete can refuse this card.
        EXPECT_FALSE(c.IsMovableToFoundations(i, *c.AllCards[0]));
        c.Foundations[i] = saved;
    }
}

TEST(Calculation, HandCardToAPileThenUndoTakesBackThePlayAndTheDraw) {
    Rig r("Calculation");
    r.Start("gameStartButton");
    auto& c = r.Cards<CardsManager>();
    Card* hand = c.Hand.front();
    // The back of the pool is its top, so this is the card the coming draw must bring.
    Card* next = c.Pool.back();
    r.Tap(*hand);
    r.Tap(r.Cell("FieldsCol[2]"));
    // Between the move and the draw undo is refused.
    EXPECT_FALSE(c.CanUndo());
    r.WaitQuiet();
    EXPECT_EQ(c.Fields[2].back(), hand);
    EXPECT_EQ(c.Hand.front(), next);
    r.Press("undoButton");
    r.WaitQuiet();
    EXPECT_EQ(c.Hand.front(), hand);
    EXPECT_EQ(c.Pool.back(), next);
    EXPECT_FALSE(next->IsHeads());
    EXPECT_TRUE(c.Fields[2].empty());
    EXPECT_TRUE(r.EveryCardOnce(52));
}

TEST(Calculation, WonByTouchFromTitleToTheNextDeal) {
    Rig r("Calculation");
    auto& profile = SaveDataGlobal::Instance();
    // The profile is shared, so rewards are checked as differences from these values.
    const int exp = profile.Experience, coin = profile.Coin;
    r.Cards<CardsManager>().UseDealOrderOnce(StraightDeal());
    r.Start("gameStartButton");
    auto& c = r.Cards<CardsManager>();
    for (int moves = 0; moves < 48; ++moves) {
        ASSERT_EQ(c.Hand.size(), 1u) << moves;
        Card& hand = *c.Hand.front();
        int target = -1;
        // The first match need not be the foundation the card was planned for: the first 6, meant
        // for the third, goes onto the second, which just took a 4. The next 6 then fills the
        // third.
        for (int i = 0; i < 4 && target < 0; ++i)
            if (c.IsMovableToFoundations(i, hand)) target = i;
        ASSERT_GE(target, 0) << moves;
        const auto& cell = r.Cell("FoundationsCol[" + std::to_string(target) + "]");
        if (moves % 2) {
            r.Drag(hand, cell.bounds.center);
        } else {
            r.Tap(hand);
            r.Tap(cell);
        }
        ASSERT_TRUE(r.h.StepUntil([&] { return r.State() == "GeneralWait" || r.WaitQuiet(0.02); }));
    }
    r.h.Frame();
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(c.Foundations[i].size(), 13u) << i;
    EXPECT_EQ(r.Save().ClearNum[0], 1);
    r.FinishWonDeal();
    EXPECT_EQ(r.Save().PlayNum[0], 1);
    // Still one: finishing the deal must not count the win again.
    EXPECT_EQ(r.Save().ClearNum[0], 1);
    EXPECT_EQ(profile.Experience - exp, 30);
    EXPECT_EQ(profile.Coin - coin, 5);
}

}  // namespace
}  // namespace Tavirone::Calculation
