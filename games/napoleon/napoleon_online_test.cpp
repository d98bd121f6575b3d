// Napoleon in rooms: real Napoleon apps and the real rooms service in one process. Two players join one room by
// touch and play a whole game with three computer seats; the computer declares for a player whose time runs out,
// and what the player had open or marked goes with it; a move the table refuses ends the game; and the seeded
// simulation of the room layer over real Napoleon, in which everyone who stays applies the same deals, bids,
// exchanges and plays and ends with the same points.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "games/napoleon/game_manager.h"
#include "tests/online/sim.h"

namespace Tavirone::Napoleon {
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
bool IsOpen(OnlineTable& t, size_t i, const std::string& dialog) {
    const auto open = t.App(i).TakeLook().dialogs;
    return std::find(open.begin(), open.end(), dialog) != open.end();
}

// Online, then into a room: made from the settings dialog (the shortest game) or joined at random.
std::string EnterRoom(OnlineTable& t, size_t i, bool create) {
    return t.EnterRoomBy(
        i, create ? std::vector<std::string>{"createRoomButton", "onlineRoundNumSwitch[0]", "settingsFinishedButton"}
                  : std::vector<std::string>{"joinRandomButton"});
}

// A player at the table: after a pause of its own it bids, passes, puts three cards back or plays one by touch,
// as a finger would; the result table it leaves with its next button. `away` players step away at once.
struct Human {
    double pauseMax = 0.8;
    bool away = false;
    double bidChance = 0.3;
    double nextAt = 0;
};

void TapCard(OnlineTable& t, size_t i, CardID card) {
    const auto look = t.App(i).TakeLook();
    for (const auto& c : look.cards)
        if (c.uid == static_cast<int>(card)) {
            t.App(i).Tap(c.rect[0] + std::min(c.rect[2] / 2, 24.0), c.rect[1] + 20);
            return;
        }
}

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
    const bool myBid = (s == States::Candidate || s == States::ForceCandidate) && table.TurnUid == me;
    if (myBid && IsOpen(t, i, "candidateDialog")) {
        t.Press(i, "declareButton");
        wait();
    } else if (myBid) {
        const bool forced = s == States::ForceCandidate;
        if (forced || rng.Value() < human.bidChance)
            t.Press(i, "candidateButton");
        else
            t.Press(i, "passButton");
        wait();
    } else if (s == States::ChangeCards && table.Napoleon == me) {
        const auto look = t.App(i).TakeLook();
        const int selected = static_cast<int>(
            std::count_if(look.cards.begin(), look.cards.end(), [](const auto& c) { return c.selected; }));
        if (selected == WidowSize) {
            t.Press(i, "discardButton");
        } else {
            const Hand& hand = table.Seats[static_cast<size_t>(me)].Cards;
            const CardID pick = hand[static_cast<size_t>(rng.Range(0, static_cast<int>(hand.size())))];
            const bool already = std::any_of(look.cards.begin(), look.cards.end(), [&](const auto& c) {
                return c.uid == static_cast<int>(pick) && c.selected;
            });
            if (!already) TapCard(t, i, pick);
        }
        wait();
    } else if (s == States::Select && table.TurnUid == me) {
        const auto legal = table.SelectableCards(me);
        if (!legal.empty()) TapCard(t, i, legal[static_cast<size_t>(rng.Range(0, static_cast<int>(legal.size())))]);
        wait();
    } else if (s == States::DispResult && t.Press(i, "nextRoundButton").empty()) {
        wait();
    }
}

