#include "games/pyramid/pyramid.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/flow/card_invariant.h"
#include "core/saves/save_data_global.h"
#include "tests/card_text.h"
#include "tests/patience/pairing_checks.h"

namespace Tavirone::Pyramid {
namespace {

using Patience::Testing::Rig;
using Patience::Testing::TapMiddle;
using Tavirone::Testing::CardsOf;

CardID C(const std::string& text) {
    return CardsOf(text).front();
}

TEST(PyramidRules, KingsGoAloneAndPairsMakeThirteenOrHoldAJoker) {
    struct Case {
        const char *a, *b;
        bool pair;
    } cases[] = {{"S6", "H7", true},    {"SA", "DQ", true},       {"C4", "C9", true},     {"HJ", "S2", true},
                 {"S6", "H6", false},   {"SA", "SK", false},      {"S5", "D9", false},    {"Joker", "S5", true},
                 {"HQ", "Joker", true}, {"Joker", "Joker", true}, {"Joker", "DK", false}, {"S10", "H3", true}};
    for (const auto& c : cases)
        EXPECT_EQ(ArePair(C(c.a), C(c.b)), c.pair) << c.a << " " << c.b;
    EXPECT_TRUE(GoesAlone(C("HK")));
    EXPECT_FALSE(GoesAlone(C("HQ")));
    EXPECT_FALSE(GoesAlone(C("Joker")));
}

TEST(PyramidRules, ACardIsUncoveredOnlyWhenBothCardsBelowAreGone) {
    std::array<bool, PyramidSlots> holds{};
    holds.fill(true);
    auto at = [&](int s) { return holds[s]; };
    EXPECT_FALSE(IsUncovered(5, 2, at));
    EXPECT_TRUE(IsUncovered(6, 3, at));
    holds[SlotIndex(6, 2)] = false;
    EXPECT_FALSE(IsUncovered(5, 2, at));
    holds[SlotIndex(6, 3)] = false;
    EXPECT_TRUE(IsUncovered(5, 2, at));
    EXPECT_FALSE(IsUncovered(0, 0, at));
    holds[SlotIndex(1, 0)] = holds[SlotIndex(1, 1)] = false;
    EXPECT_TRUE(IsUncovered(0, 0, at));
}

// A deal order: the 28 pyramid cards from the apex row by row, then the stock from the bottom up.
std::vector<int> Order(const std::string& pyramid, const std::string& stock) {
    std::vector<int> order;
    for (CardID c : CardsOf(pyramid + " " + stock))
        order.push_back(static_cast<int>(c));
    return order;
}

// The pyramid of a fixed deal: the bottom row HK S6 H7 SA DQ C4 C9; the stock's top is D6, under it S7.
const char* FixedPyramid =
    "S2 S3 S4 S5 S8 S9 S10 SJ SQ SK H2 H3 H4 H5 H6 H8 H9 H10 HJ HQ HA "
    "HK S6 H7 SA DQ C4 C9";
const char* FixedStock = "D2 D3 D4 D5 D7 D8 D9 D10 DJ DK DA C2 C3 C5 C6 C7 C8 C10 CJ CQ CK CA S7 D6";

struct Fixed {
    Rig r{"Pyramid"};
    CardsManager& g;
    Fixed() : g(Start(r)) {}
    static CardsManager& Start(Rig& r) {
        r.Start("startGameButton");
        return Patience::Testing::NewDeal<CardsManager>(r, Order(FixedPyramid, FixedStock));
    }
    Card& Bottom(int i) { return *g.Slot(6, i).front(); }
    Card& Joker(int k) { return *g.AllCards[52 + k]; }
};

TEST(Pyramid, DealsTheBottomRowFaceUpAndCountsThePlayAtTheFirstMove) {
    Fixed f;
    auto& g = f.g;
    EXPECT_EQ(g.Pool.size(), 24u);
    EXPECT_EQ(f.Bottom(0).CardID, CardID::HK);
    for (int row = 0; row < Rows; ++row)
        for (int i = 0; i <= row; ++i)
            EXPECT_EQ(g.Slot(row, i).front()->IsHeads(), row == Rows - 1) << row << "," << i;
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(g.JokerZone[k].front(), &f.Joker(k));
    // Choosing a card is not a move.
    TapMiddle(f.r, f.Bottom(1));
    EXPECT_EQ(f.r.Save().PlayNum[0], 0);
    TapMiddle(f.r, f.Bottom(2));
    EXPECT_EQ(f.r.Save().PlayNum[0], 1);
    EXPECT_EQ(g.Havings.size(), 2u);
}

TEST(Pyramid, AKingGoesAloneAndLeavesTheChosenCardChosen) {
    Fixed f;
    TapMiddle(f.r, f.Bottom(3));  // SA
    EXPECT_TRUE(f.Bottom(3).IsSelected);
    TapMiddle(f.r, f.Bottom(0));  // HK
    EXPECT_TRUE(f.g.Slot(6, 0).empty());
    EXPECT_EQ(f.g.Havings, Pile{f.g.AllCards[static_cast<int>(CardID::HK)]});
    EXPECT_TRUE(f.Bottom(3).IsSelected);
    // An unequal partner takes the choice over; a partner of thirteen takes both away.
    TapMiddle(f.r, f.Bottom(6));  // C9 with SA: no
    EXPECT_FALSE(f.Bottom(3).IsSelected);
    EXPECT_TRUE(f.Bottom(6).IsSelected);
    TapMiddle(f.r, f.Bottom(5));  // C4 with C9
    EXPECT_TRUE(f.g.Slot(6, 5).empty() && f.g.Slot(6, 6).empty());
    EXPECT_TRUE(f.g.SelectedCards().empty());
    // The card that both covered is face up in the next frame.
    f.r.h.Frame();
    EXPECT_TRUE(f.g.Slot(5, 5).front()->IsHeads());
    EXPECT_FALSE(f.g.Slot(5, 4).front()->IsHeads());
}

TEST(Pyramid, AJokerPairsWithAnyCardButAKingAndTwoJokersGoTogether) {
    Fixed f;
    TapMiddle(f.r, f.Joker(0));
    TapMiddle(f.r, f.Bottom(1));  // S6
    EXPECT_TRUE(f.g.JokerZone[0].empty());
    EXPECT_TRUE(f.g.Slot(6, 1).empty());
    TapMiddle(f.r, f.Joker(1));
    TapMiddle(f.r, f.Bottom(0));  // a King goes alone, the joker stays chosen
    EXPECT_TRUE(f.g.Slot(6, 0).empty());
    EXPECT_TRUE(f.Joker(1).IsSelected);
    TapMiddle(f.r, f.Joker(2));
    EXPECT_TRUE(f.g.JokerZone[1].empty() && f.g.JokerZone[2].empty());
    EXPECT_EQ(f.g.Havings.size(), 5u);
}

TEST(Pyramid, AFaceDownCardCannotBeChosen) {
    Fixed f;
    TapMiddle(f.r, f.Bottom(3));
    Card& covered = *f.g.Slot(5, 3).front();
    // Its top edge lies clear of the row below.
    const auto p = f.r.h.ToWindow({covered.X(), covered.Bounds().Top() - 4});
    f.r.h.Tap(p.x, p.y);
    f.r.h.Frame();
    EXPECT_FALSE(covered.IsSelected);
    EXPECT_TRUE(f.g.SelectedCards().empty());
}

TEST(Pyramid, DrawingTurnsTheStockOnceAndTheHandAndWasteTopPlay) {
    Fixed f;
    auto& g = f.g;
    TapMiddle(f.r, *g.Pool.back());  // D6 into the hand
    EXPECT_EQ(g.Hand.front()->CardID, CardID::D6);
    EXPECT_EQ(f.r.Save().PlayNum[0], 1);
    TapMiddle(f.r, f.Bottom(6));      // C9: chosen, and stays chosen over a draw
    TapMiddle(f.r, *g.Hand.front());  // D6 chosen instead
    EXPECT_TRUE(g.Hand.front()->IsSelected);
    TapMiddle(f.r, *g.Pool.back());  // S7 into the hand, D6 onto the waste and let go
    EXPECT_EQ(g.Discard.back()->CardID, CardID::D6);
    EXPECT_FALSE(g.Discard.back()->IsSelected);
    // The hand card and the waste's top make thirteen.
    f.r.WaitQuiet();
    TapMiddle(f.r, *g.Hand.front());
    TapMiddle(f.r, *g.Discard.back());
    EXPECT_TRUE(g.Hand.empty());
    EXPECT_TRUE(g.Discard.empty());
    // Every other card of the stock once; then the stock is gone and the last card stays in the hand.
    while (!g.Pool.empty())
        TapMiddle(f.r, *g.Pool.back());
    EXPECT_EQ(g.Discard.size(), 21u);
    EXPECT_EQ(g.Hand.size(), 1u);
    ASSERT_TRUE(f.r.WaitQuiet());
    EXPECT_TRUE(Patience::Testing::RestsInPlace(g));
}

// Three draws, the last two quicker than a card's flight: the newest card of the waste is drawn on top.
TEST(Pyramid, TheWasteShowsItsTopCardWhileCardsFly) {
    Fixed f;
    auto& g = f.g;
    TapMiddle(f.r, *g.Pool.back());
    f.r.WaitQuiet();
    TapMiddle(f.r, *g.Pool.back());
    TapMiddle(f.r, *g.Pool.back());
    const auto look = f.r.h.TakeLook();
    auto drawn = [&](const Card* c) {
        for (size_t i = 0; i < look.cards.size(); ++i)
            if (look.cards[i].uid == c->Uid) return static_cast<int>(i);
        return -1;
    };
    ASSERT_EQ(g.Discard.size(), 2u);
    EXPECT_GT(drawn(g.Discard[1]), drawn(g.Discard[0]));
}

// A new deal asked for while removed cards still shrink: the next deal shows every card at full size.
TEST(Pyramid, ANewDealWhileCardsShrinkIsWholeAndCanBeCleared) {
    Fixed f;
    TapMiddle(f.r, f.Bottom(0));  // HK shrinking
    TapMiddle(f.r, *f.g.Pool.back());
    f.r.Press("refreshButton");
    f.r.Press("newGameButton");
    ASSERT_TRUE(f.r.WaitQuiet());
    f.r.h.Step(1);
    EXPECT_TRUE(Patience::Testing::RestsInPlace(f.g));
    EXPECT_TRUE(f.g.Havings.empty());
}

// Removals as the rules state them, apart from the game: one King, or two cards of thirteen or with a joker.
::testing::AssertionResult LegalRemoval(const std::vector<Card*>& gone) {
    if (gone.size() == 1 && gone[0]->Rank == Rank::King) return ::testing::AssertionSuccess();
    if (gone.size() == 2) {
        const Card &a = *gone[0], &b = *gone[1];
        const bool king = a.Rank == Rank::King || b.Rank == Rank::King;
        const bool joker = a.Suit == Suit::Joker || b.Suit == Suit::Joker;
        if (!king && (joker || a.RealNumber + b.RealNumber == 13)) return ::testing::AssertionSuccess();
    }
    auto out = ::testing::AssertionFailure() << "removed";
    for (const Card* c : gone)
        out << " " << CardName(c->CardID);
    return out;
}

// A greedy player by touch: Kings, then pairs of thirteen, then a draw, then a joker on the pyramid.
struct Greedy {
    Rig& r;
    CardsManager& g;
    std::vector<Card*> Free() {
        std::vector<Card*> out;
        for (int row = 0; row < Rows; ++row)
            for (int i = 0; i <= row; ++i) {
                const bool clear = row == Rows - 1 || (g.Slot(row + 1, i).empty() && g.Slot(row + 1, i + 1).empty());
                if (!g.Slot(row, i).empty() && clear) out.push_back(g.Slot(row, i).front());
            }
        return out;
    }
    // The next move as the cards to tap; empty for a draw; nothing when stuck.
    std::optional<std::vector<Card*>> Next() {
        std::vector<Card*> free = Free();
        const size_t pyramid = free.size();
        if (!g.Hand.empty()) free.push_back(g.Hand.front());
        if (!g.Discard.empty()) free.push_back(g.Discard.back());
        for (Card* c : free)
            if (c->Rank == Rank::King) return std::vector<Card*>{c};
        for (size_t i = 0; i < free.size(); ++i)
            for (size_t j = i + 1; j < free.size(); ++j)
                if (free[i]->RealNumber + free[j]->RealNumber == 13) return std::vector<Card*>{free[i], free[j]};
        if (!g.Pool.empty()) return std::vector<Card*>{};
        for (const Pile& j : g.JokerZone)
            if (!j.empty() && pyramid > 0) return std::vector<Card*>{j.front(), free[0]};
        return std::nullopt;
    }
    // Plays the deal out; answers whether it was won.
    bool Play() {
        int draws = 0;
        for (int moves = 0; moves < 200; ++moves) {
            if (g.JudgeClear()) return true;
            // A pyramid card lies face up exactly when nothing covers it.
            const std::vector<Card*> free = Free();
            for (const Pile& slot : g.Pyramid)
                if (!slot.empty()) {
                    const bool uncovered = std::find(free.begin(), free.end(), slot.front()) != free.end();
                    EXPECT_EQ(slot.front()->IsHeads(), uncovered) << CardName(slot.front()->CardID);
                }
            const auto next = Next();
            if (!next) return false;
            const size_t before = g.Havings.size();
            if (next->empty()) {
                EXPECT_LT(draws++, 24) << "the stock is gone through once";
                TapMiddle(r, *g.Pool.back());
            } else {
                for (Card* c : *next)
                    TapMiddle(r, *c);
                std::vector<Card*> gone(g.Havings.begin() + static_cast<long>(before), g.Havings.end());
                EXPECT_TRUE(LegalRemoval(gone));
                EXPECT_EQ(gone.size(), next->size());
            }
            if (!g.JudgeClear()) r.WaitQuiet();
            EXPECT_EQ(r.Scene().Get<CardInvariant>()->Verify(), "");
        }
        return g.JudgeClear();
    }
};

void PlaysAWholeGame(const std::string& language) {
    Rig r("Pyramid", 7, language);
    auto& profile = SaveDataGlobal::Instance();
    const int exp = profile.Experience, coin = profile.Coin;
    r.Start("startGameButton");
    auto& g = r.Cards<CardsManager>();
    Greedy player{r, g};
    int deals = 1, won = 0;
    for (; deals <= 60; ++deals) {
        if (player.Play()) {
            won = deals;
            break;
        }
        EXPECT_LE(g.Havings.size() + g.Pool.size(), 56u);
        r.Press("refreshButton");
        r.Press("newGameButton");
        ASSERT_TRUE(r.WaitQuiet());
        r.h.Step(1);  // the dialog fades out
    }
    ASSERT_GT(won, 0) << "the greedy player won none of 60 deals";
    // Every deal was begun with a move, so each counts; the win counts once.
    ASSERT_TRUE(r.h.StepUntil([&] { return r.State() == "GeneralWait"; }, 1));
    EXPECT_EQ(r.Save().ClearNum[0], 1);
    EXPECT_EQ(r.Save().PlayNum[0], won);
    r.FinishWonDeal();
    EXPECT_EQ(r.Save().ClearNum[0], 1);
    EXPECT_EQ(profile.Experience - exp, 5);
    EXPECT_EQ(profile.Coin - coin, 5);
    EXPECT_TRUE(Patience::Testing::RestsInPlace(g));
    EXPECT_EQ(g.Pool.size(), 24u);
}

TEST(Pyramid, WonByTouchFromTitleToTheNextDealInEnglish) {
    PlaysAWholeGame("en");
}
TEST(Pyramid, WonByTouchFromTitleToTheNextDealInJapanese) {
    PlaysAWholeGame("ja");
}

}  // namespace
}  // namespace Tavirone::Pyramid
