/*
 * Plays Yukon through a test rig, by taps and button presses, and checks the piles, the animation
 * layer and the saved counters. Tests of single rules start a normal deal, empty its piles and lay
 * out a few cards of their own; the test of a whole game fixes the deal order before the start
 * instead. Moves are animated, so each test lets the rig fall quiet before it reads where cards
 * ended up.
 */
#include "games/yukon/yukon.h"

#include <gtest/gtest.h>

#include "core/saves/save_data_global.h"
#include "tests/patience/patience_rig.h"

namespace Tavirone::Yukon {
namespace {

using Patience::Testing::Rig;

// Ranks count from 0, so the Ace is 0 and the King 12; the 7 of a suit is rank 6. AllCards must
// stay in suit blocks of 13 for this index to hold.
Card& CardOf(CardsManager& y, Suit s, int rank) {
    return *y.AllCards[static_cast<int>(s) * 13 + rank];
}

// Every column falls in rank from its bottom to its top, the Aces on top: Auto alone clears it.
std::vector<int> FallingDeal() {
    std::vector<int> sorted;
    for (int rank = 12; rank >= 0; --rank)
        for (int s = 0; s < 4; ++s)
            sorted.push_back(s * 13 + rank);
    // Column 0 takes 1 card and column c takes c + 5, which makes 1 + 6 + 7 + 8 + 9 + 10 + 11 =
    // 52. The last column gets sorted[41] to sorted[51], so all four Aces end on top of it.
    std::array<std::vector<int>, 7> columns;
    size_t k = 0;
    for (int c = 0; c < 7; ++c)
        for (int n = 0; n < (c == 0 ? 1 : c + 5); ++n)
            columns[c].push_back(sorted[k++]);
    // Face-down cards come first, c of them for column c (21 in all), then the single card of
    // column 0, then five face-up cards for each other column: 21 + 1 + 30 = 52.
    std::vector<int> order;
    for (int c = 1; c < 7; ++c)
        order.insert(order.end(), columns[c].begin(), columns[c].begin() + c);
    order.push_back(columns[0][0]);
    for (int c = 1; c < 7; ++c)
        order.insert(order.end(), columns[c].begin() + c, columns[c].end());
    return order;
}

TEST(Yukon, DealHidesTwentyOneCards) {
    Rig r("Yukon");
    r.Start("startGameButton");
    auto& y = r.Cards<CardsManager>();
    int down = 0, up = 0;
    for (int c = 0; c < 7; ++c) {
        EXPECT_EQ(Patience::FaceDownCount(y.Fields[c]), c);
        for (const Card* card : y.Fields[c])
            (card->IsHeads() ? up : down) += 1;
    }
    EXPECT_EQ(down, 21);
    EXPECT_EQ(up, 31);
}

TEST(Yukon, AnyFaceUpCardMovesWithWhatLiesOnIt) {
    Rig r("Yukon");
    r.Start("startGameButton");
    auto& y = r.Cards<CardsManager>();
    // Clearing a pile only drops its pointers; the cards stay in AllCards and can be laid out
    // again.
    for (auto* p : y.Piles())
        p->clear();
    // A red 6 under a black 2 and a red Queen goes onto a black 7.
    for (Card* c : {&CardOf(y, Suit::Heart, 5), &CardOf(y, Suit::Spade, 1), &CardOf(y, Suit::Diamond, 11)})
        c->SetIsHeads(true), y.Fields[0].push_back(c);
    CardOf(y, Suit::Club, 6).SetIsHeads(true);
    y.Fields[1].push_back(&CardOf(y, Suit::Club, 6));
    for (Card* c : y.AllCards)
        c->SetVisible(true);
    y.SetCardCoord();
    y.FixCardCoord();
    r.Tap(*y.Fields[0][0]);
    r.Tap(*y.Fields[0][0]);  // narrows to the 6 and what lies on it: the whole column
    r.Tap(*y.Fields[1].back());
    r.WaitQuiet();
    EXPECT_TRUE(y.Fields[0].empty());
    ASSERT_EQ(y.Fields[1].size(), 4u);
    EXPECT_EQ(y.Fields[1][1], &CardOf(y, Suit::Heart, 5));
    // Only a King opens the empty column.
    EXPECT_FALSE(y.IsAbleToMoveToFields(0, CardOf(y, Suit::Heart, 11)));
    // Column 0 was emptied by the move above, so both calls ask about an empty column: rank 11, a
    // Queen, is refused and rank 12 is taken.
    EXPECT_TRUE(y.IsAbleToMoveToFields(0, CardOf(y, Suit::Heart, 12)));
}

TEST(Yukon, AutoSendsUpOnlyWhatTheLowestFoundationAllows) {
    Rig r("Yukon");
    r.Start("startGameButton");
    auto& y = r.Cards<CardsManager>();
    for (auto* p : y.Piles())
        p->clear();
    auto fill = [&](int f, Suit s, int upTo) {
        for (int rank = 0; rank <= upTo; ++rank)
            y.Foundations[f].push_back(&CardOf(y, s, rank));
    };
    // Hearts are lowest, ending at rank 2 (the 3). The 4 of hearts is rank 3, the next one up; the
    // 8 of diamonds is rank 7, and still four ranks ahead once that 4 has gone up.
    fill(0, Suit::Spade, 4);
    fill(1, Suit::Heart, 2);
    fill(2, Suit::Diamond, 6);
    fill(3, Suit::Club, 3);
    CardOf(y, Suit::Heart, 3).SetIsHeads(true);
    CardOf(y, Suit::Diamond, 7).SetIsHeads(true);
    y.Fields[0].push_back(&CardOf(y, Suit::Heart, 3));
    y.Fields[1].push_back(&CardOf(y, Suit::Diamond, 7));
    y.SetCardCoord();
    y.FixCardCoord();
    r.Press("autoButton");
    r.WaitQuiet();
    // The 4 of hearts goes up; the 8 of diamonds would fit but runs too far ahead of the hearts.
    EXPECT_TRUE(y.Fields[0].empty());
    EXPECT_EQ(y.Fields[1].size(), 1u);
    // Auto's move neither counts as a play nor starts the deal, unlike the double tap in the last
    // test.
    EXPECT_EQ(r.Save().PlayNum[0], 0);
    EXPECT_FALSE(y.HasStarted());
}

// Every move of this game tweens below the others' priority: a card going up, by tap, double tap or Auto, flies on
// the plain animation layer.
TEST(Yukon, CardsGoingUpFlyOnThePlainAnimationLayer) {
    Rig r("Yukon");
    r.Start("startGameButton");
    auto& y = r.Cards<CardsManager>();
    for (auto* p : y.Piles())
        p->clear();
    for (int rank = 0; rank < 3; ++rank) {
        Card& c = CardOf(y, Suit::Spade, rank);
        c.SetIsHeads(true);
        // One card to a column, so that each is the top card and free to go up whatever the others
        // do.
        y.Fields[2 - rank].push_back(&c);
    }
    for (Card* c : y.AllCards)
        c->SetVisible(true);
    y.SetCardCoord();
    y.FixCardCoord();
    // Call this straight after the gesture, before any wait, or the flight is over unseen. It
    // steps at most 30 frames and stops at the first one on the plain layer, checking the priority
    // flag and layer up to there.
    auto expectPlainFlight = [&](const Card& card, const char* how) {
        bool seen = false;
        for (int i = 0; i < 30 && !seen; ++i) {
            r.h.Frame();
            Engine::App::Scope scope(r.h.App());
            if (card.SortingLayerName() == "Animation") seen = true;
            EXPECT_NE(card.SortingLayerName(), "AnimationUp") << how;
            EXPECT_FALSE(card.IsAnimationPriority) << how;
        }
        EXPECT_TRUE(seen) << how << ": no flight seen";
        r.WaitQuiet();
    };
    Card& ace = CardOf(y, Suit::Spade, 0);
    r.DoubleTap(ace);
    expectPlainFlight(ace, "double tap");
    ASSERT_EQ(y.Foundations[0].size(), 1u);
    Card& two = CardOf(y, Suit::Spade, 1);
    r.Press("autoButton");
    expectPlainFlight(two, "Auto");
    // Exactly 2 also shows that Auto left the 3 in its column, where the next step needs it.
    ASSERT_EQ(y.Foundations[0].size(), 2u);
    Card& three = CardOf(y, Suit::Spade, 2);
    r.Tap(three);
    r.Tap(r.Cell("FoundationsCol[0]"));
    expectPlainFlight(three, "tap on the foundation");
    EXPECT_EQ(y.Foundations[0].size(), 3u);
}

TEST(Yukon, WonByTouchFromTitleToTheNextDeal) {
    Rig r("Yukon");
    auto& profile = SaveDataGlobal::Instance();
    // The profile is shared by the whole program, so the rewards are measured as differences from
    // these values.
    const int exp = profile.Experience, coin = profile.Coin;
    r.Cards<CardsManager>().UseDealOrderOnce(FallingDeal());
    r.Start("startGameButton");
    auto& y = r.Cards<CardsManager>();
    // This top card is an Ace, so it can go up at once. The move by hand is what makes PlayNum 1.
    r.DoubleTap(*y.Fields[6].back());
    ASSERT_TRUE(r.WaitQuiet());
    EXPECT_EQ(r.Save().PlayNum[0], 1);
    // At most 51 cards remain, so 60 presses suffice even at one card each, and a stuck deal ends
    // the loop instead of hanging the test.
    for (int i = 0; i < 60 && !y.JudgeClear(); ++i) {
        r.Press("autoButton");
        r.WaitQuiet(5);
    }
    ASSERT_TRUE(y.JudgeClear());
    r.h.Frame();
    EXPECT_EQ(r.Save().ClearNum[0], 1);
    r.FinishWonDeal();
    EXPECT_EQ(r.Save().PlayNum[0], 1);
    EXPECT_EQ(profile.Experience - exp, 20);
    EXPECT_EQ(profile.Coin - coin, 5);
}

}  // namespace
}  // namespace Tavirone::Yukon
