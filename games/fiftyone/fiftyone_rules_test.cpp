/*
 * Holds the game's rules to worked numbers, with no scene involved. The first tests feed hands
 * straight to the scoring and judging functions. The table tests then drive a Table through its
 * turn order: begin the game and a round, make a choice, answer a declaration if one is offered,
 * end the turn, and after a declared end judge and close the round. A refused call is as much a
 * part of these tests as an accepted one, and many go on with the same table to show that the
 * refusal used nothing up. Random numbers are seeded, and the last tests cover tap selection and
 * the computer seat's waiting, with a clock the test moves by hand.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/random.h"
#include "games/fiftyone/fiftyone_test_util.h"
#include "games/fiftyone/players.h"

namespace Tavirone::Fiftyone {
namespace {

using namespace Testing;

TEST(FiftyoneRules, CardValuesOneSuitAndTheHandTotal) {
    struct Case {
        const char* hand;
        bool sameSuit;
        int score;
    };
    // GetScore adds the cards without looking at suits, and IsSameSuit is a separate question, so
    // a mixed hand has a total too. The joker counts 11 like an ace: joker, ace, king, queen and
    // jack make 11 + 11 + 30 = 52, the highest one-suit total, which is brought down to 51.
    const Case cases[] = {
        {"SA SK SQ SJ S10", true, 51},    {"Joker SA SK SQ SJ", true, 51},  // 52 counts as 51
        {"Joker SA SK SQ HJ", false, 51},                                   // the total alone would still be 51
        {"Joker H2 H3 H4 H5", true, 25},                                    // the suit comes from the second card
        {"H2 Joker H3 H4 H5", true, 25},  {"D2 D3 D4 D5 D7", true, 21},    {"C2 C3 C4 C5 S6", false, 20},
        {"SA HA DA CA Joker", false, 55},  // mixed totals above 52 are returned as they are
        {"S9 S8 S7 S6 S5", true, 35},
    };
    for (const Case& c : cases) {
        const Hand hand = H(c.hand);
        EXPECT_EQ(IsSameSuit(hand), c.sameSuit) << c.hand;
        EXPECT_EQ(GetScore(hand), c.score) << c.hand;
        // HandValue joins the two answers: a mixed hand is worth 0 whatever its total, so the four
        // aces with the joker give a score of 55 but a value of 0.
        EXPECT_EQ(HandValue(hand), c.sameSuit ? c.score : 0) << c.hand;
    }
    EXPECT_EQ(CardScore(CardID::HA), 11);
    EXPECT_EQ(CardScore(CardID::Joker), 11);
    EXPECT_EQ(CardScore(CardID::DK), 10);
    EXPECT_EQ(CardScore(CardID::CJ), 10);
    EXPECT_EQ(CardScore(CardID::S10), 10);
    EXPECT_EQ(CardScore(CardID::H2), 2);
}

// Every five-card hand of the 53: 8,008 of one suit, of which the 5,148 without the joker are the flushes of poker
// (straight flushes included); one-suit scores run from 20 to 51 and exactly 48 hands score 51.
TEST(FiftyoneRules, EveryFiveCardHandCountedAgainstTheKnownFigures) {
    // The lowest and highest start beyond any one-suit score, so the first such hand replaces
    // both.
    int hands = 0, oneSuit = 0, oneSuitNoJoker = 0, of51 = 0, lowest = 99, highest = 0;
    Hand h(5);
    // Each index starts above the one before it, so every set of five cards comes up once, in
    // rising order: 53 choose 5 is 2,869,685.
    for (int a = 0; a < DeckCardNum; ++a)
        for (int b = a + 1; b < DeckCardNum; ++b)
            for (int c = b + 1; c < DeckCardNum; ++c)
                for (int d = c + 1; d < DeckCardNum; ++d)
                    for (int e = d + 1; e < DeckCardNum; ++e) {
                        h = {static_cast<CardID>(a), static_cast<CardID>(b), static_cast<CardID>(c),
                             static_cast<CardID>(d), static_cast<CardID>(e)};
                        ++hands;
                        if (!IsSameSuit(h)) continue;
                        ++oneSuit;
                        // The joker has the highest card number, so in a rising hand it can only
                        // be the last card, and testing e alone is enough.
                        if (e != static_cast<int>(CardID::Joker)) ++oneSuitNoJoker;
                        const int s = GetScore(h);
                        lowest = std::min(lowest, s);
                        highest = std::max(highest, s);
                        if (s == TopScore) ++of51;
                    }
    EXPECT_EQ(hands, 2869685);
    // Per suit there are 1,287 hands of five from thirteen cards, and 715 of four with the joker
    // as fifth: 4 × (1,287 + 715) = 8,008.
    EXPECT_EQ(oneSuit, 8008);
    EXPECT_EQ(oneSuitNoJoker, 5148);
    // The lowest is 2 + 3 + 4 + 5 + 6; with the joker the least is already 11 + 2 + 3 + 4 + 5 =
    // 25.
    EXPECT_EQ(lowest, 20);
    EXPECT_EQ(highest, 51);
    // Twelve a suit: the ace with all four ten-point cards, the joker with those four, the joker
    // and ace with three of them (4 ways, 52 counted as 51), and the joker and ace with two of
    // them and the nine (6 ways).
    EXPECT_EQ(of51, 48);
}

// The hands, rankings and points are all indexed by seat, and the declarer is a seat number as
// well.
struct JudgeCase {
    const char* what;
    std::vector<Hand> hands;
    int declarer;
    std::vector<int> rankings;
    std::vector<int> points;
};

TEST(FiftyoneRules, TheRoundJudgedByPlaceAndPoints) {
    // Points are the hand's value, plus 5 for first place and 10 more for a stop, so a stop at 51
    // earns 66. A declarer who calls and is not alone at the top loses 51 and goes last, even
    // behind mixed hands: the tied call of 40 gives 40 - 51 = -11, while the other 40 wins with
    // 45. Among equal values the joker's holder ranks below the others; without a joker, equal
    // seats share a place, as the rankings 2, 4, 1, 2 show.
    const JudgeCase cases[] = {
        {"a call with 45 wins",
         {H("Joker D9 D8 D7 D5"), H("S2 H3 D4 C5 S6"), H("HA HK HQ H9 H5"), H("CK CQ C9 C7 C4")},
         2,
         {3, 4, 1, 2},
         {40, 0, 50, 40}},
        {"a tied call of 40 fails",
         {H("D9 D8 D7 D10 D4"), H("S2 H3 D5 C5 S6"), H("HK HQ HJ H6 H4"), H("CK CQ C9 C7 C4")},
         2,
         {2, 3, 4, 1},
         {38, 0, -11, 45}},
        {"a stop keeps first place against another 51",
         {H("SA SK SQ SJ S10"), H("Joker H3 D4 C5 S6"), H("HA HK HQ HJ H10"), H("D2 C3 S4 H5 D6")},
         2,
         {2, 4, 1, 3},
         {51, 0, 66, 0}},
        {"two tied behind the winner, the joker's holder one place below",
         {H("S2 H3 D7 C5 S6"), H("Joker D2 D3 D4 D5"), H("HA HK HQ HJ H9"), H("C2 C3 C4 C6 C10")},
         2,
         {4, 3, 1, 2},
         {0, 25, 55, 25}},
        {"three mixed hands scoring 0, the joker's holder two places below",
         {H("S2 H3 D4 C5 S6"), H("Joker D2 C3 S4 H5"), H("HA HK HQ HJ H9"), H("C2 S3 H4 D5 C6")},
         2,
         {2, 4, 1, 2},
         {0, 0, 55, 0}},
        {"a beaten call, three seats",
         {H("SA SK SQ S2 S3"), H("HA HK HQ HJ H2"), H("C2 C3 C4 C5 C7")},
         0,
         {3, 1, 2},
         {36 - 51, 48, 21}},
    };
    for (const JudgeCase& c : cases) {
        const auto judged = JudgeAfterRound(c.hands, c.declarer);
        // The loop below takes its bound from the judged seats and indexes the expected values
        // with it, so a wrong size has to end the test here.
        ASSERT_EQ(judged.size(), c.hands.size()) << c.what;
        for (size_t s = 0; s < judged.size(); ++s) {
            EXPECT_EQ(judged[s].Ranking, c.rankings[s]) << c.what << ", seat " << s;
            EXPECT_EQ(judged[s].PointTemp, c.points[s]) << c.what << ", seat " << s;
        }
    }
}

// ---- the table -------------------------------------------------------------------------------------------------

// The turn seat is handed four spades worth 41 and the field the spade 10, which it takes for a stop at 51: the
// quickest way to end a round whose play a test does not look at.
void StopNow(Table& t) {
    // Works for whichever seat is to choose. The hand and field are overwritten without touching
    // the pool or the other hands, so the same card may then lie in two places; count no cards
    // after this.
    const int seat = t.TurnUid();
    t.Seats[static_cast<size_t>(seat)].Cards = H("SA SK SQ SJ S9");
    t.Field = H("S10 H2 H3 H4 H5");
    // Index 4 is the nine, traded for the ten at field index 0: 50 becomes 51, the one score for
    // which a stop is accepted.
    ASSERT_TRUE(t.Change(seat, 4, 0));
    ASSERT_TRUE(t.Declare(seat, DeclareAnswer::Stop));
}

TEST(FiftyoneTable, DealsBlocksOfFiveAndRefusesABadOrder) {
    Table t;
    ASSERT_TRUE(t.BeginGame(4, 5, 0));
    std::vector<int> order(DeckCardNum);
    for (int i = 0; i < DeckCardNum; ++i)
        order[static_cast<size_t>(i)] = i;
    // Card 3 now stands twice and card 7 is gone while the length is still 53, so a check of the
    // size alone would let this order through.
    std::vector<int> bad = order;
    bad[7] = 3;
    EXPECT_FALSE(t.BeginRound(bad)) << "a card twice";
    EXPECT_FALSE(t.BeginRound(std::vector<int>(order.begin(), order.end() - 1))) << "the joker missing";
    // With the cards in number order the deal can be read off: seats 0 to 3 take cards 0 to 19,
    // the field 20 to 24, and the pool keeps 25 to 52. That it succeeds also shows the two refused
    // orders left the table ready for a round.
    ASSERT_TRUE(t.BeginRound(order));
    EXPECT_EQ(t.HandOf(0), H("SA S2 S3 S4 S5")) << "consecutive blocks, not one card a seat in turn";
    EXPECT_EQ(t.HandOf(3), H("H3 H4 H5 H6 H7"));
    EXPECT_EQ(t.Field, H("H8 H9 H10 HJ HQ"));
    EXPECT_EQ(t.Pool.size(), 28u);
    EXPECT_EQ(t.Pool.back(), CardID::Joker) << "the last of the order is drawn first";
    EXPECT_TRUE(t.Discard.empty());
    EXPECT_FALSE(t.BeginRound(order)) << "while a round is being played";

    for (int players : {2, 6, 9})
        EXPECT_FALSE(Table().BeginGame(players, 5, 0)) << players << " seats";
    for (int players : {3, 5}) {
        Table u;
        ASSERT_TRUE(u.BeginGame(players, 3, 0));
        ASSERT_TRUE(u.BeginRound(order));
        // 53 cards less the field's five leave 48, and each seat takes five more: 33 remain with
        // three seats, 23 with five.
        EXPECT_EQ(u.Pool.size(), static_cast<size_t>(48 - 5 * players)) << players << " seats";
    }
}

TEST(FiftyoneTable, EachRoundStartsOneSeatOnAndLapsAreCounted) {
    Table t;
    ASSERT_TRUE(t.BeginGame(3, 5, 2));
    Engine::Random rng(3);
    int expected = 0;  // the seat after the random one
    for (int round = 1; round <= 5; ++round) {
        ASSERT_TRUE(t.BeginRound(rng.ShuffledIndices(DeckCardNum)));
        EXPECT_EQ(t.TurnUid(), expected) << "round " << round;
        EXPECT_EQ(t.Info.TurnCount, 0);
        // Three turns of changes make the first lap; a fourth seat's turn is in the second.
        for (int turn = 0; turn < 4; ++turn) {
            const int seat = t.TurnUid();
            EXPECT_EQ(t.Info.TurnCount, turn / 3) << "turn " << turn;
            ASSERT_TRUE(t.Change(seat, 0, 0));
            // The deal is shuffled, so an exchange may happen to make a one-suit hand; the offer
            // is then answered before the turn is ended.
            if (t.CurrentPhase() == Phase::Declare) {
                ASSERT_TRUE(t.Declare(seat, DeclareAnswer::Continue));
            }
            ASSERT_TRUE(t.EndTurn(rng));
            EXPECT_EQ(t.TurnUid(), (seat + 1) % 3);
        }
        // The stop comes on the fifth turn, made by the seat after the round's starter. The next
        // round starts with that same seat, not the one after it, so the start follows the
        // previous starter and not who declared.
        StopNow(t);
        ASSERT_TRUE(t.Judge());
        ASSERT_TRUE(t.EndRound());
        expected = (expected + 1) % 3;
    }
    EXPECT_FALSE(t.BeginRound(rng.ShuffledIndices(DeckCardNum))) << "the game is over";
}

TEST(FiftyoneTable, ChangeAndChangeAllKeepEveryCardsPlace) {
    Table t = Dealt({H("SA S3 HK D4 C9"), H("S2 H3 D5 C5 S6"), H("D2 C3 S4 H5 D6")}, H("SK SQ SJ H10 D10"));
    EXPECT_FALSE(t.Change(1, 0, 0)) << "not its turn";
    EXPECT_FALSE(t.Change(0, 5, 0)) << "past the hand";
    EXPECT_FALSE(t.Change(0, 0, -1)) << "before the field";
    // Succeeds after three refusals, so a refused exchange does not spend the turn's choice. The
    // king at hand index 2 and the queen at field index 1 trade places, and each takes the other's
    // index.
    const auto r = t.Change(0, 2, 1);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->Sent, CardID::HK);
    EXPECT_EQ(r->Taken, CardID::SQ);
    EXPECT_EQ(t.HandOf(0), H("SA S3 SQ D4 C9"));
    EXPECT_EQ(t.Field, H("SK HK SJ H10 D10"));
    EXPECT_FALSE(r->IsDeclarable);
    EXPECT_EQ(t.CurrentPhase(), Phase::TurnEnd);
    EXPECT_FALSE(t.ChangeAll(0)) << "one choice a turn";

    Engine::Random rng(1);
    ASSERT_TRUE(t.EndTurn(rng));
    ASSERT_TRUE(t.ChangeAll(1));
    EXPECT_EQ(t.HandOf(1), H("SK HK SJ H10 D10"));
    EXPECT_EQ(t.Field, H("S2 H3 D5 C5 S6"));
}

TEST(FiftyoneTable, OneReleaseATurnAndNoPassAfterIt) {
    Table t = Dealt(MixedHands(4), H("SK SQ SJ H10 D10"), 1);
    EXPECT_TRUE(t.IsPassAllowed(1)) << "a computer seat may pass in the first lap";
    // A copy, because the release draws from the pool itself.
    const Hand pool = t.Pool;
    const auto r = t.Release(1);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->Discarded, H("SK SQ SJ H10 D10"));
    EXPECT_EQ(t.Discard, H("SK SQ SJ H10 D10")) << "in field order";
    const Hand fresh = {pool[pool.size() - 1], pool[pool.size() - 2], pool[pool.size() - 3], pool[pool.size() - 4],
                        pool[pool.size() - 5]};
    EXPECT_EQ(t.Field, fresh) << "the field's first card was the pool's last";
    EXPECT_EQ(t.Pool.size(), pool.size() - 5);
    EXPECT_EQ(t.CurrentPhase(), Phase::Select) << "the same seat chooses again";
    EXPECT_EQ(t.TurnUid(), 1);
    EXPECT_FALSE(t.Release(1)) << "a second release";
    EXPECT_FALSE(t.Pass(1)) << "a pass after a release";
    EXPECT_FALSE(t.IsPassAllowed(1));
    ASSERT_TRUE(t.ChangeAll(1));
    ASSERT_EQ(t.HandOf(1), H("Joker CK CQ CJ C10")) << "the pool's top five, the joker first";
    // The joker and four clubs make 51, yet playing on is accepted: a declaration is offered,
    // never forced.
    ASSERT_TRUE(t.Declare(1, DeclareAnswer::Continue));
    Engine::Random rng(2);
    ASSERT_TRUE(t.EndTurn(rng));
    ASSERT_TRUE(t.Pass(2)) << "the next seat's turn starts afresh";
    EXPECT_EQ(t.SeatOf(2).PassCount, 1);
}

TEST(FiftyoneTable, TheHumanPassesOnlyFromTheSecondLap) {
    Table t = Dealt(MixedHands(3), H("SK SQ SJ H10 D10"), 0);
    Engine::Random rng(4);
    EXPECT_FALSE(t.IsPassAllowed(0));
    EXPECT_FALSE(t.Pass(0)) << "the human in the first lap";
    ASSERT_TRUE(t.Change(0, 0, 0));
    ASSERT_TRUE(t.EndTurn(rng));
    // Seats 1 and 2 pass in the same first lap in which seat 0 was refused, so the limit is the
    // human's alone.
    ASSERT_TRUE(t.Pass(1));
    ASSERT_TRUE(t.EndTurn(rng));
    ASSERT_TRUE(t.Pass(2));
    ASSERT_TRUE(t.EndTurn(rng));
    EXPECT_EQ(t.Info.TurnCount, 1);
    EXPECT_TRUE(t.Pass(0)) << "the second lap";
}

TEST(FiftyoneTable, ADeclarationFollowsAnExchangeOnly) {
    // Seat 0 is dealt a hand of one suit: nothing to declare until it exchanges.
    Table t = Dealt({H("HA HK HQ HJ H2"), H("S2 H3 D5 C5 S6"), H("D2 C3 S4 H5 D6")}, H("H10 SQ SJ S10 D10"), 0);
    EXPECT_FALSE(t.Declare(0, DeclareAnswer::Call)) << "a dealt hand";
    // Even an exchange that keeps the suit offers it, and the kind must fit the score.
    ASSERT_TRUE(t.Change(0, 4, 0));
    ASSERT_EQ(t.CurrentPhase(), Phase::Declare);
    // The hand was worth 43 as dealt and is 51 with the ten in place of the two. The refusals here
    // leave the offer open, so the right answer still counts afterwards.
    EXPECT_FALSE(t.Declare(0, DeclareAnswer::Call)) << "51 is a stop";
    EXPECT_FALSE(t.Declare(1, DeclareAnswer::Stop)) << "not the declarer";
    const auto r = t.Declare(0, DeclareAnswer::Stop);
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->IsRoundOver);
    EXPECT_EQ(t.CurrentPhase(), Phase::RoundOver);
    Engine::Random rng(1);
    EXPECT_FALSE(t.EndTurn(rng)) << "nobody gets a last turn";
    ASSERT_TRUE(t.Judge());
    EXPECT_EQ(t.SeatOf(0).Ranking, 1);
    EXPECT_EQ(t.SeatOf(0).PointTemp, 51 + 10 + 5);

    Table u = Dealt({H("HA HK HQ HJ C2"), H("S2 H3 D5 C5 S6"), H("D2 C3 S4 H5 D6")}, H("H2 SQ SJ S10 D10"), 0);
    ASSERT_TRUE(u.Change(0, 4, 0));
    EXPECT_FALSE(u.Declare(0, DeclareAnswer::Stop)) << "43 is a call";
    ASSERT_TRUE(u.Declare(0, DeclareAnswer::Continue));
    EXPECT_EQ(u.CurrentPhase(), Phase::TurnEnd);
}

struct Refill {
    int players;
    size_t discards;
};

TEST(FiftyoneTable, TheDiscardsButTheTopGoBackOnTopOfThePool) {
    // Five seats: the pool starts with 23; after the fourth release it holds 3 and the turn's end refills it to 22.
    Table t = Dealt(MixedHands(5), H("SK SQ SJ H10 D10"), 1);
    Engine::Random rng(5);
    // Each release draws five, taking the pool from 23 to 18, 13, 8 and 3. The first three turns
    // end without a refill, so 8 cards are still enough.
    for (int r = 0; r < 4; ++r) {
        const int seat = t.TurnUid();
        ASSERT_TRUE(t.Release(seat));
        ASSERT_TRUE(t.ChangeAll(seat));
        if (t.CurrentPhase() == Phase::Declare) {
            ASSERT_TRUE(t.Declare(seat, DeclareAnswer::Continue));
        }
        if (r < 3) {
            const auto e = t.EndTurn(rng);
            ASSERT_TRUE(e);
            EXPECT_FALSE(e->IsRecycled) << "a pool of " << t.Pool.size();
        }
    }
    ASSERT_EQ(t.Pool.size(), 3u);
    ASSERT_EQ(t.Discard.size(), 20u);
    // Both are copied before the turn ends, since the refill changes the pool and the discards.
    const Hand oldPool = t.Pool;
    const CardID top = t.Discard.back();
    const auto e = t.EndTurn(rng);
    ASSERT_TRUE(e);
    EXPECT_TRUE(e->IsRecycled);
    // Of the 20 discards the top one stays, so 3 + 19 = 22.
    EXPECT_EQ(t.Pool.size(), 22u);
    EXPECT_EQ(t.Discard, Hand{top});
    EXPECT_TRUE(std::equal(oldPool.begin(), oldPool.end(), t.Pool.begin())) << "the old pool stays at the bottom";

    // A discard pile of one card moves nothing, though the refill is reported.
    Table u = Dealt(MixedHands(3), H("SK SQ SJ H10 D10"), 1);
    // The pool's first card becomes the only discard, and the erase below removes it from the pool
    // with 28 more, leaving 4 of 33 and no card in both piles.
    u.Discard = {u.Pool.front()};
    u.Pool.erase(u.Pool.begin(), u.Pool.begin() + 29);
    ASSERT_EQ(u.Pool.size(), 4u);
    ASSERT_TRUE(u.Pass(1));
    const auto f = u.EndTurn(rng);
    ASSERT_TRUE(f);
    EXPECT_TRUE(f->IsRecycled);
    EXPECT_EQ(u.Pool.size(), 4u);
    EXPECT_EQ(u.Discard.size(), 1u);
}

TEST(FiftyoneTable, TotalsAndTheGameWinnerTiesToTheLowerSeat) {
    Table t;
    ASSERT_TRUE(t.BeginGame(3, 3, 0));
    Engine::Random rng(6);
    // One row a round, one column a seat: 20 + 10 + 0 and 30 + 0 + 0 tie at 30, and -11 + 25 + 15
    // gives 29.
    const std::vector<std::vector<int>> points = {{20, 30, -11}, {10, 0, 25}, {0, 0, 15}};
    for (const auto& round : points) {
        ASSERT_TRUE(t.BeginRound(rng.ShuffledIndices(DeckCardNum)));
        StopNow(t);
        ASSERT_TRUE(t.Judge());
        // The points are replaced between judging and closing: Judge fills them in and EndRound
        // adds them to the totals. Set any earlier, they would be overwritten.
        for (size_t s = 0; s < 3; ++s)
            t.Seats[s].PointTemp = round[s];
        EXPECT_FALSE(t.Judge()) << "judged once";
        ASSERT_TRUE(t.EndRound());
        EXPECT_FALSE(t.EndRound()) << "counted once";
    }
    EXPECT_EQ(t.SeatOf(0).RoundPoint, 30);
    EXPECT_EQ(t.SeatOf(1).RoundPoint, 30);
    EXPECT_EQ(t.SeatOf(2).RoundPoint, 29);
    EXPECT_EQ(t.SeatOf(2).PointProcess, (std::vector<int>{-11, 25, 15}));
    EXPECT_EQ(t.Info.GameWinnerUid, 0) << "equal totals go to the lower seat";
}

// ---- the human's taps ------------------------------------------------------------------------------------------

TEST(FiftyoneSeats, OneHandCardAndOneFieldCardInEitherOrder) {
    // A push names a hand index and a field index, with -1 for the one not tapped. It returns an
    // exchange only when a card of each kind has been chosen.
    ExchangePicker p;
    EXPECT_FALSE(p.Push(1, -1));
    EXPECT_FALSE(p.Push(3, -1)) << "another hand card moves the selection";
    EXPECT_EQ(p.SelectedHand(), 3);
    EXPECT_FALSE(p.Push(3, -1)) << "the selected card again: deselected";
    EXPECT_EQ(p.SelectedHand(), -1);
    EXPECT_FALSE(p.Push(3, -1)) << "and again: selected";
    const auto handFirst = p.Push(-1, 4);
    ASSERT_TRUE(handFirst);
    EXPECT_EQ(handFirst->Action, ActionType::Change);
    EXPECT_EQ(handFirst->SendCardIndex, 3);
    EXPECT_EQ(handFirst->GetCardIndex, 4);
    EXPECT_EQ(p.SelectedHand(), -1) << "nothing stays selected after the exchange";

    EXPECT_FALSE(p.Push(-1, 4));
    EXPECT_FALSE(p.Push(-1, 2)) << "another field card moves the selection";
    EXPECT_EQ(p.SelectedField(), 2);
    const auto fieldFirst = p.Push(0, -1);
    ASSERT_TRUE(fieldFirst);
    EXPECT_EQ(fieldFirst->SendCardIndex, 0);
    EXPECT_EQ(fieldFirst->GetCardIndex, 2);

    // A field card selected, then a tap on a hand card: the field card is not dropped for a new hand selection.
    EXPECT_FALSE(p.Push(-1, 1));
    // Taking the field card back matters here: were it still selected, the next hand tap would
    // complete an exchange.
    EXPECT_FALSE(p.Push(-1, 1)) << "deselected";
    EXPECT_FALSE(p.Push(2, -1));
    EXPECT_EQ(p.SelectedField(), -1) << "a hand card selected instead of a field card";
    const auto a = p.Push(-1, 0);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->SendCardIndex, 2);
}

TEST(FiftyoneSeats, TheComputerWaitsItsThinkTimeThenAsksItsMind) {
    // Seat 1 collects hearts (H2 and H6), of which the field has none, and the field is no stronger elsewhere.
    Table t = Dealt(MixedHands(3), H("S9 D9 C10 S10 D8"), 1);
    // The player reads the clock and the speed through the functions passed to it, so changing
    // these variables moves time on without any real waiting.
    double now = 10;
    int speed = 1;
    ComPlayer p(
        t, 1, 0, 0, [&] { return now; }, [&] { return speed; });
    EXPECT_EQ(ThinkingSeconds(SelectThinkTable, 1), 1.5f);
    EXPECT_EQ(ThinkingSeconds(SelectThinkTable, 9), 0.05f);
    EXPECT_EQ(ThinkingSeconds(SelectThinkTable, 0), 0.02f) << "a speed outside 1 to 9";
    p.Select1Begin();
    ActionSelect a;
    now = 11.5;
    // The wait began at 10, and 11.5 - 10 equals the 1.5 seconds of speed 1; the time has to be
    // exceeded, not just reached.
    EXPECT_EQ(p.Select1Do(a), 0) << "exactly the think time is not yet enough";
    now = 11.51;
    ASSERT_EQ(p.Select1Do(a), 1);
    EXPECT_EQ(a.Action, ActionType::Release) << "nothing of its suit on the field";
    // At speed 9 the choice of an action would take only 0.05 seconds, so a wait of 0.2 here
    // cannot come from that table.
    speed = 9;
    p.Select2Begin();
    now += 0.2;
    EXPECT_EQ(p.Select2Do(), 0) << "the declaration waits 0.2 s whatever the speed";
    now += 0.01;
    EXPECT_EQ(p.Select2Do(), 3) << "a mixed hand plays on";
}

}  // namespace
}  // namespace Tavirone::Fiftyone
