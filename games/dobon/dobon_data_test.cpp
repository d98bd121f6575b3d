/*
 * Checks where cards are drawn and whether the game's data files can be read. The layout tests
 * call the placing functions on a small hand-made DrawPosition, so that each expected coordinate
 * can be worked out by hand. The data tests read the shipped layout, profiles, terms and rules
 * pages through ReadDataFile, and feed ReadDrawPosition damaged copies of a good layout to see
 * that each is refused whole. Heights grow upward, so a smaller y is lower on the screen.
 */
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

// A layout whose last card row lies at y = 0 with the top three rows up, for cards 86 × 120.
DrawPosition TestLayout() {
    DrawPosition dp;
    // The first entry of each list is the local hand, and the other four are the computer seats.
    dp.CardBase = {{{0, 0}, {-262, 200}, {-262, 410}, {78, 410}, {78, 200}}};
    dp.IntervalCard = {86, 20, 20, 20, 20};
    // Seven cards 86 apart span 6 × 86 = 516, the local hand's full row.
    dp.MaxWidthCard = {516, 184, 184, 184, 184};
    // Two card heights above the base, 2 × 120, so three full rows fit exactly and a fourth has to
    // squeeze.
    dp.HandTop = 240;
    return dp;
}

// The hand rests on its last row at the bottom: a row of seven centred there, and each further row lifting the
// ones before it by a card's height.
TEST(DobonLayout, TheLocalHandInRowsOfSevenOnTheBottomRow) {
    const DrawPosition dp = TestLayout();
    // The first card stands three intervals left of the centre, at -3 × 86 = -258.
    for (int k = 0; k < 7; ++k)
        EXPECT_EQ(LocalHandPlace(dp, k, 7, 86, 120), (Engine::Vec2{-258.0f + 86 * k, 0})) << k;
    EXPECT_EQ(LocalHandPlace(dp, 0, 8, 86, 120), (Engine::Vec2{-258, 120})) << "the 8th card lifts the first row";
    // Once there are two rows, a short last row starts at the left edge of the full one; only a
    // hand of a single row is centred.
    EXPECT_EQ(LocalHandPlace(dp, 7, 8, 86, 120), (Engine::Vec2{-258, 0})) << "and opens a row below it";
    EXPECT_EQ(LocalHandPlace(dp, 0, 15, 86, 120).y, 240) << "three rows a card's height apart";
    EXPECT_EQ(LocalHandPlace(dp, 14, 15, 86, 120).y, 0);
    EXPECT_EQ(LocalHandPlace(dp, 2, 3, 86, 120).x, 86) << "a short row is centred";
}

// A long hand would climb into the piles: beyond three rows the rows close up under the top instead.
TEST(DobonLayout, ALongLocalHandStaysUnderItsTop) {
    const DrawPosition dp = TestLayout();
    // These make 4, 5, 6 and 7 rows; the first three counts leave one card alone in the last row.
    for (int n : {22, 29, 36, 47}) {
        // One above the limit, so that the first row passes the strict comparison below.
        float previous = dp.HandTop + 1;
        for (int k = 0; k < n; k += 7) {
            const float y = LocalHandPlace(dp, k, n, 86, 120).y;
            EXPECT_LE(y, dp.HandTop) << n << " cards, card " << k;
            EXPECT_LT(y, previous) << "each row below the last";
            previous = y;
        }
        EXPECT_EQ(LocalHandPlace(dp, 0, n, 86, 120).y, dp.HandTop) << n << " cards: the first row at the top";
        EXPECT_EQ(LocalHandPlace(dp, n - 1, n, 86, 120).y, 0) << n << " cards: the last row at the bottom";
    }
}

