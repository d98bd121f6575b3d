/*
 * Checks the room protocol's encoders and decoders and the password hashing against fixed
 * expectations. Sample messages of each client and server kind are encoded, decoded and compared
 * with the original, while malformed texts must come back empty. Two further tests compare text
 * with text: events with what the JSON library would write, and room lists assembled from single
 * records with lists encoded whole. Hashes are turned into hex so that they can be compared with
 * known digests. No test leaves state for another, so they can run in any order.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "rooms/password.h"
#include "rooms/protocol.h"

namespace Tavirone::Rooms {
namespace {

std::string Hex(const Digest& d) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    for (uint8_t b : d) {
        // The high half goes first, as digests are usually printed: 0xba gives digits[11] and then
        // digits[10], "ba".
        out += digits[b >> 4];
        out += digits[b & 15];
    }
    return out;
}

TEST(Password, HashesMatchPublishedVectors) {
    EXPECT_EQ(Hex(Sha256("abc")), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    // 1000 bytes are fifteen full 64-byte blocks and 40 bytes over, so this covers carrying the
    // state from block to block, which "abc" can't.
    EXPECT_EQ(Hex(Sha256(std::string(1000, 'a'))), "41edece42d63e8d9bf515a9ba6932e1c20cbc9f5a5d134645adb5db1b9737ea3");
    EXPECT_EQ(Hex(Pbkdf2Sha256("password", "salt", 1)),
              "120fb6cffcf8b32c43e7225256c4f837a86548c92ccc35480805987cb70be17b");
    // A second iteration is the first count at which the rounds have to be combined; with a count
    // of 1 an error there would not show.
    EXPECT_EQ(Hex(Pbkdf2Sha256("password", "salt", 2)),
              "ae4d0c95af6b46d32d0adff928f06dd02a303f8ef3c251dfd6e2d85a95474c43");
    EXPECT_EQ(Hex(Pbkdf2Sha256(std::string(100, 'k'), "salt", 3)),  // a key longer than a block is hashed first
              "219c68bb88f1010f4a763b7c8fd58639c2280baf6820814c6d404891fcd85c3d");

    const Salt salt{1, 2, 3};
    // An empty password is hashed like any other, and then matches only the empty text, not a
    // space.
    const PasswordHash hash("sesame", salt), empty("", salt);
    EXPECT_TRUE(hash.Matches("sesame"));
    EXPECT_FALSE(hash.Matches("sesamE"));
    EXPECT_FALSE(hash.Matches(""));
    EXPECT_TRUE(empty.Matches(""));
    EXPECT_FALSE(empty.Matches(" "));
}

// Message is deduced from the vector, and its variant type selects the Encode overload. The
// function has to return void because ASSERT_TRUE leaves it with a plain return: a failed decode
// skips the remaining messages of this list, but the calling test goes on.
template <class Message, class Decode>
void ExpectRoundTrips(const std::vector<Message>& messages, Decode decode) {
    for (const auto& m : messages) {
        const std::string text = Encode(m);
        std::string error;
        // Both arguments are passed because default arguments are lost when a function is handed
        // over as a value.
        auto back = decode(text, &error);
        ASSERT_TRUE(back) << text << ": " << error;
        // Variants are equal only if they hold the same alternative, so a Ping that came back as a
        // Pong would fail although both are empty.
        EXPECT_EQ(*back, m) << text;
    }
}

TEST(Protocol, EveryMessageSurvivesItsTrip) {
    const Properties props{{"game", std::string("daifugo")},
                           {"private", false},
                           {"pnum", int32_t{5}},
                           {"td", int32_t{-1}},
                           {"disp", std::string("Mariko \xE3\x81\x82")}};
    // The smallest 32-bit integer is written as a subtraction because 2147483648 by itself doesn't
    // fit an int. The types matter as much as the numbers: a byte 3 that came back as the integer
    // 3 would compare unequal.
    const EventPayload payload{
        {"puid", uint8_t{3}}, {"pass", true}, {"score", int32_t{-2147483647 - 1}}, {"c0", uint8_t{255}}};
    // The list is kept by hand, so a new alternative of ClientMessage goes untested until it is
    // added here. The second JoinRoom and the second Event check that an empty password and an
    // empty payload survive.
    const std::vector<ClientMessage> up = {Up::Hello{1, "Ren"},
                                           Up::JoinLobby{},
                                           Up::LeaveLobby{},
                                           Up::CreateRoom{props, {"game", "pnum"}, 5, "pw"},
                                           Up::JoinRoom{"r12", "secret"},
                                           Up::JoinRoom{"r12", ""},
                                           Up::JoinRandom{props, 0},
                                           Up::LeaveRoom{},
                                           Up::SetRoomProps{{{"playing", true}, {"nowr", int32_t{3}}}},
                                           Up::SetPlayerProps{{{"ready", true}}},
                                           Up::Event{4, payload},
                                           Up::Event{0, {}},
                                           Up::Ping{},
                                           Up::Pong{}};
    ExpectRoundTrips(up, DecodeClientMessage);
    // Players 1 and 4 leave a gap on purpose: numbers are not positions in the list. The removed
    // room has no properties and zero counts, which the decoder must accept.
    const std::vector<ServerMessage> down = {
        Down::Welcome{1},
        Down::Rejected{"another version"},
        Down::Bye{Cause::MaxClients},
        Down::LobbyJoined{},
        Down::LobbyLeft{},
        Down::RoomList{{{"r1", props, 3, 5, false}, {"r2", {}, 0, 0, true}}},
        Down::RoomJoined{"r1", 5, props, {{1, "A", {{"ready", true}}}, {4, "B", {}}}, 1, 4},
        Down::CreateFailed{Code::ServerBusy, "busy"},
        Down::JoinFailed{Code::WrongPassword, "no"},
        Down::RandomFailed{Code::NoMatchingRoom, ""},
        Down::PlayerEntered{{7, "C", {}}},
        Down::PlayerLeft{1, 4},
        Down::RoomLeft{},
        Down::RoomPropsChanged{{{"playing", true}}, 4},
        Down::PlayerPropsChanged{4, {{"ready", false}}},
        Down::Event{2, 4, payload},
        Down::Refused{Code::NotMaster, "only the master"},
        Down::Ping{},
        Down::Pong{}};
    ExpectRoundTrips(down, DecodeServerMessage);
}

// Events are written without a document on the way; the text must still be the document's own.
TEST(Protocol, EventsAreWrittenAsTheirDocumentWouldBe) {
    const std::vector<EventPayload> payloads = {
        {},
        {{"a", true}},
        {{"c0", uint8_t{0}}, {"c1", uint8_t{255}}, {"n", int32_t{-2147483647 - 1}}, {"z", false}},
        {{"quote\"", int32_t{1}}, {"back\\slash", uint8_t{2}}, {"\xE3\x81\x82", true}},
        {{"tab\there", int32_t{7}}},  // not a key a client can send, but the server still writes it right
    };
    for (const auto& payload : payloads) {
        for (const std::string& text : {Encode(Down::Event{3, 250, payload}), Encode(Up::Event{255, payload})}) {
            // With exceptions turned off, a parse failure yields a discarded value, so the next
            // line can report the text.
            const auto document = nlohmann::json::parse(text, nullptr, false);
            ASSERT_FALSE(document.is_discarded()) << text;
            // dump() writes no spaces and sorts the keys, so equality pins down key order, spacing
            // and escaping together.
            EXPECT_EQ(text, document.dump()) << text;
        }
        const bool clientMaySend = !payload.count("tab\there");
        EXPECT_EQ(DecodeServerMessage(Encode(Down::Event{3, 250, payload})).has_value(), clientMaySend);
        if (clientMaySend) {
            // An empty optional is unequal to any message, so a failed decode fails here without
            // being dereferenced.
            EXPECT_EQ(DecodeServerMessage(Encode(Down::Event{3, 250, payload})),
                      ServerMessage(Down::Event{3, 250, payload}));
        }
    }
}

// The server keeps each room's record as text; the pages it makes of them are the lists' own text.
TEST(Protocol, RoomListsMadeOfRecordTextsAreTheListsText) {
    const std::vector<RoomRecord> records = {
        {"r1", {{"game", std::string("hearts")}, {"private", false}, {"nowr", int32_t{3}}}, 3, 4, false},
        {"r2", {}, 0, 0, true},
        {"r3", {}, 1, 16, false},
    };
    // Counts 0 to 3 cover the empty list, one record without a separator, and several with them.
    for (size_t count = 0; count <= records.size(); ++count) {
        const std::vector<RoomRecord> some(records.begin(), records.begin() + long(count));
        std::vector<std::string> texts;
        for (const auto& r : some)
            texts.push_back(EncodeRoomRecord(r));
        // Pointers are collected only once texts is complete, since push_back may move the strings
        // and leave earlier addresses dangling.
        std::vector<const std::string*> pointers;
        for (const auto& t : texts)
            pointers.push_back(&t);
        EXPECT_EQ(EncodeRoomList(pointers), Encode(Down::RoomList{some}));
    }
}

// Only the refusal is checked, not the reason, so a new case should be wrong in just one way.
TEST(Protocol, DecoderRefusesWhatIsMalformedOversizedOrOutOfRange) {
    const std::string longKey(MaxKeyBytes + 1, 'k');
    std::string manyKeys = R"({"t":"player.props","props":{)";
    // The loop includes the limit itself, giving nine properties, k0 to k8, where eight are
    // allowed.
    for (size_t i = 0; i <= MaxPlayerProperties; ++i)
        manyKeys += (i ? ",\"k" : "\"k") + std::to_string(i) + "\":1";
    manyKeys += "}}";
    std::string oversized = R"({"t":"event","code":1,"bools":{"a":true}})";
    // The spaces go before the closing brace, where JSON permits them, so only the length is at
    // fault.
    oversized.insert(oversized.size() - 1, std::string(MaxClientMessageBytes, ' '));
    const char* bad[] = {
        "",
        "not json",
        "[]",
        R"({"v":1,"name":"x"})",
        R"({"t":"hello","v":1})",
        R"({"t":"hello","v":1,"name":""})",
        R"({"t":"hello","v":1,"name":"line\nbreak"})",
        R"({"t":"hello","v":1.5,"name":"x"})",
        R"({"t":"hello","v":1,"name":"0123456789012345678901234567890123"})",
        "{\"t\":\"hello\",\"v\":1,\"name\":\"\xC3\x28\"}",
        R"({"t":"teleport"})",
        R"({"t":"event","code":256})",
        R"({"t":"event","code":-1})",
        R"({"t":"event","code":1,"bytes":{"a":256}})",
        R"({"t":"event","code":1,"bytes":{"a":-1}})",
        R"({"t":"event","code":1,"ints":{"a":2147483648}})",
        R"({"t":"event","code":1,"ints":{"a":1.0}})",
        R"({"t":"event","code":1,"bools":{"a":1}})",
        R"({"t":"event","code":1,"bytes":{"a":1},"ints":{"a":1}})",
        R"({"t":"event","code":1,"bytes":[1]})",
        R"({"t":"create","props":{},"max":0})",
        R"({"t":"create","props":{},"max":17})",
        R"({"t":"create","props":{"a":[1]},"max":4})",
        R"({"t":"create","props":{"a":null},"max":4})",
        R"({"t":"create","props":{"a":1},"listed":"a","max":4})",
        R"({"t":"join","room":"r1","password":5})",
        R"({"t":"random","filter":{"x":{"y":1}}})",
    };
    for (const char* text : bad)
        EXPECT_FALSE(DecodeClientMessage(text)) << text;
    EXPECT_FALSE(DecodeClientMessage(R"({"t":"player.props","props":{")" + longKey + R"(":1}})"));
    EXPECT_FALSE(DecodeClientMessage(manyKeys));
    EXPECT_FALSE(DecodeClientMessage(oversized));
    EXPECT_FALSE(DecodeClientMessage(R"({"t":"create","props":{"disp":")" + std::string(MaxTextBytes + 1, 'x') +
                                     R"("},"max":4})"));

    // The server's messages are outside data for the client, and checked as well.
    const char* badDown[] = {
        R"({"t":"event","code":1,"from":0})",
        R"({"t":"event","code":1,"from":256})",
        R"({"t":"joined","room":"r1","max":4,"props":{},"players":[{"n":1}],"master":1,"you":1})",
        R"({"t":"rooms","rooms":[{"name":"r1","props":{},"players":"3","max":4}]})",
        R"({"t":"player.left","n":2})",
    };
    // Sender numbers 0 and 256 lie just outside 1 to LastPlayerNumber; the other texts lack a
    // field or give a count as text.
    for (const char* text : badDown)
        EXPECT_FALSE(DecodeServerMessage(text)) << text;
}

}  // namespace
}  // namespace Tavirone::Rooms
