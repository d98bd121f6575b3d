/*
 * Checks the computer's Spades mind against worked numbers: think times, the type table, the parts
 * of the bidding estimate, then whole bids and card choices. Two fixtures build a real table with
 * one mind a seat: the first stops when a chosen seat is due to bid, the second goes on through
 * the bids and a list of plays. Both deal first, let the minds leave out their own hands, then
 * apply each event to the table before reporting it to the other seats' minds. The tests then ask
 * one mind for its decision or its view of the round.
 */
#include <gtest/gtest.h>

#include "engine/random.h"
#include "games/spades/ai.h"
#include "games/spades/players.h"
#include "games/spades/spades_test_util.h"

namespace Tavirone::Spades {
namespace {

using Testing::BidAll;
using Testing::Dealt;
using Testing::H;

// Speeds 1 to 9 index the tables; 0, 10 and -3 fall outside and take the fallback. Bidding gives
// 0.4 both at speed 9 and as the fallback, so only the play column (0.05 against 0.02) tells the
// last entry from the fallback.
TEST(SpadesThinkTime, TablesBySpeedWithFallbacks) {
    struct Case {
        int speed;
        float bid, play;
    } cases[] = {{1, 1.0f, 1.0f},  {4, 1.0f, 0.3f},  {5, 0.7f, 0.2f},   {7, 0.7f, 0.1f},  {8, 0.4f, 0.08f},
                 {9, 0.4f, 0.05f}, {0, 0.4f, 0.02f}, {10, 0.4f, 0.02f}, {-3, 0.4f, 0.02f}};
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(ThinkingSeconds(BidThinkTable, c.speed), c.bid) << c.speed;
        EXPECT_FLOAT_EQ(ThinkingSeconds(PlayThinkTable, c.speed), c.play) << c.speed;
    }
}

TEST(SpadesBidding, ComputerTypes) {
    // dnType, nilType, threshold by type 0 to 11.
    const ComType expected[] = {{1, 1, 2.0f}, {2, 1, 2.0f}, {2, 1, 2.0f}, {2, 1, 1.5f}, {3, 1, 1.5f}, {3, 1, 1.5f},
                                {4, 2, 1.5f}, {4, 2, 1.5f}, {4, 2, 1.0f}, {5, 2, 1.0f}, {6, 2, 1.0f}, {6, 2, 1.0f}};
    for (int type = 0; type < 12; ++type) {
        const ComType t = ComType::ForType(type);
        EXPECT_EQ(t.DnType, expected[type].DnType) << type;
        EXPECT_EQ(t.NilType, expected[type].NilType) << type;
        EXPECT_FLOAT_EQ(t.ThresholdHavingSuit, expected[type].ThresholdHavingSuit) << type;
    }
    // The neighbours just outside 0 to 11 must give zeros rather than read past the table; the
    // bidding cases below use type 12 for its nil threshold of 0.
    for (int type : {-1, 12}) {
        const ComType t = ComType::ForType(type);
        EXPECT_EQ(t.DnType + t.NilType, 0) << type;
        EXPECT_FLOAT_EQ(t.ThresholdHavingSuit, 0) << type;
    }
}

// The estimate's parts of a hand, in twentieths of a trick.
struct Estimate {
    int spades, others, ruffs;
};
Estimate EstimateOf(const Hand& hand) {
    const AIComponentBid bid;
    // The spade part comes first because the ruff estimate needs it: spades already counted as
    // tricks cannot be counted again as ruffs.
    const int s = bid.GetSpadeBid(hand);
    return {s, bid.GetOthersBid(hand), bid.GetRuffBid(hand, s)};
}

TEST(SpadesBidding, WorkedHands) {
    struct Case {
        const char* hand;
        Estimate parts;
        int danger;
    } cases[] = {
        {"SA SK SQ S7 S3 HA HK H4 DQ D9 D5 C8 C2", {60, 44, 0}, 375},
        {"SK S9 S6 S4 H7 DA D8 D6 D3 D2 CK CQ C5", {20, 36, 20}, 170},
        {"S3 S2 HJ H8 H5 H2 D9 D6 D4 D3 C7 C4 C2", {0, 0, 0}, 0},
        {"S9 S4 S3 HQ H6 D8 D7 D5 D4 D2 C10 C9 C3", {0, 0, 0}, 60},
        // Spade runs: the top three and the eight (+0.2); the top two with the jack and ten below the gap (+1.5).
        {"SA SK SQ S8 S3 S2 H2 H3 H4 D2 D3 C2 C3", {64, 0, 0}, 290},
        {"SA SK SJ S10 S2 S3 H5 H6 H7 D4 D5 C4 C5", {70, 0, 0}, 320},
        // A void and a singleton beside five spades; two spades and a void, capped at the spades not yet counted.
        {"S2 S3 S4 S5 S6 D2 D3 D4 D5 D6 D7 D8 C9", {40, 0, 50}, 55},
        {"S7 S8 H2 H3 H4 H5 H6 H7 D2 D3 D4 D5 D6", {0, 0, 30}, 0},
        {"S7 H2 H3 H4 H5 H6 H7 D2 D3 D4 D5 D6 D7", {0, 0, 20}, 0},
        // Side suits: a long ace-king, an ace alone, kings at every length, queens of three and four.
        {"HA HK H2 H3 H4 H5 DA D2 CK C2 C3 C4 C5", {0, 24 + 20 + 18, 0}, 60},
        {"HK DK D2 CQ C2 C3 SQ S2 S3 S4 H5 H6 H7", {20, 17 + 15 + 10, 0}, 210},
        {"HK H2 DQ D2 D3 D4 CQ C2 C3 S2 S3 S4 S5", {20, 15 + 6 + 10, 0}, 150},
        {"CK H2 H3 H4 H5 D2 D3 D4 D5 D6 S2 S3 S4", {0, 0, 20}, 70},  // a single king: no trick, a ruff
    };
    const AIComponentBid bid;
    for (const auto& c : cases) {
        const Hand h = H(c.hand);
        // Stops the test at a mistyped row, since a missing card would change suit lengths and
        // with them the ruffs, making the later mismatches misleading.
        ASSERT_EQ(h.size(), 13u) << c.hand;
        const Estimate e = EstimateOf(h);
        EXPECT_EQ(e.spades, c.parts.spades) << c.hand;
        EXPECT_EQ(e.others, c.parts.others) << c.hand;
        EXPECT_EQ(e.ruffs, c.parts.ruffs) << c.hand;
        // The sum stays in twentieths; rounding to a bid happens later in the mind. The first hand
        // gives 60 + 44 + 0 = 104, which is 5.2 tricks.
        EXPECT_EQ(bid.SelectBid(h), e.spades + e.others + e.ruffs);
        EXPECT_EQ(bid.GetNilDanger(h), c.danger) << c.hand;
    }
    // Safety is what the danger leaves of 100: danger 60 gives 0.4. Danger 375 stops at 0 instead
    // of going negative.
    EXPECT_FLOAT_EQ(bid.GetNilPoint(H("S9 S4 S3 HQ H6 D8 D7 D5 D4 D2 C10 C9 C3")), 0.4f);
    EXPECT_FLOAT_EQ(bid.GetNilPoint(H("SA SK SQ S7 S3 HA HK H4 DQ D9 D5 C8 C2")), 0.0f);
}

TEST(SpadesBidding, EstimateAveragesAboutTwoAndAHalfTricks) {
    // Over 200,000 random hands the estimate comes to 2.624 tricks on average; an estimate that drifted by a
    // twentieth in a common case would move this by far more than the sampling error (about 0.004).
    Engine::Random rng(17);
    const AIComponentBid bid;
    constexpr int Hands = 200000;
    long long units = 0;
    for (int i = 0; i < Hands; ++i) {
        // A shuffle of the whole pack, so the first thirteen entries form a random hand with no
        // card twice. The cast relies on card ids running from 0 to CardsInDeck - 1.
        const std::vector<int> order = rng.ShuffledIndices(CardsInDeck);
        Hand hand;
        for (int k = 0; k < HandSize; ++k)
            hand.push_back(static_cast<CardID>(order[static_cast<size_t>(k)]));
        units += bid.SelectBid(hand);
    }
    const double mean = static_cast<double>(units) / TrickUnits / Hands;
    // The tolerance is nearly four times the sampling error. A change of one twentieth (0.05
    // tricks) shows once it touches about three hands in ten, as 0.3 * 0.05 = 0.015.
    EXPECT_NEAR(mean, 2.624, 0.015);
    RecordProperty("mean_estimate", std::to_string(mean));
}

// A table in its bidding with seat `seat` to bid after the bids already made; every other seat holds filler.
struct BiddingTable {
    // The minds keep a reference to this very member, so the fixture must stay where it was built;
    // copying it would leave the copied table without minds of its own. Declared before the minds,
    // it also outlives them.
    Table table;
    std::vector<std::unique_ptr<AIAdvanced>> minds;

