// Seven Bridge in rooms: real Seven Bridge apps and the real rooms service in one process. Two players join one
// room by touch and play a whole game with the free seats computers; a claim is answered within four seconds in a
// room without the time limit; moves the table refuses end the game; and the seeded simulation of the room layer
// over real Seven Bridge (two to four seats, delays and bursts, late joiners, anyone leaving or cut off, the
// reshuffle as a deal in the middle of a round), in which everyone who stays applies the same deals and moves and
// ends with the same totals.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <utility>

#include "games/sevenbridge/events.h"
#include "games/sevenbridge/game_manager.h"
#include "tests/online/scenarios.h"

namespace Tavirone::SevenBridge {
namespace {

using Testing::OnlineTable;
using Human = Testing::TouchHuman;
using Act = ActionSelect::ActionType;
using Claim = ActionPongChow::ActionType;

GameManager& Game(OnlineTable& t, size_t i) {
    return t.Manager<GameManager>(i);
}
States StateOf(OnlineTable& t, size_t i) {
    return Game(t, i).CurrentState();
}

// Online, then into a room: made from the settings dialog with these seats (the other rules as `extra` presses
// say) or joined at random.
std::string EnterRoom(OnlineTable& t, size_t i, bool create, int seats = 4,
                      const std::vector<std::string>& extra = {}) {
    std::vector<std::string> presses{"joinRandomButton"};
    if (create) {
        presses = {"createRoomButton", "onlinePlayerNumSwitch[" + std::to_string(seats - MinPlayerNum) + "]"};
        presses.insert(presses.end(), extra.begin(), extra.end());
        presses.push_back("settingsFinishedButton");
    }
    return t.EnterRoomBy(i, presses);
}

const Testing::LookCard* CardIn(const Testing::Look& look, CardID card) {
    for (const auto& c : look.cards)
        if (c.uid == static_cast<int>(card)) return &c;
    return nullptr;
}

// A player at the table: after a pause of its own it puts down the first meld it holds, else lays off a card where
// it fits, else discards its last card, by touch; a claim it takes now and then and else skips; the result table it
// leaves with its next button. `away` players step away at once and let the computer play.
void PlayAs(OnlineTable& t, size_t i, Human& human, Engine::Random& rng) {
    Testing::ActByTouch<GameManager>(t, i, human, rng, [&](GameManager& g) {
        auto& app = t.App(i);
        const States s = g.CurrentState();
        const int me = g.Seats().MyUid;
        const Table& table = std::as_const(g).GetTable();
        // A look at the screen costs more than a frame: it is taken only where the human has something to do.
        if (!(s == States::Select && table.Info.TurnUid == me) && s != States::WaitPongChow) return false;
        const auto look = app.TakeLook();
        auto tap = [&](CardID c) {
            const auto now = app.TakeLook();
            if (const auto* l = CardIn(now, c)) app.Tap(l->rect[0] + l->rect[2] * 0.15, l->rect[1] + l->rect[3] / 2);
            app.Step(0.02);
        };
        auto cell = [&](const std::string& name) -> const Testing::LookCell* {
            for (const auto& c : look.cells)
                if (c.name == name) return &c;
            return nullptr;
        };
        if (s == States::Select && table.Info.TurnUid == me && look.Control("sortButton") && !look.tweening) {
            const Hand hand = table.HandOf(me);
            const auto split = CardsUtil::GetDeadWood(hand);
            const auto* area = cell("meldArea");
            const auto* pile = cell("DiscardCol");
            if (!area || !pile) return false;
            // A meld when the hand holds one, else a card laid off where it fits, else the last card thrown.
            std::optional<std::pair<CardID, int>> layoff;
            for (int m = 0; m < table.MeldNum() && !layoff; ++m)
                for (CardID c : hand)
                    if (table.IsSelectable(me, {Act::Layoff, {c}, m})) {
                        layoff = {c, m};
                        break;
                    }
            if (!split.melds.empty() && table.IsSelectable(me, {Act::Meld, split.melds[0], -1})) {
                for (CardID c : split.melds[0])
                    tap(c);
                app.Tap(area->rect[0] + area->rect[2] * 0.995, area->rect[1] + area->rect[3] / 2);
            } else if (layoff) {
                tap(layoff->first);
                tap(table.Meld[static_cast<size_t>(layoff->second)].front());
            } else {
                tap(hand.back());
                app.Tap(pile->rect[0] + pile->rect[2] / 2, pile->rect[1] + pile->rect[3] / 2);
            }
            return true;
        }
        if (s == States::WaitPongChow && look.Control("skipButton")) {
            const bool claim = rng.Value() < 0.5;
            const char* button = claim && look.Control("pongButton")   ? "pongButton"
                                 : claim && look.Control("chowButton") ? "chowButton"
                                                                       : "skipButton";
            t.Press(i, button);
            app.Step(0.02);
            const auto* man = dynamic_cast<const ManPlayer*>(&g.Seats().Mine());
            if (man && man->IsChoosingPair())
                for (int uid : man->Representatives())
                    if (uid >= 0) {
                        tap(static_cast<CardID>(uid));
                        tap(static_cast<CardID>(uid));
                        break;
                    }
            return true;
        }
        return false;
    });
}

const Testing::TouchGame<GameManager> InRooms{
    "SevenBridge", [](OnlineTable& t, size_t i, bool create) { return EnterRoom(t, i, create); }, PlayAs};

// Two players in one room by touch, with the joker and two computer seats: the same game to its end on both.
TEST(SevenBridgeOnline, TwoPlayersPlayOneRoomToTheEnd) {
    Testing::TwoPlayersGame<GameManager, Human> own;
    own.room = [](OnlineTable& t) { return EnterRoom(t, 0, true, 4, {"onlineJokerSwitch[0]"}); };
    own.maxSeconds = 1800;
    own.then = [](OnlineTable& t, std::vector<Human>&, Engine::Random&) {
        const auto& h = Game(t, 0).Record().History();
        EXPECT_TRUE(std::any_of(h.begin(), h.end(), [](const auto& l) { return l.rfind("claim ", 0) == 0; }));
        EXPECT_EQ(std::as_const(Game(t, 1)).Client().deckSize, CardsInDeck + 1) << "the guest checks deals of 53";
        EXPECT_EQ(Game(t, 1).GetTable().Score.MatchNum, 1) << "a room plays one match";
    };
    Testing::TwoPlayersPlayOneRoomToTheEnd(InRooms, own);
}

// A newcomer joins the room in its second round, waits, and plays the next game.
TEST(SevenBridgeOnline, ANewcomerWaitsInARunningRoomForTheNextGame) {
    Testing::ANewcomerWaitsInARunningRoomForTheNextGame(InRooms);
}

// A master that runs five seconds of frames at once is not cut off as a flooder.
TEST(SevenBridgeOnline, AMasterCatchingUpOnFiveSecondsStaysConnected) {
    Testing::AMasterCatchingUpOnFiveSecondsStaysConnected(InRooms);
}

// In a room without the time limit a claim question still ends for a player who does nothing: a skip after 4 s.
TEST(SevenBridgeOnline, AClaimIsSkippedAfterFourSecondsInAnyRoom) {
    OnlineTable t(4);
    t.UseScene("SevenBridge", nullptr);
    t.AddApp(41, "Ann");
    ASSERT_EQ(EnterRoom(t, 0, true, 4, {"privateSwitch[0]", "limitTimeSwitch[1]"}), "");
    ASSERT_TRUE(t.PressWhenReady(0, "startButton"));
    GameManager& g = Game(t, 0);
    Engine::Random rng(2);
    Human human;
    human.pauseMax = 0.1;
    bool asked = false;
    // The player plays its turns, but lets the first claim offered to it run out.
    ASSERT_TRUE(t.StepUntil(
        [&] {
            if (g.CurrentState() == States::WaitPongChow && t.App(0).TakeLook().Control("skipButton")) {
                asked = true;
                return true;
            }
            if (g.CurrentState() != States::WaitPongChow) PlayAs(t, 0, human, rng);
            return false;
        },
        600));
    ASSERT_TRUE(asked);
    const int me = g.Seats().MyUid;
    const double began = t.Now();
    ASSERT_TRUE(
        t.StepUntil([&] { return g.GetTable().HasAnswered(me) || g.CurrentState() != States::WaitPongChow; }, 8));
    EXPECT_NEAR(t.Now() - began, ManPlayer::OnlineLimitTimePongChow, 0.1);
    const auto& h = g.Record().History();
    EXPECT_TRUE(std::any_of(h.begin(), h.end(), [&](const auto& l) {
        return l == "claim " + std::to_string(me) + " " + std::to_string(static_cast<int>(Claim::Skip));
    }));
}

// In a room with the time limit the computer takes a turn over after 10 s, and a re-sort does not start that time
// again: the turn is decided 10 s after it began, not 10 s after the sort.
TEST(SevenBridgeOnline, AReSortKeepsTheTurnsClockRunning) {
    OnlineTable t(6);
    t.UseScene("SevenBridge", nullptr);
    t.AddApp(61, "Ann");
    ASSERT_EQ(EnterRoom(t, 0, true, 2), "");
    ASSERT_TRUE(t.PressWhenReady(0, "startButton"));
    GameManager& g = Game(t, 0);
    const int me = g.Seats().MyUid;
    auto myTurn = [&] {
        return g.Seats().Count() > 0 && g.CurrentState() == States::Select && g.GetTable().Info.TurnUid == me &&
               t.App(0).TakeLook().Control("sortButton").has_value();
    };
    // Claims offered before the turn are skipped.
    ASSERT_TRUE(t.StepUntil(
        [&] {
            if (g.CurrentState() == States::WaitPongChow) t.Press(0, "skipButton");
            return myTurn();
        },
        60));
    const double began = t.Now();
    const size_t steps = g.Record().History().size();
    t.Step(6);
    ASSERT_TRUE(myTurn());
    ASSERT_EQ(t.Press(0, "sortButton"), "");
    ASSERT_TRUE(t.StepUntil([&] { return g.Record().History().size() > steps; }, 12));
    EXPECT_NEAR(t.Now() - began, ManPlayer::OnlineLimitTimeSelect, 0.6) << "the sort gave the turn a fresh 10 s";
}

// A seated player whose client sends what the table does not allow: the master ends the game as a lost connection
// does, once the move is taken. The other player is a bare client of the service that sends what it is told to.
TEST(SevenBridgeOnline, AMoveTheTableRefusesEndsTheGame) {
    enum class Fault { NotHeld, NotAMeld, LayoffOntoNothing };
    for (const Fault fault : {Fault::NotHeld, Fault::NotAMeld, Fault::LayoffOntoNothing}) {
        SCOPED_TRACE(static_cast<int>(fault));
        Testing::RefusedMove<GameManager> own;
        own.room = [](OnlineTable& t) { return EnterRoom(t, 0, true, 3); };
        own.started = [](OnlineTable& t) { return Game(t, 0).Seats().Count() == 3; };
        own.startWithin = 30;
        own.cheat = [fault](OnlineTable& t, OnlineTable::Raw& rogue, int seat) {
            GameManager& g = Game(t, 0);
            const Table& table = std::as_const(g).GetTable();
            if (!t.PressWhenReady(0, "leaveTempButton")) {
                ADD_FAILURE() << "no away button";
                return false;
            }
            // The rogue answers every claim question put to it as the rules allow, until its turn comes.
            size_t answeredAt = 0;
            const bool turn = t.StepUntil(
                [&] {
                    const size_t moves = g.Record().History().size();
                    if (StateOf(t, 0) == States::WaitPongChow && table.IsAsked(seat) && !table.HasAnswered(seat) &&
                        answeredAt != moves) {
                        answeredAt = moves;
                        rogue.client.RaiseEvent(
                            EventCode::PongChow,
                            WritePongChow(seat, {table.CanClaim(seat) ? Claim::Skip : Claim::Unable, {}}));
                    }
                    return StateOf(t, 0) == States::Select && table.Info.TurnUid == seat;
                },
                60);
            if (!turn) {
                ADD_FAILURE() << "the rogue's turn did not come";
                return false;
            }
            const Hand& hand = table.HandOf(seat);
            ActionSelect bad;
            if (fault == Fault::NotHeld) bad = {Act::Discard, {table.HandOf((seat + 1) % 3).front()}, -1};
            if (fault == Fault::NotAMeld) bad = {Act::Meld, {hand[0], hand[1]}, -1};
            if (fault == Fault::LayoffOntoNothing) bad = {Act::Layoff, {hand[0]}, 5};
            if (fault == Fault::NotAMeld && CardsUtil::IsMeld(bad.Cards)) {
                [] { GTEST_SKIP() << "the deal gave a meld"; }();
                return false;
            }
            rogue.client.RaiseEvent(EventCode::Select, WriteSelect(seat, bad));
            return true;
        };
        own.after = [](OnlineTable& t) {
            EXPECT_EQ(std::as_const(Game(t, 0)).GetTable().Seats.size(), 0u) << "the table went with the game";
        };
        Testing::AMoveTheTableRefusesEndsTheGame(InRooms, own);
    }
}

// The connection lost while the human is asked to claim, and in the short wait before a round is scored: the game
// ends first and the state's way out finds no table (no pile to read, no seats to score), and nothing is recorded.
TEST(SevenBridgeOnline, ALostConnectionInAClaimOrBeforeTheScoreEndsCleanly) {
    for (const States at : {States::WaitPongChow, States::GeneralWait}) {
        SCOPED_TRACE(std::string(VersusStateName(at)));
        OnlineTable t(5);
        t.UseScene("SevenBridge", nullptr);
        t.AddApp(51, "Ann");
        ASSERT_EQ(EnterRoom(t, 0, true, 4), "");
        ASSERT_TRUE(t.PressWhenReady(0, "startButton"));
        GameManager& g = Game(t, 0);
        Engine::Random rng(4);
        Human human;
        human.pauseMax = 0.05;
        auto reached = [&] {
            if (at == States::WaitPongChow)
                return g.CurrentState() == at && t.App(0).TakeLook().Control("skipButton").has_value();
            return g.CurrentState() == at;
        };
        ASSERT_TRUE(t.StepUntil(
            [&] {
                if (reached()) return true;
                PlayAs(t, 0, human, rng);
                return false;
            },
            900));
        t.Cut(0);
        ASSERT_TRUE(t.StepUntil([&] { return StateOf(t, 0) == States::Title; }, 30)) << VersusStateName(StateOf(t, 0));
        const auto look = t.App(0).TakeLook();
        for (const char* b : {"pongButton", "chowButton", "skipButton", "sortButton"})
            EXPECT_FALSE(look.Control(b)) << b;
        EXPECT_TRUE(look.cards.empty());
        EXPECT_EQ(g.Record().GamesFinished(), 0);
        auto* save = t.App(0).App().Scenes().Find("SevenBridge")->Get<SaveData>();
        EXPECT_EQ(save->Records.RoundPlayNum, 0) << "no round was scored after the seats had gone";
    }
}

// The reshuffle is a deal in the middle of a round: it reaches every device, after the answers sent just before it,
// and everyone turns the same cards into the same pool. Whole games of players who have stepped away, with
// delays, until one reshuffles.
TEST(SevenBridgeOnline, AReshuffleReachesEveryoneInTheMiddleOfARound) {
    // Seed 3 reshuffles in its first game; the others are there should the computers' play change.
    for (uint32_t seed = 3; seed <= 14; ++seed) {
        Rooms::LinkFaults faults;
        faults.MinDelaySeconds = 0.01;
        faults.MaxDelaySeconds = 0.2;
        OnlineTable t(seed, faults);
        t.UseScene("SevenBridge", nullptr);
        t.AddApp(100 + seed, "Aki");
        t.AddApp(200 + seed, "Ben");
        ASSERT_EQ(EnterRoom(t, 0, true, 4), "");
        ASSERT_EQ(EnterRoom(t, 1, false), "");
        ASSERT_TRUE(t.StepUntil(
            [&] {
                const auto* room = std::as_const(Game(t, 0)).Client().Room();
                return room && room->Players.size() == 2 && std::as_const(Game(t, 0)).Client().IsAllPlayerIsReady();
            },
            10));
        ASSERT_TRUE(t.PressWhenReady(0, "startButton"));
        std::vector<Human> humans(2);
        humans[0].away = humans[1].away = true;
        Engine::Random rng(seed);
        ASSERT_TRUE(t.StepUntil(
            [&] {
                for (size_t i = 0; i < 2; ++i)
                    PlayAs(t, i, humans[i], rng);
                return Game(t, 0).Record().GamesFinished() > 0 && Game(t, 1).Record().GamesFinished() > 0;
            },
            1200))
            << VersusStateName(StateOf(t, 0)) << " / " << VersusStateName(StateOf(t, 1)) << " after "
            << Game(t, 0).Record().History().size() << " / " << Game(t, 1).Record().History().size() << " steps, "
            << Game(t, 0).Record().GamesFinished() << " / " << Game(t, 1).Record().GamesFinished() << " games";
        const auto& h = Game(t, 0).Record().History();
        ASSERT_EQ(h, Game(t, 1).Record().History());
        bool midRound = false;
        for (size_t k = 1; k < h.size() && !midRound; ++k)
            midRound = h[k].rfind("deal ", 0) == 0 && h[k - 1].rfind("judge", 0) != 0;
        if (midRound) {
            std::cout << "the game of seed " << seed << " reshuffled\n";
            return;
        }
    }
    FAIL() << "no game of twelve reshuffled";
}

TEST(SevenBridgeOnline, ARoomRowShowsTheRulesThatAreOn) {
    Rules r = SaveData::DefaultRules();
    EXPECT_EQ(RuleIcons(r), std::vector<std::string>{"Icon/ruleGoalByDiscard"});
    r.IsGoalByDiscard = false;
    r.IsJoker = r.IsRestrictPongChow1stTurn = r.IsAllowMeldAfterPongChow = true;
    EXPECT_EQ(RuleIcons(r),
              (std::vector<std::string>{"Icon/ruleJoker", "Icon/ruleRestrictFirstLap", "Icon/ruleMeldAfterClaim"}));
}

// Pictures of Seven Bridge in rooms, for looking at: not run by default.
//
//     SEVENBRIDGE_SHOTS=DIR sevenbridge_online_test --gtest_also_run_disabled_tests --gtest_filter=*DISABLED_*
TEST(SevenBridgeOnline, DISABLED_Pictures) {
    Testing::RoomPicturesGame<GameManager, Human> own;
    own.otherRoom = [](OnlineTable& t, size_t i) {
        return EnterRoom(t, i, true, 3, {"onlineJokerSwitch[0]", "onlineAllowMeldSwitch[0]"});
    };
    own.settings = {{{}, "settings"}};
    own.shots = {{"turn", 1,
                  [](OnlineTable&, const GameManager& g) {
                      return g.CurrentState() == States::Select && g.Seats().Count() > 0 &&
                             g.GetTable().Info.TurnUid == g.Seats().MyUid && g.GetTable().MeldNum() > 0;
                  }},
                 {"claim", 1, [](OnlineTable& t, const GameManager& g) {
                      return g.CurrentState() == States::WaitPongChow && g.Seats().Count() > 0 &&
                             t.App(0).TakeLook().Control("skipButton");
                  }}};
    own.maxSeconds = 600;
    Testing::RoomPictures(InRooms, own);
}

// The seeded simulation over real Seven Bridge: two to four apps in rooms of two to four seats, the free seats
// computers; each app's player plays by touch after pauses of its own, or steps away and lets the computer play.
Testing::SimGame SevenBridgeGame() {
    auto g = Testing::TouchSimGame(InRooms, 0.8);
    g.minSeats = MinPlayerNum;
    g.maxSeats = MaxPlayerNum;
    g.maxApps = 4;
    g.rounds = {0};
    g.departureChance = 0.3;
    g.departureWindowSeconds = 120;
    // A match is played to a total of -100: many rounds, at the pace of the room's limits over an hour at most; a
    // stall is caught long before.
    g.maxGameSeconds = 4000;
    g.describe = [flow = g.describe](OnlineTable& t, size_t i) {
        const GameManager& m = t.Manager<GameManager>(i);
        int rounds = 0, drawn = 0;
        for (const auto& line : m.Record().History())
            if (line.rfind("judge ", 0) == 0) {
                ++rounds;
                drawn += line == "judge -1";
            }
        std::string totals;
        for (const auto& seat : m.GetTable().Score.Seats)
            totals += " " + std::to_string(seat.RoundPoint);
        return flow(t, i) + ", " + std::to_string(rounds) + " rounds (" + std::to_string(drawn) + " drawn), totals" +
               totals;
    };
    g.createRoom = [](OnlineTable& t, size_t i, int seats, int) { return EnterRoom(t, i, true, seats).empty(); };
    return g;
}

TEST(SevenBridgeOnline, EveryoneWhoStaysPlaysTheSameGameToItsEnd) {
    Testing::ExpectEveryoneWhoStaysPlaysTheSameGame(SevenBridgeGame(), 4);
}

}  // namespace
}  // namespace Tavirone::SevenBridge
