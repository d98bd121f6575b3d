// Checks that hold for all six patience games, on their real scenes: a seeded monkey never loses or doubles a
// card, undoing everything gives the dealt position and "same deal" gives it card for card; and the flow's own
// rules about counting plays and leaving after a win.

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/random.h"
#include "tests/patience/patience_rig.h"

namespace Tavirone::Patience::Testing {
namespace {

struct Game {
    const char* scene;
    const char* start;
    size_t cards;
};
const Game Games[] = {{"Klondike", "flip3StartButton", 52},   {"Yukon", "startGameButton", 52},
                      {"Freecell", "gameStartButton", 52},    {"Spider", "hardStartButton", 104},
                      {"Calculation", "gameStartButton", 52}, {"Golf", "startGameButton", 52}};

class EveryPatienceGame : public ::testing::TestWithParam<Game> {};

// Random touches anywhere on the table: taps, double taps, drags that end anywhere (on a button too), and now
// and then undo, Auto or a new deal.
void Monkey(Rig& r, const Game& g, uint32_t seed, int actions) {
    const size_t cards = g.cards;
    Engine::Random rng(seed);
    auto& h = r.h;
    auto check = [&](int i) {
        Engine::App::Scope scope(h.App());
        ASSERT_TRUE(r.EveryCardOnce(cards)) << "seed " << seed << " action " << i;
    };
    for (int i = 0; i < actions; ++i) {
        const float x = rng.Range(10.0f, 630.0f), y = rng.Range(180.0f, 1130.0f);
        const int kind = rng.Range(0, 10);
        if (kind < 4) {
            h.Tap(x, y);
        } else if (kind < 5) {
            h.Tap(x, y);
            h.Tap(x, y);
        } else if (kind < 8) {
            h.Down(x, y);
            const float x2 = rng.Range(0.0f, 640.0f), y2 = rng.Range(100.0f, 1136.0f);
            for (int k = 1; k <= 6; ++k) {
                h.Move(x + (x2 - x) * k / 6, y + (y2 - y) * k / 6);
                check(i);
            }
            h.Up();
        } else if (kind < 9) {
            h.Press("undoButton");
        } else {
            (void)h.Press("autoButton");
        }
        check(i);
        for (int f = 0; f < rng.Range(0, 20); ++f) {
            h.Frame();
            check(i);
        }
        if (r.State() == "Title") r.Press(g.start);
    }
}

TEST_P(EveryPatienceGame, MonkeyNeverLosesOrDoublesACard) {
    const Game g = GetParam();
    for (uint32_t seed : {11u, 12u}) {
        Rig r(g.scene, seed);
        r.Start(g.start);
        Monkey(r, g, seed, 120);
    }
}

TEST_P(EveryPatienceGame, UndoToTheStartGivesTheDealAndSameDealRepeatsIt) {
    const Game g = GetParam();
    Rig r(g.scene, 5);
    r.Start(g.start);
    auto& t = r.Table();
    const auto dealt = PileUids(t);
    Monkey(r, g, 5, 60);
    r.WaitQuiet();
    if (r.Manager().IsDealWon()) GTEST_SKIP() << "the monkey won";
    for (int i = 0; i < 2000 && t.CanUndo(); ++i) {
        (void)r.h.Press("undoButton");
        r.WaitQuiet(2);
    }
    // Every pile holds the dealt cards again, in their order and on the side they were dealt.
    EXPECT_EQ(PileUids(t), dealt);
    r.Press("refreshButton");
    r.Press("sameGameButton");
    ASSERT_TRUE(r.WaitQuiet());
    EXPECT_EQ(PileUids(t), dealt);
}

// On the three screens the app is made for, in both languages' layouts alike: every cell lies between the header
// and the play bar and inside the width, and no cell overlaps another, or one touch would be read twice.
TEST_P(EveryPatienceGame, CellsStayApartAndOnTheTableOnEveryScreen) {
    const Game g = GetParam();
    for (auto [w, hgt] : {std::pair{640, 1136}, {1080, 2400}, {1536, 2048}}) {
        Rig r(g.scene, 3, "en", w, hgt);
        r.Start(g.start);
        Engine::App::Scope scope(r.h.App());
        const float half = r.h.App().Touches().Fit().halfHeight;
        const auto& cells = r.Table().Cells();
        for (size_t i = 0; i < cells.size(); ++i) {
            const Engine::Bounds& b = cells[i].bounds;
            EXPECT_GE(b.Left(), -320.5f) << cells[i].name << " at " << w << "x" << hgt;
            EXPECT_LE(b.Right(), 320.5f) << cells[i].name << " at " << w << "x" << hgt;
            EXPECT_LE(b.Top(), half - 184) << cells[i].name << " at " << w << "x" << hgt;
            EXPECT_GE(b.Bottom(), -half + 112) << cells[i].name << " at " << w << "x" << hgt;
            for (size_t j = i + 1; j < cells.size(); ++j)
                EXPECT_FALSE(b.Intersects(cells[j].bounds))
                    << cells[i].name << " and " << cells[j].name << " at " << w << "x" << hgt;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Patience, EveryPatienceGame, ::testing::ValuesIn(Games),
                         [](const auto& info) { return std::string(info.param.scene); });

// The flow, once on Golf, whose every move is one tap.
TEST(PatienceFlow, ReplayOfAWonDealCountsAsANewPlay) {
    Rig r("Golf");
    r.Start("startGameButton");
    auto& t = r.Table();
    auto& pool = *t.Piles()[0];
    const auto dealt = PileUids(t);
    r.Tap(*pool.back());
    r.WaitQuiet();
    EXPECT_EQ(r.Save().PlayNum[0], 1);
    // Same deal after a started deal: no new count.
    r.Press("refreshButton");
    r.Press("sameGameButton");
    r.WaitQuiet();
    EXPECT_EQ(PileUids(t), dealt);
    r.Tap(*pool.back());
    r.WaitQuiet();
    EXPECT_EQ(r.Save().PlayNum[0], 1);
    // The deal is won (the last column card goes up), and in the pause before the overlay the player asks for
    // this deal again: the next deal is the same one, and its first move counts a new play.
    for (auto* p : t.Piles())
        if (p != t.Piles()[0] && p != t.Piles()[1]) p->clear();
    ASSERT_TRUE(r.h.StepUntil([&] { return r.Manager().IsDealWon(); }, 1));
    EXPECT_EQ(r.State(), "GeneralWait");
    r.Press("refreshButton");
    r.Press("sameGameButton");
    r.FinishWonDeal();
    EXPECT_EQ(PileUids(t), dealt);
    r.Tap(*pool.back());
    r.WaitQuiet();
    EXPECT_EQ(r.Save().PlayNum[0], 2);
    EXPECT_EQ(r.Save().ClearNum[0], 1);
}

TEST(PatienceFlow, TheWinClosesTheQuestionAboutLeavingAndItsButtonWaits) {
    Rig r("Golf");
    r.Start("startGameButton");
    r.Press("backToTitleButton");
    ASSERT_EQ(r.h.TakeLook().dialogs.size(), 1u);
    // The deal is won while the question is open (the last column card went up as the player asked).
    for (auto* p : r.Table().Piles())
        if (p != r.Table().Piles()[0] && p != r.Table().Piles()[1]) p->clear();
    r.h.Step(0.2);
    EXPECT_TRUE(r.h.TakeLook().dialogs.empty());
    EXPECT_NE(r.h.Press("yesButton"), "");
    ASSERT_TRUE(r.h.StepUntil([&] { return r.h.App().Scenes().Find("Clear") != nullptr; }, 3));
    r.FinishWonDeal();
    EXPECT_EQ(r.State(), "Game");
}

TEST(PatienceFlow, TimerShowsTheGameTimeInTheOverlayAndBestTimes) {
    EXPECT_EQ(ClockText(61), "1:01");
    EXPECT_EQ(ClockText(6000), "99:59");
    // Klondike times its deals: the clock starts at the first move, runs in the play bar, and the win shows the
    // time in the overlay and enters it into the best times.
    Rig r("Klondike");
    r.Start("flip1StartButton");
    EXPECT_EQ(r.h.TakeLook().Text("timeText")->text, "0:00");
    r.h.Step(5);
    EXPECT_EQ(r.h.TakeLook().Text("timeText")->text, "0:00");  // not before the first move
    r.Tap(r.Cell("PoolCol"));
    r.WaitQuiet();
    r.h.Step(61);
    EXPECT_EQ(r.h.TakeLook().Text("timeText")->text, "1:01");
    auto& piles = r.Table().Piles();
    std::vector<Card*> all;
    for (auto* p : piles) {
        all.insert(all.end(), p->begin(), p->end());
        p->clear();
    }
    // Klondike lists its stock and waste, then its four foundations; each takes one suit, Ace to King.
    std::sort(all.begin(), all.end(), [](const Card* a, const Card* b) { return a->Uid < b->Uid; });
    for (size_t i = 0; i < all.size(); ++i)
        piles[2 + i / 13]->push_back(all[i]);
    ASSERT_TRUE(r.h.StepUntil([&] { return r.h.App().Scenes().Find("Clear") != nullptr; }, 3));
    const std::string detail = r.h.TakeLook().Text("clearDetail")->text;
    EXPECT_NE(detail.find(" 1:01"), std::string::npos) << detail;
    EXPECT_EQ(r.Save().HighScore.values[0], 61);
    Engine::App::Scope scope(r.h.App());
    EXPECT_EQ(r.Save().HighScore.dates[0], TodayText());

    TopFive t;
    EXPECT_EQ(t.Enter(90, "2024/01/01"), 0);
    EXPECT_EQ(t.Enter(60, "2024/01/02"), 0);
    EXPECT_EQ(t.Enter(60, "2024/01/03"), 0);  // an equal time ranks before the older
    EXPECT_EQ(t.Enter(120, "2024/01/04"), 3);
    EXPECT_EQ(t.Enter(200, "2024/01/05"), 4);
    EXPECT_EQ(t.Enter(300, "2024/01/06"), -1);
    EXPECT_EQ(t.dates[0], "2024/01/03");
    EXPECT_EQ(t.values[4], 200);
}

}  // namespace
}  // namespace Tavirone::Patience::Testing
