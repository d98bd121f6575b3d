#include "core/melds/meld_search.h"

#include <gtest/gtest.h>

#include <string>

namespace Tavirone::Melds {
namespace {

CardMask M(const std::string& text) {
    std::vector<CardID> cards;
    EXPECT_TRUE(ParseCardNames(text, cards)) << text;
    return MaskOf(cards);
}

// A game whose candidates are a fixed list, offered in list order wherever all their cards are free; a card is
// worth its rank + 1, so the tests can see which split won. It counts the candidates it was asked for.
struct ListedMelds {
    std::vector<CardMask> candidates;
    int floor = 0;
    mutable int offered = 0;
    int Floor(CardMask) const { return floor; }
    int Points(CardMask cards) const {
        int sum = 0;
        for (CardID c : CardsOf(cards))
            sum += static_cast<int>(RankOf(c)) + 1;
        return sum;
    }
    template <class F>
    void ForEachCandidate(CardMask cards, F&& take) const {
        for (CardMask m : candidates)
            if ((m & cards) == m) {
                ++offered;
                if (!take(m)) return;
            }
    }
};

TEST(MeldSearch, MaskKeepsSuitThenRankOrder) {
    EXPECT_EQ(CardsOf(M("C2 SK HA S3 Joker")),
              (std::vector<CardID>{CardID::S3, CardID::SK, CardID::HA, CardID::C2, CardID::Joker}));
    EXPECT_EQ(CountOf(M("C2 SK HA")), 3);
}

TEST(MeldSearch, LeastDeadWoodAndItsMelds) {
    // S2 S3 S4 could go with S5 or the fours: the best keeps S2 S3 S4 S5 and the three fours apart.
    const ListedMelds game{{M("S2 S3 S4"), M("S4 H4 D4"), M("S2 S3 S4 S5"), M("H4 D4 C4")}};
    const auto split = LeastDeadWood<3>(game, M("S2 S3 S4 S5 H4 D4 C4 HK"));
    EXPECT_EQ(split.deadWood, 13);
    EXPECT_EQ(split.melds[0], M("S2 S3 S4 S5"));
    EXPECT_EQ(split.melds[1], M("H4 D4 C4"));
    EXPECT_EQ(split.melds[2], 0u);
    EXPECT_EQ(split.MeldCount(), 2);
    EXPECT_EQ(split.Melded(), M("S2 S3 S4 S5 H4 D4 C4"));
}

TEST(MeldSearch, EqualSplitsKeepTheEarlierCandidate) {
    // They share S7 and each leaves 7; whichever the game offers first is kept.
    const CardMask a = M("S2 S5 S7"), b = M("S7 H3 D4");
    const CardMask hand = M("S2 S5 S7 H3 D4");
    EXPECT_EQ(LeastDeadWood<3>(ListedMelds{{a, b}}, hand).melds[0], a);
    EXPECT_EQ(LeastDeadWood<3>(ListedMelds{{b, a}}, hand).melds[0], b);
    EXPECT_EQ(LeastDeadWood<3>(ListedMelds{{a, b}}, hand).deadWood, 7);
}

TEST(MeldSearch, PlainTotalOnlyWhenStrictlyBelow) {
    // A "meld" worth nothing leaves the same total as no meld at all: the candidate stands.
    struct FreeAces : ListedMelds {
        int Points(CardMask cards) const { return ListedMelds::Points(cards & ~M("SA HA DA")); }
    };
    FreeAces game;
    game.candidates = {M("SA HA DA")};
    const auto split = LeastDeadWood<3>(game, M("SA HA DA S9"));
    EXPECT_EQ(split.deadWood, 9);
    EXPECT_EQ(split.melds[0], M("SA HA DA"));
    // Without candidates the plain total stands and no slot is written.
    const auto none = LeastDeadWood<3>(ListedMelds{}, M("S9 HK"));
    EXPECT_EQ(none.deadWood, 22);
    EXPECT_EQ(none.MeldCount(), 0);
}

TEST(MeldSearch, InnerMeldsLandInLaterSlotsWithoutTouchingEarlierOnes) {
    const ListedMelds game{{M("S2 S3 S4"), M("H9 D9 C9"), M("CA C2 C3")}};
    const auto split = LeastDeadWood<3>(game, M("S2 S3 S4 H9 D9 C9 CA C2 C3 DK"));
    EXPECT_EQ(split.deadWood, 13);
    EXPECT_EQ(split.melds[0], M("S2 S3 S4"));
    EXPECT_EQ(split.melds[1], M("H9 D9 C9"));
    EXPECT_EQ(split.melds[2], M("CA C2 C3"));
}

TEST(MeldSearch, NoMeldBeyondTheLastSlot) {
    const ListedMelds game{{M("S2 S3 S4"), M("H9 D9 C9"), M("CA C2 C3")}};
    const auto split = LeastDeadWood<2>(game, M("S2 S3 S4 H9 D9 C9 CA C2 C3"));
    EXPECT_EQ(split.MeldCount(), 2);
    EXPECT_EQ(split.deadWood, 6) << "the clubs, the cheapest meld, are left over";
    EXPECT_EQ(split.melds[0], M("S2 S3 S4"));
    EXPECT_EQ(split.melds[1], M("H9 D9 C9"));
}

TEST(MeldSearch, StopsOfferingOnceTheFloorIsReached) {
    // The first candidate leaves nothing; the two after it could only tie.
    const ListedMelds game{{M("S2 S3 S4"), M("S2 S3"), M("S4")}};
    const auto split = LeastDeadWood<3>(game, M("S2 S3 S4"));
    EXPECT_EQ(split.deadWood, 0);
    EXPECT_EQ(split.melds[0], M("S2 S3 S4"));
    EXPECT_EQ(game.offered, 1);
}

// Nothing in the search fixes the size of a meld, the joker's bit or the number of slots: a game may offer pairs,
// single cards and melds with the joker, into five slots.
TEST(MeldSearch, PairsSinglesAndTheJokerInFiveSlots) {
    const ListedMelds game{{M("S5 S6 Joker"), M("S7 S8"), M("H7"), M("D7"), M("CK")}};
    const auto split = LeastDeadWood<5>(game, M("S5 S6 S7 S8 H7 D7 CK Joker HA"));
    EXPECT_EQ(split.deadWood, 1);
    EXPECT_EQ(split.MeldCount(), 5);
    EXPECT_EQ(split.melds[0], M("S5 S6 Joker"));
    EXPECT_EQ(split.melds[4], M("CK"));
    EXPECT_EQ(CardsOf(split.melds[0]).back(), CardID::Joker);
}

TEST(MeldSearch, ManyCandidatesAtOneLevel) {
    // Far more candidates than any fixed table would hold.
    ListedMelds game;
    for (int s = 0; s < 4; ++s)
        for (int r = 0; r + 3 <= 13; ++r)
            for (int k = 3; r + k <= 13; ++k) {
                CardMask m = 0;
                for (int i = 0; i < k; ++i)
                    m |= Bit(static_cast<CardID>(s * 13 + r + i));
                game.candidates.push_back(m);
            }
    ASSERT_GT(game.candidates.size(), 200u);
    const auto split = LeastDeadWood<3>(game, M("SA S2 S3 S4 S5 S6 S7 S8 S9 S10 SJ"));
    EXPECT_EQ(split.deadWood, 0);
    EXPECT_EQ(split.Melded(), M("SA S2 S3 S4 S5 S6 S7 S8 S9 S10 SJ"));
}

}  // namespace
}  // namespace Tavirone::Melds
