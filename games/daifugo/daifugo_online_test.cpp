// Daifugo online: real apps and the real rooms service in one process. A room is made and joined by touch, the
// seeded simulation plays whole games with delays, stalls, late joiners and any device leaving or cut off, and a
// play that breaks the rules ends the game as a lost connection does.
//
// TAVIRONE_ONLINE_SEEDS sets how many seeds the simulation runs, TAVIRONE_ONLINE_FIRST_SEED where they start.

#include <gtest/gtest.h>

#include <memory>

#include "core/online/online_room.h"
#include "games/daifugo/game_manager.h"
#include "games/daifugo/online.h"
#include "tests/online/scenarios.h"
#include "tests/play.h"

namespace Tavirone::Daifugo {
namespace {

using Testing::OnlineTable;
using Testing::SimGame;

GameManager& Game(OnlineTable& t, size_t i) {
    return t.Manager<GameManager>(i);
}

bool CreateRoom(OnlineTable& t, size_t i, int seats, int rounds) {
    const auto& list = RuleSwitches::RoundList;
    const int roundIndex = static_cast<int>(std::find(list.begin(), list.end(), rounds) - list.begin());
    return t.GoOnline(i) && t.PressWhenReady(i, "createRoomButton") &&
           t.PressWhenReady(i, "onlinePlayerNumSwitch[" + std::to_string(seats - 4) + "]") &&
           t.PressWhenReady(i, "onlineRoundNumSwitch[" + std::to_string(roundIndex) + "]") &&
           t.PressWhenReady(i, "settingsFinishedButton") && t.StepUntil([&] { return t.Is(i, "Room"); }, 12);
}

// How the human on one device plays: it steps away now and then (the brain plays for it), passes by touch when
// the table has cards, lets the brain lead, gives its exchange or lets it go to the brain, sometimes lets the
// time run out, and sometimes presses on from the result.
struct Human {
    double awayPerSecond = 0;
    double slowest = 0;
    double timeOutChance = 0;
    double decideAt = -1;
    bool waitOut = false;
};

void Act(OnlineTable& t, size_t i, Engine::Random& rng, Human& human) {
    GameManager& game = Game(t, i);
    auto& h = t.App(i);
    const PlayersManager& seats = game.Seats();
    if (!game.IsOnlineMode() || seats.Players.empty()) return;
    const double now = t.Now();
    // A press runs frames of its own, in which the game may end.
    if (rng.Value() < human.awayPerSecond / 60) {
        h.Press("leaveTempButton");
        return;
    }
    const CommonPlayer& me = seats.Mine();
    const bool away = game.IsAway();
    const bool mine = t.Is(i, "Select") && game.Info().TurnUid == seats.MyUid;
    const bool exchange = t.Is(i, "ChangeCards") && !me.ChangeFinishFlag && me.MyClass != DaifugoClass::Heimin;
    const bool result = t.Is(i, "DispResult");
    if (away || !(mine || exchange || result)) {
        human.decideAt = -1;
        return;
    }
    if (human.decideAt < 0) {
        human.decideAt = now + rng.Value() * human.slowest;
        human.waitOut = rng.Value() < human.timeOutChance;
    }
    if (now < human.decideAt || human.waitOut) return;
    if (result) {
        if (h.Press("nextRoundButton").empty()) human.decideAt = -1;
    } else if (exchange) {
        // The two lower classes give their strongest, chosen for them; the upper ones leave the choice to the brain.
        const bool chosen = me.MyClass == DaifugoClass::Hinmin || me.MyClass == DaifugoClass::Daihinmin;
        h.Press(chosen ? "changeButton" : "leaveTempButton");
    } else {
        h.Press(game.Info().Field.empty() ? "leaveTempButton" : "passButton");
    }
}

SimGame DaifugoGame() {
    auto humans = std::make_shared<std::vector<Human>>(6);
    auto g = Testing::VersusSimGame<GameManager>("Daifugo");
    g.minSeats = 4;
    g.maxSeats = PlayersManager::MaxPlayerNum;
    g.rounds = {3};
    // A game lasts minutes: departures come at any time in it, and fewer, so that most seeds keep a table.
    g.departureChance = 0.25;
    g.departureWindowSeconds = 240;
    g.createRoom = CreateRoom;
    g.prepare = [humans](OnlineTable&, size_t i, Engine::Random& rng) {
        Human& h = (*humans)[i];
        h = Human{};
        h.awayPerSecond = rng.Value() * 0.2;
        h.slowest = rng.Value() * 3;
        h.timeOutChance = rng.Value() < 0.3 ? 0.2 : 0;
    };
    g.act = [humans](OnlineTable& t, size_t i, Engine::Random& rng) { Act(t, i, rng, (*humans)[i]); };
    return g;
}

// Online, then into a room: one of four seats and three rounds made from the settings dialog, or one joined at
// random.
std::string EnterRoom(OnlineTable& t, size_t i, bool create) {
    if (!create) return t.EnterRoomBy(i, {"joinRandomButton"});
    return t.EnterRoomBy(
        i, {"createRoomButton", "onlinePlayerNumSwitch[0]", "onlineRoundNumSwitch[0]", "settingsFinishedButton"});
}

// A player at the table by touch, after a pause of its own: at its turn its weakest card alone when the table takes
// it, else a pass; in the exchange the cards from its left until the button takes them; the result table by its
// next button.
void PlayByTouch(OnlineTable& t, size_t i, Testing::TouchHuman& human, Engine::Random& rng) {
    Testing::ActByTouch<GameManager>(t, i, human, rng, [&](GameManager& g) {
        auto& h = t.App(i);
        const PlayersManager& seats = g.Seats();
        const CommonPlayer& me = seats.Mine();
        const bool mine = t.Is(i, "Select") && g.Info().TurnUid == seats.MyUid;
        const bool exchange = t.Is(i, "ChangeCards") && !me.ChangeFinishFlag && me.MyClass != DaifugoClass::Heimin;
        if (!mine && !exchange) return false;
        const auto look = h.TakeLook();
        if (look.tweening) return false;
        const auto own = Testing::OwnCardsOf(h, look);
        if (exchange) {
            const auto* change = look.Control("changeButton");
            if (!change) return false;
            if (change->enabled) return h.Press("changeButton").empty();
            for (const auto& c : own)
                if (!c.selected) {
                    Testing::TapCardTop(h, c);
                    return true;
                }
            return false;
        }
        if (!look.Control("passButton") || own.empty()) return false;
        Testing::TapCardTop(h, own.front());
        h.Step(0.05);
        if (const auto send = h.TakeLook().Control("sendButton"); send && send->enabled)
            return h.Press("sendButton").empty();
        Testing::TapCardTop(h, own.front());
        h.Step(0.05);
        return h.Press("passButton").empty();
    });
}

const Testing::TouchGame<GameManager> InRooms{"Daifugo", EnterRoom, PlayByTouch};

// Two players in one room by touch, two computer seats: the same game to its end on both, and back in the room.
TEST(DaifugoOnline, TwoPlayersPlayOneRoomToTheEnd) {
    Testing::TwoPlayersPlayOneRoomToTheEnd(InRooms, Testing::TwoPlayersGame<GameManager, Testing::TouchHuman>{});
}

// A newcomer joins the room in its second round, waits, and plays the next game.
TEST(DaifugoOnline, ANewcomerWaitsInARunningRoomForTheNextGame) {
    Testing::ANewcomerWaitsInARunningRoomForTheNextGame(InRooms);
}

// A master that runs five seconds of frames at once is not cut off as a flooder.
TEST(DaifugoOnline, AMasterCatchingUpOnFiveSecondsStaysConnected) {
    Testing::AMasterCatchingUpOnFiveSecondsStaysConnected(InRooms);
}

TEST(DaifugoOnline, EveryoneWhoStaysPlaysTheSameGameToItsEnd) {
    Testing::ExpectEveryoneWhoStaysPlaysTheSameGame(DaifugoGame(), 4);
}

// A Daifugo room as another client would make it, with its tie-down rule as given.
Rooms::Properties RoomOf(const std::string& disp, Rooms::PropertyValue tieDown) {
    return {{"game", std::string("daifugo")},
            {"disp", disp},
            {"private", false},
            {"playing", false},
            {"limittime", true},
            {"pnum", int32_t(4)},
            {"rnum", int32_t(3)},
            {"nowr", int32_t(1)},
            {"ec", true},
            {"eb", false},
            {"mo", false},
            {"s3", false},
            {"td", tieDown}};
}

TEST(DaifugoOnline, ARoomWithARuleOutOfRangeGetsNoLobbyRow) {
    OnlineTable table(3);
    table.UseScene("Daifugo", nullptr);
    table.AddApp(31, "Ann");
    auto& good = table.AddRaw("Good");
    auto& bad = table.AddRaw("Bad");
    table.Step(0.5);
    const std::vector<std::string> listed = {"game", "disp", "private", "playing", "pnum", "rnum",
                                             "nowr", "ec",   "eb",      "mo",      "s3",   "td"};
    ASSERT_TRUE(good.client.CreateRoom(RoomOf("Good", int32_t(2)), listed, 4, ""));
    ASSERT_TRUE(bad.client.CreateRoom(RoomOf("Bad", int32_t(9)), listed, 4, ""));
    ASSERT_TRUE(table.GoOnline(0));
    table.Step(1);
    auto* lobby = table.App(0).App().Scenes().Find("Daifugo")->Get<LobbyDialog>();
    ASSERT_TRUE(lobby);
    EXPECT_EQ(lobby->CachedCount(), 2u);
    EXPECT_EQ(lobby->RowCount(), 1u);
}

// A client that plays its seat with cards that are not a combination: the host's game ends as a lost
// connection does, with the protocol's cause, and the host is back at the title with the connection error.
TEST(DaifugoOnline, APlayThatBreaksTheRulesEndsTheGameAsALostConnection) {
    OnlineTable table(5);
    table.UseScene("Daifugo", nullptr);
    table.AddApp(51, "Host");
    ASSERT_TRUE(CreateRoom(table, 0, 4, 3));
    auto& cheat = table.AddRaw("Cheat");
    ASSERT_TRUE(table.StepUntil([&] { return cheat.client.IsConnected(); }, 5));
    ASSERT_TRUE(cheat.client.JoinRandomRoom({{"game", std::string("daifugo")}, {"private", false}}));
    ASSERT_TRUE(table.StepUntil([&] { return cheat.joined; }, 5));
    cheat.client.SetPlayerProperties({{"ready", true}});
    ASSERT_TRUE(table.PressWhenReady(0, "startButton"));
    ASSERT_TRUE(table.StepUntil([&] { return cheat.events.size() >= 2; }, 10));  // the seating and the deal
    ASSERT_EQ(cheat.events[0].code, 1);
    const int me = cheat.client.LocalPlayer()->Number;
    int seat = -1;
    for (int i = 0; i < 4; ++i)
        if (cheat.events[0].payload.at("com" + std::to_string(i)) == Rooms::EventValue(false) &&
            cheat.events[0].payload.at("pid" + std::to_string(i)) == Rooms::EventValue(uint8_t(me)))
            seat = i;
    ASSERT_GE(seat, 0);
    // The ace of spades and the two of hearts: never one combination.
    ASSERT_TRUE(cheat.client.RaiseEvent(EventCode::Select, EncodeSelect(seat, false, {0, 14})));
    ASSERT_TRUE(table.PressWhenReady(0, "leaveTempButton"));
    Testing::ExpectTheGameEndsAsALostConnection<GameManager>(table, 120, 0.5);
}

// A human who does nothing on a turn with a play to make: the bar runs for ten seconds, then the brain plays for
// the human and the turn moves on.
TEST(DaifugoOnline, WhenTheTimeRunsOutTheBrainPlaysForTheHuman) {
    OnlineTable table(9);
    table.UseScene("Daifugo", nullptr);
    table.AddApp(91, "Slow");
    ASSERT_TRUE(CreateRoom(table, 0, 4, 3));
    ASSERT_TRUE(table.PressWhenReady(0, "startButton"));
    GameManager& game = Game(table, 0);
    ASSERT_TRUE(table.StepUntil([&] { return game.Room().Info().IsTiming() && table.Is(0, "Select"); }, 60));
    const double began = table.Now();
    const size_t played = game.Record().History().size();
    ASSERT_TRUE(table.StepUntil([&] { return game.Record().History().size() > played; }, 15));
    EXPECT_GE(table.Now() - began, ManPlayer::OnlineLimitTimeSelect - 0.1);
    EXPECT_LE(table.Now() - began, ManPlayer::OnlineLimitTimeSelect + 0.5);
    EXPECT_EQ(game.Record().History().back().rfind("play " + std::to_string(game.Seats().MyUid), 0), 0u);
    EXPECT_FALSE(game.Room().Info().IsTiming());
}

// A human with a class to give cards for who does nothing: after 20 s the brain chooses them.
TEST(DaifugoOnline, WhenTheExchangeTimeRunsOutTheBrainChooses) {
    OnlineTable table(10);
    table.UseScene("Daifugo", nullptr);
    table.AddApp(101, "Slow");
    ASSERT_TRUE(CreateRoom(table, 0, 4, 3));
    ASSERT_TRUE(table.PressWhenReady(0, "startButton"));
    GameManager& game = Game(table, 0);
    // The first round plays itself out on the limit; the second begins with the exchange.
    ASSERT_TRUE(table.StepUntil([&] { return game.Room().Info().IsTiming() && table.Is(0, "ChangeCards"); }, 400));
    const double began = table.Now();
    ASSERT_TRUE(table.StepUntil([&] { return !game.Room().Info().IsTiming(); }, 25));
    EXPECT_GE(table.Now() - began, ManPlayer::OnlineLimitTimeChange - 0.1);
    EXPECT_LE(table.Now() - began, ManPlayer::OnlineLimitTimeChange + 0.5);
}

// Screenshots of a room game between two devices, for looking at: not run by default.
//
//     TAVIRONE_SHOTS=DIR daifugo_online_test --gtest_also_run_disabled_tests --gtest_filter=DaifugoOnline.DISABLED_*
void Shoot(const std::string& language, int width, int height) {
    const char* dir = std::getenv("TAVIRONE_SHOTS");
    const std::string out = std::string(dir ? dir : "/tmp") + "/daifugo-" + language + "-" + std::to_string(width) +
                            "x" + std::to_string(height) + "-";
    OnlineTable table(7);
    table.UseScene("Daifugo", nullptr);
    auto& ann = table.AddApp(71, "Ann", language, width, height);
    table.AddApp(72, "Bo", language);
    auto shot = [&](const std::string& name) {
        table.Step(0.4);
        ann.Shot(out + name + ".png");
    };
    // Bo makes a room of five with eight-cut, eleven-back and the tie-down after two; Ann finds it in the lobby.
    ASSERT_TRUE(table.GoOnline(1));
    ASSERT_TRUE(table.PressWhenReady(1, "createRoomButton"));
    ASSERT_TRUE(table.PressWhenReady(1, "privateSwitch[0]"));
    table.Step(0.4);
    table.App(1).Shot(out + "room-settings-private.png");
    ASSERT_TRUE(table.PressWhenReady(1, "privateSwitch[1]"));
    for (const char* b : {"onlinePlayerNumSwitch[1]", "onlineRoundNumSwitch[0]", "onlineTieDownCountSwitch[0]",
                          "onlineElevenBackSwitch[0]"})
        ASSERT_TRUE(table.PressWhenReady(1, b)) << b;
    ann.Shot(out + "title.png");
    table.App(1).Shot(out + "room-settings.png");
    ASSERT_TRUE(table.PressWhenReady(1, "settingsFinishedButton"));
    ASSERT_TRUE(table.StepUntil([&] { return table.Is(1, "Room"); }, 12));
    ASSERT_TRUE(table.GoOnline(0));
    table.Step(1);
    shot("lobby");
    ASSERT_TRUE(table.PressWhenReady(0, "joinButton"));
    ASSERT_TRUE(table.StepUntil([&] { return table.Is(0, "Room"); }, 12));
    shot("room-guest");
    table.App(1).Shot(out + "room-master.png");
    ASSERT_TRUE(table.PressWhenReady(1, "startButton"));
    // Bo steps away; Ann plays. Her turn with the time bar running, then the round's result.
    ASSERT_TRUE(table.StepUntil([&] { return !Game(table, 1).Seats().Players.empty(); }, 10));
    ASSERT_TRUE(table.PressWhenReady(1, "leaveTempButton"));
    GameManager& game = Game(table, 0);
    ASSERT_TRUE(table.StepUntil(
        [&] { return game.Room().Info().IsTiming() && table.Is(0, "Select") && !game.Info().Field.empty(); }, 120));
    table.Step(3);
    shot("table-time-bar");
    ASSERT_TRUE(table.PressWhenReady(0, "leaveTempButton"));
    // Back at the table for each round's end: away, the result would go on at once.
    for (int round = 1; round <= 3; ++round) {
        ASSERT_TRUE(table.StepUntil([&] { return table.Is(0, "DispWinner"); }, 300)) << round;
        ASSERT_TRUE(table.PressWhenReady(0, "leaveTempButton"));
        ASSERT_TRUE(table.StepUntil([&] { return table.Is(0, "DispResult"); }, 10));
        if (round == 1) shot("result");
        if (round == 3) break;
        ASSERT_TRUE(table.PressWhenReady(0, "nextRoundButton"));
        ASSERT_TRUE(table.PressWhenReady(0, "leaveTempButton", 20));
    }
    shot("result-final");
    ASSERT_TRUE(table.PressWhenReady(0, "nextRoundButton"));
    ASSERT_TRUE(table.StepUntil([&] { return table.Is(0, "Room"); }, 10));
    // Bo was away: his last result went on by itself and took him out of the room, so Ann is the host now.
    shot("room-after-game");
    ASSERT_TRUE(table.PressWhenReady(0, "startButton", 20));
    ASSERT_TRUE(table.StepUntil([&] { return table.Is(0, "Select"); }, 30));
    ASSERT_TRUE(table.PressWhenReady(0, "backToTitleButton"));
    shot("leave-room");
}

TEST(DaifugoOnline, DISABLED_Shots) {
    for (const char* language : {"en", "ja"}) {
        Shoot(language, 640, 1136);
        Shoot(language, 1080, 2400);
    }
}

}  // namespace
}  // namespace Tavirone::Daifugo
