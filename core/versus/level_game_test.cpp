#include "core/versus/level_game.h"

#include <gtest/gtest.h>

namespace Tavirone {
namespace {

// A stored level past the switch reads as the first, for the opponent, the counters and the reward alike.
TEST(LevelGame, ALevelOutsideTheSwitchIsTheFirst) {
    const std::vector<ComInfo> profiles = {{"Easy", 0, 0, 0}, {"Normal", 1, 0, 1}, {"Hard", 2, 0, 2}};
    for (int level : {-1, 3, 7})
        EXPECT_EQ(OpponentOfLevel(profiles, level)->label, "Easy") << level;
    EXPECT_EQ(OpponentOfLevel(profiles, 2)->label, "Hard");
    EXPECT_EQ(OpponentOfLevel({profiles[0]}, 1), nullptr);
    LevelCounter played;
    played[2] = 4;
    played[5] += 1;
    EXPECT_EQ(played.byLevel, (std::array<int, 3>{1, 0, 4}));
}

TEST(LevelGame, TheRewardGrowsWithTheLevelOnlyForAWin) {
    struct Case {
        bool won;
        int rounds, level, exp, coin;
    };
    for (const Case& c : {Case{true, 5, 0, 10, 2}, Case{true, 5, 2, 20, 2}, Case{true, 3, 9, 6, 2},
                          Case{false, 5, 2, 5, 0}, Case{false, 1, 0, 1, 0}}) {
        const LevelReward r = RewardForLevel(c.won, c.rounds, c.level);
        EXPECT_EQ(r.exp, c.exp) << c.rounds << " rounds at level " << c.level;
        EXPECT_EQ(r.coin, c.coin);
    }
}

// Counters saved under a name a level, and the record table with a column a level.
TEST(LevelGame, CountersAreKeptALevelAndShownInAColumnEach) {
    SaveTable table;
    LevelCounter wins;
    wins.AddTo(table, "GameWinNum");
    wins[1] = 7;
    table.Reset({"GameWinNum_1"});
    EXPECT_EQ(wins[1], 0) << "each level is its own entry";
    wins[0] = 3;
    wins[2] = 1;
    const auto rows = LevelRecordRows({"Lv1", "Lv2", "Lv3"}, {{"Wins", &wins}});
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], (std::vector<std::string>{"", "Lv1", "Lv2", "Lv3"}));
    EXPECT_EQ(rows[1], (std::vector<std::string>{"Wins", "3", "0", "1"}));
}

// The human's column first whichever seat it sits in; rounds not yet played empty; drawn rounds marked and counted
// for nobody; the totals after.
TEST(LevelGame, TheResultTableRoundByRound) {
    const LevelResultTexts t{"Round ", "Win", "Lose", "-", " wins"};
    const std::vector<LevelRound> played = {{1, {"", ""}}, {-1, {}}, {0, {" (14)", " (12)"}}};
    const auto rows = LevelResultRows(played, 5, 1, t);
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(rows[0], (std::vector<std::string>{"Round 1", "Win", "Lose"}));
    EXPECT_EQ(rows[1], (std::vector<std::string>{"Round 2", "-", "-"}));
    EXPECT_EQ(rows[2], (std::vector<std::string>{"Round 3", "Lose (12)", "Win (14)"}));
    EXPECT_EQ(rows[4], (std::vector<std::string>{"Round 5", "", ""}));
    EXPECT_EQ(rows[5], (std::vector<std::string>{"", "1 wins", "1 wins"}));
    EXPECT_EQ(LevelResultRows({}, 12, 0, t).size(), 11u) << "ten rows at most";
}

}  // namespace
}  // namespace Tavirone
