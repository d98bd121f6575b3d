#pragma once
// The rules of a Seven Bridge room as the room's properties: the seat count and the four switches, every one of
// them listed for the lobby. A room is always played to one match.

#include <optional>
#include <string>
#include <vector>

#include "core/online/room_protocol.h"
#include "games/sevenbridge/table.h"

namespace Tavirone::SevenBridge {

namespace RoomKey {
constexpr const char* PlayerNum = "pnum";
constexpr const char* GoalByDiscard = "gbd";
constexpr const char* Joker = "joker";
constexpr const char* RestrictFirstLap = "rpc1";
constexpr const char* MeldAfterClaim = "amapc";
}  // namespace RoomKey

void WriteRules(const Rules& rules, Rooms::Properties& into, std::vector<std::string>& listed);
// Nothing when a key is missing or of another type, or the seat count is not 2, 3 or 4.
std::optional<Rules> ReadRules(const Rooms::Properties& props);

}  // namespace Tavirone::SevenBridge
