#pragma once
// What Napoleon adds to the rooms' protocol (core/online/room_protocol.h): the first bidder among the seating's
// keys ("fcuid"), its three moves, a bid or pass (event 3), the Napoleon's three cards back to the widow (event 4,
// which names no seat: it is always the round's Napoleon's) and a play (event 5), and its five rule properties.
// Every number an event carries is one byte; the readers check keys, types and ranges, as tables come from other
// machines. Whether a move fits the table it arrives at is checked when it is taken (IsAcceptable...).

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/online/online_client.h"
#include "games/napoleon/table.h"

namespace Tavirone::Napoleon {

namespace EventCode {
constexpr int Candidate = 3;  // one seat's bid or pass
constexpr int Change = 4;     // the Napoleon's three cards back to the widow
constexpr int Select = 5;     // one seat's card to the trick
}  // namespace EventCode

namespace EventKey {
constexpr const char* FirstCandidate = "fcuid";
constexpr const char* PlayerUid = "puid";
constexpr const char* IsPass = "pass";
constexpr const char* Suit = "suit";
constexpr const char* Num = "num";
constexpr const char* AdcSuit = "adcs";
constexpr const char* AdcRank = "adcr";
constexpr const char* CardUid = "cuid";
}  // namespace EventKey

// A bid (the declaration, its seat filled in) or a pass.
struct CandidateMove {
    bool isPass = false;
    Declaration declaration;
    bool operator==(const CandidateMove&) const = default;
};
struct ChangeMove {
    std::array<CardID, WidowSize> cards{};
    bool operator==(const ChangeMove&) const = default;
};
struct PlayMove {
    CardID card = CardID::SA;
    bool operator==(const PlayMove&) const = default;
};

// The seating's first bidder: written by the master as it seats everybody, read back as a seat 0-4.
void WriteFirstCandidate(Rooms::EventPayload& seating, int seat);
std::optional<int> ReadFirstCandidate(const Rooms::EventPayload& seating);

// A pass carries "puid" and "pass" only; a bid also "suit" (0-3), "num" (12-20), "adcs" and "adcr" (a card of
// the deck). Nothing for any other key, a missing one or a value out of range.
Rooms::EventPayload WriteCandidate(int seat, const CandidateMove& move);
std::optional<std::vector<SeatMove>> ReadCandidate(const Rooms::EventPayload& payload);
// "c0" to "c2"; read as a move that names no seat, three distinct uids of the deck.
Rooms::EventPayload WriteChange(const ChangeMove& move);
std::optional<std::vector<SeatMove>> ReadChange(const Rooms::EventPayload& payload);
Rooms::EventPayload WriteSelect(int seat, CardID card);
std::optional<std::vector<SeatMove>> ReadSelect(const Rooms::EventPayload& payload);

// The referee would take the move now: the seat's bidding turn (no pass when forced) and a bid that outbids the
// table; the Napoleon's exchange of three different cards of his hand; the seat's turn and a card it may play.
bool IsAcceptableCandidate(const Table& table, int seat, const CandidateMove& move);
bool IsAcceptableChange(const Table& table, int seat, const ChangeMove& move);
bool IsAcceptablePlay(const Table& table, int seat, const PlayMove& play);

// The room's rule properties; "s1" and "n20" are listed in the lobby (with "rnum", which the room layer writes),
// "cr" and "cl" are not.
namespace RoomKey {
constexpr const char* FirstTrickSameTwo = "s1";
constexpr const char* NoCandidate = "cr";
constexpr const char* CandidateLine = "cl";
constexpr const char* Napoleon20 = "n20";
}  // namespace RoomKey

void WriteRules(const Rules& rules, Rooms::Properties& into, std::vector<std::string>& listed);
// Nothing when a key is missing or of another type, or a value is not one the settings offer. A lobby record
// (`joined` false) carries only the listed keys, so the others keep their defaults there.
std::optional<Rules> ReadRules(const Rooms::Properties& props, int roundNum, bool joined);
// The lobby row's icons: the first-trick rule in slot 0, the twenty rule in slot 1.
std::vector<std::string> LobbyRuleIcons(const Rules& rules);
// The room dialog's: the twenty rule first.
std::vector<std::string> RoomRuleIcons(const Rules& rules);

}  // namespace Tavirone::Napoleon
