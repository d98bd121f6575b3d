// The game's data as the scene will read it: the computer profiles, the table layout, the terms and the rules pages.

#include <gtest/gtest.h>

#include <set>

#include "core/versus/seats.h"
#include "engine/json.h"
#include "engine/terms.h"
#include "games/casino/ai.h"
#include "games/casino/layout.h"
#include "games/casino/terms.h"
#include "tests/data_files.h"
#include "tests/profile_checks.h"

namespace Tavirone::Casino {
namespace {

using Tavirone::Testing::ReadDataFile;

TEST(CasinoData, ThreeProfilesEasyNormalHardEachWithAMind) {
    EXPECT_EQ(Testing::CheckedProfileTypes("Casino/data.json", 3), (std::set<int>{0, 2, 7}));
    const auto profiles = ReadComInfos(Engine::Json::Parse(ReadDataFile("Casino/data.json"))["comInfo"], "en");
    ASSERT_EQ(profiles.size(), 3u);
    for (size_t i = 0; i < profiles.size(); ++i) {
        EXPECT_EQ(profiles[i].aiLevel, static_cast<int>(i)) << "Easy, Normal, Hard in that order";
        EXPECT_NE(Brain::ForLevel(profiles[i].aiLevel), nullptr);
    }
}

TEST(CasinoData, LayoutHoldsSevenPlacesAndTallPilesBetweenTheHands) {
    const auto layout = Engine::Json::Parse(ReadDataFile("Casino/data.json"))["layout"];
    const float fieldX = layout["Field"][0].AsFloat(), fieldY = layout["Field"][1].AsFloat();
    const float step = layout["IntervalField"].AsFloat(), down = layout["IntervalLayoff"].AsFloat();
    // Five places lie centred from Field.x, six start one step to the left, where the seven-place row (-267,
    // step 90) starts.
    EXPECT_NEAR(fieldX + 2 * step, 0, 5);
    EXPECT_NEAR(fieldX - step, -267, 5);
    EXPECT_NEAR(step, 90, 5);
    // A pile of seven cards (60 units below its centre for the last) stays above the local player's window, and
    // the row's top below the computer's; a window is 100 units tall.
    const float cardHalf = 100 * 0.6f, windowHalf = 50;
    const float pileFoot = fieldY - 6 * down - cardHalf;
    EXPECT_GT(pileFoot, layout["PlayerWindow"][0][1].AsFloat() + windowHalf);
    EXPECT_LT(fieldY + cardHalf, layout["PlayerWindow"][1][1].AsFloat() - windowHalf);
    EXPECT_GT(layout["CardBase"][1][1].AsFloat() - cardHalf, layout["PlayerWindow"][1][1].AsFloat() + windowHalf);
    EXPECT_LT(layout["CardBase"][0][1].AsFloat() + cardHalf, layout["PlayerWindow"][0][1].AsFloat() - windowHalf);
    EXPECT_LT(layout["CardBase"][1][1].AsFloat() + cardHalf, 568 - 100) << "clear of the banner";
    EXPECT_GT(layout["CardBase"][0][1].AsFloat() - cardHalf, -568 + 110) << "room for the buttons below";
}

// The row of places by the highest place used: full-size cards a step apart while few are used, then a row that
// starts further left, and from the eighth place on one that fills the width with smaller cards.
TEST(CasinoLayout, TheRowOfPlacesFollowsTheHighestPlaceUsed) {
    DrawPosition dp;
    ASSERT_TRUE(ReadDrawPosition(Engine::Json::Parse(ReadDataFile("Casino/data.json"))["layout"], dp));
    const float s = 0.6f;
    struct Case {
        int fm;
        float x0, step, share;
    };
    const Case cases[] = {
        {3, dp.Field.x, dp.IntervalField, 1},
        {4, dp.Field.x, dp.IntervalField, 1},
        {5, dp.Field.x - dp.IntervalField, dp.IntervalField, 1},
        {6, -267, 90, 1},
        {9, 64 * 0 + s * (64.0f / 90) * 72 - 320, 64, 64.0f / 90},
        {15, s * (40.0f / 90) * 72 - 320, 40, 40.0f / 90},
    };
    for (const Case& c : cases) {
        const FieldRow row = FieldRowFor(dp, c.fm, s);
        EXPECT_FLOAT_EQ(row.x0, c.x0) << c.fm;
        EXPECT_FLOAT_EQ(row.step, c.step) << c.fm;
        EXPECT_FLOAT_EQ(row.scale, c.share) << c.fm;
        // Once the row squeezes, its first card starts at the width's left edge and its last ends inside it.
        if (c.fm >= 7) {
            EXPECT_NEAR(FieldPlace(dp, row, 0, 0).x - s * row.scale * 72, -320, 0.01) << c.fm;
            EXPECT_LE(FieldPlace(dp, row, c.fm, 0).x + s * row.scale * 72, 320) << c.fm;
            EXPECT_GT(FieldPlace(dp, row, c.fm, 0).x + s * row.scale * 72, 310) << c.fm;
        }
    }
    // A pile's later cards lie lower, at the same x; an empty place keeps its spot.
    const FieldRow row = FieldRowFor(dp, 3, s);
    EXPECT_EQ(FieldPlace(dp, row, 2, 2).x, FieldPlace(dp, row, 2, 0).x);
    EXPECT_FLOAT_EQ(FieldPlace(dp, row, 2, 2).y, dp.Field.y - 2 * dp.IntervalLayoff);
    EXPECT_FLOAT_EQ(FieldPlace(dp, row, 3, 0).x, dp.Field.x + 3 * dp.IntervalField);
    // A layout with a missing entry is refused.
    auto broken = Engine::Json::Parse(R"({"CardBase": [[0, 0]], "IntervalField": 90})");
    EXPECT_FALSE(ReadDrawPosition(broken, dp));
}

TEST(CasinoData, TermsInBothLanguagesAndRulesPages) {
    const Engine::Json terms = Engine::Json::Parse(ReadDataFile("terms/casino.json"));
    // A count's unit may be nothing where the plate's caption already says what is counted ("Spades 5"), as the
    // shared sweeps unit is in English; in Japanese a count always takes its counter word.
    for (const char* key : Term::All)
        for (const char* lang : Engine::Terms::Languages)
            if (key != std::string(Term::CardsCount) || lang != std::string("en")) {
                EXPECT_FALSE(terms[key][lang].AsString().empty()) << key << " " << lang;
            }
    const Engine::Json shared = Engine::Json::Parse(ReadDataFile("terms/versus.json"));
    for (const char* key : {"00059", "00065", "00066", "01526"})
        for (const char* lang : Engine::Terms::Languages)
            EXPECT_FALSE(shared[key][lang].AsString().empty()) << key << " " << lang;
    EXPECT_FALSE(shared["01412"]["ja"].AsString().empty()) << "the sweeps' unit (none in English)";
    for (const char* lang : Engine::Terms::Languages) {
        const std::string page = ReadDataFile(std::string("rules/") + lang + "/casino_rules.html");
        EXPECT_NE(page.find("name=\"viewport\""), std::string::npos) << lang;
        EXPECT_NE(page.find(std::string("lang=\"") + lang + "\""), std::string::npos);
        EXPECT_NE(page.find("href=\"../rules.css\""), std::string::npos);
        EXPECT_EQ(page.find("<style"), std::string::npos) << "the shared stylesheet only";
    }
}

}  // namespace
}  // namespace Tavirone::Casino
