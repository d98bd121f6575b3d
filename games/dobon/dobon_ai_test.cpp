/*
 * Pins down how the computer plays Dobon: the scored choices, the order of the tactics, the spread
 * of the random choices and the waits of the seat. Positions are built from short card names,
 * generators get fixed seeds and time is a plain variable, so every run gives the same result. The
 * expected cards follow from the weights in the mind, and changing a weight means working them out
 * again.
 */
#include <set>

#include "games/dobon/ai.h"
#include "games/dobon/dobon_test_util.h"
#include "games/dobon/players.h"

namespace Tavirone::Dobon {
namespace {

using namespace Testing;

// Fixed positions and the card each kind of mind plays there, so that a changed weight shows.
TEST(DobonAI, ScoredChoicesInFixedPositions) {
    // `why` shows the sum behind the choice, suit term first: "12 + 22" is two cards of the suit
    // at 6 each plus the King's 22 from table 1.
    struct Case {
        int aiType;
        const char* hand;
        const char* top;
        Suit lead;
        const char* expected;
        const char* why;
    };
    // Pairs of rows hold the hand fixed and change the type, or swap the cards to show that ties
    // follow hand order. Where all playable cards share a suit, the suit term cancels out and the
    // rank value alone decides.
    const Case cases[] = {
        {0, "S3 SK H2 H8", "S5", Suit::Spade, "SK", "3: 12 + 12, K: 12 + 22, 8: 6 + 2"},
        {1, "S3 SK H2 H8", "S5", Suit::Spade, "SK", "3: 12 + 5, K: 12 + 15, 8: 6 + 2"},
        {1, "D2 D9 D4 S7 S6", "D5", Suit::Diamond, "D2", "table 2 plays the 2 first: 18 + 18"},
        {0, "D2 D9 D4 S7 S6", "D5", Suit::Diamond, "D9", "table 1 keeps it: 2 at 18 + 4, 9 at 18 + 18"},
        {0, "SA S3 HK", "S5", Suit::Spade, "S3", "table 1: Ace 12 + 5 below the 3 at 12 + 12"},
        {1, "SA S3 HK", "S5", Suit::Spade, "SA", "table 2: Ace 12 + 16 above the 3 at 12 + 5"},
        {1, "SJ SA H4", "S5", Suit::Spade, "SJ", "table 2: Jack 17 above Ace 16"},
        {0, "SA SJ H4", "S5", Suit::Spade, "SA", "table 1: Ace and Jack equal, the first in hand order"},
        {3, "S8 S3", "S5", Suit::Spade, "S3", "the 8 lowest of all"},
        {4, "S8 S3", "S5", Suit::Spade, "S3", "the 8 lowest of all"},
        {0, "S9 H9", "C9", Suit::Club, "S9", "equal scores: the first in hand order"},
        {0, "H9 S9", "C9", Suit::Club, "H9", "equal scores: the first in hand order"},
        {0, "S9 H9 H4 H5", "D9", Suit::Diamond, "H9", "three hearts outweigh the order: 18 + 18 against 6 + 18"},
        {0, "H8 CK C4 C3", "C5", Suit::Club, "CK", "the highest plain card of the longest suit"},
    };
    for (const Case& c : cases) {
        Table t = Position(H(c.hand), C(c.top));
        t.Info.LeadSuit = c.lead;
        Engine::Random rng(1);
        AIBase mind(t, 0, c.aiType, rng);
        const ActionSelect a = mind.SelectDo();
        EXPECT_FALSE(a.IsDobon || a.IsPass || a.IsQueens) << c.hand;
        EXPECT_EQ(CardName(a.TargetCard), c.expected) << "type " << c.aiType << " " << c.hand << ": " << c.why;
        // Applying the choice proves that the table accepts it, beyond its being the expected
        // card.
        EXPECT_TRUE(t.Apply(0, a)) << c.hand;
    }
}

TEST(DobonAI, TheTurnTacticsInOrder) {
    Engine::Random rng(5);
    // Dobon before any card, though the Ace of hearts could go down on the 3 of hearts.
    {
        // The hand adds up to 1 + 2 = 3, the rank of the top card.
        Table t = Position(H("HA S2"), C("H3"));
        const ActionSelect a = AIBase(t, 0, 0, rng).SelectDo();
        EXPECT_TRUE(a.IsDobon);
        EXPECT_TRUE(t.Apply(0, a)->IsRoundOver);
    }
    // Against a draw-two only the 2, whatever else would score better.
    {
        Table t = Position(H("HK S2 H5"), C("H2"));
        // With a draw-two pending only the 2 may answer. By score alone the King of hearts would
        // win under table 2, with 12 + 15 = 27 against 6 + 18 = 24.
        t.Info.TwoSequence = 1;
        const ActionSelect a = AIBase(t, 0, 1, rng).SelectDo();
        EXPECT_EQ(a.TargetCard, C("S2"));
    }
    // Nothing playable: a pass.
    {
        Table t = Position(H("HK H5"), C("S2"));
        t.Info.TwoSequence = 1;
        EXPECT_TRUE(AIBase(t, 0, 0, rng).SelectDo().IsPass);
    }
    // After a draw the drawn card, though a card of the hand scores higher.
    {
        Table t = Position(H("SK HK"), C("S9"));
        // The next draw comes from the back of the pool. The 3 is removed first so that moving it
        // there does not leave two of it.
        std::erase(t.Pool, C("S3"));
        t.Pool.push_back(C("S3"));
        ASSERT_TRUE(t.Pass(0));
        ASSERT_EQ(t.CurrentPhase(), Phase::AfterDraw);
        // The hand now has two spades, so by score the King would win with 12 + 22 = 34 against 12
        // + 12 = 24 for the drawn 3.
        const ActionSelect a = AIBase(t, 0, 0, rng).SelectDo();
        EXPECT_FALSE(a.IsPass || a.IsDobon);
        EXPECT_EQ(a.TargetCard, C("S3"));
    }
    // The all-queens play under its rule, the first queen of the hand on top.
    {
        Table t = Position(H("HQ S4 SQ"), C("S9"));
        t.Info.IsAllowMultiQueen = true;
        // The queen of hearts does not match the spade on top, yet it is named, because the target
        // is simply the first queen in hand order.
        const ActionSelect a = AIBase(t, 0, 0, rng).SelectDo();
        EXPECT_TRUE(a.IsQueens);
        EXPECT_EQ(a.TargetCard, C("HQ"));
        ASSERT_TRUE(t.Apply(0, a));
        EXPECT_EQ(t.Field.back(), C("HQ"));
    }
}

TEST(DobonAI, RandomCardsAreOnlyPlayableOnes) {
    // All four types fall into the default branch of Select, the negative one included.
    for (int type : {2, 5, 7, -1}) {
        std::set<CardID> seen;
        for (uint32_t seed = 1; seed <= 120; ++seed) {
            Table t = Position(H("S3 HK S4 DQ S5"), C("S9"));
            Engine::Random rng(seed);
            seen.insert(AIBase(t, 0, type, rng).SelectDo().TargetCard);
        }
        // Equality checks both sides: the heart and the diamond never came up, and each of the
        // three spades did at least once.
        EXPECT_EQ(seen, (std::set<CardID>{C("S3"), C("S4"), C("S5")})) << "type " << type;
    }
}

TEST(DobonAI, SuitAfterAnEight) {
    // Counting minds: the most cards, ties to the first in the rotation that the draw starts.
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        // A second generator with the same seed foretells the mind's draw. This works only while
        // that draw is the first one the mind makes.
        const int r = Engine::Random(seed).Range(0, 4);
        for (int type : {0, 1, 2}) {
            Table t = Position(H("H3 H4 C3 C4"), C("S9"));
            Engine::Random rng(seed);
            // Hearts and clubs tie at two cards. Starting from 0 or 1 the walk meets hearts first,
            // from 2 or 3 clubs.
            EXPECT_EQ(AIBase(t, 0, type, rng).SelectSuit(), r <= 1 ? Suit::Heart : Suit::Club) << "r " << r;
            // Two diamonds against one spade: no tie, so the starting suit has no influence.
            Table most = Position(H("D3 S4 D5"), C("S9"));
            Engine::Random again(seed);
            EXPECT_EQ(AIBase(most, 0, type, again).SelectSuit(), Suit::Diamond);
            // All counts are 0, so the first suit visited, r, is kept.
            Table none = Position({}, C("S9"));
            Engine::Random third(seed);
            EXPECT_EQ(AIBase(none, 0, type, third).SelectSuit(), static_cast<Suit>(r)) << "an empty hand";
        }
    }
    // The other minds name any suit, even one the hand does not hold.
    for (int type : {3, 4, 5, -1}) {
        std::set<Suit> named;
        for (uint32_t seed = 1; seed <= 60; ++seed) {
            Table t = Position(H("H3 H4"), C("S9"));
            Engine::Random rng(seed);
            named.insert(AIBase(t, 0, type, rng).SelectSuit());
        }
        EXPECT_EQ(named.size(), 4u) << "type " << type;
    }
}

TEST(DobonAI, ThinkTimeBySpeed) {
    EXPECT_FLOAT_EQ(SelectThinkSecondsFor(1), 1.5f);
    EXPECT_FLOAT_EQ(SelectThinkSecondsFor(5), 0.5f);
    EXPECT_FLOAT_EQ(SelectThinkSecondsFor(9), 0.05f);
    for (int speed : {0, 10, -3})
        EXPECT_FLOAT_EQ(SelectThinkSecondsFor(speed), SelectThinkSecondsFallback) << speed;
    EXPECT_FLOAT_EQ(SelectThinkSecondsFallback, 0.02f);
}

// The computer seat on the frame clock: it decides on the first frame after its wait, never before.
TEST(DobonComPlayer, WaitsItsThinkTimeThenDecides) {
    for (int speed : {5, 1, 0, 10}) {
        Table t = Position(H("SK HK S8"), C("S9"));
        double clock = 0;
        Engine::Random rng(2);
        // The seat reads the captured clock, so the test moves time by changing the variable and
        // never really waits.
        ComPlayer seat(
            t, 0, 0, 0, rng, [&] { return clock; }, [speed] { return SelectThinkSecondsFor(speed); });
        const float wait = SelectThinkSecondsFor(speed);
        seat.SelectBegin();
        ActionSelect a;
        // Exactly the wait has passed here, which is not enough: it must be exceeded.
        clock += wait;
        EXPECT_FALSE(seat.SelectDo(a)) << "speed " << speed << ": not at the wait itself";
        clock += 0.001;
        ASSERT_TRUE(seat.SelectDo(a)) << "speed " << speed;
        // Both spades count 12 for their suit, so the King's 22 beats the 2 of the 8.
        EXPECT_EQ(a.TargetCard, C("SK"));
        EXPECT_FALSE(seat.IsAfterDraw());
    }
    Table t = Position(H("SK HK"), C("S9"));
    std::erase(t.Pool, C("S3"));
    t.Pool.push_back(C("S3"));
    ASSERT_TRUE(t.Pass(0));
    double clock = 0;
    Engine::Random rng(2);
    // The select wait is set to 9 seconds, so a decision at 0.21 proves that the after-draw choice
    // does not use it.
    ComPlayer seat(
        t, 0, 1, 0, rng, [&] { return clock; }, [] { return 9.0f; });
    EXPECT_TRUE(seat.IsCom());
    seat.SelectBegin2();
    ActionSelect a;
    clock = 0.2;
    EXPECT_FALSE(seat.SelectDo(a)) << "after a draw the wait is 0.2 s, whatever the speed";
    clock = 0.21;
    ASSERT_TRUE(seat.SelectDo(a));
    EXPECT_TRUE(seat.IsAfterDraw());
    EXPECT_EQ(a.TargetCard, C("S3"));
    seat.DeclareBegin();
    EXPECT_TRUE(seat.DeclareDo()) << "the computer always declares in time";
    seat.DeterminSuitBegin();
    // Starts as Invalid so that the last check can tell that a suit was really written.
    Suit suit = Suit::Invalid;
    // This wait runs from DeterminSuitBegin at 0.21, not from zero: 0.51 is still too early, 0.52
    // is enough.
    clock += 0.3;
    EXPECT_FALSE(seat.DeterminSuitDo(suit));
    clock += 0.01;
    ASSERT_TRUE(seat.DeterminSuitDo(suit));
    EXPECT_NE(suit, Suit::Invalid);
}

}  // namespace
}  // namespace Tavirone::Dobon
