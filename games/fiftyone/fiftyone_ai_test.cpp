/*
 * Checks the computer's choices on hand-built tables. Position places the tested hand at seat 1
 * and fills the other seats, the mind is asked for its choice, and the answer is compared as text
 * or as an enum value. Where a turn is chosen, the table must also accept it, so a tactic that
 * picks an illegal action fails as well. The helpers for suits and indexes are tested apart from
 * the tactics that use them.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "games/fiftyone/ai.h"
#include "games/fiftyone/fiftyone_test_util.h"

namespace Tavirone::Fiftyone {
namespace {

using namespace Testing;

// Seat 1, a computer, to choose with `hand` against `field` after `laps` laps, having released this turn or
// not; seats 0 and 2 hold the lowest cards left.
Table Position(const Hand& hand, const Hand& field, int laps = 0, bool released = false) {
    std::vector<Hand> hands(3);
    hands[1] = hand;
    int next = 0;
    // The counter runs on from seat 0 to seat 2, so no card is dealt twice, and cards already in
    // the tested hand or the field are passed over.
    for (size_t s : {0u, 2u})
        while (hands[s].size() < HandCardNum) {
            const CardID c = static_cast<CardID>(next++);
            if (std::find(hand.begin(), hand.end(), c) == hand.end() &&
                std::find(field.begin(), field.end(), c) == field.end())
                hands[s].push_back(c);
        }
    Table t = Dealt(hands, field, 1);
    t.Info.TurnCount = laps;
    t.Seats[1].IsRelease = released;
    return t;
}

// The index sent comes first: "change 3 for 0" gives hand card 3 and takes field card 0, both
// counted from 0.
std::string Describe(const ActionSelect& a) {
    switch (a.Action) {
        case ActionType::Change:
            return "change " + std::to_string(a.SendCardIndex) + " for " + std::to_string(a.GetCardIndex);
        case ActionType::ChangeAll:
            return "change all";
        case ActionType::Release:
            return "release";
        case ActionType::Pass:
            return "pass";
    }
    return "?";
}

TEST(FiftyoneAI, BestSuitsAndTheCardsToTrade) {
    const MaxNumSuit h = AIBase::GetMaxNumSuit(H("SA SK S5 H2 D3"));
    EXPECT_EQ(h.suit, Suit::Spade);
    EXPECT_EQ(h.num, 3);
    // Ace 11, King 10 and 5 make 26; the heart and the diamond add nothing.
    EXPECT_EQ(h.score, 26);
    const MaxNumSuit f = AIBase::GetMaxNumSuit(H("C9 C8 C4 Joker D7"));
    EXPECT_EQ(f.suit, Suit::Club) << "the joker counts for every suit";
    EXPECT_EQ(f.num, 4);
    // 9, 8 and 4 with the joker's 11 make 32.
    EXPECT_EQ(f.score, 32);
    EXPECT_EQ(AIBase::GetMaxNumSuit(H("H9 H2 D9 D2 Joker")).suit, Suit::Heart) << "equal count and total: hearts first";
    // Both suits have two cards, and the diamonds' 12 beats the hearts' 11, although hearts come
    // first in the order.
    EXPECT_EQ(AIBase::GetMaxNumSuit(H("H9 H2 D9 D3 C4")).suit, Suit::Diamond) << "equal count: the higher total";
    EXPECT_EQ(AIBase::GetFieldIndexMaxScore(H("SK H2 SQ Joker S3"), Suit::Spade), 3) << "the joker's 11 beats a King";
    // King, Queen and Jack all score 10, so index 0 wins; the diamond Ace scores more but is not a
    // spade.
    EXPECT_EQ(AIBase::GetFieldIndexMaxScore(H("SK H2 SQ DA SJ"), Suit::Spade), 0) << "the first of equals";
    EXPECT_EQ(AIBase::GetFieldIndexMaxScore(H("HK H2 DQ DA CJ"), Suit::Spade), -1);
    // The spade 2 scores least but fits; of the misfits 5, 3 and 3, the first 3 stands at index 3.
    EXPECT_EQ(AIBase::GetIndexLowScore(H("SA H5 S2 D3 C3"), Suit::Spade), 3) << "the first of the weakest misfits";
    EXPECT_EQ(AIBase::GetIndexLowScore(H("SA SK Joker S9 S4"), Suit::Spade), 4) << "every card fits: the weakest";
}

struct Choice {
    const char* what;
    const char* hand;
    const char* field;
    int laps;
    bool released;
    const char* expected;
};

// Fixed positions and the choice the mind must make in each: a changed tactic or tie rule is caught here.
TEST(FiftyoneAI, FixedPositionsAndTheirChoices) {
    // The pairs that differ in one point show where a tactic starts or ends. With 45 in spades the
    // weakest card is the 5 and the field offers the 2: in lap 0 the keeping tactic is not yet
    // open and the 5 is traded, in lap 1 it passes. The last two cases have nothing of the suit on
    // the field and a release behind them, so the fallback to field card 0 is what they test.
    const Choice cases[] = {
        {"a field stronger in hearts", "SA SK S5 H2 D3", "HK HQ HJ H10 C2", 0, false, "change all"},
        {"no change all against fewer clubs: the spade Queen for the heart 2", "SA SK S5 H2 D3", "SQ H7 D9 C4 C6", 0,
         false, "change 3 for 0"},
        {"the joker is the only card for spades", "SA SK S5 H2 D3", "H7 D9 C4 C6 Joker", 0, false, "change 3 for 4"},
        {"the joker's 11 makes the field's clubs stronger", "SA SK S5 H2 D3", "C9 C8 C4 Joker D7", 0, false,
         "change all"},
        {"50 in spades takes the 10 over the 9", "SA SK SQ SJ S9", "H2 S10 D3 C4 S2", 1, false, "change 4 for 1"},
        {"45 in spades keeps its 5 over a spade 2 from the second lap", "SA SK SQ S9 S5", "S2 H7 D9 C4 C6", 1, false,
         "pass"},
        {"but trades it in the first lap", "SA SK SQ S9 S5", "S2 H7 D9 C4 C6", 0, false, "change 4 for 0"},
        {"an equal card is not kept: the King goes for the 10", "Joker SA SK SQ SJ", "S10 H7 D9 C4 C6", 1, false,
         "change 2 for 0"},
        {"one suit and nothing of it on the field: pass in the first lap", "Joker SA SK S3 S4", "H7 D9 C4 C6 H8", 0,
         false, "pass"},
        {"four spades and nothing for them: release", "SA SK S3 S4 H2", "H7 D9 C4 C6 H8", 0, false, "release"},
        {"after a release with nothing for spades: the weakest misfit for field card 0", "SA SK S3 S4 H2",
         "D2 D3 C2 C3 H9", 0, true, "change 4 for 0"},
        {"after a release a one-suit hand may not pass either", "Joker SA SK S3 S4", "H7 D9 C4 C6 H8", 2, true,
         "change 3 for 0"},
    };
    for (const Choice& c : cases) {
        const Table t = Position(H(c.hand), H(c.field), c.laps, c.released);
        // Select1 does not read the aiType, so the 0 has no part in these results.
        const AIBase mind(t, 1, 0);
        const ActionSelect a = mind.Select1();
        EXPECT_EQ(Describe(a), c.expected) << c.what;
        // Apply changes the table, so it works on a copy and leaves alone the one the mind refers
        // to.
        Table applied = t;
        EXPECT_TRUE(applied.Apply(1, a)) << "the table takes it: " << c.what;
    }
}

TEST(FiftyoneAI, TheSpadeTenMakesAStop) {
    Table t = Position(H("SA SK SQ SJ S9"), H("H2 S10 D3 C4 S2"), 1);
    // The mind refers to t itself, so after Apply it judges the new hand without being built
    // again.
    const AIBase mind(t, 1, 1);
    ASSERT_TRUE(t.Apply(1, mind.Select1()));
    ASSERT_EQ(t.CurrentPhase(), Phase::Declare);
    // The 9 at index 4 went for the spade 10, which gives 11 + 10 + 10 + 10 + 10 = 51.
    EXPECT_EQ(mind.Select2(), DeclareAnswer::Stop);
    EXPECT_TRUE(t.Declare(1, mind.Select2()));
}

TEST(FiftyoneAI, CallsFromItsThresholdOrAfterTwoPasses) {
    struct Case {
        int aiType;
        const char* hand;
        int passes;
        DeclareAnswer expected;
    };
    // Most rows come in pairs, one hand right at the threshold and one a point below it, because
    // the threshold itself already calls. The 44 against a threshold of 45 shows the passes at
    // work: 0 and 1 play on, 2 calls. The last row shows that the suit is tested before the
    // passes: five of them do not let a mixed hand call.
    const Case cases[] = {
        {2, "SA SK SQ S9 S5", 0, DeclareAnswer::Call},      // 45 at 45
        {2, "SA SK SQ S9 S4", 0, DeclareAnswer::Continue},  // 44
        {2, "SA SK SQ S9 S4", 1, DeclareAnswer::Continue},
        {2, "SA SK SQ S9 S4", 2, DeclareAnswer::Call},  // from the second pass on
        {2, "SA SK SQ SJ S10", 0, DeclareAnswer::Stop},
        {1, "Joker SA SK SQ SJ", 0, DeclareAnswer::Stop},    // 52 is 51
        {1, "SA SK SQ SJ S9", 0, DeclareAnswer::Call},       // 50
        {1, "SA SK SQ SJ S8", 0, DeclareAnswer::Continue},   // 49
        {3, "S10 S9 S8 S5 S3", 0, DeclareAnswer::Call},      // 35
        {3, "S10 S9 S8 S5 S2", 0, DeclareAnswer::Continue},  // 34
        {4, "S2 S3 S4 S5 S6", 0, DeclareAnswer::Call},       // 20
        {0, "S10 S9 S8 S7 S6", 0, DeclareAnswer::Call},      // 40 at the default 40
        {0, "S10 S9 S8 S7 S5", 0, DeclareAnswer::Continue},  // 39
        {7, "S10 S9 S8 S7 S6", 0, DeclareAnswer::Call},
        {7, "S10 S9 S8 S7 S5", 0, DeclareAnswer::Continue},
        {4, "SA SK SQ SJ H2", 5, DeclareAnswer::Continue},  // not of one suit
    };
    for (const Case& c : cases) {
        // Select2 does not look at the field; these cards merely complete the table.
        Table t = Position(H(c.hand), H("H7 D9 C4 C6 H8"));
        t.Seats[1].PassCount = c.passes;
        const AIBase mind(t, 1, c.aiType);
        EXPECT_EQ(mind.Select2(), c.expected) << "aiType " << c.aiType << ", " << c.hand << ", " << c.passes;
    }
    EXPECT_EQ(CallThreshold(1), 50);
    // A negative type falls to the default like any other unlisted number.
    EXPECT_EQ(CallThreshold(-3), 40);
}

}  // namespace
}  // namespace Tavirone::Fiftyone
