// The room layer's rules, in-process: the toy game's apps, played by touch, on one real rooms service.

#include <gtest/gtest.h>

#include "core/online/room_protocol.h"
#include "tests/online/sim.h"

namespace Tavirone::Testing {
namespace {

using Toy::States;

std::string Term(Harness& h, const char* key) {
    return h.App().Texts().Text(key);
}
std::string TextOf(Harness& h, const std::string& name) {
    const auto look = h.TakeLook();
    const auto* t = look.Text(name);
    return t ? t->text : std::string("<none>");
}
bool DialogOpen(Harness& h, const std::string& name) {
    const auto look = h.TakeLook();
    return std::find(look.dialogs.begin(), look.dialogs.end(), name) != look.dialogs.end();
}

Online::RoomShape ToyShape() {
    Online::RoomShape s;
    s.gameId = "toy";
    s.minSeats = 2;
    s.maxSeats = 6;
    s.roundChoices = {2, 3};
    s.nowRoundAtCreation = true;
    s.comProfileCount = 6;
    return s;
}

TEST(RoomProtocol, RoomsWithAMissingMistypedOrOutOfRangePropertyAreRefused) {
    std::vector<std::string> listed;
    const auto good = Online::MakeRoomProperties(ToyShape(), "Ann", false, true, 4, 3, listed);
    ASSERT_TRUE(Online::ReadRoomInfo(good, ToyShape(), true));
    EXPECT_EQ(Online::ReadRoomInfo(good, ToyShape(), true)->seatCount, 4);
    EXPECT_EQ(std::count(listed.begin(), listed.end(), "limittime"), 0);
    struct Case {
        const char* key;
        Rooms::PropertyValue value;
        bool erase;
    };
    const Case cases[] = {
        {"pnum", int32_t(7), false},
        {"pnum", int32_t(1), false},
        {"pnum", std::string("4"), false},
        {"rnum", int32_t(4), false},
        {"nowr", int32_t(0), false},
        {"nowr", int32_t(4), false},
        {"game", std::string("hearts"), false},
        {"private", int32_t(0), false},
        {"disp", {}, true},
        {"playing", {}, true},
        {"limittime", {}, true},
    };
    for (const auto& c : cases) {
        auto props = good;
        if (c.erase)
            props.erase(c.key);
        else
            props[c.key] = c.value;
        EXPECT_FALSE(Online::ReadRoomInfo(props, ToyShape(), true)) << c.key;
    }
    auto lobbyRecord = good;
    lobbyRecord.erase("limittime");  // a lobby record never lists it
    EXPECT_TRUE(Online::ReadRoomInfo(lobbyRecord, ToyShape(), false));

    // Rooms that show no round: "nowr" is not read, neither before the first game nor once a round is written.
    auto roundless = ToyShape();
    roundless.roundChoices.clear();
    roundless.nowRoundAtCreation = false;
    auto plain = Online::MakeRoomProperties(roundless, "Ann", false, true, 4, -1, listed);
    EXPECT_EQ(plain.count("nowr"), 0u);
    EXPECT_TRUE(Online::ReadRoomInfo(plain, roundless, true));
    plain["nowr"] = int32_t(3);
    EXPECT_TRUE(Online::ReadRoomInfo(plain, roundless, true)) << "a round written there by another build";
}

TEST(RoomProtocol, SeatingsAndDealsAreCheckedWhereTheyEnter) {
    const auto shape = ToyShape();
    const std::vector<Online::SeatInfo> seats = {{false, 3}, {true, 5}, {false, 1}};
    EXPECT_EQ(Online::DecodeSeating(Online::EncodeSeating(seats), 3, shape, {}), seats);
    auto twice = Online::EncodeSeating({{false, 3}, {false, 3}, {true, 0}});
    EXPECT_FALSE(Online::DecodeSeating(twice, 3, shape, {}));
    EXPECT_FALSE(Online::DecodeSeating(Online::EncodeSeating({{false, 3}, {true, 6}}), 2, shape, {}));
    EXPECT_FALSE(Online::DecodeSeating(Online::EncodeSeating({{false, 0}, {true, 1}}), 2, shape, {}));
    EXPECT_FALSE(Online::DecodeSeating(Online::EncodeSeating(seats), 4, shape, {}));  // a seat is missing
    auto extra = Online::EncodeSeating(seats);
    extra["duid"] = uint8_t(1);
    EXPECT_FALSE(Online::DecodeSeating(extra, 3, shape, {}));
    EXPECT_TRUE(Online::DecodeSeating(extra, 3, shape, {"duid"}));

    EXPECT_EQ(Online::DecodeDeal(Online::EncodeDeal({2, 0, 1}), 3), (std::vector<int>{2, 0, 1}));
    EXPECT_FALSE(Online::DecodeDeal(Online::EncodeDeal({2, 2, 1}), 3));
    EXPECT_FALSE(Online::DecodeDeal(Online::EncodeDeal({0, 3, 1}), 3));
    auto gap = Online::EncodeDeal({0, 1, 2});
    gap.erase("1");
    gap["5"] = uint8_t(1);
    EXPECT_FALSE(Online::DecodeDeal(gap, 3));

    // Several seats' cards in one move: seats may be absent or hold fewer than the most, places have no gaps.
    auto key = [](int seat, int k) { return "c" + std::to_string(seat) + std::to_string(k); };
    const std::map<int, std::vector<int>> cards = {{0, {5, 9}}, {2, {7}}};
    EXPECT_EQ(Online::ReadSeatCards(Online::WriteSeatCards(cards, key), 4, 2, 52, key), cards);
    auto second = Online::WriteSeatCards({{1, {3, 4}}}, key);
    second.erase("c10");
    EXPECT_FALSE(Online::ReadSeatCards(second, 4, 2, 52, key)) << "a second card without a first";
    EXPECT_FALSE(Online::ReadSeatCards(Online::WriteSeatCards({{1, {3, 4, 8}}}, key), 4, 2, 52, key));
    EXPECT_FALSE(Online::ReadSeatCards(Online::WriteSeatCards({{4, {3}}}, key), 4, 2, 52, key)) << "no seat 4";
    EXPECT_FALSE(Online::ReadSeatCards(Online::WriteSeatCards({{1, {52}}}, key), 4, 2, 52, key));
}

// Cards that belong to no seat (a widow's), and the first dealer in the seating.
TEST(RoomProtocol, SeatlessCardsAndTheFirstDealerAreReadBackOrRefused) {
    auto key = [](int k) { return "c" + std::to_string(k); };
    const auto written = Online::WriteCards({7, 52, 0}, key);
    EXPECT_EQ(Online::ReadCards(written, 3, 53, key), (std::vector<int>{7, 52, 0}));
    auto with = [&](const std::string& k, Rooms::EventValue v) {
        Rooms::EventPayload p = written;
        p[k] = v;
        return p;
    };
    for (const auto& bad : {with("c1", std::uint8_t{53}), with("c1", std::uint8_t{7}), with("c2", true),
                            with("c3", std::uint8_t{9}), with("seat", std::uint8_t{1})})
        EXPECT_FALSE(Online::ReadCards(bad, 3, 53, key));
    EXPECT_FALSE(Online::ReadCards(Online::WriteCards({7, 52}, key), 3, 53, key)) << "one card short";

    Rooms::EventPayload seating;
    Online::WriteFirstDealer(seating, 2);
    EXPECT_EQ(Online::ReadFirstDealer(seating, 4), 2);
    EXPECT_FALSE(Online::ReadFirstDealer(seating, 2)) << "seat 2 of two seats";
    EXPECT_FALSE(Online::ReadFirstDealer({{"duid", true}}, 4));
    EXPECT_FALSE(Online::ReadFirstDealer({}, 4));
}

TEST(OnlineLayer, TheMasterAloneStartsAndPlaysAgainstTheComputer) {
    OnlineTable table(1);
    table.AddApp(11, "Alone");
    ASSERT_TRUE(table.CreateRoom(0, 4));
    ASSERT_TRUE(table.PressWhenReady(0, "startButton"));
    ASSERT_TRUE(table.StepUntil([&] { return table.Game(0).gamesFinished == 1; }, 200));
    EXPECT_EQ(table.Game(0).finalPoints.size(), 4u);
    EXPECT_TRUE(table.InState(0, States::Room));
}

TEST(OnlineLayer, TheTimeLimitLetsTheComputerPlayForASlowHuman_AwayItPlaysAtOnce) {
    OnlineTable table(18);
    auto& h = table.AddApp(181, "Slow");
    ASSERT_TRUE(table.CreateRoom(0, 3));  // the time limit is on unless a private room turns it off
    ASSERT_TRUE(table.PressWhenReady(0, "startButton"));
    auto& game = table.Game(0);
    ASSERT_TRUE(table.StepUntil([&] { return table.InState(0, States::TurnManager); }, 10));
    game.maxHumanPause = 1000;
    const double start = table.Now();
    ASSERT_TRUE(table.StepUntil([&] { return table.InState(0, States::DispResult); }, 60));
    // Three plays of its own at most, each after its limit: the bar ran and the computer chose.
    EXPECT_LE(table.Now() - start, 3 * (Toy::PlayLimitSeconds + 0.5));
    EXPECT_GE(table.Now() - start, Toy::PlayLimitSeconds);
    ASSERT_TRUE(table.PressWhenReady(0, "leaveTempButton"));
    table.Step(0.1);
    EXPECT_EQ(h.TakeLook().Control("leaveTempButton")->text, Term(h, "10037"));
    // Away: every decision is the computer's and the results do not wait.
    ASSERT_TRUE(table.StepUntil([&] { return game.gamesFinished == 1; }, 5));
}

TEST(OnlineLayer, StartNeedsEveryoneReady_AFullReadyRoomStartsByItself) {
    OnlineTable table(2);
    table.AddApp(21, "Host");
    table.AddApp(22, "Guest");
    table.AddApp(23, "Third");
    ASSERT_TRUE(table.CreateRoom(0, 3));
    ASSERT_TRUE(table.JoinRandom(1));
    table.Step(0.5);
    // A player that is not ready keeps the start button from being pressed.
    {
        Engine::App::Scope scope(table.App(1).App());
        table.Game(1).Client().SetIsReady(false);
    }
    table.Step(0.5);
    EXPECT_NE(table.Press(0, "startButton").find("disabled"), std::string::npos);
    EXPECT_FALSE(table.App(1).TakeLook().Control("startButton"));  // only the master has one
    {
        Engine::App::Scope scope(table.App(1).App());
        table.Game(1).Client().SetIsReady(true);
    }
    // The third fills the room: everyone ready, it starts with nobody pressing.
    ASSERT_TRUE(table.JoinRandom(2));
    ASSERT_TRUE(
        table.StepUntil([&] { return table.Game(0).inGame && table.Game(1).inGame && table.Game(2).inGame; }, 10));
    EXPECT_EQ(table.Game(2).Client().Seats().size(), 3u);
}

TEST(OnlineLayer, APrivateRoomTakesOnlyItsPassword) {
    OnlineTable table(3);
    table.AddApp(31, "Host");
    table.AddApp(32, "Guest");
    ASSERT_TRUE(table.GoOnline(0));
    ASSERT_TRUE(table.PressWhenReady(0, "createRoomButton"));
    ASSERT_TRUE(table.PressWhenReady(0, "privateSwitch[0]"));
    table.Step(0.2);
    ASSERT_EQ(table.Press(0, "passwordInputField"), "");
    ASSERT_EQ(table.App(0).Type("s3cret"), "");
    ASSERT_TRUE(table.PressWhenReady(0, "settingsFinishedButton"));
    ASSERT_TRUE(table.StepUntil([&] { return table.InState(0, States::Room); }, 10));

    ASSERT_TRUE(table.GoOnline(1));
    table.Step(1);  // the lobby's batch
    const auto look = table.App(1).TakeLook();
    ASSERT_TRUE(look.Control("joinButton")) << "no row for the private room";
    ASSERT_TRUE(table.PressWhenReady(1, "joinButton"));
    ASSERT_TRUE(table.StepUntil([&] { return DialogOpen(table.App(1), "passwordDialog"); }, 2));
    table.Step(0.3);
    ASSERT_EQ(table.Press(1, "joinPasswordField"), "");
    ASSERT_EQ(table.App(1).Type("guess"), "");
    ASSERT_TRUE(table.PressWhenReady(1, "okButton"));
    ASSERT_TRUE(table.StepUntil([&] { return DialogOpen(table.App(1), "commonSimpleDialog"); }, 5));
    table.Step(0.3);
    EXPECT_EQ(TextOf(table.App(1), "messageText"), Term(table.App(1), "10022"));
    EXPECT_TRUE(DialogOpen(table.App(1), "passwordDialog"));
    EXPECT_TRUE(table.InState(1, States::Lobby));
    ASSERT_TRUE(table.PressWhenReady(1, "okButton"));  // the message
    table.Step(1.5);                                   // a wrong guess slows the next one down
    ASSERT_EQ(table.Press(1, "joinPasswordField"), "");
    ASSERT_EQ(table.App(1).Type("s3cret"), "");
    ASSERT_TRUE(table.PressWhenReady(1, "okButton"));
    ASSERT_TRUE(table.StepUntil([&] { return table.InState(1, States::Room); }, 5));
    EXPECT_FALSE(DialogOpen(table.App(1), "passwordDialog"));
}

TEST(OnlineLayer, ARoomWithABadPropertyGetsNoRowAndIsLeftWhenJoinedAtRandom) {
    OnlineTable table(4);
    table.AddApp(41, "Guest");
    auto& raw = table.AddRaw("Odd");
    table.Step(0.5);
    std::vector<std::string> listed;
    auto props = Online::MakeRoomProperties(ToyShape(), "Odd", false, true, 4, 2, listed);
    props["rnum"] = int32_t(99);
    props["rounds"] = int32_t(99);
    listed.push_back("rounds");
    ASSERT_TRUE(raw.client.CreateRoom(props, listed, 4));
    ASSERT_TRUE(table.GoOnline(0));
    table.Step(1);
    EXPECT_FALSE(table.App(0).TakeLook().Control("joinButton"));
    ASSERT_TRUE(table.PressWhenReady(0, "joinRandomButton"));
    ASSERT_TRUE(table.StepUntil([&] { return DialogOpen(table.App(0), "errorDialog"); }, 5));
    table.Step(0.3);
    EXPECT_EQ(TextOf(table.App(0), "messageText"), Term(table.App(0), "10026"));
    table.Step(1);
    EXPECT_EQ(raw.client.CurrentRoom()->Players.size(), 1u);  // the guest left again
    EXPECT_FALSE(table.App(0).TakeLook().Control("loadingWindow"));
}

TEST(OnlineLayer, ALostConnectionClosesEveryOnlineDialogAndReturnsToTheTitle) {
    OnlineTable table(5);
    table.AddApp(51, "Host");
    table.AddApp(52, "Guest");
    ASSERT_TRUE(table.CreateRoom(0, 2));
    ASSERT_TRUE(table.JoinRandom(1));
    ASSERT_TRUE(table.StepUntil([&] { return table.Game(1).inGame; }, 10));
    // The leave-room dialog is up when the link drops.
    ASSERT_TRUE(table.PressWhenReady(1, "backToTitleButton"));
    ASSERT_TRUE(table.StepUntil([&] { return DialogOpen(table.App(1), "leaveRoomDialog"); }, 2));
    // Something of the game still waits and moves: it must stop, not act on the emptied table.
    bool leftoverRan = false;
    {
        Engine::App::Scope scope(table.App(1).App());
        auto& game = table.Game(1);
        game.StartRoutine([](bool& ran) -> Engine::Routine {
            co_await Engine::WaitSeconds(1);
            ran = true;
        }(leftoverRan));
        auto sprite = game.GetScene().Sprites().Create();
        table.App(1).App().Tweens().Move(sprite, {100, 0, 0},
                                         {.duration = 3, .onComplete = [&] { leftoverRan = true; }});
    }
    table.Cut(1);
    ASSERT_TRUE(table.StepUntil([&] { return table.InState(1, States::Title); }, 5));
    table.Step(0.5);
    const auto look = table.App(1).TakeLook();
    EXPECT_EQ(look.dialogs, (std::vector<std::string>{"connectionErrorDialog"}));
    EXPECT_EQ(TextOf(table.App(1), "titleText"), Term(table.App(1), "10033"));
    EXPECT_EQ(TextOf(table.App(1), "messageText"), Term(table.App(1), "10034"));
    EXPECT_FALSE(look.Control("leaveTempButton"));
    table.Step(3);
    EXPECT_FALSE(leftoverRan);
    EXPECT_EQ(table.App(1).App().Tweens().PlayingCount(), 0);
    // Outside a room the back button opens no leave-room dialog (a play-only control may still show on the title).
    {
        Engine::App::Scope scope(table.App(1).App());
        table.Game(1).OnClickBackButton();
    }
    table.Step(0.3);
    EXPECT_FALSE(DialogOpen(table.App(1), "leaveRoomDialog"));
    // The host carries on alone and finishes against the computer.
    ASSERT_TRUE(table.StepUntil([&] { return table.Game(0).gamesFinished == 1; }, 200));
}

TEST(OnlineLayer, AnUnreachableServerGivesTheConnectionErrorWithinTenSeconds) {
    OnlineTable table(6);
    table.AddApp(61, "Alone");
    table.Network().SetReachable(false);
    ASSERT_TRUE(table.PressWhenReady(0, "onlineButton"));
    const double start = table.Now();
    ASSERT_TRUE(table.StepUntil([&] { return DialogOpen(table.App(0), "connectionErrorDialog"); }, 12));
    EXPECT_LE(table.Now() - start, 10);
    EXPECT_TRUE(table.InState(0, States::Title));
    // It never connected, so it says so rather than that a connection was lost.
    table.Step(0.5);
    EXPECT_EQ(TextOf(table.App(0), "messageText"), Term(table.App(0), "OnlineConnectFailed"));
    EXPECT_FALSE(table.App(0).TakeLook().Control("loadingWindow"));
}

// Ten rooms and more read r1, r2 … r10, r11 as they were made; a changed room keeps its place, a closed one goes.
TEST(OnlineLayer, TheLobbyListsRoomsInTheOrderTheyWereMade) {
    LobbyDialog lobby;
    std::vector<Rooms::RoomRecord> made;
    for (int i = 1; i <= 11; ++i) {
        Rooms::RoomRecord r;
        r.Name = "r" + std::to_string(i);
        made.push_back(r);
    }
    lobby.UpdateCachedRoomList(made);
    Rooms::RoomRecord changed = made[1], closed = made[4];
    changed.PlayerCount = 3;
    closed.Removed = true;
    lobby.UpdateCachedRoomList({changed, closed});
    EXPECT_EQ(lobby.CachedNames(),
              (std::vector<std::string>{"r1", "r2", "r3", "r4", "r6", "r7", "r8", "r9", "r10", "r11"}));
    Rooms::RoomRecord again = made[4];
    lobby.UpdateCachedRoomList({again});
    EXPECT_EQ(lobby.CachedNames().back(), "r5");
}

TEST(OnlineLayer, TheLobbyIsEmptiedOnJoiningAndOnDisconnectionAndBuiltAnewOnEntering) {
    OnlineTable table(7);
    table.AddApp(71, "Host");
    table.AddApp(72, "Guest");
    ASSERT_TRUE(table.CreateRoom(0, 3));
    ASSERT_TRUE(table.GoOnline(1));
    table.Step(1);
    auto* lobby = table.App(1).App().Scenes().Find("Toy")->Get<LobbyDialog>();
    EXPECT_EQ(lobby->RowCount(), 1u);
    ASSERT_TRUE(table.PressWhenReady(1, "joinButton"));
    ASSERT_TRUE(table.StepUntil([&] { return table.InState(1, States::Room); }, 5));
    EXPECT_EQ(lobby->CachedCount(), 0u);
    EXPECT_EQ(lobby->RowCount(), 0u);
    // Back in the lobby, the rows are there again: the room still exists.
    ASSERT_TRUE(table.PressWhenReady(1, "leaveButton"));
    ASSERT_TRUE(table.StepUntil([&] { return table.InState(1, States::Lobby); }, 5));
    table.Step(1);
    EXPECT_EQ(lobby->RowCount(), 1u);
    table.Cut(1);
    ASSERT_TRUE(table.StepUntil([&] { return table.InState(1, States::Title); }, 5));
    EXPECT_EQ(lobby->CachedCount(), 0u);
    EXPECT_EQ(lobby->RowCount(), 0u);
}

// Three players; the first is master. Plays until `ready`, then cuts the master.
struct ThreeAtTable {
    OnlineTable table;
    explicit ThreeAtTable(uint64_t seed) : table(seed) {
        for (int i = 0; i < 3; ++i)
            table.AddApp(static_cast<uint32_t>(seed * 10 + i), "P" + std::to_string(i));
    }
    bool Start(int rounds = 2) {
        return table.CreateRoom(0, 3, rounds) && table.JoinRandom(1) && table.JoinRandom(2) &&
               table.StepUntil([&] { return table.Game(1).inGame && table.Game(2).inGame; }, 10);
    }
    bool FinishTogether(size_t a, size_t b) {
        return table.StepUntil([&] { return table.Game(a).gamesFinished && table.Game(b).gamesFinished; }, 300);
    }
};

TEST(OnlineLayer, ASlowClientKeepsTheMovesOfItsDealWhenTheNextDealArrives) {
    ThreeAtTable t(8);
    ASSERT_TRUE(t.Start());
    auto& slow = t.table.Game(1);
    // Held back once it has played its last card of the first round while another still has to play.
    ASSERT_TRUE(t.table.StepUntil(
        [&] {
            int mine = 0, plays = 0;
            for (const auto& l : slow.log) {
                if (l.rfind("play", 0) != 0) continue;
                ++plays;
                mine += l.rfind("play " + std::to_string(slow.Client().MySeat()) + " ", 0) == 0;
            }
            return mine == Toy::CardsEach && plays < 3 * Toy::CardsEach;
        },
        60));
    t.table.Hold(1, true);
    ASSERT_TRUE(
        t.table.StepUntil([&] { return t.table.InState(0, States::ChangeCards); }, 30));  // the next deal is out
    t.table.Step(1);
    t.table.Hold(1, false);
    ASSERT_TRUE(t.FinishTogether(0, 1));
    EXPECT_EQ(t.table.Game(0).log, slow.log);
    EXPECT_EQ(t.table.Game(2).log, slow.log);
}

TEST(OnlineLayer, ANewMasterFirstUsesTheMovesThatArrivedForASeatWhosePlayerLeft_ElseDecidesAndSendsThem) {
    // The master passes before it goes (its pass must be used), or goes before passing (the next master decides
    // the pass and must send it, or the third waits for ever).
    for (uint64_t seed : {9, 10, 11, 15, 16}) {
        ThreeAtTable t(seed);
        t.table.Game(0).maxHumanPause = 0.1;
        ASSERT_TRUE(t.Start());
        // The next master is held in the first round's result while the master passes in the second, then leaves.
        ASSERT_TRUE(t.table.StepUntil([&] { return t.table.InState(1, States::DispResult); }, 120));
        if (seed >= 15) t.table.Game(0).maxHumanPause = 1000;
        t.table.Hold(1, true);
        ASSERT_TRUE(t.table.StepUntil([&] { return t.table.InState(0, States::ChangeCards); }, 30));
        t.table.Step(0.5);
        t.table.Cut(0);
        t.table.Step(0.2);
        t.table.Hold(1, false);
        ASSERT_TRUE(t.FinishTogether(1, 2)) << seed;
        EXPECT_TRUE(t.table.Game(1).Client().IsMaster());
        EXPECT_EQ(t.table.Game(1).log, t.table.Game(2).log) << seed;
        EXPECT_EQ(t.table.Game(1).finalPoints, t.table.Game(2).finalPoints) << seed;
    }
}

TEST(OnlineLayer, OnlyTheMastersSeatingCounts_AndOneWithoutThisClientLeavesItInTheRoom) {
    OnlineTable table(17);
    auto& master = table.AddRaw("Master");
    auto& other = table.AddRaw("Other");
    table.AddApp(171, "Guest");
    table.Step(0.5);
    std::vector<std::string> listed;
    auto props = Online::MakeRoomProperties(ToyShape(), "Master", false, true, 3, 2, listed);
    props["rounds"] = int32_t(2);
    props["slow"] = false;
    ASSERT_TRUE(master.client.CreateRoom(props, listed, 3));
    ASSERT_TRUE(table.StepUntil([&] { return master.joined; }, 5));
    ASSERT_TRUE(other.client.JoinRandomRoom({{"game", std::string("toy")}}));
    ASSERT_TRUE(table.StepUntil([&] { return other.joined; }, 5));
    ASSERT_TRUE(table.JoinRandom(0));
    const int guest = table.Game(0).Client().LocalNumber();
    const auto deal = Online::EncodeDeal([] {
        std::vector<int> order(52);
        for (int i = 0; i < 52; ++i)
            order[i] = 51 - i;
        return order;
    }());
    // A seating naming the guest, from somebody who is not the master, is nothing.
    other.client.RaiseEvent(1, Online::EncodeSeating({{false, guest}, {true, 0}, {true, 1}}));
    other.client.RaiseEvent(2, deal);
    table.Step(1);
    EXPECT_FALSE(table.Game(0).Client().IsReceiveInitInfo);
    EXPECT_TRUE(table.InState(0, States::Room));
    // The master's seating without the guest: it stays in the room, and the game's deal is dropped too.
    master.client.RaiseEvent(1, Online::EncodeSeating({{false, 1}, {false, 2}, {true, 0}}));
    master.client.RaiseEvent(2, deal);
    table.Step(1);
    EXPECT_FALSE(table.Game(0).Client().IsReceiveInitInfo);
    EXPECT_FALSE(table.Game(0).Client().IsReceiveDealInfo());
    EXPECT_TRUE(table.InState(0, States::Room));
    // The next one names it: with its deal, the guest starts.
    master.client.RaiseEvent(1, Online::EncodeSeating({{false, 1}, {true, 2}, {false, guest}}));
    master.client.RaiseEvent(2, deal);
    ASSERT_TRUE(table.StepUntil([&] { return !table.Game(0).log.empty(); }, 2));
    EXPECT_EQ(table.Game(0).Client().MySeat(), 2);
    EXPECT_EQ(table.Game(0).log.front().rfind("deal 51 50 49", 0), 0u);
}

// Answers every hello with a rejection, as a server of another protocol version does.
struct RejectingTransport : Rooms::ITransport {
    Rooms::Client* client = nullptr;
    void Open(const std::string&) override { client->TransportOpened(); }
    void Send(const std::string&) override {
        client->TransportReceived(Rooms::Encode(Rooms::ServerMessage{Rooms::Down::Rejected{"Please update the app."}}));
    }
    void Close() override {}
    double Now() const override { return 0; }
};

TEST(OnlineLayer, ARejectedAuthenticationShowsTheServersWordsAndHidesTheLoadingWindow) {
    HarnessOptions o;
    o.scene = "Toy";
    o.registry = &Toy::Registry();
    o.roomsFactory = [](const std::string&) {
        auto c = std::make_unique<Rooms::Connection>();
        auto t = std::make_unique<RejectingTransport>();
        c->client = std::make_unique<Rooms::Client>(*t, "memory://rooms");
        t->client = c->client.get();
        c->transport = std::move(t);
        return c;
    };
    Harness h(o);
    ASSERT_EQ(h.Press("onlineButton"), "");
    ASSERT_TRUE(h.StepUntil([&] { return DialogOpen(h, "errorDialog"); }, 3));
    h.Step(0.3);
    EXPECT_EQ(TextOf(h, "messageText"), "Please update the app.");
    EXPECT_FALSE(h.TakeLook().Control("loadingWindow"));
    auto& game = *h.App().Scenes().Find("Toy")->Get<Toy::GameManager>();
    EXPECT_EQ(game.CurrentState(), States::Title);
    EXPECT_FALSE(game.Room().IsConnecting());
}

TEST(OnlineLayer, AMasterThatLeavesJustAfterStartingLeavesAGameTheOthersStartAndFinish) {
    ThreeAtTable t(12);
    ASSERT_TRUE(t.table.CreateRoom(0, 3) && t.table.JoinRandom(1));
    // Everyone holds still while the third fills the room; the master seats, deals and is gone.
    t.table.Hold(1, true);
    ASSERT_TRUE(t.table.JoinRandom(2));
    t.table.Hold(2, true);
    ASSERT_TRUE(
        t.table.StepUntil([&] { return t.table.Game(0).inGame && t.table.InState(0, States::ChangeCards); }, 10));
    t.table.Cut(0);
    t.table.Step(0.3);
    t.table.Hold(1, false);
    t.table.Hold(2, false);
    ASSERT_TRUE(t.FinishTogether(1, 2));
    EXPECT_EQ(t.table.Game(1).log, t.table.Game(2).log);
    EXPECT_EQ(t.table.Game(1).log.front().rfind("deal", 0), 0u);
    // The old master's seat came with an empty name and was taken by the computer.
    const auto& seats = t.table.Game(1).Client().Seats();
    EXPECT_TRUE(std::any_of(seats.begin(), seats.end(), [](const OnlineSeat& s) {
        return s.playerNumber > 0 && s.name.empty() && s.type == Online::SeatType::Com;
    }));
}

TEST(OnlineLayer, ALateJoinerWaitsForAGameThatSeatsIt_AndAMasterInTheRoomClearsPlaying) {
    OnlineTable table(13);
    table.AddApp(131, "Host");
    table.AddApp(132, "Guest");
    table.AddApp(133, "Late");
    ASSERT_TRUE(table.CreateRoom(0, 3));
    ASSERT_TRUE(table.JoinRandom(1));
    ASSERT_TRUE(table.PressWhenReady(0, "startButton"));
    ASSERT_TRUE(table.StepUntil([&] { return table.Game(1).inGame; }, 10));
    ASSERT_TRUE(table.JoinRandom(2));
    table.Step(0.5);
    EXPECT_EQ(TextOf(table.App(2), "roomInfoText").rfind(Term(table.App(2), "10024"), 0), 0u);
    // The host's game goes on for a while; the late one is in none of it.
    table.Step(8);
    EXPECT_FALSE(table.Game(2).inGame);
    EXPECT_TRUE(table.InState(2, States::Room));
    EXPECT_FALSE(table.Game(2).Client().IsReceiveDealInfo());
    // Both seated players go: the late one is master of a room whose game nobody plays any more.
    table.Cut(0);
    table.Cut(1);
    ASSERT_TRUE(table.StepUntil([&] { return table.Game(2).Client().IsMaster(); }, 5));
    table.Step(0.5);
    const auto* room = table.Game(2).Client().Room();
    ASSERT_TRUE(room);
    EXPECT_EQ(Online::PropFlag(room->Props, "playing"), false);
    EXPECT_EQ(TextOf(table.App(2), "roomInfoText"), Term(table.App(2), "10013") + "\n" + Term(table.App(2), "10014"));
    ASSERT_TRUE(table.PressWhenReady(2, "startButton"));
    ASSERT_TRUE(table.StepUntil([&] { return table.Game(2).gamesFinished == 1; }, 200));
}

TEST(OnlineLayer, AMoveFromTheWrongPlayerIsDropped_ACardNotHeldEndsTheGame) {
    OnlineTable table(14);
    table.AddApp(141, "Host");
    auto& raw = table.AddRaw("Cheat");
    ASSERT_TRUE(table.CreateRoom(0, 3));
    ASSERT_TRUE(raw.client.JoinRandomRoom({{"game", std::string("toy")}}));
    ASSERT_TRUE(table.StepUntil([&] { return raw.joined; }, 5));
    raw.client.SetPlayerProperties({{"ready", true}});
    ASSERT_TRUE(table.PressWhenReady(0, "startButton"));
    auto& host = table.Game(0);
    ASSERT_TRUE(table.StepUntil([&] { return table.InState(0, States::ChangeCards); }, 5));
    const auto& seats = host.Client().Seats();
    int cheatSeat = -1, comSeat = -1;
    for (int i = 0; i < 3; ++i) {
        if (seats[i].type == Online::SeatType::Com) comSeat = i;
        if (seats[i].type == Online::SeatType::Net) cheatSeat = i;
    }
    ASSERT_GE(cheatSeat, 0);
    ASSERT_GE(comSeat, 0);
    // Only the master speaks for a computer seat: the cheat's move for it is dropped, and the game goes on.
    raw.client.RaiseEvent(Toy::Code::Pass, {{"c" + std::to_string(comSeat), uint8_t(host.hands[comSeat][0])}});
    table.Step(1);
    EXPECT_TRUE(host.inGame);
    // Its own seat's pass of a card it does not hold ends the game as a lost connection would.
    const int notHeld = host.hands[host.Client().MySeat()][0];
    raw.client.RaiseEvent(Toy::Code::Pass, {{"c" + std::to_string(cheatSeat), uint8_t(notHeld)}});
    ASSERT_TRUE(table.StepUntil([&] { return table.InState(0, States::Title); }, 5));
    EXPECT_TRUE(DialogOpen(table.App(0), "connectionErrorDialog"));
}

}  // namespace
}  // namespace Tavirone::Testing
