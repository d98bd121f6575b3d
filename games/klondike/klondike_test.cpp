#include "games/klondike/klondike.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/saves/save_data_global.h"
#include "tests/patience/patience_rig.h"

namespace Tavirone::Klondike {
namespace {

using Patience::Testing::Rig;

int Uid(Suit s, int rank) {
    return static_cast<int>(s) * 13 + rank;
}

// Columns of 7s to Kings, each falling in rank to its top, and a stock that turns up the Aces to 6s in order:
// every card can go home by stock taps and the Auto button alone.
std::vector<int> EasyDeal() {
    std::vector<int> order;
    for (int rank = 12; rank >= 6; --rank)
        for (int s = 0; s < 4; ++s)
            order.push_back(Uid(static_cast<Suit>(s), rank));
    std::vector<int> draws;
    for (int rank = 0; rank <= 5; ++rank)
        for (int s = 0; s < 4; ++s)
            draws.push_back(Uid(static_cast<Suit>(s), rank));
    order.insert(order.end(), draws.rbegin(), draws.rend());
    return order;
}

struct KlondikeRig : Rig {
    KlondikeRig() : Rig("Klondike") {}
    CardsManager& K() { return Cards<CardsManager>(); }
};

TEST(Klondike, DealLaysOutSevenColumnsAndTheStock) {
    KlondikeRig r;
    r.Start("flip1StartButton");
    auto& k = r.K();
    for (int j = 0; j < 7; ++j) {
        ASSERT_EQ(k.Tableau[j].size(), static_cast<size_t>(j + 1));
        for (int n = 0; n <= j; ++n)
            EXPECT_EQ(k.Tableau[j][n]->IsHeads(), n == j);
    }
    EXPECT_EQ(k.Pool.size(), 24u);
    EXPECT_TRUE(r.EveryCardOnce(52));
    EXPECT_EQ(r.h.TakeLook().Text("timeText")->text, "0:00");
}

TEST(Klondike, RulesOfColumnsAndFoundations) {
    KlondikeRig r;
    r.Start("flip1StartButton");
    auto& k = r.K();
    auto card = [&](Suit s, int rank) -> Card& { return *k.AllCards[Uid(s, rank)]; };
    for (auto& t : k.Tableau)
        t.clear();
    for (auto& f : k.Foundations)
        f.clear();
    EXPECT_TRUE(k.IsAbleToMoveToTableau(0, card(Suit::Heart, 12)));
    EXPECT_FALSE(k.IsAbleToMoveToTableau(0, card(Suit::Heart, 11)));
    k.Tableau[1].push_back(&card(Suit::Spade, 7));
    EXPECT_TRUE(k.IsAbleToMoveToTableau(1, card(Suit::Heart, 6)));
    EXPECT_TRUE(k.IsAbleToMoveToTableau(1, card(Suit::Diamond, 6)));
    EXPECT_FALSE(k.IsAbleToMoveToTableau(1, card(Suit::Club, 6)));
    EXPECT_FALSE(k.IsAbleToMoveToTableau(1, card(Suit::Heart, 5)));
    EXPECT_TRUE(k.IsAbleToMoveToFoundations(0, card(Suit::Club, 0)));
    EXPECT_FALSE(k.IsAbleToMoveToFoundations(0, card(Suit::Club, 1)));
    k.Foundations[0].push_back(&card(Suit::Club, 0));
    EXPECT_TRUE(k.IsAbleToMoveToFoundations(0, card(Suit::Club, 1)));
    EXPECT_FALSE(k.IsAbleToMoveToFoundations(0, card(Suit::Spade, 1)));
}

TEST(Klondike, WonByTouchFromTitleToTheNextDeal) {
    KlondikeRig r;
    auto& profile = SaveDataGlobal::Instance();
    const int exp = profile.Experience, coin = profile.Coin;
    r.K().UseDealOrderOnce(EasyDeal());
    r.Start("flip1StartButton");
    auto& k = r.K();
    while (!k.Pool.empty()) {
        r.Tap(r.Cell("PoolCol"));
        ASSERT_TRUE(r.WaitQuiet());
        r.Press("autoButton");
        ASSERT_TRUE(r.WaitQuiet());
    }
    for (int i = 0; i < 40 && !k.JudgeClear(); ++i) {
        r.Press("autoButton");
        r.WaitQuiet(5);
    }
    ASSERT_TRUE(k.JudgeClear());
    // The win is counted in the next quiet frame, at once.
    r.h.Frame();
    EXPECT_EQ(r.Save().PlayNum[0], 1);
    EXPECT_EQ(r.Save().ClearNum[0], 1);
    EXPECT_GT(r.Save().HighScore.values[0], 0);
    r.FinishWonDeal();
    EXPECT_EQ(profile.Experience - exp, 5);
    EXPECT_EQ(profile.Coin - coin, 2);
    EXPECT_EQ(r.Save().PlayNum[0], 1);
    EXPECT_EQ(r.Save().ClearNum[0], 1);
    EXPECT_EQ(r.Save().GetInt("ClearNum"), 1);
    EXPECT_TRUE(r.EveryCardOnce(52));
}

// The "Clear" overlay takes every tap, those where the clock and the play buttons lay under it too: none of them
// may keep it up or act beneath it.
TEST(Klondike, TheWinOverlayGoesAtATapWhereverThePlayBarLay) {
    KlondikeRig r;
    r.Start("flip1StartButton");
    std::vector<std::pair<std::string, Engine::Vec2>> spots;
    {
        const auto look = r.h.TakeLook();
        for (const char* name : {"refreshButton", "undoButton", "autoButton"}) {
            const auto* c = look.Control(name);
            ASSERT_NE(c, nullptr) << name;
            spots.push_back({name, {float(c->rect[0] + c->rect[2] / 2), float(c->rect[1] + c->rect[3] / 2)}});
        }
        const auto* clock = look.Text("timeText");
        ASSERT_NE(clock, nullptr);
        spots.push_back(
            {"timeText", {float(clock->rect[0] + clock->rect[2] / 2), float(clock->rect[1] + clock->rect[3] / 2)}});
    }
    for (const auto& [name, spot] : spots) {
        SCOPED_TRACE(name);
        auto& k = r.K();
        for (auto* p : k.Piles())
            p->clear();
        for (int s = 0; s < 4; ++s)
            for (int rank = 0; rank < 13; ++rank)
                k.Foundations[s].push_back(k.AllCards[Uid(static_cast<Suit>(s), rank)]);
        ASSERT_TRUE(r.h.StepUntil([&] { return r.h.App().Scenes().Find("Clear") != nullptr; }, 3));
        r.h.Step(0.5);
        r.h.Tap(spot.x, spot.y);
        ASSERT_TRUE(r.h.StepUntil([&] { return r.h.App().Scenes().Find("Clear") == nullptr; }, 2)) << "still up";
        for (int i = 0; i < 600 && r.State() != "Game"; ++i)
            if (r.h.Press("adCloseButton").empty()) r.h.Frame();
        ASSERT_TRUE(r.WaitQuiet());
        const auto look = r.h.TakeLook();
        EXPECT_TRUE(look.dialogs.empty());
        EXPECT_FALSE(look.Control("undoButton")->enabled);
    }
}

// On a taller screen the covered cards and the runs stand further apart: a long column (six covered cards under a
// run from King to Ace) grows until it takes most of the free height, never past it, up to the most steps.
TEST(Klondike, ColumnStepsGrowWithTheFreeHeight) {
    for (auto [w, hgt] : {std::pair{640, 1136}, {1080, 2400}, {1536, 2048}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(hgt));
        Rig r("Klondike", 1, "en", w, hgt);
        r.Start("flip1StartButton");
        Engine::App::Scope scope(r.h.App());
        const DrawPosition dp = r.Cards<CardsManager>().Layout();
        const float down = dp.IntervalTableauReverseY, up = dp.IntervalTableauY;
        EXPECT_GE(down, 14);
        EXPECT_GE(up, 40);
        EXPECT_LE(down, CardsManager::MostReverseStep);
        EXPECT_LE(up, CardsManager::MostStep);
        const float room = dp.Tableau.y - CardBase::ActualHeight() / 2 - dp.limitFieldY;
        const float longColumn = 6 * down + 12 * up;
        if (down > 14 || up > 40) {
            EXPECT_LE(longColumn, room + 0.5f);
        }
        if (down < CardsManager::MostReverseStep || up < CardsManager::MostStep) {
            EXPECT_GE(longColumn, 0.9f * room);
        }
        // The deal's columns use the steps.
        const auto& column = r.Cards<CardsManager>().Tableau[6];
        EXPECT_FLOAT_EQ(column[0]->ToY - column[1]->ToY, down);
    }
}

TEST(Klondike, TurningThreeFansTheNewGroup) {
    KlondikeRig r;
    r.Start("flip3StartButton");
    auto& k = r.K();
    r.Tap(r.Cell("PoolCol"));
    r.WaitQuiet();
    r.Tap(r.Cell("PoolCol"));
    r.WaitQuiet();
    ASSERT_EQ(k.Discard.size(), 6u);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(k.Discard[i]->DiscardIndex, i < 3 ? 0 : i - 3);
    EXPECT_EQ(r.Save().PlayNum[0], 1);
}

TEST(Klondike, UndoingEverythingGivesTheDealAndTheSameDealRepeatsIt) {
    KlondikeRig r;
    r.Start("flip1StartButton");
    auto& k = r.K();
    const auto dealt = Patience::Testing::PileUids(k);
    for (int i = 0; i < 30; ++i) {
        r.Tap(r.Cell("PoolCol"));
        r.WaitQuiet();
    }
    EXPECT_NE(Patience::Testing::PileUids(k), dealt);
    while (k.CanUndo()) {
        r.Press("undoButton");
        r.WaitQuiet();
    }
    EXPECT_EQ(Patience::Testing::PileUids(k), dealt);
    r.Press("refreshButton");
    r.Press("sameGameButton");
    r.WaitQuiet();
    EXPECT_EQ(Patience::Testing::PileUids(k), dealt);
    // The replay of a started deal does not count again.
    r.Tap(r.Cell("PoolCol"));
    r.WaitQuiet();
    EXPECT_EQ(r.Save().PlayNum[0], 1);
}

TEST(Klondike, DraggedCardStaysUnderTheFingerAndAReleaseOverAControlEndsTheDrag) {
    KlondikeRig r;
    r.Start("flip1StartButton");
    auto& k = r.K();
    Card& top = *k.Tableau[3].back();
    const auto b = top.Bounds();
    const auto grab = r.h.ToWindow({b.center.x, b.Top() - 6});
    r.h.Down(grab.x, grab.y);
    r.h.Move(grab.x + 40, grab.y + 200);
    // In the frame of the move, the card has gone with the finger.
    const auto now = r.h.ToWindow({top.X(), top.Bounds().Top() - 6});
    EXPECT_NEAR(now.x, grab.x + 40, 1.5);
    EXPECT_NEAR(now.y, grab.y + 200, 1.5);
    // Let go over the undo button: no drop, the card is back, and nothing is doubled.
    const auto look = r.h.TakeLook();
    const auto* undo = look.Control("undoButton");
    ASSERT_NE(undo, nullptr);
    r.h.Move(undo->rect[0] + undo->rect[2] / 2, undo->rect[1] + undo->rect[3] / 2);
    r.h.Up();
    r.h.Step(0.2);
    EXPECT_FALSE(k.IsDragging());
    EXPECT_EQ(k.Tableau[3].back(), &top);
    EXPECT_FLOAT_EQ(top.X(), top.ToX);
    r.Tap(r.Cell("PoolCol"));
    r.WaitQuiet();
    EXPECT_TRUE(r.EveryCardOnce(52));
}

TEST(Klondike, DoubleTapTakesOnlyAFaceUpCard) {
    KlondikeRig r;
    r.Start("flip1StartButton");
    auto& k = r.K();
    // An Ace face down on top of column 2, as in the frame after it is uncovered.
    Card& ace = *k.AllCards[Uid(Suit::Heart, 0)];
    for (auto* pile : k.Piles())
        std::erase(*pile, &ace);
    k.Tableau[2].push_back(&ace);
    ace.SetIsHeads(false);
    k.SetCardCoord();
    k.FixCardCoord();
    // The second tap of a double tap comes in the frame in which the Ace is still face down.
    r.Tap(ace);
    ace.SetIsHeads(false);
    r.Tap(ace);
    r.WaitQuiet();
    for (auto& f : k.Foundations)
        EXPECT_EQ(std::find(f.begin(), f.end(), &ace), f.end());
    // Turned up in that quiet frame, a double tap now sends it home.
    ASSERT_TRUE(ace.IsHeads());
    r.h.Step(0.5);
    r.DoubleTap(ace);
    r.WaitQuiet();
    EXPECT_EQ(k.Foundations[0].size(), 1u);
}

TEST(Klondike, ColumnSqueezesAboveTheButtonsAndSpreadsAgain) {
    KlondikeRig r;
    r.Start("flip1StartButton");
    auto& k = r.K();
    for (auto* p : k.Piles())
        p->clear();
    for (int i = 0; i < 6; ++i)
        k.Tableau[0].push_back(k.AllCards[39 + i]), k.AllCards[39 + i]->SetIsHeads(false);
    for (int i = 0; i < 24; ++i)
        k.Tableau[0].push_back(k.AllCards[i]), k.AllCards[i]->SetIsHeads(true);
    k.SetCardCoord();
    const auto dp = k.Layout();
    const float lowest = k.Tableau[0].back()->ToY - CardBase::ActualHeight() / 2;
    EXPECT_GE(lowest, dp.limitFieldY);
    EXPECT_LT(k.Tableau[0][7]->ToY - k.Tableau[0][8]->ToY, dp.IntervalTableauY);
    k.Tableau[0].resize(9);
    k.SetCardCoord();
    EXPECT_FLOAT_EQ(k.Tableau[0][7]->ToY - k.Tableau[0][8]->ToY, dp.IntervalTableauY);
}

}  // namespace
}  // namespace Tavirone::Klondike
