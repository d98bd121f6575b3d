// The shipped data and saves: three profiles, the layout that fits the table and both seats' thirteen pair spots in
// the design column, the texts in both languages with the rules pages, and the saved settings and records under
// their keys, a level each.

#include <gtest/gtest.h>

#include <set>

#include "engine/terms.h"
#include "games/concentration/game_draw.h"
#include "games/concentration/save_data.h"
#include "games/concentration/terms.h"
#include "tests/data_files.h"
#include "tests/engine_stubs.h"
#include "tests/profile_checks.h"

namespace Tavirone::Concentration {
namespace {

using Testing::ReadDataFile;

constexpr float CardWidth = 86.4f, CardHeight = 120, HalfWidth = 320;

TEST(ConcentrationData, ThreeProfilesOneALevel) {
    EXPECT_EQ(Testing::CheckedProfileTypes("Concentration/data.json", 3), (std::set<int>{0}));
}

// Seven columns that meet nowhere, four rows at least a card apart, and thirteen pair spots a seat inside 640.
TEST(ConcentrationData, TheShippedLayoutHoldsTheTableAndThirteenPairsASeat) {
    const auto data = Engine::Json::Parse(ReadDataFile("Concentration/data.json"));
    DrawPosition dp;
    ASSERT_TRUE(ReadDrawPosition(data["layout"], dp));
    EXPECT_GE(dp.IntervalField.x, CardWidth) << "columns apart";
    EXPECT_GE(dp.IntervalField.y, CardHeight) << "rows apart";
    EXPECT_GE(SlotPlace(dp, 0).x - CardWidth / 2, -HalfWidth);
    EXPECT_LE(SlotPlace(dp, 6).x + CardWidth / 2, HalfWidth);
    EXPECT_EQ(SlotPlace(dp, 21).x, SlotPlace(dp, 15).x) << "the last row in the middle columns";
    EXPECT_LE(dp.IntervalCard.x, 46);
    for (int d = 0; d < SeatCount; ++d) {
        EXPECT_GE(TakenPlace(dp, d, 0).x - CardWidth / 2, -HalfWidth) << d;
        EXPECT_LE(TakenPlace(dp, d, 25).x + CardWidth / 2, HalfWidth) << d;
        EXPECT_EQ(TakenPlace(dp, d, 24).x, TakenPlace(dp, d, 25).x) << "a pair on one spot";
    }
    // The computer's pairs above the table, the human's below it.
    EXPECT_GT(TakenPlace(dp, 1, 0).y - CardHeight / 2, SlotPlace(dp, 0).y + CardHeight / 2);
    EXPECT_LT(TakenPlace(dp, 0, 0).y + CardHeight / 2, SlotPlace(dp, 21).y - CardHeight / 2);
}

TEST(ConcentrationData, ALayoutMissingAPointOrAStepIsRefused) {
    const std::string good = R"({"CardBase": [[-270,-498],[-270,236]], "IntervalCard": [45,0], "FieldBase": [-270,85],
        "IntervalField": [90,130], "PlayerWindow": [[0,-480],[0,254]]})";
    DrawPosition dp;
    ASSERT_TRUE(ReadDrawPosition(Engine::Json::Parse(good), dp));
    EXPECT_EQ(dp.PlayerWindow[1], (Engine::Vec2{0, 254}));
    struct Case {
        const char* from;
        const char* to;
        const char* why;
    };
    for (const Case& c :
         {Case{"[[-270,-498],", "[", "a seat is missing"}, Case{"[90,130]", "[90,0]", "rows on one line"},
          Case{"[45,0]", "[-45,0]", "pairs laid backwards"}, Case{"[-270,85]", "[-270]", "one number"}}) {
        std::string text = good;
        text.replace(text.find(c.from), std::string(c.from).size(), c.to);
        DrawPosition out;
        out.IntervalCard = {7, 7};
        EXPECT_FALSE(ReadDrawPosition(Engine::Json::Parse(text), out)) << c.why;
        EXPECT_EQ(out.IntervalCard.x, 7) << "untouched: " << c.why;
    }
}

TEST(ConcentrationData, TermsInBothLanguagesAndRulesPages) {
    const Engine::Json own = Engine::Json::Parse(ReadDataFile("terms/concentration.json"));
    const Engine::Json shared = Engine::Json::Parse(ReadDataFile("terms/versus.json"));
    for (const char* lang : Engine::Terms::Languages) {
        for (const char* key : Term::Own)
            EXPECT_FALSE(own[key][lang].AsString().empty()) << key << " " << lang;
        for (const char* key : {Term::Wins, Term::Won, Term::Lost})
            EXPECT_FALSE(shared[key][lang].AsString().empty()) << key << " " << lang;
        const std::string page = ReadDataFile(std::string("rules/") + lang + "/concentration_rules.html");
        EXPECT_NE(page.find(std::string("lang=\"") + lang + "\""), std::string::npos) << lang;
        EXPECT_NE(page.find("href=\"../rules.css\""), std::string::npos) << lang;
        EXPECT_EQ(page.find("<style"), std::string::npos) << lang;
    }
}

class ConcentrationSaveData : public ::testing::Test {
  protected:
    Stubs::SceneWith<SaveData> stub;
    SaveData& data = stub.part;
};

// The settings and the six counters of each level under their own keys; a reset clears the counters only.
TEST_F(ConcentrationSaveData, SettingsAndRecordsALevelUnderTheirKeys) {
    data.Load();
    EXPECT_EQ(data.GameLevel, 1);
    EXPECT_EQ(data.RoundNum, 3);
    EXPECT_EQ(data.GameSpeed, 5);
    data.GameLevel = 2;
    data.RecordRound(1, 18, true, false, false);
    data.RecordRound(1, 10, false, true, true);
    data.RecordRun(1, 4);
    data.RecordRun(1, 2);
    data.Save();
    EXPECT_EQ(data.GetInt("GameLevel", -9), 2);
    struct Key {
        const char* name;
        int value;
    };
    for (const Key& k :
         {Key{"RoundPlayNum_1", 2}, Key{"RoundWinNum_1", 1}, Key{"GamePlayNum_1", 1}, Key{"GameWinNum_1", 1},
          Key{"MaxGetNum_1", 18}, Key{"MaxSequenceNum_1", 4}, Key{"RoundPlayNum_0", 0}, Key{"MaxGetNum_2", 0}})
        EXPECT_EQ(data.GetInt(k.name, -9), k.value) << k.name;
    SaveData& again = stub.scene.Add<SaveData>();
    again.Load();
    EXPECT_EQ(again.MaxGetNum.byLevel, (std::array<int, 3>{0, 18, 0}));
    again.ResetRecord();
    EXPECT_EQ(again.MaxSequenceNum[1] + again.GamePlayNum[1] + again.RoundPlayNum[1], 0);
    EXPECT_EQ(again.GameLevel, 2) << "the settings stay";
}

// A round not at the game's end counts no game; a game lost counts no win.
TEST_F(ConcentrationSaveData, AGameCountsOnlyAtItsLastRound) {
    data.Load();
    data.RecordRound(0, 12, false, false, false);
    EXPECT_EQ(data.GamePlayNum[0], 0);
    data.RecordRound(0, 14, true, true, false);
    EXPECT_EQ(data.GamePlayNum[0], 1);
    EXPECT_EQ(data.GameWinNum[0], 0);
    EXPECT_EQ(data.RoundWinNum[0], 1);
    EXPECT_EQ(data.MaxGetNum[0], 14);
}

}  // namespace
}  // namespace Tavirone::Concentration
