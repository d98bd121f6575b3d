/*
 * Checks Hearts from the single card up to the room messages: card worth and order, allowed plays,
 * pass directions, winners, the table's round, and the events and properties a room exchanges. The
 * rule functions are fed lists of cases. The table tests follow the order of calls a round needs:
 * BeginGame, BeginRound, the passes and their exchange if the round has them, SetFirstLeader, then
 * four plays, JudgeTrick and GatherTrick for each trick, and EndRound. Dealt takes the hands, the
 * rules and the round number and returns a table ready for the pass or the first lead. Each test
 * builds its own table, so none depends on another.
 */
#include <gtest/gtest.h>

#include <any>
#include <map>

#include "core/versus/seats.h"
#include "games/hearts/events.h"
#include "games/hearts/hearts_test_util.h"
#include "games/hearts/rules.h"
#include "games/hearts/table.h"

namespace Tavirone::Hearts {
namespace {

using Testing::BySuit;
using Testing::Dealt;
using Testing::H;

// Power ranks the ace above the king, so it runs from 1 for a two to 13 for an ace, whatever the
// suit.
TEST(HeartsCards, PowerPointsAndSort) {
    EXPECT_EQ(CardsUtil::Power(CardID::C2), 1);
    EXPECT_EQ(CardsUtil::Power(CardID::HK), 12);
    EXPECT_EQ(CardsUtil::Power(CardID::SA), 13);
    Hand all;
    for (int i = 0; i < CardsInDeck; ++i)
        all.push_back(static_cast<CardID>(i));
    // Thirteen hearts at -1 each and the queen of spades at -13 make the -26 of a full deck.
    EXPECT_EQ(CardsUtil::GetCardsPoint(all), AllPenaltyPoints);
    EXPECT_EQ(CardsUtil::GetCardsPoint(H("SQ")), -13);
    EXPECT_EQ(CardsUtil::GetCardsPoint(H("SQ HA H2 H3 H4 H5 H6 H7 H8 H9 H10 HJ HQ HK")), -26);
    EXPECT_EQ(CardsUtil::GetCardsPoint(H("SK SA DQ CQ C2")), 0);
    Hand h = H("CA DK HA SK SA S2 H2");
    CardsUtil::SortBySuitWithPower(h);
    // The order is spades, hearts, diamonds, clubs, and inside a suit from low to high power,
    // which puts the ace last: S2 SK SA.
    EXPECT_EQ(h, H("S2 SK SA H2 HA DK CA"));
}

// What each seat may play: the follow rule, then the first-trick and heart-break rules.
TEST(HeartsRules, SelectableCards) {
    // Each case gives a hand, the trick so far and the three facts that decide the rule.
    // Neighbouring cases often change one thing, so a failure points at one branch: SQ S3 SK D4
    // must hold the queen back, while SQ D4 C5 must play her because she is the only spade.
    struct Case {
        const char* what;
        const char* hand;
        const char* trick;  // cards already played, the first is the lead
        bool firstTrick, heartBreak, club2;
        const char* playable;
    } cases[] = {
        {"club-two rule: the leader plays only the two", "C2 C9 HA SQ D3", "", true, false, true, "C2"},
        {"rule off: the first lead carries no points", "C9 HA SQ D3", "", true, false, false, "C9 D3"},
        {"rule off: an all-penalty hand may lead anything", "HA H2 SQ", "", true, false, false, "HA H2 SQ"},
        {"follow the led suit", "C9 C3 HA D3", "C2", true, false, true, "C9 C3"},
        {"first trick void: no points while avoidable", "HA H2 SQ D3", "C2", true, false, true, "D3"},
        {"first trick void: all hearts and the queen may go", "HA H2 SQ", "C2", true, false, true, "HA H2 SQ"},
        {"first trick, spades led: the queen stays back", "SQ S3 SK D4", "S2", true, false, false, "S3 SK"},
        {"first trick, spades led: the queen as the only spade", "SQ D4 C5", "S2", true, false, false, "SQ"},
        {"first trick, the queen with other penalty cards only", "SQ HA H4", "S2", true, false, false, "SQ"},
        {"later trick void: anything", "HA SQ D3", "C2", false, false, true, "HA SQ D3"},
        {"later lead before the break: no hearts", "HA H3 SQ D3", "", false, false, true, "SQ D3"},
        {"later lead before the break: hearts and the queen lead the queen", "HA H3 SQ", "", false, false, true, "SQ"},
        {"later lead before the break: all hearts", "HA H3", "", false, false, true, "HA H3"},
        {"later lead after the break", "HA H3 SQ D3", "", false, true, true, "HA H3 SQ D3"},
    };
    for (const Case& c : cases) {
        Tricks::Trick trick;
        int seat = 1;
        for (CardID x : H(c.trick))
            trick.Add(seat++, x);
        const Hand hand = H(c.hand);
        const PlayContext ctx{c.firstTrick, c.heartBreak, c.club2};
        Hand got;
        // Filtering keeps the order of the hand, and the comparison is exact, so the playable
        // cards of a case must be listed in that same order.
        for (CardID x : hand)
            if (IsSelectable(hand, x, trick, ctx)) got.push_back(x);
        EXPECT_EQ(got, H(c.playable)) << c.what;
    }
}

TEST(HeartsRules, PassDirectionByRound) {
    // Left is the next seat; rounds pass left, right, across, then keep.
    for (int from = 0; from < SeatCount; ++from)
        for (int round = 1; round <= 12; ++round) {
            // Indexed by round % 4, so round 4 finds -1, meaning no receiver. Passing right adds 3
            // instead of taking 1 away, which keeps the number from going negative: seat 0 in
            // round 2 gives 3.
            const int expect[] = {-1, (from + 1) % 4, (from + 3) % 4, (from + 2) % 4};
            EXPECT_EQ(GetPlayerSendTo(from, round, false), expect[round % 4]) << from << " " << round;
            EXPECT_EQ(GetPlayerSendTo(from, round, true), (from + 1) % 4) << "always left passes every round";
            EXPECT_NE(GetPlayerSendTo(from, round, false), from);
        }
    // Fixed answers beside the formula above, so that a mistake shared by the formula and the game
    // would still show.
    EXPECT_EQ(GetPlayerSendTo(0, 2, false), 3);
    EXPECT_EQ(GetPlayerSendTo(3, 2, false), 2);
    EXPECT_EQ(GetPlayerSendTo(0, 3, false), 2);
    EXPECT_FALSE(IsExistCardChange(4, false));
    EXPECT_FALSE(IsExistCardChange(8, false));
    // Passing always to the left leaves no keeping round, so round 4 has a pass as well.
    EXPECT_TRUE(IsExistCardChange(4, true));
}

// The winners are empty while every total is above the limit. Once one total is at or below it,
// the seats with the highest total win. In {-61, -10, -40, -10} seat 0 ends the game and seats 1
// and 3 share the win; the representative is 3 for local seat 3 and 1 for local seat 0. With no
// winners it is -1.
TEST(HeartsRules, GameEndAndWinners) {
    struct Case {
        std::array<int, 4> totals;
        int myUid;
        std::vector<int> winners;
        int representative;
    } cases[] = {
        {{-60, -45, -30, -20}, 0, {3}, 3},           // reaching the limit exactly ends the game
        {{-59, -45, -30, -20}, 0, {}, -1},           // the game goes on
        {{-61, -10, -40, -10}, 3, {1, 3}, 3},        // a tie is the local player's win
        {{-61, -10, -40, -10}, 0, {1, 3}, 1},        // otherwise the lower seat stands for the winners
        {{-70, -70, -70, -70}, 2, {0, 1, 2, 3}, 2},  // past the limit, still best
    };
    for (const Case& c : cases) {
        const auto winners = GetGameWinnersUid(c.totals, -60);
        EXPECT_EQ(winners, c.winners);
        EXPECT_EQ(GetGameWinnerRepresentativeUid(winners, c.myUid), c.representative);
    }
}

// Screen seats count onward from the local player, who is always at 0.
TEST(HeartsRules, ScreenSeats) {
    for (int my = 0; my < SeatCount; ++my) {
        EXPECT_EQ(DisplayIndexOf(my, my, SeatCount), 0);
        EXPECT_EQ(DisplayIndexOf((my + 1) % 4, my, SeatCount), 1) << "the next seat sits at screen seat 1";
        EXPECT_EQ(DisplayIndexOf((my + 3) % 4, my, SeatCount), 3);
    }
    // The plain difference 0 - 3 is -3 and has to wrap round to 1.
    EXPECT_EQ(DisplayIndexOf(0, 3, SeatCount), 1) << "never negative";
}

TEST(HeartsTable, DealRefusesAnOrderThatIsNotAPermutation) {
    Table t;
    t.BeginGame(0, 0);
    std::vector<int> order(52);
    for (int i = 0; i < 52; ++i)
        order[i] = i;
    std::vector<int> bad = order;
    // Now 8 stands twice and 7 is missing, though the length and the range are still right.
    bad[7] = 8;
    EXPECT_FALSE(t.BeginRound(bad));
    bad = order;
    // Card numbers run from 0 to 51, so 52 is the first one outside the deck.
    bad[0] = 52;
    EXPECT_FALSE(t.BeginRound(bad));
    EXPECT_FALSE(t.BeginRound(std::vector<int>(order.begin(), order.end() - 1)));
    // A refused deal must not count as a round, or the pass direction and the dealer would move on
    // without cards.
    EXPECT_EQ(t.Info.Round, 0);
    ASSERT_TRUE(t.BeginRound(order));
    EXPECT_EQ(t.Info.Round, 1);
    for (int s = 0; s < SeatCount; ++s) {
        ASSERT_EQ(t.Seats[s].Cards.size(), 13u);
        // With the cards in number order, seat s gets s, s + 4, s + 8 and so on, so its second
        // card is s + 4.
        EXPECT_EQ(static_cast<int>(t.Seats[s].Cards[1]), s + 4) << "one card a seat, from seat 0";
    }
}

// The dealer moves one seat each round: drawn seat 1 gives dealer 2 in round 1 and dealer 0 in
// round 3. Without the club-two rule the seat after the dealer leads. With it the holder of the
// two leads, which is seat 3 in each round because BySuit gives that seat the clubs.
TEST(HeartsTable, FirstLeaderAndDealerMove) {
    for (bool club2 : {true, false}) {
        Rules rules;
        rules.IsFirstLeadClub2 = club2;
        Table t;
        t.Info.SetRules(rules);
        t.BeginGame(1, 0);  // seat 1 drawn: round 1 is dealt by seat 2
        for (int round = 1; round <= 5; ++round) {
            ASSERT_TRUE(t.BeginRound(Testing::OrderFor(BySuit())));
            EXPECT_EQ(t.Info.DealerUid, (1 + round) % 4);
            t.SetFirstLeader();
            EXPECT_EQ(t.Info.TurnUid(), club2 ? 3 : (2 + round) % 4) << round;
        }
    }
}

TEST(HeartsTable, PassChecksCardsAndMovesThemAllAtOnce) {
    Table t = Dealt(BySuit());  // round 1: to the left
    // None of these refusals may leave a pass behind or block the seat: seat 0 passes properly a
    // few lines below. Seat 4 is one past the last seat.
    EXPECT_FALSE(t.SetPass(0, H("SA S2"))) << "three cards";
    EXPECT_FALSE(t.SetPass(0, H("SA S2 S2"))) << "distinct";
    EXPECT_FALSE(t.SetPass(0, H("SA S2 HA"))) << "held";
    EXPECT_FALSE(t.SetPass(4, H("SA S2 S3")));
    EXPECT_TRUE(t.SetPass(0, H("SA S2 S3")));
    EXPECT_TRUE(t.SetPass(1, H("HA H2 H3")));
    EXPECT_TRUE(t.SetPass(2, H("DA D2 D3")));
    // A refused exchange must keep the three passes already made, since the next try succeeds with
    // just seat 3 added.
    EXPECT_FALSE(t.ExchangePasses()) << "seat 3 has not passed";
    EXPECT_TRUE(t.SetPass(3, H("CA C2 C3")));
    ASSERT_TRUE(t.ExchangePasses());
    // Three cards leave and three arrive, so the hand is back at thirteen.
    EXPECT_EQ(t.Seats[1].Cards.size(), 13u);
    EXPECT_TRUE(Tricks::Holds(t.Seats[1].Cards, CardID::SA));
    EXPECT_FALSE(Tricks::Holds(t.Seats[1].Cards, CardID::HA));
    EXPECT_TRUE(Tricks::Holds(t.Seats[0].Cards, CardID::C2)) << "seat 3 passes to seat 0";
    EXPECT_TRUE(t.Seats[0].IsChanged(CardID::C2));
    // S4 was in this hand from the deal; the mark belongs to received cards.
    EXPECT_FALSE(t.Seats[0].IsChanged(CardID::S4));
    t.SetFirstLeader();
    EXPECT_EQ(t.Info.TurnUid(), 0) << "the passed two of clubs leads from its new hand";
    t.ClearChangedMarks();
    EXPECT_FALSE(t.Seats[0].IsChanged(CardID::C2));

    // The third argument is the round, and round 4 is the one without a pass.
    Table keep = Dealt(BySuit(), {}, 4);
    EXPECT_FALSE(keep.SetPass(0, H("SA S2 S3"))) << "round 4 keeps its cards";
}

// Plays the given cards as tricks, each string one trick in seat order from its leader.
void PlayTrick(Table& t, const Hand& cards) {
    // Each card goes to whichever seat has the turn, so the cards must come in playing order. A
    // failed ASSERT leaves this helper but not the test that called it, which then goes on with
    // the trick half played.
    for (CardID c : cards)
        ASSERT_TRUE(t.Play(t.Info.TurnUid(), c).has_value()) << CardName(c);
    // The winner must be judged before the trick is gathered.
    ASSERT_GE(t.JudgeTrick(), 0);
    ASSERT_TRUE(t.GatherTrick());
}

TEST(HeartsTable, PlayEffectsAndTrickTaking) {
    // Dealt as round 4, so play can start without a pass. The spades are spread so that seats 0
    // and 1 hold two each and run out after two spade tricks.
    Table t = Dealt({H("C2 SQ S5 HA D2 D3 D4 D5 D6 D7 D8 D9 D10"), H("C3 SK S4 H2 H3 H4 H5 H6 H7 H8 H9 H10 HJ"),
                     H("C4 S2 S3 HQ HK DJ DQ DK DA S6 S7 S8 S9"), H("CA C5 C6 C7 C8 C9 C10 CJ CQ CK S10 SJ SA")},
                    {}, 4);
    t.SetFirstLeader();
    EXPECT_EQ(t.Info.TurnUid(), 0);
    // Refused plays change nothing: seat 0 still has the turn and opens the trick below.
    EXPECT_FALSE(t.Play(1, CardID::C3)) << "not its turn";
    EXPECT_FALSE(t.Play(0, CardID::D2)) << "the two of clubs leads";
    PlayTrick(t, H("C2 C3 C4 CA"));
    EXPECT_EQ(t.Info.WinnerUid, 3);
    // The ace of clubs beats the four, so seat 3 takes the trick and leads the next one.
    EXPECT_EQ(t.Info.TurnUid(), 3);
    EXPECT_EQ(t.Info.CurrentTrick(), 2);
    // Seat 3 leads spades; seat 0 drops the queen, which does not break hearts.
    ASSERT_TRUE(t.Play(3, CardID::S10));
    const auto q = t.Play(0, CardID::SQ);
    ASSERT_TRUE(q);
    EXPECT_TRUE(q->IsQueenOfSpades);
    EXPECT_FALSE(q->IsHeartBreak);
    EXPECT_FALSE(t.Info.IsHeartBreak);
    ASSERT_TRUE(t.Play(1, CardID::SK));
    ASSERT_TRUE(t.Play(2, CardID::S2));
    EXPECT_EQ(t.JudgeTrick(), 1) << "the king of the led suit";
    t.GatherTrick();
    // Seat 1 took S10, SQ, SK and S2, and the queen alone costs points.
    EXPECT_EQ(t.Seats[1].Point, -13);
    // Before the break seat 1 may not lead a heart while it holds a spade.
    EXPECT_FALSE(t.Play(1, CardID::H2));
    // This trick takes the last spades of seats 0 and 1, which lets both throw hearts on the ace
    // of spades led next. The jack wins it for seat 3.
    PlayTrick(t, H("S4 S3 SJ S5"));
    EXPECT_EQ(t.Info.WinnerUid, 3);
    ASSERT_TRUE(t.Play(3, CardID::SA));
    const auto h = t.Play(0, CardID::HA);
    ASSERT_TRUE(h);
    EXPECT_TRUE(h->IsHeartBreak) << "a heart discarded on a void breaks hearts";
    const auto h2 = t.Play(1, CardID::H2);
    ASSERT_TRUE(h2);
    EXPECT_FALSE(h2->IsHeartBreak) << "only the first heart";
}

TEST(HeartsTable, MoonScoringAndRoundEnd) {
    // Round 4 (no pass, dealer 0): seat 1 leads, holds every heart and leads one each trick; nobody else holds a
    // heart, so seat 1 takes every trick, and seat 2 throws it the queen as soon as it may. Seat 1 takes all 26.
    const std::array<Hand, SeatCount> hands = {
        H("DA DK DQ DJ D10 D9 D8 D7 D6 D5 D4 D3 D2"), H("HA HK HQ HJ H10 H9 H8 H7 H6 H5 H4 H3 H2"),
        H("SA SK SQ SJ S10 S9 S8 S7 S6 S5 S4 S3 S2"), H("CA CK CQ CJ C10 C9 C8 C7 C6 C5 C4 C3 C2")};
    for (bool moon : {true, false}) {
        SCOPED_TRACE(moon ? "with the moon rule" : "without it");
        Rules rules;
        rules.IsShootTheMoon = moon;
        // With the club-two rule on, seat 3 would lead, as it holds the clubs, and seat 1 could
        // not run its hearts from the start.
        rules.IsFirstLeadClub2 = false;
        Table t = Dealt(hands, rules, 4);
        t.SetFirstLeader();
        ASSERT_EQ(t.Info.TurnUid(), 1);
        while (!t.IsRoundOver()) {
            const int leader = t.Info.TurnUid();
            ASSERT_EQ(leader, 1) << "seat 1 takes every trick";
            for (int k = 0; k < SeatCount; ++k) {
                const int seat = (leader + k) % 4;
                const auto playable = t.SelectableCards(seat);
                ASSERT_FALSE(playable.empty());
                // Taking the first allowed card is enough, because nobody can follow hearts and
                // seat 1 wins with any card. Seat 2 may not throw the queen on the first trick
                // while it holds other spades, so she falls on the second.
                CardID c = playable.front();
                if (seat == 2 && Tricks::Holds(playable, CardID::SQ)) c = CardID::SQ;
                ASSERT_TRUE(t.Play(seat, c));
            }
            t.JudgeTrick();
            t.GatherTrick();
        }
        t.EndRound();
        if (moon) {
            EXPECT_EQ(t.Info.ShootTheMoonPlayer, 1);
            // The shooter scores 0 and each other seat -26; without the rule the same cards cost
            // seat 1 the -26 itself.
            for (int s = 0; s < SeatCount; ++s)
                EXPECT_EQ(t.Seats[s].Point, s == 1 ? 0 : AllPenaltyPoints) << "seat " << s;
        } else {
            EXPECT_EQ(t.Info.ShootTheMoonPlayer, -1);
            for (int s = 0; s < SeatCount; ++s)
                EXPECT_EQ(t.Seats[s].Point, s == 1 ? AllPenaltyPoints : 0) << "seat " << s;
        }
        for (const Seat& s : t.Seats) {
            EXPECT_EQ(s.RoundPoint, s.Point);
            // One round has been played, so the history has a single entry and the running total
            // equals the round's points.
            EXPECT_EQ(s.PointProcess, std::vector<int>{s.Point});
        }
    }
}

TEST(HeartsTable, MoonOnlyWithTheRule) {
    // The taker holds all 26 after its tricks: 0 and -26 for the others with the rule, else -26 for itself.
    for (bool moon : {true, false}) {
        Rules rules;
        rules.IsShootTheMoon = moon;
        rules.IsFirstLeadClub2 = false;
        Table t = Dealt(BySuit(), rules, 4);
        // Placed directly, as if twelve tricks were over: the queen and twelve hearts are worth
        // -25, one point short of a moon.
        t.Seats[2].Havings = H("SQ HA H2 H3 H4 H5 H6 H7 H8 H9 H10 HJ HQ");
        // A last trick gives seat 2 the king of hearts.
        t.Seats[0].Cards = H("S2");
        t.Seats[1].Cards = H("HK");
        t.Seats[2].Cards = H("S3");
        t.Seats[3].Cards = H("C4");
        // Starts the trick record afresh with seat 0 on lead, to match the one-card hands set
        // above.
        t.Info.Tricks.BeginRound(0);
        t.Info.IsHeartBreak = true;
        // S3 beats S2, while HK and C4 are off the led suit, so seat 2 takes the king and reaches
        // -26.
        PlayTrick(t, H("S2 HK S3 C4"));
        // EndRound is not called here: the moon and the points must already be settled once the
        // last trick is gathered.
        if (moon) {
            EXPECT_EQ(t.Info.ShootTheMoonPlayer, 2);
            EXPECT_EQ(t.Seats[2].Point, 0);
            for (int s : {0, 1, 3})
                EXPECT_EQ(t.Seats[s].Point, -26);
        } else {
            EXPECT_EQ(t.Info.ShootTheMoonPlayer, -1);
            EXPECT_EQ(t.Seats[2].Point, -26);
            EXPECT_EQ(t.Seats[0].Point, 0);
        }
    }
}

// ---- room events and rules ------------------------------------------------------------------------------------

template <class T>
T MoveOf(const SeatMove& m) {
    // any_cast throws if the move holds another type, so a reader that stores the wrong kind of
    // move fails the test here.
    return std::any_cast<T>(m.value);
}

TEST(HeartsEvents, MovesRoundTripOnTheRoomLayersTypes) {
    const std::map<int, PassMove> passes = {{0, {{CardID::SA, CardID::H2, CardID::CK}}},
                                            {3, {{CardID::D2, CardID::D3, CardID::D4}}}};
    const Rooms::EventPayload change = WriteChange(passes);
    // Two seats with three cards each give six entries. A key is the letter c, the seat and the
    // place in the pass, so c02 is the third card of seat 0.
    EXPECT_EQ(change.size(), 6u);
    EXPECT_EQ(Online::ReadByte(change, "c02"), static_cast<int>(CardID::CK));
    const auto read = ReadChange(change);
    ASSERT_TRUE(read);
    // The moves come back in seat order, and seats 1 and 2, which sent nothing, have no entry.
    ASSERT_EQ(read->size(), 2u);
    EXPECT_EQ((*read)[0].seat, 0);
    EXPECT_EQ(MoveOf<PassMove>((*read)[0]), passes.at(0));
    EXPECT_EQ((*read)[1].seat, 3);
    EXPECT_EQ(MoveOf<PassMove>((*read)[1]), passes.at(3));

    const auto play = ReadSelect(WriteSelect(3, CardID::HQ));
    ASSERT_TRUE(play);
    ASSERT_EQ(play->size(), 1u);
    EXPECT_EQ((*play)[0].seat, 3);
    EXPECT_EQ(MoveOf<PlayMove>((*play)[0]).card, CardID::HQ);
}

TEST(HeartsEvents, ReadersRefuseWhatCannotBe) {
    // The payload is taken by value, so each case spoils its own copy and the good pass stays as
    // it was for the next one.
    auto with = [](Rooms::EventPayload t, const std::string& key, Rooms::EventValue v) {
        t[key] = v;
        return t;
    };
    // Seat 1 fills c10, c11 and c12. Writing 0 to c12 repeats the ace of spades from c10, and
    // erasing c11 leaves a pass of two cards.
    const Rooms::EventPayload pass = WriteChange({{1, {{CardID::SA, CardID::H2, CardID::CK}}}});
    Rooms::EventPayload two = pass;
    two.erase("c11");
    const struct {
        const char* what;
        Rooms::EventPayload payload;
    } changes[] = {
        {"the same card twice", with(pass, "c12", std::uint8_t{0})},
        {"a card out of the deck", with(pass, "c12", std::uint8_t{52})},
        {"no seat 4", with(pass, "c40", std::uint8_t{5})},
        {"a flag for a card", with(pass, "c12", true)},
        {"a number of another width", with(pass, "c12", int32_t{3})},
        {"a key of no seat", with(pass, "x", std::uint8_t{1})},
        {"two cards", two},
        {"nothing", {}},
    };
    for (const auto& c : changes)
        EXPECT_FALSE(ReadChange(c.payload)) << c.what;

    // A play is exactly two byte entries, the seat in puid and the card in cuid. A missing key, an
    // extra key or a value of another type is refused even when the numbers themselves would fit.
    const struct {
        const char* what;
        Rooms::EventPayload payload;
    } plays[] = {
        {"no seat 4", {{"puid", std::uint8_t{4}}, {"cuid", std::uint8_t{3}}}},
        {"no card 52", {{"puid", std::uint8_t{1}}, {"cuid", std::uint8_t{52}}}},
        {"no card", {{"puid", std::uint8_t{1}}}},
        {"a flag for a seat", {{"puid", true}, {"cuid", std::uint8_t{3}}}},
        {"a key too many", {{"puid", std::uint8_t{1}}, {"cuid", std::uint8_t{3}}, {"x", true}}},
    };
    for (const auto& c : plays)
        EXPECT_FALSE(ReadSelect(c.payload)) << c.what;
}

// The readers above judge the payload alone; these checks compare a well-formed move with the
// hands, the turn and the round of a table.
TEST(HeartsEvents, MovesAreCheckedAgainstTheTable) {
    Table t = Dealt(BySuit());
    EXPECT_TRUE(IsAcceptablePass(t, 0, {{CardID::SA, CardID::S2, CardID::S3}}));
    EXPECT_FALSE(IsAcceptablePass(t, 0, {{CardID::SA, CardID::S2, CardID::HA}})) << "not held";
    EXPECT_FALSE(IsAcceptablePass(t, 0, {{CardID::SA, CardID::SA, CardID::S3}}));
    EXPECT_FALSE(IsAcceptablePass(Dealt(BySuit(), {}, 4), 0, {{CardID::SA, CardID::S2, CardID::S3}}))
        << "the fourth round has no pass";
    t.SetFirstLeader();
    // Accepting a move does not play it: the two is still to be led when the next line tries the
    // three.
    EXPECT_TRUE(IsAcceptablePlay(t, 3, {CardID::C2}));
    EXPECT_FALSE(IsAcceptablePlay(t, 3, {CardID::C3})) << "the two of clubs must lead";
    EXPECT_FALSE(IsAcceptablePlay(t, 0, {CardID::SA})) << "not its turn";
    // BySuit with C5 and SA exchanged between seats 0 and 3. Seat 0 then has a single club, so
    // after the C2 lead C5 is its one legal card, and C6 is in another hand.
    Table f = Dealt({H("C5 S2 S3 S4 S5 S6 S7 S8 S9 S10 SJ SQ SK"), BySuit()[1], BySuit()[2],
                     H("C2 C3 C4 C6 C7 C8 C9 C10 CJ CQ CK CA SA")});
    f.SetFirstLeader();
    ASSERT_TRUE(f.Play(3, CardID::C2));
    EXPECT_FALSE(IsAcceptablePlay(f, 0, {CardID::S2})) << "breaks the follow rule";
    EXPECT_FALSE(IsAcceptablePlay(f, 0, {CardID::C6})) << "not held";
    EXPECT_TRUE(IsAcceptablePlay(f, 0, {CardID::C5}));
}

TEST(HeartsEvents, RoomRules) {
    Rooms::Properties p;
    std::vector<std::string> listed;
    const Rules r{true, false, true, -90};
    WriteRules(r, p, listed);
    // All four rules go into the properties, but just these two names are listed for the lobby.
    EXPECT_EQ(listed, (std::vector<std::string>{"moon", "limit"}));
    EXPECT_EQ(ReadRules(p, true), r);
    // The lobby sees the listed rules only.
    Rooms::Properties lobby = {{"moon", false}, {"limit", int32_t{-90}}};
    const auto seen = ReadRules(lobby, false);
    ASSERT_TRUE(seen);
    EXPECT_EQ(seen->Limit, -90);
    EXPECT_FALSE(seen->IsShootTheMoon);
    // The same two properties that the lobby reading accepts are too few here, because club2 and
    // left are missing.
    EXPECT_FALSE(ReadRules(lobby, true)) << "a joined room has all four";

    // The index counts steps of ten from -40, so -60 gives 2 and -100 gives 6. A value between
    // steps, such as -45, or outside the range gives -1.
    EXPECT_EQ(LimitIconIndex(-40), 0);
    EXPECT_EQ(LimitIconIndex(-60), 2);
    EXPECT_EQ(LimitIconIndex(-100), 6);
    EXPECT_EQ(LimitIconIndex(-45), -1);
    EXPECT_EQ(LimitIconIndex(0), -1);
    EXPECT_EQ(RuleIcons(r), (std::vector<std::string>{"", "Icon/ruleLimit90"}));
    // The limit icon is named by the limit without its sign: -40 ends in 40.
    EXPECT_EQ(RuleIcons({false, true, true, -40}), (std::vector<std::string>{"Icon/ruleMoon", "Icon/ruleLimit40"}));

    // Each case starts from a copy of the good properties written above, so the one changed value
    // must be the reason for the refusal.
    auto with = [&](const char* key, Rooms::PropertyValue v) {
        Rooms::Properties bad = p;
        bad[key] = std::move(v);
        return bad;
    };
    Rooms::Properties noClub2 = p;
    noClub2.erase("club2");
    const struct {
        const char* what;
        Rooms::Properties props;
    } bad[] = {
        {"a limit that is not one of the seven", with("limit", int32_t{-65})},
        {"a limit of zero", with("limit", int32_t{0})},
        {"a limit as text", with("limit", std::string("-60"))},
        {"a flag as a number", with("moon", int32_t{1})},
        {"an unlisted flag as text", with("left", std::string("true"))},
        {"no club2", noClub2},
    };
    for (const auto& c : bad)
        EXPECT_FALSE(ReadRules(c.props, true)) << c.what;
    // The lobby reading is as strict about the limit as the full one, even though it asks for
    // fewer properties.
    EXPECT_FALSE(ReadRules(with("limit", int32_t{-65}), false));
}

}  // namespace
}  // namespace Tavirone::Hearts
