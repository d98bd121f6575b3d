/*
 * Checks the rules of Napoleon from single card facts up to bidding, tricks and scoring. The pure
 * functions are fed tables of hand-written cases, while the referee is tested on a Table that
 * Dealt brings to round 1 with chosen cards and seat 0 to bid. From there a table moves through
 * Declare and Pass, then TakeWidow, ChangeCards, Play, JudgeTrick and GatherTrick, and it refuses
 * a step that comes out of turn or phase. A refusal must leave the table unchanged, so one test
 * can try several bad moves before a good one. ASSERT guards the steps that later checks build on.
 */
#include <gtest/gtest.h>

#include "games/napoleon/napoleon_test_util.h"
#include "tests/installed_terms.h"

namespace Tavirone::Napoleon {
namespace {

using namespace Testing;

TEST(NapoleonCards, PowerPictureCardsAndPartnerSuits) {
    EXPECT_EQ(CardsUtil::Power(CardID::HA), 13);
    EXPECT_EQ(CardsUtil::Power(CardID::HK), 12);
    EXPECT_EQ(CardsUtil::Power(CardID::H2), 1);
    EXPECT_EQ(CardsUtil::Power(CardID::Joker), 14);
    // The ace, king, queen, jack and ten count in any suit: SA S10 SJ SQ SK HA D10 make 7, while
    // S9, S2 and the Joker add nothing.
    EXPECT_EQ(CardsUtil::CountPictureCards(H("SA S10 SJ SQ SK S9 S2 Joker HA D10")), 7);
    EXPECT_EQ(CardsUtil::GetReverseSuit(Suit::Spade), Suit::Club);
    EXPECT_EQ(CardsUtil::GetReverseSuit(Suit::Diamond), Suit::Heart);
    // The Joker has no partner suit, so it answers itself, and Invalid falls back to the same
    // value.
    EXPECT_EQ(CardsUtil::GetReverseSuit(Suit::Joker), Suit::Joker);
    EXPECT_EQ(CardsUtil::GetReverseSuit(Suit::Invalid), Suit::Joker);

    // The sort groups spades before hearts before clubs with the Joker last, and runs upward by
    // power inside a suit, which puts H2 (1) before HA (13).
    Hand hand = H("Joker HA H2 S10 C3 SA SK");
    CardsUtil::SortBySuitWithPower(hand);
    EXPECT_EQ(hand, H("S10 SK SA H2 HA C3 Joker"));

    const struct {
        const char* card;
        Suit trump;
        Effect effect;
    } effects[] = {
        {"SA", Suit::Heart, Effect::Almighty},    {"SJ", Suit::Spade, Effect::TrumpJack},
        {"CJ", Suit::Spade, Effect::ReverseJack}, {"HJ", Suit::Spade, Effect::Normal},
        {"Joker", Suit::Club, Effect::Joker},     {"HQ", Suit::Spade, Effect::Normal},
        {"DK", Suit::Diamond, Effect::Trump},
    };
    for (const auto& e : effects)
        EXPECT_EQ(CardsUtil::EffectOf(C(e.card), e.trump), e.effect) << e.card;
}

// A special card is called by its title and another card by rank and suit. Being a trump earns no
// title: HQ stays "Queen of Hearts" with hearts as trump, and HJ stays a plain jack when spades
// are trump.
TEST(NapoleonCards, TheAdjutantCardsNameInThePlayersLanguage) {
    const struct {
        Suit suit;
        Rank rank;
        Suit trump;
        const char *en, *ja;
    } cases[] = {
        {Suit::Spade, Rank::Ace, Suit::Heart, "Almighty", "オールマイティ"},
        {Suit::Spade, Rank::Jack, Suit::Spade, "Trump jack", "正ジャック"},
        {Suit::Club, Rank::Jack, Suit::Spade, "Reverse jack", "裏ジャック"},
        {Suit::Joker, Rank::Joker, Suit::Club, "Joker", "ジョーカー"},
        {Suit::Heart, Rank::Jack, Suit::Spade, "Jack of Hearts", "ハートのJ"},
        {Suit::Heart, Rank::Queen, Suit::Heart, "Queen of Hearts", "ハートのQ"},
        {Suit::Diamond, Rank::R10, Suit::Club, "10 of Diamonds", "ダイヤの10"},
        {Suit::Club, Rank::Ace, Suit::Spade, "Ace of Clubs", "クラブのA"},
    };
    const auto en = Tavirone::Testing::InstalledTerms("en", {"core", "napoleon"});
    const auto ja = Tavirone::Testing::InstalledTerms("ja", {"core", "napoleon"});
    for (const auto& c : cases) {
        EXPECT_EQ(CardsUtil::GetEffectString(c.suit, c.rank, c.trump, en), c.en);
        EXPECT_EQ(CardsUtil::GetEffectString(c.suit, c.rank, c.trump, ja), c.ja);
    }
}

// With the identity order, the card at position i is uid i, so the expected uids are also
// positions. Seat s takes ten positions downward from 52 - 10 * s: seat 0 gets 52 to 43 and seat 4
// gets 12 to 3, which leaves 2, 1, 0 for the widow. OrderFor relies on this same layout, so a
// change here shifts every written deal.
TEST(NapoleonDeal, SeatsTakeFromTheEndOfTheOrderAndTheWidowTheFirstThree) {
    Table t;
    // Seat 0 is the one drawn, so seat 1 opens the bidding. Dealt passes the last seat instead,
    // which wraps round and makes seat 0 open.
    t.BeginGame(0, 0);
    std::vector<int> order(DeckSize);
    for (int i = 0; i < DeckSize; ++i)
        order[static_cast<size_t>(i)] = i;
    ASSERT_TRUE(t.BeginRound(order));
    EXPECT_EQ(t.Seats[0].Cards.front(), CardID::Joker) << "position 52 first";
    EXPECT_EQ(t.Seats[0].Cards.back(), static_cast<CardID>(43));
    EXPECT_EQ(t.Seats[4].Cards.front(), static_cast<CardID>(12));
    EXPECT_EQ(t.Seats[4].Cards.back(), static_cast<CardID>(3));
    EXPECT_EQ(t.CentralCards, (Hand{static_cast<CardID>(2), static_cast<CardID>(1), static_cast<CardID>(0)}));
    for (const Seat& s : t.Seats)
        EXPECT_EQ(s.Cards.size(), 10u);
    EXPECT_EQ(t.Round, 1);
    EXPECT_EQ(t.FirstCandidatePlayer, 1) << "one seat after the one drawn";
    EXPECT_EQ(t.TurnUid, 1);
    EXPECT_EQ(t.RoundPhase, Phase::Candidate);
}

TEST(NapoleonDeal, RefusesAnOrderThatIsNotThePack) {
    Table t;
    t.BeginGame(0, 0);
    std::vector<int> order(DeckSize);
    for (int i = 0; i < DeckSize; ++i)
        order[static_cast<size_t>(i)] = i;
    // Three ways to miss the pack: 52 entries instead of 53, uid 6 twice with 5 absent, and uid
    // 53, one past the highest. The last two have the right length, so a size check alone would
    // let them through.
    std::vector<int> shorter(order.begin(), order.end() - 1);
    std::vector<int> twice = order;
    twice[5] = 6;
    std::vector<int> outside = order;
    outside[0] = 53;
    EXPECT_FALSE(t.BeginRound(shorter));
    EXPECT_FALSE(t.BeginRound(twice));
    EXPECT_FALSE(t.BeginRound(outside));
    // A refused order must not use up a round, so the count is still 0 after three attempts.
    EXPECT_EQ(t.Round, 0);
    EXPECT_FALSE(t.ReDeal(order)) << "only after a round that nobody bid";
}

// Spades rank highest, then hearts, diamonds and clubs. A stronger suit may repeat the standing
// number, while the same or a weaker suit must go one higher: after 13 in diamonds, spades and
// hearts may name 13 but diamonds and clubs need 14.
TEST(NapoleonBidding, LowestNumberEachSuitMayName) {
    struct Case {
        bool exists;
        Suit nowSuit;
        int nowNum;
        std::array<int, 4> minBySuit;
    };
    // In the first row no bid exists, so its number 12 is ignored and the line of 13 applies to
    // all suits. In the last row 20 spades cannot be beaten: the answer is 21, which Declare
    // refuses.
    const Case cases[] = {
        {false, Suit::Spade, 12, {13, 13, 13, 13}},
        {true, Suit::Diamond, 13, {13, 13, 14, 14}},
        {true, Suit::Heart, 13, {13, 14, 14, 14}},
        {true, Suit::Spade, 20, {21, 21, 21, 21}},
    };
    for (const Case& c : cases)
        for (int s = 0; s < 4; ++s)
            EXPECT_EQ(GetCandidateMinNum(static_cast<Suit>(s), c.exists, c.nowSuit, c.nowNum, 13), c.minBySuit[s])
                << "after " << c.nowNum << " in suit " << static_cast<int>(c.nowSuit) << ", suit " << s;
    // The last argument is the line from the rules, so a line of 12 lowers the opening bid to 12.
    EXPECT_EQ(GetCandidateMinNum(Suit::Club, false, Suit::Spade, 11, 12), 12);
}

TEST(NapoleonBidding, RefusesABidOutOfTurnBelowTheTableOrNamingNoCard) {
    Table t = Dealt({});
    ASSERT_EQ(t.TurnUid, 0);
    EXPECT_FALSE(t.Declare({1, Suit::Spade, 13, Suit::Spade, Rank::Ace})) << "not its turn";
    EXPECT_FALSE(t.Pass(2));
    EXPECT_FALSE(t.Declare({0, Suit::Spade, 12, Suit::Spade, Rank::Ace})) << "below the line";
    EXPECT_FALSE(t.Declare({0, Suit::Spade, 21, Suit::Spade, Rank::Ace}));
    EXPECT_FALSE(t.Declare({0, Suit::Joker, 13, Suit::Spade, Rank::Ace}));
    // The Joker needs both halves, suit Joker and rank Joker. Either half alone names no card, so
    // this line and the next are refused, while the full pair is accepted further down.
    EXPECT_FALSE(t.Declare({0, Suit::Club, 13, Suit::Joker, Rank::Ace}));
    EXPECT_FALSE(t.Declare({0, Suit::Club, 13, Suit::Heart, Rank::Joker}));
    // All five seats still count as unanswered, so a refused bid or pass neither marks its seat
    // nor moves the turn.
    EXPECT_EQ(t.CountState(CandidateStates::None), SeatCount) << "nothing refused left a mark";

    ASSERT_TRUE(t.Declare({0, Suit::Heart, 14, Suit::Joker, Rank::Joker}));
    EXPECT_EQ(t.Seats[0].AdcEffect, Effect::Joker);
    EXPECT_EQ(t.TurnUid, 1);
    // The same numbers again, as a dialog left open from before would send them: they no longer outbid.
    EXPECT_FALSE(t.Declare({1, Suit::Heart, 14, Suit::Spade, Rank::Ace}));
    EXPECT_FALSE(t.Declare({1, Suit::Diamond, 14, Suit::Spade, Rank::Ace}));
    EXPECT_TRUE(t.Declare({1, Suit::Spade, 14, Suit::Spade, Rank::Ace})) << "a stronger suit may name as many";
}

// Bidding goes on until every seat but the last bidder has passed. Being outbid does not put a
// seat out: after seat 1 bids over seat 0 and seats 2 to 4 pass, seat 0 is asked again and may
// either raise or pass.
TEST(NapoleonBidding, AnOutbidSeatAnswersAgainAndTheLastBidderIsTheNapoleon) {
    for (bool raise : {false, true}) {
        Table t = Dealt({});
        ASSERT_TRUE(t.Declare({0, Suit::Club, 13, Suit::Spade, Rank::Ace}));
        ASSERT_TRUE(t.Declare({1, Suit::Club, 14, Suit::Spade, Rank::Ace}));
        for (int s = 2; s < SeatCount; ++s)
            ASSERT_TRUE(t.Pass(s));
        EXPECT_EQ(t.TurnUid, 0) << "the outbid seat answers again";
        EXPECT_EQ(t.RoundPhase, Phase::Candidate);
        if (raise) {
            // Diamonds outrank clubs, so 14 is enough against 14 clubs. Seat 1 is now the outbid
            // one, and its pass ends the bidding.
            ASSERT_TRUE(t.Declare({0, Suit::Diamond, 14, Suit::Spade, Rank::Ace}));
            EXPECT_EQ(t.TurnUid, 1) << "seats 2 to 4 passed for good";
            ASSERT_TRUE(t.Pass(1));
        } else {
            ASSERT_TRUE(t.Pass(0)) << "a seat that declared may pass";
        }
        EXPECT_EQ(t.RoundPhase, Phase::DispADC);
        EXPECT_EQ(t.Napoleon, raise ? 0 : 1);
        EXPECT_EQ(t.Trump, raise ? Suit::Diamond : Suit::Club);
        EXPECT_EQ(t.DeclaredNum, 14);
        EXPECT_FALSE(t.Pass(2)) << "the bidding is over";
    }
}

// Seat 2 holds the bid when seats 3 and 4 pass, and the turn wraps round to seat 0, which was
// outbid at 13 but has not passed.
TEST(NapoleonBidding, TurnPassesOverSeatsThatPassed) {
    Table t = Dealt({});
    for (int s = 0; s < 2; ++s)
        ASSERT_TRUE(t.Declare({s, Suit::Club, 13 + s, Suit::Spade, Rank::Ace}));
    ASSERT_TRUE(t.Declare({2, Suit::Club, 15, Suit::Spade, Rank::Ace}));
    ASSERT_TRUE(t.Pass(3));
    ASSERT_TRUE(t.Pass(4));
    EXPECT_EQ(t.TurnUid, 0);
}

// The nomination, with the named card in another hand, in the Napoleon's own and in the widow.
TEST(NapoleonBidding, TheNamedCardMakesTheAdjutantOrTheNapoleonPlaysAlone) {
    // SA lies with seat 2, S2 in the Napoleon's own hand and HJ in the widow. The last two both
    // give adjutant seat 0, since the widow also goes to the Napoleon.
    const Deal deal{{"S2", "S3", "SA", "S4", "S5"}, "HJ C2 C3"};
    const struct {
        const char* adc;
        int adcSeat;
    } cases[] = {{"SA", 2}, {"S2", 0}, {"HJ", 0}};
    for (const auto& c : cases) {
        Table t = Dealt(deal);
        ASSERT_TRUE(t.Declare({0, Suit::Heart, 13, SuitOf(C(c.adc)), RankOf(C(c.adc))}));
        for (int s = 1; s < SeatCount; ++s)
            ASSERT_TRUE(t.Pass(s));
        EXPECT_EQ(t.Adc, c.adcSeat) << c.adc;
        EXPECT_TRUE(t.Seats[0].IsNapoleon);
        EXPECT_EQ(t.Seats[0].IsAdc, c.adcSeat == 0) << c.adc;
        // The allied seats are those playing against the Napoleon: three when another seat is
        // adjutant, four when he plays alone.
        int allied = 0;
        for (const Seat& s : t.Seats)
            allied += s.IsAllied;
        EXPECT_EQ(allied, c.adcSeat == 0 ? 4 : 3) << c.adc;
        EXPECT_EQ(t.TrumpJackID, CardID::HJ);
        EXPECT_EQ(t.ReverseJackID, CardID::DJ);
    }
}

// Every seat passes: the rule names a seat that must bid, or the round is dealt again.
TEST(NapoleonBidding, NobodyBidsUnderEachRule) {
    struct Case {
        NoCandidateRule rule;
        Deal deal;
        int forced;
    };
    // A forced seat of -1 means a new deal. Almighty picks the holder of SA, and nobody when SA is
    // in the widow. SameJ picks the holder of the jack in the suit of the widow's first card: C5
    // points to CJ at seat 2, whereas a Joker has no jack, and D5 finds DJ beside it in the widow.
    // In the C5 row the fill also puts the Joker last in the widow, so only the first card may
    // decide.
    const Case cases[] = {
        {NoCandidateRule::ReDeal, {{"", "", "", "SA"}, ""}, -1},
        {NoCandidateRule::Almighty, {{"", "", "", "SA"}, ""}, 3},
        {NoCandidateRule::Almighty, {{}, "C2 SA C3"}, -1},
        {NoCandidateRule::SameJ, {{"", "", "CJ"}, "C5"}, 2},
        {NoCandidateRule::SameJ, {{}, "Joker"}, -1},
        {NoCandidateRule::SameJ, {{}, "D5 DJ"}, -1},
    };
    for (const Case& c : cases) {
        Rules rules;
        rules.NoCandidate = c.rule;
        Table t = Dealt(c.deal, rules);
        for (int s = 0; s < SeatCount; ++s)
            ASSERT_TRUE(t.Pass(s));
        ASSERT_EQ(t.RoundPhase, Phase::NoCandidate);
        EXPECT_EQ(t.ResolveNoCandidate(), c.forced) << static_cast<int>(c.rule) << " " << c.deal.widow;
        // The widow is turned up under SameJ even when it leads to no forced seat, because the
        // rule has to read it.
        EXPECT_EQ(t.IsCentralOpen, c.rule == NoCandidateRule::SameJ);
        EXPECT_EQ(t.RoundPhase, c.forced < 0 ? Phase::ReDeal : Phase::ForceCandidate);
        if (c.forced < 0) continue;
        EXPECT_EQ(t.TurnUid, c.forced);
        EXPECT_FALSE(t.Pass(c.forced)) << "a forced seat cannot pass";
        EXPECT_FALSE(t.Declare({c.forced, Suit::Club, 12, Suit::Spade, Rank::Ace})) << "below the line";
        ASSERT_TRUE(t.Declare({c.forced, Suit::Club, 13, Suit::Spade, Rank::Ace}));
        EXPECT_EQ(t.Napoleon, c.forced);
        EXPECT_EQ(t.RoundPhase, Phase::DispADC);
    }
}

// Running the cycle twice shows that a second hand without bids can be dealt again too. BeginRound
// is refused at that point; ReDeal is the step that replaces the cards and clears the passes while
// round 1 and opening seat 0 stay.
TEST(NapoleonBidding, ANewDealKeepsTheRoundAndTheFirstBidder) {
    Rules rules;
    rules.NoCandidate = NoCandidateRule::ReDeal;
    Table t = Dealt({}, rules);
    for (int round = 0; round < 2; ++round) {
        for (int s = 0; s < SeatCount; ++s)
            ASSERT_TRUE(t.Pass(s));
        EXPECT_EQ(t.ResolveNoCandidate(), -1);
        EXPECT_FALSE(t.BeginRound(OrderFor({}))) << "not a new round";
        ASSERT_TRUE(t.ReDeal(OrderFor({{"SA"}, ""})));
        EXPECT_EQ(t.Round, 1);
        EXPECT_EQ(t.TurnUid, 0);
        EXPECT_EQ(t.CountState(CandidateStates::Pass), 0);
        EXPECT_TRUE(Tricks::Holds(t.Seats[0].Cards, CardID::SA)) << "the new cards";
    }
}

// The Napoleon holds 13 cards between TakeWidow and ChangeCards, and must return exactly three
// distinct ones. They may mix old and new: C2 and C4 came from the widow and SA from his own hand,
// so even the almighty can be put away.
TEST(NapoleonExchange, ThreeDifferentCardsOfTheNapoleonsHandGoBack) {
    Table t = Dealt({{"SA S2 S3"}, "C2 C3 C4"});
    ASSERT_TRUE(t.Declare({0, Suit::Spade, 13, Suit::Heart, Rank::Queen}));
    for (int s = 1; s < SeatCount; ++s)
        ASSERT_TRUE(t.Pass(s));
    EXPECT_FALSE(t.ChangeCards(0, H("S2 S3 SA"))) << "the widow first";
    ASSERT_TRUE(t.TakeWidow());
    EXPECT_EQ(t.Seats[0].Cards.size(), 13u);
    EXPECT_TRUE(t.CentralCards.empty());
    EXPECT_FALSE(t.ChangeCards(1, H("S2 S3 C2"))) << "not the Napoleon";
    EXPECT_FALSE(t.ChangeCards(0, H("S2 S2 C2")));
    EXPECT_FALSE(t.ChangeCards(0, H("S2 C2")));
    EXPECT_FALSE(t.ChangeCards(0, H("S2 C2 HA"))) << "not in his hand";
    ASSERT_TRUE(t.ChangeCards(0, H("C2 SA C4")));
    EXPECT_EQ(t.CentralCards, H("C2 SA C4"));
    EXPECT_EQ(t.Seats[0].Cards.size(), 10u);
    EXPECT_EQ(t.RoundPhase, Phase::Tricks);
    EXPECT_EQ(t.TurnUid, 0) << "the Napoleon leads";
    EXPECT_EQ(t.LeadPlayer, 0);
}

TEST(NapoleonFollow, WhatMayBePlayed) {
    struct Case {
        const char* hand;
        const char* trick;
        Suit trump;
        const char* allowed;
    };
    // An empty trick allows everything. A led Joker calls for trumps, and a hand without any is
    // free. Otherwise the led suit must be followed, with the Joker always allowed beside it. The
    // reverse jack follows by its printed suit: CJ may not answer S5 while S4 is held, but may
    // answer C5.
    const Case cases[] = {
        {"H2 Joker S3", "", Suit::Spade, "H2 Joker S3"},
        {"H2 Joker S3 S5", "Joker", Suit::Spade, "S3 S5"},
        {"H2 Joker C3", "Joker", Suit::Spade, "H2 Joker C3"},
        {"H2 H9 Joker S3", "H5", Suit::Spade, "H2 H9 Joker"},
        {"D2 Joker S3", "H5", Suit::Spade, "D2 Joker S3"},
        {"CJ S4 D2", "S5", Suit::Spade, "S4"},
        {"CJ C4 D2", "C5", Suit::Spade, "CJ C4"},
    };
    for (const Case& c : cases) {
        Tricks::Trick trick;
        for (CardID card : H(c.trick))
            trick.Add(1, card);
        Hand allowed;
        const Hand hand = H(c.hand);
        // The allowed cards are collected in hand order, so the expected text of a case must keep
        // that order as well.
        for (CardID card : hand)
            if (IsSelectable(hand, card, trick, c.trump)) allowed.push_back(card);
        EXPECT_EQ(allowed, H(c.allowed)) << c.hand << " on " << c.trick;
    }
}

// Takes the follow rule through the referee: the refused C2 stays in the ten-card hand and the
// trick still has one card, after which H2 goes through in the same turn.
TEST(NapoleonFollow, TheRefereeRefusesAPlayOffTheLedSuit) {
    Table t = Dealt({{"HA", "H2 C2"}, ""});
    ToTricks(t, Suit::Spade, 13, CardID::SA);
    ASSERT_TRUE(t.Play(0, CardID::HA));
    EXPECT_FALSE(t.Play(1, CardID::C2)) << "it holds a heart";
    EXPECT_EQ(t.Seats[1].Cards.size(), 10u);
    EXPECT_EQ(t.Tricks.Current().Size(), 1);
    // The Joker would be playable here too, but the fill deals the lowest uids first, so it ends
    // up in the widow and not with seat 1.
    for (CardID c : t.SelectableCards(1))
        EXPECT_EQ(SuitOf(c), Suit::Heart) << CardName(c);
    EXPECT_TRUE(t.Play(1, CardID::H2));
}

TEST(NapoleonJudge, SpecialCardsInTheirOrder) {
    struct Case {
        const char* trick;
        Suit trump;
        bool sameTwoCounts;
        const char* winner;
        WinReason reason;
    };
    // From strongest to weakest: HQ when SA is in the trick, SA, the trump jack, the two of a
    // one-suit trick, the reverse jack, the highest trump, then the led suit. A Joker does not
    // break a one-suit trick, so H2 still wins beside it, but a trump such as S3 does. A led Joker
    // beats plain cards and loses to any trump; played later it wins nothing, as D7 shows.
    const Case cases[] = {
        {"S3 SA HQ SJ C4", Suit::Spade, true, "HQ", WinReason::Yoromeki},
        {"H3 HQ H5 H6 H7", Suit::Spade, true, "HQ", WinReason::Lead},
        {"SJ D3 SA D5 D6", Suit::Spade, true, "SA", WinReason::Almighty},
        {"CJ D3 SJ D5 D6", Suit::Spade, true, "SJ", WinReason::TrumpJack},
        {"H5 H9 H2 HK HA", Suit::Spade, true, "H2", WinReason::SameTwo},
        {"H5 H9 H2 HK HA", Suit::Spade, false, "HA", WinReason::Lead},
        {"H5 Joker H2 HK HA", Suit::Spade, true, "H2", WinReason::SameTwo},
        {"H5 S3 H2 HK HA", Suit::Spade, true, "S3", WinReason::Trump},
        {"S5 S9 S2 SJ SK", Suit::Spade, true, "SJ", WinReason::TrumpJack},
        {"C5 C9 C2 CJ CK", Suit::Spade, true, "C2", WinReason::SameTwo},
        {"D4 CJ S3 D5 D6", Suit::Spade, true, "CJ", WinReason::ReverseJack},
        {"Joker D3 C4 D5 D6", Suit::Heart, true, "Joker", WinReason::Lead},
        {"Joker D3 H4 D5 D6", Suit::Heart, true, "H4", WinReason::Trump},
        {"Joker D3 D2 D5 D6", Suit::Heart, true, "D2", WinReason::SameTwo},
        {"D3 Joker D5 D6 D7", Suit::Heart, true, "D7", WinReason::Lead},
    };
    for (const Case& c : cases) {
        Tricks::Trick trick;
        int seat = 0;
        for (CardID card : H(c.trick))
            trick.Add(seat++, card);
        // The third option is the forecast switch, and false asks for the table's own judgement.
        // Index is the position in the trick, not a seat.
        const Judgement j = JudgeTrick(trick, {c.trump, c.sameTwoCounts, false});
        ASSERT_GE(j.Index, 0) << c.trick;
        EXPECT_EQ(trick.Plays()[static_cast<size_t>(j.Index)].Card, C(c.winner)) << c.trick;
        EXPECT_EQ(j.Reason, c.reason) << c.trick;
    }
}

// The forecast differs from the table's judgement only after a Joker lead: the two counts in trumps alone.
TEST(NapoleonJudge, AfterAJokerLeadTheForecastLooksForTheTwoInTrumpsOnly) {
    Tricks::Trick trick;
    int seat = 0;
    for (CardID card : H("Joker D3 D2 D5 D6"))
        trick.Add(seat++, card);
    EXPECT_EQ(JudgeTrick(trick, {Suit::Heart, true, false}).Reason, WinReason::SameTwo);
    // Hearts are trump, so the forecast gives D2 no special standing and the led Joker at position
    // 0 keeps the trick, although the table would award it to D2.
    const Judgement forecast = JudgeTrick(trick, {Suit::Heart, true, true});
    EXPECT_EQ(forecast.Index, 0);
    EXPECT_EQ(forecast.Reason, WinReason::Lead);

    Tricks::Trick trumps;
    seat = 0;
    for (CardID card : H("Joker H3 H2 H5"))
        trumps.Add(seat++, card);
    // Here the plain cards are all trumps, so the forecast does count the two: H2 at position 2
    // beats H3 and H5.
    EXPECT_EQ(JudgeTrick(trumps, {Suit::Heart, true, true}).Index, 2);
}

// A whole trick on the table: turn order, the follow rule, the exposed adjutant, and where the cards go.
TEST(NapoleonTricks, PlayJudgeAndGather) {
    // All 53 cards are written out, so nothing is filled in. Seats 1, 2 and 4 hold no heart, which
    // lets them answer HA with C10, S5 and D2; seat 3 has hearts but may always play the Joker.
    Table t =
        Dealt({{"HA S2 S3 S4 S6 S7 S8 S9 S10 SQ", "C10 C2 C4 C5 C6 C7 C8 C9 CJ CQ", "S5 C3 CK CA D3 D4 D5 D6 D7 D8",
                "Joker H2 H3 H4 H5 H6 H7 H8 H9 H10", "D2 DJ DQ DK DA D9 D10 SA SK SJ"},
               "HJ HQ HK"});
    ToTricks(t, Suit::Spade, 13, CardID::S5);
    EXPECT_EQ(t.Adc, 2);
    EXPECT_FALSE(t.Play(1, CardID::C10)) << "not its turn";
    ASSERT_TRUE(t.Play(0, CardID::HA));
    EXPECT_EQ(t.LeadCard, CardID::HA);
    ASSERT_TRUE(t.Play(1, CardID::C10));
    EXPECT_FALSE(t.Play(2, CardID::HA)) << "not in its hand";
    // S5 is the card named in the bid, so playing it reveals seat 2 as adjutant, both in the
    // report of the play and on the table.
    const auto exposed = t.Play(2, CardID::S5);
    ASSERT_TRUE(exposed);
    EXPECT_TRUE(exposed->IsExposedAdc);
    EXPECT_TRUE(t.IsExposedAdc);
    ASSERT_TRUE(t.Play(3, CardID::Joker));
    EXPECT_EQ(t.JudgeTrick(), -1) << "four cards";
    const auto last = t.Play(4, CardID::D2);
    ASSERT_TRUE(last);
    EXPECT_TRUE(last->IsTrickComplete);
    // S5 is the only trump and takes the trick. Seat 0 led, so position 2 and seat 2 coincide.
    EXPECT_EQ(t.JudgeTrick(), 2);
    EXPECT_EQ(t.TrickWinReason, WinReason::Trump);
    ASSERT_TRUE(t.GatherTrick());
    // Gathering splits the trick: picture cards go to Havings, where they count toward the bid,
    // and the others to Discards. The winner then leads the next trick.
    EXPECT_EQ(t.Seats[2].Havings, H("HA C10"));
    EXPECT_EQ(t.Seats[2].Discards, H("S5 Joker D2"));
    EXPECT_EQ(t.TurnUid, 2);
    EXPECT_EQ(t.LeadPlayer, 2);
    EXPECT_EQ(t.Trick(), 1);
    EXPECT_FALSE(t.EndRound()) << "nine tricks to go";
}

TEST(NapoleonRules, OnlyTheValuesTheSettingsOffer) {
    EXPECT_TRUE(Rules{}.IsValid());
    // Each row strays in one field from five rounds, SameJ and a line of 13, so a failure points
    // to that field. The casts build rule values on both sides of the named ones.
    const Rules wrong[] = {
        {4, false, NoCandidateRule::SameJ, 13, false},          {0, false, NoCandidateRule::SameJ, 13, false},
        {5, false, static_cast<NoCandidateRule>(3), 13, false}, {5, false, static_cast<NoCandidateRule>(-1), 13, false},
        {5, false, NoCandidateRule::SameJ, 14, false},          {5, false, NoCandidateRule::SameJ, 21, false},
    };
    for (const Rules& r : wrong)
        EXPECT_FALSE(r.IsValid()) << r.RoundNum << " " << static_cast<int>(r.NoCandidate) << " " << r.CandidateLine;
    EXPECT_TRUE((Rules{10, true, NoCandidateRule::ReDeal, 12, true}.IsValid()));
}

TEST(NapoleonScore, RoundPointsByRoleAndResult) {
    struct Case {
        Role role;
        int won, wonAll, lost, lostAll;
    };
    // The flags of a role are Napoleon and adjutant, and both are set when he plays alone. The
    // points of a table sum to zero: 2 + 1 against three times -1, or 4 against four times -1.
    // Taking all 20 picture cards doubles them, win or lose.
    const Case cases[] = {
        {{true, true}, 4, 8, -4, -8},
        {{true, false}, 2, 4, -2, -4},
        {{false, true}, 1, 2, -1, -2},
        {{false, false}, -1, -2, 1, 2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RoundPointOf(c.role, true, 13), c.won);
        EXPECT_EQ(RoundPointOf(c.role, true, 20), c.wonAll);
        EXPECT_EQ(RoundPointOf(c.role, false, 12), c.lost);
        EXPECT_EQ(RoundPointOf(c.role, false, 20), c.lostAll);
    }
}

// Reaching the declared number wins. Under the twenty rule, taking all 20 loses unless 20 was
// declared, so 20 on a bid of 16 fails while 19 succeeds. That is how a side can lose with 20
// cards.
TEST(NapoleonScore, TheSideWinsWithItsNumberAndTheTwentyRule) {
    const struct {
        int get, declared;
        bool rule20, win;
    } cases[] = {
        {13, 13, false, true}, {12, 13, false, false}, {20, 16, false, true},
        {20, 16, true, false}, {20, 20, true, true},   {19, 16, true, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsNapoleonTeamWin(c.get, c.declared, c.rule20), c.win) << c.get << "/" << c.declared;
}

// Equal totals do not share a rank; the lower seat goes first. Seats 1 and 2 with 5 points rank 1
// and 2, seats 0 and 4 with 2 points rank 3 and 4, and seat 3 comes last.
TEST(NapoleonScore, EqualTotalsRankBySeat) {
    const std::array<int, SeatCount> totals{2, 5, 5, -3, 2};
    EXPECT_EQ(TotalRankingOf(totals), (std::array<int, SeatCount>{3, 1, 2, 5, 4}));
}

}  // namespace
}  // namespace Tavirone::Napoleon
