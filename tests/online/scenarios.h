#pragma once
// The scenarios every online game plays alike, written once. A game's test names its scene, its way into a room
// and how its human plays by touch, and calls them under test names of its own; what only one game does stays in
// its file.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/online/room_protocol.h"
#include "core/versus/versus_states.h"
#include "tests/online/sim.h"

namespace Tavirone::Testing {

// A player at the table by touch: a pause of its own after each thing it does; `away` players step away at once
// and let the computer play for them.
struct TouchHuman {
    double pauseMax = 0.8;
    bool away = false;
    double nextAt = 0;
};

// One frame of a touch player at app i, once its pause is over: an away player presses the away button while it
// shows; any other makes the game's own `move` (which answers whether it did anything) or leaves a result table
// by its next button, and pauses after either.
template <class Manager, class Move>
void ActByTouch(OnlineTable& t, size_t i, TouchHuman& human, Engine::Random& rng, Move&& move) {
    Manager& g = t.Manager<Manager>(i);
    if (g.Seats().Count() == 0 || t.Now() < human.nextAt) return;
    if (human.away) {
        // A look at the screen costs more than a frame: none once the player is away.
        if (!g.IsAway() && t.App(i).TakeLook().Control("leaveTempButton")) t.Press(i, "leaveTempButton");
        return;
    }
    if (move(g) || (g.CurrentState() == VersusStates::DispResult && t.Press(i, "nextRoundButton").empty()))
        human.nextAt = t.Now() + rng.Value() * human.pauseMax;
}

// Taps a card of app i's hand where a finger would: near its top left corner, which shows even where the next card
// covers the rest.
template <class Card>
void TapCard(OnlineTable& t, size_t i, Card card) {
    const auto look = t.App(i).TakeLook();
    for (const auto& c : look.cards)
        if (c.uid == static_cast<int>(card)) {
            t.App(i).Tap(c.rect[0] + std::min(c.rect[2] / 2, 24.0), c.rect[1] + 20);
            return;
        }
}

// One step of choosing `count` cards of app i's hand by touch: a card of the hand at random (a tap on one already
// chosen would take it back, so that one is left alone), or the button once all are chosen.
template <class Hand>
void ChooseCardsByTouch(OnlineTable& t, size_t i, const Hand& hand, int count, const std::string& button,
                        Engine::Random& rng) {
    const auto look = t.App(i).TakeLook();
    const auto chosen = std::count_if(look.cards.begin(), look.cards.end(), [](const auto& c) { return c.selected; });
    if (chosen == count) {
        t.Press(i, button);
        return;
    }
    const auto pick = hand[static_cast<size_t>(rng.Range(0, static_cast<int>(hand.size())))];
    const bool already = std::any_of(look.cards.begin(), look.cards.end(),
                                     [&](const auto& c) { return c.uid == static_cast<int>(pick) && c.selected; });
    if (!already) TapCard(t, i, pick);
}

// What the scenarios need of one game played by touch.
template <class Manager, class Human = TouchHuman>
struct TouchGame {
    std::string scene;
    // Online from the title, then into a room: one of the game's shortest made by its settings dialog, or one
    // joined at random. Empty once in the room, else why not.
    std::function<std::string(OnlineTable&, size_t, bool create)> enterRoom;
    std::function<void(OnlineTable&, size_t, Human&, Engine::Random&)> act;

    // The game's key in the rooms' properties.
    std::string Key() const {
        std::string key = scene;
        std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return std::tolower(c); });
        return key;
    }
};

// The seeded simulation over a game of touch players: each app's player pauses up to 0.1 s and `pauseSpread`
// times a draw more, and steps away with a chance of 0.3; `more` draws what else the game's player has. The master
// makes the game's own room, whatever the seats and rounds, unless the game says otherwise.
template <class Manager, class Human>
SimGame TouchSimGame(const TouchGame<Manager, Human>& game, double pauseSpread,
                     std::function<void(Human&, Engine::Random&)> more = {}) {
    auto humans = std::make_shared<std::vector<Human>>();
    SimGame g = VersusSimGame<Manager>(game.scene);
    g.prepare = [humans, pauseSpread, more](OnlineTable&, size_t i, Engine::Random& rng) {
        if (i == 0) humans->clear();
        humans->resize(i + 1);
        Human& h = (*humans)[i];
        h.pauseMax = 0.1 + rng.Value() * pauseSpread;
        h.away = rng.Value() < 0.3;
        if (more) more(h, rng);
    };
    g.createRoom = [enter = game.enterRoom](OnlineTable& t, size_t i, int, int) { return enter(t, i, true).empty(); };
    g.act = [humans, act = game.act](OnlineTable& t, size_t i, Engine::Random& rng) { act(t, i, (*humans)[i], rng); };
    return g;
}

