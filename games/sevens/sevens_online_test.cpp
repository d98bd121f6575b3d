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
#include "tests/online/sim.h"

namespace Tavirone::Sevens {
namespace {

using Testing::OnlineTable;

GameManager& Game(OnlineTable& t, size_t i) {
    return t.Manager<GameManager>(i);
}
States StateOf(OnlineTable& t, size_t i) {
    return Game(t, i).CurrentState();
}
int LostCause(OnlineTable& t, size_t i) {
    return Game(t, i).Room().LastLostCause();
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
struct Human {
    double pauseMax = 0.8;
    bool away = false;
    double nextAt = 0;
};

void Act(OnlineTable& t, size_t i, Human& human, Engine::Random& rng) {
    GameManager& g = Game(t, i);
    if (g.Seats().Count() == 0 || t.Now() < human.nextAt) return;
    const States s = g.CurrentState();
    const int me = g.Seats().MyUid;
    const Table& table = std::as_const(g).GetTable();
    auto wait = [&] { human.nextAt = t.Now() + rng.Value() * human.pauseMax; };
    if (human.away) {
        if (t.App(i).TakeLook().Control("leaveTempButton") && !g.IsAway()) t.Press(i, "leaveTempButton");
        return;
    }
    if (s == States::Select && table.Info.TurnUid == me && t.App(i).TakeLook().Control("passButton")) {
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
        wait();
    } else if (s == States::DispResult && t.Press(i, "nextRoundButton").empty()) {
        wait();
    }
}

// Two players in one room by touch, with the joker and two computer seats: the same game to its end on both.
TEST(SevensOnline, TwoPlayersPlayOneRoomToTheEnd) {
    Rooms::LinkFaults faults;
    faults.MinDelaySeconds = 0.01;
    faults.MaxDelaySeconds = 0.12;
    OnlineTable t(7, faults);
    t.UseScene("Sevens", nullptr);
    t.AddApp(11, "Aki");
    t.AddApp(12, "Ben", "ja");
    ASSERT_EQ(EnterRoom(t, 0, true, 4, 3, {"onlineUserJokerSwitch[0]"}), "");
    ASSERT_EQ(EnterRoom(t, 1, false), "");
    ASSERT_TRUE(t.PressWhenReady(0, "startButton", 10));
    Engine::Random rng(5);
    std::vector<Human> humans(2);
    const bool done = t.StepUntil(
        [&] {
            for (size_t i = 0; i < 2; ++i)
                Act(t, i, humans[i], rng);
            return Game(t, 0).Record().GamesFinished() > 0 && Game(t, 1).Record().GamesFinished() > 0;
        },
        900);
    ASSERT_TRUE(done) << "states " << VersusStateName(StateOf(t, 0)) << " / " << VersusStateName(StateOf(t, 1));
    EXPECT_EQ(LostCause(t, 0), 0);
    EXPECT_EQ(LostCause(t, 1), 0);
    const auto& h = Game(t, 0).Record().History();
    EXPECT_EQ(h, Game(t, 1).Record().History());
    EXPECT_EQ(Game(t, 0).Record().FinalPoints(), Game(t, 1).Record().FinalPoints());
    const auto points = Game(t, 0).Record().FinalPoints();
    int total = 0;
    for (int p : points)
        total += p;
    EXPECT_EQ(total, (Point1st + Point2nd) * 3) << "three rounds of 3 and 1";
    EXPECT_TRUE(std::any_of(h.begin(), h.end(), [](const auto& l) { return l.find(" pass") != std::string::npos; }));
    int coms = 0;
    for (const auto& p : Game(t, 1).Seats().Players)
        coms += p->IsNet() && p->PlayerId < 0;
    EXPECT_EQ(coms, 2) << "a guest sees the computer seats as the master's";
    EXPECT_EQ(std::as_const(Game(t, 1)).Client().deckSize, CardsInDeck + 1) << "the guest checks deals of 53";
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
    const double began = t.Now();
    const auto passesBefore = g.GetTable().Seats[static_cast<size_t>(me)].PassNum;
    const size_t laidBefore = g.GetTable().Seats[static_cast<size_t>(me)].Cards.size();
    ASSERT_TRUE(t.StepUntil([&] { return !myTurn(); }, 15));
    EXPECT_NEAR(t.Now() - began, ManPlayer::OnlineLimitTimeSelect, 0.1);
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
        OnlineTable t(3);
        t.UseScene("Sevens", nullptr);
        t.AddApp(31, "Ann");
        ASSERT_EQ(EnterRoom(t, 0, true, 4, 3, {"onlineUserJokerSwitch[0]"}), "");
        auto& rogue = t.AddRaw("Rogue");
        ASSERT_TRUE(t.StepUntil([&] { return rogue.client.IsConnected(); }, 5));
        rogue.client.JoinRandomRoom({{"game", std::string("sevens")}, {"private", false}});
        ASSERT_TRUE(t.StepUntil([&] { return rogue.joined; }, 5));
        rogue.client.SetPlayerProperties({{"ready", true}});
        ASSERT_TRUE(t.PressWhenReady(0, "startButton"));
        GameManager& g = Game(t, 0);
        const Table& table = std::as_const(g).GetTable();
        ASSERT_TRUE(t.StepUntil([&] { return StateOf(t, 0) == States::Select; }, 30));
        int seat = -1;
        for (const auto& p : g.Seats().Players)
            if (p->IsNet() && p->PlayerId > 0) seat = p->Uid;
        ASSERT_GE(seat, 0);
        // The master's own human steps away, so that the game goes on to the rogue's turn by itself.
        ASSERT_TRUE(t.PressWhenReady(0, "leaveTempButton"));
        ASSERT_TRUE(t.StepUntil([&] { return StateOf(t, 0) == States::Select && table.Info.TurnUid == seat; }, 60));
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
            bad = ActionSelect::Play(table.Seats[static_cast<size_t>((seat + 1) % table.PlayerNum())].Cards.front());
        if (!bad) {
            ADD_FAILURE() << "the deal gave the rogue no card for this fault: choose another seed";
            continue;
        }
        rogue.client.RaiseEvent(EventCode::Select, WriteSelect(seat, *bad));
        EXPECT_TRUE(t.StepUntil([&] { return LostCause(t, 0) == Rooms::Cause::ProtocolError; }, 10));
        EXPECT_TRUE(t.StepUntil([&] { return StateOf(t, 0) == States::Title; }, 5));
        EXPECT_EQ(table.Seats.size(), 0u) << "the table went with the game";
    }
}

// A game left for the room while its round's result shows: the table goes with it, and the room dialog stands alone.
TEST(SevensOnline, LeavingAGameForTheRoomClosesItsResultTable) {
    OnlineTable t(9);
    t.UseScene("Sevens", nullptr);
    t.AddApp(91, "Ann");
    ASSERT_EQ(EnterRoom(t, 0, true), "");
    ASSERT_TRUE(t.PressWhenReady(0, "startButton"));
    Engine::Random rng(3);
    Human human;
    human.pauseMax = 0.1;
    ASSERT_TRUE(t.StepUntil(
        [&] {
            if (StateOf(t, 0) == States::DispResult) return true;
            Act(t, 0, human, rng);
            return false;
        },
        300));
    const auto during = t.App(0).TakeLook().dialogs;
    ASSERT_EQ(during.size(), 1u) << "only the result table is open";
    const auto after = t.BackToTheRoom<GameManager>(0);
    ASSERT_TRUE(after);
    EXPECT_EQ(std::count(after->begin(), after->end(), during.front()), 0)
        << during.front() << " still open over the room";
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
    const char* dir = std::getenv("SEVENS_SHOTS");
    const std::string root = dir ? dir : "/tmp";
    const struct {
        const char* language;
        int width, height;
    } runs[] = {{"en", 640, 1136}, {"ja", 640, 1136}, {"en", 1080, 2400}, {"ja", 1536, 2048}};
    for (const auto& [language, width, height] : runs) {
        OnlineTable t(3);
        t.UseScene("Sevens", nullptr);
        auto& me = t.AddApp(21, "Ann", language, width, height);
        t.AddApp(22, "Bartholomew-the-Magnificent", language);
        auto shot = [&](const std::string& what) {
            t.Step(0.4);
            me.Shot(root + "/Sevens-online-" + what + "-" + language + "-" + std::to_string(width) + ".png");
        };
        ASSERT_EQ(EnterRoom(t, 1, true, 5, 3, {"onlineUserJokerSwitch[0]", "onlinePassLimitSwitch[4]"}), "");
        ASSERT_TRUE(t.StepUntil([&] { return StateOf(t, 0) == States::Title; }, 5));
        ASSERT_TRUE(t.PressWhenReady(0, "onlineButton"));
        ASSERT_TRUE(t.StepUntil([&] { return StateOf(t, 0) == States::Lobby; }, 12));
        t.Step(1);
        shot("lobby");
        ASSERT_TRUE(t.PressWhenReady(0, "createRoomButton"));
        ASSERT_TRUE(t.PressWhenReady(0, "privateSwitch[0]"));
        shot("settings");
        ASSERT_TRUE(t.PressWhenReady(0, "onlineAkRestrictionSwitch[1]"));
        shot("settings-rules");
        ASSERT_TRUE(t.PressWhenReady(0, "backButton"));
        ASSERT_TRUE(t.StepUntil([&] { return StateOf(t, 0) == States::Lobby; }, 5));
        ASSERT_TRUE(t.PressWhenReady(0, "joinRandomButton"));
        ASSERT_TRUE(t.StepUntil([&] { return StateOf(t, 0) == States::Room; }, 12));
        shot("room");
        ASSERT_TRUE(t.PressWhenReady(1, "startButton"));
        Engine::Random rng(9);
        Human other, mine;
        bool turnShot = false;
        ASSERT_TRUE(t.StepUntil(
            [&] {
                Act(t, 1, other, rng);
                const GameManager& g = Game(t, 0);
                if (!turnShot && g.CurrentState() == States::Select && g.GetTable().Info.TurnUid == g.Seats().MyUid &&
                    g.GetTable().Seats[0].PassNum + g.GetTable().Seats[1].PassNum > 0) {
                    t.Step(2);
                    shot("turn");
                    turnShot = true;
                }
                if (g.CurrentState() == States::DispResult) return true;
                Act(t, 0, mine, rng);
                return false;
            },
            300));
        t.Step(1);
        shot("result");
    }
}

// The seeded simulation over real Sevens: two to four apps in rooms of four to seven seats, the free seats
// computers; each app's player plays by touch after pauses of its own, or steps away and lets the computer play.
Testing::SimGame SevensGame() {
    static std::vector<Human> humans;
    auto g = Testing::VersusSimGame<GameManager>("Sevens");
    g.minSeats = MinPlayerNum;
    g.maxSeats = MaxPlayerNum;
    g.maxApps = 4;
    g.rounds = {3};
    g.departureChance = 0.3;
    g.departureWindowSeconds = 120;
    g.createRoom = [](OnlineTable& t, size_t i, int seats, int rounds) {
        return EnterRoom(t, i, true, seats, rounds).empty();
    };
    g.prepare = [](OnlineTable&, size_t i, Engine::Random& rng) {
        if (i == 0) humans.clear();
        humans.resize(i + 1);
        humans[i].pauseMax = 0.1 + rng.Value() * 1.5;
        humans[i].away = rng.Value() < 0.3;
    };
    g.act = [](OnlineTable& t, size_t i, Engine::Random& rng) { Act(t, i, humans[i], rng); };
    return g;
}

TEST(SevensOnline, EveryoneWhoStaysPlaysTheSameGameToItsEnd) {
    Testing::RunOnlineSeeds(SevensGame(), 4,
                            [](int seed, const std::string& why) { ADD_FAILURE() << "seed " << seed << ": " << why; });
}

}  // namespace
}  // namespace Tavirone::Sevens
