/*
 * Drives the rooms client from frame loops and compares its callbacks with expected logs. In most
 * tests an App joins a client, its in-process transport and a Transcript listener, and each frame
 * steps the shared network first, then calls Tick and Service on every client. Requests only start
 * something: the outcome shows up in the Transcript or the mirrored room after later frames, so
 * tests wait on a condition before they check it. The scripted test instead feeds the client by
 * hand and never ticks it. Delays come from seeded networks, so a run can be repeated exactly.
 */
#include <gtest/gtest.h>

#include "rooms/client.h"
#include "rooms/memory_transport.h"

namespace Tavirone::Rooms {
namespace {

// Writes every report as a line, and keeps the events and the lobby's rooms for closer looks.
class Transcript final : public IClientListener {
  public:
    // The tests compare these lines word for word, and some compare the whole list, so a changed
    // wording or an extra line breaks them.
    void OnConnected() override { Lines.push_back("connected"); }
    // Keeps the server's words, where the failure reports below keep only the code, because a test
    // checks that the message arrives unaltered.
    void OnAuthenticationRejected(const std::string& message) override { Lines.push_back("rejected " + message); }
    void OnLobbyJoined() override { Lines.push_back("lobby"); }
    void OnLobbyLeft() override { Lines.push_back("lobby left"); }
    // Writes no line, so lobby traffic can't disturb checks on the last line or on neighbouring
    // lines. Each record replaces the earlier one of that name whole. The map isn't cleared when
    // the lobby is left, so it then holds the last list seen.
    void OnRoomListUpdate(const std::vector<RoomRecord>& rooms) override {
        for (const auto& r : rooms) {
            if (r.Removed) {
                Rooms.erase(r.Name);
            } else {
                Rooms[r.Name] = r;
            }
        }
    }
    void OnRoomJoined() override { Lines.push_back("joined"); }
    void OnCreateRoomFailed(int code, const std::string&) override {
        Lines.push_back("create failed " + std::to_string(code));
    }
    void OnJoinRoomFailed(int code, const std::string&) override {
        Lines.push_back("join failed " + std::to_string(code));
    }
    void OnJoinRandomFailed(int code, const std::string&) override {
        Lines.push_back("random failed " + std::to_string(code));
    }
    void OnPlayerEntered(const RoomPlayer& p) override { Lines.push_back("entered " + std::to_string(p.Number)); }
    void OnPlayerLeft(const RoomPlayer& p) override { Lines.push_back("left " + std::to_string(p.Number)); }
    void OnMasterSwitched(const RoomPlayer& p) override { Lines.push_back("master " + std::to_string(p.Number)); }
    void OnLeftRoom() override { Lines.push_back("left room"); }
    void OnRoomPropertiesChanged(const Properties& changed) override {
        // Logs how many properties changed, not which: setting "playing" and "nowr" together gives
        // "room props 2".
        Lines.push_back("room props " + std::to_string(changed.size()));
    }
    void OnPlayerPropertiesChanged(const RoomPlayer& p, const Properties&) override {
        Lines.push_back("player props " + std::to_string(p.Number));
    }
    void OnEvent(int code, const EventPayload& payload, int sender) override {
        // Both at and get throw on a mismatch, so each event sent to a Transcript must carry "seq"
        // as an int32_t; hence the casts where events are raised.
        Events.push_back({sender, std::get<int32_t>(payload.at("seq"))});
        (void)code;
    }
    void OnRequestRefused(int code, const std::string&) override { Lines.push_back("refused " + std::to_string(code)); }
    void OnDisconnected(int cause) override { Lines.push_back("disconnected " + std::to_string(cause)); }

    // Matches a whole line anywhere in the log, however old. A wait on it proves something new
    // only if that line couldn't have been logged before.
    bool Saw(const std::string& line) const { return std::find(Lines.begin(), Lines.end(), line) != Lines.end(); }

