#include "games/freecell/freecell.h"

#include <vector>

#include <gtest/gtest.h>

#include "core/saves/save_data_global.h"
#include "tests/patience/patience_rig.h"

namespace Tavirone::Freecell {
namespace {

using Patience::Testing::Rig;

// Every column falls in rank to its top, the Aces on top: one move, and the rest goes home by itself.
std::vector<int> FallingDeal() {
    std::vector<int> order;
    for (int rank = 12; rank >= 0; --rank)
        for (int s = 0; s < 4; ++s)
            order.push_back(s * 13 + rank);
    return order;
}

struct FreecellRig : Rig {
    FreecellRig() : Rig("Freecell") {}
    CardsManager& F() { return Cards<CardsManager>(); }
    Card& C(Suit s, int rank) { return *F().AllCards[static_cast<int>(s) * 13 + rank]; }
    // Lays out columns given as cards, the rest of the table empty.
    void Lay(const std::vector<std::vector<Card*>>& columns) {
        auto& f = F();
        for (auto* p : f.Piles())
            p->clear();
        for (size_t c = 0; c < columns.size(); ++c)
            f.Field[c] = columns[c];
        f.SetCardCoord();
        f.FixCardCoord();
        f.SetSortingOrderAll();
    }
};

TEST(Freecell, DealsEveryCardFaceUpInto7And6) {
    FreecellRig r;
    r.Start("gameStartButton");
    for (int c = 0; c < 8; ++c) {
        EXPECT_EQ(r.F().Field[c].size(), c < 4 ? 7u : 6u);
        for (const Card* card : r.F().Field[c])
            EXPECT_TRUE(card->IsHeads());
    }
}

TEST(Freecell, LimitOnMovingSeveralCards) {
    FreecellRig r;
    r.Start("gameStartButton");
    auto& f = r.F();
    // A run of five from the 9 of spades, with a red 10 to go onto.
    std::vector<Card*> run = {&r.C(Suit::Spade, 8), &r.C(Suit::Heart, 7), &r.C(Suit::Club, 6), &r.C(Suit::Diamond, 5),
                              &r.C(Suit::Spade, 4)};
    std::vector<std::vector<Card*>> cols(8);
    cols[0] = {&r.C(Suit::Club, 12)};
    cols[0].insert(cols[0].end(), run.begin(), run.end());
    cols[1] = {&r.C(Suit::Heart, 9)};
    for (int c = 2; c < 8; ++c)
        cols[c] = {&r.C(static_cast<Suit>(c % 4), c + 1)};
    f.Freecell[0] = {&r.C(Suit::Diamond, 12)};
    r.Lay(cols);
    f.Freecell[0] = {&r.C(Suit::Diamond, 12)};
    // Three empty free cells, no empty column: four cards at once, not five.
    EXPECT_TRUE(f.IsAbleToMoveMultiCards(0, 1, 4, false));
    EXPECT_FALSE(f.IsAbleToMoveMultiCards(0, 1, 5, false));
    EXPECT_EQ(f.GetFieldSequenceBaseIndex(0), 1);
    r.Drag(*f.Field[0][1], {f.Field[1].back()->X(), f.Field[1].back()->Y() - 32});
    r.WaitQuiet();
    EXPECT_EQ(f.Field[0].size(), 6u);
    EXPECT_NE(r.h.TakeLook().Text("informationText")->text.find("4"), std::string::npos);
    size_t cards = 0;
    for (const auto* p : f.Piles())
        cards += p->size();
    EXPECT_EQ(cards, 14u);
}

TEST(Freecell, UndoAfterAnAutomaticMovePausesThem) {
    FreecellRig r;
    r.Start("gameStartButton");
    auto& f = r.F();
    std::vector<std::vector<Card*>> cols(8);
    cols[0] = {&r.C(Suit::Heart, 12), &r.C(Suit::Spade, 0)};
    cols[1] = {&r.C(Suit::Club, 12), &r.C(Suit::Spade, 1)};
    cols[2] = {&r.C(Suit::Diamond, 12)};
    r.Lay(cols);
    r.DoubleTap(r.C(Suit::Spade, 0));
    ASSERT_TRUE(r.WaitQuiet());
    // The Ace by the player, the Two by itself.
    ASSERT_EQ(f.Homecell[0].size(), 2u);
    r.Press("undoButton");
    r.h.Step(2);
    EXPECT_EQ(f.Homecell[0].size(), 1u);
    EXPECT_EQ(f.Field[1].back(), &r.C(Suit::Spade, 1));
    // The next move of the player lets them go on.
    r.Tap(r.C(Suit::Diamond, 12));
    r.Tap(r.Cell("FreecellCol[1]"));
    ASSERT_TRUE(r.WaitQuiet());
    EXPECT_EQ(f.Homecell[0].size(), 2u);
}

TEST(Freecell, WonByTouchFromTitleToTheNextDeal) {
    FreecellRig r;
    auto& profile = SaveDataGlobal::Instance();
    const int exp = profile.Experience, coin = profile.Coin;
    r.F().UseDealOrderOnce(FallingDeal());
    r.Start("gameStartButton");
    auto& f = r.F();
    // Before the first move nothing goes home by itself.
    r.h.Step(1);
    for (const auto& h : f.Homecell)
        EXPECT_TRUE(h.empty());
    // The first move: the Ace of clubs to a free cell by tap and tap; then all goes home.
    r.Tap(*f.Field[7].back());
    r.Tap(r.Cell("FreecellCol[0]"));
    for (int i = 0; i < 600 && !f.JudgeClear(); ++i)
        r.h.Step(0.1);
    ASSERT_TRUE(f.JudgeClear()) << f.Homecell[0].size() << f.Homecell[1].size() << f.Homecell[2].size()
                                << f.Homecell[3].size() << " " << f.Freecell[0].size() << " " << r.State();
    EXPECT_TRUE(r.h.StepUntil([&] { return r.Save().ClearNum[0] == 1; }, 3));
    r.FinishWonDeal();
    EXPECT_EQ(r.Save().PlayNum[0], 1);
    EXPECT_EQ(profile.Experience - exp, 20);
    EXPECT_EQ(profile.Coin - coin, 5);
}

TEST(Freecell, PeekLowersTheCardsAboveACoveredCardAndTheSameTouchPutsThemBack) {
    FreecellRig r;
    r.Start("gameStartButton");
    auto& f = r.F();
    Card& covered = *f.Field[0][2];
    const float above = f.Field[0][3]->Y();
    r.Tap(covered);
    if (!covered.IsSelected) {
        EXPECT_FLOAT_EQ(f.Field[0][3]->Y(), above - CardsManager::PeekDrop);
        r.Tap(covered);
        EXPECT_FLOAT_EQ(f.Field[0][3]->Y(), above);
    }
}

// Columns are never squeezed: on each screen the longest column, a covered card peeked at, ends above the play
// bar, and every covered card still shows its index (the top 48 of its 200); on a taller screen the steps grow.
TEST(Freecell, TheLongestColumnWithThePeekFitsOnEveryScreenAndStepsGrowWithTheHeight) {
    std::vector<float> steps;
    for (auto [w, hgt] : {std::pair{640, 1136}, {1080, 2400}, {1536, 2048}}) {
        Rig r("Freecell", 1, "en", w, hgt);
        r.Start("gameStartButton");
        Engine::App::Scope scope(r.h.App());
        const DrawPosition dp = r.Cards<CardsManager>().Layout();
        const float cardHeight = CardBase::ActualHeight();
        const float lowest = dp.Field.y - dp.IntervalField.y * (CardsManager::LongestColumn - 1) -
                             Patience::PatienceCards::PeekDrop - cardHeight / 2;
        EXPECT_GE(lowest, -r.h.App().Touches().Fit().halfHeight + 112) << w << "x" << hgt;
        EXPECT_GE(dp.IntervalField.y, cardHeight * 48 / 200) << w << "x" << hgt;
        steps.push_back(dp.IntervalField.y);
    }
    // The tall phone has a fifth more free height than the short one, in design units.
    EXPECT_GT(steps[1], steps[0] * 1.15f);
}

}  // namespace
}  // namespace Tavirone::Freecell