// Two players in one room by touch, three computer seats: the same game to its end on both.
TEST(NapoleonOnline, TwoPlayersPlayOneRoomToTheEnd) {
    Rooms::LinkFaults faults;
    faults.MinDelaySeconds = 0.01;
    faults.MaxDelaySeconds = 0.12;
    OnlineTable t(7, faults);
    t.UseScene("Napoleon", nullptr);
    t.AddApp(11, "Aki");
    t.AddApp(12, "Ben", "ja");
    ASSERT_EQ(EnterRoom(t, 0, true), "");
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
        1500);
    ASSERT_TRUE(done) << "states " << VersusStateName(StateOf(t, 0)) << " / " << VersusStateName(StateOf(t, 1));
    EXPECT_EQ(LostCause(t, 0), 0);
    EXPECT_EQ(LostCause(t, 1), 0);
    EXPECT_EQ(Game(t, 0).Record().History(), Game(t, 1).Record().History());
    EXPECT_EQ(Game(t, 0).Record().FinalPoints(), Game(t, 1).Record().FinalPoints());
    const auto& h = Game(t, 0).Record().History();
    auto count = [&h](const char* prefix) {
        return std::count_if(h.begin(), h.end(), [prefix](const auto& l) { return l.rfind(prefix, 0) == 0; });
    };
    EXPECT_EQ(count("change "), 3) << "one exchange a round, whoever the Napoleon was";
    EXPECT_GT(count("bid "), 0);
    EXPECT_EQ(count("play "), 3 * TricksPerRound * SeatCount);
    int coms = 0;
    for (const auto& p : Game(t, 1).Seats().Players)
        coms += p->IsNet() && p->PlayerId < 0;
    EXPECT_EQ(coms, 3) << "a guest sees the computer seats as the master's";
}

// A declaration of twenty spades that nobody can outbid, made through the dialog with its lists set as a finger
// would set them.
void DeclareTwentySpades(OnlineTable& t, size_t i) {
    ASSERT_TRUE(t.PressWhenReady(i, "candidateButton"));
    ASSERT_TRUE(t.StepUntil([&] { return IsOpen(t, i, "candidateDialog"); }, 2));
    auto& controls = t.App(i).App().Scenes().Find("Napoleon")->Controls();
    controls.Find<Engine::DropDownControl>("suitDropdown").SetIndex(0);
    t.Step(0.1);
    const auto num = controls.Find<Engine::DropDownControl>("numDropdown");
    num.SetIndex(MaxCandidateNum - std::as_const(Game(t, i)).GetTable().GetCandidateMinNum(Suit::Spade));
    t.Step(0.1);
    ASSERT_TRUE(t.PressWhenReady(i, "declareButton"));
}

// In a room with the time limit the computer decides for a player who does nothing: a bid after 25 s with the
// declaration dialog still open (it closes with the turn), the exchange after 20 s with two cards marked (the
// marks go with it), a play after 10 s.
TEST(NapoleonOnline, TheComputerDecidesForAPlayerWhoseTimeRunsOut) {
    OnlineTable t(4);
    t.UseScene("Napoleon", nullptr);
    t.AddApp(41, "Ann");
    ASSERT_EQ(EnterRoom(t, 0, true), "");
    ASSERT_TRUE(t.PressWhenReady(0, "startButton"));
    const GameManager& g = Game(t, 0);
    const Table& table = g.GetTable();
    const int me = g.Seats().MyUid;
    auto myBid = [&] { return g.CurrentState() == States::Candidate && table.TurnUid == me; };
    ASSERT_TRUE(t.StepUntil(myBid, 30));
    ASSERT_TRUE(t.PressWhenReady(0, "candidateButton"));
    ASSERT_TRUE(t.StepUntil([&] { return IsOpen(t, 0, "candidateDialog"); }, 2));
    double began = t.Now();
    ASSERT_TRUE(t.StepUntil([&] { return !myBid(); }, 30));
    EXPECT_NEAR(t.Now() - began, ManPlayer::OnlineLimitTimeCandidate, 0.5);
    t.Step(0.5);
    EXPECT_FALSE(IsOpen(t, 0, "candidateDialog")) << "the dialog outlived the turn the computer answered";

    // The next rounds until this player bids first in a round, then twenty spades make it the Napoleon.
    ASSERT_TRUE(t.StepUntil(
        [&] {
            if (myBid() && !table.IsExistCandidate) return true;
            if (g.CurrentState() == States::DispResult) t.Press(0, "nextRoundButton");
            return false;
        },
        600));
    DeclareTwentySpades(t, 0);
    ASSERT_TRUE(t.StepUntil([&] { return g.CurrentState() == States::ChangeCards; }, 20));
    ASSERT_EQ(table.Napoleon, me);
    t.Step(0.5);
    for (int k = 0; k < 2; ++k) {
        TapCard(t, 0, table.Seats[static_cast<size_t>(me)].Cards[static_cast<size_t>(k)]);
        t.Step(0.2);
    }
    auto selected = [&] {
        const auto look = t.App(0).TakeLook();
        return std::count_if(look.cards.begin(), look.cards.end(), [](const auto& c) { return c.selected; });
    };
    ASSERT_EQ(selected(), 2);
    ASSERT_TRUE(t.StepUntil([&] { return g.CurrentState() != States::ChangeCards; }, 25));
    EXPECT_EQ(selected(), 0) << "cards stay framed after the computer put three back";

    auto myPlay = [&] { return g.CurrentState() == States::Select && table.TurnUid == me; };
    ASSERT_TRUE(t.StepUntil(myPlay, 20));
    began = t.Now();
    ASSERT_TRUE(t.StepUntil([&] { return !myPlay(); }, 15));
    EXPECT_NEAR(t.Now() - began, ManPlayer::OnlineLimitTimeSelect, 0.1);
}

