// Sevens in rooms: real Sevens apps and the real rooms service in one process. Two players join one room by touch
// and play a whole game with the free seats computers; a seven-seat room with one player seats six computers; a
// private room lists no password; a move the table refuses ends the game; a result table goes when the game is
// left for the room; and the seeded simulation of the room layer over real Sevens (four to seven seats, delays,
// late joiners, anyone leaving or cut off), in which everyone who stays applies the same deals and moves and ends
// with the same points.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <utility>

#include "games/sevens/game_manager.h"
#include "tests/online/scenarios.h"

namespace Tavirone::Sevens {
namespace {

using Testing::OnlineTable;
using Human = Testing::TouchHuman;

GameManager& Game(OnlineTable& t, size_t i) {
    return t.Manager<GameManager>(i);
}
States StateOf(OnlineTable& t, size_t i) {
    return Game(t, i).CurrentState();
}

constexpr int RoundChoices[] = {3, 5, 7, 10};

// Online, then into a room: made from the settings dialog with these seats and rounds (the other rules as
// `extra` presses say) or joined at random.
std::string EnterRoom(OnlineTable& t, size_t i, bool create, int seats = 4, int rounds = 3,
                      const std::vector<std::string>& extra = {}) {
    std::vector<std::string> presses{"joinRandomButton"};
    if (create) {
        const auto r = std::find(std::begin(RoundChoices), std::end(RoundChoices), rounds) - std::begin(RoundChoices);
        presses = {"createRoomButton", "onlinePlayerNumSwitch[" + std::to_string(seats - MinPlayerNum) + "]",
                   "onlineRoundNumSwitch[" + std::to_string(r) + "]"};
        presses.insert(presses.end(), extra.begin(), extra.end());
        presses.push_back("settingsFinishedButton");
    }
    return t.EnterRoomBy(i, presses);
}

// A player at the table: after a pause of its own it lays a card it may lay by touch, or passes now and then (and
// always when it has nothing); the result table it leaves with its next button. `away` players step away at once
// and let the computer play.
void Act(OnlineTable& t, size_t i, Human& human, Engine::Random& rng) {
    Testing::ActByTouch<GameManager>(t, i, human, rng, [&](GameManager& g) {
        const int me = g.Seats().MyUid;
        const Table& table = std::as_const(g).GetTable();
        if (g.CurrentState() != States::Select || table.Info.TurnUid != me ||
            !t.App(i).TakeLook().Control("passButton"))
            return false;
        const HandMarks marks = table.Marks(me);
        std::vector<int> choices = marks.Selectable;
        choices.insert(choices.end(), marks.WithJoker.begin(), marks.WithJoker.end());
        if (choices.empty() || rng.Value() < 0.1) {
            t.Press(i, "passButton");
        } else {
            const CardID card = table.Seats[static_cast<size_t>(me)].Cards[static_cast<size_t>(
                choices[static_cast<size_t>(rng.Range(0, static_cast<int>(choices.size())))])];
            for (const auto& c : t.App(i).TakeLook().cards)
                if (c.uid == static_cast<int>(card)) t.App(i).Tap(c.rect[0] + c.rect[2] / 2, c.rect[1] + c.rect[3] / 2);
        }
        return true;
    });
}

const Testing::TouchGame<GameManager> InRooms{
    "Sevens", [](OnlineTable& t, size_t i, bool create) { return EnterRoom(t, i, create); }, Act};

// Two players in one room by touch, with the joker and two computer seats: the same game to its end on both.
TEST(SevensOnline, TwoPlayersPlayOneRoomToTheEnd) {
    Testing::TwoPlayersGame<GameManager, Human> own;
    own.room = [](OnlineTable& t) { return EnterRoom(t, 0, true, 4, 3, {"onlineUserJokerSwitch[0]"}); };
    own.then = [](OnlineTable& t, std::vector<Human>&, Engine::Random&) {
        const auto& h = Game(t, 0).Record().History();
        const auto points = Game(t, 0).Record().FinalPoints();
        int total = 0;
        for (int p : points)
            total += p;
        EXPECT_EQ(total, (Point1st + Point2nd) * 3) << "three rounds of 3 and 1";
        EXPECT_TRUE(
            std::any_of(h.begin(), h.end(), [](const auto& l) { return l.find(" pass") != std::string::npos; }));
        EXPECT_EQ(std::as_const(Game(t, 1)).Client().deckSize, CardsInDeck + 1) << "the guest checks deals of 53";
    };
    Testing::TwoPlayersPlayOneRoomToTheEnd(InRooms, own);
}

// A newcomer joins the room in its second round, waits, and plays the next game.
TEST(SevensOnline, ANewcomerWaitsInARunningRoomForTheNextGame) {
    Testing::ANewcomerWaitsInARunningRoomForTheNextGame(InRooms);
}

// A master that runs five seconds of frames at once is not cut off as a flooder.
TEST(SevensOnline, AMasterCatchingUpOnFiveSecondsStaysConnected) {
    Testing::AMasterCatchingUpOnFiveSecondsStaysConnected(InRooms);
}

// A room of seven seats with one player: the master fills seat i from profile i, so the six others take profiles
// 1 to 6, the seventh of the list among them; and the game plays.
TEST(SevensOnline, ASevenSeatRoomWithOnePlayerSeatsSixComputers) {
    OnlineTable t(8);
    t.UseScene("Sevens", nullptr);
    t.AddApp(81, "Ann");
    ASSERT_EQ(EnterRoom(t, 0, true, 7, 3), "");
    ASSERT_TRUE(t.PressWhenReady(0, "startButton"));
    ASSERT_TRUE(t.StepUntil([&] { return StateOf(t, 0) == States::Select; }, 30));
    const GameManager& g = Game(t, 0);
    ASSERT_EQ(g.Seats().Count(), MaxPlayerNum);
    std::set<int> profiles;
    for (const auto& p : g.Seats().Players)
        if (p->IsCom()) profiles.insert(p->ComUid);
    EXPECT_EQ(profiles, (std::set<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(g.GetTable().PlayerNum(), MaxPlayerNum);
}

// In a room with the time limit, the computer decides for a player who does nothing, after 10 s of the turn.
TEST(SevensOnline, TheComputerDecidesForAPlayerWhoseTimeRunsOut) {
    OnlineTable t(4);
    t.UseScene("Sevens", nullptr);
    t.AddApp(41, "Ann");
    ASSERT_EQ(EnterRoom(t, 0, true), "");
    ASSERT_TRUE(t.PressWhenReady(0, "startButton"));
    const GameManager& g = Game(t, 0);
    const int me = g.Seats().MyUid;
    auto myTurn = [&] { return g.CurrentState() == States::Select && g.GetTable().Info.TurnUid == me; };
    ASSERT_TRUE(t.StepUntil(myTurn, 60));
    const auto passesBefore = g.GetTable().Seats[static_cast<size_t>(me)].PassNum;
    const size_t laidBefore = g.GetTable().Seats[static_cast<size_t>(me)].Cards.size();
    ASSERT_NO_FATAL_FAILURE(
        Testing::ExpectTheComputerDecidesAfter(t, myTurn, 0, ManPlayer::OnlineLimitTimeSelect, 0.1));
    const Seat& mine = g.GetTable().Seats[static_cast<size_t>(me)];
    EXPECT_TRUE(mine.PassNum == passesBefore + 1 || mine.Cards.size() < laidBefore) << "a move was made";
}

// A private room: its password is the service's to check, and no lobby record carries it in any form.
TEST(SevensOnline, APrivateRoomListsNoPassword) {
    OnlineTable t(6);
    t.UseScene("Sevens", nullptr);
    t.AddApp(61, "Host");
    auto& watcher = t.AddRaw("Watcher");
    ASSERT_TRUE(t.StepUntil([&] { return watcher.client.IsConnected(); }, 5));
    watcher.client.JoinLobby();
    ASSERT_TRUE(t.StepUntil([&] { return StateOf(t, 0) == States::Title; }, 5));
    ASSERT_TRUE(t.PressWhenReady(0, "onlineButton"));
    ASSERT_TRUE(t.StepUntil([&] { return StateOf(t, 0) == States::Lobby; }, 12));
    ASSERT_TRUE(t.PressWhenReady(0, "createRoomButton"));
    ASSERT_TRUE(t.PressWhenReady(0, "privateSwitch[0]"));
    t.Step(0.2);
    ASSERT_EQ(t.Press(0, "passwordInputField"), "");
    ASSERT_EQ(t.App(0).Type("s3cret"), "");
    ASSERT_TRUE(t.PressWhenReady(0, "settingsFinishedButton"));
    ASSERT_TRUE(t.StepUntil([&] { return StateOf(t, 0) == States::Room; }, 10));
    t.Step(1);
    ASSERT_FALSE(watcher.rooms.empty()) << "the lobby listed no room";
    for (const auto& room : watcher.rooms)
        for (const auto& [key, value] : room.Props) {
            EXPECT_EQ(key.find("password"), std::string::npos) << key;
            if (const auto* text = std::get_if<std::string>(&value)) {
                EXPECT_EQ(text->find("s3cret"), std::string::npos) << key;
            }
        }
}

// A seated player whose client sends what the table does not allow: the master ends the game as a lost connection
// does, once the move is taken. The other player is a bare client of the service that sends what it is told to.
TEST(SevensOnline, AMoveTheTableRefusesEndsTheGame) {
    enum class Fault { NotHeld, NotLayable, JokerWithoutItsPlay };
    for (const Fault fault : {Fault::NotHeld, Fault::NotLayable, Fault::JokerWithoutItsPlay}) {
        SCOPED_TRACE(static_cast<int>(fault));
        Testing::RefusedMove<GameManager> own;
        own.room = [](OnlineTable& t) { return EnterRoom(t, 0, true, 4, 3, {"onlineUserJokerSwitch[0]"}); };
        own.started = [](OnlineTable& t) { return StateOf(t, 0) == States::Select; };
        own.startWithin = 30;
        own.cheat = [fault](OnlineTable& t, OnlineTable::Raw& rogue, int seat) {
            const Table& table = std::as_const(Game(t, 0)).GetTable();
            // The master's own human steps away, so that the game goes on to the rogue's turn by itself.
            if (!t.PressWhenReady(0, "leaveTempButton")) {
                ADD_FAILURE() << "no away button";
                return false;
            }
            if (!t.StepUntil([&] { return StateOf(t, 0) == States::Select && table.Info.TurnUid == seat; }, 60)) {
                ADD_FAILURE() << "the rogue's turn did not come";
                return false;
            }
            const Hand& hand = table.Seats[static_cast<size_t>(seat)].Cards;
            const HandMarks marks = table.Marks(seat);
            std::optional<ActionSelect> bad;
            for (size_t j = 0; j < hand.size() && !bad; ++j) {
                const CardMarks& m = marks.Cards[j];
                if (hand[j] == CardID::Joker) continue;
                if (fault == Fault::NotLayable && !m.IsSelectable && !m.WithJoker) bad = ActionSelect::Play(hand[j]);
                if (fault == Fault::JokerWithoutItsPlay && m.IsSelectable && !m.WithJoker)
                    bad = ActionSelect::Play(hand[j], true);
            }
            if (fault == Fault::NotHeld)
                bad =
                    ActionSelect::Play(table.Seats[static_cast<size_t>((seat + 1) % table.PlayerNum())].Cards.front());
            if (!bad) {
                ADD_FAILURE() << "the deal gave the rogue no card for this fault: choose another seed";
                return false;
            }
            rogue.client.RaiseEvent(EventCode::Select, WriteSelect(seat, *bad));
            return true;
        };
        own.after = [](OnlineTable& t) {
            EXPECT_EQ(std::as_const(Game(t, 0)).GetTable().Seats.size(), 0u) << "the table went with the game";
        };
        Testing::AMoveTheTableRefusesEndsTheGame(InRooms, own);
    }
}

// A game left for the room while its round's result shows: the table goes with it, and the room dialog stands alone.
TEST(SevensOnline, LeavingAGameForTheRoomClosesItsResultTable) {
    Human human;
    human.pauseMax = 0.1;
    Testing::LeavingTheGameForTheRoomCloses(InRooms, "processDialog", human,
                                            [](OnlineTable& t) { return StateOf(t, 0) == States::DispResult; });
}

TEST(SevensOnline, ARoomRowShowsTheRulesThatAreOn) {
    Rules r;
    r.UseJoker = true;
    r.AkSequence = false;
    r.PassLimit = 5;
    EXPECT_EQ(RuleIcons(r),
              (std::vector<std::string>{"Icon/ruleJoker", "", "Icon/ruleAkRestriction", "Icon/rulePassLimit5"}));
    r.PassLimit = 6;
    EXPECT_EQ(RuleIcons(r).back(), "") << "a limit the settings do not offer has no icon";
}

// Pictures of Sevens in rooms, for looking at: not run by default.
//
//     SEVENS_SHOTS=DIR sevens_online_test --gtest_also_run_disabled_tests --gtest_filter=SevensOnline.DISABLED_*
TEST(SevensOnline, DISABLED_Pictures) {
    Testing::RoomPicturesGame<GameManager, Human> own;
    own.otherRoom = [](OnlineTable& t, size_t i) {
        return EnterRoom(t, i, true, 5, 3, {"onlineUserJokerSwitch[0]", "onlinePassLimitSwitch[4]"});
    };
    own.settings = {{{"privateSwitch[0]"}, "settings"}, {{"onlineAkRestrictionSwitch[1]"}, "settings-rules"}};
    own.shots = {{"turn", 2, [](OnlineTable&, const GameManager& g) {
                      return g.CurrentState() == States::Select && g.GetTable().Info.TurnUid == g.Seats().MyUid &&
                             g.GetTable().Seats[0].PassNum + g.GetTable().Seats[1].PassNum > 0;
                  }}};
    Testing::RoomPictures(InRooms, own);
}

// The seeded simulation over real Sevens: two to four apps in rooms of four to seven seats, the free seats
// computers; each app's player plays by touch after pauses of its own, or steps away and lets the computer play.
Testing::SimGame SevensGame() {
    auto g = Testing::TouchSimGame(InRooms, 1.5);
    g.minSeats = MinPlayerNum;
    g.maxSeats = MaxPlayerNum;
    g.maxApps = 4;
    g.rounds = {3};
    g.departureChance = 0.3;
    g.departureWindowSeconds = 120;
    g.createRoom = [](OnlineTable& t, size_t i, int seats, int rounds) {
        return EnterRoom(t, i, true, seats, rounds).empty();
    };
    return g;
}

TEST(SevensOnline, EveryoneWhoStaysPlaysTheSameGameToItsEnd) {
    Testing::ExpectEveryoneWhoStaysPlaysTheSameGame(SevensGame(), 4);
}

}  // namespace
}  // namespace Tavirone::Sevens
