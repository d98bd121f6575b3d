/*
 * Checks that settings and records survive a save and a load, and that finished rounds are booked
 * into the right counters. Each test starts from an empty store. The first writes through one save
 * data, reads back through a second in the same scene, then stores values outside the settings'
 * choices. The second sets round results on a table by hand, so no cards are played.
 */
#include <gtest/gtest.h>

#include "games/dobon/dobon_test_util.h"
#include "games/dobon/save_data.h"
#include "tests/engine_stubs.h"

namespace Tavirone::Dobon {
namespace {

using namespace Testing;

// A save data on a fresh preference store.
class DobonSaveData : public ::testing::Test {
  protected:
    Stubs::SceneWith<SaveData> stub;
    SaveData& data = stub.part;
};

TEST_F(DobonSaveData, FirstStartRoundTripAndReset) {
    data.Load();
    EXPECT_EQ(data.PlayerNum, 4);
    EXPECT_EQ(data.RoundNum, 3);
    EXPECT_FALSE(data.IsAutoDeclare);
    EXPECT_EQ(data.GameSpeed, 5);
    EXPECT_EQ(data.GamePlayNum + data.GameWinNum + data.RoundPlayNum + data.RoundWinNum + data.TotalScore, 0);
    EXPECT_EQ(data.AverageScoreText(), "0.00");

    data.PlayerNum = 5;
    data.RoundNum = 10;
    data.IsAutoDeclare = true;
    data.TotalScore = -17;
    data.RoundWinNum = 2;
    data.Save();
    // The default 7 would come back if the key were missing, so a 1 proves that the flag was
    // written.
    EXPECT_EQ(data.GetInt("IsAutoDeclare", 7), 1) << "flags are stored as 1 and 0";
    SaveData& again = stub.scene.Add<SaveData>();
    again.Load();
    EXPECT_EQ(again.PlayerNum, 5);
    EXPECT_EQ(again.RoundNum, 10);
    EXPECT_TRUE(again.IsAutoDeclare);
    EXPECT_EQ(again.TotalScore, -17) << "a negative total survives";
    again.ResetRecord();
    EXPECT_EQ(again.RoundWinNum + again.TotalScore, 0);
    EXPECT_EQ(again.RoundNum, 10) << "the settings stay";

    // Values the settings cannot show.
    for (int players : {3, 6, -1}) {
        // Setting the key directly bypasses Save, so Load itself has to fall back to 4.
        again.SetInt("PlayerNum", players);
        again.Load();
        EXPECT_EQ(again.PlayerNum, 4) << players;
    }
    again.SetInt("RoundNum", 4);
    again.Load();
    EXPECT_EQ(again.RoundNum, 3);
}

TEST_F(DobonSaveData, RecordsEveryRoundAndTheGame) {
    Table t;
    ASSERT_TRUE(t.BeginGame(4, 3, 0));
    struct Round {
        int myPoints;
        int winner;
    };
    const Round rounds[] = {{72, 0}, {-20, 2}, {-9, 1}};
    for (int r = 0; r < 3; ++r) {
        t.Info.Round = r + 1;
        // The seat that holds the turn when the round is recorded counts as its winner.
        t.Info.TurnUid = rounds[r].winner;
        t.Seats[0].PointTemp = rounds[r].myPoints;
        // -1 means that the game goes on; the third round ends it with seat 2 as winner.
        t.Info.GameWinnerUid = r == 2 ? 2 : -1;
        const Reward reward = data.RecordRound(t);
        EXPECT_EQ(reward.Exp + reward.Coin, r == 2 ? 3 : 0) << "paid at the game's end only, rounds alone for a loss";
    }
    EXPECT_EQ(data.RoundPlayNum, 3);
    EXPECT_EQ(data.RoundWinNum, 1) << "the rounds in which the local seat went out";
    // 72 - 20 - 9 = 43, and 43 / 3 gives the average 14.33.
    EXPECT_EQ(data.TotalScore, 43);
    EXPECT_EQ(data.AverageScoreText(), "14.33");
    EXPECT_EQ(data.GamePlayNum, 1);
    EXPECT_EQ(data.GameWinNum, 0);

    t.Info.GameWinnerUid = 0;
    const Reward win = data.RecordRound(t);
    EXPECT_EQ(win.Exp, 6);
    EXPECT_EQ(win.Coin, 1);
    EXPECT_EQ(data.GameWinNum, 1);
}

}  // namespace
}  // namespace Tavirone::Dobon
