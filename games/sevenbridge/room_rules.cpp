/*
 * Stores a game's rules as room properties and rebuilds them on reading; both directions must use
 * the same keys and value types, since one unreadable key makes the whole read fail.
 */
#include "games/sevenbridge/room_rules.h"

namespace Tavirone::SevenBridge {

void WriteRules(const Rules& r, Rooms::Properties& into, std::vector<std::string>& listed) {
    into[RoomKey::PlayerNum] = int32_t(r.PlayerNum);
    into[RoomKey::GoalByDiscard] = r.IsGoalByDiscard;
    into[RoomKey::Joker] = r.IsJoker;
    into[RoomKey::RestrictFirstLap] = r.IsRestrictPongChow1stTurn;
    into[RoomKey::MeldAfterClaim] = r.IsAllowMeldAfterPongChow;
    for (const char* key : {RoomKey::PlayerNum, RoomKey::GoalByDiscard, RoomKey::Joker, RoomKey::RestrictFirstLap,
                            RoomKey::MeldAfterClaim})
        listed.push_back(key);
}

std::optional<Rules> ReadRules(const Rooms::Properties& props) {
    const auto seats = Online::PropInt(props, RoomKey::PlayerNum);
    const auto gbd = Online::PropFlag(props, RoomKey::GoalByDiscard);
    const auto joker = Online::PropFlag(props, RoomKey::Joker);
    const auto rpc1 = Online::PropFlag(props, RoomKey::RestrictFirstLap);
    const auto amapc = Online::PropFlag(props, RoomKey::MeldAfterClaim);
    // The presence tests come first, so the seat count is dereferenced only when it exists; 5
    // seats is refused, 4 passes.
    if (!seats || !gbd || !joker || !rpc1 || !amapc || *seats < MinPlayerNum || *seats > MaxPlayerNum)
        return std::nullopt;
    // Filled by position: swapping two switches here would still compile but change the game.
    return Rules{*seats, 1, *gbd, *joker, *rpc1, *amapc};
}

}  // namespace Tavirone::SevenBridge
