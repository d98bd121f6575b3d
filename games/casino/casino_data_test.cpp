// The game's data as the scene will read it: the computer profiles, the table layout, the terms and the rules pages.

#include <gtest/gtest.h>

#include <set>

#include "core/versus/seats.h"
#include "engine/json.h"
#include "engine/terms.h"
#include "games/casino/ai.h"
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
    // A pile of seven cards (60 units below its centre for the last) stays above the local player's window.
    const float cardHalf = 100 * 0.6f;
    const float pileFoot = fieldY - 6 * down - cardHalf;
    const float windowTop = layout["PlayerWindow"][0][1].AsFloat() + 80;
    EXPECT_GT(pileFoot, windowTop);
    EXPECT_GT(layout["CardBase"][1][1].AsFloat() - cardHalf, layout["PlayerWindow"][1][1].AsFloat() + 60);
    EXPECT_LT(layout["CardBase"][1][1].AsFloat() + cardHalf, 568 - 100) << "clear of the banner";
    EXPECT_GT(layout["CardBase"][0][1].AsFloat() - cardHalf, -568 + 110) << "room for the buttons below";
}

TEST(CasinoData, TermsInBothLanguagesAndRulesPages) {
    const Engine::Json terms = Engine::Json::Parse(ReadDataFile("terms/casino.json"));
    for (const char* key : Term::All)
        for (const char* lang : Engine::Terms::Languages)
            EXPECT_FALSE(terms[key][lang].AsString().empty()) << key << " " << lang;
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
