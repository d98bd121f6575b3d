// Speed's rules and its computer's choice, with cards written as text.

#include <gtest/gtest.h>

#include <sstream>

#include "games/speed/ai.h"
#include "games/speed/rules.h"
#include "tests/card_text.h"

namespace Tavirone::Speed {
namespace {

using Testing::CardsOf;

// Reads a one-card text. at(0) throws on a text that gives no card, so a mistyped name stops the
// test instead of reading past the end.
CardID C(const std::string& name) {
    return CardsOf(name).at(0);
}

// A table in the middle of a round: the piles' tops and each seat's layout ("-" an empty slot) and stock.
Table TableWith(const std::string& lead0, const std::string& lead1, const std::array<std::string, 2>& fields,
                const std::array<std::string, 2>& stocks = {"", ""}) {
    // The last card of each lead or stock text is the one on top, so "H7 D8" shows D8 with H7
    // beneath it. Nothing here checks colours or repeats: several tests give a seat cards that a
    // real deal would not.
    Table t;
    t.Lead[0] = CardsOf(lead0);
    t.Lead[1] = CardsOf(lead1);
    for (int s = 0; s < SeatCount; ++s) {
        std::istringstream in(fields[static_cast<size_t>(s)]);
        std::string word;
        // A text with fewer than SlotCount words leaves the remaining slots empty, and "" leaves
        // the whole layout empty. "-" uses up a slot without filling it, so "- S8" puts the 8 in
        // slot 1.
        for (int slot = 0; slot < SlotCount && in >> word; ++slot)
            if (word != "-") t.Seats[static_cast<size_t>(s)].Field[static_cast<size_t>(slot)] = C(word);
        t.Seats[static_cast<size_t>(s)].Cards = CardsOf(stocks[static_cast<size_t>(s)]);
    }
    return t;
}

// Ranks fit when they differ by one, or when they are Ace and King, the two ends of the ring. The
// ring closes only there: a King on a 2 is refused, as is an equal rank of another suit.
TEST(SpeedRules, NeighbouringRanksFitOnTheRingWhateverTheSuit) {
    struct Case {
        const char *top, *card;
        bool fits;
    } cases[] = {
        {"HA", "SK", true},  {"HA", "C2", true},  {"HA", "D3", false}, {"HA", "SA", false}, {"SK", "DQ", true},
        {"SK", "HA", true},  {"SK", "CJ", false}, {"D7", "S6", true},  {"D7", "H8", true},  {"D7", "C7", false},
        {"D7", "S9", false}, {"C2", "H3", true},  {"C2", "DK", false}, {"HQ", "SJ", true},  {"HQ", "CA", false},
    };
    // The message names both cards, since one failing row of the table would otherwise look like
    // any other.
    for (const auto& c : cases)
        EXPECT_EQ(IsSequence(C(c.top), C(c.card)), c.fits) << c.card << " on " << c.top;
}

TEST(SpeedRules, TheDealGivesEachSeatTheTwentySixCardsOfItsColourInTheShuffledOrder) {
    std::vector<int> order(CardsInDeck);
    // 17 shares no factor with 52, so the formula visits each id once: 5, 22, 39, 4, 21 and so on.
    // This gives a fixed shuffle without a random generator.
    for (int i = 0; i < CardsInDeck; ++i)
        order[static_cast<size_t>(i)] = (i * 17 + 5) % CardsInDeck;
    Table t;
    // A card left on a pile beforehand makes it visible that Deal clears the leads as well as
    // filling the stocks.
    t.Lead[0] = CardsOf("S3");
    ASSERT_TRUE(t.Deal(order));
    EXPECT_TRUE(t.Lead[0].empty());
    for (int s = 0; s < SeatCount; ++s) {
        const Seat& seat = t.Seats[static_cast<size_t>(s)];
        ASSERT_EQ(seat.Cards.size(), static_cast<size_t>(CardsPerSeat));
        for (CardID c : seat.Cards)
            EXPECT_EQ(SeatOfCard(c), s) << CardName(c);
    }
    // The order within a stock is the deal's.
    Hand reds;
    // Filtering the shuffled order by seat gives the expected stock, so the comparison below
    // checks the sequence and not just which cards are there.
    for (int id : order)
        if (SeatOfCard(static_cast<CardID>(id)) == 0) reds.push_back(static_cast<CardID>(id));
    EXPECT_EQ(t.Seats[0].Cards, reds);

    std::vector<int> repeated = order;
    // Entry 3 held id 4 and now repeats entry 4, id 21. The length is still right, so only a check
    // for repeats can refuse this order.
    repeated[3] = repeated[4];
    EXPECT_FALSE(t.Deal(repeated));
    // A refused deal must leave the earlier stock as it was, not half replaced.
    EXPECT_EQ(t.Seats[0].Cards, reds);
}

TEST(SpeedRules, TheFirstLeadTakesTheTopThenFillsTheSlotsFromTheLast) {
    Table t;
    // Cards leave from the end of the stock: H7 becomes the lead, then H6, H5, H4 and H3 go to
    // slots 3, 2, 1 and 0, which leaves H2.
    t.Seats[0].Cards = CardsOf("H2 H3 H4 H5 H6 H7");
    t.Seats[1].Cards = CardsOf("S2 S3 S4 S5 S6 S7");
    ASSERT_TRUE(t.FirstLead());
    EXPECT_EQ(t.Lead[0], CardsOf("H7"));
    EXPECT_EQ(t.Lead[1], CardsOf("S7"));
    EXPECT_EQ(t.Seats[0].Field[3], C("H6"));
    EXPECT_EQ(t.Seats[0].Field[0], C("H3"));
    EXPECT_EQ(t.Seats[1].Cards, CardsOf("S2"));
    EXPECT_FALSE(t.FirstLead()) << "laid once a round";
}

TEST(SpeedRules, ACardIsLaidOnlyFromAnOccupiedSlotOntoAPileItFits) {
    // The calls below run in order on one table. A refused Lay must change nothing, because the
    // later ones rely on the same tops and slots.
    Table t = TableWith("H7", "SK", {"S8 - D5 HA", "C6 CQ - -"}, {"H9 H10", ""});
    EXPECT_FALSE(t.Lay(0, 1, 0)) << "empty slot";
    EXPECT_FALSE(t.Lay(0, 2, 0)) << "5 on 7";
    EXPECT_FALSE(t.Lay(0, 0, 1)) << "8 on King";
    EXPECT_FALSE(t.Lay(0, 0, 2)) << "no third pile";
    ASSERT_TRUE(t.Lay(0, 3, 1));
    EXPECT_EQ(t.Lead[1].back(), C("HA"));
    EXPECT_FALSE(t.Seats[0].Field[3]);
    // The King is covered: the Queen no longer fits there, the 2 would.
    EXPECT_FALSE(t.Lay(1, 1, 1));
    // Pile 0 still shows the 7, since the only card laid so far went to pile 1, so the 6 fits.
    EXPECT_TRUE(t.Lay(1, 0, 0));
    EXPECT_EQ(t.Lead[0], CardsOf("H7 C6"));
}

TEST(SpeedRules, RestockFillsTheEmptySlotsInOrderWhileTheStockLasts) {
    Table t = TableWith("H7", "SK", {"- S8 - -", ""}, {"H2 H3", ""});
    // The stock gives up its last card first: H3 goes to slot 0 and H2 to slot 2. The result lists
    // the slots filled, and slot 3 stays empty because the stock has run out.
    EXPECT_EQ(t.Restock(0), (std::vector<int>{0, 2}));
    EXPECT_EQ(t.Seats[0].Field[0], C("H3"));
    EXPECT_EQ(t.Seats[0].Field[2], C("H2"));
    EXPECT_FALSE(t.Seats[0].Field[3]);
    // Slot 3 is still empty, but without stock there is nothing to report.
    EXPECT_TRUE(t.Restock(0).empty());
}

TEST(SpeedRules, NewLeadsComeFromTheStockOrElseTheFirstOccupiedSlot) {
    // Neither new lead fits the pile it lands on, 2 on 7 and 9 on King, because new leads ignore
    // the sequence rule. Seat 1 has stock, so its C5 stays in the layout.
    Table t = TableWith("H7", "SK", {"- - D2 -", "C5 - - -"}, {"", "S3 S9"});
    const auto laid = t.NewLeads();
    EXPECT_EQ(laid[0], C("D2"));
    EXPECT_EQ(laid[1], C("S9"));
    EXPECT_EQ(t.Lead[0].back(), C("D2"));
    EXPECT_EQ(t.Lead[1].back(), C("S9"));
    // Seat 0 laid its last card as a lead: it has cleared.
    EXPECT_EQ(t.StandingOf(0, false), Standing::Clear);
    EXPECT_EQ(t.Seats[1].Cards, CardsOf("S3"));
    // A seat with nothing left lays nothing.
    EXPECT_FALSE(t.NewLeads()[0]);
}

TEST(SpeedRules, ASeatIsStuckOnlyWhenNoCardFitsAndNoneIsMoving) {
    // Seat 0's 3 and 10 are next to neither 7 nor King. The 5 in its stock does not count, because
    // only layout cards can be laid.
    const Table t = TableWith("H7", "SK", {"S3 D10 - -", "CA - - -"}, {"H5", "C9"});
    EXPECT_EQ(t.StandingOf(0, false), Standing::Stuck);
    // A card still on its way may change a pile, so a seat with one moving is not yet stuck.
    EXPECT_EQ(t.StandingOf(0, true), Standing::Playing);
    EXPECT_EQ(t.StandingOf(1, false), Standing::Playing) << "the Ace fits the King";
    EXPECT_FALSE(t.IsStalemate());
    // A stalemate needs both seats stuck: neither the 3 nor the 9 is next to 7 or King.
    const Table stuck = TableWith("H7", "SK", {"S3 - - -", "C9 - - -"});
    EXPECT_TRUE(stuck.IsStalemate());
}

TEST(SpeedRules, TheRoundWinnerIsTheSeatThatClearedAndBothClearingIsADraw) {
    EXPECT_EQ(RoundWinner(Standing::Clear, Standing::Stuck), 0);
    // Clearing is enough to win; the other seat need not be stuck.
    EXPECT_EQ(RoundWinner(Standing::Playing, Standing::Clear), 1);
    EXPECT_EQ(RoundWinner(Standing::Clear, Standing::Clear), -1);
}

TEST(SpeedRules, RoundPointsAndHistoriesDecideTheGameAndEqualPointsDrawIt) {
    // Each Score call adds one entry to both histories: 1 for the winner, 0 for the loser, and -1
    // for both seats on a draw, which gives no point.
    Table t;
    t.BeginGame();
    t.Score(0);
    t.Score(-1);
    t.Score(1);
    EXPECT_EQ(t.Seats[0].RoundPoint, 1);
    EXPECT_EQ(t.Seats[1].RoundPoint, 1);
    EXPECT_EQ(t.Seats[0].PointProcess, (std::vector<int>{1, -1, 0}));
    EXPECT_EQ(t.Seats[1].PointProcess, (std::vector<int>{0, -1, 1}));
    EXPECT_EQ(t.GameWinner(), -1);
    t.Score(1);
    EXPECT_EQ(t.GameWinner(), 1);
    // The points must start again from zero here. If the 1 to 2 score were kept, seat 1 would
    // still win after the drawn round.
    t.BeginGame();
    t.Score(-1);
    EXPECT_EQ(t.GameWinner(), -1) << "a game of one drawn round is drawn";
}

TEST(SpeedRules, FindAnswersWhereEachCardLies) {
    // For a lead the index is the position within the pile, so D8 above H7 answers 1; for a layout
    // card it is the slot. A card that is nowhere on the table gets an answer of its own.
    const Table t = TableWith("H7 D8", "SK", {"- S8 - -", ""}, {"H2 H3", ""});
    EXPECT_EQ(t.Find(C("D8")).kind, Place::Lead);
    EXPECT_EQ(t.Find(C("D8")).index, 1);
    EXPECT_EQ(t.Find(C("S8")).kind, Place::Field);
    EXPECT_EQ(t.Find(C("S8")).index, 1);
    EXPECT_EQ(t.Find(C("H2")).kind, Place::Stock);
    EXPECT_EQ(t.Find(C("CK")).kind, Place::Nowhere);
}

// ---- the computer ----

TEST(SpeedComputer, EachLevelHasItsPaceAndAnyOtherNone) {
    // Levels 3 and -1 lie just outside the known range on either side and must give zero times.
    struct Case {
        int level;
        float cycle, send;
    } cases[] = {{0, 2.33f, 1.2f}, {1, 1.33f, 1.0f}, {2, 0.33f, 0.8f}, {3, 0, 0}, {-1, 0, 0}};
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(TimingOfLevel(c.level).actionCycle, c.cycle) << c.level;
        EXPECT_FLOAT_EQ(TimingOfLevel(c.level).sendSpeed, c.send) << c.level;
    }
}

TEST(SpeedComputer, ItWaitsWhileBusyOrWithinItsCycleAndThenFliesTheFirstFitInSlotOrder) {
    // Slot 0 fits nothing; slot 1's 8 fits pile 0's 7 and slot 2's Queen pile 1's King; slot 3's 6 fits pile 0 too.
    const Table t = TableWith("H7", "SK", {"", "C3 S8 CQ C6"});
    // The view is for seat 1 at time 10, with its last action at 9. One second has passed, which
    // is more than the 0.33 s cycle, so the computer may act.
    ComView v{t, 1, 10, 9, false, false, 0.33f};
    auto d = Decide(v);
    ASSERT_EQ(d.kind, ComDecision::Send);
    EXPECT_EQ(d.play.slot, 1);
    EXPECT_EQ(d.play.lead, 0);

    v.isFlying = true;
    EXPECT_EQ(Decide(v).kind, ComDecision::Wait);
    EXPECT_EQ(Decide(v).tactic, "BusyWithACard");
    v.isFlying = false;
    v.isRestocking = true;
    EXPECT_EQ(Decide(v).kind, ComDecision::Wait);
    v.isRestocking = false;
    v.actionCycle = 2.33f;
    EXPECT_EQ(Decide(v).kind, ComDecision::Wait) << "one second of a 2.33 s cycle";
    EXPECT_EQ(Decide(v).tactic, "CycleNotOver");
    // At 11.33 the full 2.33 s since the last action have passed, and the wait ends there.
    v.now = 9 + 2.33;
    EXPECT_EQ(Decide(v).kind, ComDecision::Send);
}

TEST(SpeedComputer, PileZeroIsTriedFirstAndALookWithNothingIsSpent) {
    // The 8 fits both 7 and 9: pile 0 is taken.
    const Table both = TableWith("H7", "D9", {"", "- - S8 -"});
    const auto d = Decide({both, 1, 5, 0, false, false, 1.33f});
    EXPECT_EQ(d.play.slot, 2);
    EXPECT_EQ(d.play.lead, 0);
    // Neither 3 nor King is next to 7 or 9. The answer is NothingFound and not Wait, so a look
    // that was made can be told from one that was not yet due.
    const Table none = TableWith("H7", "D9", {"", "S3 SK - -"});
    EXPECT_EQ(Decide({none, 1, 5, 0, false, false, 1.33f}).kind, ComDecision::NothingFound);
}

}  // namespace
}  // namespace Tavirone::Speed
