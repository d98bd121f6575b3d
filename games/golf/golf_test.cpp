/*
 * Tests the golf table through a rig that starts the scene, taps cards and presses buttons. One
 * test checks the rank rule on hand-made foundations, one the stock count across a move and its
 * undo, and the last plays a whole deal to the reward. To win on purpose, the last test copies the
 * dealt ranks into Solver and replays the moves it finds as taps.
 */
#include "games/golf/golf.h"

#include <gtest/gtest.h>

#include <set>

#include "core/saves/save_data_global.h"
#include "tests/patience/patience_rig.h"

namespace Tavirone::Golf {
namespace {

using Patience::Testing::Rig;

// A depth-first search over the deal on the table: the moves that win it (-1 the stock, else a column), or none.
struct Solver {
    std::array<std::vector<int>, 7> columns;  // ranks, bottom first
    std::vector<int> stock;                   // ranks, top last
    // Positions already entered. A success returns straight up through all the calls, so meeting
    // one of these again means that it led nowhere.
    std::set<std::vector<int>> seen;
    std::vector<int> moves;

    // heights holds the cards left in each column, drawn the stock cards used and top the rank on
    // the foundation. Each move uses up one card, so the recursion goes at most 35 + 16 = 51 deep.
    // On success moves holds the winning path in order.
    bool Solve(std::array<int, 7> heights, int drawn, int top) {
        bool empty = true;
        for (int hgt : heights)
            empty = empty && hgt == 0;
        if (empty) return true;
        std::vector<int> key(heights.begin(), heights.end());
        key.push_back(drawn);
        key.push_back(top);
        if (!seen.insert(key).second) return false;
        for (int c = 0; c < 7; ++c) {
            if (heights[c] == 0) continue;
            const int r = columns[c][heights[c] - 1];
            // The same wrapping rule as IsMovableToFoundations; the two have to agree, or the
            // replayed taps would be ignored.
            if ((r + 1) % 13 != top && (top + 1) % 13 != r) continue;
            auto next = heights;
            --next[c];
            moves.push_back(c);
            if (Solve(next, drawn, r)) return true;
            moves.pop_back();
        }
        if (drawn < static_cast<int>(stock.size())) {
            moves.push_back(-1);
            // The stock is drawn from its end: of 16 cards, drawn = 0 takes index 15 and drawn =
            // 15 takes index 0.
            if (Solve(heights, drawn + 1, stock[stock.size() - 1 - drawn])) return true;
            moves.pop_back();
        }
        return false;
    }
};

// An empty result means that no win exists. A fresh deal cannot give one for being already won,
// since its columns are filled.
std::vector<int> SolveTable(const CardsManager& g) {
    Solver s;
    std::array<int, 7> heights{};
    for (int c = 0; c < 7; ++c) {
        for (const Card* card : g.Fields[c])
            s.columns[c].push_back(Patience::RankValue(*card));
        heights[c] = static_cast<int>(g.Fields[c].size());
    }
    for (const Card* card : g.Pool)
        s.stock.push_back(Patience::RankValue(*card));
    if (!s.Solve(heights, 0, Patience::RankValue(*g.Foundations.back()))) return {};
    return s.moves;
}

TEST(Golf, NeighbouringRanksWrapRound) {
    Rig r("Golf");
    r.Start("startGameButton");
    auto& g = r.Cards<CardsManager>();
    // The foundation card comes from AllCards 13 to 25 and the tested card from 26 to 38, so the
    // two are different cards even when their ranks are equal.
    auto rank = [&](int rk) -> Card& { return *g.AllCards[13 + rk]; };
    struct Case {
        int top, card;
        bool fits;
    } cases[] = {{12, 0, true}, {12, 11, true}, {12, 10, false}, {0, 1, true},
                 {0, 12, true}, {6, 5, true},   {6, 7, true},    {6, 6, false}};
    for (const auto& c : cases) {
        g.Foundations = {&rank(c.top)};
        EXPECT_EQ(g.IsMovableToFoundations(*g.AllCards[26 + c.card]), c.fits) << c.top << " " << c.card;
    }
}

TEST(Golf, DealThenUndoRestoresTheStockCount) {
    Rig r("Golf");
    r.Start("startGameButton");
    auto& g = r.Cards<CardsManager>();
    for (const auto& column : g.Fields)
        EXPECT_EQ(column.size(), 5u);
    EXPECT_EQ(g.Pool.size(), 16u);
    EXPECT_EQ(r.h.TakeLook().Text("remainText")->text, "16");
    r.Tap(*g.Pool.back());
    r.WaitQuiet();
    EXPECT_EQ(r.h.TakeLook().Text("remainText")->text, "15");
    EXPECT_EQ(r.Save().PlayNum[0], 1);
    r.Press("undoButton");
    EXPECT_EQ(g.Pool.size(), 16u);
    // Undo has to restore the face as well as the place, because ToFoundation turned the card up.
    EXPECT_FALSE(g.Pool.back()->IsHeads());
    EXPECT_EQ(r.h.TakeLook().Text("remainText")->text, "16");
}

TEST(Golf, WonByTouchFromTitleToTheNextDeal) {
    Rig r("Golf");
    auto& profile = SaveDataGlobal::Instance();
    // The profile is a shared singleton, so the rewards are checked as differences from these
    // starting values.
    const int exp = profile.Experience, coin = profile.Coin;
    r.Start("startGameButton");
    auto& g = r.Cards<CardsManager>();
    std::vector<int> moves = SolveTable(g);
    // Not every deal can be won, so up to 20 new ones are dealt until the solver finds a path.
    for (int tries = 0; moves.empty() && tries < 20; ++tries) {
        r.Press("refreshButton");
        r.Press("newGameButton");
        r.WaitQuiet();
        moves = SolveTable(g);
    }
    ASSERT_FALSE(moves.empty()) << "no winnable deal in 20";
    // Dealing again without a move must not count as a play; the first move does that.
    EXPECT_EQ(r.Save().PlayNum[0], 0);
    for (int m : moves) {
        r.Tap(m < 0 ? *g.Pool.back() : *g.Fields[m].back());
        // A tap has settled when the game is back in play with no animation running, or when the
        // state has become GeneralWait, as it may after the winning move.
        ASSERT_TRUE(r.h.StepUntil([&] {
            return r.State() == "Game" && !r.h.App().Tweens().PlayingCount() ? true : r.State() == "GeneralWait";
        }));
    }
    r.h.Frame();
    EXPECT_EQ(r.Save().ClearNum[0], 1);
    r.FinishWonDeal();
    EXPECT_EQ(r.Save().PlayNum[0], 1);
    // Checked a second time to show that finishing the won deal does not count the clear twice.
    EXPECT_EQ(r.Save().ClearNum[0], 1);
    EXPECT_EQ(profile.Experience - exp, 10);
    EXPECT_EQ(profile.Coin - coin, 2);
}

}  // namespace
}  // namespace Tavirone::Golf
