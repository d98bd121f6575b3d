/*
 * Checks how Sevens' moves, room rules and deals travel between players as payloads and
 * properties. Each kind is written, read back and compared, then damaged in one respect at a time
 * to see that reading refuses it. Reading settles only the form of a move; whether it fits the
 * turn and the hand is a separate question put to the table.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "games/sevens/events.h"
#include "games/sevens/sevens_test_util.h"

namespace Tavirone::Sevens {
namespace {

using namespace Testing;

// The cast needs exactly an ActionSelect in the value; any other type throws and fails the test.
ActionSelect MoveOf(const SeatMove& m) {
    return std::any_cast<ActionSelect>(m.value);
}

TEST(SevensEvents, AMoveGoesOverTheWireAndBack) {
    // The seats include 0 and 6, both ends of the range, and the actions a pass, plain plays and
    // one with the joker.
    const struct {
        int seat;
        ActionSelect action;
    } cases[] = {{0, ActionSelect::Pass()},
                 {6, ActionSelect::Play(CardID::CK)},
                 {3, ActionSelect::Play(CardID::S5, true)},
                 {2, ActionSelect::Play(CardID::SA)}};
    for (const auto& c : cases) {
        const auto read = ReadSelect(WriteSelect(c.seat, c.action));
        // The size is looked at only if reading succeeded, and ASSERT leaves the test before an
        // absent or empty list is indexed.
        ASSERT_TRUE(read && read->size() == 1) << c.seat;
        EXPECT_EQ((*read)[0].seat, c.seat);
        EXPECT_EQ(MoveOf((*read)[0]), c.action);
    }
    // A pass goes as card 0 without the joker, whatever the record held before.
    const Rooms::EventPayload pass = WriteSelect(1, ActionSelect{true, CardID::D9, true});
    // std::get throws if another type is stored, so this also pins the card to a single byte, the
    // width that reading insists on.
    EXPECT_EQ(std::get<std::uint8_t>(pass.at(EventKey::CardUid)), 0);
    EXPECT_FALSE(std::get<bool>(pass.at(EventKey::WithJoker)));
}

TEST(SevensEvents, MalformedMovesAreRefused) {
    // Every case in the table departs from this valid move in one key, so a refusal can be put
    // down to that key.
    const Rooms::EventPayload good = WriteSelect(2, ActionSelect::Play(CardID::H8));
    auto with = [&](const std::string& key, Rooms::EventValue v) {
        Rooms::EventPayload p = good;
        p[key] = v;
        return p;
    };
    auto without = [&](const std::string& key) {
        Rooms::EventPayload p = good;
        p.erase(key);
        return p;
    };
    const struct {
        const char* what;
        Rooms::EventPayload payload;
    } cases[] = {
        {"no seat", without(EventKey::PlayerUid)},
        {"no pass flag", without(EventKey::Pass)},
        {"no card", without(EventKey::CardUid)},
        {"no joker flag", without(EventKey::WithJoker)},
        {"a key of its own", with("x", std::uint8_t{1})},
        {"a seat past seven", with(EventKey::PlayerUid, std::uint8_t{7})},
        {"the joker as the card", with(EventKey::CardUid, std::uint8_t{52})},
        {"no such card", with(EventKey::CardUid, std::uint8_t{200})},
        {"a card as a 32-bit number", with(EventKey::CardUid, int32_t{5})},
        {"a flag as a byte", with(EventKey::WithJoker, std::uint8_t{1})},
        {"a pass with a card", with(EventKey::Pass, true)},
    };
    for (const auto& c : cases)
        EXPECT_FALSE(ReadSelect(c.payload)) << c.what;
    // Built from a real pass, whose card is already 0, so that the joker flag alone is wrong.
    // Setting the pass flag on the good move would leave its card in place as a second reason.
    Rooms::EventPayload passWithJoker = WriteSelect(2, ActionSelect::Pass());
    passWithJoker[EventKey::WithJoker] = true;
    EXPECT_FALSE(ReadSelect(passWithJoker));
    // The unchanged move still reads, which shows that the refusals above come from the changes.
    EXPECT_TRUE(ReadSelect(good));
}

TEST(SevensEvents, AMoveIsTakenOnlyOnItsSeatsTurnAndWhenItFits) {
    // Seat 0 holds D7 and has the turn. Its S5 lies one cell beyond the missing S6, so the joker
    // has to fill the gap.
    Table t = Dealt({"D7 S5 H6 Joker", "S6", "H5", "C2"}, RulesOf(4, true));
    EXPECT_TRUE(IsAcceptableSelect(t, 0, ActionSelect::Play(CardID::S5, true)));
    EXPECT_TRUE(IsAcceptableSelect(t, 0, ActionSelect::Pass()));
    EXPECT_FALSE(IsAcceptableSelect(t, 0, ActionSelect::Play(CardID::S5))) << "only with the joker";
    EXPECT_FALSE(IsAcceptableSelect(t, 0, ActionSelect::Play(CardID::S6))) << "not in the hand";
    EXPECT_FALSE(IsAcceptableSelect(t, 1, ActionSelect::Pass())) << "not its turn";
    EXPECT_FALSE(IsAcceptableSelect(t, 9, ActionSelect::Pass())) << "no such seat";
}

TEST(SevensEvents, RoomRulesAreListedAndCheckedWhenRead) {
    Rules r = RulesOf(6, true, false, true, 4);
    r.RoundNum = 7;
    std::vector<std::string> listed;
    // WriteRules adds to these properties and to the same list of names, so the room's general
    // properties have to be made first.
    Rooms::Properties props =
        Online::MakeRoomProperties(MakeRoomShape(10), "Nao", true, true, r.PlayerNum, r.RoundNum, listed);
    WriteRules(r, props, listed);
    EXPECT_EQ(ReadRules(props), r);
    for (const char* key : {"pnum", "rnum", "joker", "aks", "akr", "plimit"})
        EXPECT_NE(std::find(listed.begin(), listed.end(), key), listed.end()) << key;
    // A private room's password is checked by the service alone: it is neither a property nor listed.
    EXPECT_EQ(props.count("password"), 0u);
    EXPECT_EQ(std::find(listed.begin(), listed.end(), "password"), listed.end());
    ASSERT_TRUE(Online::ReadRoomInfo(props, MakeRoomShape(10), true));

    // Works on a copy, so each refused case starts again from the valid properties.
    auto with = [&](const std::string& key, Rooms::PropertyValue v) {
        Rooms::Properties p = props;
        p[key] = v;
        return p;
    };
    const struct {
        const char* what;
        Rooms::Properties props;
    } refused[] = {
        {"three seats", with("pnum", int32_t{3})},         {"eight seats", with("pnum", int32_t{8})},
        {"four rounds", with("rnum", int32_t{4})},         {"no rounds", with("rnum", int32_t{0})},
        {"no passes", with("plimit", int32_t{0})},         {"six passes", with("plimit", int32_t{6})},
        {"a flag as a number", with("joker", int32_t{1})}, {"a limit as text", with("plimit", std::string("3"))},
    };
    // A room with a value that is not offered is refused as a whole, unlike saved settings, where
    // SaveData puts the first offered value in its place: 4 rounds are refused here but load as 3
    // there.
    for (const auto& c : refused)
        EXPECT_FALSE(ReadRules(c.props)) << c.what;
    // No rule falls back to a default when its key is absent.
    for (const char* key : {"pnum", "rnum", "joker", "aks", "akr", "plimit"}) {
        Rooms::Properties p = props;
        p.erase(key);
        EXPECT_FALSE(ReadRules(p)) << "without " << key;
    }
    EXPECT_EQ(PassLimitIconIndex(1), 0);
    EXPECT_EQ(PassLimitIconIndex(5), 4);
    // Limits 1 to 5 map to icons 0 to 4; a limit outside them gives -1, which must not be used as
    // an index.
    EXPECT_EQ(PassLimitIconIndex(0), -1);
    EXPECT_EQ(PassLimitIconIndex(6), -1);
}

TEST(SevensEvents, TheDealsSizeFollowsTheJoker) {
    std::vector<int> order(CardsInDeck + 1);
    // Fills in 0 to 52; 52 is the joker, the one card that a deck without it lacks.
    std::iota(order.begin(), order.end(), 0);
    const Rooms::EventPayload deal = Online::EncodeDeal(order);
    EXPECT_FALSE(Online::DecodeDeal(deal, RulesOf(4, false).DeckSize())) << "a 53-card deal in a room without it";
    EXPECT_EQ(Online::DecodeDeal(deal, RulesOf(4, true).DeckSize()), order);
    // A short deal reads, but the table of a joker room refuses anything but all 53.
    order.pop_back();
    const auto shortDeal = Online::DecodeDeal(Online::EncodeDeal(order), RulesOf(4, true).DeckSize());
    Table t;
    ASSERT_TRUE(t.BeginGame(RulesOf(4, true)));
    // Either step may turn the deal down: BeginRound is called only if the deal could be read.
    // Round still being 0 shows that a refused deal does not start a round.
    EXPECT_FALSE(shortDeal && t.BeginRound(*shortDeal));
    EXPECT_EQ(t.Info.Round, 0);
}

}  // namespace
}  // namespace Tavirone::Sevens
