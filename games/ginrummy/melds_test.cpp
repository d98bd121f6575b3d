// The least dead wood of a hand and the melds that reach it, against examples and against a plain search over
// every meld the pack holds.

#include <gtest/gtest.h>

#include <bit>
#include <unordered_set>

#include "engine/random.h"
#include "games/ginrummy/ginrummy_test_util.h"

namespace Tavirone::GinRummy {
namespace {

using namespace Testing;
using Melds::Bit;
using Melds::MaskOf;

TEST(GinMelds, Examples) {
    struct Case {
        const char* hand;
        int deadWood;
        std::vector<const char*> melds;  // slot by slot
    } cases[] = {
        {"SK HQ", 20, {}},
        {"SA H5 D9 CK S3 H7", 35, {}},
        {"SA S2 S3", 0, {"SA S2 S3"}},
        {"SQ SK SA", 21, {}},  // the ace is low only
        {"SA S2 S3 S4 S5 S6 S7 S8 S9 S10", 0, {"SA S2 S3 S4 S5 S6 S7 S8 S9 S10"}},
        // The run and the set of fives both leave 10; runs are tried first.
        {"S4 S5 S6 H5 D5", 10, {"S4 S5 S6"}},
        {"S7 H7 D7 C7 S5 S6", 0, {"S5 S6 S7", "H7 D7 C7"}},
        {"S7 H7 D7 C7", 0, {"S7 H7 D7 C7"}},
        {"S7 H7 D7 C7 S5 S6 H8 H9", 11, {"H7 H8 H9", "S7 D7 C7"}},
        {"S3 H3 D3 C9 H9 D9 SK", 10, {"S3 H3 D3", "H9 D9 C9"}},
        // Eleven in one suit: far more run windows at the first level than a hand of ten can give.
        {"SA S2 S3 S4 S5 S6 S7 S8 S9 S10 SJ", 0, {"SA S2 S3 S4 S5 S6 S7 S8 S9 S10 SJ"}},
        {"H2 H3 H4 H5 H6 H7 H8 H9 H10 HJ HQ", 0, {"H2 H3 H4 H5 H6 H7 H8 H9 H10 HJ HQ"}},
    };
    for (const Case& c : cases) {
        MeldLists melds;
        const Hand hand = H(c.hand);
        EXPECT_EQ(CardsUtil::GetDeadWood(hand, &melds), c.deadWood) << c.hand;
        for (size_t i = 0; i < MeldSlots; ++i)
            EXPECT_EQ(melds[i], i < c.melds.size() ? H(c.melds[i]) : Hand{}) << c.hand << " slot " << i;
    }
}

TEST(GinMelds, AgreesWithAPlainSearch) {
    const std::vector<CardMask> melds = AllMelds();
    ASSERT_EQ(melds.size(), 329u);
    Engine::Random rng(18);
    auto check = [&](CardMask hand) {
        const auto split = CardsUtil::GetDeadWood(hand);
        ASSERT_EQ(split.deadWood, PlainDeadWood(hand, melds)) << CardNames(hand);
        // The melds it names are real, apart, in the hand, and leave exactly that dead wood.
        CardMask seen = 0;
        for (CardMask m : split.melds) {
            if (m == 0) continue;
            EXPECT_TRUE(CardsUtil::IsMeld(Melds::CardsOf(m)));
            EXPECT_EQ(m & seen, 0u);
            seen |= m;
        }
        EXPECT_EQ(seen & ~hand, 0u);
        EXPECT_EQ(CardsUtil::CardsPoint(hand & ~seen), split.deadWood);
    };
    for (int i = 0; i < 3000; ++i) {
        const std::vector<int> order = rng.ShuffledIndices(CardsInDeck);
        const int size = 10 + i % 2;
        CardMask hand = 0;
        for (int k = 0; k < size; ++k)
            hand |= CardMask{1} << order[static_cast<size_t>(k)];
        check(hand);
    }
    // Meld-rich hands: ten or eleven cards out of two suits and four ranks.
    for (int i = 0; i < 3000; ++i) {
        std::vector<int> pool;
        const int s0 = rng.Range(0, 4), s1 = (s0 + rng.Range(1, 4)) % 4, r0 = rng.Range(0, 9);
        for (int s : {s0, s1})
            for (int r = 0; r < 13; ++r)
                pool.push_back(s * 13 + r);
        for (int s = 0; s < 4; ++s)
            for (int r = r0; r < r0 + 4; ++r)
                if (s != s0 && s != s1) pool.push_back(s * 13 + r);
        const std::vector<int> pick = rng.ShuffledIndices(static_cast<int>(pool.size()));
        CardMask hand = 0;
        for (int k = 0; k < 10 + i % 2; ++k)
            hand |= CardMask{1} << pool[static_cast<size_t>(pick[static_cast<size_t>(k)])];
        check(hand);
    }
}

// Every ten-card hand with no dead wood is a union of melds; build them all and count.
TEST(GinMelds, EveryGinHand) {
    const std::vector<CardMask> melds = AllMelds();
    std::unordered_set<CardMask> gins;
    const size_t n = melds.size();
    for (size_t a = 0; a < n; ++a) {
        const int ca = Melds::CountOf(melds[a]);
        if (ca == 10) gins.insert(melds[a]);
        for (size_t b = a + 1; b < n; ++b) {
            if (melds[a] & melds[b]) continue;
            const CardMask ab = melds[a] | melds[b];
            const int cab = Melds::CountOf(ab);
            if (cab == 10) gins.insert(ab);
            if (cab > 7) continue;
            for (size_t c = b + 1; c < n; ++c)
                if ((ab & melds[c]) == 0 && cab + Melds::CountOf(melds[c]) == 10) gins.insert(ab | melds[c]);
        }
    }
    EXPECT_EQ(gins.size(), 136694u);
    for (CardMask hand : gins)
        ASSERT_EQ(CardsUtil::GetDeadWood(hand).deadWood, 0) << CardNames(hand);
}

}  // namespace
}  // namespace Tavirone::GinRummy
