#include <gtest/gtest.h>

#include <set>

#include "core/versus/seats.h"
#include "engine/json.h"
#include "games/hearts/save_data.h"
#include "games/hearts/terms.h"
#include "tests/data_files.h"
#include "tests/engine_stubs.h"

namespace Tavirone::Hearts {
namespace {

using Tavirone::Testing::ReadDataFile;

TEST(HeartsData, TwelveComputerProfiles) {
    const auto data = Engine::Json::Parse(ReadDataFile("Hearts/data.json"));
    for (const char* lang : Engine::Terms::Languages) {
        const auto profiles = ReadComInfos(data["comInfo"], lang);
        ASSERT_EQ(profiles.size(), 12u) << lang;
        std::set<int> types;
        std::set<std::string> names;
        for (size_t i = 0; i < profiles.size(); ++i) {
            EXPECT_EQ(profiles[i].uid, static_cast<int>(i));
            types.insert(profiles[i].aiType);
            names.insert(profiles[i].label);
        }
        EXPECT_EQ(types.size(), 12u);
        EXPECT_EQ(*types.begin(), 0);
        EXPECT_EQ(*types.rbegin(), 11);
        EXPECT_EQ(names.size(), 12u) << "every profile has its own name in " << lang;
        EXPECT_EQ(names.count(""), 0u);
    }
}

TEST(HeartsData, TermsInBothLanguagesAndRulesPages) {
    const Engine::Json terms = Engine::Json::Parse(ReadDataFile("terms/hearts.json"));
    for (const char* key : Term::All)
        for (const char* lang : Engine::Terms::Languages)
            EXPECT_FALSE(terms[key][lang].AsString().empty()) << key << " " << lang;
    for (const char* lang : Engine::Terms::Languages) {
        const std::string page = ReadDataFile(std::string("rules/") + lang + "/hearts_rules.html");
        EXPECT_NE(page.find("name=\"viewport\""), std::string::npos) << lang;
        EXPECT_NE(page.find(std::string("lang=\"") + lang + "\""), std::string::npos);
    }
}

struct SaveScene : Engine::Scene {
    using Engine::Scene::Scene;
    void Build() override {}
};

// A save data on a fresh preference store.
class HeartsSaveData : public ::testing::Test {
  protected:
    Stubs::Platform platform;
    Engine::SceneRegistry registry;
    Engine::App app{platform.Services(), registry, platform.Options()};
    SaveScene scene{app, "Hearts"};
    SaveData& data = scene.Add<SaveData>();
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
    EXPECT_EQ(data.GetInt("IsShootTheMoon", 7), 0) << "flags are stored as 1 and 0";

    SaveData& again = scene.Add<SaveData>();
    again.Load();
    EXPECT_EQ(again.GetRules(), (Rules{true, false, false, -100}));
    EXPECT_EQ(again.GameWinNum, 3);
    again.ResetRecord();
    EXPECT_EQ(again.GamePlayNum + again.GameWinNum + again.ShootTheMoonNum, 0);
    EXPECT_EQ(again.GameSpeed, 8) << "the settings stay";
    EXPECT_EQ(again.Limit, -100);

    again.SetInt("Limit", -65);
    again.Load();
    EXPECT_EQ(again.Limit, -60) << "a limit the settings cannot show";
}

TEST_F(HeartsSaveData, RecordsAndRewards) {
    Table t;
    t.BeginGame(0, 2);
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
    t.Info.GameWinnerUid = 0;
    const Reward lose = data.RecordRound(t);
    EXPECT_EQ(lose.Exp, 5);
    EXPECT_EQ(lose.Coin, 0);
    EXPECT_EQ(data.GamePlayNum, 2);
    EXPECT_EQ(data.GameWinNum, 1);
}

}  // namespace
}  // namespace Tavirone::Hearts
