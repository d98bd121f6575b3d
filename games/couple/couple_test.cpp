#include "games/couple/couple.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>

#include "core/flow/card_invariant.h"
#include "core/saves/save_data_global.h"
#include "tests/card_text.h"
#include "tests/patience/pairing_checks.h"

namespace Tavirone::Couple {
namespace {

using Patience::Testing::RestsInPlace;
using Patience::Testing::Rig;
using Patience::Testing::TapMiddle;
using Tavirone::Testing::CardsOf;

TEST(CoupleRules, CardsOfOneRankPairWhenTheyTouch) {
    struct Case {
        Place a, b;
        bool touch;
    } cases[] = {{{0, 0}, {1, 0}, true},  {{0, 0}, {0, 1}, true},  {{0, 0}, {1, 1}, true},  {{2, 3}, {1, 4}, true},
                 {{0, 0}, {2, 0}, false}, {{0, 0}, {0, 2}, false}, {{3, 2}, {0, 3}, false}, {{1, 1}, {1, 1}, false}};
    for (const auto& c : cases)
        EXPECT_EQ(AreNeighbours(c.a, c.b), c.touch)
            << c.a.column << "," << c.a.row << " " << c.b.column << "," << c.b.row;
    const auto ids = CardsOf("S9 H9 S8");
    EXPECT_TRUE(ArePair(ids[0], {0, 0}, ids[1], {1, 1}));
    EXPECT_FALSE(ArePair(ids[0], {0, 0}, ids[2], {1, 0}));
    EXPECT_EQ(Before({0, 2}, 1).column, 3);
    EXPECT_EQ(Before({0, 2}, 1).row, 1);
    EXPECT_EQ(Before({1, 2}, 2).column, 3);
    EXPECT_EQ(Before({0, 2}, 2).column, 2);
}

// The deal order for cards dealt in `dealt` order: the stock's top is dealt first.
std::vector<int> DealtInOrder(const std::vector<CardID>& dealt) {
    std::vector<int> order;
    for (auto it = dealt.rbegin(); it != dealt.rend(); ++it)
        order.push_back(static_cast<int>(*it));
    return order;
}

// The deck with each rank's cards one after another: S A, H A, D A, C A, S 2, ...
std::vector<CardID> RanksTogether() {
    std::vector<CardID> out;
    for (int rank = 0; rank < 13; ++rank)
        for (int suit = 0; suit < 4; ++suit)
            out.push_back(static_cast<CardID>(suit * 13 + rank));
    return out;
}

// The deck suit by suit, so that no two cards of one rank lie near each other.
std::vector<CardID> RanksApart() {
    std::vector<CardID> out;
    for (int suit = 0; suit < 4; ++suit)
        for (int rank = 0; rank < 13; ++rank)
            out.push_back(static_cast<CardID>(suit * 13 + rank));
    return out;
}

struct Fixed {
    Rig r;
    CardsManager& g;
    explicit Fixed(const std::vector<CardID>& dealt, const std::string& language = "en")
        : r("Couple", 1, language), g(Start(r, dealt)) {}
    static CardsManager& Start(Rig& r, const std::vector<CardID>& dealt) {
        r.Start("startGameButton");
        return Patience::Testing::NewDeal<CardsManager>(r, DealtInOrder(dealt));
    }
    void Deal(int n) {
        for (int i = 0; i < n; ++i) {
            TapMiddle(r, *g.Pool.back());
            r.WaitQuiet();
        }
    }
    Card* At(int place) {
        return g.Fields[place % Columns][place / Columns].empty() ? nullptr
                                                                  : g.Fields[place % Columns][place / Columns].front();
    }
};

TEST(Couple, TheFirstTapDealsIntoTheCornerAndCountsThePlay) {
    Fixed f(RanksApart());
    EXPECT_EQ(f.g.Pool.size(), 52u);
    EXPECT_EQ(f.r.Save().PlayNum[0], 0);
    f.Deal(1);
    EXPECT_EQ(f.At(0)->CardID, CardID::SA);
    EXPECT_TRUE(f.At(0)->IsHeads());
    EXPECT_EQ(f.r.Save().PlayNum[0], 1);
}

TEST(Couple, ARowsEndAndTheNextRowsStartDoNotTouch) {
    // Places 3 and 4 hold two Kings: a tap on one, then the other, only moves the choice.
    std::vector<CardID> dealt = RanksApart();
    std::swap(dealt[3], dealt[12]);  // SK to place 3
    std::swap(dealt[4], dealt[25]);  // HK to place 4
    Fixed f(dealt);
    f.Deal(8);
    ASSERT_EQ(RankOf(f.At(3)->CardID), Rank::King);
    ASSERT_EQ(RankOf(f.At(4)->CardID), Rank::King);
    TapMiddle(f.r, *f.At(3));
    TapMiddle(f.r, *f.At(4));
    EXPECT_TRUE(f.g.Havings.empty());
    EXPECT_EQ(f.g.SelectedCards(), std::vector<Card*>{f.At(4)});
    // A tap on the empty table lets it go.
    f.r.h.Tap(200, 1000);
    f.r.h.Frame();
    EXPECT_TRUE(f.g.SelectedCards().empty());
}

TEST(Couple, ARemovalClosesBothGapsInOnePass) {
    // Places 5 and 9 (column 1, rows 1 and 2) hold two nines; twenty cards are dealt.
    std::vector<CardID> dealt = RanksApart();
    std::swap(dealt[5], dealt[8]);   // S9 to place 5
    std::swap(dealt[9], dealt[21]);  // H9 to place 9
    Fixed f(dealt);
    f.Deal(20);
    std::vector<Card*> before;
    for (int p = 0; p < 20; ++p)
        before.push_back(f.At(p));
    ASSERT_EQ(RankOf(before[5]->CardID), RankOf(before[9]->CardID));
    TapMiddle(f.r, *before[5]);
    TapMiddle(f.r, *before[9]);
    ASSERT_TRUE(f.r.WaitQuiet());
    for (int p = 6; p <= 8; ++p)
        EXPECT_EQ(f.At(p - 1), before[p]) << p;
    for (int p = 10; p <= 19; ++p)
        EXPECT_EQ(f.At(p - 2), before[p]) << p;
    EXPECT_EQ(f.At(18), nullptr);
    EXPECT_TRUE(RestsInPlace(f.g));
}

TEST(Couple, DealingBelowTheFifthRowScrollsAndADragStaysWithinTheGrid) {
    Fixed f(RanksApart());
    const float row = f.g.Layout().IntervalField.y;
    f.Deal(21);  // the 21st card opens row 5
    EXPECT_FLOAT_EQ(f.g.TargetScreenOffsetY(), -row);
    ASSERT_TRUE(f.r.h.StepUntil([&] { return f.g.ScreenOffsetY == f.g.TargetScreenOffsetY(); }, 3));
    f.r.WaitQuiet();
    EXPECT_TRUE(RestsInPlace(f.g));
    // A long drag upwards stops where the last filled row (5) stands at row 0's height.
    f.r.h.Down(200, 900);
    for (int y = 880; y > 100; y -= 20)
        f.r.h.Move(200, y);
    f.r.h.Up();
    EXPECT_FLOAT_EQ(f.g.TargetScreenOffsetY(), -5 * row);
    // And a drag down never takes it above the top.
    f.r.h.Down(200, 200);
    for (int y = 220; y < 1100; y += 20)
        f.r.h.Move(200, y);
    f.r.h.Up();
    EXPECT_FLOAT_EQ(f.g.TargetScreenOffsetY(), 0);
}

// A new deal asked for while a dealt card is still flying: every card of the next deal is in the stock, shown.
TEST(Couple, ANewDealWhileACardFliesIsWhole) {
    Fixed f(RanksTogether());
    f.Deal(1);
    TapMiddle(f.r, *f.g.Pool.back());
    TapMiddle(f.r, *f.At(1));
    TapMiddle(f.r, *f.At(0));  // a pair shrinking, and a card on its way
    TapMiddle(f.r, *f.g.Pool.back());
    f.r.Press("refreshButton");
    f.r.Press("newGameButton");
    ASSERT_TRUE(f.r.WaitQuiet());
    f.r.h.Step(1);
    EXPECT_EQ(f.g.Pool.size(), 52u);
    EXPECT_TRUE(RestsInPlace(f.g));
}

// Seeded deals played by touch: deal, and take any two touching cards of a rank that show on the screen, as the
// test reads the rules. At rest the grid is filled from place 0 without gaps, every rank has gone an even number of
// times, and the scroll's target lies within the grid.
TEST(Couple, SeededDealsPlayedByTouchKeepTheRules) {
    Rig r("Couple", 41);
    r.Start("startGameButton");
    auto& g = r.Cards<CardsManager>();
    auto at = [&](int n) {
        return g.Fields[n % Columns][n / Columns].empty() ? nullptr : g.Fields[n % Columns][n / Columns].front();
    };
    auto shows = [&](const Card* c) {
        const double y = r.h.ToWindow({c->X(), c->Y()}).y;
        return y > 250 && y < 1136 - 200;
    };
    int removals = 0;
    for (int deal = 0; deal < 3; ++deal) {
        for (int moves = 0; moves < 300; ++moves) {
            ASSERT_TRUE(r.WaitQuiet());
            EXPECT_EQ(r.Scene().Get<CardInvariant>()->Verify(), "");
            int filled = 0;
            while (filled < Columns * GridRows && at(filled))
                ++filled;
            for (int n = filled; n < Columns * GridRows; ++n)
                EXPECT_EQ(at(n), nullptr) << "a gap before place " << n << ", deal " << deal;
            std::array<int, 13> gone{};
            for (const Card* c : g.Havings)
                ++gone[static_cast<size_t>(c->RealNumber - 1)];
            for (int k : gone)
                EXPECT_EQ(k % 2, 0);
            EXPECT_LE(g.TargetScreenOffsetY(), 0.0f);
            EXPECT_GE(g.TargetScreenOffsetY(), -12 * g.Layout().IntervalField.y);
            if (g.JudgeClear()) break;
            std::vector<Card*> pair;
            for (int a = 0; a < filled && pair.empty(); ++a)
                for (int b = a + 1; b < filled && pair.empty(); ++b) {
                    const int dc = std::abs(a % Columns - b % Columns), dr = std::abs(a / Columns - b / Columns);
                    const bool touch = (dr == 0 && dc == 1) || (dr == 1 && dc <= 1);
                    if (touch && at(a)->RealNumber == at(b)->RealNumber && shows(at(a)) && shows(at(b)))
                        pair = {at(a), at(b)};
                }
            const size_t before = g.Havings.size();
            if (!pair.empty()) {
                TapMiddle(r, *pair[0]);
                TapMiddle(r, *pair[1]);
                ASSERT_EQ(g.Havings.size(), before + 2) << "the pair did not go, deal " << deal;
                ++removals;
            } else if (!g.Pool.empty()) {
                TapMiddle(r, *g.Pool.back());
                EXPECT_EQ(g.Havings.size(), before);
            } else {
                break;
            }
        }
        r.Press("refreshButton");
        r.Press("newGameButton");
        r.h.Step(1);  // the dialog fades out
    }
    EXPECT_GT(removals, 0);
}

void PlaysAWholeGame(const std::string& language) {
    Fixed f(RanksTogether(), language);
    auto& profile = SaveDataGlobal::Instance();
    const int exp = profile.Experience, coin = profile.Coin;
    int deals = 0, removals = 0;
    while (!f.g.JudgeClear()) {
        ASSERT_LT(deals, 60);
        // Deal until two touching cards of a rank show, then take them, checked apart from the game.
        f.Deal(1);
        ++deals;
        Card *a = f.At(0), *b = f.At(1);
        if (!a || !b || RankOf(a->CardID) != RankOf(b->CardID)) continue;
        TapMiddle(f.r, *a);
        TapMiddle(f.r, *b);
        ASSERT_EQ(f.g.Havings.size(), 2u * (removals + 1));
        EXPECT_EQ(f.g.Havings[2 * removals]->Rank, f.g.Havings[2 * removals + 1]->Rank);
        ++removals;
        EXPECT_EQ(f.r.Scene().Get<CardInvariant>()->Verify(), "");
        if (!f.g.JudgeClear()) f.r.WaitQuiet();
    }
    EXPECT_EQ(deals, 52);
    EXPECT_EQ(removals, 26);
    EXPECT_EQ(f.r.Save().PlayNum[0], 1);
    f.r.FinishWonDeal();
    EXPECT_EQ(f.r.Save().ClearNum[0], 1);
    EXPECT_EQ(profile.Experience - exp, 5);
    EXPECT_EQ(profile.Coin - coin, 1);
    EXPECT_EQ(f.g.Pool.size(), 52u);
}

TEST(Couple, WonByTouchFromTitleToTheNextDealInEnglish) {
    PlaysAWholeGame("en");
}
TEST(Couple, WonByTouchFromTitleToTheNextDealInJapanese) {
    PlaysAWholeGame("ja");
}

}  // namespace
}  // namespace Tavirone::Couple
