#include <gtest/gtest.h>

#include "games/hearts/ai.h"
#include "games/hearts/hearts_test_util.h"

namespace Tavirone::Hearts {
namespace {

using Testing::Dealt;
using Testing::H;

TEST(HeartsMind, ParametersByType) {
    for (int type = 0; type < 12; ++type) {
        const auto p = AIBase::Params::ForType(type);
        EXPECT_EQ(p.TypeChangeCards, type >= 6 ? 1 : 0) << type;
        EXPECT_EQ(p.TypeChangeSpades, type % 2) << type;
        EXPECT_EQ(p.TypeShootTheMoon, type == 5 || type == 11 ? 1 : 0) << type;
        EXPECT_FLOAT_EQ(p.ThresholdRemainJudge, 4.0f);
        EXPECT_FLOAT_EQ(p.ThresholdRemainJudge2, 3.0f);
    }
}

std::array<Hand, SeatCount> Hands(const char* mine) {
    // The rest of the pack goes round the other seats.
    Hand own = H(mine);
    std::array<Hand, SeatCount> hands;
    hands[0] = own;
    int seat = 1;
    for (int i = 0; i < CardsInDeck; ++i) {
        const CardID c = static_cast<CardID>(i);
        if (Tricks::Holds(own, c)) continue;
        hands[seat].push_back(c);
        if (hands[seat].size() == HandSize) ++seat;
    }
    return hands;
}

TEST(HeartsMind, EstimatesShareWhatIsOutAndMarkVoids) {
    Table t = Dealt(Hands("D2 S2 S3 S4 S5 S6 S7 S8 S9 S10 SJ SQ SK"), {}, 4);
    AIBase ai(t, 0, 0);
    ai.FirstSetAIContext();
    EXPECT_EQ(ai.RemainingSuitNum(Suit::Diamond), 12);
    EXPECT_FLOAT_EQ(ai.Memory().ExpectedAt(0, Suit::Diamond), 4.0f);
    EXPECT_FLOAT_EQ(ai.Memory().ExpectedAt(0, Suit::Spade), 1.0f / 3.0f) << "a real division";
    // Seat 1 leads a club, seat 2 discards a heart: seat 2 is void in clubs, the others share what is out.
    t.Info.Tricks.BeginRound(1);
    t.Info.IsHeartBreak = true;
    ASSERT_TRUE(t.Info.Tricks.Play(1, CardID::C3, H("C3"), [](auto, auto, auto&) { return true; }));
    ai.SetAIContext(1, CardID::C3);
    ASSERT_TRUE(t.Info.Tricks.Play(2, CardID::H5, H("H5"), [](auto, auto, auto&) { return true; }));
    ai.SetAIContext(2, CardID::H5);
    EXPECT_FLOAT_EQ(ai.Memory().ExpectedAt(1, Suit::Club), -1.0f);
    EXPECT_FLOAT_EQ(ai.Memory().ExpectedAt(0, Suit::Club), 12.0f / 2.0f);
    EXPECT_FLOAT_EQ(ai.Memory().ExpectedAt(2, Suit::Club), 12.0f / 2.0f);
    EXPECT_FALSE(ai.IsRemaining(CardID::H5));
    EXPECT_EQ(ai.RemainingSuitNum(Suit::Heart), 12);
}

TEST(HeartsMind, MoonModeDecisions) {
    struct Case {
        const char* hand;
        bool before, after;
    } cases[] = {
        {"HA HK HQ S2 S3 S4 D5 D6 D7 C8 C9 C10 CJ", true, true},
        {"HA H2 H3 H4 C2 C3 C4 C5 C6 C7 S2 D2 D3", true, false},  // four hearts, six clubs
        {"HA H2 H3 H4 H5 C2 C3 C4 C5 C6 C7 S2 D2", false, false},
        {"HA S2 S3 S4 S5 S6 S7 S8 D2 D3 C2 C3 C4", true, true},   // seven spades
        {"HA S2 S3 S4 S5 S6 S7 D4 D2 D3 C2 C3 C4", true, false},  // six spades
        {"HK HQ HJ S2 S3 S4 S5 S6 S7 D2 D3 C2 C3", false, false},
    };
    for (const Case& c : cases)
        for (int type = 0; type < 12; ++type)
            for (bool rule : {true, false}) {
                Rules rules;
                rules.IsShootTheMoon = rule;
                Table t = Dealt(Hands(c.hand), rules);
                AIBase ai(t, 0, type);
                const bool may = rule && type != 5 && type != 11;
                ai.JudgeShootTheMoonModeBeforeChange();
                EXPECT_EQ(ai.IsStmMode(), may && c.before) << c.hand << " type " << type;
                ai.JudgeShootTheMoonModeAfterChange();
                EXPECT_EQ(ai.IsStmMode(), may && c.after) << c.hand << " type " << type;
            }
}

TEST(HeartsMind, Passes) {
    struct Case {
        const char* hand;
        bool moon;
        const char* pass;  // empty: any three distinct cards of the hand
    } cases[] = {
        {"HA H2 D3 D4 D5 D6 D7 D8 D9 D10 DJ DQ C7", true, "H2 C7 D3"},
        {"HA HK HQ S9 S3 D8 D2 C5 C6 C7 C8 C9 C10", true, "D2 S3 D8"},  // no low hearts to shed first
        {"HA H2 H3 H4 H5 H6 H7 H8 H9 H10 HJ HQ HK", false, ""},
    };
    for (const Case& c : cases) {
        Rules rules;
        rules.IsShootTheMoon = c.moon;
        Table t = Dealt(Hands(c.hand), rules);
        AIBase ai(t, 0, 0);
        ai.SetStmModeForTest(c.moon);
        const Hand pass = ai.ChangeCards();
        if (*c.pass) {
            EXPECT_EQ(pass, H(c.pass)) << c.hand;
        }
        EXPECT_TRUE(t.SetPass(0, pass)) << c.hand;
    }
}

TEST(HeartsMind, QueenAwareSpadesWantTheQueenPassed) {
    // The queen and the two as the only spades: keeping neither the queen, the king nor the ace is what counts.
    Table t = Dealt(Hands("SQ S2 D3 D4 D5 D6 D7 C8 C9 C10 CJ CQ CK"));
    AIBase queenAware(t, 0, 0);
    const float passQueen = queenAware.EvaluateKeptHand(H("S2 D3 D4 D5 D6 D7 C8 C9 C10 CJ"));
    const float keepQueen = queenAware.EvaluateKeptHand(H("SQ S2 D4 D5 D6 D7 C8 C9 C10 CJ"));
    EXPECT_GT(passQueen, keepQueen);
    EXPECT_TRUE(Tricks::Holds(queenAware.ChangeCards(), CardID::SQ));
    // A keep-spades mind values every spade it keeps.
    AIBase keeper(t, 0, 1);
    EXPECT_GT(keeper.EvaluateKeptHand(H("SQ S2 D4 D5 D6 D7 C8 C9 C10 CJ")),
              keeper.EvaluateKeptHand(H("S2 D3 D4 D5 D6 D7 C8 C9 C10 CJ")));
}

TEST(HeartsMind, MoonAlert) {
    Table t = Dealt(Hands("S2 S3 S4 S5 S6 S7 S8 S9 S10 D2 D3 D4 D5"), {}, 4);
    t.Info.IsHeartBreak = true;
    AIBase ai(t, 0, 0);
    ai.FirstSetAIContext();
    t.Seats[2].Havings = H("HA H2 H3 H4 H5 H6 H7 H8 H9 H10 HJ HQ C2 C3 C4 C5");
    t.Info.Tricks.BeginRound(0);
    ai.EvaluateCard(CardID::S2);
    EXPECT_EQ(ai.StmAlertLevel(), 4);
    EXPECT_EQ(ai.StmAlertPlayer(), 2);
    t.Seats[1].Havings = H("HK");
    ai.EvaluateCard(CardID::S2);
    EXPECT_EQ(ai.StmAlertLevel(), 0) << "two seats have points";
    EXPECT_EQ(ai.StmAlertPlayer(), -1);
}

TEST(HeartsMind, LeadsASideSuitTheOthersStillHold) {
    // The queen is out and every opponent is thought to hold four diamonds: the diamond lead is worth 1 before the
    // rest of the hand is counted (80 of 100), and the lowest club only half as three clubs each is too few.
    Table t = Dealt(Hands("D2 S2 S3 S4 S5 S6 S7 S8 S9 C2 C3 C4 C5"), {}, 4);
    AIBase ai(t, 0, 0);
    ai.FirstSetAIContext();
    t.Info.Tricks.BeginRound(0);
    EXPECT_FLOAT_EQ(ai.Memory().ExpectedAt(2, Suit::Diamond), 4.0f);
    EXPECT_GE(ai.EvaluateCard(CardID::D2), 0.8f);
    EXPECT_LE(ai.EvaluateCard(CardID::D2), 1.0f);
    EXPECT_FLOAT_EQ(ai.Memory().ExpectedAt(2, Suit::Club), 3.0f);
    // a = half of the five of clubs = (1 + 8/12) / 2, so the value stays under 0.8 * 0.834 + 0.2.
    EXPECT_LT(ai.EvaluateCard(CardID::C5), 0.8f * (1.0f + 8.0f / 12.0f) / 2.0f + 0.2f + 1e-6f);
}

TEST(HeartsMind, MiddleSeatNeverTakesTheQueen) {
    Table t = Dealt(Hands("SA SK S2 S3 D2 D3 D4 D5 D6 D7 D8 D9 D10"), {}, 4);
    AIBase me(t, 0, 0);
    me.FirstSetAIContext();
    // Seat 2 leads spades, seat 3 drops the queen; seat 0 plays third with the ace, king, three and two.
    auto any = [](auto, auto, auto&) { return true; };
    t.Info.Tricks.BeginRound(2);
    t.Info.Tricks.Play(2, CardID::S9, H("S9"), any);
    t.Info.Tricks.Play(3, CardID::SQ, H("SQ"), any);
    const CardID choice = me.Select();
    EXPECT_TRUE(choice == CardID::S2 || choice == CardID::S3) << CardName(choice);
}

// Fixed positions and the value the seat's tactic gives one card: a changed weight or a reordered row shows here.
// Seat 0 decides; the others' cards are put on the table as written.
TEST(HeartsMind, TacticValuesInFixedPositions) {
    struct Case {
        const char* what;
        const char* hand;
        int leader;
        const char* before;  // the cards played before seat 0, in turn from the leader
        bool broken, moon;
        CardID card;
        float value;
    };
    const float low6 = 8.0f / 12, low9 = 5.0f / 12;  // low-card value (13 - strength) / 12: the two 1, the ace 0
    const Case cases[] = {
        {"middle seat, hearts on the table, taken with a low card", "H6 H3 S2 S3 S4 S5 S6 D2 D3 D4 D5 D6 D7", 2,
         "H4 H2", true, false, CardID::H6, low6 / 10 + 0.1f},
        {"middle seat, hearts on the table: toss a heart under them", "H6 H3 S2 S3 S4 S5 S6 D2 D3 D4 D5 D6 D7", 2,
         "H4 H5", true, false, CardID::H3, 0.5f},
        {"last seat, hearts on the table, taken only if it must", "H6 S2 S3 S4 S5 S6 S7 D2 D3 D4 D5 D6 D7", 1,
         "H4 H2 H3", true, false, CardID::H6, 0.1f},
        {"middle seat, the first trick is clean: take it", "C9 C2 S2 S3 S4 S5 S6 D2 D3 D4 D5 D6 D7", 2, "C5 C3", false,
         false, CardID::C9, 0.5f},
        {"middle seat, hearts unbroken: a heart goes at 0.3 while a high one stays",
         "H9 HK S2 S3 S4 S5 S6 C2 C3 C4 C5 C6 C7", 2, "D5 D3", false, false, CardID::H9, 0.3f},
        {"moon, last seat, a clean trick is not needed: go low", "C9 S2 S3 S4 S5 S6 S7 D2 D3 D4 D5 D6 D7", 1,
         "C5 C3 C4", false, true, CardID::C9, low9},
        {"moon, middle seat, every trick must be won", "C2 C9 S2 S3 S4 S5 S6 D2 D3 D4 D5 D6 D7", 2, "C5 C3", false,
         true, CardID::C2, 0.0f},
        {"moon, last seat, points taken as cheaply as possible", "H6 S2 S3 S4 S5 S6 S7 D2 D3 D4 D5 D6 D7", 1,
         "H4 H2 H3", true, true, CardID::H6, 0.9f * low6 + 0.1f},
    };
    auto any = [](auto, auto, auto&) { return true; };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Table t = Dealt(Hands(c.hand), {}, 4);
        t.Info.IsHeartBreak = c.broken;
        AIBase ai(t, 0, 0);
        ai.FirstSetAIContext();
        ai.SetStmModeForTest(c.moon);
        t.Info.Tricks.BeginRound(c.leader);
        int seat = c.leader;
        for (CardID played : H(c.before)) {
            ASSERT_TRUE(t.Info.Tricks.Play(seat, played, H(CardName(played)), any));
            seat = (seat + 1) % SeatCount;
        }
        ASSERT_EQ(seat, 0) << "seat 0 decides";
        EXPECT_NEAR(ai.TacticValue(c.card), c.value, 1e-5f);
    }
}

}  // namespace
}  // namespace Tavirone::Hearts
