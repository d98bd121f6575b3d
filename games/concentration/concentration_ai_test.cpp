// The computer's memory and choice on fixed tables: what a memory draw keeps and for how long, which pair it takes,
// and that without a known pair it turns an unknown card and then its partner or another unknown card.

#include <gtest/gtest.h>

#include <set>

#include "core/versus/seats.h"
#include "games/concentration/ai.h"
#include "games/concentration/concentration_test_util.h"
#include "games/concentration/players.h"

namespace Tavirone::Concentration {
namespace {

using TestUtil::FieldOf;
using TestUtil::MemoryOf;

// Slots 2k and 2k + 1 hold a pair.
const Field Pairs = FieldOf("SA HA S2 H2 S3 H3 S4 H4 S5 H5 S6 H6 S7 H7 S8 H8 S9 H9 S10 H10 SJ HJ SQ HQ SK HK");
// The same ranks, each pair thirteen slots apart.
const Field Apart = FieldOf("SA S2 S3 S4 S5 S6 S7 S8 S9 S10 SJ SQ SK HA H2 H3 H4 H5 H6 H7 H8 H9 H10 HJ HQ HK");

TEST(ConcentrationAI, TheLevelsRememberMoreAndLonger) {
    EXPECT_EQ(MemoryOfLevel(0).chance, 0.15f);
    EXPECT_EQ(MemoryOfLevel(0).count, 4);
    EXPECT_EQ(MemoryOfLevel(1).chance, 0.45f);
    EXPECT_EQ(MemoryOfLevel(1).count, 6);
    for (int level : {2, 3, -1}) {
        EXPECT_EQ(MemoryOfLevel(level).chance, 1.0f) << level;
        EXPECT_EQ(MemoryOfLevel(level).count, 100) << level;
    }
}

// Level 2 keeps both cards of every pick with a count of 100, whoever turned them.
TEST(ConcentrationAI, TheTopLevelRemembersEveryCardTurned) {
    Engine::Random rng(5);
    AIBase ai(2);
    ai.ResetFieldMemory(SlotCount);
    ai.Observe({3, 20, Rank::R2, Rank::Jack}, rng);
    EXPECT_EQ(ai.Memory()[3].rank, Rank::R2);
    EXPECT_EQ(ai.Memory()[3].memoryCount, 100);
    EXPECT_EQ(ai.Memory()[20].rank, Rank::Jack);
    EXPECT_TRUE(ai.Memory()[20].isActive);
    ai.Observe({4, 5, Rank::R3, Rank::R3}, rng);
    EXPECT_FALSE(ai.Memory()[4].isActive) << "a taken pair leaves the table";
    EXPECT_FALSE(ai.Memory()[5].isActive);
}

// At the lower levels each card of a pick is kept by chance, with a fresh count; a card not kept stays as it was
// remembered, its running count too. Over many draws both happen, at about the level's rate.
TEST(ConcentrationAI, ACardNotDrawnKeepsWhatWasRememberedOfIt) {
    for (int level : {0, 1}) {
        Engine::Random rng(11 + level);
        int kept = 0;
        const int draws = 4000;
        for (int i = 0; i < draws; ++i) {
            AIBase ai(level);
            ai.EditMemory() = MemoryOf(Apart, {0}, 2);
            ai.Observe({0, 7, Rank::Ace, Rank::R8}, rng);
            const FieldMemory& old = ai.Memory()[0];
            const FieldMemory& fresh = ai.Memory()[7];
            EXPECT_TRUE(old.memoryCount == 2 || old.memoryCount == MemoryOfLevel(level).count);
            EXPECT_EQ(old.rank, Rank::Ace);
            EXPECT_TRUE(fresh.rank == Rank::Invalid
                            ? fresh.memoryCount == -1
                            : fresh.rank == Rank::R8 && fresh.memoryCount == MemoryOfLevel(level).count);
            kept += fresh.IsKnown();
        }
        const double rate = static_cast<double>(kept) / draws;
        EXPECT_NEAR(rate, MemoryOfLevel(level).chance, 0.03) << "level " << level;
    }
}

// A count of n serves the next n − 1 computer picks: with count 3 the pair of slots 0 and 13 is taken in two picks
// from now, and forgotten in the third.
TEST(ConcentrationAI, ACountOfNServesNMinusOnePicks) {
    Engine::Random rng(3);
    for (int picks = 1; picks <= 3; ++picks) {
        AIBase ai(0);
        ai.EditMemory() = MemoryOf(Apart, {0, 13}, 3);
        PickChoice c;
        for (int p = 0; p < picks; ++p)
            c = ai.SelectBest(Apart, rng);
        if (picks < 3) {
            EXPECT_EQ(c.first, 0) << picks;
            EXPECT_EQ(c.second, 13) << picks;
        } else {
            EXPECT_FALSE(c.first == 0 && c.second == 13) << "the pair was forgotten";
            EXPECT_FALSE(ai.Memory()[13].IsKnown());
            EXPECT_EQ(ai.Memory()[13].memoryCount, -1);
        }
    }
}

// Of several known pairs, the lowest first slot and for it the lowest second; a card off the table is never
// taken.
TEST(ConcentrationAI, AKnownPairIsTakenLowestFirst) {
    Engine::Random rng(1);
    AIBase ai(2);
    ai.EditMemory() = MemoryOf(Apart, {4, 17, 2, 15, 1, 14});
    ai.EditMemory()[1].isActive = ai.EditMemory()[14].isActive = false;
    const PickChoice c = ai.SelectBest(Apart, rng);
    EXPECT_EQ(c.first, 2);
    EXPECT_EQ(c.second, 15);
}

// The card looked at first is known for good: it has no count to run out.
TEST(ConcentrationAI, TheBlindFirstCardIsKeptForGood) {
    Engine::Random rng(8);
    AIBase ai(0);
    ai.ResetFieldMemory(SlotCount);
    const PickChoice c = ai.SelectBest(Pairs, rng);
    ASSERT_GE(c.first, 0);
    EXPECT_EQ(ai.Memory()[static_cast<size_t>(c.first)].rank, RankOf(*Pairs[static_cast<size_t>(c.first)]));
    for (int p = 0; p < 10; ++p)
        ai.SelectBest(Pairs, rng);
    EXPECT_TRUE(ai.Memory()[static_cast<size_t>(c.first)].IsKnown());
}

// Without a known pair: the first card is an unknown one; the second its partner when remembered, else another
// unknown card; never a remembered card of another rank. Over memories drawn at random on the table with gaps.
TEST(ConcentrationAI, WithoutAKnownPairItTurnsUnknownCardsOrThePartner) {
    Engine::Random rng(21);
    int partners = 0, blind = 0;
    for (int round = 0; round < 2000; ++round) {
        Field field = Apart;
        // A few pairs gone, and some single cards remembered (never both of a rank).
        std::vector<int> known;
        for (int r = 0; r < PairCount; ++r) {
            const int draw = rng.Range(0, 6);
            if (draw == 0) {
                field[static_cast<size_t>(r)].reset();
                field[static_cast<size_t>(r + PairCount)].reset();
            } else if (draw <= 2) {
                known.push_back(draw == 1 ? r : r + PairCount);
            }
        }
        if (std::all_of(field.begin(), field.end(), [](const Slot& s) { return !s; })) continue;
        AIBase ai(1);
        ai.EditMemory() = MemoryOf(field, known);
        const auto before = ai.Memory();
        const PickChoice c = ai.SelectBest(field, rng);
        ASSERT_TRUE(field[static_cast<size_t>(c.first)] && field[static_cast<size_t>(c.second)]) << round;
        ASSERT_NE(c.first, c.second);
        EXPECT_FALSE(before[static_cast<size_t>(c.first)].IsKnown()) << round;
        const Rank firstRank = RankOf(*field[static_cast<size_t>(c.first)]);
        const auto& second = before[static_cast<size_t>(c.second)];
        if (second.IsKnown()) {
            EXPECT_EQ(second.rank, firstRank) << "a remembered card of another rank, round " << round;
            ++partners;
        } else {
            // A blind second card only when the partner was not remembered.
            const int partner = c.first < PairCount ? c.first + PairCount : c.first - PairCount;
            EXPECT_FALSE(before[static_cast<size_t>(partner)].IsKnown()) << round;
            ++blind;
        }
    }
    EXPECT_GT(partners, 100);
    EXPECT_GT(blind, 100);
}

TEST(ConcentrationAI, TheThinkTimeFollowsTheSpeed) {
    struct Case {
        int speed;
        float seconds;
    };
    for (const Case& c : {Case{1, 2.0f}, Case{4, 1.0f}, Case{5, 0.8f}, Case{9, 0.1f}, Case{0, 0.05f}, Case{10, 0.05f}})
        EXPECT_FLOAT_EQ(ThinkingSeconds(PickThinkTable, c.speed), c.seconds) << c.speed;
}

}  // namespace
}  // namespace Tavirone::Concentration
