/*
 * Drives the rooms service through its public calls, with a hand-moved clock and a recording sink
 * in place of sockets. A test encodes client messages and hands them to Receive. The service
 * answers into the recorder, which files the decoded messages by connection, and the test drains
 * those inboxes and checks them. Time stands still unless a test moves `now`, so lobby batches,
 * late password answers, pings and drops appear once the clock has moved and Tick has run. Reading
 * an inbox empties it, so what a test reads, and when, decides what its next check can find.
 */
#include <gtest/gtest.h>

#include <set>

#include "rooms/service.h"

namespace Tavirone::Rooms {
namespace {

// Keeps what the service sends, decoded, per connection, and every raw text for checks over all of them.
class Recorder final : public ISink {
  public:
    // SendBulk is not overridden, so lobby pages come through here as well and keep their place
    // among the connection's other messages. The raw text is stored before decoding, so a text
    // that fails to decode is still there for the checks over Texts. The assertion then returns
    // from this call before the empty result is dereferenced.
    void Send(ConnectionId connection, const SharedText& text) override {
        Texts.push_back(*text);
        auto message = DecodeServerMessage(*text);
        ASSERT_TRUE(message) << *text;
        Inbox[connection].push_back(*message);
    }
    // Closing leaves the inbox alone, so a test can still read the Bye or Rejected that was sent
    // just before.
    void Close(ConnectionId connection) override { Closed.insert(connection); }

    std::map<ConnectionId, std::vector<ServerMessage>> Inbox;
    std::vector<std::string> Texts;
    std::set<ConnectionId> Closed;
};

// Each test gets its own fixture, so connection ids and room names start afresh. The constructor
// starts a service with the flood limit raised; a test that needs other limits calls Restart
// before it connects anyone.
class ServiceTest : public testing::Test {
  protected:
    ServiceTest() { Restart(Relaxed()); }

    // The real limits but for the flood limit, which only its own test meets.
    static ServiceOptions Relaxed() {
        ServiceOptions options;
        options.FloodRate = options.FloodBurst = 1e6;
        return options;
    }
    // The old service goes first because it holds a reference to `sink`. The recorder is then
    // emptied in place, so the new service refers to the same object. The clock is not set back.
    void Restart(ServiceOptions options) {
        _service.reset();
        sink = Recorder();
        _service = std::make_unique<Service>(sink, options);
    }
    Service& service() { return *_service; }

    // Opens and says hello in the same instant. The check drains the whole inbox, so a test starts
    // with nothing waiting for this connection. A failed assertion here leaves this helper but not
    // the calling test.
    void Connect(ConnectionId id, const std::string& name) {
        service().Open(id, now);
        Send(id, Up::Hello{ProtocolVersion, name});
        ASSERT_EQ(Take<Down::Welcome>(id).size(), 1u);
    }
    // Goes through the text form, so each message also passes the service's decoding and size
    // checks. Input that cannot be expressed as a ClientMessage has to be given to Receive
    // directly.
    void Send(ConnectionId id, const ClientMessage& message) { service().Receive(id, Encode(message), now); }
    // Ticks in steps of at most 0.1 s, as a running server would, rather than in one jump. The
    // last step is cut to land on the end: from 100, Advance(0.25) ticks at about 100.1 and 100.2,
    // then at 100.25.
    void Advance(double seconds) {
        const double end = now + seconds;
        while (now < end) {
            now = std::min(end, now + 0.1);
            service().Tick(now);
        }
    }

    // Swaps in an empty list, so the same message is never returned twice. An id that has received
    // nothing simply gives an empty list.
    std::vector<ServerMessage> TakeAll(ConnectionId id) { return std::exchange(sink.Inbox[id], {}); }
    template <class T>
    static std::vector<T> Only(const std::vector<ServerMessage>& messages) {
        std::vector<T> out;
        for (const auto& m : messages)
            if (const T* t = std::get_if<T>(&m)) out.push_back(*t);
        return out;
    }
    // Empties the whole inbox and returns just the messages of type T; the rest are lost. A test
    // that wants two types from one batch must call TakeAll once and pick them out with Only.
    template <class T>
    std::vector<T> Take(ConnectionId id) {
        return Only<T>(TakeAll(id));
    }

