/*
 * Checks the Spades rules at two levels: free functions for playable cards, trick winners, hand
 * counts and scores, and the Table that strings them into a game. The rule tests run rows of short
 * card texts or bids against expected results. The table tests drive one Table through its
 * required order: begin a game, deal, bid from the seat after the dealer, play, judge, gather, end
 * the round. They also make calls out of turn or out of order and expect a refusal that leaves the
 * state fit for the next valid call.
 */
#include <gtest/gtest.h>

#include "games/spades/spades_test_util.h"

namespace Tavirone::Spades {
namespace {

using Testing::BidAll;
using Testing::BySuit;
using Testing::Dealt;
using Testing::H;
using Testing::PlayOutWithFirstPlayableCards;

// Hands the cards to consecutive seats from the leader, wrapping after the last seat: "HA S2 HK
// H3" with leader 2 puts HA at seat 2, S2 at 3, HK at 0 and H3 at 1. The text is in order of play,
// not of seats.
Tricks::Trick TrickOf(const std::string& cards, int leader = 0) {
    Tricks::Trick t;
    int seat = leader;
    for (CardID c : H(cards)) {
        t.Add(seat, c);
        seat = (seat + 1) % SeatCount;
    }
    return t;
}

// Asks about each card on its own and joins the accepted ones with single spaces in hand order, so
// an expected string must list its cards in the order of the hand. An empty trick text means the
// hand is leading.
std::string Playable(const std::string& hand, const std::string& trick, bool spadeBreak) {
    const Hand h = H(hand);
    const Tricks::Trick t = TrickOf(trick);
    std::string out;
    for (CardID c : h)
        if (IsSelectable(h, c, t, spadeBreak)) out += (out.empty() ? "" : " ") + CardName(c);
    return out;
}

TEST(SpadesRules, PlayableCards) {
    struct Case {
        const char* what;
        const char* hand;
        const char* trick;
        bool spadeBreak;
        const char* playable;
    } cases[] = {
        {"leading before the break: no spade", "S4 H2 SA D9", "", false, "H2 D9"},
        {"leading with nothing but spades before the break", "S4 SA S9", "", false, "S4 SA S9"},
        {"leading once spades are broken", "S4 H2 SA", "", true, "S4 H2 SA"},
        {"following a heart lead", "S4 H2 HK D9", "H7", false, "H2 HK"},
        {"following a spade lead, spades only", "S4 H2 SA", "S7 HK", true, "S4 SA"},
        {"void in the led suit: anything, a spade too", "S4 D2 CA", "H7", false, "S4 D2 CA"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Playable(c.hand, c.trick, c.spadeBreak), c.playable) << c.what;
}

// The winner is a seat number, not a position in the trick. In the last row seat 3 leads S5, so
// the spade ace in second place belongs to seat 0.
TEST(SpadesRules, TrickWinner) {
    struct Case {
        const char* trick;
        int leader;
        int winner;
    } cases[] = {
        {"H7 HK H2 HA", 0, 3},  // the highest of the led suit
        {"H7 DA CA H8", 1, 0},  // other suits never take it: seat 1 led, seat 0 played H8 last
        {"HA S2 HK H3", 2, 3},  // the lowest spade beats the led ace
        {"D4 S9 SQ S3", 0, 2},  // the highest spade
        {"S5 SA S2 S3", 3, 0},
    };
    for (const auto& c : cases) {
        const Tricks::Trick t = TrickOf(c.trick, c.leader);
        EXPECT_EQ(GetWinnerUid(t, t.LedSuit()), c.winner) << c.trick;
    }
    // Before the lead is set, as the computer weighs its own lead: a spade takes it, a side-suit card nothing yet.
    EXPECT_EQ(GetWinnerUid(TrickOf("S2", 1), Suit::Invalid), 1);
    // With no led suit to match, even an ace wins nothing, and -1 stands for no winner, as it does
    // for an empty trick.
    EXPECT_EQ(GetWinnerUid(TrickOf("HA", 1), Suit::Invalid), -1);
    EXPECT_EQ(GetWinnerUid(Tricks::Trick{}, Suit::Heart), -1);
}

// The seven hearts fall into exactly one band each, 2 + 3 + 2, with the ace counted high. The
// spade king must stay out of the heart counts and appear only under its own suit.
TEST(SpadesRules, CardCountsForBidding) {
    const Hand h = H("HA HJ H10 H9 H6 H5 H2 SK");
    EXPECT_EQ(CardsUtil::GetHighCardNum(h, Suit::Heart), 2);    // J, A
    EXPECT_EQ(CardsUtil::GetMiddleCardNum(h, Suit::Heart), 3);  // 10, 9, 6
    EXPECT_EQ(CardsUtil::GetLowCardNum(h, Suit::Heart), 2);     // 5, 2
    EXPECT_EQ(CardsUtil::GetHighCardNum(h, Suit::Spade), 1);
}

TEST(SpadesScoring, RoundsOfOnePartnership) {
    // Each member is written as bid, double-nil flag, tricks made. The single scores are each
    // member's share: two number bids make one joint contract, whose result both members carry,
    // while a nil is scored apart from its partner's contract.
    struct Case {
        MemberRound a, b;
        int bagsBefore;
        int score, single0, single1, bag, bagBurst, bagsAfter;
    } cases[] = {
        {{4, false, 2}, {3, false, 7}, 0, 72, 72, 72, 2, 0, 2},
        {{4, false, 5}, {3, false, 1}, 0, -70, -70, -70, 0, 0, 0},
        {{5, false, 6}, {0, false, 0}, 0, 151, 51, 100, 1, 0, 1},
        {{5, false, 4}, {0, false, 2}, 0, -150, -50, -100, 0, 0, 0},  // the nil's tricks do not help the contract
        {{3, false, 3}, {0, true, 0}, 0, 230, 30, 200, 0, 0, 0},
        {{3, false, 3}, {0, true, 1}, 0, -170, 30, -200, 0, 0, 0},
        {{0, false, 0}, {0, false, 1}, 0, 0, 100, -100, 0, 0, 0},
        {{2, false, 6}, {2, false, 3}, 8, -55, 45, 45, 5, -100, 3},
        {{1, false, 13}, {1, false, 0}, 9, -169, 31, 31, 11, -200, 0},  // 20 bags cost 200
        {{0, false, 3}, {2, false, 2}, 9, -80, -100, 20, 0, 0, 9},      // the nil's tricks are no bags
    };
    for (const auto& c : cases) {
        // The bag penalty enters Score but not the single scores. Bids 2 and 2 with 6 and 3 made
        // give 40 + 5 bags = 45 for both members; 8 + 5 = 13 bags costs 100 and leaves 3, so Score
        // is -55.
        const RoundScore r = ScoreRound(c.a, c.b, c.bagsBefore);
        SCOPED_TRACE(testing::Message() << "bids " << c.a.Bid << " and " << c.b.Bid << ", tricks " << c.a.Made
                                        << " and " << c.b.Made);
        EXPECT_EQ(r.Score, c.score);
        EXPECT_EQ(r.SingleScore[0], c.single0);
        EXPECT_EQ(r.SingleScore[1], c.single1);
        EXPECT_EQ(r.Bag, c.bag);
        EXPECT_EQ(r.BagBurst, c.bagBurst);
        EXPECT_EQ(r.TotalBag, c.bagsAfter);
    }
}

// A total of 500 is enough to win, and the higher total wins when both reach it: 530 against 560
// goes to team 1. Equal totals go to team 0, and a deeply negative total does not end the game.
TEST(SpadesScoring, GameWinner) {
    struct Case {
        int total0, total1, winner;
    } cases[] = {
        {499, 499, -1}, {-300, 120, -1}, {500, 499, 0}, {499, 500, 1}, {530, 560, 1}, {560, 560, 0}, {500, 500, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetGameWinnerTeam(c.total0, c.total1), c.winner) << c.total0 << " " << c.total1;
}

TEST(SpadesTable, DealAndBiddingOrder) {
    Table t;
    t.BeginGame(1);
    // The order 0, 1, 2 and so on makes the deal predictable: the first entry goes to seat 0 and
    // the second to seat 1.
    std::vector<int> order(CardsInDeck);
    for (int i = 0; i < CardsInDeck; ++i)
        order[static_cast<size_t>(i)] = i;
    ASSERT_TRUE(t.BeginRound(order));
    EXPECT_EQ(t.Info.DealerUid, 2) << "the first dealer is the seat after the drawn one";
    EXPECT_EQ(t.Seats[0].Cards.front(), CardID::SA);
    EXPECT_EQ(t.Seats[1].Cards.front(), CardID::S2) << "one card a seat in turn";
    EXPECT_EQ(t.Info.TurnUid(), 3) << "the seat after the dealer bids first";

    EXPECT_FALSE(t.SetBid(0, 3, false)) << "not seat 0's turn";
    EXPECT_FALSE(t.SetBid(3, 14, false));
    EXPECT_FALSE(t.SetBid(3, -1, false));
    EXPECT_FALSE(t.SetBid(3, 2, true)) << "a double nil bids 0";
    EXPECT_FALSE(t.Play(3, t.Seats[3].Cards.front())) << "no play during the bidding";
    // The refused bids must not count or move the turn, or seat 3's valid bid below would fail.
    EXPECT_EQ(t.BidCount(), 0);

    const auto nil = t.SetBid(3, 0, true);
    ASSERT_TRUE(nil);
    EXPECT_TRUE(nil->IsNil);
    EXPECT_FALSE(nil->IsLastBid);
    EXPECT_TRUE(t.Seats[3].IsDoubleNil);
    EXPECT_EQ(t.Info.TurnUid(), 0) << "after seat 3 comes seat 0";
    ASSERT_TRUE(t.SetBid(0, 13, false));
    ASSERT_TRUE(t.SetBid(1, 6, false));
    const auto last = t.SetBid(2, 5, false);
    ASSERT_TRUE(last);
    EXPECT_FALSE(last->IsNil);
    EXPECT_TRUE(last->IsLastBid) << "the dealer bids last";
    // Seats 0 and 2 are partners, so 13 + 5 = 18. On the other side seat 3's nil adds 0 to seat
    // 1's 6.
    EXPECT_EQ(t.Teams[0].Bid, 18) << "a partnership's bids may pass thirteen";
    EXPECT_EQ(t.Teams[1].Bid, 6);
    EXPECT_EQ(t.Info.Phase, RoundPhase::Playing);
    EXPECT_EQ(t.Info.TurnUid(), 3) << "the seat after the dealer leads";
    EXPECT_FALSE(t.SetBid(3, 1, false)) << "the bidding is over";
    EXPECT_FALSE(t.BeginRound(order)) << "not while a round is in play";
}

// An order that repeats one card is refused before anything changes: the round number stays 0 and
// the phase stays before the deal.
TEST(SpadesTable, RefusesABadDeal) {
    Table t;
    t.BeginGame(0);
    std::vector<int> order(CardsInDeck, 0);
    EXPECT_FALSE(t.BeginRound(order)) << "not a permutation";
    order.resize(10);
    EXPECT_FALSE(t.BeginRound(order));
    EXPECT_EQ(t.Info.Round, 0);
    EXPECT_EQ(t.Info.Phase, RoundPhase::BeforeDeal);
}

// The hands are built to reach each rule in the first trick: seat 0 holds hearts and spades, seat
// 1 can follow hearts, seat 2 has no heart but can ruff, and seat 3 has hearts but no spade.
TEST(SpadesTable, PlaysJudgesAndGathers) {
    // Seat 0 leads (dealer 3).
    Table t = Dealt({H("HA H2 H3 H4 S5 S6 S7 S8 S9 S10 SJ SQ SK"), H("HK H5 H6 H7 D2 D3 D4 D5 D6 D7 D8 D9 D10"),
                     H("SA S2 S3 S4 DJ DQ DK DA C2 C3 C4 C5 C6"), H("HQ HJ H10 H9 H8 C7 C8 C9 C10 CJ CQ CK CA")});
    BidAll(t, {3, 0, 4, 2});
    EXPECT_FALSE(t.Play(0, CardID::SK)) << "spades are not broken and seat 0 holds hearts";
    EXPECT_FALSE(t.Play(1, CardID::HK)) << "not seat 1's turn";
    EXPECT_FALSE(t.Play(0, CardID::DA)) << "not in the hand";
    ASSERT_TRUE(t.Play(0, CardID::HA));
    EXPECT_FALSE(t.Play(1, CardID::D2)) << "seat 1 must follow hearts";
    ASSERT_TRUE(t.Play(1, CardID::HK));
    const auto ruff = t.Play(2, CardID::S2);
    ASSERT_TRUE(ruff) << "void in hearts, a spade goes on the first trick";
    EXPECT_TRUE(ruff->IsSpadeBreak);
    ASSERT_TRUE(t.Play(3, CardID::HQ));
    EXPECT_EQ(t.JudgeTrick(), 2) << "the two of spades beats the ace of hearts";
    // The judged cards still lie on the table until they are gathered, so a second call must not
    // give seat 2 another trick.
    EXPECT_EQ(t.JudgeTrick(), -1) << "a trick is counted once";
    EXPECT_EQ(t.Seats[2].Made, 1);
    EXPECT_EQ(t.Teams[0].Made, 1);
    ASSERT_TRUE(t.GatherTrick());
    EXPECT_FALSE(t.GatherTrick());
    EXPECT_EQ(t.Seats[2].Havings, H("S2 HQ HK HA")) << "the pile sorted by suit and power";
    EXPECT_EQ(t.Info.TurnUid(), 2) << "the taker leads";
    EXPECT_EQ(t.Info.LeadSuit(), Suit::Invalid);

    // Spades are broken now: seat 2 may lead one although it holds other suits; a later spade breaks nothing.
    ASSERT_TRUE(t.Play(2, CardID::S3));
    const auto later = t.Play(3, CardID::C7);
    ASSERT_TRUE(later) << "void in spades";
    EXPECT_FALSE(later->IsSpadeBreak);
    ASSERT_TRUE(t.Play(0, CardID::S5));
    ASSERT_TRUE(t.Play(1, CardID::D2));
    // Seats 3 and 1 have no spades and throw C7 and D2, so seat 0's S5 only has to beat the S3
    // that was led.
    EXPECT_EQ(t.JudgeTrick(), 0);
    EXPECT_FALSE(t.EndRound()) << "not before the thirteenth trick";
}

// One suit a seat makes the result certain: the other seats can never follow spades and never beat
// them. Seat 0 takes all 13 tricks, and both nils, at seats 1 and 2, are kept.
TEST(SpadesTable, AWholeRoundScoredAndTheNextDealt) {
    Table t = Dealt(BySuit());
    BidAll(t, {2, 0, 0, 5});
    // Seat 0 holds every spade, so every trick is its own: it leads spades only.
    for (int trick = 0; trick < TricksPerRound; ++trick) {
        for (int i = 0; i < SeatCount; ++i) {
            const int seat = t.Info.TurnUid();
            ASSERT_TRUE(t.Play(seat, t.SelectableCards(seat).front()));
        }
        EXPECT_EQ(t.JudgeTrick(), 0);
        ASSERT_TRUE(t.GatherTrick());
    }
    EXPECT_TRUE(t.IsRoundOver());
    ASSERT_TRUE(t.EndRound());
    // Piles grow through the round: 13 tricks of 4 cards make 52.
    EXPECT_EQ(t.Seats[0].Havings.size(), 52u);
    EXPECT_EQ(t.Teams[0].Score, 20 + 11 + 100 - 100) << "2 bid, 13 made, the partner's nil, 11 bags";
    EXPECT_EQ(t.Teams[0].TotalBag, 1) << "11 bags cost 100 and leave 1";
    EXPECT_EQ(t.Teams[0].BagBurst, BagPenalty);
    EXPECT_EQ(t.Teams[0].TotalScore, 20 + 11 + 100 - 100);
    // Seat 3 bid 5 and took nothing, which costs 50, while seat 1's kept nil earns 100. The round
    // adds a single entry of 50 to the team's score list.
    EXPECT_EQ(t.Teams[1].Score, -50 + 100);
    EXPECT_EQ(t.Seats[1].SingleScore, 100);
    EXPECT_EQ(t.Seats[3].SingleScore, -50);
    EXPECT_EQ(t.Teams[1].ScoreProcess, std::vector<int>{50});
    EXPECT_EQ(t.Info.GameWinnerTeam, -1);
    EXPECT_FALSE(t.EndRound()) << "a round is scored once";

    // The dealer moves one seat each round, and so does the first bidder.
    const int dealer = t.Info.DealerUid;
    ASSERT_TRUE(t.BeginRound(Testing::OrderFor(BySuit())));
    EXPECT_EQ(t.Info.DealerUid, (dealer + 1) % SeatCount);
    EXPECT_EQ(t.Info.TurnUid(), (dealer + 2) % SeatCount);
    EXPECT_EQ(t.Info.Round, 2);
    EXPECT_TRUE(t.Seats[0].Havings.empty());
    // A new deal clears the last round's piles and bids. An unmade bid is -1 because 0 already
    // means nil.
    EXPECT_EQ(t.Seats[2].Bid, -1);
}

TEST(SpadesTable, NoRoundAfterTheGameIsWon) {
    Table t = Dealt(BySuit());
    // Totals are set by hand to bring the game near its end without playing many rounds.
    t.Teams[0].TotalScore = 480;
    BidAll(t, {2, 1, 1, 1});
    PlayOutWithFirstPlayableCards(t);
    ASSERT_TRUE(t.EndRound());
    EXPECT_EQ(t.Teams[0].TotalScore, 480 + 30 + 10 - 100) << "3 bid, 13 made, 10 bags";
    EXPECT_EQ(t.Info.GameWinnerTeam, -1) << "420: the game goes on";
    ASSERT_TRUE(t.BeginRound(Testing::OrderFor(BySuit())));
    // Set before the round is scored, this total takes 20 for the contract and 11 for bags, then
    // loses 100 for passing ten bags: 600 + 31 - 100 = 531, still past 500. Team 1 makes no trick
    // in either round, so it is no rival.
    t.Teams[0].TotalScore = 600;
    t.Teams[0].TotalBag = 0;
    BidAll(t, {1, 1, 1, 1});
    PlayOutWithFirstPlayableCards(t);
    ASSERT_TRUE(t.EndRound());
    EXPECT_EQ(t.Info.GameWinnerTeam, 0);
    EXPECT_TRUE(t.Info.IsGameEnd());
    // A won game refuses further deals until BeginGame clears the winner, the totals and the score
    // lists.
    EXPECT_FALSE(t.BeginRound(Testing::OrderFor(BySuit())));
    t.BeginGame(0);
    EXPECT_FALSE(t.Info.IsGameEnd());
    EXPECT_EQ(t.Teams[0].TotalScore, 0);
    EXPECT_TRUE(t.Teams[0].ScoreProcess.empty());
    EXPECT_TRUE(t.BeginRound(Testing::OrderFor(BySuit())));
}

}  // namespace
}  // namespace Tavirone::Spades
