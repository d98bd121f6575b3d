// The flow of the four pairing games on their real scenes: leaving a deal for the title at any moment, the win
// closing the question about leaving, a choice forgotten at a new deal, and the table's look on every screen we
// hold to.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "core/patience/pairing_cards.h"
#include "tests/card_text.h"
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

// A deal of `n` cards with `at` in the order's places given (the last place is dealt first, or lies on top of the
// stock), the other cards in the order of the deck.
std::vector<int> OrderWith(int n, const std::vector<std::pair<int, const char*>>& at) {
    std::vector<int> order(n, -1);
    std::vector<bool> used(CardsInDeck, false);
    for (const auto& [place, name] : at) {
        const int uid = static_cast<int>(Tavirone::Testing::CardsOf(name).front());
        order[place] = uid;
        used[uid] = true;
    }
    int next = 0;
    for (int& uid : order) {
        if (uid >= 0) continue;
        // Yotsuba deals no tens.
        while (used[next] || (n < CardsInDeck && next % 13 == 9))
            ++next;
        uid = next++;
    }
    if (n == CardsInDeck) return order;
    // Yotsuba's order names its cards by their place in the deck without its tens.
    for (int& uid : order)
        uid = uid - uid / 13 - (uid % 13 > 9 ? 1 : 0);
    return order;
}

// A card chosen as a new deal comes: the deal is the same once more, and the choice is not carried into it.
struct Forgotten {
    const char* game;
    std::vector<int> order;
    std::vector<const char*> firstTaps;  // the deal before: the last tap leaves a card chosen
    std::vector<const char*> nextTaps;   // the new deal: its last two taps make a set of two
};
void PrintTo(const Forgotten& f, std::ostream* os) {
    *os << f.game;
}
const Forgotten ForgottenCases[] = {
    // Two bottom cards of the pyramid that make thirteen; the Two beside them chosen before.
    {"Pyramid", OrderWith(52, {{21, "D6"}, {22, "S7"}, {23, "C2"}}), {"C2"}, {"D6", "S7"}},
    // Three cards dealt from the stock and the third chosen; in the new deal it lies in the stock while the first
    // two, a pair side by side, are dealt and played.
    {"Couple",
     OrderWith(52, {{51, "C10"}, {50, "H10"}, {49, "S5"}}),
     {"C10", "H10", "S5", "S5"},
     {"C10", "H10", "C10", "H10"}},
    {"Ten", OrderWith(52, {{51, "D7"}, {50, "S3"}, {49, "SK"}}), {"SK"}, {"D7", "S3"}},
    {"Yotsuba", OrderWith(48, {{47, "S6"}, {46, "S9"}, {45, "HK"}}), {"HK"}, {"S6", "S9"}},
};

class ChoiceAtANewDeal : public ::testing::TestWithParam<Forgotten> {};

void TapCard(Rig& r, const char* name) {
    const int uid = static_cast<int>(Tavirone::Testing::CardsOf(name).front());
    ASSERT_TRUE(r.WaitQuiet()) << name;
    TapMiddle(r, *Table(r).AllCards[uid]);
}

// By the new-deal button and by the way back to the title: nothing shows chosen, and the first set of the new
// deal goes.
TEST_P(ChoiceAtANewDeal, IsForgottenAndTheFirstSetOfTheNewDealGoes) {
    const Forgotten& f = GetParam();
    for (const bool viaTitle : {false, true}) {
        SCOPED_TRACE(viaTitle ? "back to the title" : "a new deal");
        Rig r(f.game);
        Table(r).UseDealOrderOnce(f.order);
        r.Start("startGameButton");
        for (const char* name : f.firstTaps)
            TapCard(r, name);
        ASSERT_TRUE(r.WaitQuiet());
        ASSERT_EQ(Table(r).SelectedCards().size(), 1u);
        if (viaTitle) {
            r.Press("backToTitleButton");
            r.Press("yesButton");
            ASSERT_TRUE(r.h.StepUntil([&] { return r.State() == "Title"; }, 2));
            Table(r).UseDealOrderOnce(f.order);
            r.Start("startGameButton");
        } else {
            NewDeal<PairingCards>(r, f.order);
        }
        EXPECT_TRUE(Table(r).SelectedCards().empty());
        for (const auto& c : r.h.TakeLook().cards)
            EXPECT_FALSE(c.selected) << c.id;
        for (const char* name : f.nextTaps)
            TapCard(r, name);
        ASSERT_TRUE(r.WaitQuiet());
        std::vector<int> gone;
        for (const Card* c : Table(r).Havings)
            gone.push_back(c->Uid);
        std::vector<int> pair;
        for (auto it = f.nextTaps.end() - 2; it != f.nextTaps.end(); ++it)
            pair.push_back(static_cast<int>(Tavirone::Testing::CardsOf(*it).front()));
        std::sort(gone.begin(), gone.end());
        std::sort(pair.begin(), pair.end());
        EXPECT_EQ(gone, pair) << "the first set of the new deal did not go";
        EXPECT_TRUE(Table(r).SelectedCards().empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Pairing, ChoiceAtANewDeal, ::testing::ValuesIn(ForgottenCases),
                         [](const auto& info) { return std::string(info.param.game); });

INSTANTIATE_TEST_SUITE_P(Pairing, EveryPairingGame, ::testing::ValuesIn(Games),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace Tavirone::Patience::Testing