    // Creates a room with the common properties of the games and returns its name.
    std::string Create(ConnectionId id, bool isPrivate = false, const std::string& password = {},
                       const std::string& game = "daifugo", int maxPlayers = 4) {
        // "limittime" is set but left out of the listed names, which lets the lobby and
        // random-join tests check that an unlisted property stays hidden. The creator enters the
        // room as part of creating it, so the answer is a RoomJoined.
        Send(id, Up::CreateRoom{{{"game", game},
                                 {"private", isPrivate},
                                 {"playing", false},
                                 {"limittime", true},
                                 {"disp", std::string("host")},
                                 {"nowr", int32_t{1}}},
                                {"game", "private", "playing", "disp", "nowr"},
                                maxPlayers,
                                password});
        auto joined = Take<Down::RoomJoined>(id);
        // EXPECT rather than ASSERT, since gtest's fatal assertions need a function returning
        // void. On failure the caller gets an empty name.
        EXPECT_EQ(joined.size(), 1u);
        return joined.empty() ? std::string() : joined[0].Room;
    }

    // Declared before `_service`, so it is destroyed after it: members go in reverse order, and
    // the service refers to this object for its whole life.
    Recorder sink;
    double now = 100;

  private:
    std::unique_ptr<Service> _service;
};

TEST_F(ServiceTest, AnotherVersionIsRejectedInWordsAndMalformedInputEndsOnlyThatConnection) {
    service().Open(1, now);
    Send(1, Up::Hello{ProtocolVersion + 1, "Old"});
    auto rejected = Take<Down::Rejected>(1);
    ASSERT_EQ(rejected.size(), 1u);
    EXPECT_NE(rejected[0].Message.find(std::to_string(ProtocolVersion + 1)), std::string::npos);
    EXPECT_NE(rejected[0].Message.find("update"), std::string::npos);
    EXPECT_TRUE(sink.Closed.count(1));

    Connect(2, "Good");
    const std::string room = Create(2);
    struct Case {
        const char* why;
        std::string text;
    };
    // Each case breaks a different layer: the JSON itself, the size limit by a single byte, the
    // order of messages, and the range of a field, as 300 does not fit in a byte.
    const Case cases[] = {{"not JSON", "{"},
                          {"oversized", std::string(MaxClientMessageBytes + 1, ' ')},
                          {"a second hello", Encode(Up::Hello{ProtocolVersion, "Again"})},
                          {"out of range", R"({"t":"event","code":300})"}};
    ConnectionId id = 10;
    for (const auto& c : cases) {
        Connect(++id, "Bad");
        // The offender sits in the host's room when it misbehaves, so the test also shows that its
        // removal leaves the room and the other member standing.
        Send(id, Up::JoinRoom{room, ""});
        TakeAll(id);
        service().Receive(id, c.text, now);
        auto bye = Take<Down::Bye>(id);
        ASSERT_EQ(bye.size(), 1u) << c.why;
        EXPECT_EQ(bye[0].Cause, Cause::ProtocolError) << c.why;
        EXPECT_TRUE(sink.Closed.count(id)) << c.why;
    }
    // A request before the hello is out of order too.
    service().Open(50, now);
    Send(50, Up::JoinLobby{});
    EXPECT_TRUE(sink.Closed.count(50));

    EXPECT_FALSE(sink.Closed.count(2));
    // Connection 1, the four cases (11 to 14) and 50 have all been dropped by the service itself,
    // without a call to Closed. Just the host remains, still in its room.
    EXPECT_EQ(service().ConnectionCount(), 1u);
    EXPECT_EQ(service().RoomCount(), 1u);
}

TEST_F(ServiceTest, TheUserLimitTurnsAwayTheNextClientWithCause10) {
    ServiceOptions options = Relaxed();
    options.MaxClients = 2;
    Restart(options);
    Connect(1, "A");
    Connect(2, "B");
    // The refusal comes on opening, before any hello, so a client over the limit takes up no place
    // while it waits.
    service().Open(3, now);
    auto bye = Take<Down::Bye>(3);
    ASSERT_EQ(bye.size(), 1u);
    EXPECT_EQ(bye[0].Cause, Cause::MaxClients);
    EXPECT_TRUE(sink.Closed.count(3));
    service().Closed(1, now);
    Connect(4, "D");  // a place came free
}

// Events, joins, departures and property changes from several members, interleaved: every member sees the same
// sequence, less its own events, each event stamped with its sender.
TEST_F(ServiceTest, EveryMemberSeesOneRoomWideOrder) {
    for (ConnectionId id = 1; id <= 5; ++id)
        Connect(id, "P" + std::to_string(id));
    // Five places, so the fifth connection can still enter later. Joining in id order gives each
    // connection the player number equal to its id, which the comparisons below rely on.
    const std::string room = Create(1, false, {}, "daifugo", 5);
    for (ConnectionId id = 2; id <= 4; ++id)
        Send(id, Up::JoinRoom{room, ""});
    for (ConnectionId id = 1; id <= 5; ++id)
        TakeAll(id);

    // What happened, as (kind, who), in the order the service took it.
    std::vector<std::pair<std::string, int>> happened;
    // The sequence number gives every event its own name, so a swapped, lost or doubled event
    // shows up in the comparison. The rounds use 0 to 11; the events among the later steps get 12,
    // 13 and 14.
    auto event = [&](ConnectionId id, int seq) {
        Send(id, Up::Event{3, {{"seq", int32_t(seq)}, {"puid", uint8_t(id)}}});
        happened.push_back({"event" + std::to_string(seq), int(id)});
    };
    int seq = 0;
    for (int round = 0; round < 3; ++round)
        for (ConnectionId id = 1; id <= 4; ++id)
            event(id, seq++);
    Send(5, Up::JoinRoom{room, ""});
    happened.push_back({"entered", 5});
    event(2, seq++);
    Send(1, Up::SetRoomProps{{{"playing", true}}});
    happened.push_back({"props", 1});
    Send(3, Up::LeaveRoom{});
    happened.push_back({"left", 3});
    event(5, seq++);
    event(4, seq++);

    auto describe = [](const ServerMessage& m) -> std::pair<std::string, int> {
        if (auto* e = std::get_if<Down::Event>(&m))
            return {"event" + std::to_string(std::get<int32_t>(e->Data.at("seq"))), e->From};
        if (auto* p = std::get_if<Down::PlayerEntered>(&m)) return {"entered", p->Player.Number};
        if (auto* p = std::get_if<Down::RoomPropsChanged>(&m)) return {"props", p->By};
        if (auto* p = std::get_if<Down::PlayerLeft>(&m)) return {"left", p->Number};
        return {"other", 0};
    };
    // Member 3 is left out because it departs midway. The expectation for 5 starts after its own
    // entry, which it learns of through RoomJoined instead, and leaves out its own event 13: event
    // 12, the property change, the departure of 3, event 14.
    for (ConnectionId id : {1, 2, 4, 5}) {
        std::vector<std::pair<std::string, int>> seen, expected;
        bool present = id != 5;
        for (const auto& h : happened) {
            if (h.first == "entered" && h.second == int(id)) {
                present = true;
                continue;
            }
            // Just events are withheld from their sender. A property change comes back to the
            // member who made it, so connection 1 must see its own "props".
            const bool own = h.first.rfind("event", 0) == 0 && h.second == int(id);
            if (present && !own) expected.push_back(h);
        }
        for (const auto& m : TakeAll(id)) {
            auto d = describe(m);
            if (d.first != "other") seen.push_back(d);
        }
        EXPECT_EQ(seen, expected) << "member " << id;
    }
}

TEST_F(ServiceTest, TheMasterIsThePlayerPresentLongestAndNumbersAreNeverReused) {
    for (ConnectionId id = 1; id <= 4; ++id)
        Connect(id, "P" + std::to_string(id));
    const std::string room = Create(1);
    Send(2, Up::JoinRoom{room, ""});
    Send(3, Up::JoinRoom{room, ""});
    for (ConnectionId id = 1; id <= 3; ++id)
        TakeAll(id);

    service().Closed(1, now);  // the master's connection drops
    auto left = Take<Down::PlayerLeft>(2);
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].Number, 1);
    EXPECT_EQ(left[0].Master, 2);

