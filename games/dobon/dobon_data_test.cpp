#include <gtest/gtest.h>

#include <set>

#include "engine/terms.h"
#include "games/dobon/layout.h"
#include "games/dobon/terms.h"
#include "tests/data_files.h"
#include "tests/profile_checks.h"

namespace Tavirone::Dobon {
namespace {

using Testing::ReadDataFile;

// A layout whose card rows start at y = 0 with the floor three rows down, for cards 86 × 120.
DrawPosition TestLayout() {
    DrawPosition dp;
    dp.CardBase = {{{0, 0}, {-262, 200}, {-262, 410}, {78, 410}, {78, 200}}};
    dp.IntervalCard = {86, 20, 20, 20, 20};
    dp.MaxWidthCard = {516, 184, 184, 184, 184};
    dp.HandFloor = -240;
    return dp;
}

TEST(DobonLayout, TheLocalHandInRowsOfSeven) {
    const DrawPosition dp = TestLayout();
    for (int k = 0; k < 7; ++k)
        EXPECT_EQ(LocalHandPlace(dp, k, 7, 86, 120), (Engine::Vec2{-258.0f + 86 * k, 0})) << k;
    EXPECT_EQ(LocalHandPlace(dp, 0, 8, 86, 120), (Engine::Vec2{-258, 0}));
    EXPECT_EQ(LocalHandPlace(dp, 7, 8, 86, 120), (Engine::Vec2{-258, -120})) << "the 8th card opens a row below";
    EXPECT_EQ(LocalHandPlace(dp, 14, 15, 86, 120).y, -240) << "three rows a card's height apart";
    EXPECT_EQ(LocalHandPlace(dp, 2, 3, 86, 120).x, 86) << "a short row is centred";
}

// The fault where a long hand ran off the screen: beyond three rows the rows close up above the floor.
TEST(DobonLayout, ALongLocalHandStaysAboveTheFloor) {
    const DrawPosition dp = TestLayout();
    for (int n : {22, 29, 36, 47}) {
        float previous = 1;
        for (int k = 0; k < n; k += 7) {
            const float y = LocalHandPlace(dp, k, n, 86, 120).y;
            EXPECT_GE(y, dp.HandFloor) << n << " cards, card " << k;
            EXPECT_LT(y, previous) << "each row below the last";
            previous = y;
        }
        EXPECT_EQ(LocalHandPlace(dp, n - 1, n, 86, 120).y, dp.HandFloor) << n << " cards: the last row on the floor";
    }
}

TEST(DobonLayout, AComputerHandClosesUpPastItsSpread) {
    const DrawPosition dp = TestLayout();
    EXPECT_EQ(UpdateCardInterval(dp, 1, 0), 20);
    EXPECT_EQ(UpdateCardInterval(dp, 1, 1), 20);
    EXPECT_EQ(UpdateCardInterval(dp, 1, 5), 20);
    EXPECT_EQ(UpdateCardInterval(dp, 1, 10), 20) << "184 is still wider than 9 × 20";
    EXPECT_EQ(UpdateCardInterval(dp, 1, 11), 18) << "184 / 10, rounded down";
    EXPECT_EQ(UpdateCardInterval(dp, 1, 30), 6);
    EXPECT_EQ(ComHandPlace(dp, 3, 29, 30), (Engine::Vec2{78 + 6 * 29, 410})) << "the width stays within the spread";
}

TEST(DobonData, FiveProfilesOneOfEachStyle) {
    EXPECT_EQ(Testing::CheckedProfileTypes("Dobon/data.json", 5), (std::set<int>{0, 1, 2, 3, 4}));
}

TEST(DobonData, TheShippedLayoutReadsAndHoldsThreeRows) {
    const auto data = Engine::Json::Parse(ReadDataFile("Dobon/data.json"));
    DrawPosition dp;
    ASSERT_TRUE(ReadDrawPosition(data["layout"], dp));
    EXPECT_GE(dp.CardBase[0].y - 2 * 120, dp.HandFloor) << "three full rows before the hand closes up";
    EXPECT_GT(dp.HandFloor - 60, -568) << "the lowest row's cards stay on the screen";
}

TEST(DobonData, ALayoutMissingASeatOrASpreadIsRefused) {
    const std::string good =
        R"({"CardBase": [[0,-210],[-262,200],[-262,410],[78,410],[78,200]], "IntervalCard": [86,20,20,20,20],
            "MaxWidthCard": [516,184,184,184,184], "PlayerWindow": [[0,-112],[-170,112],[-170,322],[170,322],[170,112]],
            "Pool": [-80,0], "Field": [70,0], "HandFloor": -450})";
    DrawPosition dp;
    ASSERT_TRUE(ReadDrawPosition(Engine::Json::Parse(good), dp));
    EXPECT_EQ(dp.MaxWidthCard[4], 184);
    EXPECT_EQ(dp.Field, (Engine::Vec2{70, 0}));
    struct Case {
        const char* from;
        const char* to;
        const char* why;
    };
    const Case cases[] = {
        {"[516,184", "[516,0", "a spread of 0 would divide by zero"},
        {"[[0,-210],", "[", "a seat is missing"},
        {"-450", "-100", "the floor above the first row"},
        {"\"Pool\": [-80,0]", "\"Pool\": [-80]", "a point of one number"},
        {"[86,20", "[86,-20", "a negative interval"},
    };
    for (const Case& c : cases) {
        std::string text = good;
        text.replace(text.find(c.from), std::string(c.from).size(), c.to);
        DrawPosition out;
        out.HandFloor = 123;
        EXPECT_FALSE(ReadDrawPosition(Engine::Json::Parse(text), out)) << c.why;
        EXPECT_EQ(out.HandFloor, 123) << "untouched: " << c.why;
    }
}

TEST(DobonData, TermsInBothLanguagesAndRulesPages) {
    const Engine::Json terms = Engine::Json::Parse(ReadDataFile("terms/dobon.json"));
    for (const char* key : Term::All)
        for (const char* lang : Engine::Terms::Languages)
            EXPECT_FALSE(terms[key][lang].AsString().empty()) << key << " " << lang;
    const Engine::Json shared = Engine::Json::Parse(ReadDataFile("terms/versus.json"));
    for (const char* lang : Engine::Terms::Languages)
        EXPECT_FALSE(shared["00061"][lang].AsString().empty()) << "the round winner's line in " << lang;
    for (const char* lang : Engine::Terms::Languages) {
        const std::string page = ReadDataFile(std::string("rules/") + lang + "/dobon_rules.html");
        EXPECT_NE(page.find("name=\"viewport\""), std::string::npos) << lang;
        EXPECT_NE(page.find(std::string("lang=\"") + lang + "\""), std::string::npos) << lang;
        EXPECT_NE(page.find("href=\"../rules.css\""), std::string::npos) << lang;
        EXPECT_EQ(page.find("<style"), std::string::npos) << "the shared stylesheet only, " << lang;
    }
}

}  // namespace
}  // namespace Tavirone::Dobon
