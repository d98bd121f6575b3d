/*
 * Checks the Hearts data files and the save component without playing a game. The first two tests
 * read the profile, term and rules files from disk. The others share a fixture that gives each
 * test its own SaveData, and drive it through settings, storage and the recording of rounds.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/versus/seats.h"
#include "engine/json.h"
#include "games/hearts/save_data.h"
#include "games/hearts/terms.h"
#include "tests/data_files.h"
#include "tests/engine_stubs.h"
#include "tests/profile_checks.h"

namespace Tavirone::Hearts {
namespace {

TEST(HeartsData, TwelveComputerProfiles) {
    const std::set<int> types = Testing::CheckedProfileTypes("Hearts/data.json", 12);
    // Twelve distinct whole numbers with 0 the smallest and 11 the largest leave no gap: each type
    // from 0 to 11 occurs.
    EXPECT_EQ(types.size(), 12u);
    EXPECT_EQ(*types.begin(), 0);
    EXPECT_EQ(*types.rbegin(), 11);
}

TEST(HeartsData, TermsInBothLanguagesAndRulesPages) {
    const Engine::Json terms = Engine::Json::Parse(Testing::ReadDataFile("terms/hearts.json"));
    for (const char* key : Term::All)
        for (const char* lang : Engine::Terms::Languages)
            EXPECT_FALSE(terms[key][lang].AsString().empty()) << key << " " << lang;
    for (const char* lang : Engine::Terms::Languages) {
        const std::string page = Testing::ReadDataFile(std::string("rules/") + lang + "/hearts_rules.html");
        EXPECT_NE(page.find("name=\"viewport\""), std::string::npos) << lang;
        EXPECT_NE(page.find(std::string("lang=\"") + lang + "\""), std::string::npos);
    }
}

// A save data on a fresh preference store.
class HeartsSaveData : public ::testing::Test {
  protected:
    Stubs::SceneWith<SaveData> stub;
    // Refers into stub, which must stay declared above it because members are initialised in
    // declaration order.
    SaveData& data = stub.part;
};

TEST_F(HeartsSaveData, DefaultsRoundTripAndReset) {
    data.Load();
    EXPECT_EQ(data.GetRules(), SaveData::DefaultRules());
    EXPECT_EQ(data.Limit, -60);
    EXPECT_EQ(data.GameSpeed, 5);
    EXPECT_EQ(data.GamePlayNum + data.GameWinNum + data.ShootTheMoonNum, 0);

    data.SetRules({true, false, false, -100});
    data.GameSpeed = 8;
    data.GamePlayNum = 4;
    data.GameWinNum = 3;
    data.ShootTheMoonNum = 2;
    data.Save();
    EXPECT_EQ(data.GetInt("Limit", 0), -100);
    // The fallback 7 tells a stored 0 from a missing key.
    EXPECT_EQ(data.GetInt("IsShootTheMoon", 7), 0) << "flags are stored as 1 and 0";

    // A second component in the same scene sees only what Save wrote, not the first one's fields.
    SaveData& again = stub.scene.Add<SaveData>();
    again.Load();
    EXPECT_EQ(again.GetRules(), (Rules{true, false, false, -100}));
    EXPECT_EQ(again.GameWinNum, 3);
    again.ResetRecord();
    EXPECT_EQ(again.GamePlayNum + again.GameWinNum + again.ShootTheMoonNum, 0);
    EXPECT_EQ(again.GameSpeed, 8) << "the settings stay";
    EXPECT_EQ(again.Limit, -100);

    // Writes the stored value directly; Load then replaces -65 with the default -60.
    again.SetInt("Limit", -65);
    again.Load();
    EXPECT_EQ(again.Limit, -60) << "a limit the settings cannot show";
}

TEST_F(HeartsSaveData, RecordsAndRewards) {
    Table t;
    t.BeginGame(0, 2);
    // Seat 2, given to BeginGame, is the one whose moons and wins count; no winner is set yet, so
    // nothing is paid.
    t.Info.ShootTheMoonPlayer = 2;
    EXPECT_EQ(data.RecordRound(t).Exp, 0) << "the game goes on";
    EXPECT_EQ(data.ShootTheMoonNum, 1) << "a moon counts in any round";
    t.Info.ShootTheMoonPlayer = 1;
    t.Info.GameWinnerUid = 2;
    const Reward win = data.RecordRound(t);
    EXPECT_EQ(win.Exp, 15);
    EXPECT_EQ(win.Coin, 2);
    EXPECT_EQ(data.ShootTheMoonNum, 1);
    EXPECT_EQ(data.GamePlayNum, 1);
    EXPECT_EQ(data.GameWinNum, 1);
    // A loss still counts as a game played: played goes from 1 to 2, won stays 1.
    t.Info.GameWinnerUid = 0;
    const Reward lose = data.RecordRound(t);
    EXPECT_EQ(lose.Exp, 5);
    EXPECT_EQ(lose.Coin, 0);
    EXPECT_EQ(data.GamePlayNum, 2);
    EXPECT_EQ(data.GameWinNum, 1);
}

}  // namespace
}  // namespace Tavirone::Hearts