    Send(2, Up::LeaveRoom{});
    EXPECT_EQ(Take<Down::RoomLeft>(2).size(), 1u);
    // Member 3 has not been read since the master dropped, so both departures are waiting: first
    // number 1 leaving, then number 2, which makes 3 the master.
    left = Take<Down::PlayerLeft>(3);
    ASSERT_EQ(left.size(), 2u);
    EXPECT_EQ(left[1].Master, 3);

    Send(2, Up::JoinRoom{room, ""});
    auto joined = Take<Down::RoomJoined>(2);
    ASSERT_EQ(joined.size(), 1u);
    // Numbers 1 to 3 have been given out, so the returning player becomes 4 although its old
    // number 2 is unused. It also goes to the end of the line, behind 3, and so does not get the
    // mastership back.
    EXPECT_EQ(joined[0].You, 4);
    EXPECT_EQ(joined[0].Master, 3);
    ASSERT_EQ(joined[0].Players.size(), 2u);
    EXPECT_EQ(joined[0].Players[0].Number, 3);
    EXPECT_EQ(joined[0].Players[1].Number, 4);
    EXPECT_EQ(joined[0].Props.count("password"), 0u);
}

TEST_F(ServiceTest, ARoomThatHasGivenOut255NumbersTakesNobodyAndLeavesTheLobby) {
    Connect(1, "Host");
    Connect(2, "Visitor");
    Connect(3, "Watcher");
    const std::string room = Create(1);
    // The host holds number 1, so the visitor's comings and goings use up the rest, one number a
    // join. The host stays throughout; otherwise the room would end when the visitor left and the
    // count would start again in a new one.
    for (int n = 2; n <= LastPlayerNumber; ++n) {
        Send(2, Up::JoinRoom{room, ""});
        auto joined = Take<Down::RoomJoined>(2);
        ASSERT_EQ(joined.size(), 1u) << n;
        ASSERT_EQ(joined[0].You, n);
        Send(2, Up::LeaveRoom{});
    }
    Send(3, Up::JoinLobby{});
    Send(2, Up::JoinRoom{room, ""});
    auto failed = Take<Down::JoinFailed>(2);
    ASSERT_EQ(failed.size(), 1u);
    // The room holds one player of four, so this is the used-up numbers speaking and not a full
    // room.
    EXPECT_EQ(failed[0].Code, Code::RoomClosed);
    auto lists = Take<Down::RoomList>(3);
    ASSERT_EQ(lists.size(), 1u);
    EXPECT_TRUE(lists[0].Rooms.empty());  // the closed room is not offered
}

