/*
 * Checks the data Sevens is shipped with, the geometry of its table and its saved settings and
 * records. The first tests read the JSON and HTML files and look for what the game relies on. The
 * layout test turns the numbers of data.json into boxes and compares them in pairs. The last two
 * drive SaveData through the store, loading into fresh objects so that what they see was really
 * saved.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "core/versus/seats.h"
#include "engine/json.h"
#include "engine/terms.h"
#include "games/sevens/ai.h"
#include "games/sevens/save_data.h"
#include "games/sevens/terms.h"
#include "tests/data_files.h"
#include "tests/save_data_fixture.h"

namespace Tavirone::Sevens {
namespace {

using Testing::ReadDataFile;

TEST(SevensData, AProfileForEverySeatAndEveryComputerType) {
    const auto data = Engine::Json::Parse(ReadDataFile("Sevens/data.json"));
    for (const char* lang : Engine::Terms::Languages) {
        const auto profiles = ReadComInfos(data["comInfo"], lang);
        // An online master fills seat i from profile i, so seven seats need at least seven.
        ASSERT_GE(profiles.size(), static_cast<size_t>(MaxPlayerNum)) << lang;
        // Together with the range check below, a full count of distinct types proves that each one
        // from 0 to AITypeCount - 1 has a profile.
        std::set<int> types;
        std::set<std::string> names;
        for (size_t i = 0; i < profiles.size(); ++i) {
            // A profile's uid has to equal its place in the list, so entries cannot be reordered
            // without renumbering them.
            EXPECT_EQ(profiles[i].uid, static_cast<int>(i));
            EXPECT_GE(profiles[i].aiType, 0);
            EXPECT_LT(profiles[i].aiType, AITypeCount) << "the type indexes the weight tables";
            types.insert(profiles[i].aiType);
            names.insert(profiles[i].label);
        }
        EXPECT_EQ(types.size(), static_cast<size_t>(AITypeCount)) << "every weight set is played";
        EXPECT_EQ(names.size(), profiles.size()) << "every profile has its own name in " << lang;
        // A single empty name would still count as distinct above, so it is ruled out separately.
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
    // Only the type is checked here, because the blank English counter would fail the test for
    // non-empty text used above.
    for (const char* key : {"00044", "00046", "00047", "00048", "00049", "00051", "00052", "00060", "00105", "01412",
                            "VersusPlayers", "VersusRounds", "VersusRecordRounds"})
        for (const char* lang : Engine::Terms::Languages)
            EXPECT_TRUE(versus[key][lang].IsString()) << key << " " << lang;
    for (const char* lang : Engine::Terms::Languages) {
        const std::string page = ReadDataFile(std::string("rules/") + lang + "/sevens_rules.html");
        EXPECT_NE(page.find("name=\"viewport\""), std::string::npos) << lang;
        // The language in the page must match its directory, which catches a page copied from one
        // language and left unchanged.
        EXPECT_NE(page.find(std::string("lang=\"") + lang + "\""), std::string::npos);
        EXPECT_NE(page.find("href=\"../rules.css\""), std::string::npos) << "the shared stylesheet";
        EXPECT_EQ(page.find("<style"), std::string::npos) << "no stylesheet of its own";
    }
}

// A box in design units: centre and size.
struct Box {
    float x, y, w, h;
    // Both sides are doubled to avoid halving the sizes. The comparison is strict, so boxes that
    // only touch do not overlap: two field cards 36 wide and 36 apart give 72 < 72, which is
    // false.
    bool Overlaps(const Box& o) const { return std::abs(x - o.x) * 2 < w + o.w && std::abs(y - o.y) * 2 < h + o.h; }
    // The y axis points up. Half of 1136 is 568, and 568 - 226 leaves 342 as the upper limit; a
    // box may touch any of the limits.
    bool OnScreen() const {
        // The screen is 640 x 1136 about its centre; the banner, the header and the round bar keep the top 226.
        return x - w / 2 >= -320 && x + w / 2 <= 320 && y - h / 2 >= -568 && y + h / 2 <= 342;
    }
};

// Lets the failure messages of the layout test print a box with its place and size.
std::ostream& operator<<(std::ostream& out, const Box& b) {
    return out << "(" << b.x << ", " << b.y << " " << b.w << "x" << b.h << ")";
}

// The deal of 53 to four seats gives 13 each and one over. This is the largest hand, as more seats
// or no joker make hands smaller.
constexpr int MostCards = 14;           // four seats with the joker: 53 cards, 14 to the first seat
constexpr float OwnCard[] = {86, 120};  // the local hand, at the game's card scale
constexpr float SmallCard[] = {22, 30};
constexpr float FieldCard[] = {36, 50};
constexpr float Plate[] = {150, 60};  // a name plate with its pass count
constexpr float OwnPlateWidth = 216;  // the human's, for the long name a new player starts with
constexpr float OwnRowStep = 126;

// The fullest table: all 52 cells, fourteen cards in the local hand and in every other, with their name plates.
TEST(SevensData, TheFullestTableFitsTheScreenWithoutOverlaps) {
    // IntervalCard is read in two ways below: entry 0 is a pair whose first number is the step of
    // the local hand, while the other entries are plain numbers, the steps of the fans.
    const auto l = Engine::Json::Parse(ReadDataFile("Sevens/data.json"))["layout"];
    for (const char* key : {"CardBase", "IntervalCard", "JudgePanel", "PlayerWindow"})
        ASSERT_EQ(l[key].Size(), static_cast<size_t>(MaxPlayerNum)) << key;
    // For the keys that hold a pair of coordinates per seat; axis 0 is x and axis 1 is y.
    auto at = [&](const char* key, int i, int axis) { return l[key][i][axis].AsFloat(); };

    // Ranks run to the right and suits run downwards, hence the plus for x and the minus for y.
    std::vector<Box> field;
    for (int s = 0; s < SuitCount; ++s)
        for (int r = 0; r < RankCount; ++r)
            field.push_back({l["FieldBase"][0].AsFloat() + l["IntervalField"][0].AsFloat() * static_cast<float>(r),
                             l["FieldBase"][1].AsFloat() - l["IntervalField"][1].AsFloat() * static_cast<float>(s),
                             FieldCard[0], FieldCard[1]});
    // The local hand lies in rows of seven. Card 13, the last, has column 13 % 7 = 6 and row 13 /
    // 7 = 1, the right end of the second row.
    std::vector<Box> own;
    const float step = l["IntervalCard"][0].AsFloat();
    for (int j = 0; j < MostCards; ++j)
        own.push_back({at("CardBase", 0, 0) + step * static_cast<float>(j % 7),
                       at("CardBase", 0, 1) - OwnRowStep * static_cast<float>(j / 7), OwnCard[0], OwnCard[1]});
    // One more card-sized place, in the seventh column of a third row, has to stay on the screen
    // and clear of everything else just as the cards do.
    own.push_back({at("CardBase", 0, 0) + step * 6, at("CardBase", 0, 1) - 2 * OwnRowStep, OwnCard[0], OwnCard[1]});
    std::vector<Box> fans, plates;
    for (int d = 0; d < MaxPlayerNum; ++d) {
        plates.push_back(
            {at("PlayerWindow", d, 0), at("PlayerWindow", d, 1), d == 0 ? OwnPlateWidth : Plate[0], Plate[1]});
        if (d == 0) continue;
        // Cards in a fan cover each other, so its width is thirteen steps plus one whole card. A
        // step of 10 would give 130 + 22 = 152.
        const float width = l["IntervalCard"][d].AsFloat() * (MostCards - 1) + SmallCard[0];
        // CardBase is the centre of the first card, but a Box wants the centre of the whole fan:
        // back half a card to the left edge, then on by half the width. With a width of 152 that
        // is 65 to the right of CardBase.
        fans.push_back(
            {at("CardBase", d, 0) - SmallCard[0] / 2 + width / 2, at("CardBase", d, 1), width, SmallCard[1]});
        // The marker's position is tested as a box of one unit. It is meant to lie on the fan, so
        // it stays out of the list that must be free of overlaps.
        EXPECT_TRUE((Box{at("JudgePanel", d, 0), at("JudgePanel", d, 1), 1, 1}.Overlaps(fans.back())))
            << "seat " << d << "'s markers lie on its cards";
    }

    std::vector<std::pair<std::string, Box>> all;
    for (const Box& b : field)
        all.emplace_back("field", b);
    for (const Box& b : own)
        all.emplace_back("own hand", b);
    // Seat 0 has no fan, so fans[0] belongs to seat 1 and the label adds one.
    for (size_t i = 0; i < fans.size(); ++i)
        all.emplace_back("hand " + std::to_string(i + 1), fans[i]);
    for (size_t i = 0; i < plates.size(); ++i)
        all.emplace_back("plate " + std::to_string(i), plates[i]);
    for (size_t i = 0; i < all.size(); ++i) {
        EXPECT_TRUE(all[i].second.OnScreen()) << all[i].first << " " << all[i].second;
        // Starting at i + 1 compares each pair once and no box with itself.
        for (size_t j = i + 1; j < all.size(); ++j) {
            // The cards of one hand or of the field lie in their own places, and never on each other either.
            EXPECT_FALSE(all[i].second.Overlaps(all[j].second))
                << all[i].first << " " << all[i].second << " and " << all[j].first << " " << all[j].second;
        }
    }
}

using SevensSaveData = Testing::FreshSaveData<SaveData>;

// Walks through a first start, a save, a load into a second object, a reset and a load of values
// that are not offered.
TEST_F(SevensSaveData, FirstStartRoundTripAndReset) {
    data.Load();
    EXPECT_EQ(data.GetRules(), Rules{});
    EXPECT_EQ(data.PlayerNum, 5);
    EXPECT_EQ(data.RoundNum, 5);
    EXPECT_FALSE(data.UseJoker);
    EXPECT_TRUE(data.AkSequence && data.AkRestriction);
    EXPECT_EQ(data.PassLimit, 3);
    EXPECT_EQ(data.GameSpeed, 5);
    EXPECT_EQ(data.GamePlayNum + data.GameWinNum + data.RoundPlayNum + data.RoundWinNum, 0);

    // Each rule and the speed differ from their defaults, so a field that was not stored would
    // show up after loading.
    Rules r;
    r.PlayerNum = 7;
    r.RoundNum = 10;
    r.UseJoker = true;
    r.AkSequence = false;
    r.AkRestriction = false;
    r.PassLimit = 5;
    data.SetRules(r);
    data.GameSpeed = 8;
    data.GamePlayNum = 8;
    data.GameWinNum = 3;
    data.RoundPlayNum = 40;
    data.RoundWinNum = 9;
    data.Save();
    // The 7 passed along is neither 1 nor 0, so it cannot be mistaken for a stored flag.
    EXPECT_EQ(data.GetInt("UseJoker", 7), 1) << "flags are stored as 1 and 0";
    EXPECT_EQ(data.GetInt("AkSequence", 7), 0);

    // A second object starts from the defaults, so the values it shows after Load come from the
    // store.
    SaveData& again = scene.Add<SaveData>();
    again.Load();
    EXPECT_EQ(again.GetRules(), r);
    EXPECT_EQ(again.RoundWinNum, 9);
    again.ResetRecord();
    EXPECT_EQ(again.GamePlayNum + again.GameWinNum + again.RoundPlayNum + again.RoundWinNum, 0);
    EXPECT_EQ(again.GetRules(), r) << "the rules stay";
    EXPECT_EQ(again.GameSpeed, 8);

    // Values the settings cannot show read as the first they offer.
    again.SetInt("RoundNum", 4);
    again.SetInt("PassLimit", 0);
    again.SetInt("PlayerNum", 9);
    // SetInt goes past the fields, so it is up to Load to correct the values: 4 rounds become 3, a
    // limit of 0 becomes 1 and 9 seats become 4.
    again.Load();
    EXPECT_EQ(again.RoundNum, 3);
    EXPECT_EQ(again.PassLimit, 1);
    EXPECT_EQ(again.PlayerNum, 4);
    EXPECT_TRUE(again.GetRules().IsValid());
}

TEST_F(SevensSaveData, RoundsAndGamesAreCountedAndTheGameEndPays) {
    Rules rules;
    rules.PlayerNum = 4;
    rules.RoundNum = 3;
    rules.PassLimit = 1;
    Table t;
    ASSERT_TRUE(t.BeginGame(rules));
    std::vector<int> order(CardsInDeck);
    for (int round = 1; round <= 3; ++round) {
        // 7 and 52 share no factor, so the 52 results are all different and form a complete deck;
        // adding the round shifts the deal each time.
        for (int i = 0; i < CardsInDeck; ++i)
            order[i] = (i * 7 + round) % CardsInDeck;
        ASSERT_TRUE(t.BeginRound(order));
        ASSERT_TRUE(t.Send7());
        // Nobody lays a card after the sevens. With a limit of 1, passing soon puts seats out, and
        // that ends the round.
        while (!t.IsRoundOver())
            ASSERT_TRUE(t.Apply(t.Info.TurnUid, ActionSelect::Pass()));
        ASSERT_TRUE(t.EndRound());
        // Every seat's record, as if it were the local one, from the same table.
        for (int s = 0; s < 4; ++s) {
            // Each seat has its own id and so its own record. The object is new in every round, so
            // the count reaches `round` only if the previous one was saved and loaded again.
            SaveData& d = scene.Add<SaveData>("sevens" + std::to_string(s));
            d.Load();
            const Reward reward = d.RecordRound(t, s);
            d.Save();
            EXPECT_EQ(d.RoundPlayNum, round);
            if (round < 3) {
                EXPECT_EQ(reward, Reward{}) << "nothing to pay while the game goes on";
                EXPECT_EQ(d.GamePlayNum, 0);
                continue;
            }
            EXPECT_EQ(d.GamePlayNum, 1);
            const bool won = t.Seats[s].TotalRanking == 1;
            EXPECT_EQ(d.GameWinNum, won ? 1 : 0);
            // Three rounds pay 2 experience each to a winner and 1 each to the others.
            EXPECT_EQ(reward, won ? (Reward{6, 1}) : (Reward{3, 0})) << "seat " << s;
        }
    }
    int roundWins = 0;
    for (int s = 0; s < 4; ++s)
        roundWins += scene.Add<SaveData>("sevens" + std::to_string(s)).GetInt("RoundWinNum", -1);
    // The sum is fixed for rounds only; equal totals can give a game several winners, so game wins
    // are not added up like this.
    EXPECT_EQ(roundWins, 3) << "one round winner a round";
    // Seats run from 0 to 3 here, so 4 is the first number past the end.
    EXPECT_EQ(data.RecordRound(t, 4), Reward{}) << "no such seat";
}

}  // namespace
}  // namespace Tavirone::Sevens
