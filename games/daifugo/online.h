#pragma once
// Daifugo in rooms: the rules a room carries as its properties and shows as icons, the two moves of a game as
// they travel (event 3, the class exchange, with the cards of every seat the sender decided; event 4, one seat's
// play or pass), how each is checked when applied, and the seat of a player on another device.
//
// Every number of an event is a byte and every flag a bool. Decoding refuses a key, type or value that does not
// belong; whether a move fits the table it arrives at (cards held, the right count, a legal play) is checked when
// the seat takes it, with the same test the human's turn uses.

#include <optional>
#include <string>
#include <vector>

#include "core/online/online_client.h"
#include "games/daifugo/com_player.h"
#include "games/daifugo/game_info.h"

namespace Tavirone::Daifugo {

namespace EventCode {
inline constexpr int Change = 3;
inline constexpr int Select = 4;
}  // namespace EventCode

inline constexpr int SelectCardUidsMax = 14;
inline constexpr int ExchangeCardsMax = 2;

// The rule properties: all listed in the lobby.
namespace RuleKey {
inline constexpr const char* EightCut = "ec";
inline constexpr const char* ElevenBack = "eb";
inline constexpr const char* MiyakoOchi = "mo";
inline constexpr const char* TieDown = "td";
inline constexpr const char* Spade3 = "s3";
}  // namespace RuleKey

// The rule icons of a lobby row and the room dialog, slot by slot.
namespace RuleIcon {
inline constexpr const char* EightCut = "Icon/ruleEightCut";
inline constexpr const char* TieDown2 = "Icon/ruleTieDown2";
inline constexpr const char* TieDown3 = "Icon/ruleTieDown3";
inline constexpr const char* ElevenBack = "Icon/ruleElevenBack";
inline constexpr const char* MiyakoOchi = "Icon/ruleMiyakoOchi";
inline constexpr const char* Spade3 = "Icon/ruleSpade3";
}  // namespace RuleIcon

void WriteRuleProperties(const Rules& rules, Rooms::Properties& props, std::vector<std::string>& listed);
// The room's rules with its round count, the three foul rules on; nothing when one is missing, mistyped or out of
// range.
std::optional<Rules> ReadRuleProperties(const Rooms::Properties& props, int roundCount);
// Slots 0 to 4: eight-cut, tie-down (after 2 or 3), eleven-back, miyako-ochi, the spade 3; empty where off.
std::vector<std::string> RuleIcons(const Rules& rules);

Rooms::EventPayload EncodeExchange(const std::vector<std::pair<int, std::vector<int>>>& seats);
std::optional<std::vector<SeatMove>> DecodeExchange(const Rooms::EventPayload& payload);
Rooms::EventPayload EncodeSelect(int seat, bool isPass, const std::vector<int>& uids);
std::optional<std::vector<SeatMove>> DecodeSelect(const Rooms::EventPayload& payload);

// The cards of the seat's hand with these uids, in that order; nothing when one is not held or comes twice.
std::optional<CardList> HeldCards(const CommonPlayer& seat, const std::vector<int>& uids);
// The exchange the seat's class asks for: two cards for Daifugo and Daihinmin, one for Fugo and Hinmin, and from
// the two lower classes their strongest.
bool IsExchangeFit(const CommonPlayer& seat, const std::vector<int>& uids);
// A pass, or held cards that the table takes.
bool IsPlayFit(const GameInfo& table, const CommonPlayer& seat, const PlayMove& move);

// A seat played on another device, or seen from a guest a computer seat that the master plays. When this device
// decides it (the master, for a computer seat or one whose player left) and nothing has arrived for it, it plays
// as a computer; otherwise it takes the moves that arrived.
class NetPlayer : public ComPlayer {
  public:
    NetPlayer(int uid, std::string name, int playerId, const GameInfo& gi, const AITypes* params, int aiType,
              int aiLevel, int comUid)
        : ComPlayer(uid, std::move(name), gi, params, aiType, aiLevel, comUid) {
        PlayerId = playerId;
        Type = PlayerCategory::Net;
    }
    int ChangeCardsDo() override;
    int SelectDo(ActionSelect& action) override;
};

}  // namespace Tavirone::Daifugo
