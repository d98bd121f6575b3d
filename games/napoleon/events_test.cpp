// What Napoleon adds to the rooms' protocol: every move survives its trip, a reader refuses what is malformed or
// out of range, a move is taken only when the table would take it, and the room's rules are read only when they
// are what the settings offer.

#include <gtest/gtest.h>

#include "games/napoleon/events.h"
#include "games/napoleon/napoleon_test_util.h"
#include "games/napoleon/save_data.h"

namespace Tavirone::Napoleon {
namespace {

using namespace Testing;

TEST(NapoleonEvents, EveryMoveSurvivesItsTrip) {
    // The Joker as adjutant card puts both its suit and its rank at the highest value the reader
    // accepts. The declaration's seat matches the seat passed to the writer, because the reader
    // fills Seat from the payload and the comparison below includes it.
    const CandidateMove bid{false, {2, Suit::Diamond, 15, Suit::Joker, Rank::Joker}};
    const auto readBid = ReadCandidate(WriteCandidate(2, bid));
    ASSERT_TRUE(readBid && readBid->size() == 1);
    EXPECT_EQ(readBid->front().seat, 2);
    EXPECT_EQ(std::any_cast<CandidateMove>(readBid->front().value), bid);

    const auto pass = WriteCandidate(4, {true, {}});
    EXPECT_EQ(pass.size(), 2u) << "a pass carries the seat and the flag only";
    const auto readPass = ReadCandidate(pass);
    ASSERT_TRUE(readPass);
    EXPECT_TRUE(std::any_cast<CandidateMove>(readPass->front().value).isPass);

    // The array comparison goes place by place, so the order of the cards has to survive as well
    // as the cards themselves.
    const ChangeMove change{{CardID::Joker, CardID::S2, CardID::CK}};
    const auto readChange = ReadChange(WriteChange(change));
    ASSERT_TRUE(readChange && readChange->size() == 1);
    EXPECT_EQ(readChange->front().seat, SeatMove::NoSeat) << "the exchange names no seat";
    EXPECT_EQ(std::any_cast<ChangeMove>(readChange->front().value), change);

    const auto readPlay = ReadSelect(WriteSelect(3, CardID::HQ));
    ASSERT_TRUE(readPlay);
    EXPECT_EQ(readPlay->front().seat, 3);
    EXPECT_EQ(std::any_cast<PlayMove>(readPlay->front().value).card, CardID::HQ);

    Rooms::EventPayload seating;
    WriteFirstCandidate(seating, 4);
    EXPECT_EQ(ReadFirstCandidate(seating), 4);
}

TEST(NapoleonEvents, ReadersRefuseWhatIsMalformedOrOutOfRange) {
    // A valid bid to start from. Each case below alters one entry of a copy, so a refusal can be
    // put down to that entry.
    const Rooms::EventPayload bid = WriteCandidate(1, {false, {1, Suit::Spade, 13, Suit::Heart, Rank::Queen}});
    // An existing key is overwritten and the size stays six; a new one such as "x" makes it seven,
    // which the size test refuses.
    auto with = [&bid](const char* key, Rooms::EventValue v) {
        Rooms::EventPayload p = bid;
        p[key] = v;
        return p;
    };
    auto without = [&bid](const char* key) {
        Rooms::EventPayload p = bid;
        p.erase(key);
        return p;
    };
    // The numbers sit just outside the limits: 11 and 21 around 12 to 20. Rank 13 is the Joker's,
    // so it passes the range check but is no card together with hearts, while 14 already fails the
    // range. Turning the pass flag to true leaves six keys where a pass may have two.
    const struct {
        const char* what;
        Rooms::EventPayload payload;
    } bids[] = {
        {"seat 5", with(EventKey::PlayerUid, std::uint8_t{5})},
        {"suit 4", with(EventKey::Suit, std::uint8_t{4})},
        {"11 cards", with(EventKey::Num, std::uint8_t{11})},
        {"21 cards", with(EventKey::Num, std::uint8_t{21})},
        {"no such card", with(EventKey::AdcRank, std::uint8_t{13})},
        {"rank past the Joker", with(EventKey::AdcRank, std::uint8_t{14})},
        {"the pass flag a number", with(EventKey::IsPass, std::uint8_t{0})},
        {"no number", without(EventKey::Num)},
        {"an extra key", with("x", std::uint8_t{0})},
        {"a pass with a bid's keys", with(EventKey::IsPass, true)},
    };
    for (const auto& b : bids)
        EXPECT_FALSE(ReadCandidate(b.payload)) << b.what;
    // The reverse of the rank 13 case: suit 4 is within range for an adjutant card, but only the
    // Joker has it.
    EXPECT_FALSE(ReadCandidate(with(EventKey::AdcSuit, std::uint8_t{4}))) << "the Joker's suit with a queen";

    const Rooms::EventPayload change = WriteChange({{CardID::S2, CardID::S3, CardID::S4}});
    // Three ways to spoil an exchange: a uid that stands twice while the count stays three, a uid
    // one past the end of the deck, and a missing key.
    Rooms::EventPayload twice = change, past = change, short3 = change;
    twice["c2"] = std::uint8_t{1};
    past["c0"] = std::uint8_t{53};
    short3.erase("c2");
    for (const auto& p : {twice, past, short3})
        EXPECT_FALSE(ReadChange(p));

    // The writer does not check the seat, so it can build the bad payload itself; refusing it is
    // the reader's work.
    EXPECT_FALSE(ReadSelect(WriteSelect(5, CardID::S2)));
    Rooms::EventPayload play = WriteSelect(1, CardID::S2);
    play[EventKey::CardUid] = std::uint8_t{53};
    EXPECT_FALSE(ReadSelect(play));

    Rooms::EventPayload seating;
    seating[EventKey::FirstCandidate] = std::uint8_t{5};
    EXPECT_FALSE(ReadFirstCandidate(seating));
}

// Seat 0 holds the almighty and bids first.
Table Bidding() {
    // Seat 0 has only spades and seat 1 only hearts, so the checks below can name a card that is
    // surely in one hand and not in the other. The Joker, C2 and C3 are the widow.
    return Dealt({{"SA SK SQ SJ S10 S9 S8 S7 S6 S5", "HA HK HQ HJ H10 H9 H8 H7 H6 H5"}, "Joker C2 C3"});
}

TEST(NapoleonEvents, AMoveIsTakenOnlyWhenTheTableWouldTakeIt) {
    Table t = Bidding();
    const Declaration line{0, Suit::Club, 13, Suit::Spade, Rank::Ace};
    EXPECT_TRUE(IsAcceptableCandidate(t, 0, {false, line}));
    EXPECT_TRUE(IsAcceptableCandidate(t, 0, {true, {}}));
    EXPECT_FALSE(IsAcceptableCandidate(t, 1, {true, {}})) << "not its turn";
    Declaration low = line;
    low.CandidateNum = 12;
    EXPECT_FALSE(IsAcceptableCandidate(t, 0, {false, low})) << "under the line";
    // The checks above include a pass and a bid that were accepted, yet the turn is still with
    // seat 0 because they ran on copies.
    EXPECT_EQ(t.TurnUid, 0) << "a check changes nothing";
    ASSERT_TRUE(t.Declare(line));
    Declaration same = line;
    same.Seat = 1;
    // Clubs 13 against clubs 13 is a tie, and a tie does not outbid.
    EXPECT_FALSE(IsAcceptableCandidate(t, 1, {false, same})) << "does not outbid";
    same.CandidateSuit = Suit::Diamond;
    EXPECT_TRUE(IsAcceptableCandidate(t, 1, {false, same})) << "a stronger suit at the same number";

    // The four other seats pass, which leaves seat 0 as the Napoleon and lets the widow be taken.
    for (int s = 1; s < SeatCount; ++s)
        ASSERT_TRUE(t.Pass(s));
    ASSERT_TRUE(t.TakeWidow());
    // Mixes two cards of the widow with one of the original ten: after TakeWidow both count as his
    // hand.
    EXPECT_TRUE(IsAcceptableChange(t, 0, {{CardID::Joker, CardID::C2, CardID::S5}}));
    EXPECT_FALSE(IsAcceptableChange(t, 0, {{CardID::Joker, CardID::Joker, CardID::S5}})) << "one card twice";
    EXPECT_FALSE(IsAcceptableChange(t, 0, {{CardID::HA, CardID::C2, CardID::S5}})) << "not his card";
    EXPECT_FALSE(IsAcceptableChange(t, 1, {{CardID::HA, CardID::HK, CardID::HQ}})) << "not the Napoleon";
    // Gives back exactly the widow's three, so seat 0 again holds its ten spades and S5 can be
    // played.
    ASSERT_TRUE(t.ChangeCards(0, Hand{CardID::Joker, CardID::C2, CardID::C3}));

    EXPECT_TRUE(IsAcceptablePlay(t, 0, {CardID::S5}));
    // HA is in seat 1's hand, so the turn is the reason for the refusal.
    EXPECT_FALSE(IsAcceptablePlay(t, 1, {CardID::HA})) << "not its turn";
    ASSERT_TRUE(t.Play(0, CardID::S5));
    EXPECT_FALSE(IsAcceptablePlay(t, 1, {CardID::S5})) << "not in its hand";
}

TEST(NapoleonEvents, RoomRulesAreReadOnlyWhenTheSettingsOfferThem) {
    Rules r;
    // WriteRules does not store the round count; it reaches ReadRules as an argument, and the
    // comparison of whole rules below needs the same 7.
    r.RoundNum = 7;
    r.IsFirstTurnNoEffectSameTwo = true;
    r.NoCandidate = NoCandidateRule::Almighty;
    r.CandidateLine = 12;
    Rooms::Properties props;
    std::vector<std::string> listed;
    WriteRules(r, props, listed);
    EXPECT_EQ(listed, (std::vector<std::string>{RoomKey::FirstTrickSameTwo, RoomKey::Napoleon20}));
    EXPECT_EQ(ReadRules(props, 7, true), r);
    // A lobby record lists only some: the others keep their defaults there.
    Rooms::Properties lobby{{RoomKey::FirstTrickSameTwo, true}, {RoomKey::Napoleon20, false}};
    const auto seen = ReadRules(lobby, 7, false);
    ASSERT_TRUE(seen);
    EXPECT_EQ(seen->NoCandidate, SaveData::NoCandidateRuleDefault);
    // The same record that was enough for the lobby fails as a joined room, since "cr" and "cl"
    // are missing.
    EXPECT_FALSE(ReadRules(lobby, 7, true)) << "a joined room has all five";

    const struct {
        const char* what;
        const char* key;
        Rooms::PropertyValue value;
        int rounds;
    } bad[] = {
        {"the rule 3", RoomKey::NoCandidate, int32_t{3}, 7},
        {"the rule -1", RoomKey::NoCandidate, int32_t{-1}, 7},
        {"a line of 14", RoomKey::CandidateLine, int32_t{14}, 7},
        {"a line of 20", RoomKey::CandidateLine, int32_t{20}, 7},
        {"the flag a number", RoomKey::Napoleon20, int32_t{1}, 7},
        {"four rounds", RoomKey::CandidateLine, int32_t{12}, 4},
        {"no rounds", RoomKey::CandidateLine, int32_t{12}, 0},
    };
    for (const auto& b : bad) {
        Rooms::Properties p = props;
        p[b.key] = b.value;
        EXPECT_FALSE(ReadRules(p, b.rounds, true)) << b.what;
    }
    // One rule is on and the other off, which shows the opposite slot orders of the two lists.
    EXPECT_EQ(LobbyRuleIcons(r), (std::vector<std::string>{"Icon/ruleFirstTwo", ""}));
    EXPECT_EQ(RoomRuleIcons(r), (std::vector<std::string>{"", "Icon/ruleFirstTwo"}));
}

}  // namespace
}  // namespace Tavirone::Napoleon