// Runs the simulation's seeds (`fallbackSeeds` of them unless the environment says otherwise) and fails the test
// once for each seed that fails, with the seed and why.
inline void ExpectEveryoneWhoStaysPlaysTheSameGame(const SimGame& game, int fallbackSeeds) {
    RunOnlineSeeds(game, fallbackSeeds,
                   [](int seed, const std::string& why) { ADD_FAILURE() << "seed " << seed << ": " << why; });
}

// Apps that stay in their room for `seconds`: its dialog open with no error over it, and still in the room when
// the time is up.
inline void ExpectWaitingInTheRoom(OnlineTable& t, const std::vector<size_t>& apps, double seconds) {
    t.Step(seconds);
    for (size_t i : apps) {
        SCOPED_TRACE("app " + std::to_string(i));
        EXPECT_TRUE(t.Is(i, "Room")) << t.State(i);
        const auto open = t.App(i).TakeLook().dialogs;
        EXPECT_EQ(std::count(open.begin(), open.end(), "roomDialog"), 1);
        EXPECT_EQ(std::count(open.begin(), open.end(), "errorDialog"), 0);
    }
}

// The rounds begun on app i so far, counted as its game enters BeforeRound.
class RoundCounter {
  public:
    RoundCounter(OnlineTable& t, size_t i) : _t(t), _i(i) {}
    int operator()() {
        const bool now = _t.Is(_i, "BeforeRound");
        _rounds += now && !_was;
        _was = now;
        return _rounds;
    }

  private:
    OnlineTable& _t;
    size_t _i;
    bool _was = false;
    int _rounds = 0;
};

// What a game adds to the two players' game.
template <class Manager, class Human>
struct TwoPlayersGame {
    // The master's room; the game's own when empty.
    std::function<std::string(OnlineTable&)> room;
    double maxSeconds = 900;
    int computerSeats = 2;
    // Looks at each app every frame of the game, once its player has acted.
    std::function<void(OnlineTable&, size_t)> watch;
    // The game's own checks once both have finished, with the players and their random source as they were left.
    std::function<void(OnlineTable&, std::vector<Human>&, Engine::Random&)> then;
};

// Two players in one room by touch, the free seats computers: the same game to its end on both, no connection
// lost, the same points, and the guest sees the computer seats as the master's.
template <class Manager, class Human>
void TwoPlayersPlayOneRoomToTheEnd(const TouchGame<Manager, Human>& game, const TwoPlayersGame<Manager, Human>& own) {
    Rooms::LinkFaults faults;
    faults.MinDelaySeconds = 0.01;
    faults.MaxDelaySeconds = 0.12;
    OnlineTable t(7, faults);
    t.UseScene(game.scene, nullptr);
    t.AddApp(11, "Aki");
    t.AddApp(12, "Ben", "ja");
    ASSERT_EQ(own.room ? own.room(t) : game.enterRoom(t, 0, true), "");
    ASSERT_EQ(game.enterRoom(t, 1, false), "");
    ASSERT_TRUE(t.PressWhenReady(0, "startButton", 10));
    Engine::Random rng(5);
    std::vector<Human> humans(2);
    auto& first = t.Manager<Manager>(0);
    auto& second = t.Manager<Manager>(1);
    // The computer seats as the guest sees them while it has seats (a finished game may have cleared them).
    int coms = -1;
    const bool done = t.StepUntil(
        [&] {
            for (size_t i = 0; i < 2; ++i) {
                game.act(t, i, humans[i], rng);
                if (own.watch) own.watch(t, i);
            }
            if (second.Seats().Count() > 0) {
                coms = 0;
                for (const auto& p : second.Seats().Players)
                    coms += p->IsNet() && p->PlayerId < 0;
            }
            return first.Record().GamesFinished() > 0 && second.Record().GamesFinished() > 0;
        },
        own.maxSeconds);
    ASSERT_TRUE(done) << "states " << VersusStateName(first.CurrentState()) << " / "
                      << VersusStateName(second.CurrentState());
    EXPECT_EQ(first.Room().LastLostCause(), 0);
    EXPECT_EQ(second.Room().LastLostCause(), 0);
    EXPECT_EQ(first.Record().History(), second.Record().History());
    EXPECT_EQ(first.Record().FinalPoints(), second.Record().FinalPoints());
    EXPECT_EQ(coms, own.computerSeats) << "a guest sees the computer seats as the master's";
    if (own.then) own.then(t, humans, rng);
    // The last result's next button takes both back to their room, which they could start again.
    ASSERT_TRUE(t.StepUntil(
        [&] {
            for (size_t i = 0; i < 2; ++i)
                game.act(t, i, humans[i], rng);
            return t.Is(0, "Room") && t.Is(1, "Room");
        },
        30))
        << "states " << VersusStateName(first.CurrentState()) << " / " << VersusStateName(second.CurrentState());
    ASSERT_NO_FATAL_FAILURE(ExpectWaitingInTheRoom(t, {0, 1}, 2));
}

