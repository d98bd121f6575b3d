// The card values, the meld rule, the claim pairs, the meld sort and the split into melds and dead wood.

#include <gtest/gtest.h>

#include "engine/random.h"
#include "games/sevenbridge/sevenbridge_test_util.h"

namespace Tavirone::SevenBridge {
namespace {

using namespace Testing;
using namespace CardsUtil;

TEST(SevenBridgeRules, CardValuesAndThePack) {
    const std::vector<std::pair<std::string, int>> cases = {
        {"SA", 1}, {"H6", 6}, {"D7", 15}, {"C8", 8}, {"S9", 9}, {"H10", 10}, {"DJ", 10}, {"CK", 10}, {"Joker", 20}};
    for (const auto& [card, point] : cases)
        EXPECT_EQ(PointOf(C(card)), point) << card;
    Hand pack;
    for (int c = 0; c < CardsInDeck; ++c)
        pack.push_back(static_cast<CardID>(c));
    EXPECT_EQ(CardsPoint(pack), 372);
    pack.push_back(CardID::Joker);
    EXPECT_EQ(CardsPoint(pack), 392);
    EXPECT_EQ(CardsPoint(Melds::MaskOf(pack)), 392);
}

TEST(SevenBridgeRules, MeldsOfOneToFourCards) {
    const std::vector<std::pair<std::string, bool>> cases = {{"", false},
                                                             {"S7", true},
                                                             {"S8", false},
                                                             {"Joker", false},
                                                             {"S7 S6", true},
                                                             {"S8 S7", true},
                                                             {"S7 H7", true},
                                                             {"H7 Joker", true},
                                                             {"Joker H7", true},
                                                             {"S7 H6", false},
                                                             {"S7 S5", false},
                                                             {"S6 S8", false},
                                                             {"SA S2 S3", true},
                                                             {"SQ SK SA", false},
                                                             {"S5 S7 Joker", true},
                                                             {"S5 S8 Joker", false},
                                                             {"H5 S5 Joker", true},
                                                             {"H5 S5", false},
                                                             {"S7 H7 S8", false},
                                                             {"SQ SK Joker", true},
                                                             {"S5 S6 H7", false},
                                                             {"D9 D10 DJ DQ", true},
                                                             {"D9 DJ DK Joker", false},
                                                             {"C4 H4 S4 D4", true},
                                                             {"C4 H4 S4 D4 Joker", true},
                                                             {"S2 S4 S5 Joker", true}};
    for (const auto& [text, meld] : cases) {
        EXPECT_EQ(IsMeld(H(text)), meld) << text;
        EXPECT_EQ(BookMeld(H(text)), meld) << "the book itself, " << text;
    }
    EXPECT_FALSE(IsRunMeld(H("S5 H5 D5")));
    EXPECT_TRUE(IsSetMeld(H("S5 H5 D5")));
    EXPECT_FALSE(IsSetMeld(H("S5 S6 S7")));
    EXPECT_FALSE(IsRunMeld(H("S6 S7")));
}

// Every set of one to three cards of the pack and the joker, against the rule as a player states it, and the
// number of melds of each size counted by hand: 4 single cards, 14 pairs and 96 triples, with the joker 4, 18
// and 266.
TEST(SevenBridgeRules, EverySmallMeldOfThePack) {
    std::array<int, 4> plain{}, withJoker{};
    auto count = [&](const Hand& cards) {
        const bool meld = IsMeld(cards);
        EXPECT_EQ(meld, BookMeld(cards)) << Names(cards);
        if (!meld) return;
        ++withJoker[cards.size()];
        if (!HoldsCard(cards, CardID::Joker)) ++plain[cards.size()];
    };
    constexpr int n = CardsInDeck + 1;
    auto id = [](int v) { return static_cast<CardID>(v); };
    for (int a = 0; a < n; ++a) {
        count({id(a)});
        for (int b = a + 1; b < n; ++b) {
            count({id(a), id(b)});
            for (int c = b + 1; c < n; ++c)
                count({id(a), id(b), id(c)});
        }
    }
    EXPECT_EQ(plain[1], 4);
    EXPECT_EQ(plain[2], 14);
    EXPECT_EQ(plain[3], 96);
    EXPECT_EQ(withJoker[1], 4);
    EXPECT_EQ(withJoker[2], 18);
    EXPECT_EQ(withJoker[3], 266);
}

// Longer groups drawn at random from one or two suits, where runs and near-runs are common.
TEST(SevenBridgeRules, LongerGroupsAgreeWithTheBook) {
    Engine::Random rng(7);
    int melds = 0;
    for (int i = 0; i < 20000; ++i) {
        const int size = rng.Range(4, 9);
        const int suit = rng.Range(0, 4);
        Hand cards;
        while (static_cast<int>(cards.size()) < size) {
            const bool joker = rng.Range(0, 12) == 0;
            const CardID c =
                joker ? CardID::Joker
                      : static_cast<CardID>((rng.Range(0, 5) == 0 ? rng.Range(0, 4) : suit) * 13 + rng.Range(0, 13));
            if (!HoldsCard(cards, c)) cards.push_back(c);
        }
        ASSERT_EQ(IsMeld(cards), BookMeld(cards)) << Names(cards);
        melds += IsMeld(cards);
    }
    EXPECT_GT(melds, 50) << "the draw must reach melds for the comparison to mean something";
}

TEST(SevenBridgeRules, LayOffs) {
    EXPECT_TRUE(IsLayoff2(C("S6"), H("S7")));
    EXPECT_FALSE(IsLayoff2(C("H8"), H("S7")));
    EXPECT_TRUE(IsLayoff2(C("H7"), H("S7")));
    EXPECT_TRUE(IsLayoff2(C("Joker"), H("S7")));
    EXPECT_TRUE(IsLayoff2(C("S8"), H("S7 Joker")));
    EXPECT_TRUE(IsLayoff(H("S5 S9"), H("S6 S7 S8")));
    EXPECT_FALSE(IsLayoff(H("S4 S9"), H("S6 S7 S8")));
    EXPECT_TRUE(IsLayoff(H("D3"), H("S3 H3 C3")));
    EXPECT_FALSE(IsLayoff({}, H("S7")));
}

TEST(SevenBridgeRules, ClaimPairsInHandOrder) {
    const auto pong = DetectPong(H("H5 D5 C5 Joker"), C("S5"));
    ASSERT_EQ(pong.size(), 6u);
    const std::vector<std::string> rows = {"H5 D5", "H5 C5", "H5 Joker", "D5 C5", "D5 Joker", "C5 Joker"};
    for (size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(Names({pong[i][0], pong[i][1]}), rows[i]) << i;
    const auto chow = DetectChow(H("D4 D6 D7 S5 Joker"), C("D5"));
    const std::vector<std::string> chows = {"D4 D6", "D4 Joker", "D6 D7", "D6 Joker", "D7 Joker"};
    ASSERT_EQ(chow.size(), chows.size());
    for (size_t i = 0; i < chows.size(); ++i)
        EXPECT_EQ(Names({chow[i][0], chow[i][1]}), chows[i]) << i;
    EXPECT_TRUE(DetectPong(H("H5 D5 Joker"), CardID::Joker).empty());
    EXPECT_TRUE(DetectChow(H("S5 S6 Joker"), CardID::Joker).empty());
    EXPECT_TRUE(DetectPong(H("S4 S6"), C("S5")).empty());
}

TEST(SevenBridgeRules, SortsAndTheMeldSort) {
    Hand h = H("Joker D7 SA H7 S10 CK");
    SortByRank(h);
    EXPECT_EQ(Names(h), "SA H7 D7 S10 CK Joker");
    SortBySuit(h);
    EXPECT_EQ(Names(h), "SA S10 H7 D7 CK Joker");
    const std::vector<std::pair<std::string, std::string>> melds = {{"S7 Joker S5", "S5 Joker S7"},
                                                                    {"S6 Joker S5", "S5 S6 Joker"},
                                                                    {"H9 H10 Joker H6 H7", "H6 H7 Joker H9 H10"},
                                                                    {"Joker D5 H5", "H5 D5 Joker"}};
    for (const auto& [in, out] : melds) {
        Hand m = H(in);
        SortMeldByRank(m);
        EXPECT_EQ(Names(m), out) << in;
    }
}

struct SplitCase {
    std::string hand;
    std::vector<std::string> melds;  // in slot order
    std::string rest;
    DeadWoodInfo info;
};

TEST(SevenBridgeRules, SplitIntoMeldsAndDeadWood) {
    const std::vector<SplitCase> cases = {
        {"S5 S6 S7", {"S5 S6 S7"}, "", {0, 0, 1}},
        {"S5 S6 S7 S8", {"S5 S6 S7 S8"}, "", {0, 0, 1}},
        // Both melds are kept, each in its own slot.
        {"S2 S3 S4 H9 D9 C9 SK C5", {"S2 S3 S4", "H9 D9 C9"}, "SK C5", {15, 2, 2}},
        // Sevens that fit no meld of the search are set down alone, from the last back.
        {"S7 H7", {"H7", "S7"}, "", {30, 0, 2}},
        {"S7 Joker SK", {"S7"}, "SK Joker", {45, 2, 1}},
        // A seven with its neighbour, and a joker filling a gap.
        {"H6 H7 C2 C4 Joker D9", {"C2 C4 Joker", "H6 H7"}, "D9", {9, 1, 2}},
        // Four of a rank stay one set; the run is longest first.
        {"S4 H4 D4 C4 D5 D6 D7 D8", {"D4 D5 D6 D7 D8", "S4 H4 C4"}, "", {0, 0, 2}},
        // Four of a rank are offered only whole: the set of four leaves the lone five.
        {"S9 H9 D9 C9 S5", {"S9 H9 D9 C9"}, "S5", {5, 1, 1}},
        {"SK HQ D2 C9", {}, "SK HQ D2 C9", {31, 4, 0}},
    };
    for (const SplitCase& c : cases) {
        const Split s = GetDeadWood(H(c.hand));
        ASSERT_EQ(s.melds.size(), c.melds.size()) << c.hand;
        for (size_t i = 0; i < c.melds.size(); ++i)
            EXPECT_EQ(Names(s.melds[i]), c.melds[i]) << c.hand << " slot " << i;
        EXPECT_EQ(Names(s.rest), c.rest) << c.hand;
        EXPECT_EQ(s.info, c.info) << c.hand << ": " << s.info.point << " " << s.info.num << " " << s.info.setnum;
        EXPECT_EQ(GetDeadWoodInfo(Melds::MaskOf(H(c.hand))), c.info) << c.hand;
    }
}

// The least dead wood of the split against a plain search over every meld the split may take: runs and sets of
// three or more, the joker in one place, and a seven with its six or eight.
int BookLeast(const Hand& cards, const std::vector<Hand>& book) {
    if (cards.empty()) return 0;
    const CardID first = cards[0];
    Hand rest(cards.begin() + 1, cards.end());
    int best = PointOf(first) + BookLeast(rest, book);
    for (const Hand& m : book) {
        if (!HoldsCard(m, first) || !std::all_of(m.begin(), m.end(), [&](CardID c) { return HoldsCard(cards, c); }))
            continue;
        Hand left;
        for (CardID c : cards)
            if (!HoldsCard(m, c)) left.push_back(c);
        best = std::min(best, BookLeast(left, book));
    }
    return best;
}

TEST(SevenBridgeRules, SplitFindsTheLeastDeadWood) {
    Engine::Random rng(11);
    for (int i = 0; i < 300; ++i) {
        const bool joker = i % 2 == 1;
        // Cards from two suits and a few ranks, so that melds are common.
        Hand hand;
        const int suitA = rng.Range(0, 4), suitB = rng.Range(0, 4), low = rng.Range(0, 5);
        while (hand.size() < 8) {
            const CardID c = joker && hand.empty()
                                 ? CardID::Joker
                                 : static_cast<CardID>((rng.Range(0, 2) ? suitA : suitB) * 13 + low + rng.Range(0, 9));
            if (!HoldsCard(hand, c)) hand.push_back(c);
        }
        if (rng.Range(0, 2)) hand[7] = static_cast<CardID>(rng.Range(0, 4) * 13 + low + 1);
        std::sort(hand.begin(), hand.end());
        hand.erase(std::unique(hand.begin(), hand.end()), hand.end());
        // Every group of the hand that the book calls a meld and the split may take.
        std::vector<Hand> book;
        const int n = static_cast<int>(hand.size());
        for (int bits = 1; bits < (1 << n); ++bits) {
            Hand m;
            for (int k = 0; k < n; ++k)
                if (bits & (1 << k)) m.push_back(hand[static_cast<size_t>(k)]);
            if (!BookMeld(m) || m.size() == 1) continue;
            if (m.size() == 2 && (HoldsCard(m, CardID::Joker) || RankOf(m[0]) == RankOf(m[1]))) continue;
            book.push_back(m);
        }
        ASSERT_EQ(GetDeadWood(hand).info.point, BookLeast(hand, book)) << Names(hand);
    }
}

}  // namespace
}  // namespace Tavirone::SevenBridge
