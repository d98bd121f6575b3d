#include "games/spider/spider.h"

#include <gtest/gtest.h>

#include <map>

#include "core/saves/save_data_global.h"
#include "tests/patience/patience_rig.h"

namespace Tavirone::Spider {
namespace {

using Patience::Testing::Rig;

// An Easy deal made to be won: once the five rows are dealt, runs from 7 to 2 go onto runs from King to 8, the
// Aces finish them, and the cards that turn up afterwards each fall onto the run that wants them.
std::vector<int> MadeDeal() {
    // Ranks from 1 (Ace) to 13 (King). Face-down cards in the order they turn up, then the six face-up cards
    // from the bottom up.
    const std::vector<int> down[10] = {{7, 6, 5, 4, 3}, {2, 1, 11, 10, 9}, {8, 7, 6, 5, 4}, {3, 2, 1, 13, 12},
                                       {11, 10, 9, 8},  {7, 6, 5, 4},      {3, 2, 1, 13},   {12, 11, 10, 9},
                                       {8, 7, 6, 5},    {4, 3, 2, 1}};
    const std::vector<int> up[10] = {{13, 12, 11, 10, 9, 8}, {7, 6, 5, 4, 3, 2},     {13, 12, 11, 10, 9, 8},
                                     {7, 6, 5, 4, 3, 2},     {13, 12, 11, 10, 9, 8}, {7, 6, 5, 4, 3, 2},
                                     {13, 12, 11, 10, 9, 8}, {7, 6, 5, 4, 3, 2},     {13, 12, 1, 1, 1, 1},
                                     {13, 12, 11, 10, 9, 8}};
    std::map<int, std::vector<int>> free;  // rank -> unused uids
    for (int k = 0; k < 104; ++k)
        free[k % 13 + 1].push_back(k);
    auto take = [&](int rank) {
        EXPECT_FALSE(free[rank].empty()) << rank;
        const int uid = free[rank].back();
        free[rank].pop_back();
        return uid;
    };
    std::vector<int> columns[10], rows[5];
    for (int c = 0; c < 10; ++c) {
        for (auto it = down[c].rbegin(); it != down[c].rend(); ++it)
            columns[c].push_back(take(*it));
        columns[c].push_back(take(up[c][0]));
        // Row 4 is dealt first, so it lies lowest.
        for (int r = 4; r >= 0; --r)
            rows[r].push_back(take(up[c][5 - r]));
    }
    std::vector<int> order;
    for (auto& c : columns)
        order.insert(order.end(), c.begin(), c.end());
    for (auto& r : rows)
        order.insert(order.end(), r.begin(), r.end());
    return order;
}

int RankOf(const Card& c) {
    return Patience::RankValue(c);
}

// One move by touch, as a player who looks for the longest run to build on would make it; false when none is left.
bool PlayOneMove(Rig& r, CardsManager& s) {
    int bestSource = -1, bestTarget = -1, bestScore = -1;
    for (int src = 0; src < 10 && bestSource < 0; ++src) {
        const Pile& column = s.Field[src];
        if (column.empty()) continue;
        const int base = s.GetFieldSequenceBaseIndex(src);
        const Card& head = *column[base];
        if (base > 0 && column[base - 1]->IsHeads() && RankOf(*column[base - 1]) == RankOf(head) + 1) continue;
        for (int t = 0; t < 10; ++t) {
            if (t == src) continue;
            const Pile& target = s.Field[t];
            int score = -1;
            if (target.empty()) {
                if (head.Rank == Rank::King && base > 0) score = 0;
            } else if (RankOf(*target.back()) == RankOf(head) + 1) {
                score = static_cast<int>(target.size()) - s.GetFieldSequenceBaseIndex(t);
            }
            if (score > bestScore) bestScore = score, bestSource = src, bestTarget = t;
        }
    }
    if (bestSource < 0) return false;
    r.Tap(*s.Field[bestSource][s.GetFieldSequenceBaseIndex(bestSource)]);
    if (s.Field[bestTarget].empty())
        r.Tap(r.Cell("FieldCol[" + std::to_string(bestTarget) + "]"));
    else
        r.Tap(*s.Field[bestTarget].back());
    return true;
}

TEST(Spider, LevelsGiveTheirSuits) {
    const struct {
        const char* button;
        GameLevel level;
        int suits;
    } cases[] = {{"easyStartButton", GameLevel::Easy, 1},
                 {"normalStartButton", GameLevel::Normal, 2},
                 {"hardStartButton", GameLevel::Hard, 4}};
    for (const auto& c : cases) {
        Rig r("Spider");
        r.Start(c.button);
        auto& s = r.Cards<CardsManager>();
        auto& flow = *r.Scene().Get<GameManager>();
        EXPECT_EQ(flow.GameLevel, c.level) << c.button;
        // The level is chosen on the title screen only.
        flow.OnClickEasyStartButton();
        flow.OnClickHardStartButton();
        EXPECT_EQ(flow.GameLevel, c.level) << c.button;
        std::map<int, int> count;
        for (const Card* card : s.AllCards)
            count[static_cast<int>(card->CardID)] += 1;
        EXPECT_EQ(count.size(), static_cast<size_t>(13 * c.suits)) << c.button;
        for (const auto& [id, n] : count)
            EXPECT_EQ(n, 8 / c.suits) << c.button << " " << id;
        for (int col = 0; col < 10; ++col) {
            EXPECT_EQ(s.Field[col].size(), col < 4 ? 6u : 5u);
            EXPECT_EQ(Patience::FaceDownCount(s.Field[col]), col < 4 ? 5 : 4);
        }
        EXPECT_TRUE(r.EveryCardOnce(104));
    }
}

TEST(Spider, NoRowOntoAnEmptyColumnAndOneUndoTakesARowBack) {
    Rig r("Spider");
    r.Start("easyStartButton");
    auto& s = r.Cards<CardsManager>();
    const auto dealt = Patience::Testing::PileUids(s);
    r.Tap(*s.Pool[4].back());
    ASSERT_TRUE(r.WaitQuiet());
    EXPECT_EQ(s.PoolIndex(), 3);
    for (const auto& column : s.Field)
        EXPECT_TRUE(column.back()->IsHeads());
    r.Press("undoButton");
    EXPECT_EQ(Patience::Testing::PileUids(s), dealt);
    EXPECT_EQ(s.PoolIndex(), 4);
    // With a column emptied the stock refuses, and says why.
    Pile saved = s.Field[9];
    for (Card* c : saved)
        s.Pool[0].push_back(c);
    s.Field[9].clear();
    r.Tap(*s.Pool[4].back());
    r.WaitQuiet();
    EXPECT_EQ(s.PoolIndex(), 4);
    EXPECT_FALSE(r.h.TakeLook().Text("informationText")->text.empty());
}

// Column 0 given a face-down card under a whole suit from King to Ace, the rest of the table left as dealt.
void LaySuitOnColumn0(CardsManager& s) {
    for (auto* p : s.Piles())
        p->clear();
    std::vector<Card*> left(s.AllCards.begin(), s.AllCards.end());
    auto takeRank = [&](int rank) {
        auto it = std::find_if(left.begin(), left.end(), [&](Card* c) { return RankOf(*c) == rank; });
        Card* c = *it;
        left.erase(it);
        return c;
    };
    Card* under = takeRank(5);
    under->SetIsHeads(false);
    s.Field[0].push_back(under);
    for (int rank = 12; rank >= 0; --rank) {
        Card* c = takeRank(rank);
        c->SetIsHeads(true);
        s.Field[0].push_back(c);
    }
    for (size_t k = 0; k < left.size(); ++k) {
        Pile& p = k < 10 * 9 - 1 ? s.Field[1 + k % 9] : s.Pool[4];
        left[k]->SetIsHeads(true);
        p.push_back(left[k]);
    }
    s.SetCardCoord();
    s.FixCardCoord();
    s.SetSortingOrderAll();
}

TEST(Spider, AFinishedSuitLeavesBeforeItCanBeGrabbedAndWhatItUncoversTurnsUpAtOnce) {
    Rig r("Spider");
    r.Start("easyStartButton");
    auto& s = r.Cards<CardsManager>();
    LaySuitOnColumn0(s);
    Card* under = s.Field[0][0];
    // A finger goes down on the Ace and drags it at once.
    const auto ace = r.Window(*s.Field[0].back());
    r.h.Down(ace.x, ace.y);
    r.h.Move(ace.x + 30, ace.y + 60);
    r.h.Move(ace.x + 60, ace.y + 120);
    r.h.Up();
    ASSERT_TRUE(r.WaitQuiet());
    EXPECT_EQ(s.DiscardCount(), 1);
    EXPECT_FALSE(s.IsDragging());
    EXPECT_TRUE(r.EveryCardOnce(104));
    ASSERT_EQ(s.Field[0].size(), 1u);
    EXPECT_TRUE(under->IsHeads());
}

TEST(Spider, WonByTouchFromTitleToTheNextDeal) {
    Rig r("Spider");
    auto& profile = SaveDataGlobal::Instance();
    const int exp = profile.Experience, coin = profile.Coin;
    r.Cards<CardsManager>().UseDealOrderOnce(MadeDeal());
    r.Start("easyStartButton");
    auto& s = r.Cards<CardsManager>();
    while (s.PoolIndex() >= 0) {
        r.Tap(*s.Pool[s.PoolIndex()].back());
        ASSERT_TRUE(r.WaitQuiet());
    }
    for (int moves = 0; moves < 200 && !s.JudgeClear(); ++moves) {
        if (!PlayOneMove(r, s)) break;
        r.h.StepUntil([&] { return r.State() == "GeneralWait" || r.WaitQuiet(0.05); });
        EXPECT_TRUE(r.EveryCardOnce(104)) << moves;
    }
    ASSERT_TRUE(s.JudgeClear()) << s.DiscardCount() << " suits off";
    EXPECT_TRUE(r.h.StepUntil([&] { return r.Save().ClearNum[0] == 1; }, 3));
    r.FinishWonDeal();
    EXPECT_EQ(r.Save().PlayNum[0], 1);
    EXPECT_EQ(r.Save().GetInt("PlayNum_0"), 1);
    EXPECT_EQ(r.Save().GetInt("ClearNum_0"), 1);
    EXPECT_EQ(profile.Experience - exp, 10);
    EXPECT_EQ(profile.Coin - coin, 1);
}

// The ten columns fill the width of the table exactly, on every screen.
// The ten columns fill the width with a gap between each two and at the edges, an empty column's outline is a
// card's place, and on a taller screen the covered cards stand further apart.
TEST(Spider, TenColumnsStandApartAcrossTheWidthAndTheirStepsGrowWithTheHeight) {
    float lastStep = 0;
    for (auto [w, hgt] : {std::pair{640, 1136}, {1080, 2400}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(hgt));
        Rig r("Spider", 1, "en", w, hgt);
        r.Start("easyStartButton");
        Engine::App::Scope scope(r.h.App());
        auto& s = r.Cards<CardsManager>();
        const float width = CardBase::ActualWidth();
        EXPECT_GE(s.Field.front().back()->X() - width / 2, -318);
        EXPECT_LE(s.Field.back().back()->X() + width / 2, 318);
        for (int c = 1; c < CardsManager::FieldNum; ++c)
            EXPECT_GE(s.Field[c].back()->X() - s.Field[c - 1].back()->X() - width, 2)
                << "columns " << c - 1 << ", " << c;
        const auto& outline = *r.Cell("FieldCol[0]").outline;
        EXPECT_FLOAT_EQ(outline.scale.x, CardsManager::CardScale);
        EXPECT_FLOAT_EQ(outline.scale.y, CardsManager::CardScale);
        const float step = s.Field[0][0]->ToY - s.Field[0][1]->ToY;  // between two face-down cards
        EXPECT_GE(step, 14);
        EXPECT_GT(step, lastStep);
        lastStep = step;
    }
}

}  // namespace
}  // namespace Tavirone::Spider
