#pragma once
// The rooms protocol: JSON text messages over a WebSocket, one message a frame. Each message is an object whose
// "t" names its kind; docs/rooms-protocol.md lists them with their fields. The decoders refuse anything
// malformed, oversized or out of range, so what they return is typed and can be trusted from there on.

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Tavirone::Rooms {

inline constexpr int ProtocolVersion = 1;

// Limits, in bytes of UTF-8 where they measure text.
inline constexpr size_t MaxClientMessageBytes = 4096;
inline constexpr size_t MaxServerMessageBytes = 256 * 1024;
inline constexpr size_t MaxNicknameBytes = 32;
inline constexpr size_t MaxRoomNameBytes = 16;
inline constexpr size_t MaxKeyBytes = 16;
inline constexpr size_t MaxTextBytes = 64;
inline constexpr size_t MaxPasswordBytes = 64;
inline constexpr size_t MaxMessageTextBytes = 256;  // the readable text of a rejection or refusal
inline constexpr size_t MaxRoomProperties = 32;
inline constexpr size_t MaxPlayerProperties = 8;
inline constexpr size_t MaxEventKeys = 128;  // a deal carries 53
inline constexpr int MaxPlayersInRoom = 16;
inline constexpr int LastPlayerNumber = 255;  // numbers travel as bytes in the games' events

// What the server takes from one connection before it drops it for flooding (Cause::Flooding): a bucket of
// FloodBurst messages that refills at FloodRate a second. A password check costs PasswordCheckCost of them, as its
// hash is slow on purpose.
inline constexpr double FloodBurst = 40;
inline constexpr double FloodRate = 20;
inline constexpr double PasswordCheckCost = 5;

// Answer codes of failed create, join and random join, and of refused requests.
namespace Code {
inline constexpr int NoMatchingRoom = 32760;
inline constexpr int RoomNotFound = 32761;
inline constexpr int RoomFull = 32762;
inline constexpr int RoomClosed = 32763;  // it has given out its last player number
inline constexpr int WrongPassword = 32764;
inline constexpr int TooManyGuesses = 32765;
inline constexpr int BadRequest = 32766;
inline constexpr int ServerBusy = 32767;
inline constexpr int NotMaster = 32750;
inline constexpr int ReadOnlyProperty = 32751;
inline constexpr int NotInRoom = 32752;
}  // namespace Code

// Why a connection ended, as the client reports it.
namespace Cause {
inline constexpr int ConnectFailed = 1;      // the server could not be reached
inline constexpr int ConnectionLost = 2;     // the connection broke without a word from the server
inline constexpr int ServerTimeout = 3;      // the client heard nothing from the server for too long
inline constexpr int ClientTimeout = 4;      // the server heard nothing from the client for too long
inline constexpr int ProtocolError = 5;      // the client sent something malformed or out of order
inline constexpr int Flooding = 6;           // the client sent more messages than the server takes
inline constexpr int ServerShutdown = 8;     // the server is stopping
inline constexpr int ConnectTimeout = 9;     // the client gave up waiting for the server's welcome
inline constexpr int MaxClients = 10;        // the server holds as many clients as it may
inline constexpr int ClientDisconnect = 13;  // the client itself disconnected
}  // namespace Cause

// Room and player properties.
using PropertyValue = std::variant<bool, int32_t, std::string>;
using Properties = std::map<std::string, PropertyValue>;

// An event's payload: text keys to bytes, booleans or 32-bit integers.
using EventValue = std::variant<uint8_t, bool, int32_t>;
using EventPayload = std::map<std::string, EventValue>;

struct PlayerRecord {
    int Number = 0;
    std::string Nickname;
    Properties Props;
    bool operator==(const PlayerRecord&) const = default;
};

// A room as the lobby sees it: only its listed properties.
struct RoomRecord {
    std::string Name;
    Properties Props;
    int PlayerCount = 0;
    int MaxPlayers = 0;
    bool Removed = false;
    bool operator==(const RoomRecord&) const = default;
};

// Client to server.
namespace Up {
struct Hello {
    int Version = ProtocolVersion;
    std::string Nickname;
    bool operator==(const Hello&) const = default;
};
struct JoinLobby {
    bool operator==(const JoinLobby&) const = default;
};
struct LeaveLobby {
    bool operator==(const LeaveLobby&) const = default;
};
struct CreateRoom {
    Properties Props;
    std::vector<std::string> Listed;
    int MaxPlayers = 0;
    std::string Password;
    bool operator==(const CreateRoom&) const = default;
};
struct JoinRoom {
    std::string Room;
    std::string Password;
    bool operator==(const JoinRoom&) const = default;
};
struct JoinRandom {
    Properties Filter;
    int MaxPlayers = 0;  // 0: any
    bool operator==(const JoinRandom&) const = default;
};
struct LeaveRoom {
    bool operator==(const LeaveRoom&) const = default;
};
struct SetRoomProps {
    Properties Props;
    bool operator==(const SetRoomProps&) const = default;
};
struct SetPlayerProps {
    Properties Props;
    bool operator==(const SetPlayerProps&) const = default;
};
struct Event {
    int Code = 0;
    EventPayload Data;
    bool operator==(const Event&) const = default;
};
struct Ping {
    bool operator==(const Ping&) const = default;
};
struct Pong {
    bool operator==(const Pong&) const = default;
};
}  // namespace Up

using ClientMessage =
    std::variant<Up::Hello, Up::JoinLobby, Up::LeaveLobby, Up::CreateRoom, Up::JoinRoom, Up::JoinRandom, Up::LeaveRoom,
                 Up::SetRoomProps, Up::SetPlayerProps, Up::Event, Up::Ping, Up::Pong>;

// Server to client.
namespace Down {
struct Welcome {
    int Version = ProtocolVersion;
    bool operator==(const Welcome&) const = default;
};
struct Rejected {
    std::string Message;
    bool operator==(const Rejected&) const = default;
};
struct Bye {
    int Cause = 0;
    bool operator==(const Bye&) const = default;
};
struct LobbyJoined {
    bool operator==(const LobbyJoined&) const = default;
};
struct LobbyLeft {
    bool operator==(const LobbyLeft&) const = default;
};
struct RoomList {
    std::vector<RoomRecord> Rooms;
    bool operator==(const RoomList&) const = default;
};
struct RoomJoined {
    std::string Room;
    int MaxPlayers = 0;
    Properties Props;
    std::vector<PlayerRecord> Players;  // in the order they came; the first is the master
    int Master = 0;
    int You = 0;
    bool operator==(const RoomJoined&) const = default;
};
struct CreateFailed {
    int Code = 0;
    std::string Message;
    bool operator==(const CreateFailed&) const = default;
};
struct JoinFailed {
    int Code = 0;
    std::string Message;
    bool operator==(const JoinFailed&) const = default;
};
struct RandomFailed {
    int Code = 0;
    std::string Message;
    bool operator==(const RandomFailed&) const = default;
};
struct PlayerEntered {
    PlayerRecord Player;
    bool operator==(const PlayerEntered&) const = default;
};
struct PlayerLeft {
    int Number = 0;
    int Master = 0;  // the master from this step on
    bool operator==(const PlayerLeft&) const = default;
};
struct RoomLeft {
    bool operator==(const RoomLeft&) const = default;
};
struct RoomPropsChanged {
    Properties Props;
    int By = 0;
    bool operator==(const RoomPropsChanged&) const = default;
};
struct PlayerPropsChanged {
    int Number = 0;
    Properties Props;
    bool operator==(const PlayerPropsChanged&) const = default;
};
struct Event {
    int Code = 0;
    int From = 0;
    EventPayload Data;
    bool operator==(const Event&) const = default;
};
struct Refused {
    int Code = 0;
    std::string Message;
    bool operator==(const Refused&) const = default;
};
struct Ping {
    bool operator==(const Ping&) const = default;
};
struct Pong {
    bool operator==(const Pong&) const = default;
};
}  // namespace Down

using ServerMessage =
    std::variant<Down::Welcome, Down::Rejected, Down::Bye, Down::LobbyJoined, Down::LobbyLeft, Down::RoomList,
                 Down::RoomJoined, Down::CreateFailed, Down::JoinFailed, Down::RandomFailed, Down::PlayerEntered,
                 Down::PlayerLeft, Down::RoomLeft, Down::RoomPropsChanged, Down::PlayerPropsChanged, Down::Event,
                 Down::Refused, Down::Ping, Down::Pong>;

std::string Encode(const ClientMessage& message);
std::string Encode(const ServerMessage& message);

// A room list from records written one at a time, so that a server can keep each room's text until it changes:
// EncodeRoomList of the EncodeRoomRecord texts is the text of Encode(Down::RoomList) of the records.
std::string EncodeRoomRecord(const RoomRecord& record);
std::string EncodeRoomList(const std::vector<const std::string*>& records);

// Nothing when the text is not one well-formed message within the limits; `error` then says why.
std::optional<ClientMessage> DecodeClientMessage(std::string_view text, std::string* error = nullptr);
std::optional<ServerMessage> DecodeServerMessage(std::string_view text, std::string* error = nullptr);

// Whether a key, a nickname or a text value keeps to its limits: not empty (keys and nicknames), no control
// characters, and short enough.
bool IsValidKey(std::string_view key);
bool IsValidNickname(std::string_view nickname);
bool IsValidText(std::string_view text, size_t maxBytes);

}  // namespace Tavirone::Rooms
