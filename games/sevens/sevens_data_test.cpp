#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "core/versus/seats.h"
#include "engine/json.h"
#include "engine/terms.h"
#include "games/sevens/ai.h"
#include "games/sevens/terms.h"
#include "tests/data_files.h"

namespace Tavirone::Sevens {
namespace {

using Testing::ReadDataFile;

TEST(SevensData, AProfileForEverySeatAndEveryComputerType) {
    const auto data = Engine::Json::Parse(ReadDataFile("Sevens/data.json"));
    for (const char* lang : Engine::Terms::Languages) {
        const auto profiles = ReadComInfos(data["comInfo"], lang);
        // An online master fills seat i from profile i, so seven seats need at least seven.
        ASSERT_GE(profiles.size(), static_cast<size_t>(MaxPlayerNum)) << lang;
        std::set<int> types;
        std::set<std::string> names;
        for (size_t i = 0; i < profiles.size(); ++i) {
            EXPECT_EQ(profiles[i].uid, static_cast<int>(i));
            EXPECT_GE(profiles[i].aiType, 0);
            EXPECT_LT(profiles[i].aiType, AITypeCount) << "the type indexes the weight tables";
            types.insert(profiles[i].aiType);
            names.insert(profiles[i].label);
        }
        EXPECT_EQ(types.size(), static_cast<size_t>(AITypeCount)) << "every weight set is played";
        EXPECT_EQ(names.size(), profiles.size()) << "every profile has its own name in " << lang;
        EXPECT_EQ(names.count(""), 0u);
    }
}

TEST(SevensData, TermsInBothLanguagesAndRulesPages) {
    const Engine::Json own = Engine::Json::Parse(ReadDataFile("terms/sevens.json"));
    for (const char* key : Term::All)
        for (const char* lang : Engine::Terms::Languages)
            EXPECT_FALSE(own[key][lang].AsString().empty()) << key << " " << lang;
    // The shared texts the game shows are there in both languages (the times counter is blank in English).
    const Engine::Json core = Engine::Json::Parse(ReadDataFile("terms/core.json"));
    const Engine::Json versus = Engine::Json::Parse(ReadDataFile("terms/versus.json"));
    for (const char* key : {"00011", "00036"})
        for (const char* lang : Engine::Terms::Languages)
            EXPECT_FALSE(core[key][lang].AsString().empty()) << key << " " << lang;
    for (const char* key : {"00044", "00046", "00047", "00048", "00049", "00051", "00052", "00060", "00105", "01412",
                            "VersusPlayers", "VersusRounds", "VersusRecordRounds"})
        for (const char* lang : Engine::Terms::Languages)
            EXPECT_TRUE(versus[key][lang].IsString()) << key << " " << lang;
    for (const char* lang : Engine::Terms::Languages) {
        const std::string page = ReadDataFile(std::string("rules/") + lang + "/sevens_rules.html");
        EXPECT_NE(page.find("name=\"viewport\""), std::string::npos) << lang;
        EXPECT_NE(page.find(std::string("lang=\"") + lang + "\""), std::string::npos);
        EXPECT_NE(page.find("href=\"../rules.css\""), std::string::npos) << "the shared stylesheet";
        EXPECT_EQ(page.find("<style"), std::string::npos) << "no stylesheet of its own";
    }
}

// A box in design units: centre and size.
struct Box {
    float x, y, w, h;
    bool Overlaps(const Box& o) const { return std::abs(x - o.x) * 2 < w + o.w && std::abs(y - o.y) * 2 < h + o.h; }
    bool OnScreen() const {
        // The screen is 640 x 1136 about its centre; the banner keeps the top 100.
        return x - w / 2 >= -320 && x + w / 2 <= 320 && y - h / 2 >= -568 && y + h / 2 <= 468;
    }
};

std::ostream& operator<<(std::ostream& out, const Box& b) {
    return out << "(" << b.x << ", " << b.y << " " << b.w << "x" << b.h << ")";
}

constexpr int MostCards = 14;           // four seats with the joker: 53 cards, 14 to the first seat
constexpr float OwnCard[] = {86, 120};  // the local hand, at the game's card scale
constexpr float SmallCard[] = {22, 30};
constexpr float FieldCard[] = {36, 50};
constexpr float Plate[] = {150, 44};  // a name plate with its pass count
constexpr float OwnRowStep = 126;

// The fullest table: all 52 cells, fourteen cards in the local hand and in every other, with their name plates.
TEST(SevensData, TheFullestTableFitsTheScreenWithoutOverlaps) {
    const auto l = Engine::Json::Parse(ReadDataFile("Sevens/data.json"))["layout"];
    for (const char* key : {"CardBase", "IntervalCard", "JudgePanel", "PlayerWindow"})
        ASSERT_EQ(l[key].Size(), static_cast<size_t>(MaxPlayerNum)) << key;
    auto at = [&](const char* key, int i, int axis) { return l[key][i][axis].AsFloat(); };

    std::vector<Box> field;
    for (int s = 0; s < SuitCount; ++s)
        for (int r = 0; r < RankCount; ++r)
            field.push_back({l["FieldBase"][0].AsFloat() + l["IntervalField"][0].AsFloat() * static_cast<float>(r),
                             l["FieldBase"][1].AsFloat() - l["IntervalField"][1].AsFloat() * static_cast<float>(s),
                             FieldCard[0], FieldCard[1]});
    std::vector<Box> own;
    const float step = l["IntervalCard"][0].AsFloat();
    for (int j = 0; j < MostCards; ++j)
        own.push_back({at("CardBase", 0, 0) + step * static_cast<float>(j % 7),
                       at("CardBase", 0, 1) - OwnRowStep * static_cast<float>(j / 7), OwnCard[0], OwnCard[1]});
    own.push_back({at("CardBase", 0, 0) + step * 6, at("CardBase", 0, 1) - 2 * OwnRowStep, OwnCard[0], OwnCard[1]});
    std::vector<Box> fans, plates;
    for (int d = 0; d < MaxPlayerNum; ++d) {
        plates.push_back({at("PlayerWindow", d, 0), at("PlayerWindow", d, 1), Plate[0], Plate[1]});
        if (d == 0) continue;
        const float width = l["IntervalCard"][d].AsFloat() * (MostCards - 1) + SmallCard[0];
        fans.push_back(
            {at("CardBase", d, 0) - SmallCard[0] / 2 + width / 2, at("CardBase", d, 1), width, SmallCard[1]});
        EXPECT_TRUE((Box{at("JudgePanel", d, 0), at("JudgePanel", d, 1), 1, 1}.Overlaps(fans.back())))
            << "seat " << d << "'s markers lie on its cards";
    }

    std::vector<std::pair<std::string, Box>> all;
    for (const Box& b : field)
        all.emplace_back("field", b);
    for (const Box& b : own)
        all.emplace_back("own hand", b);
    for (size_t i = 0; i < fans.size(); ++i)
        all.emplace_back("hand " + std::to_string(i + 1), fans[i]);
    for (size_t i = 0; i < plates.size(); ++i)
        all.emplace_back("plate " + std::to_string(i), plates[i]);
    for (size_t i = 0; i < all.size(); ++i) {
        EXPECT_TRUE(all[i].second.OnScreen()) << all[i].first << " " << all[i].second;
        for (size_t j = i + 1; j < all.size(); ++j) {
            // The cards of one hand or of the field lie in their own places, and never on each other either.
            EXPECT_FALSE(all[i].second.Overlaps(all[j].second))
                << all[i].first << " " << all[i].second << " and " << all[j].first << " " << all[j].second;
        }
    }
}

}  // namespace
}  // namespace Tavirone::Sevens