    // `totals` and `bags` are indexed by partnership, not by own and other, so a caller seated in
    // partnership 1 has to swap its pair.
    BiddingTable(const std::string& hand, int seat, int aiType, const std::vector<int>& bidsBefore,
                 std::array<int, TeamCount> totals = {0, 0}, std::array<int, TeamCount> bags = {0, 0}) {
        // The seat holds `hand`; the rest of the pack goes round the other seats.
        const Hand own = H(hand);
        std::array<Hand, SeatCount> hands;
        hands[static_cast<size_t>(seat)] = own;
        int next = (seat + 1) % SeatCount;
        for (int id = 0; id < CardsInDeck; ++id) {
            if (Tricks::Holds(own, static_cast<CardID>(id))) continue;
            // Skips the seat under test and hands already full. This ends only because `hand`
            // holds exactly thirteen distinct cards, leaving 39 for three seats; a shorter hand
            // would leave a card with no place and loop forever.
            while (hands[static_cast<size_t>(next)].size() == HandSize || next == seat)
                next = (next + 1) % SeatCount;
            hands[static_cast<size_t>(next)].push_back(static_cast<CardID>(id));
            next = (next + 1) % SeatCount;
        }
        // Dealer so that `bidsBefore.size()` seats bid before this one.
        const int first = ((seat - static_cast<int>(bidsBefore.size())) % SeatCount + SeatCount) % SeatCount;
        // The dealer is the seat before the first bidder. For seat 1 after three bids, 1 - 3 = -2
        // wraps to first bidder 2, so seat 1 deals and seats 2, 3 and 0 bid before it.
        table = Dealt(hands, (first + SeatCount - 1) % SeatCount);
        // Scores go in after the deal, because the assignment above replaces the whole table and
        // would wipe them.
        for (int t = 0; t < TeamCount; ++t) {
            table.Teams[static_cast<size_t>(t)].TotalScore = totals[static_cast<size_t>(t)];
            table.Teams[static_cast<size_t>(t)].TotalBag = bags[static_cast<size_t>(t)];
        }
        for (int s = 0; s < SeatCount; ++s) {
            // Built after the deal, since the next call takes the seat's own hand out of the cards
            // the mind believes are still out.
            minds.push_back(std::make_unique<AIAdvanced>(table, s, aiType));
            minds.back()->FirstSetAIContext();
        }
        for (int b : bidsBefore) {
            // Read before the bid is made, because SetBid passes the turn on and the minds must
            // hear the seat that actually bid.
            const int bidder = table.Info.TurnUid();
            EXPECT_TRUE(table.SetBid(bidder, b, false));
            // The bidder's own mind is left out: a mind has records for the three other seats
            // only.
            for (auto& m : minds)
                if (m->Uid() != bidder) m->SetAIContextBid(bidder, b, false);
        }
        // Confirms the dealer arithmetic: with the bids made, the turn has come round to the seat
        // under test.
        EXPECT_EQ(table.Info.TurnUid(), seat);
    }
    AIAdvanced& Mind(int seat) { return *minds[static_cast<size_t>(seat)]; }
};

// Thirteen low cards for tests where the hand does not matter, as double nil is decided before the
// cards are seen.
constexpr const char* Filler = "S2 S3 H2 H3 H4 H5 D2 D3 D4 D5 C2 C3 C4";

// Rows come in pairs on either side of a threshold. Type 10 at level 3 declares as fourth bidder
// after 11 but not after 10; type 1 at level 5 declares as third bidder after 8 but not after 7.
// Type 11 as first or second bidder declines whatever has been bid.
TEST(SpadesBidding, DoubleNilGamble) {
    struct Case {
        const char* what;
        int aiType;
        std::vector<int> before;
        std::array<int, 2> totals;  // own partnership, then theirs
        int theirBags;
        bool declares;
    } cases[] = {
        {"type 1, level 5, fourth after 11", 1, {4, 3, 4}, {350, 460}, 2, true},
        {"type 1, level 5, third after 7", 1, {4, 3}, {350, 460}, 2, false},
        {"type 1, level 5, third after 8", 1, {5, 3}, {350, 460}, 2, true},
        {"type 1, their bags too many for level 5", 1, {4, 3, 4}, {350, 460}, 8, false},
        {"type 0 never", 0, {5, 5, 5}, {0, 490}, 0, false},
        {"type 10, level 3, fourth after 11", 10, {4, 3, 4}, {0, 0}, 0, true},
        {"type 10, level 3, fourth after 10", 10, {4, 3, 3}, {0, 0}, 0, false},
        {"type 10, level 3, third after 9", 10, {5, 4}, {0, 0}, 0, true},
        {"type 6 needs level 4", 6, {5, 5, 5}, {0, 0}, 0, false},
        {"type 6, level 4, fourth after 10", 6, {4, 3, 3}, {300, 400}, 6, true},
        {"type 11, second bidder never", 11, {13}, {0, 490}, 0, false},
        {"type 11, first bidder never", 11, {}, {0, 490}, 0, false},
        {"type 12 is no type: never", 12, {5, 5, 5}, {0, 490}, 0, false},
    };
    for (const auto& c : cases) {
        const int seat = 1;  // partnership 1
        // Seat 1 belongs to partnership 1, so the row's own total goes in second: {350, 460}
        // becomes {460, 350}, and the other side's bags go to index 0.
        BiddingTable t(Filler, seat, c.aiType, c.before, {c.totals[1], c.totals[0]}, {c.theirBags, 0});
        EXPECT_EQ(t.Mind(seat).SelectDoubleNil(), c.declares)
            << c.what << ", alert level " << t.Mind(seat).AlertLevel();
        // Order counts from 0, so it equals the number of bids made before this seat.
        EXPECT_EQ(t.Mind(seat).Order(), static_cast<int>(c.before.size()));
    }
}

// Level 3 is neutral; it rises when the other partnership is close to winning and falls when the
// own one is. Neighbouring rows mark the edges: against 400 with 6 bags, an own total of 300 gives
// 4 and 301 gives 3; against 450, 7 bags give 5 and 8 give 3.
TEST(SpadesBidding, AlertLevels) {
    struct Case {
        int own, ownBags, their, theirBags, level;
    } cases[] = {
        {400, 0, 450, 7, 5}, {400, 0, 450, 8, 3}, {300, 0, 400, 6, 4}, {301, 0, 400, 6, 3}, {400, 6, 300, 0, 2},
        {450, 7, 400, 0, 1}, {450, 6, 300, 0, 2}, {450, 7, 300, 0, 1}, {0, 0, 0, 0, 3},
    };
    for (const auto& c : cases) {
        // Seat 2 is in partnership 0, so here the own total comes first without a swap.
        BiddingTable t(Filler, 2, 3, {}, {c.own, c.their}, {c.ownBags, c.theirBags});
        // Called for its side effect: the alert level is worked out here, and the answer itself is
        // not tested.
        t.Mind(2).SelectDoubleNil();
        EXPECT_EQ(t.Mind(2).AlertLevel(), c.level)
            << c.own << "/" << c.ownBags << " against " << c.their << "/" << c.theirBags;
    }
}

// Nil needs a safety strictly above the threshold t, so 0.4 against 0.4 still bids a number.
// Otherwise the estimate rounds to the nearest whole, halves to the even one (3.5 to 4, 2.5 to 2),
// but upwards when the partner bid nil (3.2 to 4). The result is raised to at least 1, since 0
// would mean nil.
TEST(SpadesBidding, NilOrANumber) {
    struct Case {
        const char* what;
        const char* hand;
        int aiType;
        std::vector<int> before;  // the bids before; with three, the partner's is the second
        std::array<int, 2> totals;
        int bid;
    } cases[] = {
        {"worked hand: 5.2 tricks", "SA SK SQ S7 S3 HA HK H4 DQ D9 D5 C8 C2", 0, {}, {0, 0}, 5},
        {"worked hand: 3.8 tricks", "SK S9 S6 S4 H7 DA D8 D6 D3 D2 CK CQ C5", 0, {}, {0, 0}, 4},
        {"no danger: nil", "S3 S2 HJ H8 H5 H2 D9 D6 D4 D3 C7 C4 C2", 0, {}, {0, 0}, 0},
        {"safety 0.4 with t 0.5: a bid of at least 1", "S9 S4 S3 HQ H6 D8 D7 D5 D4 D2 C10 C9 C3", 0, {}, {0, 0}, 1},
        {"safety 0.4 with t 0.4: still no nil", "S9 S4 S3 HQ H6 D8 D7 D5 D4 D2 C10 C9 C3", 6, {}, {0, 0}, 1},
        {"safety 0.4 with t 0.3: nil", "S9 S4 S3 HQ H6 D8 D7 D5 D4 D2 C10 C9 C3", 6, {}, {200, 450}, 0},
        {"partner bid nil: no second nil", "S3 S2 HJ H8 H5 H2 D9 D6 D4 D3 C7 C4 C2", 0, {3, 0, 4}, {0, 0}, 1},
        {"partner bid 2: nil", "S3 S2 HJ H8 H5 H2 D9 D6 D4 D3 C7 C4 C2", 0, {3, 2, 4}, {0, 0}, 0},
        {"3.5 rounds to 4", "SA SK SQ HQ H5 H4 D2 D3 D4 D5 C2 C3 C4", 0, {}, {0, 0}, 4},
        {"2.5 rounds to 2", "SA SK HQ H5 H4 D2 D3 D4 D5 C2 C3 C4 C6", 0, {}, {0, 0}, 2},
        {"2.5 beside a nil rounds up to 3", "SA SK HQ H5 H4 D2 D3 D4 D5 C2 C3 C4 C6", 0, {3, 0, 4}, {0, 0}, 3},
        {"3.2 beside a nil rounds up to 4", "SA SK SQ S8 S3 S2 H2 H3 H4 D2 D3 C2 C3", 0, {3, 0, 4}, {0, 0}, 4},
        {"0.3 is at least 1", "S10 SJ HQ H5 H4 H3 D2 D3 D4 C2 C3 C4 C5", 0, {}, {0, 0}, 1},
        {"no type bids nil at any danger below 100", "S10 SJ HQ H5 H4 H3 D2 D3 D4 C2 C3 C4 C5", 12, {}, {0, 0}, 0},
    };
    for (const auto& c : cases) {
        BiddingTable t(c.hand, 0, c.aiType, c.before, c.totals);
        AIAdvanced& mind = t.Mind(0);
        // Must run before SelectBid, which relies on the alert level this call works out; no row
        // here is meant to declare.
        EXPECT_FALSE(mind.SelectDoubleNil()) << c.what;
        EXPECT_EQ(mind.SelectBid(), c.bid) << c.what;
    }
}

TEST(SpadesBidding, ComputerSeatTakesItsTime) {
    BiddingTable t("S3 S2 HJ H8 H5 H2 D9 D6 D4 D3 C7 C4 C2", 0, 0, {});
    double clock = 10;
    // The clock is captured by reference, so adding to `clock` is what makes time pass for the
    // seat; the other callback supplies game speed 5.
    ComPlayer seat(
        t.table, 0, 0, 1, 0, [&] { return clock; }, [] { return 5; });
    seat.BeginRound();
    seat.AI().FirstSetAIContext();
    seat.SelectDoubleNilBegin();
    // Double nil has no think time, so the first poll already reports done with the clock unmoved.
    EXPECT_EQ(seat.SelectDoubleNilDo(), 1) << "at once";
    EXPECT_FALSE(seat.IsDoubleNil());
    seat.SelectBidBegin();
    // The polls fall at 0.69 and 0.71 seconds, either side of the 0.7 limit, so the result does
    // not hang on floating-point equality at the limit.
    clock += 0.69;
    EXPECT_EQ(seat.SelectBidDo(), 0) << "0.7 s at speed 5";
    clock += 0.02;
    EXPECT_EQ(seat.SelectBidDo(), 1);
    EXPECT_EQ(seat.Bid(), 0);
}

// A table in play: the hands dealt, the bids made, and `plays` made (whole tricks judged and gathered), every mind
// told of each.
struct PlayTable {
    // As in the bidding fixture, the minds refer to this member, so it must not move.
    Table table;
    std::vector<std::unique_ptr<AIAdvanced>> minds;

