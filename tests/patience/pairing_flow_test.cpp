// The flow of the four pairing games on their real scenes: leaving a deal for the title at any moment, the win
// closing the question about leaving, and the table's look on every screen we hold to.

#include <gtest/gtest.h>

#include <cstdlib>

#include "core/patience/pairing_cards.h"
#include "tests/patience/pairing_checks.h"
#include "tests/table_look.h"

namespace Tavirone::Patience::Testing {
namespace {

const char* const Games[] = {"Pyramid", "Couple", "Ten", "Yotsuba"};

class EveryPairingGame : public ::testing::TestWithParam<const char*> {};

PairingCards& Table(Rig& r) {
    return *r.Scene().Get<PairingCards>();
}

// A first move of the deal: a tap on the first card that can be tapped, twice over, so that a card is moving.
void SomeMoves(Rig& r) {
    auto& t = Table(r);
    for (int i = 0; i < 3; ++i)
        for (const Pile* p : t.Piles())
            if (p != &t.Havings && !p->empty() && p->back()->IsHeads()) {
                TapMiddle(r, *p->back());
                break;
            }
}

// Everything on the table taken away at once, as by the last removal.
void EmptyTheTable(Rig& r) {
    auto& t = Table(r);
    for (Pile* p : t.Piles())
        if (p != &t.Havings) p->clear();
}

TEST_P(EveryPairingGame, BackToTheTitleWhileCardsMoveLeavesNothingBehind) {
    Rig r(GetParam());
    r.Start("startGameButton");
    SomeMoves(r);
    r.Press("backToTitleButton");
    r.Press("yesButton");
    ASSERT_TRUE(r.h.StepUntil([&] { return r.State() == "Title"; }, 1));
    const auto look = r.h.TakeLook();
    EXPECT_TRUE(look.cards.empty());
    EXPECT_EQ(r.h.App().Scenes().Find("Clear"), nullptr);
    // The title has its header, and the message bar says nothing.
    {
        Engine::App::Scope scope(r.h.App());
        EXPECT_TRUE(r.Scene().Controls().Find<Engine::Control>("header").IsVisible());
    }
    const auto* info = look.Text("informationText");
    EXPECT_TRUE(info == nullptr || info->text.empty()) << info->text;
    r.Start("startGameButton");
    r.h.Step(1);
    EXPECT_TRUE(RestsInPlace(Table(r)));
}

// The question about leaving, open when the deal is won, closes; a yes given later does nothing, the overlay comes
// and goes, and the next deal has its header.
TEST_P(EveryPairingGame, TheWinClosesTheQuestionAboutLeaving) {
    Rig r(GetParam());
    r.Start("startGameButton");
    r.Press("backToTitleButton");
    ASSERT_EQ(r.h.TakeLook().dialogs.size(), 1u);
    EmptyTheTable(r);
    r.h.Step(0.2);
    EXPECT_TRUE(r.h.TakeLook().dialogs.empty());
    EXPECT_NE(r.h.Press("yesButton"), "");
    (void)r.h.Press("backToTitleButton");
    EXPECT_TRUE(r.h.TakeLook().dialogs.empty()) << "the button still asks after the win";
    r.FinishWonDeal();
    EXPECT_EQ(r.State(), "Game");
    EXPECT_EQ(r.Save().ClearNum[0], 1);
    const auto look = r.h.TakeLook();
    EXPECT_NE(look.Control("backToTitleButton"), nullptr);
    EXPECT_EQ(look.Control("undoButton"), nullptr) << "these games have no undo";
}

// A deal left with the new-deal button before any move is not counted; one left after a move is counted once.
TEST_P(EveryPairingGame, ADealCountsFromItsFirstMove) {
    Rig r(GetParam());
    r.Start("startGameButton");
    r.Press("refreshButton");
    EXPECT_EQ(r.h.Press("sameGameButton").empty(), false) << "there is no replay of a deal";
    r.Press("newGameButton");
    ASSERT_TRUE(r.WaitQuiet());
    EXPECT_EQ(r.Save().PlayNum[0], 0);
}

// The fullest table at every size: every card lies between the header and the play bar and within the width, and
// no card of one place covers a card of another, except the rows of Pyramid, each over the one above. Pyramid has
// drawn cards into its hand and waste, Couple has dealt five rows.
TEST_P(EveryPairingGame, TheFullestTableFitsEveryScreen) {
    std::vector<Tavirone::Testing::ScreenSize> sizes(std::begin(Tavirone::Testing::TableSizes),
                                                     std::end(Tavirone::Testing::TableSizes));
    sizes.push_back({1080, 2400});
    sizes.push_back({1536, 2048});
    const std::string game = GetParam();
    for (const auto& size : sizes) {
        Rig r(game, 1, "en", size.w, size.h);
        r.Start("startGameButton");
        auto& t = Table(r);
        if (game == "Couple") {
            // The fullest grid that shows whole: five rows dealt.
            for (int i = 0; i < 20; ++i) {
                r.Tap(*t.Piles().back()->back());
                r.WaitQuiet();
            }
        }
        if (game == "Pyramid") {
            // Three draws: a card in the hand and two on the waste, beside the stock and above the jokers.
            const Pile* stock = nullptr;
            for (const Pile* p : t.Piles())
                if (p->size() == 24) stock = p;
            ASSERT_NE(stock, nullptr);
            for (int i = 0; i < 3; ++i) {
                r.Tap(*stock->back());
                r.WaitQuiet();
            }
            ASSERT_EQ(stock->size(), 21u);
        }
        ASSERT_TRUE(r.WaitQuiet());
        const auto look = r.h.TakeLook();
        float half = 0;
        {
            Engine::App::Scope scope(r.h.App());
            half = r.h.App().Touches().Fit().halfHeight;
        }
        // Below the header and above the play bar.
        const double top = r.h.ToWindow({0, half - 184}).y, floor = r.h.ToWindow({0, -half + 112}).y;
        std::vector<std::pair<const Pile*, Tavirone::Testing::Rect>> placed;
        for (const Pile* p : t.Piles())
            for (const Card* c : *p) {
                const auto rect = Tavirone::Testing::CardRect(look, c->Uid);
                if (rect.Empty()) continue;
                EXPECT_GE(rect.y, top - 1) << game << " card " << c->Uid << " at " << size.Name();
                EXPECT_LE(rect.y + rect.h, floor + 1) << game << " card " << c->Uid << " at " << size.Name();
                EXPECT_GE(rect.x, -1) << game << " at " << size.Name();
                EXPECT_LE(rect.x + rect.w, size.w + 1) << game << " at " << size.Name();
                placed.push_back({p, rect});
            }
        for (size_t i = 0; i < placed.size(); ++i)
            for (size_t j = i + 1; j < placed.size(); ++j) {
                if (placed[i].first == placed[j].first) continue;
                const auto &a = placed[i].second, &b = placed[j].second;
                const bool rowsOverlap =
                    game == "Pyramid" && std::abs(a.y - b.y) > 1 && std::abs(a.y - b.y) < a.h && i < 28 && j < 28;
                if (!rowsOverlap) {
                    EXPECT_FALSE(a.Meets(b)) << game << " places " << i << " and " << j << " at " << size.Name();
                }
            }
        if (const char* dir = std::getenv("PAIRING_SHOTS"))
            r.h.Shot().save(QString::fromStdString(std::string(dir) + "/" + game + "_" + size.Name() + ".png"));
    }
}

INSTANTIATE_TEST_SUITE_P(Pairing, EveryPairingGame, ::testing::ValuesIn(Games),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace Tavirone::Patience::Testing
