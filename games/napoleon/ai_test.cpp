/*
 * Tests the computer player of a five-seat trick game in three stages: what it bids, what it
 * remembers of the play and which card it picks. The tests deal known hands or seeded shuffles,
 * bring the table to the state they need and compare scores and choices, so a shifted threshold or
 * weight shows up as a changed number. Table holds the game and AIGame what has been seen of it;
 * AIBase works over both for one seat and one computer type, while AICandidate needs only the
 * table. Before cards are played, a memory is started with BeginRound, and PlayOn is then given
 * table and memory together.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include "engine/random.h"
#include "games/napoleon/napoleon_test_util.h"

namespace Tavirone::Napoleon {
namespace {

using namespace Testing;

// A hand strong in hearts with the almighty, the Jack of diamonds and the Joker.
const Deal StrongHearts{{"HA HK HQ H10 H2 SA DJ Joker C5 C7"}, ""};

// A value belongs to a hand and a trump together. The same ten cards are worth 178 with hearts,
// where five of them are trumps, and 51 with spades, where the ace is the only one.
TEST(NapoleonBidder, HandValueByTrump) {
    Table t = Dealt(StrongHearts);
    const AICandidate bidder(t, 0, 0);
    EXPECT_EQ(bidder.GetCardsCandidatePoint(Suit::Heart), 178);
    EXPECT_EQ(bidder.GetCardsCandidatePoint(Suit::Spade), 51);
}

// The most each computer type bids on one hand: the thresholds, and where they stop.
TEST(NapoleonBidder, MostBidByComputerType) {
    Table t = Dealt(StrongHearts);
    // Types 2 and -1 must stop where type 0 does. From the same hand the limits run from 9 for
    // type 10 up to 20 for types 3, 6 and 9, while the suit and the wanted adjutant card are the
    // same in every row: the type changes how high the bidding goes, not what is bid.
    const struct {
        int aiType, maxnum;
    } cases[] = {{0, 19}, {2, 19}, {-1, 19}, {3, 20}, {9, 20}, {5, 19}, {8, 19}, {6, 20}, {7, 18}, {10, 9}};
    for (const auto& c : cases) {
        const CandidateSet cs = AICandidate(t, 0, c.aiType).GetCandidateSet();
        EXPECT_EQ(cs.suit, Suit::Heart);
        EXPECT_EQ(cs.maxnum, c.maxnum) << "type " << c.aiType;
        EXPECT_EQ(cs.adcSuit, Suit::Heart) << "holds the almighty, not the Jack of trumps";
        EXPECT_EQ(cs.adcRank, Rank::Jack);
        EXPECT_EQ(cs.adcEffect, Effect::TrumpJack);
    }

    // Equal values in spades and hearts: spades, tried first. 85 bids 10 for type 5 and nothing for type 7.
    Table tie = Dealt({{"S3 S4 S5 S6 S7 H3 H4 H5 H6 H7"}, ""});
    // Five spades and five hearts of the same ranks make both suits worth 85, so only the order in
    // which the suits are tried can decide between them.
    EXPECT_EQ(AICandidate(tie, 0, 0).GetCardsCandidatePoint(Suit::Heart), 85);
    const CandidateSet wary = AICandidate(tie, 0, 5).GetCandidateSet();
    EXPECT_EQ(wary.suit, Suit::Spade);
    EXPECT_EQ(wary.maxnum, 10);
    EXPECT_EQ(AICandidate(tie, 0, 7).GetCandidateSet().maxnum, AICandidate::NoBid);
}

// How often five plain computers all pass, against the figures the bidding tables are known to give: about 21.7%
// of deals at line 13 and 5.6% at line 12.
TEST(NapoleonBidder, FiveTypeZeroComputersAllPassAsOftenAsTheTablesGive) {
    constexpr int Deals = 20000;
    // The fixed seed gives the same deals on each run, so a result that moves means the bidding or
    // the shuffle changed, not that the luck did.
    Engine::Random rng(77);
    int allPass13 = 0, allPass12 = 0;
    for (int i = 0; i < Deals; ++i) {
        Table t;
        t.BeginGame(0, 0);
        // A refused deal has to end the test at once, because the rates below divide by the full
        // number of deals.
        ASSERT_TRUE(t.BeginRound(rng.ShuffledIndices(DeckSize)));
        // The highest of the five limits settles a deal. NoBid is the starting value, so a deal in
        // which no seat would bid counts as all passing at both lines.
        int most = AICandidate::NoBid;
        for (int s = 0; s < SeatCount; ++s)
            most = std::max(most, AICandidate(t, s, 0).GetCandidateSet().maxnum);
        allPass13 += most < 13;
        allPass12 += most < 12;
    }
    std::printf("all pass: %.1f%% at line 13, %.1f%% at line 12\n", 100.0 * allPass13 / Deals,
                100.0 * allPass12 / Deals);
    // With 20000 deals the standard error is about 0.3 points here and 0.16 for the next figure.
    // The margins of 1.5 and 1.0 are five to six times that, so they allow for chance but not for
    // a real change in the tables.
    EXPECT_NEAR(100.0 * allPass13 / Deals, 21.7, 1.5);
    EXPECT_NEAR(100.0 * allPass12 / Deals, 5.6, 1.0);
}

// The wanted card is the first one missing from a list in order of strength. With hearts as trumps
// the rows and the strong hand above show that list as ace of spades, Jack of hearts, Jack of
// diamonds, ace of hearts, King of hearts. None of these hands holds the Joker, yet it is not
// named. Each row holds every card ahead of the one it expects and lacks that one.
TEST(NapoleonBidder, NamesTheStrongestCardItLacks) {
    const struct {
        const char* hand;
        Suit suit;
        Rank rank;
        Effect effect;
    } cases[] = {
        {"SA HJ DJ H2 H3 H4 H5 H6 C3 C4", Suit::Heart, Rank::Ace, Effect::Trump},
        {"SA HJ DJ HA H2 H3 H4 H5 H6 C3", Suit::Heart, Rank::King, Effect::Trump},
        {"SA HJ HA H2 H3 H4 H5 H6 C3 C4", Suit::Diamond, Rank::Jack, Effect::ReverseJack},
        {"HJ HA H2 H3 H4 H5 H6 C3 C4 C5", Suit::Spade, Rank::Ace, Effect::Almighty},
    };
    for (const auto& c : cases) {
        Table t = Dealt({{c.hand}, ""});
        const CandidateSet cs = AICandidate(t, 0, 0).GetCandidateSet();
        EXPECT_EQ(cs.suit, Suit::Heart) << c.hand;
        EXPECT_EQ(cs.adcSuit, c.suit) << c.hand;
        EXPECT_EQ(cs.adcRank, c.rank) << c.hand;
        EXPECT_EQ(cs.adcEffect, c.effect) << c.hand;
    }
}

// The computer bids the least that outbids the table in its suit, or passes.
TEST(NapoleonBidder, BidsTheLeastThatOutbidsOrPasses) {
    // Seat 1 has the ten highest spades and seat 2 the ten highest diamonds, so both want to bid
    // in a suit that is beyond doubt. Seat 0 holds nothing above a nine and can only bid because
    // the test declares for it.
    const Deal deal{{"C2 C3 C4 C5 C6 C7 C8 C9 D2 D3", "SA SK SQ SJ S10 S9 S8 S7 S6 S5",
                     "DA DK DQ DJ D10 D9 D8 D7 D6 D5", "S3 S4 H3 H4 H5 H6 H7 H8 H9 H10"},
                    ""};
    Table t = Dealt(deal);
    AIGame memory(t);
    ASSERT_TRUE(t.Declare({0, Suit::Heart, 14, Suit::Spade, Rank::Ace}));
    // With spades as trumps the Jack of the other black suit comes next after the two cards this
    // seat holds, so the Jack of clubs is the card to name.
    EXPECT_EQ(AIBase(t, memory, 1, 0).DecideCandidate(), (Declaration{1, Suit::Spade, 14, Suit::Club, Rank::Jack}))
        << "spades outbid hearts at the same number; it holds the almighty and the Jack of trumps";
    ASSERT_TRUE(t.Pass(1));
    // Diamonds rank below hearts, so 14 would not outbid 14 hearts and the least bid is 15. This
    // seat lacks the ace of spades, the first card on the list, and names it.
    EXPECT_EQ(AIBase(t, memory, 2, 0).DecideCandidate(), (Declaration{2, Suit::Diamond, 15, Suit::Spade, Rank::Ace}));
    ASSERT_TRUE(t.Declare({2, Suit::Spade, 20, Suit::Spade, Rank::Ace}));
    // Type 6 went up to 20 on the strong heart hand, so it is used here to show that the standing
    // bid, not a low limit, forces the pass.
    EXPECT_EQ(AIBase(t, memory, 1, 6).DecideCandidate(), std::nullopt) << "nothing beats twenty in spades";
    EXPECT_EQ(AIBase(t, memory, 3, 0).DecideCandidate(), std::nullopt);
    // A forced bid names the declaration line whatever the hand is worth.
    EXPECT_EQ(AIBase(t, memory, 0, 0).ForceCandidate().CandidateNum, 13);
}

// The Napoleon holds thirteen cards after taking the widow and puts three back. The six hearts
// from the hand and the one from the widow are trumps, and the two Kings are picture cards. Of the
// four low side cards S3, C3, C4 and D9, the nine of diamonds stays.
TEST(NapoleonBidder, PutsBackTheLowestDiscardValuesFirstMetFirst) {
    Table t = Dealt({{"HA HK HQ HJ H10 H9 S3 SK C3 C4"}, "H8 DK D9"});
    AIGame memory(t);
    ASSERT_TRUE(t.Declare({0, Suit::Heart, 13, Suit::Spade, Rank::Ace}));
    // The widow can be taken only when the bidding is over, and it ends here with the other four
    // seats passing in turn.
    for (int s = 1; s < SeatCount; ++s)
        ASSERT_TRUE(t.Pass(s));
    ASSERT_TRUE(t.TakeWidow());
    EXPECT_EQ(AIBase(t, memory, 0, 0).ChangeCards(), H("S3 C3 C4"));
    // A higher value means a card is held back longer. Both red Jacks are worth 30 with hearts as
    // trumps, above the Joker at 20, while the Jack of clubs has no special role and gets 11.
    EXPECT_EQ(AICandidate::DiscardValue(CardID::HJ, Suit::Heart), 30);
    EXPECT_EQ(AICandidate::DiscardValue(CardID::DJ, Suit::Heart), 30) << "the other Jack is kept";
    EXPECT_EQ(AICandidate::DiscardValue(CardID::CJ, Suit::Heart), 11);
    EXPECT_EQ(AICandidate::DiscardValue(CardID::Joker, Suit::Heart), 20);
}

// Seat 0 is the Napoleon and leads; the hands let each seat show what the memory should note.
const Deal MemoryDeal{
    {"Joker C2 S2 S3 S4 S5 S6 S7 S8 S9", "C3 C4 SJ SQ SK D2 D3 D4 D5 D6", "H2 C5 C6 D7 D8 D9 D10 DJ DQ DK",
     "H3 C7 C8 C9 C10 CJ CQ CK CA DA", "H4 H5 H6 H7 H8 H9 H10 HJ HQ HK"},
    "HA SA S10"};

TEST(NapoleonMemory, LeadsVoidsAndRunDownSuits) {
    Table t = Dealt(MemoryDeal);
    AIGame memory(t);
    memory.BeginRound();
    ToTricks(t, Suit::Heart, 13, CardID::H2);
    // The Joker led by the Napoleon stands for a heart lead, since hearts are trumps. Seat 1 has
    // no heart and plays C3. That marks hearts as run down for the table as a whole, but is not
    // noted as a void of seat 1.
    PlayOn(t, memory, "Joker C3");
    EXPECT_EQ(memory.LeadNum(Suit::Heart), 1) << "a Joker lead counts for trumps";
    EXPECT_TRUE(memory.IsRunDown(Suit::Heart)) << "a follower without trumps";
    EXPECT_FALSE(memory.IsDeadSuit(1, Suit::Heart)) << "nothing shows after a Joker lead";
    PlayOn(t, memory, "H2 H3 H4");
    EXPECT_EQ(memory.Order(), 5);
    // The trick is judged on the table before the memory is told that it is over. A negative
    // result stops the test here, so AfterTrick never runs on an unjudged trick.
    ASSERT_GE(t.JudgeTrick(), 0);
    memory.AfterTrick();
    // H2 is the named card and seat 2 played it, so that seat's post becomes known to everyone.
    // Seat 1 has shown nothing of the kind and stays allied.
    EXPECT_EQ(memory.Fields()[2].post, Post::Adc) << "exposed as it was played";
    EXPECT_EQ(memory.Fields()[0].post, Post::Napoleon);
    EXPECT_EQ(memory.Fields()[1].post, Post::Allied);
}

TEST(NapoleonMemory, AJokerOnASuitLeadShowsAVoidAndASecondLeadRunsTheSuitDown) {
    Table t = Dealt(MemoryDeal);
    AIGame memory(t);
    memory.BeginRound();
    ToTricks(t, Suit::Spade, 13, CardID::DA);
    // Four seats follow the club lead, so clubs are not run down yet. Seat 4 holds nothing but
    // hearts, and its H4 is what changes both the seat's own entry and the suit's.
    PlayOn(t, memory, "C2 C4 C5 C7");
    EXPECT_FALSE(memory.IsRunDown(Suit::Club));
    PlayOn(t, memory, "H4");
    EXPECT_TRUE(memory.IsDeadSuit(4, Suit::Club));
    EXPECT_TRUE(memory.IsRunDown(Suit::Club)) << "a seat failed to follow";
    EXPECT_FALSE(memory.IsRunDown(Suit::Diamond));
    EXPECT_FALSE(memory.IsDeadSuit(3, Suit::Club));

    // A second table and memory play the same hands with clubs as trumps and the Joker led. The
    // same H4 from seat 4 now runs the suit down without marking the seat void.
    Table u = Dealt(MemoryDeal);
    AIGame fresh(u);
    fresh.BeginRound();
    ToTricks(u, Suit::Club, 13, CardID::DA);
    PlayOn(u, fresh, "Joker C3 C5 C7 H4");
    EXPECT_EQ(fresh.LeadNum(Suit::Club), 1);
    EXPECT_FALSE(fresh.IsDeadSuit(4, Suit::Club)) << "no trump on a Joker lead shows nothing";
    EXPECT_TRUE(fresh.IsRunDown(Suit::Club));
    ASSERT_GE(u.JudgeTrick(), 0);
    // Recording the trick sets the count of cards in the current trick back to zero and files its
    // cards as discards, so C5 is found there afterwards.
    fresh.RecordTrick(H("Joker C3 C5 C7 H4"));
    EXPECT_EQ(fresh.Order(), 0);
    EXPECT_TRUE(fresh.IsDiscard(CardID::C5));
    // Raising the lead count does not run a suit down by itself, even at two. The count is looked
    // at in AfterTrick, so the change shows only when the trick is closed.
    fresh.AddLeadNum(Suit::Diamond);
    fresh.AddLeadNum(Suit::Diamond);
    EXPECT_FALSE(fresh.IsRunDown(Suit::Diamond)) << "until the trick is judged";
    fresh.AfterTrick();
    EXPECT_TRUE(fresh.IsRunDown(Suit::Diamond)) << "led in two tricks";
}

TEST(NapoleonMemory, StrongestRemainingTrump) {
    Table t = Dealt({{"HK H3 C2 C3 C4 C5 C6 C7 C8 C9"}, ""});
    AIGame memory(t);
    memory.BeginRound();
    ToTricks(t, Suit::Heart, 13, CardID::HA);
    // The brain is built once, before any discard is added, and its answers still change below. It
    // reads the memory as it stands at each call, so it must not outlive it.
    const AIBase napoleon(t, memory, 0, 0);
    memory.AddDiscards(H("HJ"));
    // Trumps above or able to beat the King are removed one by one: the Jack, the two, then the
    // ace. With the second argument true, the named ace does not count against the King; with
    // false it does, until it has been discarded.
    EXPECT_FALSE(napoleon.IsMostPowerfulInSuit(CardID::HK, true)) << "the 2 of hearts could spring a same-two";
    memory.AddDiscards(H("H2"));
    EXPECT_TRUE(napoleon.IsMostPowerfulInSuit(CardID::HK, true)) << "the named Ace is a friend's";
    EXPECT_FALSE(napoleon.IsMostPowerfulInSuit(CardID::HK, false));
    memory.AddDiscards(H("HA"));
    EXPECT_TRUE(napoleon.IsMostPowerfulInSuit(CardID::HK, false));
    EXPECT_FALSE(napoleon.IsMostPowerfulInSuit(CardID::H3, false)) << "the Queen and lower are out";
    EXPECT_FALSE(napoleon.IsMostPowerfulInSuit(CardID::C9, false)) << "not a trump";
}

// Fixed positions and the card the brain plays there, with the scores that decide it.
TEST(NapoleonPlayer, ChoicesInFixedPositions) {
    struct Case {
        const char* name;
        Deal deal;
        Suit trump;
        CardID adc;
        const char* firstTrick;  // a whole trick from the Napoleon's lead at seat 0, or nothing
        const char* plays;       // the current trick so far
        // Only the cards listed here are compared, so a row may leave out playable cards whose
        // scores do not matter to it.
        std::vector<std::pair<CardID, int>> scores;
        CardID choice;
    };
    // The rows cover opening, following and playing last, for the Napoleon, the adjutant and
    // allied players. In the first, C7 leads and C3 is the only other club, so C9 is enough to
    // win: it scores 41 against 37 for the King, which is kept.
    const Case cases[] = {
        {"the adjutant, last, wins with the card that keeps its King",
         {{"C7 S2 S3 S4 S5 S6 S7 S8 S9 S10", "H10 H2 H3 H4 H5 H6 H7 H8 H9 HJ", "DQ D2 D3 D4 D5 D6 D7 D8 D9 D10",
           "C3 C2 C4 C5 C6 C8 HA HK HQ DA", "CK C9 SJ SQ SK DJ DK SA C10 CJ"},
          "CQ CA Joker"},
         Suit::Spade,
         CardID::SJ,
         "",
         "C7 H10 DQ C3",
         {{CardID::CK, 37}, {CardID::C9, 41}, {CardID::C10, 40}, {CardID::CJ, 22}},
         CardID::C9},
        {"an allied player behind a winning partner gives him a picture card",
         {{"C4 S2 S3 S4 S5 S6 S7 S8 S9 S10", "CK H2 H3 H4 H5 H6 H7 H8 H9 H10", "C5 SJ D2 D3 D4 D5 D6 D7 D8 D9",
           "CQ C3 HA HK HQ HJ DA DK DQ DJ", "C2 C6 C7 C8 C9 C10 CJ CA SA SQ"},
          "SK D10 Joker"},
         Suit::Spade,
         CardID::SJ,
         "",
         "C4 CK C5",
         {{CardID::CQ, 48}, {CardID::C3, 27}},
         CardID::CQ},
        {"an allied player under the almighty throws low",
         {{"SA S2 S3 S4 S5 S6 S7 S8 S9 S10", "HK H3 D2 D3 D4 D5 D6 D7 D8 D9", "SJ H2 H4 H5 H6 H7 H8 H9 H10 HJ",
           "C2 C3 C4 C5 C6 C7 C8 C9 C10 CJ", "CQ CK CA DA DK DQ DJ D10 HA HQ"},
          "SQ SK Joker"},
         Suit::Spade,
         CardID::SJ,
         "",
         "SA",
         {{CardID::HK, -3}, {CardID::H3, 17}, {CardID::D3, 17}, {CardID::D2, 10}},
         CardID::H3},
        {"the Napoleon opens with a side ace whose two he holds",
         {{"SJ SK S3 DA D2 C9 C5 H7 Joker HQ"}, ""},
         Suit::Spade,
         CardID::HA,
         "",
         "",
         {{CardID::SJ, 4}, {CardID::S3, 17}, {CardID::DA, 99}, {CardID::D2, 91}, {CardID::Joker, 28}, {CardID::H7, 23}},
         CardID::DA},
        {"the Napoleon, last, takes a trick of one suit with its two",
         {{"D3 SK S4 S2 H9 H8 H7 C2 C3 C4", "DK S5 C5 C6 C7 C8 C9 C10 CJ CQ", "D4 S10 H2 H3 H4 H5 H6 H10 HQ HK",
           "D5 S7 CA CK D7 D8 D9 D10 DJ DQ", "D6 S8 S3 S6 S9 SJ SQ SA DA D2"},
          ""},
         Suit::Heart,
         CardID::CA,
         "D3 DK D4 D5 D6",
         "S5 S10 S7 S8",
         {{CardID::S2, 38}, {CardID::SK, 27}, {CardID::S4, 26}},
         CardID::S2},
        {"the hidden adjutant leads a two of a suit led once, and keeps his named card",
         {{"D3 S2 S4 S5 S6 S7 S8 S10 SK SQ", "DK CA C2 S3 S9 H5 H7 DQ D2 C7", "D4", "D5", "D6"}, ""},
         Suit::Heart,
         CardID::CA,
         "D3 DK D4 D5 D6",
         "",
         {{CardID::D2, 78}, {CardID::C2, 68}, {CardID::CA, 26}, {CardID::S3, 37}, {CardID::H5, 23}},
         CardID::D2},
        {"an allied player cashes an ace whose two he holds",
         {{"D3 S2 S4 S5 S6 S7 S8 S10 SK SQ", "DK CA C2 S3 S9 H5 H7 DQ D2 C7", "D4", "D5", "D6"}, ""},
         Suit::Heart,
         CardID::HA,
         "D3 DK D4 D5 D6",
         "",
         {{CardID::CA, 76}, {CardID::C2, 68}, {CardID::D2, 68}, {CardID::H5, 32}},
         CardID::CA},
    };
    for (const Case& c : cases) {
        Table t = Dealt(c.deal);
        AIGame memory(t);
        memory.BeginRound();
        ToTricks(t, c.trump, 13, c.adc);
        // An earlier trick has to be closed before the current one begins, because its winner
        // leads next. With D3 DK D4 D5 D6 the King wins for seat 1, so S5 S10 S7 S8 then come from
        // seats 1 to 4 and seat 0 plays last.
        if (*c.firstTrick) {
            PlayOn(t, memory, c.firstTrick);
            EndTrick(t, memory);
        }
        PlayOn(t, memory, c.plays);
        // The seat to test is whichever is next after the played cards. After C7 H10 DQ C3 from
        // seats 0 to 3, that is seat 4.
        const AIBase brain(t, memory, t.TurnUid, 0);
        const std::vector<CardID> playable = t.SelectableCards(t.TurnUid);
        const std::vector<int> scores = brain.CreateScoreArray();
        // Scores and playable cards are matched by position, so their lengths must agree before a
        // position in one is used as an index into the other. A failed assertion leaves the whole
        // test, not just this row.
        ASSERT_EQ(scores.size(), playable.size()) << c.name;
        for (const auto& [card, score] : c.scores) {
            const auto at = std::find(playable.begin(), playable.end(), card);
            ASSERT_NE(at, playable.end()) << c.name << ": " << CardName(card);
            EXPECT_EQ(scores[static_cast<size_t>(at - playable.begin())], score) << c.name << ": " << CardName(card);
        }
        // Select has to agree with the scores. Under the almighty, H3 and D3 both score 17 and H3
        // is played, being earlier in the hand.
        EXPECT_EQ(brain.Select(), c.choice) << c.name;
    }
}

// Seat 1 has no spade to follow S2 with, so all ten of its cards may be played. Four of them share
// the top score, and the first of those in hand order must be chosen.
TEST(NapoleonPlayer, EqualScoresPlayTheCardEarlierInTheHand) {
    Table t = Dealt({{"S2 S3 S4 S5 S6 S7 S8 S9 S10 SQ", "D3 C3 H5 H6 H7 H8 H9 H10 HJ HK"}, ""});
    AIGame memory(t);
    memory.BeginRound();
    ToTricks(t, Suit::Heart, 13, CardID::HA);
    PlayOn(t, memory, "S2");
    const AIBase allied(t, memory, 1, 0);
    const std::vector<int> scores = allied.CreateScoreArray();
    // The expected scores below have no card names, so the order of the playable cards is fixed
    // first: the eighth score, 27, is H10 and the ninth, 16, is HJ.
    ASSERT_EQ(t.SelectableCards(1), H("D3 C3 H5 H6 H7 H8 H9 H10 HJ HK"));
    // Thrown under the Napoleon's card, or trumping it with the lowest trump or the ten: 27 each, the best.
    EXPECT_EQ(scores, (std::vector<int>{27, 27, 27, 26, 25, 24, 23, 27, 16, 24}));
    EXPECT_EQ(allied.Select(), CardID::D3);
}

}  // namespace
}  // namespace Tavirone::Napoleon
