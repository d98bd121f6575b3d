// The table as referee: the deal, the moves it takes and those it refuses, the claims, the reshuffle and the drawn
// round, and the accounting of rounds, matches and the game.

#include <gtest/gtest.h>

#include <numeric>

#include "games/sevenbridge/room_rules.h"
#include "games/sevenbridge/sevenbridge_test_util.h"

namespace Tavirone::SevenBridge {
namespace {

using namespace Testing;
using Act = ActionSelect::ActionType;
using Claim = ActionPongChow::ActionType;

// Gives the order 0, 1, ..., n-1, so a card's id equals its place in the deal and a test can work
// out by arithmetic who receives which card.
std::vector<int> Identity(int n) {
    std::vector<int> order(static_cast<size_t>(n));
    std::iota(order.begin(), order.end(), 0);
    return order;
}

// The -1 fills the meld index, which a discard does not use. The cards are a list for every kind
// of move, so a discard carries a list of one.
ActionSelect Discard(const std::string& card) {
    return {Act::Discard, {C(card)}, -1};
}
ActionSelect MeldOf(const std::string& cards) {
    return {Act::Meld, H(cards), -1};
}
// `meld` is a position in the table's one list of melds, shared by the seats, so a seat can name a
// meld that another seat put down.
ActionSelect LayoffOf(const std::string& cards, int meld) {
    return {Act::Layoff, H(cards), meld};
}
// Skip and Unable name no pair, hence the default. A pong or a chow names the two cards that go
// down beside the discard.
ActionPongChow Answer(Claim a, const std::string& cards = "") {
    return {a, H(cards)};
}

TEST(SevenBridgeTable, DealsSevenEachAndThePoolByRules) {
    // Six combinations, whose pools run from 39 cards (two seats with the joker, 53 - 14) down to
    // 24 (four seats without it, 52 - 28).
    for (int seats = 2; seats <= 4; ++seats)
        for (bool joker : {false, true}) {
            Table t;
            Rules r;
            r.PlayerNum = seats;
            r.IsJoker = joker;
            ASSERT_TRUE(t.BeginGame(r, 0, 0));
            const int n = joker ? 53 : 52;
            // The length has to match the rules: 52 is right without the joker and wrong with it,
            // so each case is offered the length of the other.
            EXPECT_FALSE(t.BeginRound(Identity(joker ? 52 : 53))) << "an order of the wrong length";
            std::vector<int> twice = Identity(n);
            // Place 5 now repeats card 6 and card 5 is missing, while the length stays right, so
            // only a check of the contents can refuse this order.
            twice[5] = 6;
            EXPECT_FALSE(t.BeginRound(twice)) << "a card dealt twice";
            ASSERT_TRUE(t.BeginRound(Identity(n)));
            EXPECT_EQ(t.Pool.size(), static_cast<size_t>(n - 7 * seats)) << seats << " seats";
            // Each seat gets seven cards in a row: with four seats, seat 3 starts at card 21.
            // Dealing one card at a time round the table would start it at card 3.
            EXPECT_EQ(t.HandOf(seats - 1).front(), static_cast<CardID>(7 * (seats - 1))) << "dealt in blocks";
            EXPECT_EQ(t.Pool.back(), static_cast<CardID>(n - 1)) << "the last of the order is drawn first";
            EXPECT_TRUE(t.HoldsEveryCardOnce());
            EXPECT_FALSE(t.BeginRound(Identity(n))) << "no second deal in a round";
        }
    Table t;
    // Two to four seats are accepted, so the nearest count on either side is tried.
    EXPECT_FALSE(t.BeginGame(Rules{1}, 0, 0));
    EXPECT_FALSE(t.BeginGame(Rules{5}, 0, 0));
}

TEST(SevenBridgeTable, TheDealerMovesOnBeforeEveryRound) {
    Table t;
    Rules r;
    r.PlayerNum = 3;
    // With the rule left on, the last card has to be a discard and the lone seven below could not
    // end the round as a meld.
    r.IsGoalByDiscard = false;
    // A second match keeps the game open once the first is decided; after a finished game
    // BeforeNextRound refuses.
    r.MatchNum = 2;
    ASSERT_TRUE(t.BeginGame(r, 1, 0));
    ASSERT_TRUE(t.BeginRound(Identity(52)));
    // The game was begun with 1 and the deal moves the dealer on to 2. The seat after the dealer
    // plays first, and 2 + 1 wraps round to 0 with three seats.
    EXPECT_EQ(t.Info.DealerUid, 2);
    EXPECT_EQ(t.Info.TurnUid, 0);
    // Seat 0 goes out at once with a lone seven: a quick way to the next round.
    ASSERT_TRUE(t.DrawCard());
    t.Seats[0].Cards = H("S7");
    ASSERT_TRUE(t.Select(0, MeldOf("S7")));
    // The order of the steps matters: Judge settles the round, DispResult books its points,
    // BeforeNextRound clears up, and only then can the next deal be made.
    ASSERT_TRUE(t.Judge());
    ASSERT_TRUE(t.DispResult());
    ASSERT_TRUE(t.BeforeNextRound());
    ASSERT_TRUE(t.BeginRound(Identity(52)));
    EXPECT_EQ(t.Score.Match, 1) << "the close cost the others more than 100: a new match";
    // A new match sets the round count back to 0, and the deal raises it to 1.
    EXPECT_EQ(t.Info.Round, 1);
    EXPECT_EQ(t.Info.DealerUid, 0);
    EXPECT_EQ(t.Info.TurnUid, 1);
}

// Moves the table refuses, each in a position where a near move is allowed.
TEST(SevenBridgeTable, RefusesWhatTheTurnDoesNotAllow) {
    // The second argument names the cards drawn first, in order. Seat 1 has the first turn here.
    Table t = Dealt({"S5 S6 S7 H9 D2 C4 CK", "H2 H3 H4 D9 D10 C5 S9"}, "HK");
    EXPECT_FALSE(t.Select(1, Discard("H2"))) << "no move before the draw";
    ASSERT_EQ(t.DrawCard(), C("HK"));
    EXPECT_FALSE(t.DrawCard()) << "one draw a turn";
    // A refused move must leave the table as it was: the hearts named in these attempts are still
    // in the hand for the meld that succeeds below.
    EXPECT_FALSE(t.Select(0, Discard("S5"))) << "not this seat's turn";
    EXPECT_FALSE(t.Select(1, Discard("S5"))) << "a card it does not hold";
    EXPECT_FALSE(t.Select(1, {Act::Discard, H("H2 H3"), -1})) << "two cards at once";
    EXPECT_FALSE(t.Select(1, MeldOf("H2 H3 D9"))) << "not a meld";
    EXPECT_FALSE(t.Select(1, MeldOf("H2 H2 H3"))) << "one card twice";
    EXPECT_FALSE(t.Select(1, LayoffOf("HK", 0))) << "no meld to lay off onto";
    // The cards are given out of order on purpose: the table stores the run sorted by rank.
    const auto meld = t.Select(1, MeldOf("H4 H2 H3"));
    ASSERT_TRUE(meld);
    EXPECT_EQ(meld->meldIndex, 0);
    EXPECT_EQ(Names(t.Meld[0]), "H2 H3 H4");
    EXPECT_FALSE(t.Seats[1].IsNoMeldLayoff);
    EXPECT_TRUE(t.Select(1, Discard("HK")));
    EXPECT_EQ(t.CurrentPhase(), Phase::PongChow);
    // Seat 0 holds no pair for the king.
    EXPECT_FALSE(t.Answer(0, Answer(Claim::Skip))) << "Skip is for a seat that could claim";
    ASSERT_TRUE(t.Answer(0, Answer(Claim::Unable)));
    EXPECT_FALSE(t.Answer(0, Answer(Claim::Unable))) << "one answer a seat";
    // A claimer of -1 means that nobody took the discard. The turn then passes to the next seat,
    // which is why seat 0 can draw.
    const auto passed = t.ResolveClaim(false);
    ASSERT_TRUE(passed);
    EXPECT_EQ(passed->claimer, -1);
    ASSERT_TRUE(t.DrawCard());
    // Seat 0 has no meld of its own: its five may not go onto the table's run, nor the whole hand go down at once.
    t.Meld.push_back(H("S2 S3 S4"));
    EXPECT_FALSE(t.Select(0, LayoffOf("S5", 1))) << "a lay-off needs an own meld first";
    // The hand becomes a single run of four, so melding it whole would leave nothing to discard.
    // Melding three leaves the five, and laying that off would empty the hand as well.
    t.Seats[0].Cards = H("S5 S6 S7 S8");
    EXPECT_FALSE(t.Select(0, MeldOf("S5 S6 S7 S8"))) << "the last card must be discarded";
    ASSERT_TRUE(t.Select(0, MeldOf("S6 S7 S8")));
    EXPECT_TRUE(t.Select(0, LayoffOf("S5", 1)) == std::nullopt) << "the last card must be discarded";
    // A spare card makes the refused lay-off legal: C9 stays behind for the discard.
    t.Seats[0].Cards.push_back(C("C9"));
    EXPECT_FALSE(t.Select(0, LayoffOf("C9", 1))) << "does not fit";
    EXPECT_TRUE(t.Select(0, LayoffOf("S5", 1)));
    EXPECT_EQ(Names(t.Meld[1]), "S2 S3 S4 S5");
}

TEST(SevenBridgeTable, GoingOutByAMeldWhenTheRuleAllows) {
    Rules r;
    r.IsGoalByDiscard = false;
    Table t = Dealt({"HA H2 H3 H4 H5 H6 H7", "SA S2 S3 S4 S5 S6 S7"}, "H8", r);
    ASSERT_TRUE(t.DrawCard());
    const auto out = t.Select(1, MeldOf("SA S2 S3 S4 S5 S6 S7 C9"));
    EXPECT_FALSE(out) << "a card it does not hold";
    // Overwriting the hand swaps the drawn H8 for S8, which makes one run of eight cards with none
    // left over.
    t.Seats[1].Cards = H("SA S2 S3 S4 S5 S6 S7 S8");
    const auto goal = t.Select(1, MeldOf("SA S2 S3 S4 S5 S6 S7 S8"));
    ASSERT_TRUE(goal);
    EXPECT_TRUE(goal->goal);
    // Judge can follow at once: a round ended by a meld has no discard for the others to claim.
    const auto judge = t.Judge();
    ASSERT_TRUE(judge);
    EXPECT_EQ(judge->winnerUid, 1);
    EXPECT_TRUE(judge->isClose) << "out in the first turn with all seven cards";
    // A seven counts 15 and the other cards here their face value: 36 in all, doubled for the
    // close to -72.
    EXPECT_EQ(judge->points[0], -2 * (1 + 2 + 3 + 4 + 5 + 6 + 15));
}

// The claim goes to a pong without the joker, then a pong with it, then the next seat's chow, in seat order
// and not in the order of play.
TEST(SevenBridgeTable, ClaimPriority) {
    Rules r;
    r.IsJoker = true;
    struct Case {
        std::array<ActionPongChow, 4> answers;
        int claimer;
        std::string heldMeld;  // a meld the claimer holds, refused after the claim
    };
    // Answers are indexed by seat, and seat 0, the discarder, has a blank. In turn: a natural pong
    // beats a joker pong and a chow; a natural pong at seat 3 beats a joker pong at the nearer
    // seat 1; a joker pong beats a chow; a chow wins when the others skip.
    const std::vector<Case> cases = {
        {{ActionPongChow{}, Answer(Claim::Chow, "D4 D6"), Answer(Claim::Pong, "S5 C5"),
          Answer(Claim::Pong, "H5 Joker")},
         2,
         "S2 S3 S4"},
        {{ActionPongChow{}, Answer(Claim::Pong, "H5 Joker"), Answer(Claim::Skip), Answer(Claim::Pong, "S5 C5")},
         3,
         "C2 C3 C4"},
        {{ActionPongChow{}, Answer(Claim::Chow, "D4 D6"), Answer(Claim::Skip), Answer(Claim::Pong, "H5 Joker")},
         3,
         "H2 H3 H4"},
        {{ActionPongChow{}, Answer(Claim::Chow, "D4 D6"), Answer(Claim::Skip), Answer(Claim::Skip)}, 1, "HA DA CA"},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        const bool natural1 = i == 1;  // the joker pair sits at seat 1 in the second case
        // Each winning seat holds a complete meld besides its claiming pair, so the later refusal
        // to meld cannot be blamed on its cards.
        Table t = Dealt({"D5 SA SJ HJ DJ CJ SQ", natural1 ? "H5 Joker D4 D6 HQ DQ CQ" : "D4 D6 HA DA CA SK HK",
                         natural1 ? "H2 H3 H4 H6 H8 H9 H10" : "S5 C5 S2 S3 S4 S6 S8",
                         natural1 ? "S5 C5 C2 C3 C4 C6 C8" : "H5 Joker H2 H3 H4 H6 H8"},
                        "CK", r, 2);
        // With four seats the last argument 2 gives seat 0 the first turn. Seat 1 is then the next
        // seat, the one whose chow counts.
        ASSERT_EQ(t.Info.TurnUid, 0);
        ASSERT_TRUE(t.DrawCard());
        ASSERT_TRUE(t.Select(0, Discard("D5")));
        for (int s = 1; s < 4; ++s) {
            ActionPongChow a = cases[i].answers[static_cast<size_t>(s)];
            // In the second case seat 2 holds hearts without the five, so it has no pair for D5
            // and a Skip would be refused.
            if (natural1 && s == 2) a = Answer(Claim::Unable);
            ASSERT_TRUE(t.Answer(s, a)) << "case " << i << " seat " << s;
            // The wait holds even when the outcome is settled: in the first case S5 and C5 at seat
            // 2 leave one five for the others, so nothing can outrank that pong, yet seat 3 must
            // still answer.
            if (s < 3) {
                EXPECT_FALSE(t.ResolveClaim(false)) << "online it waits for every seat";
            }
        }
        const auto claim = t.ResolveClaim(false);
        ASSERT_TRUE(claim);
        EXPECT_EQ(claim->claimer, cases[i].claimer) << "case " << i;
        EXPECT_EQ(t.Info.TurnUid, cases[i].claimer);
        EXPECT_TRUE(t.Info.IsForceDiscard);
        EXPECT_FALSE(t.Info.IsCloseGoal);
        // The claimer does not draw: its seven cards less the pair make five, and the discard
        // moves from the pile into the new meld.
        EXPECT_EQ(t.HandOf(cases[i].claimer).size(), 5u) << "two cards went down with the discard";
        EXPECT_TRUE(t.Discard.empty());
        EXPECT_TRUE(t.HoldsEveryCardOnce());
        EXPECT_FALSE(t.Select(cases[i].claimer, MeldOf(cases[i].heldMeld))) << "after a claim only a discard";
        t.Info.Rule.IsAllowMeldAfterPongChow = true;
        // The rule is switched on in the middle of the turn, so the claimer is given the turn
        // again under it. The meld just refused must now pass, which shows that the rule stopped
        // it.
        t.Info.SetTurnForce(cases[i].claimer);
        EXPECT_TRUE(t.Select(cases[i].claimer, MeldOf(cases[i].heldMeld))) << "unless the rule allows melds";
    }
}

TEST(SevenBridgeTable, AClaimIsCheckedAgainstTheSeatsPairs) {
    // Seat 1 can answer D5 with either a chow (D4 D6) or a pong (H5 S5). Seat 2 holds one five and
    // six spades, so nothing it names can be right.
    Table t = Dealt({"D5 SA SJ HJ DJ CJ SQ", "D4 D6 H5 S5 HQ DQ CQ", "C5 S2 S3 S4 S6 S8 S9"}, "CK", {}, 1);
    ASSERT_TRUE(t.DrawCard());
    ASSERT_TRUE(t.Select(0, Discard("D5")));
    EXPECT_FALSE(t.Answer(2, Answer(Claim::Chow, "S4 S6"))) << "not the next seat, and not its suit";
    EXPECT_FALSE(t.Answer(2, Answer(Claim::Pong, "C5 S4"))) << "not a set";
    EXPECT_FALSE(t.Answer(2, Answer(Claim::Skip))) << "it holds no pair";
    EXPECT_FALSE(t.Answer(0, Answer(Claim::Unable))) << "the discarder is not asked";
    // One fitting card is not enough: both named cards must together form a pair that can take the
    // discard.
    EXPECT_FALSE(t.Answer(1, Answer(Claim::Pong, "H5 HQ"))) << "not a pair it holds for the five";
    EXPECT_FALSE(t.Answer(1, Answer(Claim::Unable))) << "it could claim";
    EXPECT_TRUE(t.Answer(2, Answer(Claim::Unable)));
    // Either order of the pair is the same pair.
    ASSERT_TRUE(t.Answer(1, Answer(Claim::Pong, "S5 H5")));
    const auto claim = t.ResolveClaim(true);
    ASSERT_TRUE(claim);
    EXPECT_EQ(claim->claimer, 1);
    EXPECT_EQ(claim->action, Claim::Pong);
    EXPECT_EQ(Names(t.Meld[0]), "S5 H5 D5");
}

TEST(SevenBridgeTable, EarlyPongWithoutWaitingInSinglePlay) {
    Table t = Dealt({"D5 SA SJ HJ DJ CJ SQ", "D4 D6 HA DA CA SK HK", "S5 C5 S2 S3 S4 S6 S8"}, "CK", {}, 1);
    ASSERT_TRUE(t.DrawCard());
    ASSERT_TRUE(t.Select(0, Discard("D5")));
    // Seats may answer in any order; seat 2 speaks before seat 1 here.
    ASSERT_TRUE(t.Answer(2, Answer(Claim::Pong, "S5 C5")));
    EXPECT_FALSE(t.ResolveClaim(false)) << "seat 1 has not answered";
    // With true the pong is settled at once. Three fives are already accounted for, so seat 1
    // could offer no pong, only the chow D4 D6, which ranks lower.
    const auto claim = t.ResolveClaim(true);
    ASSERT_TRUE(claim);
    EXPECT_EQ(claim->claimer, 2);
    // The seats between lose their turn: the next turn change starts from the claimer.
    ASSERT_TRUE(t.Select(2, Discard("S8")));
    // Seven cards less two for the pong and one for the discard, with no draw in between.
    EXPECT_EQ(t.HandOf(2).size(), 4u);
    // CanClaim picks the answer because the table takes Skip only from a seat with a pair and
    // Unable only from one without.
    for (int s : {0, 1})
        ASSERT_TRUE(t.Answer(s, Answer(t.CanClaim(s) ? Claim::Skip : Claim::Unable)));
    ASSERT_TRUE(t.ResolveClaim(true));
    EXPECT_EQ(t.Info.TurnUid, 0);
    // Seat 0's opening turn is 1, the claim adds nothing, and seat 0's next turn is 2. That is
    // still within the three turns of a first lap with three seats.
    EXPECT_EQ(t.Info.TurnPlayerNum, 2) << "the claim's turn is not counted";
    EXPECT_TRUE(t.Info.Is1stTurn);
}

TEST(SevenBridgeTable, NoClaimsInTheFirstLapWhenRestricted) {
    Rules r;
    r.IsRestrictPongChow1stTurn = true;
    // The draws come in the order listed: CK to seat 1, H2 to seat 0, then H3 to seat 1.
    Table t = Dealt({"D5 SA SJ HJ DJ CJ SQ", "S5 C5 HA DA CA SK HK"}, "CK H2 H3", r);
    // Seat 1 plays first, seat 0 second: both discards of the first lap pass unasked.
    ASSERT_TRUE(t.DrawCard());
    auto first = t.Select(1, Discard("CK"));
    ASSERT_TRUE(first);
    EXPECT_FALSE(first->asked);
    // When nobody is asked, the table goes straight on to the next draw, with no Answer or
    // ResolveClaim between.
    ASSERT_TRUE(t.DrawCard());
    first = t.Select(0, Discard("D5"));
    ASSERT_TRUE(first);
    EXPECT_FALSE(first->asked) << "seat 1 holds a pair of fives, but the first lap is not over";
    ASSERT_TRUE(t.DrawCard());
    const auto second = t.Select(1, Discard("H3"));
    ASSERT_TRUE(second);
    // `asked` says that the others get to answer, not that one of them can claim: seat 0 has no
    // pair for H3 here.
    EXPECT_TRUE(second->asked);
}

// Seat 1 never claims, seat 0 never holds a pair: the pool runs dry, turns once into a new pool and then the
// round is drawn after 2p - 1 draws.
TEST(SevenBridgeTable, OneReshuffleThenADrawnRound) {
    Table t = Dealt({"SA S3 S5 S9 SJ SK H2", "HA H4 H6 H8 H10 HQ D2"});
    // The default deck has 52 cards, so two hands of seven leave p = 38.
    const int p = static_cast<int>(t.Pool.size());
    int draws = 0;
    // Plays one whole turn and throws the drawn card straight back, so both hands stay as dealt
    // and neither can gain a pair on the way.
    auto turn = [&] {
        const auto drawn = t.DrawCard();
        ASSERT_TRUE(drawn);
        ++draws;
        const int seat = t.Info.TurnUid;
        ASSERT_TRUE(t.Select(seat, {Act::Discard, {*drawn}, -1}));
        if (t.CurrentPhase() == Phase::PongChow) {
            const int other = 1 - seat;
            ASSERT_TRUE(t.Answer(other, Answer(t.CanClaim(other) ? Claim::Skip : Claim::Unable)));
            ASSERT_TRUE(t.ResolveClaim(false));
        }
    };
    while (t.CurrentPhase() == Phase::DrawCard)
        turn();
    ASSERT_EQ(t.CurrentPhase(), Phase::Reshuffle);
    EXPECT_EQ(draws, p);
    ASSERT_EQ(t.ReshuffleCount(), p - 1);
    // The pile is copied before the reshuffle, which leaves only the top discard on the table.
    const CardID top = t.Discard.back();
    const Hand pile(t.Discard.begin(), t.Discard.end() - 1);
    std::vector<int> order = Identity(p - 1);
    // Reversed, the order runs from 36 down to 0. Its last entry is 0, so the next card drawn must
    // be pile[0], the first card discarded in the round.
    std::reverse(order.begin(), order.end());
    EXPECT_FALSE(t.Reshuffle(Identity(p))) << "an order of the wrong length";
    std::vector<int> repeated = order;
    repeated[0] = repeated[1];
    EXPECT_FALSE(t.Reshuffle(repeated)) << "a card taken twice";
    EXPECT_EQ(t.Discard.size(), static_cast<size_t>(p)) << "a refused order changes nothing";
    const auto back = t.Reshuffle(order);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, pile);
    ASSERT_EQ(t.Discard.size(), 1u);
    EXPECT_EQ(t.Discard[0], top);
    EXPECT_EQ(t.Pool.back(), pile[static_cast<size_t>(order.back())]) << "the next card drawn is working[order[k-1]]";
    while (t.CurrentPhase() == Phase::DrawCard)
        turn();
    // 38 draws empty the first pool. The top discard stays out, so the second pool has 37 cards:
    // 75 draws in all.
    EXPECT_EQ(draws, 2 * p - 1);
    ASSERT_EQ(t.CurrentPhase(), Phase::Judge);
    EXPECT_TRUE(t.DrawFlag);
    const auto judge = t.Judge();
    ASSERT_TRUE(judge);
    EXPECT_EQ(judge->winnerUid, -1);
    EXPECT_EQ(judge->points, (std::vector<int>{0, 0}));
    ASSERT_TRUE(t.DispResult());
    EXPECT_EQ(t.Score.Seats[0].PointProcess, std::vector<int>{0}) << "a drawn round writes a 0";
}

TEST(SevenBridgeTable, RoundPointsAndTheCloseWin) {
    const std::vector<Hand> hands = {H(""), H("S7 HK CA"), H("D2")};
    // S7, HK and CA count 15 + 10 + 1 = 26 and D2 counts 2; a close doubles both.
    EXPECT_EQ(RoundPoints(hands, 0, true), (std::vector<int>{0, -52, -4}));
    EXPECT_EQ(RoundPoints(hands, 0, false), (std::vector<int>{0, -26, -2}));
    // Without a winner nobody pays, whatever is left in the hands.
    EXPECT_EQ(RoundPoints(hands, -1, false), (std::vector<int>{0, 0, 0}));
}

TEST(SevenBridgeTable, MatchWinnersAndStanding) {
    using V = std::vector<int>;
    // One seat at -100 or below ends the match, and every seat that shares the best total wins it:
    // here seats 0 and 3 at -20.
    EXPECT_EQ(GetMatchWinnersUid(V{-20, -45, -101, -20}), (V{0, 3}));
    // No total has reached -100, so there is no winner yet, although seat 0 leads.
    EXPECT_EQ(GetMatchWinnersUid(V{-20, -99}), V{});
    EXPECT_EQ(GetMatchWinnersUid(V{-40, -100}), V{0});
    // The standing is the number of seats strictly ahead: the two at -10 both get 0, and the third
    // gets 2, not 1.
    EXPECT_EQ(GetOrder(V{-10, -10, -30}, 0), 0);
    EXPECT_EQ(GetOrder(V{-10, -10, -30}, 1), 0);
    EXPECT_EQ(GetOrder(V{-10, -10, -30}, 2), 2);
    EXPECT_EQ(GetLimitPoint(V{0, 0}), 100);
    // The lowest total decides how much room is left: 100 - 75 = 25.
    EXPECT_EQ(GetLimitPoint(V{-10, -75, -3}), 25);
    EXPECT_EQ(MatchReward(true).exp, 15);
    EXPECT_EQ(MatchReward(true).coin, 1);
    EXPECT_EQ(MatchReward(false).exp, 5);
    EXPECT_EQ(MatchReward(false).coin, 0);
}

// A round scored by hand: seat 1 melds and goes out by a discard in its first turn, a close, and seat 0 pays
// twice what it holds (11). Played with totals that end the match at -100 and not at -99.
TEST(SevenBridgeTable, AMatchEndsAtMinusOneHundredAndTheGameAtMatchNum) {
    // Seat 0 will pay 22, so -78 lands exactly on -100 and -77 stops one point short at -99.
    for (int start : {-78, -77}) {
        Rules r;
        r.MatchNum = 2;
        Table t = Dealt({"SA HA DA CA S2 H2 D3", "S4 S5 S6 H4 H5 H6 D9"}, "C9", r);
        t.MyUid = 0;
        t.Score.Seats[0].RoundPoint = start;
        ASSERT_TRUE(t.DrawCard());
        ASSERT_TRUE(t.Select(1, MeldOf("S4 S5 S6")));
        ASSERT_TRUE(t.Select(1, MeldOf("H4 H5 H6")));
        EXPECT_FALSE(t.Select(1, MeldOf("D9 C9"))) << "not a meld";
        EXPECT_FALSE(t.Select(1, {Act::Discard, H("D9 C9"), -1}));
        // The two melds left D9 and C9. Taking D9 away makes C9 the last card, so that discarding
        // it ends the round.
        t.Seats[1].Cards = H("C9");
        const auto out = t.Select(1, Discard("C9"));
        ASSERT_TRUE(out);
        EXPECT_TRUE(out->goal);
        const auto judge = t.Judge();
        ASSERT_TRUE(judge);
        EXPECT_TRUE(judge->isClose) << "out in one turn begun with all seven cards";
        EXPECT_EQ(judge->points, (std::vector<int>{-22, 0}));
        ASSERT_TRUE(t.DispResult());
        const bool ended = start == -78;
        EXPECT_EQ(t.Score.IsMatchOver(), ended) << start;
        RecordCounts records;
        // The records are counted for seat 1, the winner, after DispResult has booked the points
        // and before BeforeNextRound sets the totals of a finished match back to 0.
        CountRound(records, t, 1);
        EXPECT_EQ(records.RoundPlayNum, 1);
        EXPECT_EQ(records.RoundWinNum, 1);
        EXPECT_EQ(records.CloseNum, 1);
        EXPECT_EQ(records.MatchPlayNum, ended ? 1 : 0);
        EXPECT_EQ(records.MatchWinNum, ended ? 1 : 0);
        EXPECT_EQ(records.GamePlayNum, 0) << "two matches to win";
        ASSERT_TRUE(t.BeforeNextRound());
        EXPECT_EQ(t.Score.Seats[0].RoundPoint, ended ? 0 : -99);
        EXPECT_EQ(t.Info.Round, ended ? 0 : 1);
        if (ended) {
            // The matches won outlast the reset that clears the round points.
            EXPECT_EQ(t.Score.Seats[1].WinMatch, 1);
            EXPECT_EQ(t.Score.Match, 1);
        }
    }
}

// A later turn is no close: seat 1 melded in its first turn and goes out in its second.
TEST(SevenBridgeTable, NoCloseAfterAnEarlierMeld) {
    Table t = Dealt({"SA HA DA CA S2 H2 D3", "S4 S5 S6 H4 H5 H6 D9"}, "C9 HK SK");
    ASSERT_TRUE(t.DrawCard());
    ASSERT_TRUE(t.Select(1, MeldOf("S4 S5 S6")));
    ASSERT_TRUE(t.Select(1, Discard("C9")));
    ASSERT_TRUE(t.Answer(0, Answer(Claim::Unable)));
    ASSERT_TRUE(t.ResolveClaim(true));
    // The flag belongs to the turn and not to the round: as the turn changes, it is set by what
    // the new seat holds before drawing.
    EXPECT_TRUE(t.Info.IsCloseGoal) << "seat 0 still holds seven";
    ASSERT_TRUE(t.DrawCard());
    ASSERT_TRUE(t.Select(0, Discard("HK")));
    ASSERT_TRUE(t.Answer(1, Answer(Claim::Unable)));
    ASSERT_TRUE(t.ResolveClaim(true));
    EXPECT_FALSE(t.Info.IsCloseGoal) << "seat 1 holds four";
    ASSERT_TRUE(t.DrawCard());
    ASSERT_TRUE(t.Select(1, MeldOf("H4 H5 H6")));
    // D9 is dropped so that the drawn SK is the last card.
    t.Seats[1].Cards = H("SK");
    ASSERT_TRUE(t.Select(1, Discard("SK")));
    const auto judge = t.Judge();
    ASSERT_TRUE(judge);
    EXPECT_FALSE(judge->isClose);
    // Seat 0 threw back what it drew and holds the same 11 points, paid once here because there is
    // no close.
    EXPECT_EQ(judge->points[0], -11);
}

TEST(SevenBridgeTable, TiedMatchWinnersAndTheLocalSeat) {
    // Seats 1 and 2 will tie, so each is tried as the local seat and the game winner has to follow
    // it.
    for (int local : {2, 1}) {
        Rules r;
        r.PlayerNum = 3;
        Table t = Dealt({"SK HK DK CK SQ HQ DQ", "S2 S3 S4 H2 H3 H4 D9", "D2 D3 D4 C2 C3 C4 H9"}, "C9", r, 0);
        t.MyUid = local;
        ASSERT_EQ(t.Info.TurnUid, 2);
        t.Score.Seats[1].RoundPoint = -5;
        // Seat 0's four kings and three queens cost 70, doubled to 140. Its total falls from -30
        // to -170, which ends the match.
        t.Score.Seats[0].RoundPoint = -30;
        t.Seats[1].Cards = H("S2 S3 S4");  // worth 9, twice after the close: -5 - 18 = -23, and seat 2 stays at -23
        t.Score.Seats[2].RoundPoint = -23;
        ASSERT_TRUE(t.DrawCard());
        ASSERT_TRUE(t.Select(2, MeldOf("D2 D3 D4")));
        ASSERT_TRUE(t.Select(2, MeldOf("C2 C3 C4")));
        t.Seats[2].Cards = H("C9");
        ASSERT_TRUE(t.Select(2, Discard("C9")));
        ASSERT_TRUE(t.Judge());
        ASSERT_TRUE(t.DispResult());
        ASSERT_TRUE(t.Score.IsMatchOver());
        EXPECT_EQ(t.Score.Seats[1].WinMatch, 1);
        EXPECT_EQ(t.Score.Seats[2].WinMatch, 1);
        EXPECT_TRUE(t.Score.IsGameOver());
        EXPECT_EQ(t.Score.GameWinnerUid, local) << "the local seat stands for tied winners";
        // The default is one match, so winning it ends the game and no further round can be
        // prepared.
        EXPECT_EQ(t.CurrentPhase(), Phase::GameEnd);
        EXPECT_FALSE(t.BeforeNextRound());
    }
}

// A room's rules go out as listed properties and come back only when every key is there, of its type and in range.
TEST(SevenBridgeRoom, RulesAsRoomProperties) {
    const Rules rules{3, 2, false, true, true, false};
    Rooms::Properties props;
    std::vector<std::string> listed;
    WriteRules(rules, props, listed);
    // Five keys stand for six fields: the number of matches has no key, so the 2 set above comes
    // back as 1.
    EXPECT_EQ(listed, (std::vector<std::string>{"pnum", "gbd", "joker", "rpc1", "amapc"}));
    const auto back = ReadRules(props);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, (Rules{3, 1, false, true, true, false})) << "a room plays one match";
    for (int seats : {1, 5, 0}) {
        // Each case starts from a good copy and spoils one entry, so a refusal has a single
        // possible cause.
        Rooms::Properties bad = props;
        bad["pnum"] = int32_t(seats);
        EXPECT_FALSE(ReadRules(bad)) << seats;
    }
    Rooms::Properties wrongType = props;
    // The joker rule is stored as a boolean; an integer 1 must not pass for true.
    wrongType["joker"] = int32_t(1);
    EXPECT_FALSE(ReadRules(wrongType));
    Rooms::Properties missing = props;
    missing.erase("amapc");
    EXPECT_FALSE(ReadRules(missing));
}

}  // namespace
}  // namespace Tavirone::SevenBridge