    std::vector<std::string> Lines;
    std::vector<std::pair<int, int>> Events;  // sender, sequence
    std::map<std::string, RoomRecord> Rooms;
};

// One player's whole stack. The order of the members matters: Rooms keeps a reference to
// Transport, so Transport is built before it and destroyed after it. The listener is set in the
// constructor's body, when Log already exists.
struct App {
    App(MemoryNetwork& network) : Transport(network), Rooms(Transport, "memory") {
        Transport.Attach(Rooms);
        Rooms.SetListener(&Log);
    }
    MemoryTransport Transport;
    Client Rooms;
    Transcript Log;
};

const Properties GameProps = {{"game", std::string("hearts")},
                              {"private", false},
                              {"playing", false},
                              {"disp", std::string("Aki")},
                              {"limittime", true}};
// "limittime" is left out, so the room list must not show it while the members of the room still
// see it.
const std::vector<std::string> Listed = {"game", "private", "playing", "disp"};

class ClientTest : public testing::Test {
  protected:
    explicit ClientTest(uint64_t seed = 7) : network(seed, {}, {0.01, 0.08}) {}

    // Each App lives on the heap because its client points into it and the tests hold references
    // to it; both must stay valid when the vector grows.
    App& Add() { return *apps.emplace_back(std::make_unique<App>(network)); }
    // Advances in whole frames, so it may end up to a frame past the time asked for. The network
    // moves before the clients tick, and all of them see the same time.
    void Run(double seconds) {
        const double end = now + seconds;
        while (now < end) {
            now += 1.0 / 60;
            network.Step(now);
            for (auto& app : apps) {
                app->Rooms.Tick(now);
                app->Rooms.Service();
            }
        }
    }
    // Runs frames until the condition holds, for at most the given time.
    template <class F>
    bool RunUntil(F done, double seconds = 5) {
        // The condition is tested before each frame, so one that already holds costs no time, and
        // once more after the last. Run(1.0 / 60) is exactly one frame, so conditions see the
        // state after every client was serviced.
        for (double waited = 0; waited < seconds; waited += 1.0 / 60) {
            if (done()) return true;
            Run(1.0 / 60);
        }
        return done();
    }

    // Declared before apps and so destroyed after them, since their transports are built on it.
    MemoryNetwork network;
    std::vector<std::unique_ptr<App>> apps;
    double now = 0;
};

TEST_F(ClientTest, PlayersMeetInARoomAndFollowItsMaster) {
    App& a = Add();
    App& b = Add();
    App& c = Add();
    for (auto* app : {&a, &b, &c})
        ASSERT_TRUE(app->Rooms.Connect("P"));
    ASSERT_TRUE(RunUntil([&] { return a.Rooms.IsConnected() && b.Rooms.IsConnected() && c.Rooms.IsConnected(); }));
    for (auto* app : {&a, &b})
        ASSERT_TRUE(app->Rooms.JoinLobby());
    ASSERT_TRUE(RunUntil([&] { return a.Rooms.InLobby() && b.Rooms.InLobby(); }));

    ASSERT_TRUE(a.Rooms.CreateRoom(GameProps, Listed, 4));
    // The first request is still unanswered, as no frame has run since, so a second one is turned
    // down on the spot.
    EXPECT_FALSE(a.Rooms.CreateRoom(GameProps, Listed, 4)) << "one request at a time";
    // Waits for two separate paths: a's own entry into the room, and the lobby update that tells b
    // about it.
    ASSERT_TRUE(RunUntil([&] { return a.Rooms.CurrentRoom() && b.Log.Rooms.size() == 1; }));
    EXPECT_TRUE(a.Rooms.IsMaster());
    EXPECT_FALSE(a.Rooms.InLobby());
    const RoomRecord& listed = b.Log.Rooms.begin()->second;
    EXPECT_EQ(listed.Props.count("limittime"), 0u);
    EXPECT_EQ(listed.PlayerCount, 1);

    ASSERT_TRUE(b.Rooms.JoinRoom(listed.Name));
    // c never joined the lobby; a random join needs only a connection. Both joins are under way
    // together, and the numbers checked below need b to be admitted before c.
    ASSERT_TRUE(c.Rooms.JoinRandomRoom({{"game", std::string("hearts")}, {"private", false}}));
    ASSERT_TRUE(RunUntil([&] { return a.Rooms.CurrentRoom()->Players.size() == 3 && c.Rooms.CurrentRoom(); }));
    // b's Transcript keeps its last list once b is out of the lobby, so the count there may never
    // reach 3. The wait then runs its full five seconds, and being out of the lobby is accepted
    // instead.
    ASSERT_TRUE(RunUntil([&] { return b.Log.Rooms.empty() || b.Log.Rooms.begin()->second.PlayerCount == 3; }) ||
                !b.Rooms.InLobby());

    // Everyone sees the same players in the same order, with the same master.
    for (auto* app : {&a, &b, &c}) {
        const RoomState* room = app->Rooms.CurrentRoom();
        ASSERT_TRUE(room);
        ASSERT_EQ(room->Players.size(), 3u);
        EXPECT_EQ(room->Players[0].Number, 1);
        EXPECT_EQ(room->MasterNumber, 1);
        EXPECT_EQ(room->Props.count("limittime"), 1u);
    }
    EXPECT_EQ(c.Rooms.LocalPlayer()->Number, 3);

    // The ranges tell the senders apart: a sends 0 to 19, b sends 100 to 119.
    for (int seq = 0; seq < 20; ++seq) {
        ASSERT_TRUE(a.Rooms.RaiseEvent(3, {{"seq", int32_t(seq)}}));
        ASSERT_TRUE(b.Rooms.RaiseEvent(3, {{"seq", int32_t(100 + seq)}}));
    }
    EXPECT_FALSE(b.Rooms.SetRoomProperties({{"playing", true}})) << "not the master";
    ASSERT_TRUE(a.Rooms.SetRoomProperties({{"playing", true}, {"nowr", int32_t{2}}}));
    ASSERT_TRUE(c.Rooms.SetPlayerProperties({{"ready", true}}));
    // c raised no events itself, so it should see 20 from a and 20 from b, 40 in all.
    ASSERT_TRUE(RunUntil(
        [&] { return c.Log.Events.size() == 40 && b.Log.Saw("player props 3") && b.Log.Saw("room props 2"); }));
    std::vector<int> fromA, fromB;
    // Order is checked for each sender alone; how the two streams interleave is left open.
    // Whatever a didn't send lands in fromB, so with 40 in total and 20 from a, fromB must hold 20
    // as well.
    for (const auto& [sender, seq] : c.Log.Events)
        (sender == 1 ? fromA : fromB).push_back(seq);
    ASSERT_EQ(fromA.size(), 20u);
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(fromA[i], i);
        EXPECT_EQ(fromB[i], 100 + i);
    }
    EXPECT_EQ(std::get<bool>(b.Rooms.CurrentRoom()->Props.at("playing")), true);
    EXPECT_EQ(std::get<bool>(a.Rooms.CurrentRoom()->FindPlayer(3)->Props.at("ready")), true);

