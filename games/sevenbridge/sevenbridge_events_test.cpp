// Seven Bridge's moves on the wire: each move read back as it was written, every field out of range or of another
// type refused, the deals a room may send (a whole deal, or a reshuffle's positions), and each move checked
// against the table as the human's own would be.

#include <gtest/gtest.h>

#include <numeric>

#include "games/sevenbridge/events.h"
#include "games/sevenbridge/sevenbridge_test_util.h"

namespace Tavirone::SevenBridge {
namespace {

using namespace Testing;
using Act = ActionSelect::ActionType;
using Claim = ActionPongChow::ActionType;

TEST(SevenBridgeEvents, EveryTurnMoveReadsBackAsWritten) {
    // One move of each action. Only a lay-off carries a meld index; the others carry -1, and a
    // re-sort has no cards either.
    const ActionSelect moves[] = {{Act::Discard, H("S7"), -1},
                                  {Act::Meld, H("H2 H3 H4 H5 H6 H7 H8 Joker"), -1},
                                  {Act::Layoff, H("D9"), 16},
                                  {Act::Sort, {}, -1}};
    for (const ActionSelect& a : moves) {
        const auto p = WriteSelect(3, a);
        // Hides the array of the same name inside this body only; the loop itself still runs over
        // the array.
        const auto moves = ReadSelect(p);
        ASSERT_TRUE(moves);
        EXPECT_EQ(moves->front().seat, 3);
        const auto b = std::any_cast<ActionSelect>(moves->front().value);
        EXPECT_EQ(b.Action, a.Action);
        EXPECT_EQ(b.Cards, a.Cards);
        EXPECT_EQ(b.LayoffMeldIndex, a.LayoffMeldIndex);
    }
    const auto claim = ReadPongChow(WritePongChow(1, {Claim::Chow, H("D4 D6")}));
    ASSERT_TRUE(claim);
    EXPECT_EQ(std::any_cast<ActionPongChow>(claim->front().value).Cards, H("D4 D6"));
    EXPECT_TRUE(ReadPongChow(WritePongChow(2, {Claim::Unable, {}})));
}

// What another machine may send wrongly: each change below makes a well-formed move unreadable.
TEST(SevenBridgeEvents, MalformedMovesAreRefused) {
    // The move is read unchanged first, so each refusal below comes from its one change.
    const Rooms::EventPayload meld = WriteSelect(0, {Act::Meld, H("S5 S6 S7"), -1});
    ASSERT_TRUE(ReadSelect(meld));
    const struct {
        const char* what;
        // The changes keep the field's own width with casts: a plain int would be refused for its
        // type, and the range check would go untested.
        std::function<void(Rooms::EventPayload&)> change;
    } faults[] = {
        {"a seat past the largest room", [](auto& p) { p["puid"] = std::uint8_t(4); }},
        {"an unknown action", [](auto& p) { p["act"] = std::uint8_t(4); }},
        {"no cards", [](auto& p) { p["num"] = std::uint8_t(0); }},
        {"more cards counted than sent", [](auto& p) { p["num"] = std::uint8_t(4); }},
        {"a ninth card",
         [](auto& p) {
             p["num"] = std::uint8_t(9);
             // Fills c3 to c8 with ids 13 to 18, all real cards and no two alike, so that the
             // count of nine is what is wrong.
             for (int k = 3; k < 9; ++k)
                 p["c" + std::to_string(k)] = std::uint8_t(10 + k);
         }},
        {"a card past the joker", [](auto& p) { p["c1"] = std::uint8_t(53); }},
        {"a card twice", [](auto& p) { p["c1"] = p["c0"]; }},
        {"a meld index on a meld", [](auto& p) { p["lmi"] = int32_t(0); }},
        {"a card as a flag", [](auto& p) { p["c0"] = true; }},
        {"an extra key", [](auto& p) { p["x"] = std::uint8_t(0); }},
    };
    for (const auto& f : faults) {
        // A fresh copy for each fault, so that changes do not pile up.
        Rooms::EventPayload p = meld;
        f.change(p);
        EXPECT_FALSE(ReadSelect(p)) << f.what;
    }
    Rooms::EventPayload layoff = WriteSelect(0, {Act::Layoff, H("S8"), 2});
    ASSERT_TRUE(ReadSelect(layoff));
    // The two values just outside the range: -1, which marks a move without a meld, and MeldMax,
    // one past the last index.
    for (int32_t lmi : {-1, MeldMax}) {
        layoff["lmi"] = lmi;
        EXPECT_FALSE(ReadSelect(layoff)) << "a lay-off onto meld " << lmi;
    }
    // The writers do not check what they are given, so badly formed moves can be built with them
    // and the refusal is left to the readers.
    EXPECT_FALSE(ReadSelect(WriteSelect(0, {Act::Discard, H("S8 S9"), -1}))) << "a discard of two";
    EXPECT_FALSE(ReadSelect(WriteSelect(0, {Act::Sort, H("S8"), -1}))) << "a re-sort with a card";
    EXPECT_FALSE(ReadPongChow(WritePongChow(0, {Claim::Pong, H("S8")}))) << "a pong of one card";
    EXPECT_FALSE(ReadPongChow(WritePongChow(0, {Claim::Skip, H("S8")}))) << "a skip with a card";
    EXPECT_FALSE(ReadPongChow(WritePongChow(0, {Claim::Pong, H("S8 S8")}))) << "one card twice";
    auto p = WritePongChow(0, {Claim::Skip, {}});
    p["act"] = std::uint8_t(4);
    EXPECT_FALSE(ReadPongChow(p)) << "an unknown answer";
}

TEST(SevenBridgeEvents, ADealIsAWholeOrderOrAReshufflesPositions) {
    std::vector<int> whole(52);
    // The order runs from 51 down to 0: each card once, but not in pack order.
    for (int i = 0; i < 52; ++i)
        whole[static_cast<size_t>(i)] = 51 - i;
    EXPECT_TRUE(IsValidDeal(whole, 52));
    EXPECT_FALSE(IsValidDeal(whole, 53)) << "a deal without the joker in a room with it is a short order";
    // A short order must name each position from 0 to its length less one exactly once, here 0, 1
    // and 2.
    EXPECT_TRUE(IsValidDeal({2, 0, 1}, 52));
    // With two seats, 52 cards less two hands of seven leave 38; the top one stays, so at most 37
    // are turned over.
    std::vector<int> longest(37), tooLong(38);
    std::iota(longest.begin(), longest.end(), 0);
    std::iota(tooLong.begin(), tooLong.end(), 0);
    EXPECT_TRUE(IsValidDeal(longest, 52)) << "the two seats' pool of 38, but its top";
    EXPECT_FALSE(IsValidDeal(tooLong, 52));
    // Three entries allow positions 0 to 2 only, so 3 is out of range; the next order has the
    // right range but repeats 0 and lacks 2.
    EXPECT_FALSE(IsValidDeal({3, 0, 1}, 52)) << "positions past the cards turned over";
    EXPECT_FALSE(IsValidDeal({0, 0, 1}, 52));
    EXPECT_FALSE(IsValidDeal({}, 52));
}

// A move is taken only when the table allows it to that seat now: the same test the human's turn is held to.
TEST(SevenBridgeEvents, MovesAreCheckedAgainstTheTable) {
    Table t = Dealt({"S2 S3 S4 H9 D9 C9 SK", "H2 H3 H4 D5 D6 CQ CK"}, "HA");
    ASSERT_TRUE(t.DrawCard());
    ASSERT_EQ(t.Info.TurnUid, 1);
    // The check only asks and lays nothing down: index 0 is still no meld when the lay-off below
    // is tried.
    EXPECT_TRUE(IsAcceptableSelect(t, 1, {Act::Meld, H("H2 H3 H4"), -1}));
    // Seat 0 does hold SK, so the turn alone is wrong here; the next line tries the same card from
    // seat 1, whose turn it is but who lacks it.
    EXPECT_FALSE(IsAcceptableSelect(t, 0, {Act::Discard, H("SK"), -1})) << "out of turn";
    EXPECT_FALSE(IsAcceptableSelect(t, 1, {Act::Discard, H("SK"), -1})) << "a card not held";
    // Seat 1 holds all three cards, so this refusal rests on the meld rule.
    EXPECT_FALSE(IsAcceptableSelect(t, 1, {Act::Meld, H("H2 D5 CQ"), -1})) << "not a meld";
    EXPECT_FALSE(IsAcceptableSelect(t, 1, {Act::Layoff, H("D5"), 0})) << "onto no meld";
    // This discard is really played, because claims can be answered only once a card lies there to
    // be claimed.
    ASSERT_TRUE(t.Select(1, {Act::Discard, H("CK"), -1}));
    // Both nines are in seat 0's hand but do not match the discarded king. The reader alone would
    // not catch this, as it sees the move without the table.
    EXPECT_FALSE(IsAcceptablePongChow(t, 0, {Claim::Pong, H("H9 D9")})) << "a pong that is no pong";
    EXPECT_TRUE(IsAcceptablePongChow(t, 0, {Claim::Unable, {}}));
    EXPECT_FALSE(IsAcceptablePongChow(t, 1, {Claim::Unable, {}})) << "the discarder is not asked";
}

}  // namespace
}  // namespace Tavirone::SevenBridge
