// The rules, the scoring, the matches and the referee, with cards written as text.

#include <gtest/gtest.h>

#include <numeric>

#include "engine/random.h"
#include "games/casino/ai.h"
#include "games/casino/casino_test_util.h"

namespace Tavirone::Casino {
namespace {

using namespace Testing;

// The expected values keep the ranks apart: a picture card's value lies beyond the reach of any
// sum of number cards, so one comparison of totals also keeps pictures from being taken by
// addition.
TEST(CasinoRules, PointsPairPictureCardsAndCountNumberCards) {
    EXPECT_EQ(Point(CardID::SA), 1);
    EXPECT_EQ(Point(CardID::D10), 10);
    EXPECT_EQ(Point(CardID::HJ), 1000);
    EXPECT_EQ(Point(CardID::CQ), 10000);
    EXPECT_EQ(Point(CardID::SK), 100000);
    // Every number card of the pack together stays below a Jack.
    int all = 0;
    // With the ace as 1 and the ten as 10, a suit adds up to 55 and the four suits to 220, well
    // under the 1000 of a Jack.
    for (int c = 0; c < CardsInDeck; ++c)
        if (IsNumberCard(static_cast<CardID>(c))) all += Point(static_cast<CardID>(c));
    EXPECT_LT(all, Point(CardID::SJ));
}

// A row shared by two tests that read `singles` differently: as cards lying on separate places in
// the first, and as one pile, in the order it was laid, in the second.
struct TakeCase {
    const char* hand;
    const char* singles;
    bool takes;
};

// Cards equal to the hand card go first. The rest is split by removing the first group found,
// lowest cards first, with no second try. A set that could be split another way is therefore
// refused, and the rows marked "first" fix that behaviour.
TEST(CasinoRules, TakingSingleCardsPairsEqualsAndSplitsTheRestGreedily) {
    // For the ten on 9, A, 4, 6, 3, 7 the sorted cards are A, 3, 4, 6, 7, 9. A+3+4 is 8 and adding
    // 6 gives 14, so A+3+6 is the first group of 10. What is left, 4, 7, 9, holds no other,
    // although the whole total of 30 is a multiple of 10.
    const TakeCase cases[] = {
        {"D5", "H2 S3", true},
        {"D5", "H2 S3 C5", true},  // the 5 pairs, 2 + 3 is a group
        {"D10", "S5 H5", true},
        {"C7", "S7 H7", true},
        {"DJ", "SJ C5", false},  // a picture card takes only its own rank
        {"DJ", "SJ CJ", true},
        {"H5", "SA DA S2 C3 H4 D4", false},  // A+A+3 is found first and 2, 4, 4 is left
        {"H6", "SA S2 S3 D3 S4 H5", false},  // A+2+3 first, though A+5, 2+4, 3+3 would do
        {"H6", "S2 H4 SA D5", true},
        {"H9", "S2 H4 SA", false},            // a total that is no multiple
        {"H10", "S9 HA C4 D6 S3 H7", false},  // A+3+6 first; 4, 7, 9 is left, though A+9, 3+7, 4+6 would do
        {"H10", "S9 HA C4 D6", true},
        {"H4", "S3", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CardsUtil::IsTakeBuild(One(c.hand), C(c.singles)), c.takes) << c.hand << " on " << c.singles;
}

// A pile of equals goes by its card value and not by its sum, so two fives fall to a five and not
// to a ten. A pile of mixed cards goes by sums.
TEST(CasinoRules, TakingOnePlaceReadsWhatThePileIs) {
    // The pile 2, 3, 5 can be taken in two ways: as one sum of 10, or by a five as the groups 2+3
    // and 5. A seven fails because 10 is no multiple of 7.
    const TakeCase cases[] = {
        {"H5", "S5", true},        {"H10", "S5", false},     {"H5", "S5 D5", true},     {"H10", "S5 D5", false},
        {"H10", "S2 D3 C5", true}, {"H5", "S2 D3 C5", true}, {"H7", "S2 D3 C5", false}, {"HK", "SK DK", true},
        {"H8", "S3 D5", true},     {"H8", "S5 D3", true},    {"H4", "S3 D5", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CardsUtil::IsTakeBuild1Field(One(c.hand), C(c.singles)), c.takes) << c.hand << " on " << c.singles;
}

// `next` is an index into `hand` as written, so the order of the cards in that text matters.
struct LayoffCase {
    const char* test;
    const char* place;
    const char* hand;  // the whole hand, `test` included
    bool allowed;
    int next;  // the hand index that takes the build, when allowed
};

// A build is allowed when another card of the hand could take the pile afterwards. The card being
// laid cannot count as its own taker.
TEST(CasinoRules, LayingOffNeedsTheCardThatTakesTheBuild) {
    // In the row "D10 H5 C5" the ten at index 0 is passed over although 5 + 5 is 10, because equal
    // cards form a pair. Index 1 is the card being laid, which leaves the five at index 2.
    const LayoffCase cases[] = {
        {"H5", "S5", "H5 D10", false, -1},       // 5 on 5 is a pair of fives, never a ten
        {"H5", "S5", "D10 H5 C5", true, 2},      // the other five takes it
        {"H6", "S4", "H6 D10", true, 1},         // 4 + 6 for the ten
        {"H5", "S2 D3", "D10 H5", true, 0},      // the sum pile grows to 10
        {"H3", "S5 D5", "H3 C8 S3", false, -1},  // a pile of equals takes only its own value
        {"H5", "S5 D5", "H5 C5", true, 1},      {"HJ", "SJ", "HJ DJ", true, 1}, {"HJ", "SJ", "HJ D2", false, -1},
        {"HJ", "S2", "HJ SK", false, -1},       {"H5", "", "H5 C5", false, -1},  // an empty place
        {"H4", "S4", "C4 D4", false, -1},                                        // not in the hand
    };
    for (const auto& c : cases) {
        const CardList place = C(c.place), hand = C(c.hand);
        EXPECT_EQ(CardsUtil::IsLayoff(One(c.test), place, hand), c.allowed) << c.test << " on " << c.place;
        // A refused build has no card to take it, so the -1 in those rows is a filler and is not
        // compared.
        if (c.allowed) {
            EXPECT_EQ(CardsUtil::GetNextUseCardLayoff(One(c.test), place, hand), c.next) << c.test;
        }
    }
}

// The groups are tried in the order that the Combination test below fixes, so these results and
// the greedy takes above change if that order does.
TEST(CasinoRules, FirstGroupIsTheLowestCardsFirst) {
    CardList group;
    // For 5 the search passes A+2, A+2+3 and A+3 before it meets A+4, and that comes ahead of 2+3
    // because groups with the ace are tried first.
    EXPECT_TRUE(CardsUtil::IsAmountTo(5, C("SA H2 D3 C4"), group));
    EXPECT_EQ(group, C("SA C4"));
    EXPECT_TRUE(CardsUtil::IsAmountTo(6, C("SA H2 D3 C4"), group));
    EXPECT_EQ(group, C("SA H2 D3"));
    // All four cards make 10, so 11 is out of reach. The failed search must also empty `group`,
    // which still holds the three cards of the previous call.
    EXPECT_FALSE(CardsUtil::IsAmountTo(11, C("SA H2 D3 C4"), group));
    EXPECT_TRUE(group.empty());
}

TEST(CasinoRules, CombinationOrder) {
    using V = std::vector<std::vector<int>>;
    // Each combination is followed by its longer extensions before its last element moves on, so
    // {3, 5, 9} comes before {3, 9}.
    EXPECT_EQ(CardsUtil::Combination({3, 5, 9}), (V{{3}, {3, 5}, {3, 5, 9}, {3, 9}, {5}, {5, 9}, {9}}));
    // No input gives one empty combination, not an empty list.
    EXPECT_EQ(CardsUtil::Combination({}), V{{}});
    EXPECT_EQ(CardsUtil::Combination({4}), V{{4}});
    // Six elements have 2^6 = 64 subsets, and leaving out the empty one gives 63.
    EXPECT_EQ(CardsUtil::Combination({0, 1, 2, 3, 4, 5}).size(), 63u);
}

// ---- scoring and matches ---------------------------------------------------------------------------------------

std::array<ScoreInfo, SeatCount> Scored(const std::string& a, const std::string& b, int sweepsA = 0, int sweepsB = 0) {
    std::array<ScoreInfo, SeatCount> s{};
    // Sweeps cannot be read from the cards won, so they are set before ScoreRound adds up the
    // score.
    s[0].SweepNum = sweepsA;
    s[1].SweepNum = sweepsB;
    ScoreRound(s, {C(a), C(b)});
    return s;
}

// A majority counts 3 for cards and 1 for spades, and a tie gives it to neither seat. The ten of
// diamonds counts 2, the two of spades 1, and an ace or a sweep 1.
TEST(CasinoScoring, MajoritiesNeedMoreAndTheCasinosAndAcesCountForWhoeverHoldsThem) {
    struct Case {
        const char* a;
        const char* b;
        int sweepsA, sweepsB;
        int scoreA, scoreB;
    };
    // In the fourth row A has three cards to two and two spades to one, so 3 + 1. In the fifth, B
    // has five cards to four for 3, while A gets 1 for the lone spade and 4 for the aces.
    const Case cases[] = {
        {"", "", 0, 0, 0, 0},
        {"H3 H4", "C3 C4", 0, 0, 0, 0},              // equal cards, no spades: nothing
        {"S3 S4 H4", "C4 D4 H5", 0, 0, 1, 0},        // equal cards; more spades
        {"S3 S4 H5", "D10 S2", 0, 0, 3 + 1, 2 + 1},  // A: cards and spades; B: both casinos
        {"SA HA DA CA", "H2 H3 H4 H5 H6", 0, 0, 1 + 4, 3},
        {"H7", "H8", 2, 0, 2, 0},        // sweeps count one each
        {"S5 S6", "S7 S8", 0, 0, 0, 0},  // equal spades: no spade point
    };
    for (const auto& c : cases) {
        const auto s = Scored(c.a, c.b, c.sweepsA, c.sweepsB);
        EXPECT_EQ(s[0].Score, c.scoreA) << c.a << " / " << c.b;
        EXPECT_EQ(s[1].Score, c.scoreB) << c.a << " / " << c.b;
    }
    // One seat collects every kind of point except sweeps, so a wrong flag or a wrong weight shows
    // in the total of 8.
    const auto s = Scored("SA S2 D10 H3", "C3");
    EXPECT_EQ(s[0].CardNum, 4);
    EXPECT_EQ(s[0].SpadeNum, 2);
    EXPECT_EQ(s[0].AceNum, 1);
    EXPECT_TRUE(s[0].IsBigCasino && s[0].IsLittleCasino && s[0].IsCard && s[0].IsSpade);
    EXPECT_FALSE(s[1].IsCard || s[1].IsSpade || s[1].IsBigCasino);
    EXPECT_EQ(s[0].Score, 3 + 1 + 2 + 1 + 1);
}

TEST(CasinoScoring, MatchWinnerRewardAndMatchCounts) {
    struct Case {
        int a, b, winner;
    };
    // Winning takes at least 21 and more than the other seat: 21 to 21 stays open, and at 25 to 30
    // the higher total wins although both are past the mark.
    for (const Case c : {Case{21, 21, -1}, {20, 19, -1}, {21, 18, 0}, {19, 23, 1}, {25, 30, 1}, {0, 0, -1}}) {
        const std::array<int, 2> totals{c.a, c.b};
        EXPECT_EQ(GetMatchWinnerUid(totals), c.winner) << c.a << " " << c.b;
    }
    EXPECT_EQ(RewardForMatch(0, 0), (MatchReward{8, 1}));
    EXPECT_EQ(RewardForMatch(1, 0), (MatchReward{4, 0}));
    EXPECT_EQ(RewardForMatch(-1, 0), (MatchReward{0, 0}));
    // A number with no index of its own, here 4, comes back as -1.
    EXPECT_EQ(MatchNumIndex(5), 3);
    EXPECT_EQ(MatchNumIndex(4), -1);
}

// ---- the deal and the referee ----------------------------------------------------------------------------------

std::vector<int> Identity() {
    // The unshuffled pack, each card index once, which makes a valid order until a test spoils it.
    std::vector<int> order(CardsInDeck);
    std::iota(order.begin(), order.end(), 0);
    return order;
}

// An order is used in blocks: four cards for seat 0, four for seat 1, one for each of the first
// four places, and the remaining 40 as the stock.
TEST(CasinoTable, DealsHandsFourPlacesAndTheStockAndTurnsTheDealerEachRound) {
    Table t;
    t.BeginGame(0, 1);
    std::vector<int> bad = Identity();
    // Card 4 is now there twice and card 5 not at all, though the length is still right. The other
    // refused order is also one card short.
    bad[5] = 4;
    EXPECT_FALSE(t.BeginRound(bad));
    EXPECT_FALSE(t.BeginRound(std::vector<int>(51, 0)));
    // The refusals have to come before the round and the dealer move on, or the dealer expected
    // after the good deal would be off by a turn.
    EXPECT_EQ(t.Info.Round, 0) << "a refused deal changes nothing";

    Engine::Random rng(7);
    const auto order = rng.ShuffledIndices(CardsInDeck);
    ASSERT_TRUE(t.BeginRound(order));
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(t.Seats[0].Cards[i], static_cast<CardID>(order[i]));
        EXPECT_EQ(t.Seats[1].Cards[i], static_cast<CardID>(order[4 + i]));
        EXPECT_EQ(t.Field[i], CardList{static_cast<CardID>(order[8 + i])});
    }
    EXPECT_EQ(t.Pool.size(), 40u);
    EXPECT_EQ(t.Pool.back(), static_cast<CardID>(order[51])) << "the last of the order is dealt first";
    // Fm is the highest occupied place, here the last of places 0 to 3.
    EXPECT_EQ(t.Fm, 3);
    EXPECT_EQ(t.Info.DealerUid, 1) << "the seat after the one drawn deals";
    EXPECT_EQ(t.Info.TurnUid, 0) << "the seat after the dealer plays first";
    // The deal passes on with each BeginRound, from seat 0 as drawn to seat 1 and now back to seat
    // 0.
    ASSERT_TRUE(t.BeginRound(order));
    EXPECT_EQ(t.Info.DealerUid, 0);
    EXPECT_EQ(t.Info.TurnUid, 1);
    EXPECT_EQ(t.Info.Round, 2);
}

TEST(CasinoTable, DiscardFillsTheLowestFreePlaceAndFmFollowsDiscardsOnly) {
    // Places 4, 5 and 6 are free between the occupied ones, and At sets Fm to 7, the highest pile.
    Table t = At("H9 C9", "DK", "S5 | S6 | S7 | S8 | - | - | - | D2");
    auto r = t.Apply(0, {ActionType::Discard, CardID::H9, {}});
    ASSERT_TRUE(r);
    EXPECT_EQ(r->slot, 4);
    // Fm stays 7 although the card went to place 4: a discard sets it to the highest occupied
    // place, not to the place just filled.
    EXPECT_EQ(t.Fm, 7);
    EXPECT_EQ(t.Info.TurnUid, 1);
    // Seat 1 takes the highest place away: Fm stays until the next discard.
    t.Seats[1].Cards = C("H2");
    ASSERT_TRUE(t.Apply(1, {ActionType::TakeBuild, CardID::H2, {7}}));
    EXPECT_EQ(t.Fm, 7);
    // Emptying place 0 by hand makes it the lowest free one. With place 7 already taken, the next
    // discard leaves places 0 to 4 occupied, so Fm drops to 4.
    t.Field[0].clear();
    r = t.Apply(0, {ActionType::Discard, CardID::C9, {3, 5}});
    ASSERT_TRUE(r) << "a discard ignores the selected places";
    EXPECT_EQ(r->slot, 0);
    EXPECT_EQ(t.Fm, 4);
}

// A seat that builds owes the table that build, and ForceGetFieldIndex holds its place, or -1 for
// no debt. The debt belongs to the last seat to build there.
TEST(CasinoTable, BuildsMoveTheirDebtAndTakesClearIt) {
    // Seat 0 builds 4 + 5 on place 2 for its 9.
    Table t = At("H5 D9 C2", "S9 H2 CA", "C7 | - | S4 | D8");
    ASSERT_TRUE(t.Apply(0, {ActionType::Layoff, CardID::H5, {2}}));
    EXPECT_EQ(t.Seats[0].ForceGetFieldIndex, 2);
    EXPECT_EQ(t.Field[2], C("S4 H5"));
    // Seat 1 cannot raise it to 11 (no card of its takes that), but its own 9 takes it, clearing seat 0's debt.
    EXPECT_FALSE(t.Apply(1, {ActionType::Layoff, CardID::H2, {2}}));
    auto r = t.Apply(1, {ActionType::TakeBuild, CardID::S9, {2}});
    ASSERT_TRUE(r);
    // `ownerChangedFrom` names the seat whose debt was lifted by the other seat's move.
    EXPECT_EQ(r->ownerChangedFrom, 0);
    EXPECT_EQ(t.Seats[0].ForceGetFieldIndex, -1);
    // The won pile starts with the card played, followed by the cards of the place in their order,
    // while `taken` leaves the played card out.
    EXPECT_EQ(t.Seats[1].Havings, C("S9 S4 H5"));
    EXPECT_EQ(r->taken, C("S4 H5"));

    // A build laid onto the other seat's build passes the debt over.
    Table u = At("H3 D5 C2", "SA H6 C5", "C7 | - | S2");
    EXPECT_FALSE(u.IsLegal(0, {ActionType::Layoff, CardID::C2, {2}})) << "2 + 2 is a pair of twos: no other two";
    // 2 + 3 makes a build of 5 for the five of diamonds. Seat 1 then adds its ace to make 6, which
    // its own six can take.
    ASSERT_TRUE(u.Apply(0, {ActionType::Layoff, CardID::H3, {2}}));
    r = u.Apply(1, {ActionType::Layoff, CardID::SA, {2}});
    ASSERT_TRUE(r);
    EXPECT_EQ(r->ownerChangedFrom, 0);
    EXPECT_EQ(u.Seats[0].ForceGetFieldIndex, -1);
    EXPECT_EQ(u.Seats[1].ForceGetFieldIndex, 2);
    EXPECT_EQ(u.Field[2], C("S2 H3 SA"));
}

TEST(CasinoTable, OwingABuildLeavesOnlyTakingItOrBuildingOnIt) {
    Table t = At("H4 D9 C5 SA", "S2", "C7 | S5 | D3");
    // The debt is set by hand, so the pile on that place must be one that a card of the hand
    // takes, as the five does here.
    t.Seats[0].ForceGetFieldIndex = 2;
    t.Field[2] = C("D3 H2");  // 5, owed to the 5 in hand
    EXPECT_FALSE(t.IsLegal(0, {ActionType::Discard, CardID::D9, {}}));
    // The five would take place 1 in a normal turn, so it is the debt alone that refuses this
    // move. The same holds for the nine's discard and for the four laid on place 1.
    EXPECT_FALSE(t.IsLegal(0, {ActionType::TakeBuild, CardID::C5, {1}})) << "another take while owing";
    EXPECT_FALSE(t.IsLegal(0, {ActionType::TakeBuild, CardID::C5, {1, 2}}));
    EXPECT_FALSE(t.IsLegal(0, {ActionType::Layoff, CardID::H4, {1}})) << "4 on 5 for the 9, on another place";
    EXPECT_TRUE(t.IsLegal(0, {ActionType::Layoff, CardID::H4, {2}})) << "2 + 3 + 4 for the 9";
    EXPECT_TRUE(t.IsLegal(0, {ActionType::TakeBuild, CardID::C5, {2}}));
    EXPECT_FALSE(t.IsLegal(1, {ActionType::Discard, CardID::S2, {}})) << "not its turn";
    // Building further on the owed place is no payment: the debt stays on place 2, now for the
    // nine since 3 + 2 + 4 is 9.
    ASSERT_TRUE(t.Apply(0, {ActionType::Layoff, CardID::H4, {2}}));
    EXPECT_EQ(t.Seats[0].ForceGetFieldIndex, 2);
    ASSERT_TRUE(t.Apply(1, {ActionType::Discard, CardID::S2, {}}));
    ASSERT_TRUE(t.Apply(0, {ActionType::TakeBuild, CardID::D9, {2}}));
    EXPECT_EQ(t.Seats[0].ForceGetFieldIndex, -1) << "taking the build pays the debt";
}

TEST(CasinoTable, RefusesMovesItsInputDoesNotAllow) {
    const Table t = At("H5 DK", "S2", "S5 | H2 D3 | C10 | - | S3 | HK");
    // Selected places must be in rising order without repeats. A pile must be taken alone, so {0,
    // 1} fails although the five could take either place by itself.
    const ActionSelect refused[] = {
        {ActionType::TakeBuild, CardID::C5, {0}},      // not in the hand
        {ActionType::TakeBuild, CardID::H5, {}},       // nothing to take
        {ActionType::TakeBuild, CardID::H5, {0, 0}},   // a place twice
        {ActionType::TakeBuild, CardID::H5, {4, 0}},   // out of order
        {ActionType::TakeBuild, CardID::H5, {0, 16}},  // no such place
        {ActionType::TakeBuild, CardID::H5, {0, 1}},   // a pile with another place
        {ActionType::TakeBuild, CardID::H5, {2}},      // 10 is not 5
        {ActionType::TakeBuild, CardID::H5, {3}},      // an empty place
        {ActionType::TakeBuild, CardID::DK, {0, 5}},   // a King with a five
        {ActionType::Layoff, CardID::H5, {0}},         // a pair of fives needs another five in hand
        {ActionType::Layoff, CardID::H5, {0, 4}},      // one place only
        {ActionType::None, CardID::H5, {}},
    };
    for (const auto& m : refused) {
        // Each move gets a fresh copy, so one that slipped through could not change the table for
        // the rows after it. The hand and the places are compared because a refusal must leave
        // them untouched.
        Table copy = t;
        EXPECT_FALSE(copy.Apply(0, m)) << static_cast<int>(m.action) << " " << CardName(m.hand);
        EXPECT_EQ(copy.Seats[0].Cards, t.Seats[0].Cards);
        EXPECT_EQ(copy.Field, t.Field);
    }
    // The same seat and card succeed on the 2+3 pile, which shows that the refusals come from the
    // moves and not from the turn or the setup.
    Table ok = t;
    EXPECT_TRUE(ok.Apply(0, {ActionType::TakeBuild, CardID::H5, {1}}));
}

TEST(CasinoTable, ASweepNeedsTwoOccupiedPlacesCleared) {
    Table one = At("H5 C2", "S2", "- | - | S5");
    auto r = one.Apply(0, {ActionType::TakeBuild, CardID::H5, {2}});
    ASSERT_TRUE(r);
    EXPECT_FALSE(r->isSweep);
    EXPECT_EQ(one.Seats[0].ScoreInfo.SweepNum, 0);

    Table two = At("H5 C2", "S2", "S2 D3 | - | S5");
    r = two.Apply(0, {ActionType::TakeBuild, CardID::H5, {0}});
    ASSERT_TRUE(r);
    EXPECT_FALSE(r->isSweep) << "one place of two is left";
    // The take passed the turn to seat 1, so it is handed back and seat 0 gets a second five. Only
    // one place is occupied by now, and clearing it earns nothing.
    two.TurnAround();
    two.Seats[0].Cards.push_back(CardID::D5);
    r = two.Apply(0, {ActionType::TakeBuild, CardID::D5, {2}});
    ASSERT_TRUE(r);
    EXPECT_FALSE(r->isSweep) << "the last place alone";

    Table many = At("H10 C2", "S2", "S2 D3 | S5 | - | HA | C4");
    r = many.Apply(0, {ActionType::TakeBuild, CardID::H10, {1, 3, 4}});
    ASSERT_TRUE(r);
    EXPECT_FALSE(r->isSweep) << "5 + A + 4 is 10, and the pile on place 0 stays";
    // 6 + A + 3 is 10 and empties all three occupied places. The score is read straight after
    // Apply, which therefore keeps it current during the round.
    Table all = At("H10 C2", "S2", "S6 | - | HA | C3");
    r = all.Apply(0, {ActionType::TakeBuild, CardID::H10, {0, 2, 3}});
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->isSweep);
    EXPECT_EQ(all.Seats[0].ScoreInfo.SweepNum, 1);
    EXPECT_EQ(all.Seats[0].ScoreInfo.Score, 3 + 1 + 1 + 1) << "cards, spades, the ace and the sweep";
}

TEST(CasinoTable, ADiscardOntoAFullTableEndsTheRound) {
    std::string places;
    for (int i = 0; i < FieldMax; ++i)
        places += std::string(i ? " | " : "") + CardName(static_cast<CardID>(26 + i));  // diamonds and clubs
    // All FieldMax places are occupied while both seats and the stock still hold cards, so nothing
    // but the full table can end the round.
    Table t = At("H5 S9", "SK", places, 0, "HQ HJ");
    auto r = t.Apply(0, {ActionType::Discard, CardID::H5, {}});
    ASSERT_TRUE(r);
    // No place was free, so the slot is -1 and the card is kept in OffTable instead of Field.
    EXPECT_EQ(r->slot, -1);
    EXPECT_EQ(t.OffTable, CardID::H5);
    EXPECT_EQ(t.Next(), AfterMove::RoundOver);
    EXPECT_FALSE(t.IsLegal(1, {ActionType::Discard, CardID::SK, {}})) << "the round is over";
    EXPECT_FALSE(t.ReDeal());
    EXPECT_TRUE(t.EndRound());
    // A second ending must fail, or the round's score could be added to the match twice.
    EXPECT_FALSE(t.EndRound()) << "a round ends once";
}

TEST(CasinoTable, ReDealsFromTheEndOfTheStockAndTheOtherSeatLeads) {
    // Seat 1 has no cards and the five is the last of seat 0, so this one take empties both hands
    // while the stock still has nine cards.
    Table t = At("H5", "", "S5 | C9", 0, "SA S2 S3 S4 S6 S7 S8 S9 S10");
    ASSERT_TRUE(t.Apply(0, {ActionType::TakeBuild, CardID::H5, {0}}));
    EXPECT_EQ(t.Next(), AfterMove::ReDeal);
    EXPECT_EQ(t.Info.TurnUid, 0) << "the turn waits for the deal";
    ASSERT_TRUE(t.ReDeal());
    // Unlike the opening deal, the cards go out one at a time in turn from the back of the stock:
    // S10 to seat 0, S9 to seat 1, S8 to seat 0. Eight are dealt and the ace at the front remains.
    EXPECT_EQ(t.Seats[0].Cards, C("S10 S8 S6 S3"));
    EXPECT_EQ(t.Seats[1].Cards, C("S9 S7 S4 S2"));
    EXPECT_EQ(t.Pool, C("SA"));
    EXPECT_EQ(t.Info.TurnUid, 1);
    EXPECT_FALSE(t.ReDeal()) << "hands are full";
}

TEST(CasinoTable, RoundEndAddsTheScoresAndAMatchStartsAgainOnceDecided) {
    Table t = At("", "", "C9 | C8", 0);
    t.Matches.MatchNum = 2;
    // This pile is worth 11: 3 for cards, 1 for spades, 2 and 1 for the two casinos and 4 for the
    // aces. Added to the 10 already there it reaches exactly 21.
    t.Seats[0].Havings = C("SA HA DA CA D10 S2 S3 S4");
    t.Seats[1].Havings = C("H9");
    t.Matches.Seats[0].RoundPoint = 10;
    t.Matches.Seats[1].RoundPoint = 18;
    // The piles were filled without Apply, so the scores have to be brought up to date by hand
    // before the round ends.
    t.UpdateScores();
    ASSERT_EQ(t.Seats[0].ScoreInfo.Score, 11);
    ASSERT_TRUE(t.EndRound());
    EXPECT_EQ(t.Info.WinnerUid, 0);
    EXPECT_EQ(t.Matches.Seats[0].RoundPoint, 21);
    EXPECT_EQ(t.Matches.Seats[0].PointProcess, std::vector<int>{11});
    EXPECT_EQ(t.Matches.MatchWinnerUid, 0);
    EXPECT_EQ(t.Matches.Seats[0].WinMatch, 1);
    EXPECT_FALSE(t.IsGameEnd()) << "two matches to win";
    RecordCounts records;
    CountRound(records, t);
    // The counts come in pairs of played and won, for games, matches and rounds in that order.
    // Here the match and the round are over and the game is not.
    EXPECT_EQ(records, (RecordCounts{0, 0, 1, 1, 1, 1}));
    t.BeginNextRound();
    EXPECT_EQ(t.Matches.Match, 1) << "the second match";
    // The round number returns to 0 because BeginRound raises it when the cards are dealt.
    EXPECT_EQ(t.Info.Round, 0);
    EXPECT_EQ(t.Matches.Seats[1].RoundPoint, 0);
    EXPECT_TRUE(t.Matches.Seats[0].PointProcess.empty());
    EXPECT_EQ(t.Matches.Seats[0].WinMatch, 1) << "matches won stay";

    // The second match won ends the game.
    Table last = At("", "", "", 0);
    last.Matches.MatchNum = 2;
    // One match is already won, and 12 + 11 = 23 wins the second, which meets the two that
    // MatchNum asks for.
    last.Matches.Seats[0].WinMatch = 1;
    last.Matches.Seats[0].RoundPoint = 12;
    last.Seats[0].Havings = C("SA HA DA CA D10 S2 S3 S4");
    last.UpdateScores();
    ASSERT_TRUE(last.EndRound());
    EXPECT_TRUE(last.IsGameEnd());
    EXPECT_EQ(last.Matches.GameWinnerUid, 0);
    RecordCounts all;
    CountRound(all, last);
    EXPECT_EQ(all, (RecordCounts{1, 1, 1, 1, 1, 1}));
    // Equal scores: no round winner; the match goes on.
    Table tie = At("", "", "", 0);
    // One card each and no spades leaves both seats at 0, a tied round. It is counted as played
    // but not as won, and with no match decided Match stays 0.
    tie.Seats[0].Havings = C("H2");
    tie.Seats[1].Havings = C("H3");
    tie.UpdateScores();
    ASSERT_TRUE(tie.EndRound());
    EXPECT_EQ(tie.Info.WinnerUid, -1);
    RecordCounts none;
    CountRound(none, tie);
    EXPECT_EQ(none, (RecordCounts{0, 0, 0, 0, 1, 0}));
    tie.BeginNextRound();
    EXPECT_EQ(tie.Matches.Match, 0);
}

// ---- the human's buttons ----------------------------------------------------------------------------------------

TEST(CasinoButtons, FollowTheSelectionAndTheOwedBuild) {
    // The three flags stand for discard, take and build, in that order. They show what the
    // selection allows, and the debt is partly left to IsRefusedByOwedBuild.
    struct Case {
        const char* hand;
        const char* selected;  // "" for none
        std::vector<int> slots;
        MoveButtons buttons;
    };
    const char* places = "S5 | H2 D3 | C3 | DA | - | S7";
    // 3 + A on places 2 and 3 makes the four. A + 7 on places 3 and 5 is 8, a multiple of 4, yet
    // no group in it makes 4, so only the discard is left.
    const Case cases[] = {
        {"H5 D10", "", {}, {false, false, false}},
        {"H5 D10", "H5", {}, {true, false, false}},
        {"H5 D10", "H5", {0}, {true, true, false}},  // only a second five would let it build
        {"H5 C5", "H5", {0}, {true, true, true}},
        {"H5 C5", "H5", {1}, {true, true, false}},       // 2 + 3 is taken; a build of 10 needs a ten
        {"H5 D10", "H5", {1, 2}, {true, false, false}},  // a pile among several places
        {"H4 D10", "H4", {2, 3}, {true, true, false}},
        {"H4 D10", "H4", {3, 5}, {true, false, false}},
    };
    for (const auto& c : cases) {
        const Table t = At(c.hand, "S2", places);
        std::optional<CardID> selected;
        if (*c.selected) selected = One(c.selected);
        EXPECT_EQ(ClickableButtons(t, 0, selected, c.slots), c.buttons) << c.hand << " " << c.selected;
    }
    Table owing = At("H7 D9", "S2", "S5 | - | - | S4 H3 | - | S7");
    owing.Seats[0].ForceGetFieldIndex = 3;
    // The debt darkens the discard, but the take on place 5 stays lit because the seven does match
    // it. IsRefusedByOwedBuild below is what turns that take down.
    EXPECT_EQ(ClickableButtons(owing, 0, CardID::H7, std::vector<int>{5}), (MoveButtons{false, true, false}));
    EXPECT_TRUE(IsRefusedByOwedBuild(owing, 0, ActionType::TakeBuild, std::vector<int>{5}));
    EXPECT_FALSE(IsRefusedByOwedBuild(owing, 0, ActionType::TakeBuild, std::vector<int>{3}));
    // Including the owed place is not enough: it has to be the one place selected.
    EXPECT_TRUE(IsRefusedByOwedBuild(owing, 0, ActionType::TakeBuild, std::vector<int>{3, 5}));
    EXPECT_TRUE(IsRefusedByOwedBuild(owing, 0, ActionType::Discard, {}));
    EXPECT_TRUE(IsRefusedByOwedBuild(owing, 0, ActionType::Layoff, std::vector<int>{0}));
    EXPECT_FALSE(IsRefusedByOwedBuild(owing, 0, ActionType::Layoff, std::vector<int>{3}));
    EXPECT_FALSE(IsRefusedByOwedBuild(owing, 1, ActionType::Discard, {})) << "seat 1 owes nothing";
}

// ---- the computer's wait ----------------------------------------------------------------------------------------

TEST(CasinoComSeat, ThinksForTheSpeedsTimeThenDecides) {
    struct Case {
        int speed;
        float seconds;
    };
    // Speeds 1 and 5 wait one second divided by the speed, while 9 has a shorter 0.05. The values
    // 0, 10 and -3 all give 0.02.
    for (const Case c : {Case{1, 1.0f}, {5, 0.2f}, {9, 0.05f}, {0, 0.02f}, {10, 0.02f}, {-3, 0.02f}})
        EXPECT_FLOAT_EQ(ThinkSeconds(c.speed), c.seconds) << c.speed;
    Table t = At("H5 D10", "S2", "S5");
    ComSeat seat(0, 1);
    Engine::Random rng(1);
    ActionSelect a;
    // Speed 5 waits 0.2 s, so from 10.0 the decision falls due just after 10.2. Until then
    // SelectDo returns 0 and leaves the action at None.
    seat.SelectBegin(10.0, 5);
    EXPECT_EQ(seat.SelectDo(10.2, t, rng, a), 0) << "0.2 s has passed, not more";
    EXPECT_EQ(a.action, ActionType::None);
    EXPECT_EQ(seat.SelectDo(10.21, t, rng, a), 1);
    EXPECT_TRUE(t.IsLegal(0, a));
    EXPECT_FALSE(ComSeat(1, 3).HasBrain()) << "no mind for another level";
}

}  // namespace
}  // namespace Tavirone::Casino
