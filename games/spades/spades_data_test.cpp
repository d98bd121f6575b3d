/*
 * Holds the spades data files to what the game needs: the computer profiles, the table layout, the
 * terms and the rules pages, and then the saved record. The layout is tested by turning its
 * positions into card boxes and checking them against the table's edges and each other. The save
 * tests write through one component and read back through another, or hand in a table whose winner
 * is set directly.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/json.h"
#include "games/spades/game_draw.h"
#include "games/spades/layout.h"
#include "games/spades/save_data.h"
#include "games/spades/terms.h"
#include "tests/data_files.h"
#include "tests/profile_checks.h"
#include "tests/save_data_fixture.h"

namespace Tavirone::Spades {
namespace {

using Testing::ReadDataFile;

TEST(SpadesData, TwelveComputerProfilesOneOfEachType) {
    EXPECT_EQ(Testing::CheckedProfileTypes("Spades/data.json", 12),
              (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
}

// A card's box at its centre; cards on the table are 86 by 120, the computer hands and the piles a third of that.
Engine::Bounds CardAt(Engine::Vec2 c, float scale = 1) {
    // The second pair is half the width and half the height, measured from the centre.
    return {c, {43 * scale, 60 * scale}};
}
constexpr float Small = GameDraw::OtherHandScale;
// The origin is the middle of the screen and y grows upwards. A full-size card fits with its
// centre at x = 277, since 277 + 43 = 320, but not at 278.
bool Inside(const Engine::Bounds& b) {
    // Below the banner, which has the top 100 units to itself.
    return b.Left() >= -320 && b.Right() <= 320 && b.Bottom() >= -568 && b.Top() <= 468;
}
bool Overlap(const Engine::Bounds& a, const Engine::Bounds& b) {
    // The comparisons are strict, so boxes that merely touch do not overlap: centres 86 apart pass
    // for full-size cards side by side.
    return a.Left() < b.Right() && b.Left() < a.Right() && a.Bottom() < b.Top() && b.Bottom() < a.Top();
}

TEST(SpadesData, LayoutKeepsFullHandsOnTheTableAndClearOfTheTrick) {
    const auto data = Engine::Json::Parse(ReadDataFile("Spades/data.json"));
    DrawPosition dp;
    ASSERT_TRUE(ReadDrawPosition(data["layout"], dp));
    for (int d = 0; d < SeatCount; ++d) {
        for (int a = 0; a < HandSize; ++a) {
            // Place 0 is the human, whose cards are drawn at full size.
            const Engine::Bounds card = CardAt(HandCardTarget(dp, d, a), d == 0 ? 1 : Small);
            EXPECT_TRUE(Inside(card)) << "place " << d << " card " << a;
            for (int f = 0; f < SeatCount; ++f)
                EXPECT_FALSE(Overlap(card, CardAt(dp.Field[static_cast<size_t>(f)])))
                    << "place " << d << " card " << a << " covers the trick card of place " << f;
        }
        EXPECT_TRUE(Inside(CardAt(dp.Field[static_cast<size_t>(d)])));
        EXPECT_TRUE(Inside(CardAt(dp.Havings[static_cast<size_t>(d)], Small))) << "the piles lie face up on the table";
        // Starting at d + 1 tests each pair of places once and never a card against itself.
        for (int e = d + 1; e < SeatCount; ++e)
            EXPECT_FALSE(Overlap(CardAt(dp.Field[static_cast<size_t>(d)]), CardAt(dp.Field[static_cast<size_t>(e)])));
    }
    // The human's thirteen: seven, then six under them, side by side.
    EXPECT_EQ(HandCardTarget(dp, 0, 7).x, dp.CardBase[0].x);
    // Cards 0 to 6 form the upper row, so 6 is its last card and 7 the first of the lower one.
    EXPECT_LT(HandCardTarget(dp, 0, 7).y, HandCardTarget(dp, 0, 6).y);
    EXPECT_GE(dp.IntervalCard[0].x, 86) << "the human's cards do not cover one another";
    // A layout with missing parts must be refused. This comes last because dp is handed over to be
    // written again.
    EXPECT_FALSE(ReadDrawPosition(Engine::Json::Parse(R"({"CardBase": [[0, 0]]})"), dp));
}

TEST(SpadesData, TermsInBothLanguagesAndRulesPages) {
    const Engine::Json terms = Engine::Json::Parse(ReadDataFile("terms/spades.json"));
    for (const char* key : Term::All)
        for (const char* lang : Engine::Terms::Languages)
            EXPECT_FALSE(terms[key][lang].AsString().empty()) << key << " " << lang;
    for (const char* lang : Engine::Terms::Languages) {
        const std::string page = ReadDataFile(std::string("rules/") + lang + "/spades_rules.html");
        EXPECT_NE(page.find("name=\"viewport\""), std::string::npos) << lang;
        EXPECT_NE(page.find(std::string("lang=\"") + lang + "\""), std::string::npos);
        EXPECT_NE(page.find("href=\"../rules.css\""), std::string::npos) << "the shared stylesheet";
        // Styling must come from the shared stylesheet, so a page may not carry a style block of
        // its own.
        EXPECT_EQ(page.find("<style"), std::string::npos);
    }
}

using SpadesSaveData = Testing::FreshSaveData<SaveData>;

TEST_F(SpadesSaveData, DefaultsRoundTripAndReset) {
    data.Load();
    EXPECT_EQ(data.GameSpeed, 5);
    EXPECT_EQ(data.GamePlayNum + data.GameWinNum, 0);
    data.GameSpeed = 9;
    data.GamePlayNum = 4;
    data.GameWinNum = 3;
    data.Save();
    EXPECT_EQ(data.GetInt("GamePlayNum", 0), 4) << "stored under the game's id";
    // A second component has nothing in memory from the first, so the values it shows after Load
    // must have come from the store.
    SaveData& again = scene.Add<SaveData>();
    again.Load();
    EXPECT_EQ(again.GameSpeed, 9);
    EXPECT_EQ(again.GameWinNum, 3);
    again.ResetRecord();
    EXPECT_EQ(again.GamePlayNum + again.GameWinNum, 0);
    EXPECT_EQ(again.GameSpeed, 9) << "the setting stays";
}

TEST_F(SpadesSaveData, RewardsOnlyAtTheEnd) {
    Table t;
    t.BeginGame(0);
    EXPECT_EQ(data.RecordRound(t).Exp, 0) << "the game goes on";
    EXPECT_EQ(data.GamePlayNum, 0);
    // Setting the winner by hand ends the game without playing a round.
    t.Info.GameWinnerTeam = 0;
    const Reward win = data.RecordRound(t);
    EXPECT_EQ(win.Exp, 50);
    EXPECT_EQ(win.Coin, 5);
    t.Info.GameWinnerTeam = 1;
    // The same table is recorded a second time and counts as a second game, so the caller must
    // record a finished game just once.
    const Reward lose = data.RecordRound(t);
    EXPECT_EQ(lose.Exp, 10);
    EXPECT_EQ(lose.Coin, 0);
    EXPECT_EQ(data.GamePlayNum, 2);
    EXPECT_EQ(data.GameWinNum, 1);
}

}  // namespace
}  // namespace Tavirone::Spades