TEST_F(ServiceTest, PasswordsAreCheckedOnlyForPrivateRoomsAndNeverLeaveTheService) {
    struct Case {
        bool isPrivate;
        std::string password, typed;
        bool joins;
    };
    const Case cases[] = {
        {true, "tiger", "tiger", true},  {true, "tiger", "Tiger", false},
        {true, "tiger", "", false},      {true, "", "", true},
        {true, "", "x", false},          {false, "tiger", "", true},
        {false, "tiger", "wrong", true},
    };
    ConnectionId id = 0;
    for (const auto& c : cases) {
        // New connections and a new room for each case, so the block that follows a wrong guess
        // cannot spill over into the next one.
        const ConnectionId host = ++id, guest = ++id;
        Connect(host, "Host");
        Connect(guest, "Guest");
        const std::string room = Create(host, c.isPrivate, c.password);
        Send(guest, Up::JoinRoom{room, c.typed});
        EXPECT_EQ(Take<Down::RoomJoined>(guest).size(), c.joins ? 1u : 0u) << c.password << "/" << c.typed;
        if (!c.joins) {
            EXPECT_TRUE(Take<Down::JoinFailed>(guest).empty()) << "a wrong guess is answered late";
            Advance(1.1);
            auto failed = Take<Down::JoinFailed>(guest);
            ASSERT_EQ(failed.size(), 1u);
            EXPECT_EQ(failed[0].Code, Code::WrongPassword);
        }
    }
    // Runs over every raw text sent in the test, to hosts and guests alike, so a password leaking
    // through a field the decoder ignores would be found too.
    for (const auto& text : sink.Texts)
        EXPECT_EQ(text.find("tiger"), std::string::npos) << text;
}

