// The computer's decisions in fixed positions, for each of the four minds.

#include <gtest/gtest.h>

#include "games/ginrummy/ai.h"
#include "games/ginrummy/ginrummy_test_util.h"
#include "games/ginrummy/players.h"

namespace Tavirone::GinRummy {
namespace {

using namespace Testing;
using A = ActionDrawCard::ActionType;

constexpr AIType AllTypes[] = {AIType::Advanced, AIType::Intermediate_A, AIType::Intermediate_B, AIType::Beginner};

// Seat 0 to draw with the stock open, `hand` in that order and `upcard` on the discard pile.
Table DrawPosition(const std::string& hand, const std::string& upcard) {
    Table t = Dealt(hand, "S6 S7 S8 S9 H7 H8 C7 C8 C9 D4", upcard, "", 0, 1, -1);
    t.Info.FirstDiscardFlag = true;
    return t;
}
// Seat 0 to throw, holding `hand` (eleven cards) in that order.
Table SelectPosition(const std::string& hand) {
    Hand cards = H(hand);
    const CardID drawn = cards.back();
    cards.pop_back();
    std::string ten;
    for (CardID c : cards)
        ten += CardName(c) + " ";
    Table t = Dealt(ten, "S5 S6 S7 S8 S9 H7 H8 C4 C5 C7", CardName(drawn), "", 0, 1, -1);
    EXPECT_TRUE(t.Draw(0, A::Discard));
    EXPECT_EQ(t.Seats[0].Cards, H(hand));
    return t;
}

TEST(GinAI, ThinkTimeBySpeed) {
    EXPECT_EQ(ThinkSeconds(1), 1.0f);
    EXPECT_EQ(ThinkSeconds(5), 0.2f);
    EXPECT_EQ(ThinkSeconds(9), 0.05f);
    EXPECT_EQ(ThinkSeconds(0), 0.02f);
    EXPECT_EQ(ThinkSeconds(10), 0.02f);
}

// A computer seat decides on the first frame after its think time, read from the speed as each phase begins.
TEST(GinAI, ASeatThinksForItsTimeThenDecides) {
    Table t = DrawPosition("S2 S3 S4 D7 D9 CK C2 DJ HK C6", "S5");
    Engine::Random rng(1);
    double clock = 0;
    int speed = 1;
    ComPlayer seat(
        t, 0, 1, 1, rng, [&] { return clock; }, [&] { return speed; });
    ActionDrawCard draw;
    seat.DrawCardBegin();
    speed = 9;  // read at the phase's start, not during it
    clock = 1.0;
    EXPECT_EQ(seat.DrawCardDo(draw), 0) << "not yet more than 1 s";
    EXPECT_EQ(draw.action, A::None);
    clock = 1.0 + 1.0 / 60;
    EXPECT_EQ(seat.DrawCardDo(draw), 1);
    EXPECT_EQ(draw.action, A::Discard);
    for (int fallback : {0, 10}) {
        speed = fallback;
        clock = 5;
        seat.SelectBegin();
        ActionSelect select;
        clock = 5.015;
        EXPECT_EQ(seat.SelectDo(select), 0) << fallback;
        clock = 5.025;
        EXPECT_EQ(seat.SelectDo(select), 1) << fallback;
    }
}

TEST(GinAI, TheDealerTakesTheUpcardTheOtherPassed) {
    for (AIType type : AllTypes)
        for (uint32_t seed = 1; seed <= 8; ++seed) {
            Table t = Dealt("SA S2 S4 H6 H8 D3 D5 CJ CQ S10", "HA H2 H4 D6 D8 C3 C5 SJ SQ H10", "DK");
            ASSERT_TRUE(t.Draw(0, A::Pass));
            Engine::Random rng(seed);
            AIBase ai(t, 1, type, rng);
            EXPECT_EQ(ai.GetSelectableActionDrawCard(), Bits(A::Discard));
            EXPECT_EQ(ai.DrawCard(), A::Discard) << static_cast<int>(type) << " seed " << seed;
        }
}

TEST(GinAI, EveryMindKnocksAsSoonAsItMay) {
    // Throwing CK leaves 9 (the nine of clubs); one more diamond would make gin.
    Table t = SelectPosition("SA S2 S3 H4 H5 H6 D7 D8 D9 C9 CK");
    for (AIType type : AllTypes) {
        Engine::Random rng(1);
        AIBase ai(t, 0, type, rng);
        EXPECT_EQ(ai.Select().action, ActionSelect::ActionType::Knock) << static_cast<int>(type);
    }
}

TEST(GinAI, TypeATakesTheUpcardOnlyForASavingOfTwoOrMore) {
    Engine::Random rng(1);
    struct Case {
        const char* upcard;
        float saving;
        bool takes;
    } cases[] = {
        {"S5", 0.05f, true},   // extends the run by 5 points
        {"SA", 0.01f, false},  // extends it by 1: not above the threshold
        {"CQ", 0.0f, false},   // fits nothing
    };
    for (const Case& c : cases) {
        Table t = DrawPosition("S2 S3 S4 D7 D9 CK C2 DJ HK C6", c.upcard);
        AIBase ai(t, 0, AIType::Intermediate_A, rng);
        EXPECT_FLOAT_EQ(ai.EvaluateDrawCardFromDiscard2(t.Seats[0].Cards), c.saving) << c.upcard;
        EXPECT_EQ(ai.DrawCard(), c.takes ? A::Discard : A::Pool) << c.upcard;
    }
}

TEST(GinAI, TypeBGoesByTheRatingGainAlone) {
    // The king of spades saves nothing, but pairs the king of hearts and so raises the rating.
    Table t = DrawPosition("S2 S3 S4 D7 D9 HK C2 DJ C6 H10", "SK");
    Engine::Random rng(1);
    AIBase a(t, 0, AIType::Intermediate_A, rng), b(t, 0, AIType::Intermediate_B, rng);
    EXPECT_EQ(b.EvaluateDrawCardFromDiscard2(t.Seats[0].Cards), 0.0f);
    EXPECT_GT(b.EvaluateDrawCardFromDiscard(t.Seats[0].Cards), 0.01f);
    EXPECT_EQ(a.DrawCard(), A::Pool);
    EXPECT_EQ(b.DrawCard(), A::Discard);
}

// Fixed draws at the first turn of a hand, and what each higher mind does. Type A goes by the dead wood saved
// (above 1 point), type B by the rise in its rating. The strongest takes their mean; at its first draw it
// compares a look-ahead score, which counts only the unseen cards out of 52, with the plain rating of its ten
// cards, so the rise rarely shows and it needs a saving of 3 or more.
TEST(GinAI, DrawsInFixedPositions) {
    struct Case {
        const char* hand;
        const char* upcard;
        A advanced, typeA, typeB;
    } cases[] = {
        {"S2 S3 S4 D7 D9 CK C2 DJ HK C6", "S5", A::Discard, A::Discard, A::Discard},  // saves 5
        {"S2 S3 S4 D7 D9 CK C2 DJ HK C6", "SA", A::Pool, A::Pool, A::Discard},        // saves 1, lets a king go
        {"S2 S3 S4 D7 D9 HK C2 DJ C6 H10", "SK", A::Pool, A::Pool, A::Discard},       // saves nothing, pairs HK
        {"S2 S3 S4 D7 D9 CK C2 DJ HK C6", "D8", A::Discard, A::Discard, A::Discard},  // D7 D8 D9: saves 8
    };
    for (const Case& c : cases) {
        const std::pair<AIType, A> expected[] = {
            {AIType::Advanced, c.advanced}, {AIType::Intermediate_A, c.typeA}, {AIType::Intermediate_B, c.typeB}};
        for (auto [type, action] : expected) {
            Table t = DrawPosition(c.hand, c.upcard);
            Engine::Random rng(1);
            AIBase ai(t, 0, type, rng);
            EXPECT_EQ(ai.DrawCard(), action) << c.hand << " + " << c.upcard << " type " << static_cast<int>(type);
        }
    }
}

// Half the time the upcard, half the stock, and a pass only when a pass is allowed.
TEST(GinAI, TheBeginnerTossesACoin) {
    int upcards = 0, passes = 0;
    for (uint32_t seed = 1; seed <= 400; ++seed) {
        Table open = DrawPosition("S2 S3 S4 D7 D9 CK C2 DJ HK C6", "S5");
        Engine::Random rng(seed);
        AIBase ai(open, 0, AIType::Beginner, rng);
        const A a = ai.DrawCard();
        ASSERT_NE(a, A::Pass);
        upcards += a == A::Discard;
        Table first = Dealt("SA S2 S4 H6 H8 D3 D5 CJ CQ S10", "HA H2 H4 D6 D8 C3 C5 SJ SQ H10", "DK");
        AIBase nonDealer(first, 0, AIType::Beginner, rng);
        const A b = nonDealer.DrawCard();
        ASSERT_NE(b, A::Pool) << "the stock is closed";
        passes += b == A::Pass;
    }
    EXPECT_GT(upcards, 150);
    EXPECT_LT(upcards, 250);
    EXPECT_GT(passes, 150);
    EXPECT_LT(passes, 250);
}

TEST(GinAI, AnUpcardThatWouldBeThrownGainsNothing) {
    Table t = DrawPosition("S2 S3 S4 D7 D8 D9 C2 C3 C4 H6", "HK");
    Engine::Random rng(1);
    for (AIType type : {AIType::Advanced, AIType::Intermediate_B}) {
        AIBase ai(t, 0, type, rng);
        EXPECT_EQ(ai.EvaluateDrawCardFromDiscard(t.Seats[0].Cards), 0.0f);
        EXPECT_GT(ai.CurrentEp(), 0.0f) << "the first rating of the hand is kept";
        EXPECT_EQ(ai.DrawCard(), A::Pool);
    }
}

TEST(GinAI, EqualRatingsThrowTheEarlierCard) {
    // CK and DQ each leave the other as the one dead card, with nothing to wait for.
    Table t = SelectPosition("SA S2 S3 H4 H5 H6 D7 D8 D9 CK DQ");
    Engine::Random rng(1);
    AIBase ai(t, 0, AIType::Intermediate_A, rng);
    const AIEvaluateResult r = ai.EvaluateSelect(t.Seats[0].Cards);
    EXPECT_EQ(r.index, 9);
    EXPECT_GT(r.score, 0.0f);
}

// With every card seen the look-ahead rates each throw 0; the first card still counts, so a throw is named.
TEST(GinAI, ALookAheadWithNothingUnseenStillThrows) {
    Table t = SelectPosition("SA S2 S3 D7 D8 D9 SK HK C6 DA C3");
    Engine::Random rng(1);
    AIBase ai(t, 0, AIType::Advanced, rng);
    for (int c = 0; c < CardsInDeck; ++c)
        ai.RecordDiscard(static_cast<CardID>(c));
    const AIEvaluateResult r = ai.EvaluateSelectWithPrediction(t.Seats[0].Cards);
    EXPECT_EQ(r.index, 0);
    EXPECT_EQ(r.score, 0.0f);
    EXPECT_EQ(ai.Select().card, CardID::SA);
}

TEST(GinAI, TheBeginnerNeverThrowsTheCardItDrew) {
    EXPECT_EQ(AIBase::GetMinDeadWoodPointIndex(H("SA S2 S3 H4 H5 H6 D2 D5 H9 C8 CK")), CardID::H9);
}

TEST(GinAI, LiveCardsThatWouldImproveTheDeadOnes) {
    const CardMask all = (CardMask{1} << CardsInDeck) - 1;
    struct Case {
        const char* dead;
        int live;
    } cases[] = {
        {"SK HK", 2},                   // the other two kings
        {"S5 S6", 2},                   // the four and the seven
        {"SA S2", 1},                   // only the three
        {"SQ SK", 1},                   // only the jack
        {"S5 S7", 1},                   // the six between
        {"S5 S8", 0},                   // too far apart
        {"S5 H6", 0}, {"S5 S6 H5", 4},  // S4 S7, and D5 C5
    };
    for (const Case& c : cases)
        EXPECT_EQ(AIBase::EvaluateSelectHandSub1(Melds::MaskOf(H(c.dead)), all), c.live) << c.dead;
    // Seen cards are not live.
    EXPECT_EQ(AIBase::EvaluateSelectHandSub1(Melds::MaskOf(H("S5 S6")), all & ~Melds::Bit(CardID::S7)), 1);
}

TEST(GinAI, SeenCardsAreForgottenAtTheNextHand) {
    Table t = DrawPosition("S2 S3 S4 D7 D9 CK C2 DJ HK C6", "S5");
    Engine::Random rng(1);
    AIBase ai(t, 0, AIType::Advanced, rng);
    ai.RecordDiscard(CardID::H7);
    EXPECT_FALSE(ai.IsRemaining(CardID::H7));
    ai.DrawCard();
    EXPECT_FALSE(ai.IsRemaining(CardID::S2)) << "its own hand is seen";
    EXPECT_TRUE(ai.IsRemaining(CardID::S5));
    ai.BeginRound();
    EXPECT_TRUE(ai.IsRemaining(CardID::H7));
    EXPECT_EQ(ai.CurrentEp(), -1.0f);
}

// Fixed positions and what each mind throws, so that a changed weight shows. In the first, the dead cards are SK HK
// C6 DA C3. Throwing a king lowers the dead wood most (to 20, nothing to wait for). Breaking the run of aces
// instead (throwing S2, dead wood 34) leaves three pairs, SA-DA, S3-C3 and SK-HK, with six unseen cards that would
// match them. Type A weighs dead wood more (15 to 10) and throws the king: 0.48 against 0.45; type B weighs the
// waits more (12 to 10) and throws S2: 0.378 against 0.371 for the six, the next best. The strongest, looking a
// draw ahead, keeps the kings and the run and throws the six.
TEST(GinAI, ThrowsInFixedPositions) {
    struct Case {
        const char* hand;
        const char* advanced;
        const char* typeA;
        const char* typeB;
        const char* beginner;
    } cases[] = {
        {"SA S2 S3 D7 D8 D9 SK HK C6 DA C3", "C6", "SK", "S2", "SK"},
        // The lone king and queen leave the same: the earlier goes. The beginner, by dead wood alone, breaks up the
        // nine and ten of diamonds instead, which come first in its hand.
        {"SA S2 S3 H4 H5 H6 D9 D10 CK C2 HQ", "CK", "CK", "CK", "D10"},
    };
    for (const Case& c : cases) {
        Table t = SelectPosition(c.hand);
        const std::pair<AIType, const char*> expected[] = {{AIType::Advanced, c.advanced},
                                                           {AIType::Intermediate_A, c.typeA},
                                                           {AIType::Intermediate_B, c.typeB},
                                                           {AIType::Beginner, c.beginner}};
        for (auto [type, card] : expected) {
            Engine::Random rng(1);
            AIBase ai(t, 0, type, rng);
            const ActionSelect s = ai.Select();
            EXPECT_EQ(s.action, ActionSelect::ActionType::Discard);
            EXPECT_EQ(CardName(s.card), card) << c.hand << " type " << static_cast<int>(type);
        }
    }
}

}  // namespace
}  // namespace Tavirone::GinRummy