    PlayTable(const std::array<Hand, SeatCount>& hands, const std::array<int, SeatCount>& bids,
              const std::string& plays, int aiType = 0) {
        table = Dealt(hands);  // seat 0 bids and leads first
        for (int s = 0; s < SeatCount; ++s) {
            minds.push_back(std::make_unique<AIAdvanced>(table, s, aiType));
            minds.back()->FirstSetAIContext();
        }
        // This changes the table only; the minds learn of the bids from the loop that follows.
        BidAll(table, bids);
        for (int s = 0; s < SeatCount; ++s)
            for (auto& m : minds)
                if (m->Uid() != s) m->SetAIContextBid(s, bids[static_cast<size_t>(s)], false);
        for (CardID c : H(plays)) {
            // `plays` names cards without seats; the table's turn says who plays each one, and it
            // must be read before Play moves it on.
            const int seat = table.Info.TurnUid();
            EXPECT_TRUE(table.Play(seat, c)) << CardName(c);
            // Told only after the table has taken the card, because a mind compares it with the
            // led suit to notice a void.
            for (auto& m : minds)
                if (m->Uid() != seat) m->SetAIContext(seat, c);
            if (!table.IsAllPlayerLead()) continue;
            // Order matters: judging settles the winner, the minds then hear the new count of
            // tricks made, and gathering last clears the way for the next lead.
            const int winner = table.JudgeTrick();
            for (auto& m : minds)
                if (m->Uid() != winner) m->SetAIContext2(winner, table.Seats[static_cast<size_t>(winner)].Made);
            EXPECT_TRUE(table.GatherTrick());
        }
    }
    AIAdvanced& Mind(int seat) { return *minds[static_cast<size_t>(seat)]; }
    float Value(int seat, const char* card) {
        // The evaluation reads the situation stored in the mind, so it has to be refreshed for the
        // current trick first.
        Mind(seat).ReadSituation();
        return Mind(seat).GetEvaluatedValue(H(card).front());
    }
};

// Hands for the fourth seat holding the three, king and ace of hearts and no spade; seat 0 leads the ten.
std::array<Hand, SeatCount> FourthSeatHands(bool partnerHasQueen) {
    // Only the queen and four of hearts change places between seats 1 and 2. The fourth seat's
    // hand stays the same, so a different choice can come only from who is winning the trick.
    const char* partnerHeart = partnerHasQueen ? "HQ" : "H4";
    const char* thirdHeart = partnerHasQueen ? "H4" : "HQ";
    return {H("H10 S2 S3 S4 S5 S6 S7 D8 D9 D10 C6 C7 C8"),
            H(std::string(partnerHeart) + " S8 S9 S10 SJ SQ SK SA DJ DQ DK DA C9"),
            H(std::string(thirdHeart) + " H2 H5 H6 H7 H8 H9 HJ C10 CJ CQ CK CA"),
            H("H3 HK HA D2 D3 D4 D5 D6 D7 C2 C3 C4 C5")};
}

// Fixed positions with the values the weights give and the card chosen: a changed weight or tactic shows here.
TEST(SpadesCardPlay, FixedPositions) {
    struct Value {
        const char* card;
        float value;
    };
    struct Case {
        const char* what;
        std::array<Hand, SeatCount> hands;  // seat 0 bids and leads first
        std::array<int, SeatCount> bids;
        const char* plays;
        int seat;
        // Some of the seat's cards with their expected values, written as fractions where that
        // shows the weights. In the ruffing row S2 is (100 + 10 + 5 + 14.4) / 170, about 0.761,
        // against about 0.268 for the discard D2. Left empty where only the choice is pinned.
        std::vector<Value> values;
        const char* choice;
    } cases[] = {
        {"fourth seat takes the trick with its cheapest winner",
         FourthSeatHands(false),
         {3, 3, 3, 3},
         "H10 H4 HQ",
         3,
         {{"HK", 0.584f}, {"HA", 0.578f}, {"H3", 0.144f}},
         "HK"},
        {"fourth seat leaves the partner's trick",
         FourthSeatHands(true),
         {3, 3, 3, 3},
         "H10 HQ H4",
         3,
         {{"H3", 0.644f}, {"HK", 0.084f}},
         "H3"},
        {"second seat on its own nil plays the highest card that still loses",
         {H("D9 S2 S3 S4 S5 S6 S7 H8 H9 H10 C6 C7 C8"), H("D5 D8 DJ S8 S9 S10 SJ SQ SK SA HJ HQ HK"),
          H("D2 D3 D4 D6 D7 D10 DQ DK DA HA H2 H3 H4"), H("H5 H6 H7 C2 C3 C4 C5 C9 C10 CJ CQ CK CA")},
         {3, 0, 3, 3},
         "D9",
         1,
         {{"D8", 0.75f}, {"D5", 0.625f}, {"DJ", 0.125f}},
         "D8"},
        {"leading on nil: the lowest, the first in hand among equals, no spade before the break",
         {H("HK C2 D2 S2 D9 C9 H9 HQ DQ CQ SQ SK SA"), H("HA H2 H3 H4 H5 H6 H7 H8 S3 S4 S5 S6 S7"),
          H("DA D3 D4 D5 D6 D7 D8 D10 DJ DK S8 S9 S10"), H("CA C3 C4 C5 C6 C7 C8 C10 CJ CK SJ H10 HJ")},
         {0, 3, 3, 3},
         "",
         0,
         {{"C2", 1.0f}, {"D2", 1.0f}, {"HK", 1.0f / 12}},
         "C2"},
        {"third seat overtakes its nil partner with its cheapest winner",
         {H("H5 S2 S3 S4 S5 S6 S7 D8 D9 D10 C6 C7 C8"), H("H3 S8 S9 S10 SJ SQ SK SA DJ DQ DK DA C9"),
          H("H9 H2 HA HK HQ HJ H10 H8 H7 C10 CJ CQ CK"), H("H4 H6 D2 D3 D4 D5 D6 D7 C2 C3 C4 C5 CA")},
         {0, 3, 3, 3},
         "H5 H3",
         2,
         {{"H2", 0.25f}, {"H7", 0.5f + 0.25f * 20 / 25}},
         "H7"},
        {"fourth seat leaves an opponent's nil on top",
         {H("H9 S2 S3 S4 S5 S6 S7 D8 D9 D10 C6 C7 C8"), H("H2 S8 S9 S10 SJ SQ SK SA DJ DQ DK DA C9"),
          H("H3 H5 H6 H7 H8 H10 HJ HQ HA C10 CJ CQ CA"), H("HK H4 D2 D3 D4 D5 D6 D7 C2 C3 C4 C5 CK")},
         {0, 3, 3, 3},
         "H9 H2 H3",
         3,
         {},
         "H4"},
        {"leading to a nil partner: high into the suit it is void in",
         {H("CA CK C5 DA D2 D3 D4 D5 D6 D7 D8 D9 D10"), H("C3 C6 C7 C8 C9 C10 CJ CQ S2 S3 S4 S5 S6"),
          H("H9 H2 H3 H4 H5 H6 H7 H8 H10 HJ HQ HK HA"), H("C4 C2 DJ DQ DK S7 S8 S9 S10 SJ SQ SK SA")},
         {3, 3, 0, 3},
         "CA C3 H9 C4",
         0,
         {{"CK", (50 + 50.0f * 11 / 12) / 100}, {"C5", 0.625f}, {"DA", 0.5f}},
         "CK"},
        {"second seat ruffs a lead the last seat still follows, with its lowest spade",
         {H("HA H2 H3 H4 H5 H6 H7 D7 D8 D9 C7 C8 C9"), H("S2 S3 SK D2 D3 D4 D5 D6 C2 C3 C4 C5 C6"),
          H("H8 H9 H10 HJ D10 DJ DQ DK C10 CJ CQ CK S4"), H("HQ HK DA CA S5 S6 S7 S8 S9 S10 SJ SQ SA")},
         {3, 3, 3, 3},
         "HA",
         1,
         {{"S2", (100 + 10 + 5 + 30 * 0.48f) / 170},
          {"S3", (100 + 10 + 5 + 30 * 0.44f) / 170},
          {"D2", (10 + 10 * 5.0f / 9 + 30) / 170}},
         "S2"},
        {"settled in the fourth seat: no trick, no bag, under an opponent's card",
         {H("H5 H4 H6 H7 H8 C2 C3 C4 C5 C6 C7 C8 C9"), H("H2 H10 HJ HQ HA S2 S3 S4 S5 S6 S7 S8 S9"),
          H("H9 D10 DJ DQ DK DA C10 CJ CQ CK CA S10 SJ"), H("H3 HK SA SK SQ D2 D3 D4 D5 D6 D7 D8 D9")},
         {1, 1, 1, 1},
         "H5 H2 H9",
         3,
         {{"H3", (80 + 20 * 0.04f) / 100}, {"HK", 20 * 0.44f / 100}},
         "H3"},
        {"settled at the lead: shed the singleton, keep the sure spades",
         {H("H2 D2 CK H3 H4 H5 D3 D4 D5 D6 SA SK SQ"), H("H6 H7 H8 H9 H10 HJ HQ HK HA S2 S3 S4 S5"),
          H("D7 D8 D9 D10 DJ DQ DK DA S6 S7 S8 S9 S10"), H("C2 C3 C4 C5 C6 C7 C8 C9 C10 CJ CQ CA SJ")},
         {1, 1, 1, 1},
         "",
         0,
         {{"CK", 0.375f}, {"H2", (80.0f / 3 + 10) / 100}},
         "CK"},
    };
    for (auto& c : cases) {
        PlayTable t(c.hands, c.bids, c.plays);
        for (const Value& v : c.values)
            EXPECT_NEAR(t.Value(c.seat, v.card), v.value, 1e-5) << c.what << ": " << v.card;
        // Compares every playable card, so a card missing from `values` that rises above the
        // expected one is caught too.
        EXPECT_EQ(CardName(t.Mind(c.seat).Select()), c.choice) << c.what;
    }
}

TEST(SpadesCardPlay, SituationOfTheRound) {
    PlayTable open(FourthSeatHands(false), {3, 3, 3, 3}, "H10 H4 HQ");
    open.Mind(3).ReadSituation();
    EXPECT_FALSE(open.Mind(3).IsSettled()) << "Set, with the contract not yet made";
    EXPECT_EQ(open.Mind(3).InterimWinnerUid(), 2);
    PlayTable sure({H("H2 D2 CK H3 H4 H5 D3 D4 D5 D6 SA SK SQ"), H("H6 H7 H8 H9 H10 HJ HQ HK HA S2 S3 S4 S5"),
                    H("D7 D8 D9 D10 DJ DQ DK DA S6 S7 S8 S9 S10"), H("C2 C3 C4 C5 C6 C7 C8 C9 C10 CJ CQ CA SJ")},
                   {1, 1, 1, 1}, "");
    sure.Mind(0).ReadSituation();
    EXPECT_EQ(sure.Mind(0).GetBattleMode(), BattleMode::Bag);
    // The partnership bid 1 + 1 and has taken nothing yet.
    EXPECT_EQ(sure.Mind(0).LackMade(), 2);
    // Ace, king and queen count because the highest spade still out is the jack.
    EXPECT_EQ(sure.Mind(0).CertainlyWinCardNum(), 3);
    EXPECT_TRUE(sure.Mind(0).IsSettled()) << "three sure spades for two tricks to find";
}

// The bids of all four seats decide: a sum of 10 still means Bag, 11 already means Set.
TEST(SpadesCardPlay, BattleModeBySumOfBids) {
    PlayTable bag(FourthSeatHands(false), {3, 2, 3, 2}, "");
    bag.Mind(2).ReadSituation();
    EXPECT_EQ(bag.Mind(2).GetBattleMode(), BattleMode::Bag);
    PlayTable set(FourthSeatHands(false), {3, 3, 3, 2}, "");
    set.Mind(2).ReadSituation();
    EXPECT_EQ(set.Mind(2).GetBattleMode(), BattleMode::Set);
}

// Seat 0 holds the queen and jack of spades; seat 1 the ace, the king and every spade from three to ten.
std::array<Hand, SeatCount> SpadeHands() {
    return {H("SQ SJ S2 H2 H3 H4 H5 H6 D2 D3 D4 D5 D6"), H("SA SK S3 S4 S5 S6 S7 S8 S9 S10 H7 H8 H9"),
            H("H10 HJ HQ HK HA D7 D8 D9 D10 DJ DQ DK DA"), H("CA C2 C3 C4 C5 C6 C7 C8 C9 C10 CJ CQ CK")};
}

TEST(SpadesCardPlay, CertainWinners) {
    PlayTable t(SpadeHands(), {3, 3, 3, 3}, "");
    AIAdvanced& mind = t.Mind(0);
    const Hand& hand = t.table.Seats[0].Cards;
    EXPECT_EQ(mind.GetCertainlyWinCardNum(hand), 0) << "the ace of spades is out";
    // Reports the card to the mind without playing it on the table: only the memory changes, and
    // `hand` keeps all its cards.
    mind.SetAIContext(1, CardID::SA);
    EXPECT_EQ(mind.GetCertainlyWinCardNum(hand), 0) << "the king is still out";
    mind.SetAIContext(1, CardID::SK);
    // With ace and king gone the best spade out is the ten. The two of spades can still be beaten,
    // so the count is 2 and not 3.
    EXPECT_EQ(mind.GetCertainlyWinCardNum(hand), 2) << "queen and jack over the ten";
    for (CardID c : H("S3 S4 S5 S6 S7 S8 S9 S10"))
        mind.SetAIContext(1, c);
    EXPECT_EQ(mind.GetCertainlyWinCardNum(hand), 0) << "no spade out at all counts nothing";
}

TEST(SpadesCardPlay, MemoryMarksVoidsAndSharesTheRest) {
    // Seat 0 leads a diamond and seat 1, holding none, answers with a heart, which marks it void
    // in diamonds.
    PlayTable t(SpadeHands(), {3, 3, 3, 3}, "D2 H7");
    const AIAdvanced& mind = t.Mind(0);
    EXPECT_FLOAT_EQ(mind.HavingSuitNum(*mind.GetOtherPlayerInfo(1), Suit::Diamond), -1) << "seat 1 did not follow";
    // Thirteen diamonds less the five dealt to seat 0; the two just played was one of those five.
    EXPECT_EQ(mind.Memory().OutCount(Suit::Diamond), 8);
    EXPECT_FLOAT_EQ(mind.HavingSuitNum(*mind.GetOtherPlayerInfo(2), Suit::Diamond), 4) << "8 out, two may hold them";
    EXPECT_FLOAT_EQ(mind.HavingSuitNum(*mind.GetOtherPlayerInfo(3), Suit::Diamond), 4);
    // Eight hearts were out after the deal and the seven has been played, leaving 7 shared by
    // three seats. Seat 1 still counts here, as it is void in diamonds only.
    EXPECT_FLOAT_EQ(mind.HavingSuitNum(*mind.GetOtherPlayerInfo(1), Suit::Heart), 7.0f / 3);
    EXPECT_FLOAT_EQ(mind.GetSuitNumPerPlayer(Suit::Diamond), 4) << "the partner's share first";
}

}  // namespace
}  // namespace Tavirone::Spades
