#pragma once
// What a Hearts game sends between the clients of a room, as plain tables, and the room's rule properties. Every
// number of an event is one unsigned byte and every flag a bool. Decoding checks everything a table may carry, as
// tables come from other machines: a wrong key, type or value, a deal that is not a permutation, a seat or card out
// of range, a pass that is not three distinct cards, gives nothing. Whether a pass or a play fits the table it
// arrives at is checked when it is applied (IsAcceptablePass, IsAcceptablePlay).

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "games/hearts/table.h"

namespace Tavirone::Hearts {

namespace EventCode {
constexpr int Init = 1;
constexpr int Deal = 2;
constexpr int Change = 3;
constexpr int Select = 4;
}  // namespace EventCode

using EventValue = std::variant<bool, std::uint8_t>;
using EventTable = std::map<std::string, EventValue>;

// One seat of the seating: a computer profile's uid, or a player's actor number (1 to 255).
struct OnlinePlayerInfo {
    bool isCom = false;
    int pid = -1;
    bool operator==(const OnlinePlayerInfo&) const = default;
};
struct InitInfo {
    std::array<OnlinePlayerInfo, SeatCount> Players{};
    int DealerUid = 0;
    bool operator==(const InitInfo&) const = default;
};
struct ChangeInfo {
    // The seats this client covers, each with its three cards.
    std::map<int, std::array<CardID, PassCount>> Cards;
    bool operator==(const ChangeInfo&) const = default;
};
struct SelectInfo {
    int PlayerUid = -1;
    CardID Card = CardID::SA;
    bool operator==(const SelectInfo&) const = default;
};

EventTable EncodeInit(const InitInfo& info);
// `comProfileCount`: a computer seat must name one of the profiles 0 to count - 1.
std::optional<InitInfo> DecodeInit(const EventTable& table, int comProfileCount);
EventTable EncodeDeal(const std::vector<int>& order);
std::optional<std::vector<int>> DecodeDeal(const EventTable& table);
EventTable EncodeChange(const ChangeInfo& info);
std::optional<ChangeInfo> DecodeChange(const EventTable& table);
EventTable EncodeSelect(const SelectInfo& info);
std::optional<SelectInfo> DecodeSelect(const EventTable& table);

// A received pass fits: the round passes, and the cards are three distinct cards of that seat's hand.
bool IsAcceptablePass(const Table& table, int seat, const std::array<CardID, PassCount>& cards);
// A received play fits: it is that seat's turn and the card is one the seat may play.
bool IsAcceptablePlay(const Table& table, const SelectInfo& play);

// The room's rule properties.
namespace RoomKey {
constexpr const char* Left = "left";
constexpr const char* Moon = "moon";
constexpr const char* Club2 = "club2";
constexpr const char* Limit = "limit";
}  // namespace RoomKey
using PropertyValue = std::variant<bool, int, std::string>;
using Properties = std::map<std::string, PropertyValue>;
// Of the rule keys, those the lobby lists.
inline const std::vector<std::string> ListedRuleKeys = {RoomKey::Moon, RoomKey::Limit};

void EncodeRules(const Rules& rules, Properties& into);
// Nothing unless all four keys are there with their types and the limit is one of the seven.
std::optional<Rules> DecodeRules(const Properties& properties);
// The lobby's limit icon, 0 for -40 to 6 for -100; -1 for any other value.
int LimitIconIndex(int limit);

}  // namespace Tavirone::Hearts
