/*
 * Checks the game's data files and its saved records without running its screens. The first tests
 * parse the profiles, layout, terms and rules pages and hold them to what the table and the
 * languages need. The last two start from the fixture's fresh save data: one writes settings and
 * records and reads them back through a second component, the other plays a hand on a bare table
 * and passes it to the record keeping to check counts and rewards.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/versus/seats.h"
#include "engine/json.h"
#include "engine/terms.h"
#include "games/ginrummy/ai.h"
#include "games/ginrummy/ginrummy_test_util.h"
#include "games/ginrummy/save_data.h"
#include "games/ginrummy/terms.h"
#include "tests/data_files.h"
#include "tests/save_data_fixture.h"

namespace Tavirone::GinRummy {
namespace {

using ::Tavirone::Testing::ReadDataFile;

// The opponent choices Easy, Normal 1, Normal 2 and Hard seat the profiles at those positions, each its own mind.
TEST(GinRummyData, FourProfilesInChoiceOrder) {
    const auto data = Engine::Json::Parse(ReadDataFile("GinRummy/data.json"));
    constexpr AIType byChoice[] = {AIType::Beginner, AIType::Intermediate_A, AIType::Intermediate_B, AIType::Advanced};
    for (const char* lang : Engine::Terms::Languages) {
        const auto profiles = ReadComInfos(data["comInfo"], lang);
        // Must stop the test on a mismatch: the loop below indexes byChoice, which has four
        // entries, by the profile's position.
        ASSERT_EQ(profiles.size(), 4u) << lang;
        std::set<std::string> names;
        for (size_t i = 0; i < profiles.size(); ++i) {
            EXPECT_EQ(profiles[i].uid, static_cast<int>(i));
            EXPECT_EQ(profiles[i].aiType, static_cast<int>(byChoice[i])) << i;
            names.insert(profiles[i].label);
        }
        // The set drops duplicates, so four entries mean four different labels. One of them could
        // still be empty, hence the next check.
        EXPECT_EQ(names.size(), 4u) << lang;
        EXPECT_EQ(names.count(""), 0u);
    }
}

// Every place the table needs, for both seats, on the 640 x 1136 screen.
TEST(GinRummyData, LayoutHoldsEveryPlace) {
    const auto layout = Engine::Json::Parse(ReadDataFile("GinRummy/data.json"))["layout"];
    for (const char* pair : {"CardBase", "IntervalCard", "Set", "PlayerWindow", "PassKnock", "DeadWood"}) {
        // Stops here unless there is one entry per seat, since both are indexed next; 0 is the
        // local seat and 1 the opponent.
        ASSERT_EQ(layout[pair].Size(), 2u) << pair;
        for (size_t i = 0; i < 2; ++i)
            EXPECT_EQ(layout[pair][i].Size(), 2u) << pair;
    }
    for (const char* point : {"Pool", "Discard", "RoundFinish", "InfoWindow"})
        EXPECT_EQ(layout[point].Size(), 2u) << point;
    EXPECT_GT(layout["IntervalSet"].AsDouble(), 0);
    EXPECT_GT(layout["IntervalSetCard"].AsDouble(), 0);
    // The local hand in rows of six and the opponent's eleven cards in one row stay on the screen.
    const double half = 320 - 43;
    // The sixth card of a row stands five steps after the first, the eleventh ten steps after it.
    // Positions count from the middle of the 640 wide screen, so none may pass 320 - 43 = 277.
    EXPECT_LE(layout["CardBase"][0][0].AsDouble() + 5 * layout["IntervalCard"][0][0].AsDouble(), half);
    EXPECT_LE(layout["CardBase"][1][0].AsDouble() + 10 * layout["IntervalCard"][1][0].AsDouble(), half);
    EXPECT_GE(layout["CardBase"][1][0].AsDouble(), -half);
}

TEST(GinRummyData, TermsInBothLanguagesAndRulesPages) {
    const Engine::Json terms = Engine::Json::Parse(ReadDataFile("terms/ginrummy.json"));
    for (const char* key : Term::All)
        for (const char* lang : Engine::Terms::Languages)
            EXPECT_FALSE(terms[key][lang].AsString().empty()) << key << " " << lang;
    // The shared ones it uses, worded for every game with matches.
    const Engine::Json shared = Engine::Json::Parse(ReadDataFile("terms/versus.json"));
    // Listed by hand, unlike Term::All above: a shared term the game starts to use is checked only
    // once its key is added here.
    for (const char* key :
         {"00047", "00048", "00049", "00051", "00052", "00059", "00061", "00062", "00063", "00065", "00066", "01526",
          "VersusRecordMatches", "VersusRecordMatchWins", "VersusRecordMatchWinRatio", "VersusRecordRounds",
          "VersusRecordRoundWins", "VersusRecordRoundWinRatio"})
        for (const char* lang : Engine::Terms::Languages)
            EXPECT_FALSE(shared[key][lang].AsString().empty()) << key << " " << lang;
    for (const char* lang : Engine::Terms::Languages) {
        const std::string page = ReadDataFile(std::string("rules/") + lang + "/ginrummy_rules.html");
        // These are plain text searches, so a page must use this exact spelling, double quotes
        // included.
        EXPECT_NE(page.find("name=\"viewport\""), std::string::npos) << lang;
        EXPECT_NE(page.find(std::string("lang=\"") + lang + "\""), std::string::npos);
        EXPECT_NE(page.find("href=\"../rules.css\""), std::string::npos) << "the shared stylesheet";
        EXPECT_EQ(page.find("<style"), std::string::npos) << "no stylesheet of its own";
    }
}

using GinRummySaveData = ::Tavirone::Testing::FreshSaveData<SaveData>;

TEST_F(GinRummySaveData, DefaultsRoundTripAndReset) {
    data.Load();
    EXPECT_EQ(data.MatchNum, 1);
    EXPECT_EQ(data.ComUid, static_cast<int>(ComSettings::Random));
    EXPECT_EQ(data.GameSpeed, 5);
    EXPECT_EQ(data.Records, RecordCounts{});

    data.MatchNum = 3;
    data.ComUid = 2;
    data.GameSpeed = 8;
    // Seven different values, so that two counts swapped in saving or loading would show.
    data.Records = {1, 2, 3, 4, 5, 6, 7};
    data.Save();
    // Reads by stored key: a renamed key would still pass the round trip below, but old saves
    // would lose their count.
    EXPECT_EQ(data.GetInt("GinNum", 0), 7);
    EXPECT_EQ(data.GetInt("MatchPlayNum", 0), 3);

    SaveData& again = scene.Add<SaveData>();
    again.Load();
    EXPECT_EQ(again.Records, (RecordCounts{1, 2, 3, 4, 5, 6, 7}));
    again.ResetRecord();
    EXPECT_EQ(again.Records, RecordCounts{});
    EXPECT_EQ(again.MatchNum, 3) << "the settings stay";
    EXPECT_EQ(again.ComUid, 2);
    EXPECT_EQ(again.GameSpeed, 8);
}

TEST_F(GinRummySaveData, RewardsComeWithEachMatch) {
    using namespace Testing;
    using A = ActionDrawCard::ActionType;
    auto handWon = [](int seat0Total, int matchNum) {
        // Seat 0 takes the upcard to a gin worth 69.
        Table t = Dealt("SA S2 S3 H4 H5 H6 D7 D8 D9 CK", "S10 SJ SQ HK DK C2 C5 H9 DA C7", "D10", "", 0, matchNum);
        // The hand adds 69 to this total: from 0 the match goes on, from 40 it reaches 109 and
        // ends.
        t.Seats[0].RoundPoint = seat0Total;
        // Each step needs the one before it, and && stops at the first refused. The knock throws
        // CK and leaves three runs; the other seat keeps 44 points outside its spade run, and 25
        // for gin makes 69.
        EXPECT_TRUE(t.Draw(0, A::Discard) && t.Knock(0) && t.OpenKnocker() && t.OpenDefender() && t.Judge() &&
                    t.DispResult());
        return t;
    };
    EXPECT_FALSE(data.RecordRound(handWon(0, 2), 0)) << "a hand that ends no match pays nothing";
    const auto won = data.RecordRound(handWon(40, 2), 0);
    ASSERT_TRUE(won);
    EXPECT_EQ(won->exp, 8);
    EXPECT_EQ(won->coin, 1);
    // The same hand recorded from the loser's side, as the second argument is the seat whose
    // records are kept.
    const auto lost = data.RecordRound(handWon(40, 2), 1);
    ASSERT_TRUE(lost);
    EXPECT_EQ(lost->exp, 4);
    EXPECT_EQ(lost->coin, 0);
    // Three hands recorded: two won, both by gin, and two of them ended a match, one won. The game
    // counts stay 0 because one match does not end a game of two.
    EXPECT_EQ(data.Records, (RecordCounts{0, 0, 2, 1, 3, 2, 2}));
}

}  // namespace
}  // namespace Tavirone::GinRummy
