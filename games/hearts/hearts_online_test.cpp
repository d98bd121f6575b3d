// Hearts in rooms: real Hearts apps and the real rooms service in one process. Two players join one room by touch
// and play a whole game with two computer seats; and the seeded simulation of the room layer over real Hearts
// (two to four apps, delays, stalls, late joiners, anyone leaving or cut off), in which everyone who stays applies
// the same deals, passes and plays and ends with the same points.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "games/hearts/game_manager.h"
#include "tests/online/scenarios.h"

namespace Tavirone::Hearts {
namespace {

using Testing::OnlineTable;
using Human = Testing::TouchHuman;

GameManager& Game(OnlineTable& t, size_t i) {
    return t.Manager<GameManager>(i);
}
States StateOf(OnlineTable& t, size_t i) {
    return Game(t, i).CurrentState();
}

// Why the app's connection was lost, 0 while it was not.
int LostCause(OnlineTable& t, size_t i) {
    return Game(t, i).Room().LastLostCause();
}

// The away button is there, whether or not a dialog covers it.
bool AwayButtonShown(OnlineTable& t, size_t i) {
    auto* scene = t.App(i).App().Scenes().Find("Hearts");
    return scene->Controls().Find<Engine::ButtonControl>("leaveTempButton").IsVisible();
}

// Online, then into a room: made from the settings dialog (the shortest game) or joined at random.
std::string EnterRoom(OnlineTable& t, size_t i, bool create) {
    return t.EnterRoomBy(
        i, create ? std::vector<std::string>{"createRoomButton", "onlineLimitSwitch[0]", "settingsFinishedButton"}
                  : std::vector<std::string>{"joinRandomButton"});
}

// A player at the table: after a pause of its own it passes three cards or plays one by touch, as a finger would;
// the result table it leaves with its next button. `away` players step away at once and let the computer play.
void Act(OnlineTable& t, size_t i, Human& human, Engine::Random& rng) {
    Testing::ActByTouch<GameManager>(t, i, human, rng, [&](GameManager& g) {
        const States s = g.CurrentState();
        const int me = g.Seats().MyUid;
        const Table& table = std::as_const(g).GetTable();
        if (s == States::ChangeCards && !table.Seats[static_cast<size_t>(me)].ChangeFinishFlag) {
            Testing::ChooseCardsByTouch(t, i, table.Seats[static_cast<size_t>(me)].Cards, PassCount, "changeButton",
                                        rng);
            return true;
        }
        if (s == States::Select && table.Info.TurnUid() == me) {
            const auto legal = table.SelectableCards(me);
            if (!legal.empty())
                Testing::TapCard(t, i, legal[static_cast<size_t>(rng.Range(0, static_cast<int>(legal.size())))]);
            return true;
        }
        return false;
    });
}

const Testing::TouchGame<GameManager> InRooms{"Hearts", EnterRoom, Act};

// A newcomer joins the room in its second round, waits, and plays the next game.
TEST(HeartsOnline, ANewcomerWaitsInARunningRoomForTheNextGame) {
    Testing::ANewcomerWaitsInARunningRoomForTheNextGame(InRooms);
}

// A master that runs five seconds of frames at once is not cut off as a flooder.
TEST(HeartsOnline, AMasterCatchingUpOnFiveSecondsStaysConnected) {
    Testing::AMasterCatchingUpOnFiveSecondsStaysConnected(InRooms);
}

// Two players in one room by touch, two computer seats: the same game to its end on both, with the passes.
TEST(HeartsOnline, TwoPlayersPlayOneRoomToTheEnd) {
    bool awayAtTheEnd = false;
    Testing::TwoPlayersGame<GameManager, Human> own;
    // The game's last result shows without the away button.
    own.watch = [&](OnlineTable& t, size_t i) {
        if (Game(t, i).Record().GamesFinished() > 0 && StateOf(t, i) == States::DispResult)
            awayAtTheEnd = awayAtTheEnd || AwayButtonShown(t, i);
    };
    own.then = [&](OnlineTable& t, std::vector<Human>& humans, Engine::Random& rng) {
        EXPECT_FALSE(awayAtTheEnd);
        const auto& h = Game(t, 0).Record().History();
        EXPECT_TRUE(std::any_of(h.begin(), h.end(), [](const auto& l) { return l.rfind("pass ", 0) == 0; }));
        // Online the room goes on with whatever plays: leaving the last result cuts no sound.
        ASSERT_TRUE(t.StepUntil(
            [&] {
                for (size_t i = 0; i < 2; ++i)
                    Act(t, i, humans[i], rng);
                return StateOf(t, 0) != States::DispResult && StateOf(t, 1) != States::DispResult;
            },
            60));
        for (size_t i = 0; i < 2; ++i)
            EXPECT_EQ(t.App(i).SoundStops(), 0) << "client " << i;
    };
    Testing::TwoPlayersPlayOneRoomToTheEnd(InRooms, own);
}

// In a room with the time limit, the computer decides for a player who does nothing: the pass after 20 s, a play
// after 10 s.
TEST(HeartsOnline, TheComputerDecidesForAPlayerWhoseTimeRunsOut) {
    OnlineTable t(4);
    t.UseScene("Hearts", nullptr);
    t.AddApp(41, "Ann");
    ASSERT_EQ(EnterRoom(t, 0, true), "");
    ASSERT_TRUE(t.PressWhenReady(0, "startButton"));
    const GameManager& g = Game(t, 0);
    const Table& table = g.GetTable();
    ASSERT_NO_FATAL_FAILURE(Testing::ExpectTheComputerDecidesAfter(
        t, [&] { return g.CurrentState() == States::ChangeCards; }, 20, ManPlayer::OnlineLimitTimeChange, 0.1));
    const int me = g.Seats().MyUid;
    auto myTurn = [&] { return g.CurrentState() == States::Select && table.Info.TurnUid() == me; };
    ASSERT_NO_FATAL_FAILURE(
        Testing::ExpectTheComputerDecidesAfter(t, myTurn, 60, ManPlayer::OnlineLimitTimeSelect, 0.1));
}

// Back from the lobby, the single-play button plays alone again: nothing of the online mode is left.
TEST(HeartsOnline, SinglePlayAfterTheLobbyIsSinglePlay) {
    OnlineTable t(6);
    t.UseScene("Hearts", nullptr);
    t.AddApp(61, "Ann");
    ASSERT_TRUE(t.StepUntil([&] { return StateOf(t, 0) == States::Title; }, 5));
    ASSERT_TRUE(t.PressWhenReady(0, "onlineButton"));
    ASSERT_TRUE(t.StepUntil([&] { return StateOf(t, 0) == States::Lobby; }, 12));
    EXPECT_TRUE(Game(t, 0).IsOnlineMode());
    ASSERT_TRUE(t.PressWhenReady(0, "backButton"));
    ASSERT_TRUE(t.StepUntil([&] { return StateOf(t, 0) == States::Title; }, 5));
    ASSERT_TRUE(t.PressWhenReady(0, "singleButton"));
    ASSERT_TRUE(t.StepUntil([&] { return StateOf(t, 0) == States::SingleSettings; }, 2));
    EXPECT_FALSE(Game(t, 0).IsOnlineMode());
}

// A full server turns Hearts away with its own words, not those of a dropped connection.
TEST(HeartsOnline, AFullServerSaysSo) {
    Rooms::ServiceOptions options;
    options.MaxClients = 1;
    OnlineTable t(8, {}, options);
    t.UseScene("Hearts", nullptr);
    t.AddRaw("First");
    t.Step(0.5);
    t.AddApp(81, "Ann");
    ASSERT_TRUE(t.StepUntil([&] { return StateOf(t, 0) == States::Title; }, 5));
    ASSERT_TRUE(t.PressWhenReady(0, "onlineButton"));
    ASSERT_TRUE(t.StepUntil([&] { return LostCause(t, 0) != 0; }, 12));
    t.Step(0.5);
    const auto look = t.App(0).TakeLook();
    const auto* message = look.Text("messageText");
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->text, t.App(0).App().Texts().Text("10039"));
    EXPECT_EQ(StateOf(t, 0), States::Title);
}

// A game left for the room while its round's result shows: the table goes with it, and the room dialog stands alone.
TEST(HeartsOnline, LeavingAGameForTheRoomClosesItsResultTable) {
    Human human;
    human.pauseMax = 0.1;
    Testing::LeavingTheGameForTheRoomCloses(InRooms, "processDialog", human,
                                            [](OnlineTable& t) { return StateOf(t, 0) == States::DispResult; });
}

// A seated player whose client sends what the table does not allow: every other client ends the game as a lost
// connection does, whatever the event's shape, once the move is taken. The master here is the only app; the
// other player is a bare client of the service that sends the moves it is told to.
TEST(HeartsOnline, AMoveTheTableRefusesEndsTheGame) {
    enum class Fault { PassNotHeld, PlayOffSuit };
    for (const Fault fault : {Fault::PassNotHeld, Fault::PlayOffSuit}) {
        SCOPED_TRACE(fault == Fault::PassNotHeld ? "a pass of a card not held" : "a play that does not follow");
        Testing::RefusedMove<GameManager> own;
        // Four players' room with two: the master starts it.
        own.started = [](OnlineTable& t) { return StateOf(t, 0) == States::ChangeCards; };
        own.cheat = [fault](OnlineTable& t, OnlineTable::Raw& rogue, int seat) {
            const Table& table = std::as_const(Game(t, 0)).GetTable();
            const Hand& hand = table.Seats[static_cast<size_t>(seat)].Cards;
            PassMove pass{{hand[0], hand[1], hand[2]}};
            if (fault == Fault::PassNotHeld) pass.cards[2] = table.Seats[static_cast<size_t>((seat + 1) % 4)].Cards[0];
            rogue.client.RaiseEvent(EventCode::Change, WriteChange({{seat, pass}}));
            // The master's own human steps away, so that the game goes on to the rogue's first turn by itself.
            if (!t.PressWhenReady(0, "leaveTempButton")) {
                ADD_FAILURE() << "no away button";
                return false;
            }
            if (fault == Fault::PassNotHeld) return true;
            const bool turn = t.StepUntil(
                [&] {
                    return StateOf(t, 0) == States::Select && table.Info.TurnUid() == seat &&
                           !table.Info.Tricks.Current().IsEmpty();
                },
                60);
            if (!turn) {
                ADD_FAILURE() << "the rogue's turn did not come";
                return false;
            }
            const Hand& now = table.Seats[static_cast<size_t>(seat)].Cards;
            const Suit led = table.Info.LeadSuit();
            const auto off = std::find_if(now.begin(), now.end(), [&](CardID c) { return SuitOf(c) != led; });
            const bool canFollow = std::any_of(now.begin(), now.end(), [&](CardID c) { return SuitOf(c) == led; });
            if (off == now.end() || !canFollow) {
                [] { GTEST_SKIP() << "the deal gave the rogue no off-suit card to try"; }();
                return false;
            }
            rogue.client.RaiseEvent(EventCode::Select, WriteSelect(seat, *off));
            return true;
        };
        Testing::AMoveTheTableRefusesEndsTheGame(InRooms, own);
    }
}

// Pictures of Hearts in rooms, for looking at: not run by default.
//
//     HEARTS_SHOTS=DIR hearts_online_test --gtest_also_run_disabled_tests --gtest_filter=HeartsOnline.DISABLED_*
TEST(HeartsOnline, DISABLED_Pictures) {
    Testing::RoomPicturesGame<GameManager, Human> own;
    own.otherRoom = [](OnlineTable& t, size_t i) { return EnterRoom(t, i, true); };
    own.settings = {{{"onlineLimitSwitch[3]", "privateSwitch[0]"}, "settings"},
                    {{"onlineChangeWaySwitch[0]"}, "settings-rules"}};
    // The pass, two cards chosen, with the time bar running.
    own.before = [](OnlineTable& t, Human& other, Engine::Random& rng, const auto& shot) {
        ASSERT_TRUE(t.StepUntil(
            [&] {
                Act(t, 1, other, rng);
                return StateOf(t, 0) == States::ChangeCards;
            },
            20));
        t.Step(1);
        const Hand hand =
            std::as_const(Game(t, 0)).GetTable().Seats[static_cast<size_t>(Game(t, 0).Seats().MyUid)].Cards;
        for (int k = 0; k < 2; ++k) {
            Testing::TapCard(t, 0, hand[static_cast<size_t>(k * 4)]);
            t.Step(0.2);
        }
        shot("pass");
    };
    own.shots = {{"turn", 2, [](OnlineTable&, const GameManager& g) {
                      return g.CurrentState() == States::Select && g.GetTable().Info.TurnUid() == g.Seats().MyUid &&
                             g.GetTable().Info.CurrentTrick() >= 3;
                  }}};
    Testing::RoomPictures(InRooms, own);
}

// The seeded simulation over real Hearts: two to four apps, the free seats computers; each app's player plays by
// touch after pauses of its own, or steps away and lets the computer play for it.
Testing::SimGame HeartsGame() {
    auto g = Testing::TouchSimGame(InRooms, 1.5);
    g.minSeats = g.maxSeats = g.maxApps = SeatCount;
    g.rounds = {1};
    // A game of three or four rounds: departures come in any of them.
    g.departureChance = 0.3;
    g.departureWindowSeconds = 100;
    return g;
}

TEST(HeartsOnline, EveryoneWhoStaysPlaysTheSameGameToItsEnd) {
    Testing::ExpectEveryoneWhoStaysPlaysTheSameGame(HeartsGame(), 4);
}

}  // namespace
}  // namespace Tavirone::Hearts
