// Where the table puts Gin Rummy's hands and melds, on the layout the game ships with.

#include <gtest/gtest.h>

#include "engine/json.h"
#include "games/ginrummy/layout.h"
#include "tests/data_files.h"

namespace Tavirone::GinRummy {
namespace {

constexpr float CardWidth = 86.4f;

DrawPosition Shipped() {
    DrawPosition dp;
    EXPECT_TRUE(ReadDrawPosition(Engine::Json::Parse(Testing::ReadDataFile("GinRummy/data.json"))["layout"], dp));
    return dp;
}

// The human's eleven cards lie six above and five below; the computer's in one row.
TEST(GinRummyLayout, HandsInRowsOfSixAndOneRow) {
    const DrawPosition dp = Shipped();
    EXPECT_EQ(HandPlace(dp, 0, 5).y, HandPlace(dp, 0, 0).y);
    EXPECT_EQ(HandPlace(dp, 0, 6).x, HandPlace(dp, 0, 0).x);
    EXPECT_LT(HandPlace(dp, 0, 10).y, HandPlace(dp, 0, 5).y) << "the second row lies below the first";
    EXPECT_GE(HandPlace(dp, 0, 0).y - HandPlace(dp, 0, 6).y, 120) << "the rows keep apart";
    for (int a = 1; a < 11; ++a) {
        EXPECT_EQ(HandPlace(dp, 1, a).y, HandPlace(dp, 1, 0).y);
        EXPECT_GT(HandPlace(dp, 1, a).x, HandPlace(dp, 1, a - 1).x);
    }
}

// Short melds keep their places; a long one pushes the next along; a row that would leave the table closes up,
// its melds still apart and its last card inside the edge.
TEST(GinRummyLayout, MeldsPushOnAndCloseUpAtTheEdge) {
    const DrawPosition dp = Shipped();
    const float edge = Engine::DesignWidth / 2 - 4 - CardWidth / 2;
    struct Case {
        std::array<int, MeldSlots> lengths;
        bool atPlaces;  // every meld starts at its own place
    } cases[] = {
        {{3, 3, 3}, true},   {{4, 4, 0}, true},   {{3, 0, 0}, true}, {{7, 3, 0}, false},
        {{10, 4, 4}, false}, {{11, 4, 3}, false}, {{0, 0, 0}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.lengths));
        const MeldRow row = PlaceMelds(dp, 0, c.lengths, CardWidth, edge);
        float lastEnd = -1e9f;
        bool atPlaces = true;
        for (int k = 0; k < MeldSlots; ++k) {
            const int n = c.lengths[static_cast<size_t>(k)];
            if (n == 0) continue;
            const float start = row.startX[static_cast<size_t>(k)];
            atPlaces = atPlaces && start == dp.Set[0].x + dp.IntervalSet * static_cast<float>(k) &&
                       row.step == dp.IntervalSetCard;
            EXPECT_GE(start - CardWidth / 2, lastEnd) << "meld " << k << " lies on the one before";
            lastEnd = start + row.step * static_cast<float>(n - 1) + CardWidth / 2;
            EXPECT_LE(start + row.step * static_cast<float>(n - 1), edge + 0.01f) << "meld " << k;
        }
        EXPECT_EQ(atPlaces, c.atPlaces);
        EXPECT_GT(row.step, 0);
    }
}

TEST(GinRummyLayout, AnIncompleteLayoutIsRefused) {
    const std::string whole = R"({"CardBase": [[-220, -305], [-250, 190]], "IntervalCard": [[88, 124], [50, 0]],
        "Set": [[-250, -95], [-250, 55]], "IntervalSet": 190, "IntervalSetCard": 30, "Pool": [-60, -5],
        "Discard": [60, -5], "PlayerWindow": [[0, -200], [0, 298]], "PassKnock": [[0, -305], [0, 190]],
        "DeadWood": [[228, -200], [228, 298]], "RoundFinish": [0, -20]})";
    DrawPosition dp;
    ASSERT_TRUE(ReadDrawPosition(Engine::Json::Parse(whole), dp));
    const std::pair<std::string, std::string> breaks[] = {
        {"[[-220, -305], [-250, 190]]", "[[-220, -305]]"},  // one seat only
        {"\"IntervalSet\": 190", "\"IntervalSet\": 0"},    {"\"Pool\": [-60, -5]", "\"Pool\": [-60]"},
        {"[[88, 124], [50, 0]]", "[[88, 124], [-50, 0]]"}, {", \"RoundFinish\": [0, -20]", ""},
    };
    for (const auto& [from, to] : breaks) {
        std::string text = whole;
        const size_t at = text.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        text.replace(at, from.size(), to);
        DrawPosition kept = dp;
        EXPECT_FALSE(ReadDrawPosition(Engine::Json::Parse(text), kept)) << to;
        EXPECT_EQ(kept.Pool.x, dp.Pool.x) << "a refused layout leaves the last one";
    }
}

}  // namespace
}  // namespace Tavirone::GinRummy