// A host and a player still outside, "Late", on a table of this seed; the host in a room of its own, playing away
// against the computers.
template <class Manager, class Human>
void HostPlaysAwayInItsRoom(OnlineTable& t, const TouchGame<Manager, Human>& game, uint32_t seed) {
    t.UseScene(game.scene, nullptr);
    t.AddApp(seed * 10 + 1, "Host");
    t.AddApp(seed * 10 + 2, "Late");
    ASSERT_EQ(game.enterRoom(t, 0, true), "");
    ASSERT_TRUE(t.PressWhenReady(0, "startButton"));
    ASSERT_TRUE(t.PressWhenReady(0, "leaveTempButton", 20)) << "the computer plays for the master";
}

// A newcomer joins at random a room whose game has begun its second round: it waits in the room, ready, with the game
// in progress (and its round, where the room shows one) on the room's info text, and no seat. Once the master has
// gone back to the room and started again, the newcomer plays the next game with it.
template <class Manager, class Human>
void ANewcomerWaitsInARunningRoomForTheNextGame(const TouchGame<Manager, Human>& game) {
    OnlineTable t(13);
    ASSERT_NO_FATAL_FAILURE(HostPlaysAwayInItsRoom(t, game, 13));
    RoundCounter rounds(t, 0);
    ASSERT_TRUE(t.StepUntil([&] { return rounds() >= 2; }, 600));
    ASSERT_EQ(game.enterRoom(t, 1, false), "");
    ASSERT_NO_FATAL_FAILURE(ExpectWaitingInTheRoom(t, {1}, 2));
    const Manager& host = t.Manager<Manager>(0);
    const Manager& late = t.Manager<Manager>(1);
    EXPECT_TRUE(host.HasSeats()) << "the game goes on";
    EXPECT_FALSE(late.HasSeats());
    const auto info = t.App(1).TakeLook().Text("roomInfoText");
    ASSERT_TRUE(info);
    const std::string playing = t.App(1).App().Texts().Text(Online::Term::RoomPlaying);
    EXPECT_EQ(info->text.rfind(playing, 0), 0u) << info->text;
    const auto* room = host.Client().Room();
    ASSERT_TRUE(room);
    if (late.Client().shape.ShowsNowRound()) {
        const int now = Online::PropInt(room->Props, Online::RoomKey::NowRound).value_or(0);
        EXPECT_GE(now, 2);
        EXPECT_EQ(info->text, playing + "(R" + std::to_string(now) + ")");
    }
    ASSERT_EQ(room->Players.size(), 2u);
    EXPECT_EQ(Online::PropFlag(room->Players[1].Props, Online::ReadyKey), true) << "the newcomer counts as ready";

    // The master's new game shows its own header from its first frame, not the second round's of the last.
    ASSERT_TRUE(t.BackToTheRoom<Manager>(0));
    ASSERT_TRUE(t.PressWhenReady(0, "startButton"));
    const auto first = t.App(0).TakeLook().Text("roundText");
    ASSERT_TRUE(first);
    ASSERT_TRUE(t.StepUntil([&] { return late.HasSeats() && !late.Record().History().empty(); }, 30))
        << VersusStateName(late.CurrentState());
    EXPECT_EQ(late.Record().History().front(), host.Record().History().front()) << "the same deal";
    t.Step(0.5);
    EXPECT_EQ(first->text, t.App(0).TakeLook().Text("roundText")->text);
}

