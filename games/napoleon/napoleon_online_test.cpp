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
#include "tests/online/scenarios.h"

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
struct Human : Testing::TouchHuman {
    double bidChance = 0.3;
};

void Act(OnlineTable& t, size_t i, Human& human, Engine::Random& rng) {
    Testing::ActByTouch<GameManager>(t, i, human, rng, [&](GameManager& g) {
        const States s = g.CurrentState();
        const int me = g.Seats().MyUid;
        const Table& table = std::as_const(g).GetTable();
        const bool myBid = (s == States::Candidate || s == States::ForceCandidate) && table.TurnUid == me;
        if (myBid && IsOpen(t, i, "candidateDialog")) {
            t.Press(i, "declareButton");
        } else if (myBid) {
            const bool forced = s == States::ForceCandidate;
            if (forced || rng.Value() < human.bidChance)
                t.Press(i, "candidateButton");
            else
                t.Press(i, "passButton");
        } else if (s == States::ChangeCards && table.Napoleon == me) {
            Testing::ChooseCardsByTouch(t, i, table.Seats[static_cast<size_t>(me)].Cards, WidowSize, "discardButton",
                                        rng);
        } else if (s == States::Select && table.TurnUid == me) {
            const auto legal = table.SelectableCards(me);
            if (!legal.empty())
                Testing::TapCard(t, i, legal[static_cast<size_t>(rng.Range(0, static_cast<int>(legal.size())))]);
        } else {
            return false;
        }
        return true;
    });
}

const Testing::TouchGame<GameManager, Human> InRooms{"Napoleon", EnterRoom, Act};

// A newcomer joins the room in its second round, waits, and plays the next game.
TEST(NapoleonOnline, ANewcomerWaitsInARunningRoomForTheNextGame) {
    Testing::ANewcomerWaitsInARunningRoomForTheNextGame(InRooms);
}

// A master that runs five seconds of frames at once is not cut off as a flooder.
TEST(NapoleonOnline, AMasterCatchingUpOnFiveSecondsStaysConnected) {
    Testing::AMasterCatchingUpOnFiveSecondsStaysConnected(InRooms);
}

// Two players in one room by touch, three computer seats: the same game to its end on both.
TEST(NapoleonOnline, TwoPlayersPlayOneRoomToTheEnd) {
    Testing::TwoPlayersGame<GameManager, Human> own;
    own.maxSeconds = 1500;
    own.computerSeats = 3;
    own.then = [](OnlineTable& t, std::vector<Human>&, Engine::Random&) {
        const auto& h = Game(t, 0).Record().History();
        auto count = [&h](const char* prefix) {
            return std::count_if(h.begin(), h.end(), [prefix](const auto& l) { return l.rfind(prefix, 0) == 0; });
        };
        EXPECT_EQ(count("change "), 3) << "one exchange a round, whoever the Napoleon was";
        EXPECT_GT(count("bid "), 0);
        EXPECT_EQ(count("play "), 3 * TricksPerRound * SeatCount);
    };
    Testing::TwoPlayersPlayOneRoomToTheEnd(InRooms, own);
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
        Testing::TapCard(t, 0, table.Seats[static_cast<size_t>(me)].Cards[static_cast<size_t>(k)]);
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
    ASSERT_NO_FATAL_FAILURE(
        Testing::ExpectTheComputerDecidesAfter(t, myPlay, 20, ManPlayer::OnlineLimitTimeSelect, 0.1));
}

