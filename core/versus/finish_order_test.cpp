#include "core/versus/finish_order.h"

#include <gtest/gtest.h>

namespace Tavirone {
namespace {

TEST(FinishOrder, PlacesFromTheFrontAndTheBackAndTheLastSeat) {
    FinishOrder f;
    f.BeginRound(5);
    EXPECT_EQ(f.Goal(3), 1);
    EXPECT_EQ(f.Foul(0), 5);
    EXPECT_EQ(f.Goal(3), -1) << "once out of play, never placed again";
    EXPECT_EQ(f.Foul(1), 4);
    EXPECT_EQ(f.PlaceLast(), -1) << "two still play";
    EXPECT_EQ(f.NextInPlay(2), 4);
    EXPECT_EQ(f.NextInPlay(4), 2);
    EXPECT_EQ(f.Goal(4), 2);
    EXPECT_EQ(f.NextInPlay(4), 2);
    EXPECT_EQ(f.NextInPlay(2), 2) << "alone, the turn stays";
    EXPECT_EQ(f.PlaceLast(), 3);
    EXPECT_FALSE(f[2].IsGoal);
}

// A fallen seat takes the last place whenever it falls: a foul before it moves up, a foul after it stands above it.
TEST(FinishOrder, AFallenSeatIsLastAndTheFoulsStandAboveIt) {
    FinishOrder f;
    f.BeginRound(5);
    EXPECT_EQ(f.Foul(2), 5);
    EXPECT_EQ(f.Goal(1), 1);
    EXPECT_EQ(f.Fall(0), 5);
    EXPECT_EQ(f[2].Ranking, 4) << "the earlier foul moved up";
    EXPECT_EQ(f.Fall(0), -1);
    EXPECT_EQ(f.Foul(3), 3);
    EXPECT_EQ(f.PlaceLast(), 2);
    EXPECT_EQ(f.NextInPlay(4), 4);
}

}  // namespace
}  // namespace Tavirone