// The master, alone with the computers and a player waiting in the room, falls behind the wire: it runs five
// seconds of frames at once, again and again with a frame of the wire between (`bursts` times), as after long
// frames. What it sends for every seat in them goes out within the service's limit: neither it nor the other is
// cut off, and the game goes on.
template <class Manager, class Human>
void AMasterCatchingUpOnFiveSecondsStaysConnected(const TouchGame<Manager, Human>& game, int bursts = 8) {
    OnlineTable t(17);
    ASSERT_NO_FATAL_FAILURE(HostPlaysAwayInItsRoom(t, game, 17));
    ASSERT_EQ(game.enterRoom(t, 1, false), "");
    const Manager& host = t.Manager<Manager>(0);
    ASSERT_TRUE(t.StepUntil([&] { return host.Record().History().size() > 1; }, 30));
    const size_t before = host.Record().History().size();
    size_t mostWaiting = 0;
    for (int k = 0; k < bursts && host.HasSeats(); ++k) {
        t.RunAhead(0, 5);
        mostWaiting = std::max(mostWaiting, host.Client().Client()->Waiting());
        t.Frame();
    }
    const size_t after = host.Record().History().size();
    std::printf("%s: the master took %zu steps in %d bursts of five seconds, at most %zu messages waited\n",
                game.scene.c_str(), after - before, bursts, mostWaiting);
    EXPECT_GT(mostWaiting, 0u) << "the catch-up never went past what the client sends at once: nothing was tried";
    t.Step(15);
    EXPECT_EQ(host.Room().LastLostCause(), 0);
    EXPECT_TRUE(host.Client().IsMaster());
    EXPECT_GT(host.Record().History().size(), after) << VersusStateName(host.CurrentState());
    EXPECT_TRUE(t.Is(1, "Room"));
    EXPECT_EQ(t.Manager<Manager>(1).Room().LastLostCause(), 0);
}

// Lets a decision of app 0's player run out: `mine` comes within `comes` seconds, and the computer ends it
// `limit` seconds later, give or take `slack`.
inline void ExpectTheComputerDecidesAfter(OnlineTable& t, const std::function<bool()>& mine, double comes, double limit,
                                          double slack) {
    ASSERT_TRUE(t.StepUntil(mine, comes));
    const double began = t.Now();
    ASSERT_TRUE(t.StepUntil([&] { return !mine(); }, limit + 5));
    EXPECT_NEAR(t.Now() - began, limit, slack);
}

// A game left for the room while `dialog` shows over it: the dialog goes with the game, and the room's stands
// alone. App 0's player plays until `reached`; `open` opens the dialog where the state alone does not.
template <class Manager, class Human>
void LeavingTheGameForTheRoomCloses(const TouchGame<Manager, Human>& game, const std::string& dialog, Human human,
                                    const std::function<bool(OnlineTable&)>& reached,
                                    const std::function<void(OnlineTable&)>& open = {}) {
    OnlineTable t(9);
    t.UseScene(game.scene, nullptr);
    t.AddApp(91, "Ann");
    ASSERT_EQ(game.enterRoom(t, 0, true), "");
    ASSERT_TRUE(t.PressWhenReady(0, "startButton"));
    Engine::Random rng(3);
    ASSERT_TRUE(t.StepUntil(
        [&] {
            if (reached(t)) return true;
            game.act(t, 0, human, rng);
            return false;
        },
        300));
    if (open) {
        ASSERT_NO_FATAL_FAILURE(open(t));
    }
    const auto during = t.App(0).TakeLook().dialogs;
    ASSERT_EQ(during, std::vector<std::string>{dialog}) << "only " << dialog << " is open";
    const auto after = t.BackToTheRoom<Manager>(0);
    ASSERT_TRUE(after);
    EXPECT_EQ(std::count(after->begin(), after->end(), dialog), 0) << dialog << " still open over the room";
}

