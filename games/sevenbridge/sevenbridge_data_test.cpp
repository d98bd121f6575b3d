// The installed data: the computer profiles, the table layout, the terms and the rules pages; and the settings and
// records in the preference store with the reward of each match.

#include <gtest/gtest.h>

#include <set>

#include "engine/json.h"
#include "engine/terms.h"
#include "games/sevenbridge/ai.h"
#include "games/sevenbridge/save_data.h"
#include "games/sevenbridge/sevenbridge_test_util.h"
#include "games/sevenbridge/terms.h"
#include "tests/data_files.h"
#include "tests/profile_checks.h"
#include "tests/save_data_fixture.h"

namespace Tavirone::SevenBridge {
namespace {

using ::Tavirone::Testing::ReadDataFile;

// Seven profiles, one for each mind a profile may name; online takes the free seats from positions 1 to 3.
TEST(SevenBridgeData, SevenProfilesOneForEachMind) {
    const auto types = ::Tavirone::Testing::CheckedProfileTypes("SevenBridge/data.json", 7);
    EXPECT_EQ(types, (std::set<int>{0, 2, 3, 4, 7, 8, 9}));
    const auto data = Engine::Json::Parse(ReadDataFile("SevenBridge/data.json"));
    for (const ComInfo& p : ReadComInfos(data["comInfo"], "en"))
        EXPECT_TRUE(IsValidProfile(p.aiLevel, p.aiType)) << p.label;
}

// Every place the table needs, on the 640 x 1136 screen with the origin in the centre.
TEST(SevenBridgeData, LayoutHoldsEveryPlace) {
    const auto layout = Engine::Json::Parse(ReadDataFile("SevenBridge/data.json"))["layout"];
    for (const char* seats : {"CardBase", "PlayerWindow", "ResultRows"}) {
        ASSERT_EQ(layout[seats].Size(), 4u) << seats;
        for (size_t i = 0; i < 4; ++i)
            EXPECT_EQ(layout[seats][i].Size(), 2u) << seats;
    }
    ASSERT_EQ(layout["IntervalCard"].Size(), 4u);
    for (const char* point : {"Pool", "Discard"})
        EXPECT_EQ(layout[point].Size(), 2u) << point;
    for (const char* button : {"pong", "chow", "skip", "sort"})
        EXPECT_EQ(layout["Buttons"][button].Size(), 2u) << button;
    EXPECT_GE(layout["MatchButtons"].AsDouble(), 3) << "the match switch needs at least three";
    constexpr double halfWidth = 320, halfHeight = 568, cardWidth = 86, cardHeight = 120;
    // The local hand of eight at a step of 78, and each opponent's eight at a third of the card size.
    EXPECT_GE(layout["CardBase"][0][0].AsDouble() - cardWidth / 2, -halfWidth);
    EXPECT_LE(layout["CardBase"][0][0].AsDouble() + 7 * 78 + cardWidth / 2, halfWidth);
    EXPECT_GE(layout["CardBase"][0][1].AsDouble() - cardHeight / 2, -halfHeight);
    for (size_t i = 1; i < 4; ++i)
        EXPECT_LE(layout["CardBase"][i][0].AsDouble() + 7 * layout["IntervalCard"][i].AsDouble() + cardWidth / 6,
                  halfWidth)
            << i;
    // Two rows of melds, 124 apart, nearly the full width, between the piles and the local hand.
    const auto& area = layout["MeldArea"];
    EXPECT_GE(area["width"].AsDouble(), 600);
    EXPECT_GE(area["height"].AsDouble(), 124 + cardHeight + 4);
    EXPECT_GE(area["corner"][0].AsDouble(), -halfWidth);
    EXPECT_LE(area["corner"][0].AsDouble() + area["width"].AsDouble(), halfWidth);
    EXPECT_LE(area["corner"][1].AsDouble(), layout["Pool"][1].AsDouble() - cardHeight / 2);
    EXPECT_GE(area["corner"][1].AsDouble() - area["height"].AsDouble(),
              layout["CardBase"][0][1].AsDouble() + cardHeight / 2);
}

TEST(SevenBridgeData, TermsInBothLanguagesAndRulesPages) {
    const Engine::Json terms = Engine::Json::Parse(ReadDataFile("terms/sevenbridge.json"));
    for (const char* key : Term::All)
        for (const char* lang : Engine::Terms::Languages)
            EXPECT_FALSE(terms[key][lang].AsString().empty()) << key << " " << lang;
    const Engine::Json shared = Engine::Json::Parse(ReadDataFile("terms/versus.json"));
    for (const char* key :
         {"00047", "00048", "00049", "00051", "00052", "00059", "00060", "00062", "00063", "00065", "00066", "01526"})
        for (const char* lang : Engine::Terms::Languages)
            EXPECT_FALSE(shared[key][lang].AsString().empty()) << key << " " << lang;
    for (const char* lang : Engine::Terms::Languages) {
        const std::string page = ReadDataFile(std::string("rules/") + lang + "/sevenbridge_rules.html");
        EXPECT_NE(page.find("name=\"viewport\""), std::string::npos) << lang;
        EXPECT_NE(page.find(std::string("lang=\"") + lang + "\""), std::string::npos);
        EXPECT_NE(page.find("href=\"../rules.css\""), std::string::npos) << "the shared stylesheet";
        EXPECT_EQ(page.find("<style"), std::string::npos) << "no stylesheet of its own";
    }
}

using SevenBridgeSaveData = ::Tavirone::Testing::FreshSaveData<SaveData>;

TEST_F(SevenBridgeSaveData, DefaultsRoundTripAndReset) {
    data.Load();
    EXPECT_EQ(data.SavedRules(), SaveData::DefaultRules());
    EXPECT_EQ(data.SavedRules(), (Rules{4, 1, true, false, false, false}));
    EXPECT_EQ(data.GameSpeed, 5);
    EXPECT_EQ(data.Records, RecordCounts{});

    data.MatchNum = 3;
    data.PlayerNum = 2;
    data.IsGoalByDiscard = false;
    data.IsJoker = true;
    data.IsAllowMeldAfterPongChow = true;
    data.GameSpeed = 9;
    data.Records = {1, 2, 3, 4, 5, 6, 7};
    data.Save();
    EXPECT_EQ(data.GetInt("CloseNum", 0), 7);
    EXPECT_EQ(data.GetInt("IsJoker", 0), 1) << "flags are stored as 1 and 0";
    EXPECT_EQ(data.GetInt("IsGoalByDiscard", 1), 0);

    SaveData& again = scene.Add<SaveData>();
    again.Load();
    EXPECT_EQ(again.Records, (RecordCounts{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(again.SavedRules(), (Rules{2, 3, false, true, false, true}));
    again.ResetRecord();
    EXPECT_EQ(again.Records, RecordCounts{});
    EXPECT_EQ(again.GameSpeed, 9) << "the settings stay";
    EXPECT_EQ(again.MatchNum, 3);
}

// Seat 1 goes out at once and seat 0, at -90 before, pays 22 for a close: the match ends. Recorded for seat 1 and
// for seat 0 in turn.
TEST_F(SevenBridgeSaveData, RewardsComeWithEachMatch) {
    using namespace Testing;
    using Act = ActionSelect::ActionType;
    auto roundWon = [](int seat0Total) {
        Rules r;
        r.MatchNum = 2;
        Table t = Dealt({"SA HA DA CA S2 H2 D3", "S4 S5 S6 H4 H5 H6 D9"}, "C9", r);
        t.Score.Seats[0].RoundPoint = seat0Total;
        EXPECT_TRUE(t.DrawCard());
        EXPECT_TRUE(t.Select(1, {Act::Meld, H("S4 S5 S6"), -1}));
        EXPECT_TRUE(t.Select(1, {Act::Meld, H("H4 H5 H6"), -1}));
        t.Seats[1].Cards = H("C9");
        EXPECT_TRUE(t.Select(1, {Act::Discard, H("C9"), -1}) && t.Judge() && t.DispResult());
        return t;
    };
    EXPECT_FALSE(data.RecordRound(roundWon(0), 1)) << "a round that ends no match pays nothing";
    const auto won = data.RecordRound(roundWon(-90), 1);
    ASSERT_TRUE(won);
    EXPECT_EQ(won->exp, 15);
    EXPECT_EQ(won->coin, 1);
    const auto lost = data.RecordRound(roundWon(-90), 0);
    ASSERT_TRUE(lost);
    EXPECT_EQ(lost->exp, 5);
    EXPECT_EQ(lost->coin, 0);
    EXPECT_EQ(data.Records, (RecordCounts{0, 0, 2, 1, 3, 2, 2}));
}

}  // namespace
}  // namespace Tavirone::SevenBridge
