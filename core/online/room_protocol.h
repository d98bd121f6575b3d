#pragma once
// What the five online games have in common on the wire: the room properties every room carries, the player
// property "ready", the seating (event 1) and the deal (event 2). A game adds its rule properties, extra keys of
// the seating and its moves from code 3 upward.
//
// Everything here comes from other machines, so every reader checks keys, types and ranges and gives nothing
// for a table that does not hold exactly what it should.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "rooms/protocol.h"

namespace Tavirone::Online {

namespace EventCode {
inline constexpr int Seating = 1;
inline constexpr int Deal = 2;
inline constexpr int FirstMove = 3;  // a game's own moves are 3 and up
}  // namespace EventCode

namespace RoomKey {
inline constexpr const char* Game = "game";
inline constexpr const char* Disp = "disp";
inline constexpr const char* Private = "private";
inline constexpr const char* Playing = "playing";
inline constexpr const char* LimitTime = "limittime";
inline constexpr const char* PlayerNum = "pnum";
inline constexpr const char* RoundNum = "rnum";
inline constexpr const char* NowRound = "nowr";
}  // namespace RoomKey

inline constexpr const char* ReadyKey = "ready";

// What a game's rooms are like.
struct RoomShape {
    std::string gameId;
    int minSeats = 4, maxSeats = 4;   // "pnum" is written only when they differ
    std::vector<int> roundChoices;    // "rnum" is written only when there are some
    bool nowRoundAtCreation = false;  // "nowr" written when the room is made (else with the first "playing")
    int comProfileCount = 0;          // a computer seat names one of the profiles 0 to count - 1
    int maxPlayerNumber = Rooms::LastPlayerNumber;
    bool HasSeatKey() const { return minSeats != maxSeats; }
    bool HasRoundKey() const { return !roundChoices.empty(); }
    // Whether the room shows the round being played ("nowr" after the playing label); a game whose rooms show
    // none writes 1 there and never reads it.
    bool ShowsNowRound() const { return HasRoundKey() || nowRoundAtCreation; }
};

// The common properties of a room, checked against the shape of this game's rooms.
struct RoomInfo {
    std::string disp;
    bool isPrivate = false;
    bool playing = false;
    bool limitTime = true;  // unlisted: only a joined room knows it
    int seatCount = 4;
    int roundCount = -1;  // none in games without "rnum"
    int nowRound = 1;
};

// Nothing when a property that the shape requires is missing, mistyped or out of range. `joined`: the room's own
// properties (with "limittime"), not a lobby record's.
std::optional<RoomInfo> ReadRoomInfo(const Rooms::Properties& props, const RoomShape& shape, bool joined);

// The common properties a room is made with (the game adds its rules); `listed` gets the names the lobby lists.
Rooms::Properties MakeRoomProperties(const RoomShape& shape, const std::string& disp, bool isPrivate, bool limitTime,
                                     int seatCount, int roundCount, std::vector<std::string>& listed);

// One seat of a seating.
struct SeatInfo {
    bool isCom = false;
    int pid = -1;  // a computer profile's uid, or a human's player number
    bool operator==(const SeatInfo&) const = default;
};

// Event 1: "com" + i and "pid" + i for each seat, and the game's extra keys, which its own reader checks.
Rooms::EventPayload EncodeSeating(const std::vector<SeatInfo>& seats);
// Every human at most once, numbers within the shape; keys other than the seats' and `extraKeys` are refused.
std::optional<std::vector<SeatInfo>> DecodeSeating(const Rooms::EventPayload& payload, int seatCount,
                                                   const RoomShape& shape, const std::vector<std::string>& extraKeys);

// Event 2: key i in decimal for each position, the card uid there as a byte.
Rooms::EventPayload EncodeDeal(const std::vector<int>& order);
// The positions 0 … n - 1 and nothing else, each a distinct uid below `deckSize`.
std::optional<std::vector<int>> DecodeDeal(const Rooms::EventPayload& payload, int deckSize);

// The cards of several seats in one event (an exchange, a pass), each uid under `key(seat, place)`.
Rooms::EventPayload WriteSeatCards(const std::map<int, std::vector<int>>& seats,
                                   const std::function<std::string(int, int)>& key);
// Read back: for each seat below `seatCount`, the uids under
// `key(seat, 0)`, `key(seat, 1)` … while present, at most `maxCards`, each below `deckSize`. Seats without keys are
// absent. Nothing when a value is not a card or a key belongs to no seat and place (a gap counts as one).
std::optional<std::map<int, std::vector<int>>> ReadSeatCards(const Rooms::EventPayload& payload, int seatCount,
                                                             int maxCards, int deckSize,
                                                             const std::function<std::string(int, int)>& key);

// The cards of an exchange that names no seat (the widow's), each uid under `key(place)`.
Rooms::EventPayload WriteCards(const std::vector<int>& uids, const std::function<std::string(int)>& key);
// Read back: exactly `count` distinct uids below `deckSize` under `key(0)` … `key(count - 1)`, and no other key.
std::optional<std::vector<int>> ReadCards(const Rooms::EventPayload& payload, int count, int deckSize,
                                          const std::function<std::string(int)>& key);

// In the seating (event 1) of a game that draws its first dealer: that seat, as a byte under "duid".
inline constexpr const char* FirstDealerKey = "duid";
void WriteFirstDealer(Rooms::EventPayload& seating, int seat);
// The seat when it is one of `seatCount`; nothing when it is missing or not a seat.
std::optional<int> ReadFirstDealer(const Rooms::EventPayload& seating, int seatCount);

// Checked reads of one entry of an event.
std::optional<int> ReadByte(const Rooms::EventPayload& payload, const std::string& key);
std::optional<bool> ReadFlag(const Rooms::EventPayload& payload, const std::string& key);
std::optional<int> ReadInt(const Rooms::EventPayload& payload, const std::string& key);
// Checked reads of one room property.
std::optional<bool> PropFlag(const Rooms::Properties& props, const std::string& key);
std::optional<int> PropInt(const Rooms::Properties& props, const std::string& key);
std::optional<std::string> PropText(const Rooms::Properties& props, const std::string& key);

}  // namespace Tavirone::Online