// A game left for the room with the declaration dialog open, and again with the round table showing: neither
// stays over the room dialog.
TEST(NapoleonOnline, LeavingAGameForTheRoomClosesItsDialogs) {
    for (const char* dialog : {"candidateDialog", "processDialog"}) {
        SCOPED_TRACE(dialog);
        OnlineTable t(9);
        t.UseScene("Napoleon", nullptr);
        t.AddApp(91, "Ann");
        ASSERT_EQ(EnterRoom(t, 0, true), "");
        ASSERT_TRUE(t.PressWhenReady(0, "startButton"));
        const GameManager& g = Game(t, 0);
        const Table& table = g.GetTable();
        Engine::Random rng(3);
        Human human;
        human.pauseMax = 0.1;
        human.bidChance = 0;
        const bool bid = std::string(dialog) == "candidateDialog";
        ASSERT_TRUE(t.StepUntil(
            [&] {
                if (bid && g.CurrentState() == States::Candidate && table.TurnUid == table.MyUid) return true;
                if (!bid && g.CurrentState() == States::DispResult) return true;
                Act(t, 0, human, rng);
                return false;
            },
            300));
        if (bid) {
            ASSERT_TRUE(t.PressWhenReady(0, "candidateButton"));
            ASSERT_TRUE(t.StepUntil([&] { return IsOpen(t, 0, dialog); }, 2));
        }
        Game(t, 0).OnClickBackToHomeButton();
        ASSERT_TRUE(t.StepUntil([&] { return IsOpen(t, 0, "leaveRoomDialog"); }, 2));
        t.App(0).App().Scenes().Find("Napoleon")->Get<LeaveRoomDialog>()->onBackToRoom();
        ASSERT_TRUE(t.StepUntil([&] { return StateOf(t, 0) == States::Room; }, 5));
        t.Step(1);
        EXPECT_FALSE(IsOpen(t, 0, dialog)) << dialog << " still open over the room";
    }
}

// A bare client of the service joins app 0's room, and the game starts with it seated at `seat`.
void SeatRogue(OnlineTable& t, OnlineTable::Raw& rogue, int& seat) {
    ASSERT_TRUE(t.StepUntil([&] { return rogue.client.IsConnected(); }, 5));
    rogue.client.JoinRandomRoom({{"game", std::string("napoleon")}, {"private", false}});
    ASSERT_TRUE(t.StepUntil([&] { return rogue.joined; }, 5));
    rogue.client.SetPlayerProperties({{"ready", true}});
    ASSERT_TRUE(t.PressWhenReady(0, "startButton"));
    ASSERT_TRUE(t.StepUntil([&] { return StateOf(t, 0) == States::Sort; }, 20));
    for (const auto& p : Game(t, 0).Seats().Players)
        if (p->IsNet() && p->PlayerId > 0) seat = p->Uid;
    ASSERT_GE(seat, 0);
}

