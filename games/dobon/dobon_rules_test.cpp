/*
 * Checks the rules from the bottom up: the pure tests and sums on written-out hands, then
 * GameInfo's seat ring, then whole turns through Table, and last the cut-ins chosen from its
 * reports. A table is taken through BeginGame, BeginRound and TurnUpFirstCard; each turn is then a
 * Play, Pass or CallDobon, a Declare or NameSuit if the phase asks for it, and EndTurn, with
 * EndRound once the round is over. Many tests edit the hands and piles directly to reach a
 * position. The back of Pool is the next card drawn, and the back of Field is the top card.
 */
#include <numeric>

#include "games/dobon/cut_ins.h"
#include "games/dobon/dobon_test_util.h"

namespace Tavirone::Dobon {
namespace {

using namespace Testing;

// ---- the predicates --------------------------------------------------------------------------------------------

TEST(DobonRules, WhichCardsMayGoDown) {
    // The suit to follow is held apart from the top card because an 8 can name another one; twos
    // counts the 2s not yet paid for.
    struct Case {
        const char* card;
        const char* top;
        Suit lead;
        int twos;
        bool playable;
    };
    const Case cases[] = {
        {"S3", "S9", Suit::Spade, 0, true},   // the suit to follow
        {"H9", "S9", Suit::Spade, 0, true},   // the top card's rank
        {"D8", "S9", Suit::Spade, 0, true},   // any 8
        {"HK", "S9", Suit::Spade, 0, false},  // neither
        {"HK", "C8", Suit::Heart, 0, true},   // hearts named on the 8 of clubs
        {"S8", "C8", Suit::Heart, 0, true},   // an 8 on an 8
        {"C5", "C8", Suit::Heart, 0, false},  // the 8's own suit no longer counts
        {"H2", "S2", Suit::Spade, 1, true},   // a 2 answers a draw-two
        {"S5", "S2", Suit::Spade, 1, false},  // the suit does not, against a draw-two
        {"D8", "S2", Suit::Spade, 2, false},  // nor an 8
        {"S2", "S9", Suit::Spade, 0, true},   // a 2 is an ordinary card otherwise
    };
    for (const Case& c : cases) {
        const Lead lead{C(c.top), c.lead, c.twos};
        EXPECT_EQ(IsSelectable(C(c.card), lead), c.playable) << c.card << " on " << c.top;
        // A freshly drawn card follows the same test, but never answers a draw-two.
        EXPECT_EQ(CheckSelectableDrawCard(C(c.card), lead), c.playable && c.twos == 0) << c.card << " drawn";
    }
}

// The hand is added up by rank, with Jack 11, Queen 12 and King 13, and suits do not matter. Ace,
// 2, 3 and 4 make 10 and miss the Jack; a 5 in place of the 4 makes 11. These are not the scoring
// points, where an ace is worth 20.
TEST(DobonRules, DobonNeedsTwoOrMoreCardsAddingUpToTheTop) {
    struct Case {
        const char* hand;
        const char* top;
        int twos;
        bool dobon;
    };
    const Case cases[] = {
        {"SA H2", "D3", 0, true},                                    // 1 + 2 on a 3 of any suit
        {"SA H2", "C3", 0, true},        {"H10 H3", "SK", 0, true},  // 10 + 3 on a King
        {"SA S2 S3 S4", "DJ", 0, false},                             // 10 is not 11
        {"SA S2 S3 S5", "DJ", 0, true},  {"SJ SA", "HQ", 0, true},   // Jack 11 + Ace 1 on a Queen
        {"S5", "H5", 0, false},                                      // one card never calls
        {"SA H2", "D3", 1, false},                                   // nor against a draw-two
        {"S3 S4", "D8", 0, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsDobonable(H(c.hand), Lead{C(c.top), SuitOf(C(c.top)), c.twos}), c.dobon)
            << c.hand << " on " << c.top;
}

TEST(DobonRules, AllQueensOnlyUnderTheRule) {
    // The 4 of diamonds shows that the queens need not be the whole hand.
    const Hand two = H("SQ HQ D4");
    EXPECT_FALSE(IsMultiQueens(two, {C("S5"), Suit::Spade, 0}, false)) << "the switch is off in every game";
    EXPECT_TRUE(IsMultiQueens(two, {C("S5"), Suit::Spade, 0}, true)) << "a queen of the suit to follow";
    EXPECT_TRUE(IsMultiQueens(two, {C("CQ"), Suit::Club, 0}, true)) << "a queen on top";
    // The hand holds the queens of spades and hearts, so with clubs to follow and a 5 on top
    // neither fits.
    EXPECT_FALSE(IsMultiQueens(two, {C("C5"), Suit::Club, 0}, true));
    EXPECT_FALSE(IsMultiQueens(two, {C("S2"), Suit::Spade, 1}, true)) << "a draw-two is pending";
    EXPECT_FALSE(IsMultiQueens(H("SQ D4"), {C("S5"), Suit::Spade, 0}, true)) << "one queen";
}

TEST(DobonRules, CardPointsAndTheWholePack) {
    // Ace, 2, 8 and Jack are worth 20 each, 10, Queen and King 10 each, and the other cards their
    // rank. One suit is therefore 80 + 30 + 34 = 144, and the pack 4 × 144 = 576.
    EXPECT_EQ(HandPoint(H("SA S2 S8 SJ")), 80);
    EXPECT_EQ(HandPoint(H("S10 SQ SK")), 30);
    EXPECT_EQ(HandPoint(H("S3 S4 S5 S6 S7 S9")), 34);
    std::vector<CardID> pack(CardsInDeck);
    for (int i = 0; i < CardsInDeck; ++i)
        pack[static_cast<size_t>(i)] = static_cast<CardID>(i);
    EXPECT_EQ(HandPoint(pack), 576);
    EXPECT_EQ(DrawCountFor(0), 1);
    // Two cards for each pending 2, here 3 × 2 = 6; with none pending, a pass draws one.
    EXPECT_EQ(DrawCountFor(3), 6);
}

TEST(DobonRules, EveryLoserPaysTheWinnerItsHand) {
    const std::vector<Hand> hands = {{}, H("SA H9"), H("SK HQ D3"), H("C8")};
    // The hands are worth 0, 29, 23 and 20, so seat 0 collects 72.
    EXPECT_EQ(CalculatePoint(hands, 0), (std::vector<int>{72, -29, -23, -20}));
    // The seat whose card was called on pays its own hand only, and so does a lone 8 whatever lies on top.
    const std::vector<int> second = CalculatePoint(hands, 2);
    // Seat 2's own 23 points are left out of its gain: 0 + 29 + 20 = 49.
    EXPECT_EQ(second, (std::vector<int>{0, -29, 49, -20}));
    EXPECT_EQ(std::accumulate(second.begin(), second.end(), 0), 0);
}

TEST(DobonRules, GameWinnerAndReward) {
    EXPECT_EQ(GetGameWinnerUid(std::vector<int>{10, 30, 30, -70}), 1) << "a tie goes to the lower seat";
    EXPECT_EQ(GetGameWinnerUid(std::vector<int>{30, 10, 30, -70}), 0) << "the human wins every tie it is part of";
    // With every total below zero, a search that began with 0 as its best would find no winner; -1
    // at seat 3 is the greatest.
    EXPECT_EQ(GetGameWinnerUid(std::vector<int>{-5, -3, -9, -1, -2}), 3);
    EXPECT_EQ(RewardFor(true, 5).Exp, 10);
    EXPECT_EQ(RewardFor(true, 5).Coin, 1);
    EXPECT_EQ(RewardFor(false, 7).Exp, 7);
    EXPECT_EQ(RewardFor(false, 7).Coin, 0);
}

// ---- the seat ring ---------------------------------------------------------------------------------------------

TEST(DobonTurn, SkipAndReverseRoundTheRing) {
    struct Case {
        int players;
        int from;
        bool reversed;
        bool skip;
        bool reverse;
        int to;
        bool reversedAfter;
    };
    // A turn moves one seat in the current direction, or two with a skip, wrapping at the ends: 3
    // + 2 = 5 is seat 1 of four, and 1 - 2 = -1 is seat 3. A reverse flips the direction first and
    // then moves one seat. When both flags are set the skip alone counts, and the direction stays
    // as it was.
    const Case cases[] = {
        {4, 0, false, false, false, 1, false}, {4, 3, false, false, false, 0, false},
        {4, 3, false, true, false, 1, false},  // a skip from the last seat wraps to seat 1
        {4, 0, false, false, true, 3, true},   // a reverse from seat 0 goes to the last seat
        {4, 0, true, false, false, 3, true},   {4, 1, true, true, false, 3, true},
        {4, 2, true, false, true, 3, false},  // reversed again: forward, to the next seat on
        {4, 1, false, true, true, 3, false},  // skip is tested first
        {5, 4, false, true, false, 1, false},  {5, 0, true, true, false, 3, true},
        {5, 4, false, false, true, 3, true},
    };
    for (const Case& c : cases) {
        GameInfo gi;
        // The seat count has to be in place before BeginGame, which sizes TurnRing by it: 15
        // entries for five seats.
        gi.PlayerNum = c.players;
        gi.BeginGame(0);
        // Set after BeginGame, so that the case does not depend on the seat and direction it
        // leaves.
        gi.TurnUid = c.from;
        gi.IsReverse = c.reversed;
        gi.TurnAround(c.skip, c.reverse);
        EXPECT_EQ(gi.TurnUid, c.to) << c.players << " seats from " << c.from;
        EXPECT_EQ(gi.IsReverse, c.reversedAfter) << c.players << " seats from " << c.from;
    }
}

TEST(DobonTurn, EachRoundStartsOneSeatOnWhateverTheDirection) {
    GameInfo gi;
    gi.PlayerNum = 5;
    gi.BeginGame(3);
    EXPECT_EQ(gi.TurnRing.size(), 15u);
    gi.BeginRound();
    EXPECT_EQ(gi.TurnUid, 4) << "the seat after the one drawn";
    // From seat 4 the reverse leads to seat 3 and the next turn to seat 2. A new round counted
    // from the last seat to play would start at 1 or 3; counted from the last round's start it is
    // 4 + 1, which wraps to 0.
    gi.TurnAround(false, true);
    gi.TurnAround(false, false);
    EXPECT_TRUE(gi.IsReverse);
    gi.BeginRound();
    EXPECT_EQ(gi.TurnUid, 0);
    EXPECT_FALSE(gi.IsReverse);
    EXPECT_EQ(gi.Round, 2);
}

// ---- the deal and the first card --------------------------------------------------------------------------------

TEST(DobonTable, DealCountsAndTheFirstCardHasNoEffect) {
    for (int players : {4, 5}) {
        Engine::Random rng(7);
        Table t;
        ASSERT_TRUE(t.BeginGame(players, 3, 0));
        ASSERT_TRUE(t.BeginRound(rng.ShuffledIndices(CardsInDeck)));
        for (const Seat& s : t.Seats)
            EXPECT_EQ(s.Cards.size(), 5u);
        EXPECT_EQ(t.Pool.size(), static_cast<size_t>(52 - 5 * players));
        ASSERT_TRUE(t.TurnUpFirstCard());
        EXPECT_EQ(t.Pool.size(), static_cast<size_t>(51 - 5 * players));
    }
    // One of each card that acts when played. Turned up first, it only sets the suit to follow: no
    // draw is owed, no suit is asked for and no seat is skipped.
    for (const char* first : {"S2", "H8", "DA", "CJ"}) {
        Table t = Dealt(PlainHands(), C(first));
        EXPECT_EQ(t.Info.TwoSequence, 0) << first;
        EXPECT_EQ(t.Info.LeadSuit, SuitOf(C(first))) << first;
        EXPECT_EQ(t.CurrentPhase(), Phase::Select) << first;
        EXPECT_FALSE(t.IsSkipPending() || t.IsReversePending()) << first;
    }
}

TEST(DobonTable, RefusesBadSetUps) {
    Table t;
    EXPECT_FALSE(t.BeginGame(3, 3, 0));
    EXPECT_FALSE(t.BeginGame(6, 3, 0));
    EXPECT_FALSE(t.BeginRound(std::vector<int>(52, 0))) << "no game yet";
    // The refused calls leave the same table able to start a proper game.
    ASSERT_TRUE(t.BeginGame(4, 3, 0));
    std::vector<int> order(52);
    std::iota(order.begin(), order.end(), 0);
    // The length and range are still right; 4 now comes twice and 3 is missing.
    order[3] = 4;
    EXPECT_FALSE(t.BeginRound(order)) << "a card twice";
    EXPECT_FALSE(t.BeginRound(std::vector<int>(51, 0)));
    // The refused deals must not have left a round half begun.
    EXPECT_FALSE(t.TurnUpFirstCard()) << "nothing dealt";
    order[3] = 3;
    ASSERT_TRUE(t.BeginRound(order));
    EXPECT_FALSE(t.BeginRound(order)) << "a round is on";
}

// ---- one turn --------------------------------------------------------------------------------------------------

// The fault where a passing Dobon test marked the whole hand playable: it reads the hand and nothing else.
TEST(DobonTable, ADobonHandPlaysOnlyItsLegalCards) {
    Table t = Position(H("H10 H3"), C("SK"));
    EXPECT_TRUE(t.IsDobonable(0));
    EXPECT_TRUE(t.SelectableCards(0).empty()) << "neither card matches the King of spades";
    // Refused plays must leave both cards in the hand, since the call below needs 10 + 3 = 13 to
    // match the King.
    EXPECT_FALSE(t.Play(0, C("H10")));
    EXPECT_FALSE(t.Play(0, C("H3")));
    EXPECT_EQ(t.HandOf(0).size(), 2u);
    const auto report = t.CallDobon(0);
    ASSERT_TRUE(report);
    EXPECT_TRUE(report->IsDobon && report->IsRoundOver);
    EXPECT_EQ(t.Field, H("SK H10 H3")) << "the hand goes down in hand order";
}

TEST(DobonTable, OnlyTheTurnSeatActsAndOnlyInItsPhase) {
    Table t = Dealt(PlainHands(), C("S9"));
    EXPECT_FALSE(t.Play(1, C("H3"))) << "not seat 1's turn";
    EXPECT_FALSE(t.Pass(1));
    EXPECT_FALSE(t.Play(0, C("H3"))) << "not in the hand";
    EXPECT_FALSE(t.Declare(0, true)) << "no declaration is due";
    EXPECT_FALSE(t.NameSuit(0, Suit::Heart));
    EXPECT_FALSE(t.EndTurn());
    EXPECT_FALSE(t.EndRound());
    // Four cards remain, so no declaration is due and EndTurn is the only way on.
    ASSERT_TRUE(t.Play(0, C("S3")));
    EXPECT_FALSE(t.Play(0, C("S4"))) << "one card a turn";
    EXPECT_FALSE(t.Pass(0));
    ASSERT_TRUE(t.EndTurn());
    EXPECT_EQ(t.TurnUid(), 1);
}

TEST(DobonTable, APlayableDrawOffersThatCardAlone) {
    Table t = Dealt(PlainHands(), C("C9"));
    // The draw pile's top is the highest card left: the King of clubs, which follows clubs.
    ASSERT_EQ(t.Pool.back(), C("CK"));
    // Pass has two meanings: in Select it draws, and in AfterDraw it declines the card just drawn
    // and takes nothing more.
    const auto draw = t.Pass(0);
    ASSERT_TRUE(draw);
    EXPECT_EQ(draw->Drawn, H("CK"));
    EXPECT_EQ(t.CurrentPhase(), Phase::AfterDraw);
    EXPECT_EQ(t.SelectableCards(0), H("CK"));
    EXPECT_FALSE(t.IsDobonable(0)) << "no Dobon after drawing";
    const size_t pool = t.Pool.size();
    ASSERT_TRUE(t.Pass(0));
    EXPECT_EQ(t.Pool.size(), pool) << "a pass after the draw draws no more";
    EXPECT_EQ(t.CurrentPhase(), Phase::TurnEnd);
}

TEST(DobonTable, AnUnplayableDrawEndsTheTurn) {
    Table t = Dealt(PlainHands(), C("H9"));
    SetHand(t, 0, H("S3 S4"));
    // Taken out and put back at the end, so that the King of diamonds is the next card drawn and
    // is not in the pile twice. It matches neither the heart nor the 9, so no after-draw choice is
    // offered.
    std::erase(t.Pool, C("DK"));
    t.Pool.push_back(C("DK"));
    ASSERT_TRUE(t.Pass(0));
    EXPECT_EQ(t.HandOf(0), H("S3 S4 DK"));
    EXPECT_EQ(t.CurrentPhase(), Phase::TurnEnd);
}

TEST(DobonTable, ARunOfTwosIsAnsweredOrPaid) {
    // Seat 1 holds the 7 of spades as well as a 2, so that following suit can be seen to fail
    // against the draw-two.
    Table t = Dealt({H("S2 S3 S4 S5 S6"), H("H2 S7 H4 H5 H6"), H("D3 D4 D5 D6 D7"), H("C3 C4 C5 C6 C7")}, C("S9"));
    auto report = t.Play(0, C("S2"));
    ASSERT_TRUE(report);
    EXPECT_EQ(report->CardEffect, Effect::DrawTwo);
    EXPECT_EQ(t.Info.TwoSequence, 1);
    ASSERT_TRUE(t.EndTurn());
    EXPECT_EQ(t.SelectableCards(1), H("H2")) << "only a 2, not the spade that follows suit";
    ASSERT_TRUE(t.Play(1, C("H2")));
    EXPECT_EQ(t.Info.TwoSequence, 2);
    ASSERT_TRUE(t.EndTurn());
    EXPECT_TRUE(t.SelectableCards(2).empty());
    // Seat 2 pays four cards and gets no after-draw choice, even with a 2 among them.
    std::erase(t.Pool, C("C2"));
    t.Pool.push_back(C("C2"));
    const auto pay = t.Pass(2);
    ASSERT_TRUE(pay);
    EXPECT_EQ(pay->Drawn.size(), 4u);
    // The drawn cards are reported in the order they left the pile, its back first.
    EXPECT_EQ(pay->Drawn.front(), C("C2"));
    EXPECT_EQ(t.HandOf(2).size(), 9u);
    // Paying clears the count; otherwise the next seat would be charged for the same 2s.
    EXPECT_EQ(t.Info.TwoSequence, 0);
    EXPECT_EQ(t.CurrentPhase(), Phase::TurnEnd);
}

TEST(DobonTable, AShortDrawPileGivesNothingAndTheTwosLapse) {
    Table t = Dealt(PlainHands(), C("S9"));
    t.Info.TwoSequence = 2;
    // The cards go in beneath the 9 of spades, which stays on top, and the pack stays whole. Three
    // are left in the pile against a debt of 2 × 2 = 4.
    t.Field.insert(t.Field.begin(), t.Pool.begin() + 3, t.Pool.end());
    t.Pool.resize(3);
    const auto pay = t.Pass(0);
    ASSERT_TRUE(pay);
    EXPECT_TRUE(pay->IsShortPile);
    // A debt is not paid in part: the three cards stay in the pile, yet the turn ends and the
    // count is cleared.
    EXPECT_TRUE(pay->Drawn.empty());
    EXPECT_EQ(t.HandOf(0).size(), 5u);
    EXPECT_EQ(t.Info.TwoSequence, 0);
    EXPECT_EQ(t.CurrentPhase(), Phase::TurnEnd);
}

TEST(DobonTable, SkipReverseAndEightActAfterTheTurn) {
    {
        Table t = Dealt({H("SA S3 S4 S5 S6"), H("H3 H4 H5 H6 H7"), H("D3 D4 D5 D6 D7"), H("C3 C4 C5 C6 C7")}, C("S9"));
        EXPECT_EQ(t.Play(0, C("SA"))->CardEffect, Effect::Skip);
        // Play only reports the effect; the seat moves when the turn is ended, here from 0 past 1
        // to 2.
        ASSERT_TRUE(t.EndTurn());
        EXPECT_EQ(t.TurnUid(), 2);
    }
    {
        Table t = Dealt({H("SJ S3 S4 S5 S6"), H("H3 H4 H5 H6 H7"), H("D3 D4 D5 D6 D7"), H("C3 C4 C5 C6 C7")}, C("S9"));
        EXPECT_EQ(t.Play(0, C("SJ"))->CardEffect, Effect::Reverse);
        ASSERT_TRUE(t.EndTurn());
        EXPECT_EQ(t.TurnUid(), 3);
        EXPECT_TRUE(t.Info.IsReverse);
        // Three cards each, so that playing one leaves two and no declaration comes between the 8
        // and the choice of suit.
        SetHand(t, 3, H("C8 C3 C4"));
        SetHand(t, 2, H("D8 D3 C9"));
        ASSERT_TRUE(t.Play(3, C("C8")));
        EXPECT_EQ(t.CurrentPhase(), Phase::SelectSuit);
        // A refused suit leaves the phase as it was, so the choice can still be made.
        EXPECT_FALSE(t.NameSuit(3, Suit::Joker));
        ASSERT_TRUE(t.NameSuit(3, Suit::Heart));
        EXPECT_EQ(t.Info.LeadSuit, Suit::Heart);
        ASSERT_TRUE(t.EndTurn());
        EXPECT_EQ(t.TurnUid(), 2) << "still reversed";
        // The 9 of clubs would follow the 8's own suit, but the named suit has replaced it.
        EXPECT_EQ(t.SelectableCards(2), H("D8")) << "hearts named: only the 8 of diamonds answers";
    }
}

// An empty hand settles the round before any effect is looked at, so even an 8 asks for no suit.
// The report says at once that the round is over, but the phase becomes RoundOver only when
// EndTurn is called.
TEST(DobonTable, TheLastCardHasNoEffect) {
    for (const char* last : {"S2", "SA", "SJ", "S8"}) {
        Table t = Dealt(PlainHands(), C("S9"));
        SetHand(t, 0, {C(last)});
        const auto report = t.Play(0, C(last));
        ASSERT_TRUE(report) << last;
        EXPECT_TRUE(report->IsRoundOver) << last;
        EXPECT_EQ(report->CardEffect, Effect::None) << last;
        EXPECT_EQ(t.Info.TwoSequence, 0) << last;
        EXPECT_EQ(t.CurrentPhase(), Phase::TurnEnd) << last;
        ASSERT_TRUE(t.EndTurn()->IsRoundOver) << last;
        EXPECT_EQ(t.CurrentPhase(), Phase::RoundOver) << last;
    }
}

TEST(DobonTable, OneCardLeftIsDeclaredOrPenalised) {
    // Declared in time: the 2 acts.
    {
        Table t = Dealt(PlainHands(), C("S9"));
        SetHand(t, 0, H("S2 HK"));
        ASSERT_TRUE(t.Play(0, C("S2")));
        // One card left puts the turn on hold: the 2 takes effect only after the declaration is
        // settled, and EndTurn is refused until then.
        EXPECT_EQ(t.CurrentPhase(), Phase::Declare);
        EXPECT_FALSE(t.EndTurn());
        const auto report = t.Declare(0, true);
        ASSERT_TRUE(report);
        EXPECT_FALSE(report->IsMissedDeclaration);
        EXPECT_EQ(report->CardEffect, Effect::DrawTwo);
        EXPECT_EQ(t.HandOf(0).size(), 1u);
    }
    // Missed: one card from the draw pile, and the 8 still names a suit.
    {
        Table t = Dealt(PlainHands(), C("S9"));
        SetHand(t, 0, H("S8 HK"));
        ASSERT_TRUE(t.Play(0, C("S8")));
        // Read before Declare, which takes this card off the pile.
        const CardID next = t.Pool.back();
        const auto report = t.Declare(0, false);
        ASSERT_TRUE(report);
        EXPECT_TRUE(report->IsMissedDeclaration);
        EXPECT_EQ(report->Drawn, Hand{next});
        EXPECT_EQ(t.HandOf(0), (Hand{C("HK"), next}));
        EXPECT_EQ(t.CurrentPhase(), Phase::SelectSuit);
    }
    // Missed on an empty draw pile: nothing to draw, the card still acts.
    {
        Table t = Dealt(PlainHands(), C("S9"));
        SetHand(t, 0, H("SA HK"));
        // The whole draw pile goes under the top card, so there is nothing to pay the penalty
        // with.
        t.Field.insert(t.Field.begin(), t.Pool.begin(), t.Pool.end());
        t.Pool.clear();
        ASSERT_TRUE(t.Play(0, C("SA")));
        const auto report = t.Declare(0, false);
        ASSERT_TRUE(report);
        EXPECT_TRUE(report->Drawn.empty());
        EXPECT_EQ(report->CardEffect, Effect::Skip);
        EXPECT_EQ(t.HandOf(0), H("HK"));
    }
}

TEST(DobonTable, OneCardNeverCallsButMayGoOut) {
    Table t = Dealt(PlainHands(), C("S9"));
    SetHand(t, 0, H("H9"));
    // The single 9 equals the top card's rank, but a call needs two cards. The same 9 may still be
    // played, because the ranks match.
    EXPECT_FALSE(t.IsDobonable(0));
    EXPECT_FALSE(t.CallDobon(0));
    ASSERT_TRUE(t.Play(0, C("H9"))->IsRoundOver);
}

TEST(DobonTable, ADobonCallWinsWhateverTheHandHolds) {
    Table t = Dealt(PlainHands(), C("HK"));
    // Jack 11 and 2 add up to 13, the King on top.
    SetHand(t, 1, H("SJ S2"));
    // The 3 of spades does not fit the King of hearts, so the refusal leaves seat 0 to pass and
    // the King still on top for seat 1.
    ASSERT_TRUE(t.Play(0, C("S3")) == std::nullopt);
    ASSERT_TRUE(t.Pass(0));
    // The drawn card is not fixed here; if it could be played, a second pass declines it so that
    // the King stays.
    if (t.CurrentPhase() == Phase::AfterDraw) {
        ASSERT_TRUE(t.Pass(0));
    }
    ASSERT_TRUE(t.EndTurn());
    ASSERT_EQ(t.TurnUid(), 1);
    const auto report = t.CallDobon(1);
    ASSERT_TRUE(report);
    EXPECT_TRUE(report->IsRoundOver);
    EXPECT_EQ(report->CardEffect, Effect::None) << "the Jack and the 2 in it do nothing";
    EXPECT_EQ(t.Info.TwoSequence, 0);
    ASSERT_TRUE(t.EndTurn()->IsRoundOver);
    ASSERT_TRUE(t.EndRound());
    // Seat 0 has drawn a card by now, so the expected points are worked out from the hands and not
    // written as a number.
    const int losers = HandPoint(t.HandOf(0)) + HandPoint(t.HandOf(2)) + HandPoint(t.HandOf(3));
    EXPECT_EQ(t.Seats[1].PointTemp, losers);
    EXPECT_EQ(t.Seats[0].PointTemp, -HandPoint(t.HandOf(0)));
    EXPECT_EQ(t.Seats[1].PointProcess, std::vector<int>{losers});
}

TEST(DobonTable, TheDrawPileIsRefilledAtNineCards) {
    Table t = Dealt(PlainHands(), C("S9"));
    // All but the last ten cards are moved under the top card, which leaves the pile one above the
    // count that calls for a refill.
    t.Field.insert(t.Field.begin(), t.Pool.begin(), t.Pool.end() - 10);
    t.Pool.erase(t.Pool.begin(), t.Pool.end() - 10);
    ASSERT_TRUE(t.Play(0, C("S3")));
    Engine::Random rng(3);
    EXPECT_FALSE(t.Recycle(rng)) << "ten cards are left";
    ASSERT_TRUE(t.EndTurn());
    ASSERT_TRUE(t.Pass(1));
    if (t.CurrentPhase() == Phase::AfterDraw) {
        ASSERT_TRUE(t.Pass(1));
    }
    const Hand leftover = t.Pool;
    // The top card is not counted, because it stays on the discard pile.
    const size_t discards = t.Field.size() - 1;
    const CardID top = t.Field.back();
    ASSERT_EQ(leftover.size(), 9u);
    ASSERT_TRUE(t.Recycle(rng));
    EXPECT_EQ(t.Field, Hand{top}) << "the top card stays";
    EXPECT_EQ(t.Pool.size(), leftover.size() + discards);
    // The old cards keep the front of Pool while draws come from its back, so the returned
    // discards go first.
    EXPECT_TRUE(std::equal(leftover.begin(), leftover.end(), t.Pool.begin())) << "the old cards are drawn last";
    // A discard pile of one card: the refill is still due and reported, and moves nothing.
    Hand& keep = t.Seats[2].Cards;
    // All but two cards move to a hand, leaving a pile that is due for a refill with only the top
    // card to refill it from. The returned true means that a refill was due, not that cards moved.
    keep.insert(keep.end(), t.Pool.begin() + 2, t.Pool.end());
    t.Pool.resize(2);
    EXPECT_TRUE(t.Recycle(rng));
    EXPECT_EQ(t.Pool.size(), 2u);
    EXPECT_EQ(t.Field, Hand{top});
}

TEST(DobonTable, QueensGoDownTogetherTargetLast) {
    Table t = Dealt(PlainHands(), C("S9"));
    SetHand(t, 0, H("HQ S4 SQ CQ"));
    EXPECT_FALSE(t.IsMultiQueens(0));
    EXPECT_FALSE(t.PlayQueens(0, C("SQ")));
    t.Info.IsAllowMultiQueen = true;
    EXPECT_FALSE(t.PlayQueens(0, C("S4"))) << "the target is a queen";
    ASSERT_TRUE(t.PlayQueens(0, C("SQ")));
    // The other queens go down in hand order, and the chosen one goes last to become the top card.
    EXPECT_EQ(t.Field, H("S9 HQ CQ SQ"));
    EXPECT_EQ(t.HandOf(0), H("S4"));
    // Three queens out of four cards leave one, so this play calls for a declaration too.
    EXPECT_EQ(t.CurrentPhase(), Phase::Declare);
}

TEST(DobonTable, TheGameEndsAfterItsRounds) {
    Table t;
    ASSERT_TRUE(t.BeginGame(4, 3, 1));
    Engine::Random rng(11);
    for (int round = 1; round <= 3; ++round) {
        ASSERT_TRUE(t.BeginRound(rng.ShuffledIndices(CardsInDeck)));
        // Seat 1 was drawn, so the three rounds start at seats 2, 3 and 0.
        EXPECT_EQ(t.TurnUid(), (1 + round) % 4);
        ASSERT_TRUE(t.TurnUpFirstCard());
        // The turn seat is left one card of the suit to follow and goes out with it.
        const int w = t.TurnUid();
        const auto same =
            std::find_if(t.Pool.begin(), t.Pool.end(), [&](CardID c) { return SuitOf(c) == t.Info.LeadSuit; });
        // Every other card of the suit could have been dealt out, so the search is checked before
        // its result is read.
        ASSERT_NE(same, t.Pool.end());
        SetHand(t, w, {*same});
        ASSERT_TRUE(t.Play(w, t.HandOf(w).front()));
        ASSERT_TRUE(t.EndTurn());
        // The game winner stays at -1 until the EndRound of the last round; this is checked before
        // each one.
        EXPECT_EQ(t.Info.GameWinnerUid, -1);
        ASSERT_TRUE(t.EndRound());
    }
    EXPECT_TRUE(t.Info.IsGameEnd());
    std::vector<int> totals;
    for (const Seat& s : t.Seats) {
        totals.push_back(s.RoundPoint);
        EXPECT_EQ(s.PointProcess.size(), 3u);
    }
    // Every round takes from the losers just what it gives the winner, so the totals cancel out.
    EXPECT_EQ(std::accumulate(totals.begin(), totals.end(), 0), 0);
    EXPECT_EQ(t.Info.GameWinnerUid, GetGameWinnerUid(totals));
    EXPECT_FALSE(t.BeginRound(rng.ShuffledIndices(CardsInDeck)));
}

TEST(DobonCutIns, WhatShowsAfterEachStep) {
    // Through the referee: a run of 2s, a missed declaration on an 8, and a Dobon call.
    Table t = Dealt({H("S2 HK S4 S5 S6"), H("H2 D9 H4 H5 H6"), H("D3 D4 D5 D6 D7"), H("C3 C4 C5 C6 C7")}, C("S9"));
    // The step is carried out before this body runs, so the count of 2s read here already includes
    // the card just played: 1 after the first 2 and 2 after the second.
    auto shown = [&t](const std::optional<StepReport>& report) {
        EXPECT_TRUE(report);
        return report ? CutInsFor(*report, t.Info.TwoSequence) : std::vector<CutIn>{};
    };
    EXPECT_EQ(shown(t.Play(0, C("S2"))), std::vector<CutIn>{CutIn::Two});
    ASSERT_TRUE(t.EndTurn());
    EXPECT_EQ(shown(t.Play(1, C("H2"))), std::vector<CutIn>{CutIn::Two2});
    ASSERT_TRUE(t.EndTurn());
    // Seat 2 pays for both 2s, which clears the way for seat 3's 8.
    ASSERT_TRUE(t.Pass(2));
    ASSERT_TRUE(t.EndTurn());
    SetHand(t, 3, H("C8 C3"));
    ASSERT_TRUE(t.Play(3, C("C8")));
    // The missed call shows before the card's own effect, and both come from Declare, since the 8
    // was held back until then.
    EXPECT_EQ(shown(t.Declare(3, false)), (std::vector<CutIn>{CutIn::Forget, CutIn::Eight}));
    ASSERT_TRUE(t.NameSuit(3, Suit::Diamond));
    ASSERT_TRUE(t.EndTurn());
    // 3 + 5 matches the 8 on top; the diamonds named on it do not matter to a call.
    SetHand(t, 0, H("S3 S5"));
    EXPECT_EQ(shown(t.CallDobon(0)), std::vector<CutIn>{CutIn::Dobon});

    StepReport two;
    two.CardEffect = Effect::DrawTwo;
    EXPECT_EQ(CutInsFor(two, 4), std::vector<CutIn>{CutIn::Two4});
    EXPECT_TRUE(CutInsFor(two, 5).empty()) << "no picture past four";
    StepReport skip;
    skip.CardEffect = Effect::Skip;
    EXPECT_EQ(CutInsFor(skip, 0), std::vector<CutIn>{CutIn::Skip});
    EXPECT_TRUE(CutInsFor(StepReport{}, 0).empty());
    EXPECT_STREQ(CutInSound(CutIn::Two3), "dobon_two");
    EXPECT_STREQ(CutInSound(CutIn::Forget), "foul");
    EXPECT_STREQ(CutInSound(CutIn::Dobon), "kakumei");
    EXPECT_STREQ(CutInSound(CutIn::Reverse), "dobon_reverse");
}

}  // namespace
}  // namespace Tavirone::Dobon
