// Speed's data: the three computer players, the table layout (no slot on a pile, the piles apart, no flight to one
// pile crossing the other), the terms and rules pages, and the settings and records in the preference store.

#include <gtest/gtest.h>

#include "core/util/math_util.h"
#include "engine/terms.h"
#include "games/speed/game_draw.h"
#include "games/speed/save_data.h"
#include "games/speed/speed_world.h"
#include "games/speed/terms.h"
#include "tests/data_files.h"
#include "tests/engine_stubs.h"
#include "tests/profile_checks.h"

namespace Tavirone::Speed {
namespace {

using Tavirone::Testing::ReadDataFile;

TEST(SpeedData, ThreeProfilesOneALevelInOrder) {
    Tavirone::Testing::CheckedProfileTypes("Speed/data.json", 3);
    const auto data = Engine::Json::Parse(ReadDataFile("Speed/data.json"));
    // The position in comInfo has to equal aiLevel: entry 0 is level 0 and entry 2 is level 2, so
    // swapping two profiles in the data fails here.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(data["comInfo"][i]["aiLevel"].AsInt(), i) << "the profile at level " << i;
}

// One box size stands for slots, stocks and piles alike, so the overlaps below are measured
// between equal rectangles.
Engine::Bounds CardAt(Engine::Vec2 c) {
    return {c, {43, 60}};
}

TEST(SpeedData, NoSlotTouchesAPileAndNoFlightCrossesTheOtherPile) {
    const auto data = Engine::Json::Parse(ReadDataFile("Speed/data.json"));
    DrawPosition dp;
    // Fatal, because the checks below read the positions that this call puts into dp.
    ASSERT_TRUE(ReadDrawPosition(data["layout"], dp));
    EXPECT_EQ(MathUtil::Intersection(CardAt(dp.Lead[0]), CardAt(dp.Lead[1])), 0) << "the piles apart";
    for (int d = 0; d < MaxPlayerNum; ++d) {
        const auto du = static_cast<size_t>(d);
        for (int s = 0; s < SlotCount; ++s) {
            // A seat's slots lie in one row, IntervalCard apart from CardBase on: slot 3 is three
            // intervals along at the same y.
            const Engine::Vec2 slot{dp.CardBase[du].x + dp.IntervalCard[du] * static_cast<float>(s), dp.CardBase[du].y};
            for (int l = 0; l < LeadCount; ++l) {
                EXPECT_EQ(MathUtil::Intersection(CardAt(slot), CardAt(dp.Lead[static_cast<size_t>(l)])), 0)
                    << "seat " << d << " slot " << s << " on pile " << l;
                // A flight goes straight from the slot to the pile; on the way it never lands on the other pile.
                const Engine::Vec2 to = dp.Lead[static_cast<size_t>(l)];
                // With two piles numbered 0 and 1, 1 - l is the other one; a third pile would need
                // a loop here.
                const Engine::Bounds other = CardAt(dp.Lead[static_cast<size_t>(1 - l)]);
                // The path is sampled at 101 points, from the slot itself at k = 0 through halfway
                // at k = 50 to the pile at k = 100.
                for (int k = 0; k <= 100; ++k) {
                    const float f = static_cast<float>(k) / 100;
                    const Engine::Vec2 at{slot.x + (to.x - slot.x) * f, slot.y + (to.y - slot.y) * f};
                    // In passing, an overlap below 3000 is tolerated, while cards at rest must
                    // have none.
                    EXPECT_LT(MathUtil::Intersection(CardAt(at), other), 3000)
                        << "seat " << d << " slot " << s << " to pile " << l << " at " << k << "%";
                }
            }
        }
        EXPECT_EQ(MathUtil::Intersection(CardAt(dp.Hand[du]), CardAt(dp.Lead[0])) +
                      MathUtil::Intersection(CardAt(dp.Hand[du]), CardAt(dp.Lead[1])),
                  0)
            << "the stock of seat " << d;
    }
}

TEST(SpeedData, ALayoutMissingAnEntryIsRefused) {
    const auto data = Engine::Json::Parse(ReadDataFile("Speed/data.json"));
    for (const char* missing : {"CardBase", "IntervalCard", "Hand", "Lead", "PlayerWindow"}) {
        // The text is read afresh for each name, so one entry is missing at a time.
        std::string text = ReadDataFile("Speed/data.json");
        // The search includes the quotes, so Hand cannot match inside a longer key, and the + 2
        // counts them: 6 characters are replaced for Hand. The text stays valid JSON, so the
        // refusal comes from the missing entry. For a name that is not in the file, find returns
        // npos and replace throws, so the case cannot pass without a rename.
        text.replace(text.find(std::string("\"") + missing + "\""), std::string(missing).size() + 2, "\"Other\"");
        DrawPosition dp;
        EXPECT_FALSE(ReadDrawPosition(Engine::Json::Parse(text)["layout"], dp)) << missing;
    }
}

TEST(SpeedData, TermsInBothLanguagesAndRulesPages) {
    const Engine::Json terms = Engine::Json::Parse(ReadDataFile("terms/speed.json"));
    for (const char* key : Term::All)
        for (const char* lang : Engine::Terms::Languages)
            EXPECT_FALSE(terms[key][lang].AsString().empty()) << key << " " << lang;
    const Engine::Json shared = Engine::Json::Parse(ReadDataFile("terms/versus.json"));
    for (const char* key : {Term::DrawnGame, Term::Wins, Term::RoundWon, Term::RoundLost})
        for (const char* lang : Engine::Terms::Languages)
            EXPECT_FALSE(shared[key][lang].AsString().empty()) << key << " " << lang;
    for (const char* lang : Engine::Terms::Languages) {
        const std::string page = ReadDataFile(std::string("rules/") + lang + "/speed_rules.html");
        EXPECT_NE(page.find("name=\"viewport\""), std::string::npos) << lang;
        EXPECT_NE(page.find(std::string("lang=\"") + lang + "\""), std::string::npos) << lang;
        EXPECT_NE(page.find("href=\"../rules.css\""), std::string::npos) << lang;
        EXPECT_EQ(page.find("<style"), std::string::npos) << lang;
    }
    for (const char* picture : GameDraw::CountDownSprite)
        EXPECT_FALSE(ReadDataFile(std::string(picture) + ".svg").empty()) << picture;
}

TEST(SpeedSaveData, TwelveCountersByLevelUnderTheirNamesAndAResetOfAll) {
    Stubs::SceneWith<SaveData> stub;
    SaveData& data = stub.part;
    data.Load();
    EXPECT_EQ(data.GameLevel, 1);
    EXPECT_EQ(data.RoundNum, 3);
    data.RecordRound(2, true, false, false);
    // A lost round can still end a won game, so the two flags are counted apart. Level 2 now
    // stands at 2 rounds played and 1 won, 1 game played and 1 won.
    data.RecordRound(2, false, true, true);
    data.RecordRound(0, false, true, false);
    data.Save();
    EXPECT_EQ(data.GetInt("RoundPlayNum_2"), 2);
    EXPECT_EQ(data.GetInt("RoundWinNum_2"), 1);
    EXPECT_EQ(data.GetInt("GamePlayNum_2"), 1);
    EXPECT_EQ(data.GetInt("GameWinNum_2"), 1);
    EXPECT_EQ(data.GetInt("GamePlayNum_0"), 1);
    EXPECT_EQ(data.GetInt("GameWinNum_0"), 0);
    // The fallback of -1 tells a stored 0 from an absent key: Save writes level 1's counters even
    // though nothing was played there.
    EXPECT_EQ(data.GetInt("RoundPlayNum_1", -1), 0);
    // Moved off the default of 1, so that a reset which also touched the settings would show
    // below.
    data.GameLevel = 2;
    data.ResetRecord();
    data.Save();
    for (const char* name : {"GamePlayNum_", "GameWinNum_", "RoundPlayNum_", "RoundWinNum_"})
        for (int l = 0; l < LevelCount; ++l)
            EXPECT_EQ(data.GetInt(name + std::to_string(l), -1), 0) << name << l;
    EXPECT_EQ(data.GetInt("GameLevel"), 2) << "the settings stay";
}

// A stored round count the switch cannot show opens it on the first choice, and starting stores 1; the defaults
// button moves the switches only.
TEST(SpeedSaveData, TheSettingsShowWhatTheyCanAndStoreOnlyOnStart) {
    Testing::World w(1);
    auto& save = w.Get<SaveData>();
    save.RoundNum = 4;
    save.GameLevel = 0;
    save.Save();
    w.gm->OnClickSingleButton();
    w.Frame();
    auto& settings = w.Get<SingleSettingsDialog>();
    EXPECT_EQ(settings.roundNumSwitch->SelectedIndex(), 0);
    settings.OnClickInitializeSettingsButton();
    EXPECT_EQ(settings.gameLevelSwitch->SelectedIndex(), 1);
    EXPECT_EQ(settings.roundNumSwitch->SelectedIndex(), 1);
    // Load overwrites the members from the store, so the level 0 read next is what Save wrote
    // above, not the switch's choice.
    save.Load();
    EXPECT_EQ(save.GameLevel, 0) << "nothing stored before the start";
    settings.roundNumSwitch->Change(0);
    w.gm->OnClickSingleSettingsGameStart();
    save.Load();
    EXPECT_EQ(save.RoundNum, 1);
    // Level 1 comes from the defaults button pressed earlier; only the round switch has moved
    // since.
    EXPECT_EQ(save.GameLevel, 1);
}

}  // namespace
}  // namespace Tavirone::Speed