// A bare client of the service joins app 0's room and says it is ready, the master starts, and once `started`
// holds (within `within` seconds) `seat` is the bare client's seat.
template <class Manager>
void SeatRogue(OnlineTable& t, OnlineTable::Raw& rogue, const std::string& key, const std::function<bool()>& started,
               double within, int& seat) {
    ASSERT_TRUE(t.StepUntil([&] { return rogue.client.IsConnected(); }, 5));
    rogue.client.JoinRandomRoom({{"game", key}, {"private", false}});
    ASSERT_TRUE(t.StepUntil([&] { return rogue.joined; }, 5));
    rogue.client.SetPlayerProperties({{"ready", true}});
    ASSERT_TRUE(t.PressWhenReady(0, "startButton"));
    ASSERT_TRUE(t.StepUntil(started, within));
    for (const auto& p : t.Manager<Manager>(0).Seats().Players)
        if (p->IsNet() && p->PlayerId > 0) seat = p->Uid;
    ASSERT_GE(seat, 0);
}

// The master's game ends as a lost connection does, with the protocol's cause: back at the title (within
// `titleWithin` seconds of the cause), where it stays, with no seats and the connection's error shown.
template <class Manager>
void ExpectTheGameEndsAsALostConnection(OnlineTable& t, double within, double titleWithin = 5) {
    const Manager& g = t.Manager<Manager>(0);
    ASSERT_TRUE(t.StepUntil([&] { return g.Room().LastLostCause() != 0; }, within));
    EXPECT_EQ(g.Room().LastLostCause(), Rooms::Cause::ProtocolError);
    EXPECT_TRUE(t.StepUntil([&] { return g.CurrentState() == VersusStates::Title; }, titleWithin));
    t.Step(0.5);
    EXPECT_EQ(g.CurrentState(), VersusStates::Title) << VersusStateName(g.CurrentState());
    EXPECT_TRUE(g.Seats().Players.empty());
    const auto open = t.App(0).TakeLook().dialogs;
    EXPECT_NE(std::find(open.begin(), open.end(), "connectionErrorDialog"), open.end());
}

// What a game adds to a move its table refuses.
template <class Manager>
struct RefusedMove {
    // The master's room; the game's own when empty.
    std::function<std::string(OnlineTable&)> room;
    // The deal is in, within so many seconds of the start.
    std::function<bool(OnlineTable&)> started;
    double startWithin = 20;
    // Has the bare client at `seat` send the move (stepping the master's player away where the game must go on to
    // it); false where the deal gave it nothing to send.
    std::function<bool(OnlineTable&, OnlineTable::Raw&, int seat)> cheat;
    double endWithin = 10;
    // The game's own checks once its game has ended.
    std::function<void(OnlineTable&)> after;
};

// A seated player whose client sends what the table does not allow: the master ends the game as a lost connection
// does, once the move is taken. The master is the only app; the other player is a bare client of the service.
template <class Manager, class Human>
void AMoveTheTableRefusesEndsTheGame(const TouchGame<Manager, Human>& game, const RefusedMove<Manager>& own) {
    OnlineTable t(3);
    t.UseScene(game.scene, nullptr);
    t.AddApp(31, "Ann");
    ASSERT_EQ(own.room ? own.room(t) : game.enterRoom(t, 0, true), "");
    auto& rogue = t.AddRaw("Rogue");
    int seat = -1;
    ASSERT_NO_FATAL_FAILURE(SeatRogue<Manager>(
        t, rogue, game.Key(), [&] { return own.started(t); }, own.startWithin, seat));
    bool sent = false;
    ASSERT_NO_FATAL_FAILURE(sent = own.cheat(t, rogue, seat));
    if (!sent) return;
    ExpectTheGameEndsAsALostConnection<Manager>(t, own.endWithin);
    if (own.after) own.after(t);
}

// A picture taken once, `settle` seconds after `when` first holds.
template <class Manager>
struct RoomShot {
    std::string name;
    double settle;
    std::function<bool(OnlineTable&, const Manager&)> when;
};