TEST(DobonLayout, AComputerHandClosesUpPastItsSpread) {
    const DrawPosition dp = TestLayout();
    // No card or a single card leaves no gap to share the spread, so the plain interval must come
    // back.
    EXPECT_EQ(UpdateCardInterval(dp, 1, 0), 20);
    EXPECT_EQ(UpdateCardInterval(dp, 1, 1), 20);
    EXPECT_EQ(UpdateCardInterval(dp, 1, 5), 20);
    EXPECT_EQ(UpdateCardInterval(dp, 1, 10), 20) << "184 is still wider than 9 × 20";
    EXPECT_EQ(UpdateCardInterval(dp, 1, 11), 18) << "184 / 10, rounded down";
    EXPECT_EQ(UpdateCardInterval(dp, 1, 30), 6);
    // The last card stands 29 gaps of 6 from the first, 174 in all, which is inside the spread of
    // 184.
    EXPECT_EQ(ComHandPlace(dp, 3, 29, 30), (Engine::Vec2{78 + 6 * 29, 410})) << "the width stays within the spread";
}

TEST(DobonData, FiveProfilesOneOfEachStyle) {
    // A set drops repeats, so the five values show that no style is missing.
    EXPECT_EQ(Testing::CheckedProfileTypes("Dobon/data.json", 5), (std::set<int>{0, 1, 2, 3, 4}));
}

TEST(DobonData, TheShippedLayoutReadsAndHoldsTwoRowsAtTheBottom) {
    const auto data = Engine::Json::Parse(ReadDataFile("Dobon/data.json"));
    DrawPosition dp;
    ASSERT_TRUE(ReadDrawPosition(data["layout"], dp));
    EXPECT_GE(dp.HandTop, dp.CardBase[0].y + 120) << "two full rows before the hand closes up";
    // With 0 as the middle of the screen and -568 as its bottom, -284 is where the lower quarter
    // begins.
    EXPECT_LT(dp.CardBase[0].y, -568 / 2) << "the last row in the lower quarter, under the thumb";
    EXPECT_LT(dp.PlayerWindow[0].y, dp.CardBase[0].y - 60) << "the plate under the hand's last row";
    EXPECT_GT(dp.PlayerWindow[0].y - 36, -568) << "and the buttons beside it on the screen";
}

TEST(DobonData, ALayoutMissingASeatOrASpreadIsRefused) {
    const std::string good =
        R"({"CardBase": [[0,-400],[-262,200],[-262,410],[78,410],[78,200]], "IntervalCard": [86,20,20,20,20],
            "MaxWidthCard": [516,184,184,184,184], "PlayerWindow": [[0,-512],[-170,112],[-170,322],[170,322],[170,112]],
            "Pool": [-80,0], "Field": [70,0], "HandTop": -160})";
    DrawPosition dp;
    // The unbroken text has to be accepted first; otherwise the refusals below could come from
    // some other fault in it.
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
        {"[[0,-400],", "[", "a seat is missing"},
        {"-160", "-450", "the top below the last row"},
        {"\"Pool\": [-80,0]", "\"Pool\": [-80]", "a point of one number"},
        {"[86,20", "[86,-20", "a negative interval"},
    };
    for (const Case& c : cases) {
        std::string text = good;
        // Only the first match is changed. If a fragment is no longer in the text, find returns
        // npos and replace throws, so a stale case cannot pass unnoticed.
        text.replace(text.find(c.from), std::string(c.from).size(), c.to);
        DrawPosition out;
        // A value that no case's text contains, so a reader that stored HandTop before refusing
        // would be caught.
        out.HandTop = 123;
        EXPECT_FALSE(ReadDrawPosition(Engine::Json::Parse(text), out)) << c.why;
        EXPECT_EQ(out.HandTop, 123) << "untouched: " << c.why;
    }
}

TEST(DobonData, TermsInBothLanguagesAndRulesPages) {
    const Engine::Json terms = Engine::Json::Parse(ReadDataFile("terms/dobon.json"));
    for (const char* key : Term::All)
        for (const char* lang : Engine::Terms::Languages)
            EXPECT_FALSE(terms[key][lang].AsString().empty()) << key << " " << lang;
    // The loop above looks only in dobon.json; this line is kept in versus.json and is checked by
    // its key.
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
