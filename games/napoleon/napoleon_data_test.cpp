/*
 * Checks the game's shipped data and its saved record without playing a game. The first tests
 * parse the JSON and HTML files from disk and compare them with what the code expects: computer
 * profiles, table layout, terms and rules pages. The others run on a stub scene whose save data
 * starts from an empty store, so values pass from fields through Save to the store and back
 * through Load. The last one feeds seats and a table straight into the record, where the counts
 * build up from call to call, so the order of its steps matters.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/versus/seats.h"
#include "engine/json.h"
#include "games/napoleon/ai.h"
#include "games/napoleon/game_draw.h"
#include "games/napoleon/save_data.h"
#include "games/napoleon/terms.h"
#include "tests/data_files.h"
#include "tests/engine_stubs.h"

namespace Tavirone::Napoleon {
namespace {

TEST(NapoleonData, ComputerProfiles) {
    const auto data = Engine::Json::Parse(Testing::ReadDataFile("Napoleon/data.json"));
    for (const char* lang : Engine::Terms::Languages) {
        const auto profiles = ReadComInfos(data["comInfo"], lang);
        ASSERT_GE(profiles.size(), 5u) << lang;
        std::set<int> types;
        std::set<std::string> names;
        std::set<const AICandidate::Thresholds*> firstFive;
        for (size_t i = 0; i < profiles.size(); ++i) {
            EXPECT_EQ(profiles[i].uid, static_cast<int>(i));
            EXPECT_NE(AICandidate::ThresholdsFor(profiles[i].aiType), nullptr) << "every profile bids";
            types.insert(profiles[i].aiType);
            names.insert(profiles[i].label);
            // The set holds addresses, so two of the first five profiles sharing one set of
            // thresholds would leave fewer than five entries and fail below.
            if (i < 5) firstFive.insert(AICandidate::ThresholdsFor(profiles[i].aiType));
        }
        EXPECT_EQ(types.size(), 10u) << "types 0 to 9";
        EXPECT_EQ(firstFive.size(), 5u);
        EXPECT_EQ(names.size(), profiles.size()) << "every profile has its own name in " << lang;
        EXPECT_EQ(names.count(""), 0u);
    }
}

TEST(NapoleonData, TableLayout) {
    const auto layout = Engine::Json::Parse(Testing::ReadDataFile("Napoleon/data.json"))["layout"];
    const struct {
        const char* name;
        size_t size;
    } fields[] = {{"CardBase", 5}, {"IntervalCard", 5}, {"Field", 5},
                  {"Central", 3},  {"Havings", 5},      {"PlayerWindow", 5}};
    for (const auto& f : fields)
        EXPECT_EQ(layout[f.name].Size(), f.size) << f.name;
    // The own hand: two rows of seven across the screen, the second row 126 units lower still on it.
    const float x0 = layout["CardBase"][0][0].AsFloat();
    // Positions are card centres, with 43 units allowed to each side on a screen from -320 to 320.
    // Six steps separate seven cards, so x0 may not go below -277, nor the seventh centre above
    // 277, which limits the step to about 92.
    const float step = layout["IntervalCard"][0].AsFloat();
    EXPECT_GE(x0 - 43, -320);
    EXPECT_LE(x0 + 6 * step + 43, 320);
    // With the second row 126 lower and 60 more down to its edge, the first row's y must be at
    // least -382.
    EXPECT_GE(layout["CardBase"][0][1].AsFloat() - 126 - 60, -568);
    // All twenty taken picture cards, in their row centred on each plate, stay on the screen.
    const float first = GameDraw::PictureOffsetX, last = first + GameDraw::PictureStep * (PictureCardCount - 1);
    // Offsets run between picture centres, so half a scaled width is added outside the first and
    // the last.
    const float half = 144 * GameDraw::PictureScale / 2;
    for (size_t d = 0; d < 5; ++d) {
        const float x = layout["PlayerWindow"][d][0].AsFloat();
        EXPECT_GE(x + first - half, -320) << d;
        EXPECT_LE(x + last + half, 320) << d;
    }
}

TEST(NapoleonData, TermsInBothLanguagesAndRulesPages) {
    const Engine::Json terms = Engine::Json::Parse(Testing::ReadDataFile("terms/napoleon.json"));
    for (const char* key : Term::All)
        for (const char* lang : Engine::Terms::Languages)
            EXPECT_FALSE(terms[key][lang].AsString().empty()) << key << " " << lang;
    for (const char* lang : Engine::Terms::Languages) {
        EXPECT_EQ(terms[Term::Cards][lang].AsString().find_first_of("0123456789"), std::string::npos);
        const std::string page = Testing::ReadDataFile(std::string("rules/") + lang + "/napoleon_rules.html");
        EXPECT_NE(page.find("name=\"viewport\""), std::string::npos) << lang;
        EXPECT_NE(page.find(std::string("lang=\"") + lang + "\""), std::string::npos);
        EXPECT_NE(page.find("href=\"../rules.css\""), std::string::npos);
        EXPECT_EQ(page.find("<style"), std::string::npos);
    }
}

// A save data on a fresh preference store.
class NapoleonSaveData : public ::testing::Test {
  protected:
    // Must stay declared before the reference below, which binds to a part inside it.
    Stubs::SceneWith<SaveData> stub;
    SaveData& data = stub.part;
};

TEST_F(NapoleonSaveData, DefaultsRoundTripAndReset) {
    data.Load();
    EXPECT_EQ(data.GetRules(), SaveData::DefaultRules());
    // The extra parentheses keep the macro from splitting the braced list at its commas.
    EXPECT_EQ(data.GetRules(), (Rules{5, false, NoCandidateRule::SameJ, 13, false}));
    EXPECT_EQ(data.GameSpeed, 5);

    data.SetRules({10, true, NoCandidateRule::ReDeal, 12, true});
    data.GameSpeed = 8;
    data.NapoleonNum = 3;
    data.Save();
    // The fallback 7 is no valid choice, so a key that was never written cannot pass for the
    // stored 0.
    EXPECT_EQ(data.GetInt("NoCandidateRule", 7), 0);
    EXPECT_EQ(data.GetInt("IsNapoleon20Rule", 7), 1) << "flags are stored as 1 and 0";

    // A second instance reads the same store, which proves the values were saved and not merely
    // left in the first one's fields.
    SaveData& again = stub.scene.Add<SaveData>();
    again.Load();
    EXPECT_EQ(again.GetRules(), (Rules{10, true, NoCandidateRule::ReDeal, 12, true}));
    again.ResetRecord();
    EXPECT_EQ(again.NapoleonNum, 0);
    EXPECT_EQ(again.GameSpeed, 8) << "the settings stay";
    EXPECT_EQ(again.CandidateLine, 12);

    // Values the settings cannot show fall back to their defaults.
    again.SetInt("RoundNum", 4);
    again.SetInt("CandidateLine", 20);
    again.SetInt("NoCandidateRule", 3);
    // Until this call the fields still hold 10, 12 and ReDeal, so the defaults expected below can
    // only come from Load replacing the bad values.
    again.Load();
    EXPECT_EQ(again.RoundNum, 5);
    EXPECT_EQ(again.CandidateLine, 13);
    EXPECT_EQ(again.NoCandidate, static_cast<int>(NoCandidateRule::SameJ));
}

TEST_F(NapoleonSaveData, RoundsCountByRoleAndTheGameAtItsEnd) {
    Seat napoleonAlone;
    // Both flags are set, so the record has to look at IsNapoleon before IsAdc.
    napoleonAlone.IsNapoleon = napoleonAlone.IsAdc = true;
    Seat adc;
    adc.IsAdc = true;
    Seat allied;
    allied.IsAllied = true;
    // The flag tells whether the Napoleon's side won, not whether this seat did: an allied seat
    // wins on false.
    data.UpdateRecordAfterRound(napoleonAlone, true);
    data.UpdateRecordAfterRound(adc, false);
    data.UpdateRecordAfterRound(allied, false);
    data.UpdateRecordAfterRound(allied, true);
    EXPECT_EQ(data.RoundTotalNum, 4);
    EXPECT_EQ(data.NapoleonNum, 1);
    EXPECT_EQ(data.NapoleonWin, 1);
    EXPECT_EQ(data.AdcNum, 1) << "a lone Napoleon counts as Napoleon only";
    EXPECT_EQ(data.AdcWin, 0);
    EXPECT_EQ(data.AlliedNum, 2);
    EXPECT_EQ(data.AlliedWin, 1) << "the allied side wins when the Napoleon's loses";
    // One win as Napoleon, none as adc and one as allied.
    EXPECT_EQ(data.RoundWinNum, 2);

    Table t;
    t.GameRules.RoundNum = 3;
    t.BeginGame(0, 2);
    t.Round = 2;
    t.Seats[2].IsAllied = true;
    // Round 2 of 3 counts towards the round record, but the game's count and reward wait for the
    // last round.
    EXPECT_EQ(data.RecordRound(t).Exp, 0) << "the game goes on";
    EXPECT_EQ(data.GamePlayNum, 0);
    t.Round = 3;
    t.Seats[2].TotalRanking = 1;
    t.Seats[2].RoundPoint = 4;
    const Reward win = data.RecordRound(t);
    EXPECT_EQ(win.Exp, 9);
    EXPECT_EQ(win.Coin, 2);
    EXPECT_EQ(data.GamePlayNum, 1);
    EXPECT_EQ(data.GameWinNum, 1);
    EXPECT_EQ(data.TotalPoint, 4);
    t.Seats[2].TotalRanking = 2;
    // Recording the final round again adds its 4 points once more, making 8, while second place
    // leaves the wins at 1 and pays 3 instead of 9.
    const Reward lose = data.RecordRound(t);
    EXPECT_EQ(lose.Exp, 3);
    EXPECT_EQ(lose.Coin, 0);
    EXPECT_EQ(data.GameWinNum, 1);
    EXPECT_EQ(data.TotalPoint, 8);
}

}  // namespace
}  // namespace Tavirone::Napoleon
