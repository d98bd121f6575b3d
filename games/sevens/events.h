#pragma once
// What Sevens adds to the rooms' protocol (core/online/room_protocol.h): the shape of its rooms (four to seven
// seats, a deal of 52 or 53 cards), its one move, a seat's card or pass (event 3), and its rule properties. Every
// number an event carries is one byte; the readers check keys, types and ranges, as tables come from other
// machines. Whether a move fits the table it arrives at is checked when it is taken (IsAcceptableSelect).

#include <optional>
#include <string>
#include <vector>

#include "core/online/online_client.h"
#include "core/online/room_protocol.h"
#include "games/sevens/table.h"

namespace Tavirone::Sevens {

namespace EventCode {
constexpr int Select = Online::EventCode::FirstMove;  // one seat's card, with or without the joker, or its pass
}  // namespace EventCode

namespace EventKey {
constexpr const char* PlayerUid = "puid";
constexpr const char* Pass = "pass";
constexpr const char* CardUid = "cuid";  // 0 for a pass
constexpr const char* WithJoker = "wj";  // false for a pass
}  // namespace EventKey

// The rooms of the game: four to seven seats, the four round counts, "nowr" written at creation, and a computer
// seat naming one of `comProfileCount` profiles.
Online::RoomShape MakeRoomShape(int comProfileCount);

Rooms::EventPayload WriteSelect(int seat, const ActionSelect& action);
// One seat's move; nothing for a table with any other key, a seat past the largest room, the joker or a card out
// of the deck as the card, or a pass that carries a card or the joker.
std::optional<std::vector<SeatMove>> ReadSelect(const Rooms::EventPayload& payload);
// It is that seat's turn, and the move is a pass or a card the seat may lay this turn, plainly or with the joker
// as the move says.
bool IsAcceptableSelect(const Table& table, int seat, const ActionSelect& action);

// The room's rule properties; all are listed in the lobby, beside the common "pnum" and "rnum".
namespace RoomKey {
constexpr const char* UseJoker = "joker";
constexpr const char* AkSequence = "aks";
constexpr const char* AkRestriction = "akr";
constexpr const char* PassLimit = "plimit";
}  // namespace RoomKey

void WriteRules(const Rules& rules, Rooms::Properties& into, std::vector<std::string>& listed);
// Nothing when a key of the rules (with "pnum" and "rnum") is missing or of another type, or holds a value the
// settings do not offer.
std::optional<Rules> ReadRules(const Rooms::Properties& props);
// The pass-limit icon of a room's row: 0 for a limit of 1 up to 4 for 5; -1 for any other value.
int PassLimitIconIndex(int passLimit);

}  // namespace Tavirone::Sevens