// A seated player whose client sends what the table does not allow: the game ends as a lost connection does once
// the move is taken. The master is the only app; the other player is a bare client of the service.
TEST(NapoleonOnline, ABidTheTableRefusesEndsTheGame) {
    OnlineTable t(3);
    t.UseScene("Napoleon", nullptr);
    t.AddApp(31, "Ann");
    ASSERT_EQ(EnterRoom(t, 0, true), "");
    auto& rogue = t.AddRaw("Rogue");
    int seat = -1;
    ASSERT_NO_FATAL_FAILURE(SeatRogue(t, rogue, seat));
    // Twelve in hearts under the line of thirteen: well formed, but no table takes it.
    CandidateMove low{false, {seat, Suit::Heart, 12, Suit::Spade, Rank::Ace}};
    rogue.client.RaiseEvent(EventCode::Candidate, WriteCandidate(seat, low));
    ASSERT_TRUE(t.PressWhenReady(0, "leaveTempButton"));
    EXPECT_TRUE(t.StepUntil([&] { return LostCause(t, 0) == Rooms::Cause::ProtocolError; }, 60));
    EXPECT_TRUE(t.StepUntil([&] { return StateOf(t, 0) == States::Title; }, 5));
}

// Pictures of Napoleon in rooms, for looking at: not run by default.
//
//     NAPOLEON_SHOTS=DIR napoleon_online_test --gtest_also_run_disabled_tests --gtest_filter=NapoleonOnline.DISABLED_*
TEST(NapoleonOnline, DISABLED_Pictures) {
    const char* dir = std::getenv("NAPOLEON_SHOTS");
    const std::string root = dir ? dir : "/tmp";
    const struct {
        const char* language;
        int width, height;
    } runs[] = {{"en", 640, 1136}, {"ja", 640, 1136}, {"en", 1080, 2400}, {"ja", 1536, 2048}};
    for (const auto& [language, width, height] : runs) {
        OnlineTable t(3);
        t.UseScene("Napoleon", nullptr);
        auto& me = t.AddApp(21, "Ann", language, width, height);
        t.AddApp(22, "Bartholomew-the-Magnificent", language);
        auto shot = [&](const std::string& what) {
            t.Step(0.4);
            me.Shot(root + "/Napoleon-online-" + what + "-" + language + "-" + std::to_string(width) + ".png");
        };
        // The other player's room has both listed rules on.
        ASSERT_TRUE(t.StepUntil([&] { return StateOf(t, 1) == States::Title; }, 5));
        ASSERT_TRUE(t.PressWhenReady(1, "onlineButton"));
        ASSERT_TRUE(t.StepUntil([&] { return StateOf(t, 1) == States::Lobby; }, 12));
        for (const char* p : {"createRoomButton", "onlineNapoleon20WinSwitch[0]", "onlineFirstTurnSameTwoSwitch[0]",
                              "settingsFinishedButton"})
            ASSERT_TRUE(t.PressWhenReady(1, p)) << p;
        ASSERT_TRUE(t.StepUntil([&] { return StateOf(t, 1) == States::Room; }, 12));
        ASSERT_TRUE(t.StepUntil([&] { return StateOf(t, 0) == States::Title; }, 5));
        ASSERT_TRUE(t.PressWhenReady(0, "onlineButton"));
        ASSERT_TRUE(t.StepUntil([&] { return StateOf(t, 0) == States::Lobby; }, 12));
        t.Step(1);
        shot("lobby");
        ASSERT_TRUE(t.PressWhenReady(0, "createRoomButton"));
        shot("settings");
        ASSERT_TRUE(t.PressWhenReady(0, "onlineFirstTurnSameTwoSwitch[0]"));
        shot("settings-rules");
        ASSERT_TRUE(t.PressWhenReady(0, "backButton"));
        ASSERT_TRUE(t.StepUntil([&] { return StateOf(t, 0) == States::Lobby; }, 5));
        ASSERT_TRUE(t.PressWhenReady(0, "joinRandomButton"));
        ASSERT_TRUE(t.StepUntil([&] { return StateOf(t, 0) == States::Room; }, 12));
        shot("room");
        ASSERT_TRUE(t.PressWhenReady(1, "startButton"));
        Engine::Random rng(9);
        Human other, mine;
        bool bidShot = false, playShot = false;
        ASSERT_TRUE(t.StepUntil(
            [&] {
                Act(t, 1, other, rng);
                const GameManager& g = Game(t, 0);
                const Table& table = g.GetTable();
                if (!bidShot && g.CurrentState() == States::Candidate && table.TurnUid == g.Seats().MyUid) {
                    t.Step(3);
                    shot("bid");
                    bidShot = true;
                }
                if (!playShot && g.CurrentState() == States::Select && table.TurnUid == g.Seats().MyUid &&
                    table.Trick() >= 3) {
                    t.Step(2);
                    shot("turn");
                    playShot = true;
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

// The exchange names no seat, so who sent it is checked when it is taken: a player who is not the Napoleon sends
// one (cards of its own hand, which no other Napoleon holds) and leaves; the master drops it, and the Napoleon's
// own exchange stands. Had it been taken for the Napoleon, the table would refuse it and the game end. A deal
// that nobody bids for, or that makes the sender the Napoleon, does not show it; the next seed is tried.
TEST(NapoleonOnline, AnExchangeFromAnyoneButTheNapoleonIsDropped) {
    bool shown = false;
    for (uint32_t seed = 1; seed < 20 && !shown; ++seed) {
        OnlineTable t(seed);
        t.UseScene("Napoleon", nullptr);
        t.AddApp(31, "Ann");
        ASSERT_EQ(EnterRoom(t, 0, true), "");
        auto& rogue = t.AddRaw("Rogue");
        int seat = -1;
        ASSERT_NO_FATAL_FAILURE(SeatRogue(t, rogue, seat));
        GameManager& g = Game(t, 0);
        const Table& table = std::as_const(g).GetTable();
        const Hand& own = table.Seats[static_cast<size_t>(seat)].Cards;
        rogue.client.RaiseEvent(EventCode::Candidate, WriteCandidate(seat, {true, {}}));
        rogue.client.RaiseEvent(EventCode::Change, WriteChange({{own[0], own[1], own[2]}}));
        t.Step(0.5);
        rogue.client.LeaveRoom();
        ASSERT_TRUE(t.PressWhenReady(0, "leaveTempButton"));
        ASSERT_TRUE(t.StepUntil(
            [&] { return g.CurrentState() == States::Select || g.CurrentState() == States::Title || table.Round > 1; },
            120));
        const auto& h = g.Record().History();
        const auto deals = std::count_if(h.begin(), h.end(), [](const auto& l) { return l.rfind("deal", 0) == 0; });
        if (deals != 1 || table.Napoleon == seat) continue;
        shown = true;
        EXPECT_EQ(LostCause(t, 0), 0);
        EXPECT_EQ(g.CurrentState(), States::Select);
    }
    EXPECT_TRUE(shown) << "no seed reached an exchange by another seat on the first deal";
}

// The seeded simulation over real Napoleon: two to five apps, the free seats computers; each app's player plays by
// touch after pauses of its own, or steps away and lets the computer play for it.
Testing::SimGame NapoleonGame() {
    static std::vector<Human> humans;
    auto g = Testing::VersusSimGame<GameManager>("Napoleon");
    g.minSeats = g.maxSeats = g.maxApps = SeatCount;
    g.rounds = {3};
    g.departureChance = 0.3;
    g.departureWindowSeconds = 150;
    g.createRoom = [](OnlineTable& t, size_t i, int, int) { return EnterRoom(t, i, true).empty(); };
    g.prepare = [](OnlineTable&, size_t i, Engine::Random& rng) {
        if (i == 0) humans.clear();
        humans.resize(i + 1);
        humans[i].pauseMax = 0.1 + rng.Value() * 1.5;
        humans[i].away = rng.Value() < 0.3;
        humans[i].bidChance = rng.Value() * 0.6;
    };
    g.act = [](OnlineTable& t, size_t i, Engine::Random& rng) { Act(t, i, humans[i], rng); };
    return g;
}

TEST(NapoleonOnline, EveryoneWhoStaysPlaysTheSameGameToItsEnd) {
    Testing::RunOnlineSeeds(NapoleonGame(), 3,
                            [](int seed, const std::string& why) { ADD_FAILURE() << "seed " << seed << ": " << why; });
}

}  // namespace
}  // namespace Tavirone::Napoleon