    ASSERT_TRUE(a.Rooms.LeaveRoom());
    ASSERT_TRUE(RunUntil([&] {
        return b.Rooms.IsMaster() && c.Rooms.CurrentRoom()->MasterNumber == 2 && a.Log.Lines.back() == "connected";
    }));
    // The wait above ended with "connected" as a's last line, so the line before it must be the
    // departure.
    EXPECT_EQ(a.Log.Lines[a.Log.Lines.size() - 2], "left room");
    for (auto* app : {&b, &c}) {
        const auto& lines = app->Log.Lines;
        // The switch must directly follow the departure in the log, with no other report between
        // them. The two assertions keep the iterator from being read at the end of the list.
        auto left = std::find(lines.begin(), lines.end(), "left 1");
        ASSERT_NE(left, lines.end());
        ASSERT_NE(left + 1, lines.end());
        EXPECT_EQ(*(left + 1), "master 2");
    }

    c.Rooms.Disconnect();
    // No frame has run since Disconnect: the state and the room are gone at once, while the report
    // "disconnected 13" is looked for only after the frames below.
    EXPECT_FALSE(c.Rooms.IsConnected());
    EXPECT_FALSE(c.Rooms.CurrentRoom());
    ASSERT_TRUE(RunUntil([&] { return b.Rooms.CurrentRoom()->Players.size() == 1; }));
    EXPECT_EQ(c.Log.Lines.back(), "disconnected 13");
}

// A master whose frames ran ahead of the wire (five seconds of them at one moment, each raising an event) is not
// dropped as a flooder: what goes past the allowance waits and follows at its pace, in order.
TEST_F(ClientTest, FramesThatRunAheadOfTheWireAreSpreadWithinTheServersLimit) {
    App& a = Add();
    App& b = Add();
    for (auto* app : {&a, &b})
        ASSERT_TRUE(app->Rooms.Connect("P"));
    ASSERT_TRUE(RunUntil([&] { return a.Rooms.IsConnected() && b.Rooms.IsConnected(); }));
    ASSERT_TRUE(a.Rooms.CreateRoom(GameProps, Listed, 4));
    ASSERT_TRUE(RunUntil([&] { return a.Rooms.CurrentRoom() != nullptr; }));
    ASSERT_TRUE(b.Rooms.JoinRoom(a.Rooms.CurrentRoom()->Name));
    ASSERT_TRUE(RunUntil([&] { return b.Rooms.CurrentRoom() && a.Rooms.CurrentRoom()->Players.size() == 2; }));
    Run(3);  // the allowance whole again
    const int frames = 300;
    // The network isn't stepped here, so its clock stands still while a is told times up to 299 /
    // 60 s ahead. No allowance is regained meanwhile, which is why exactly the burst goes out. The
    // fixture's own time doesn't move either, so later frames tell a earlier times than these.
    for (int f = 0; f < frames; ++f) {
        a.Rooms.Tick(now + f / 60.0);
        ASSERT_TRUE(a.Rooms.RaiseEvent(3, {{"seq", int32_t(f)}}));
        a.Rooms.Service();
    }
    EXPECT_EQ(a.Rooms.Waiting(), size_t(frames) - size_t(Client::SendBurst)) << "a burst went, the rest waits";
    // The time limit follows from the rate: all the frames at SendRate, plus two seconds for the
    // delays on the way.
    ASSERT_TRUE(RunUntil([&] { return b.Log.Events.size() == size_t(frames); }, frames / Client::SendRate + 2))
        << b.Log.Events.size() << " arrived, " << a.Rooms.Waiting() << " waiting; " << a.Log.Lines.back();
    EXPECT_TRUE(a.Rooms.IsConnected());
    EXPECT_FALSE(a.Log.Saw("disconnected " + std::to_string(Cause::Flooding)));
    for (int f = 0; f < frames; ++f)
        ASSERT_EQ(b.Log.Events[size_t(f)].second, f);
}

TEST_F(ClientTest, FailuresComeBackAsReports) {
    App& a = Add();
    App& b = Add();
    a.Rooms.Connect("A");
    b.Rooms.Connect("B");
    ASSERT_TRUE(RunUntil([&] { return a.Rooms.IsConnected() && b.Rooms.IsConnected(); }));

    Properties priv = GameProps;
    // Without this the password given to CreateRoom wouldn't count, and the wrong password below
    // couldn't fail.
    priv["private"] = true;
    ASSERT_TRUE(a.Rooms.CreateRoom(priv, Listed, 4, "moon"));
    ASSERT_TRUE(RunUntil([&] { return a.Rooms.CurrentRoom() != nullptr; }));
    const std::string name = a.Rooms.CurrentRoom()->Name;

    struct Case {
        std::function<bool()> request;
        std::string report;
    };
    // All cases run on b, which stays connected and outside any room, so each can be requested
    // once the one before was answered. In the last, CreateRoom returns false, hence the negation,
    // and yet a failure report follows through Service.
    const Case cases[] = {
        {[&] { return b.Rooms.JoinRoom(name, "sun"); }, "join failed " + std::to_string(Code::WrongPassword)},
        {[&] { return b.Rooms.JoinRoom("r999"); }, "join failed " + std::to_string(Code::RoomNotFound)},
        {[&] {
             return b.Rooms.JoinRandomRoom({{"game", std::string("hearts")}});
         },
         "random failed " + std::to_string(Code::NoMatchingRoom)},
        {[&] {
             return !b.Rooms.CreateRoom({{"disp", std::string(200, 'x')}}, {}, 4);
         },  // refused before sending
         "create failed " + std::to_string(Code::BadRequest)},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(c.request());
        // Saw searches the whole log, so each case needs a report that differs from those before
        // it.
        ASSERT_TRUE(RunUntil([&] { return b.Log.Saw(c.report); }, 3)) << c.report;
    }
    // Also shows that the failures left b free to make a new request.
    ASSERT_TRUE(b.Rooms.JoinRoom(name, "moon"));
    ASSERT_TRUE(RunUntil([&] { return b.Rooms.CurrentRoom() != nullptr; }));
    EXPECT_FALSE(b.Rooms.RaiseEvent(300, {})) << "codes are bytes";
    EventPayload huge;
    for (int i = 0; i < 200; ++i)
        huge["k" + std::to_string(i)] = int32_t(i);
    EXPECT_FALSE(b.Rooms.RaiseEvent(3, huge));
    EXPECT_TRUE(b.Rooms.IsConnected());
}

TEST_F(ClientTest, ConnectionEndingsCarryTheirCauses) {
    // An unreachable server: the connect timeout, well within 10 s.
    network.SetReachable(false);
    App& lonely = Add();
    lonely.Rooms.Connect("L");
    // The timeout counts from the first Tick after Connect, one frame (about 0.017 s) into this
    // run; the extra 0.1 s covers that.
    Run(Client::ConnectTimeoutSeconds + 0.1);
    // Comparing the whole list also proves that "connected" was never reported.
    EXPECT_EQ(lonely.Log.Lines, std::vector<std::string>{"disconnected " + std::to_string(Cause::ConnectTimeout)});
    EXPECT_LT(Client::ConnectTimeoutSeconds, 10);
    network.SetReachable(true);

    // A cut: the other side sees the player leave.
    App& a = Add();
    App& b = Add();
    a.Rooms.Connect("A");
    b.Rooms.Connect("B");
    ASSERT_TRUE(RunUntil([&] { return a.Rooms.IsConnected() && b.Rooms.IsConnected(); }));
    a.Rooms.CreateRoom(GameProps, Listed, 4);
    ASSERT_TRUE(RunUntil([&] { return a.Rooms.CurrentRoom() != nullptr; }));
    b.Rooms.JoinRoom(a.Rooms.CurrentRoom()->Name);
    ASSERT_TRUE(RunUntil([&] { return b.Rooms.CurrentRoom() != nullptr; }));
    network.Cut(a.Transport);
    // b was second in the room, so it becomes master once the service has dropped a.
    ASSERT_TRUE(RunUntil([&] { return b.Rooms.IsMaster(); }));
    EXPECT_EQ(a.Log.Lines.back(), "disconnected " + std::to_string(Cause::ConnectionLost));

    // A stall longer than the silence limit: the client gives the server up.
    network.Stall(b.Transport, 30);
    Run(Client::SilenceSeconds + 1);
    EXPECT_EQ(b.Log.Lines.back(), "disconnected " + std::to_string(Cause::ServerTimeout));
}

TEST(ClientLimits, AFullServerGivesCause10) {
    ServiceOptions options;
    options.MaxClients = 1;
    MemoryNetwork network(1, options);
    App a(network), b(network);
    a.Rooms.Connect("A");
    // Steps the network before b connects, so that a takes the only place.
    network.Step(0.1);
    b.Rooms.Connect("B");
    for (double t = 0.2; t < 1; t += 0.1) {
        network.Step(t);
        for (App* app : {&a, &b}) {
            app->Rooms.Tick(t);
            app->Rooms.Service();
        }
    }
    EXPECT_TRUE(a.Rooms.IsConnected());
    // b's single line shows it was turned away without ever being reported as connected.
    EXPECT_EQ(b.Log.Lines, std::vector<std::string>{"disconnected " + std::to_string(Cause::MaxClients)});
}

// Records what is sent, so the server's side can be played by hand.
class ScriptedTransport final : public ITransport {
  public:
    void Open(const std::string& url) override { Opened = url; }
    void Send(const std::string& text) override { Sent.push_back(text); }
    void Close() override { ++Closes; }
    // Stands still unless a test moves Clock.
    double Now() const override { return Clock; }
    std::string Opened;
    double Clock = 0;
    std::vector<std::string> Sent;
    int Closes = 0;
};

TEST(ClientScripted, ARejectionIsReportedOnceWithTheServersWords) {
    ScriptedTransport transport;
    Client client(transport, "ws://127.0.0.1:1/");
    Transcript log;
    client.SetListener(&log);
    ASSERT_TRUE(client.Connect("Mio"));
    EXPECT_EQ(transport.Opened, "ws://127.0.0.1:1/");
    client.TransportOpened();
    // TransportOpened only queues the report; the greeting goes out when Service handles it.
    client.Service();
    ASSERT_EQ(transport.Sent.size(), 1u);
    EXPECT_EQ(DecodeClientMessage(transport.Sent[0]), ClientMessage(Up::Hello{ProtocolVersion, "Mio"}));
    // The rejection and the close are both queued before Service runs. Only the rejection may be
    // reported: a second line would mean the close was taken for a lost connection.
    client.TransportReceived(Encode(Down::Rejected{"Please update the app."}));
    client.TransportClosed();
    client.Service();
    EXPECT_EQ(log.Lines, std::vector<std::string>{"rejected Please update the app."});
    EXPECT_FALSE(client.IsConnected());
    // The client closed the transport itself, once, although the server's side had closed too.
    EXPECT_EQ(transport.Closes, 1);

    // Garbage from the server ends the connection instead of being trusted.
    ASSERT_TRUE(client.Connect("Mio"));
    client.TransportOpened();
    client.TransportReceived(R"({"t":"welcome","v":1})");
    client.TransportReceived(R"({"t":"event","code":3,"from":0})");
    client.Service();
    EXPECT_EQ(log.Lines.back(), "disconnected " + std::to_string(Cause::ProtocolError));
}

// Many players on a network with delays and stalls: every member sees the others' events in one order, and the
// same seed gives the same run.
struct BusyRoom {
    std::vector<int> Numbers;  // each member's player number
    std::vector<std::vector<std::pair<int, int>>> Seen;
    // Compares the numbers and every sequence, so two runs are equal only if each member saw the
    // same events in the same order.
    bool operator==(const BusyRoom&) const = default;
};

// Plays in fixed stretches of network time: connecting until 5 s, creating the room until 10 s at
// the latest, joining until 15 s, one second of events, then quiet until 30 s so that delayed
// messages still arrive.
BusyRoom PlayBusyRoom(uint64_t seed) {
    MemoryNetwork network(seed, {}, {0.0, 0.3, 0.2, 0.5, 0});
    std::vector<std::unique_ptr<App>> apps;
    for (int i = 0; i < 5; ++i)
        apps.push_back(std::make_unique<App>(network));
    double now = 0;
    auto frame = [&] {
        now += 1.0 / 60;
        network.Step(now);
        for (auto& app : apps) {
            app->Rooms.Tick(now);
            app->Rooms.Service();
        }
    };
    for (auto& app : apps)
        app->Rooms.Connect("P");
    while (now < 5)
        frame();
    apps[0]->Rooms.CreateRoom(GameProps, Listed, 5);
    while (!apps[0]->Rooms.CurrentRoom() && now < 10)
        frame();
    for (size_t i = 1; i < apps.size(); ++i)
        apps[i]->Rooms.JoinRoom(apps[0]->Rooms.CurrentRoom()->Name);
    while (now < 15)
        frame();
    // One counter for all members, so no two events share a number and a missing or swapped one
    // shows.
    int seq = 0;
    for (int round = 0; round < 60; ++round) {
        // Each member raises an event every third round, in staggered turns: indices 0 and 3 in
        // round 0, index 2 in round 1, 1 and 4 in round 2. That is 5 events in three rounds, 100
        // in 60.
        for (size_t i = 0; i < apps.size(); ++i)
            if ((round + i) % 3 == 0) apps[i]->Rooms.RaiseEvent(3, {{"seq", int32_t(seq++)}});
        frame();
    }
    while (now < 30)
        frame();
    BusyRoom out;
    for (auto& app : apps) {
        // 0 stands for a member that isn't in a room.
        out.Numbers.push_back(app->Rooms.LocalPlayer() ? app->Rooms.LocalPlayer()->Number : 0);
        out.Seen.push_back(app->Log.Events);
    }
    return out;
}

TEST(ClientSeeded, BusyRoomKeepsOneOrderAndRepeatsForASeed) {
    const BusyRoom run = PlayBusyRoom(2024);
    const auto& seen = run.Seen;
    int total = 0;
    for (size_t x = 0; x < seen.size(); ++x) {
        total += int(seen[x].size());
        for (size_t y = x + 1; y < seen.size(); ++y) {
            // Leaving out what x and y sent themselves, they saw the same sequence.
            auto common = [&](const std::vector<std::pair<int, int>>& events) {
                // A sender doesn't get its own events back, so two members' logs differ by what
                // each of them sent. With players 1 and 2 compared, the 60 events from 3, 4 and 5
                // remain and must agree.
                std::vector<std::pair<int, int>> out;
                for (const auto& e : events)
                    if (e.first != run.Numbers[x] && e.first != run.Numbers[y]) out.push_back(e);
                return out;
            };
            EXPECT_EQ(common(seen[x]), common(seen[y])) << "members " << x + 1 << " and " << y + 1;
        }
    }
    // Needed beside the comparisons, which empty logs would pass too: 100 events, each seen by the
    // four who didn't send it, make 400.
    EXPECT_EQ(total, 100 * 4) << "every event reaches the four others";
    EXPECT_EQ(PlayBusyRoom(2024), run);
}

}  // namespace
}  // namespace Tavirone::Rooms