// A game left for the room with the declaration dialog open, and again with the round table showing: neither
// stays over the room dialog.
TEST(NapoleonOnline, LeavingAGameForTheRoomClosesItsDialogs) {
    Human human;
    human.pauseMax = 0.1;
    human.bidChance = 0;
    {
        SCOPED_TRACE("candidateDialog");
        Testing::LeavingTheGameForTheRoomCloses(
            InRooms, "candidateDialog", human,
            [](OnlineTable& t) {
                const GameManager& g = Game(t, 0);
                return g.CurrentState() == States::Candidate && g.GetTable().TurnUid == g.GetTable().MyUid;
            },
            [](OnlineTable& t) {
                ASSERT_TRUE(t.PressWhenReady(0, "candidateButton"));
                ASSERT_TRUE(t.StepUntil([&] { return IsOpen(t, 0, "candidateDialog"); }, 2));
            });
    }
    {
        SCOPED_TRACE("processDialog");
        Testing::LeavingTheGameForTheRoomCloses(InRooms, "processDialog", human,
                                                [](OnlineTable& t) { return StateOf(t, 0) == States::DispResult; });
    }
}

// A bare client of the service joins app 0's room, and the game starts with it seated at `seat`.
void SeatRogue(OnlineTable& t, OnlineTable::Raw& rogue, int& seat) {
    Testing::SeatRogue<GameManager>(
        t, rogue, InRooms.Key(), [&] { return StateOf(t, 0) == States::Sort; }, 20, seat);
}

// A seated player whose client sends what the table does not allow: the game ends as a lost connection does once
// the move is taken. The master is the only app; the other player is a bare client of the service.
TEST(NapoleonOnline, ABidTheTableRefusesEndsTheGame) {
    Testing::RefusedMove<GameManager> own;
    own.started = [](OnlineTable& t) { return StateOf(t, 0) == States::Sort; };
    own.cheat = [](OnlineTable& t, OnlineTable::Raw& rogue, int seat) {
        // Twelve in hearts under the line of thirteen: well formed, but no table takes it.
        CandidateMove low{false, {seat, Suit::Heart, 12, Suit::Spade, Rank::Ace}};
        rogue.client.RaiseEvent(EventCode::Candidate, WriteCandidate(seat, low));
        if (!t.PressWhenReady(0, "leaveTempButton")) {
            ADD_FAILURE() << "no away button";
            return false;
        }
        return true;
    };
    own.endWithin = 60;
    Testing::AMoveTheTableRefusesEndsTheGame(InRooms, own);
}

// Pictures of Napoleon in rooms, for looking at: not run by default.
//
//     NAPOLEON_SHOTS=DIR napoleon_online_test --gtest_also_run_disabled_tests --gtest_filter=NapoleonOnline.DISABLED_*
TEST(NapoleonOnline, DISABLED_Pictures) {
    Testing::RoomPicturesGame<GameManager, Human> own;
    // The other player's room has both listed rules on.
    own.otherRoom = [](OnlineTable& t, size_t i) {
        return t.EnterRoomBy(i, {"createRoomButton", "onlineNapoleon20WinSwitch[0]", "onlineFirstTurnSameTwoSwitch[0]",
                                 "settingsFinishedButton"});
    };
    own.settings = {{{}, "settings"}, {{"onlineFirstTurnSameTwoSwitch[0]"}, "settings-rules"}};
    own.shots = {{"bid", 3,
                  [](OnlineTable&, const GameManager& g) {
                      return g.CurrentState() == States::Candidate && g.GetTable().TurnUid == g.Seats().MyUid;
                  }},
                 {"turn", 2, [](OnlineTable&, const GameManager& g) {
                      return g.CurrentState() == States::Select && g.GetTable().TurnUid == g.Seats().MyUid &&
                             g.GetTable().Trick() >= 3;
                  }}};
    Testing::RoomPictures(InRooms, own);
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
    auto g = Testing::TouchSimGame<GameManager, Human>(
        InRooms, 1.5, [](Human& h, Engine::Random& rng) { h.bidChance = rng.Value() * 0.6; });
    g.minSeats = g.maxSeats = g.maxApps = SeatCount;
    g.rounds = {3};
    g.departureChance = 0.3;
    g.departureWindowSeconds = 150;
    return g;
}

TEST(NapoleonOnline, EveryoneWhoStaysPlaysTheSameGameToItsEnd) {
    Testing::ExpectEveryoneWhoStaysPlaysTheSameGame(NapoleonGame(), 3);
}

}  // namespace
}  // namespace Tavirone::Napoleon