TEST_F(ServiceTest, WrongGuessesAreSlowedPerConnectionAndPerRoom) {
    Connect(1, "Host");
    const std::string room = Create(1, true, "right");
    Connect(2, "Guesser");
    Send(2, Up::JoinRoom{room, "a"});
    Send(2, Up::JoinRoom{room, "right"});  // too soon: not even the right one is checked
    auto failed = Take<Down::JoinFailed>(2);
    // Two joins have been refused but one answer is here: the refusal for haste comes at once,
    // while the verdict on "a" waits out its second and arrives after the Advance.
    ASSERT_EQ(failed.size(), 1u);
    EXPECT_EQ(failed[0].Code, Code::TooManyGuesses);
    Advance(1.1);
    EXPECT_EQ(Take<Down::JoinFailed>(2).size(), 1u);
    Send(2, Up::JoinRoom{room, "right"});
    EXPECT_EQ(Take<Down::RoomJoined>(2).size(), 1u);

    // Many connections guessing at once share the room's allowance.
    const ServiceOptions defaults;
    // Connections 10 to 18 make nine wrong guesses, ten with the earlier "a", which is the room's
    // allowance. The 1.1 s since then gives back about 0.18 of a guess (1.1 / 6), not enough for
    // another.
    for (ConnectionId id = 10; id < ConnectionId(10 + defaults.RoomGuesses - 1); ++id) {
        Connect(id, "G");
        Send(id, Up::JoinRoom{room, "wrong"});
    }
    Connect(99, "Late");
    Send(99, Up::JoinRoom{room, "right"});
    failed = Take<Down::JoinFailed>(99);
    ASSERT_EQ(failed.size(), 1u);
    EXPECT_EQ(failed[0].Code, Code::TooManyGuesses);
    // Just over the 6 s that earn the room one more guess, so the right password is now checked
    // and accepted.
    Advance(defaults.RoomGuessSeconds + 0.1);
    Send(99, Up::JoinRoom{room, "right"});
    EXPECT_EQ(Take<Down::RoomJoined>(99).size(), 1u);
}

TEST_F(ServiceTest, RandomJoinMatchesListedPropertiesAndAnswers32760Otherwise) {
    for (ConnectionId id = 1; id <= 6; ++id)
        Connect(id, "P" + std::to_string(id));
    Create(1, true, "pw", "hearts");                             // private: never joined at random
    const std::string full = Create(2, false, {}, "hearts", 1);  // full
    const std::string open = Create(3, false, {}, "hearts");
    // Changes the one room that the first case should find, so the match also shows that "playing"
    // stands in the way only when the filter names it.
    Send(3, Up::SetRoomProps{{{"playing", true}}});  // a running game may be joined
    Create(4, false, {}, "sevens");
    (void)full;

    struct Case {
        Properties filter;
        int maxPlayers;
        std::string room;  // empty: no match
    };
    // A maximum of 0 places no condition on the room's size, while 5 finds nothing among rooms
    // made for 1 or 4. The second case asks for private rooms outright and still gets none, though
    // room 1 fits the filter.
    const Case cases[] = {
        {{{"game", std::string("hearts")}, {"private", false}}, 0, open},
        {{{"game", std::string("hearts")}, {"private", true}}, 0, ""},
        {{{"game", std::string("hearts")}}, 5, ""},
        {{{"game", std::string("napoleon")}}, 0, ""},
        {{{"limittime", true}}, 0, ""},  // not listed, so not matched
        {{{"game", std::string("sevens")}, {"nowr", int32_t{1}}}, 4, "r4"},
    };
    for (const auto& c : cases) {
        Send(5, Up::JoinRandom{c.filter, c.maxPlayers});
        if (c.room.empty()) {
            auto failed = Take<Down::RandomFailed>(5);
            ASSERT_EQ(failed.size(), 1u);
            EXPECT_EQ(failed[0].Code, Code::NoMatchingRoom);
        } else {
            auto joined = Take<Down::RoomJoined>(5);
            ASSERT_EQ(joined.size(), 1u);
            EXPECT_EQ(joined[0].Room, c.room);
            // Connection 5 has to be out of the room again before the next case can place it.
            Send(5, Up::LeaveRoom{});
            TakeAll(5);
        }
    }
}

