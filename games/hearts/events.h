#pragma once
// What Hearts adds to the rooms' protocol (core/online/room_protocol.h): the first dealer among the seating's keys,
// its two moves, the pass (event 3) and the play (event 4), and its four rule properties. Every number an event
// carries is one byte; the readers check keys, types and ranges, as tables come from other machines. Whether a pass
// or a play fits the table it arrives at is checked when it is taken (IsAcceptablePass, IsAcceptablePlay).

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/online/online_client.h"
#include "games/hearts/table.h"

namespace Tavirone::Hearts {

namespace EventCode {
constexpr int Change = 3;  // the three cards of each seat the sender covers
constexpr int Select = 4;  // one seat's card to the trick
}  // namespace EventCode

namespace EventKey {
constexpr const char* PlayerUid = "puid";
constexpr const char* CardUid = "cuid";
}  // namespace EventKey

// One seat's three cards to pass, in the order chosen.
struct PassMove {
    std::array<CardID, PassCount> cards{};
    bool operator==(const PassMove&) const = default;
};
struct PlayMove {
    CardID card = CardID::SA;
    bool operator==(const PlayMove&) const = default;
};

// "c" + seat + j for the j-th card of each seat given.
Rooms::EventPayload WriteChange(const std::map<int, PassMove>& seats);
// One move per seat whose three keys are there; nothing for a table with any other key, a seat with fewer keys,
// a card out of the deck or one card twice.
std::optional<std::vector<SeatMove>> ReadChange(const Rooms::EventPayload& payload);
Rooms::EventPayload WriteSelect(int seat, CardID card);
std::optional<std::vector<SeatMove>> ReadSelect(const Rooms::EventPayload& payload);

// The round passes, and the cards are three distinct cards of that seat's hand.
bool IsAcceptablePass(const Table& table, int seat, const PassMove& pass);
// It is that seat's turn and the card is one the seat may play: held, and following the rules of the lead.
bool IsAcceptablePlay(const Table& table, int seat, const PlayMove& play);

// The room's rule properties; "moon" and "limit" are listed in the lobby, "left" and "club2" are not.
namespace RoomKey {
constexpr const char* Left = "left";
constexpr const char* Moon = "moon";
constexpr const char* Club2 = "club2";
constexpr const char* Limit = "limit";
}  // namespace RoomKey

void WriteRules(const Rules& rules, Rooms::Properties& into, std::vector<std::string>& listed);
// Nothing when a key is missing or of another type, or the limit is not one of the seven. A lobby record
// (`joined` false) carries only the listed keys, so the others keep their defaults there.
std::optional<Rules> ReadRules(const Rooms::Properties& props, bool joined);
// The lobby's limit icon, 0 for -40 to 6 for -100; -1 for any other value.
int LimitIconIndex(int limit);
// The rule icons of a room's row and of the room dialog: the moon in slot 0 when it counts, the limit in slot 1.
std::vector<std::string> RuleIcons(const Rules& rules);

}  // namespace Tavirone::Hearts
