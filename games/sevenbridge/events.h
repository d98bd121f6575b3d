#pragma once
// What Seven Bridge adds to the rooms' protocol (core/online/room_protocol.h): the shape of its rooms (two to four
// seats, "pnum" listed, no round count), the deals it accepts, and its two moves: a turn's decision (event 3: the
// seat, what it does, its cards and the meld a lay-off goes onto) and a seat's answer to a claim question
// (event 4: the seat, its answer and, for a pong or a chow, its two cards). Every card and seat travels as one
// byte; the readers check keys, types and ranges, and whether a move fits the table is checked when it is taken
// (IsAcceptableSelect, IsAcceptablePongChow).

#include <optional>
#include <vector>

#include "core/online/online_client.h"
#include "core/online/room_protocol.h"
#include "games/sevenbridge/room_rules.h"
#include "games/sevenbridge/table.h"

namespace Tavirone::SevenBridge {

namespace EventCode {
constexpr int Select = Online::EventCode::FirstMove;  // a turn's discard, meld, lay-off or re-sort
constexpr int PongChow = Select + 1;                  // a seat's answer to the claim question
}  // namespace EventCode

namespace EventKey {
constexpr const char* PlayerUid = "puid";
constexpr const char* Action = "act";
constexpr const char* CardNum = "num";
constexpr const char* LayoffMeldIndex = "lmi";  // -1 but for a lay-off
constexpr const char* CardPrefix = "c";         // "c0", "c1", ...
}  // namespace EventKey

// The most cards one move names: a meld of a whole hand of eight.
constexpr int MoveCardsMax = DealCardNum + 1;

// Two to four seats, "pnum" written and listed, no round count; a computer seat names one of `comProfileCount`.
Online::RoomShape MakeRoomShape(int comProfileCount);
// A deal of every card in play (`cardsInPlay`), or the order of a reshuffle: a permutation of 0 to k - 1 of the
// cards it turns over, no more than a two-seat pool but its last card. Which of the two is due, and a reshuffle's
// length, the table checks when it takes the order.
bool IsValidDeal(const std::vector<int>& order, int cardsInPlay);

Rooms::EventPayload WriteSelect(int seat, const ActionSelect& action);
// Nothing for another key, a seat past the largest room, an unknown action, a card count of 0 or above
// MoveCardsMax (a discard names one card, a re-sort none), a card that is not in the pack, a card twice, or a
// meld index outside the table's places (or other than -1 but for a lay-off).
std::optional<std::vector<SeatMove>> ReadSelect(const Rooms::EventPayload& payload);
Rooms::EventPayload WritePongChow(int seat, const ActionPongChow& answer);
// Nothing for another key, a seat past the largest room, an unknown answer, or a pong or chow without exactly two
// distinct cards of the pack (or a skip with any).
std::optional<std::vector<SeatMove>> ReadPongChow(const Rooms::EventPayload& payload);

// The move is one the table allows that seat now, as the human's own would be checked.
bool IsAcceptableSelect(const Table& table, int seat, const ActionSelect& action);
bool IsAcceptablePongChow(const Table& table, int seat, const ActionPongChow& answer);

}  // namespace Tavirone::SevenBridge