TEST_F(ServiceTest, OnlyTheMasterWritesPlayingAndNowrAndAPlayerOnlyItsOwnProperties) {
    Connect(1, "Master");
    Connect(2, "Other");
    const std::string room = Create(1);
    Send(2, Up::JoinRoom{room, ""});
    TakeAll(1);
    TakeAll(2);

    struct Case {
        ConnectionId who;
        Properties props;
        int refusal;  // 0: accepted
    };
    // The refusals cover who writes, which property, and the type of the value: "playing" takes a
    // bool and "nowr" an int32, so the swapped types are turned down even for the master. The last
    // case checks that two properties set together arrive as one change.
    const Case cases[] = {
        {2, {{"playing", true}}, Code::NotMaster},
        {1, {{"game", std::string("hearts")}}, Code::ReadOnlyProperty},
        {1, {{"private", true}}, Code::ReadOnlyProperty},
        {1, {{"playing", int32_t{1}}}, Code::ReadOnlyProperty},
        {1, {{"nowr", false}}, Code::ReadOnlyProperty},
        {1, {{"playing", true}, {"nowr", int32_t{3}}}, 0},
    };
    for (const auto& c : cases) {
        Send(c.who, Up::SetRoomProps{c.props});
        // Both inboxes are drained at once because each case looks at two message types, and Take
        // would throw away the second while reading the first.
        const std::map<ConnectionId, std::vector<ServerMessage>> got = {{1, TakeAll(1)}, {2, TakeAll(2)}};
        auto refused = Only<Down::Refused>(got.at(c.who));
        if (c.refusal) {
            ASSERT_EQ(refused.size(), 1u);
            EXPECT_EQ(refused[0].Code, c.refusal);
            for (ConnectionId id : {1, 2})
                EXPECT_TRUE(Only<Down::RoomPropsChanged>(got.at(id)).empty());
        } else {
            EXPECT_TRUE(refused.empty());
            for (ConnectionId id : {1, 2}) {
                auto changed = Only<Down::RoomPropsChanged>(got.at(id));
                ASSERT_EQ(changed.size(), 1u);
                EXPECT_EQ(changed[0].Props, c.props);
                EXPECT_EQ(changed[0].By, 1);
            }
        }
    }

    Send(2, Up::SetPlayerProps{{{"ready", true}}});
    for (ConnectionId id : {1, 2}) {
        auto changed = Take<Down::PlayerPropsChanged>(id);
        ASSERT_EQ(changed.size(), 1u);
        EXPECT_EQ(changed[0].Number, 2);
    }
    // The limit counts what the player would have after the change: "ready" is already set, so a
    // full set of new keys makes one too many. The change is refused as a whole, and the other
    // member hears nothing of it.
    Properties tooMany;
    for (int i = 0; i < int(MaxPlayerProperties); ++i)
        tooMany["k" + std::to_string(i)] = true;
    Send(2, Up::SetPlayerProps{tooMany});  // with "ready" one too many
    EXPECT_EQ(Take<Down::Refused>(2).size(), 1u);
    EXPECT_TRUE(Take<Down::PlayerPropsChanged>(1).empty());

    Send(1, Up::CreateRoom{{{"password", std::string("x")}}, {}, 4, ""});  // from inside a room, and reserved
    EXPECT_EQ(Take<Down::CreateFailed>(1).size(), 1u);
}

TEST_F(ServiceTest, TheLobbyGetsAListThenBatchedChangesAndRemovals) {
    Connect(1, "Watcher");
    Connect(2, "A");
    Connect(3, "B");
    const std::string first = Create(2);
    Send(1, Up::JoinLobby{});
    auto all = TakeAll(1);
    ASSERT_EQ(all.size(), 2u);
    ASSERT_TRUE(std::holds_alternative<Down::LobbyJoined>(all[0]));
    const auto& list = std::get<Down::RoomList>(all[1]);
    ASSERT_EQ(list.Rooms.size(), 1u);
    EXPECT_EQ(list.Rooms[0].Name, first);
    EXPECT_EQ(list.Rooms[0].PlayerCount, 1);
    EXPECT_EQ(list.Rooms[0].Props.count("limittime"), 0u);  // not listed
    EXPECT_EQ(list.Rooms[0].Props.at("game"), PropertyValue(std::string("daifugo")));

    // Several changes within one batch reach the lobby as one message.
    Send(3, Up::JoinRoom{first, ""});
    Send(2, Up::SetRoomProps{{{"playing", true}}});
    Send(3, Up::LeaveRoom{});
    // Drops the RoomJoined from the visit to the first room. Left in the inbox, it would be
    // counted by Create, which expects exactly one and returns the room named in the first.
    TakeAll(3);
    const std::string second = Create(3);
    // The clock has not moved since the list was sent, so the changes are still waiting for the
    // next flush.
    EXPECT_TRUE(TakeAll(1).empty());
    Advance(ServiceOptions{}.LobbyBatchSeconds + 0.1);
    auto updates = Take<Down::RoomList>(1);
    ASSERT_EQ(updates.size(), 1u);
    ASSERT_EQ(updates[0].Rooms.size(), 2u);
    // The batch carries the state at the flush, not the steps that led to it, and names the older
    // room first.
    EXPECT_EQ(updates[0].Rooms[0].Props.at("playing"), PropertyValue(true));
    EXPECT_EQ(updates[0].Rooms[1].Name, second);

    // Events change no record, so they cost the lobby nothing.
    Send(2, Up::Event{5, {}});
    // B was alone in the second room, so leaving ends it and the lobby gets a removal. The first
    // room is absent from the same message, which shows that the event marked nothing as changed.
    Send(3, Up::LeaveRoom{});
    Advance(1);
    updates = Take<Down::RoomList>(1);
    ASSERT_EQ(updates.size(), 1u);
    ASSERT_EQ(updates[0].Rooms.size(), 1u);
    EXPECT_EQ(updates[0].Rooms[0].Name, second);
    EXPECT_TRUE(updates[0].Rooms[0].Removed);

    // Entering a room takes the client out of the lobby.
    Send(1, Up::JoinRoom{first, ""});
    EXPECT_EQ(Take<Down::LobbyLeft>(1).size(), 1u);
}