// What a game adds to its pictures in rooms.
template <class Manager, class Human>
struct RoomPicturesGame {
    // The other player's room, which the lobby lists.
    std::function<std::string(OnlineTable&, size_t)> otherRoom;
    // In the settings dialog: these presses, then a picture of this name, in turn.
    std::vector<std::pair<std::vector<std::string>, std::string>> settings;
    // Once the other player has started: what comes before the play, with the other's player and a shot.
    std::function<void(OnlineTable&, Human& other, Engine::Random&, const std::function<void(const std::string&)>&)>
        before;
    std::vector<RoomShot<Manager>> shots;
    double maxSeconds = 300;
};

// Pictures of a game in rooms, for looking at, in two languages at the phone's size, a tall phone and a tablet:
// the lobby with the other player's room, the settings, the room, the pictures of the play and the result. They go
// to the folder SCENE_SHOTS names (the scene's name in capitals), else /tmp.
template <class Manager, class Human>
void RoomPictures(const TouchGame<Manager, Human>& game, const RoomPicturesGame<Manager, Human>& own) {
    std::string variable = game.Key() + "_SHOTS";
    std::transform(variable.begin(), variable.end(), variable.begin(), [](unsigned char c) { return std::toupper(c); });
    const char* dir = std::getenv(variable.c_str());
    const std::string root = dir ? dir : "/tmp";
    const struct {
        const char* language;
        int width, height;
    } runs[] = {{"en", 640, 1136}, {"ja", 640, 1136}, {"en", 1080, 2400}, {"ja", 1536, 2048}};
    for (const auto& [language, width, height] : runs) {
        SCOPED_TRACE(std::string(language) + " " + std::to_string(width));
        OnlineTable t(3);
        t.UseScene(game.scene, nullptr);
        auto& me = t.AddApp(21, "Ann", language, width, height);
        t.AddApp(22, "Bartholomew-the-Magnificent", language);
        auto shot = [&](const std::string& what) {
            t.Step(0.4);
            me.Shot(root + "/" + game.scene + "-online-" + what + "-" + language + "-" + std::to_string(width) +
                    ".png");
        };
        ASSERT_EQ(own.otherRoom(t, 1), "");
        auto is = [&](VersusStates s) { return t.Manager<Manager>(0).CurrentState() == s; };
        ASSERT_TRUE(t.StepUntil([&] { return is(VersusStates::Title); }, 5));
        ASSERT_TRUE(t.PressWhenReady(0, "onlineButton"));
        ASSERT_TRUE(t.StepUntil([&] { return is(VersusStates::Lobby); }, 12));
        t.Step(1);
        shot("lobby");
        ASSERT_TRUE(t.PressWhenReady(0, "createRoomButton"));
        for (const auto& [presses, name] : own.settings) {
            for (const auto& p : presses)
                ASSERT_TRUE(t.PressWhenReady(0, p)) << p;
            shot(name);
        }
        ASSERT_TRUE(t.PressWhenReady(0, "backButton"));
        ASSERT_TRUE(t.StepUntil([&] { return is(VersusStates::Lobby); }, 5));
        ASSERT_TRUE(t.PressWhenReady(0, "joinRandomButton"));
        ASSERT_TRUE(t.StepUntil([&] { return is(VersusStates::Room); }, 12));
        shot("room");
        ASSERT_TRUE(t.PressWhenReady(1, "startButton"));
        Engine::Random rng(9);
        Human other, mine;
        if (own.before) {
            ASSERT_NO_FATAL_FAILURE(own.before(t, other, rng, shot));
        }
        std::vector<bool> taken(own.shots.size(), false);
        ASSERT_TRUE(t.StepUntil(
            [&] {
                game.act(t, 1, other, rng);
                const Manager& g = t.Manager<Manager>(0);
                for (size_t k = 0; k < own.shots.size(); ++k)
                    if (!taken[k] && own.shots[k].when(t, g)) {
                        t.Step(own.shots[k].settle);
                        shot(own.shots[k].name);
                        taken[k] = true;
                    }
                if (g.CurrentState() == VersusStates::DispResult) return true;
                game.act(t, 0, mine, rng);
                return false;
            },
            own.maxSeconds));
        t.Step(1);
        shot("result");
    }
}

}  // namespace Tavirone::Testing