TEST_F(ServiceTest, SilentClientsArePingedAndDroppedWithin15Seconds) {
    Connect(1, "Silent");
    Connect(2, "Chatty");
    service().Open(3, now);  // never says hello
    double droppedAfter = 0;
    int pings = 0;
    ConnectionId next = 100;  // more that never say hello, coming while the table grows
    for (double t = 0; t < 20 && !sink.Closed.count(1); t += 0.1) {
        // About 300 connections arrive over three seconds, enough to make the hash table grow
        // while a scan of it is under way. A scan that lost its place then would miss some of
        // them.
        for (int k = 0; k < 10 && t < 3; ++k)
            service().Open(next++, now);
        Advance(0.1);
        droppedAfter = t + 0.1;
        for (const auto& m : TakeAll(2)) {
            if (std::holds_alternative<Down::Ping>(m)) Send(2, Up::Pong{});
        }
        pings += int(Take<Down::Ping>(1).size());
    }
    EXPECT_TRUE(sink.Closed.count(1));
    // 14 s of silence plus up to half a second until the next check comes to about 14.5 s.
    EXPECT_LE(droppedAfter, 15.0);
    EXPECT_GE(pings, 1);
    EXPECT_TRUE(sink.Closed.count(3));
    EXPECT_FALSE(sink.Closed.count(2));
    // The last of these opened near 3 s, so its time for a hello runs out near 13 s and the round
    // ends by about 13.5 s, before the loop stops with Silent's drop at 14 s or later.
    for (ConnectionId id = 100; id < next; ++id)
        EXPECT_TRUE(sink.Closed.count(id)) << id;  // within the 10 s for a hello and the round after it
}

TEST_F(ServiceTest, ClientsThatCameTogetherArePingedAllButNotAllInOneTick) {
    // Connections opened one after another sit side by side in the service's table. Among many others (here ones
    // that have yet to say hello, which are not pinged), the pings of a round must still reach every one of them,
    // spread over the round rather than bunched in the one tick that holds up the relay.
    constexpr ConnectionId Others = 2000, Count = 100;
    for (ConnectionId id = 1; id <= Others; ++id)
        service().Open(id, now);
    for (ConnectionId id = Others + 1; id <= Others + Count; ++id)
        Connect(id, "Watcher");
    std::set<ConnectionId> pinged;
    size_t mostInOneTick = 0;
    const double end = now + 6;  // past the time to ping and one whole round, within the time for a hello
    while (now < end) {
        // Ticks by hand, since Advance's steps of 0.1 s would be too coarse to see how pings
        // spread within a round.
        now += 0.01;
        service().Tick(now);
        size_t thisTick = 0;
        for (ConnectionId id = Others + 1; id <= Others + Count; ++id) {
            const auto pings = Take<Down::Ping>(id).size();
            thisTick += pings;
            if (pings > 0) pinged.insert(id);
        }
        mostInOneTick = std::max(mostInOneTick, thisTick);
    }
    EXPECT_EQ(pinged.size(), size_t(Count));
    // 2100 connections over 50 ticks is 42 a tick. Visited side by side, the 100 would be pinged
    // in about three ticks, some 40 at a time; spread evenly it is about 2, and the test allows
    // 10.
    EXPECT_LE(mostInOneTick, size_t(Count / 10));  // a round is 50 ticks of this length
}

TEST_F(ServiceTest, AFloodEndsTheFloodersConnectionOnly) {
    Restart(ServiceOptions{});  // the real limits
    Connect(1, "Flood");
    Connect(2, "Calm");
    const std::string room = Create(2);
    Send(1, Up::JoinRoom{room, ""});
    // The clock stands still, so nothing refills and the burst alone decides how many events get
    // through.
    for (int i = 0; i < 200 && !sink.Closed.count(1); ++i)
        Send(1, Up::Event{3, {}});
    auto bye = Take<Down::Bye>(1);
    ASSERT_EQ(bye.size(), 1u);
    EXPECT_EQ(bye[0].Cause, Cause::Flooding);
    EXPECT_LT(Take<Down::Event>(2).size(), 60u);
    // A steady sender within the rate is never dropped.
    for (int i = 0; i < 200; ++i) {
        // The clock moves without a Tick, so the bucket has to refill from the time handed in with
        // each message. Without ticks, silence cannot end a connection here either.
        now += 0.1;
        Send(2, Up::Event{3, {}});
    }
    EXPECT_FALSE(sink.Closed.count(2));
    // One a little above it is, once the burst is spent: 40 at 5 a second more than the bucket refills.
    Connect(3, "Steady");
    Send(3, Up::JoinRoom{room, ""});
    double keptUp = 0;
    for (; keptUp < 20 && !sink.Closed.count(3); keptUp += 1.0 / 25) {
        now += 1.0 / 25;
        Send(3, Up::Event{3, {}});
    }
    EXPECT_TRUE(sink.Closed.count(3));
    // 40 / 5 gives the 8 s. The tolerance leaves room for the join, which has already drawn on the
    // same bucket.
    EXPECT_NEAR(keptUp, 8, 0.5);
    EXPECT_FALSE(sink.Closed.count(2));
}

// A client trying the listed rooms by name, joining and leaving seven times a second for ten seconds, stays: a join
// costs what any message does. A private room's password check costs more, and the same pace is a flood there.
TEST_F(ServiceTest, JoiningRoomsByNameCostsAPasswordCheckOnlyWherePrivate) {
    Restart(ServiceOptions{});  // the real limits
    for (const bool isPrivate : {false, true}) {
        SCOPED_TRACE(isPrivate ? "private" : "public");
        // The ids of the two passes must not overlap, as both use one service: hosts 1 to 4 with
        // tryer 5, then hosts 10 to 13 with tryer 14.
        const ConnectionId first = isPrivate ? 10 : 1, tryer = first + 4;
        std::vector<std::string> rooms;
        for (ConnectionId host = first; host < tryer; ++host) {
            Connect(host, "Host");
            rooms.push_back(Create(host, isPrivate, "pw"));
        }
        Connect(tryer, "Tryer");
        int cycles = 0;
        for (; cycles < 70 && !sink.Closed.count(tryer); ++cycles) {
            // Goes round the four rooms, so cycle 4 is back at the first. The password is right
            // each time, which keeps the slowing of wrong guesses out of the result and leaves the
            // cost of the check alone.
            Send(tryer, Up::JoinRoom{rooms[static_cast<size_t>(cycles) % rooms.size()], "pw"});
            Send(tryer, Up::LeaveRoom{});
            // 70 cycles take 10 s, under the 14 s of silence that would drop the hosts and end
            // their rooms.
            Advance(1.0 / 7);
        }
        if (isPrivate) {
            EXPECT_TRUE(sink.Closed.count(tryer));
            EXPECT_EQ(Take<Down::Bye>(tryer).at(0).Cause, Cause::Flooding);
            EXPECT_LT(cycles, 20);
        } else {
            EXPECT_FALSE(sink.Closed.count(tryer)) << "cut off after " << cycles << " joins";
            EXPECT_EQ(Take<Down::RoomJoined>(tryer).size(), 70u);
        }
    }
}

}  // namespace
}  // namespace Tavirone::Rooms
