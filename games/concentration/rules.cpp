/*
 * Referees one round as plain data and names the winners of rounds and games. Lay sets the cards
 * and the starter, Turn admits up to two slots from the seat on turn, and Judge settles them and
 * clears the pick so that the next can begin. A refused call leaves the table as it was.
 */
#include "games/concentration/rules.h"

#include <algorithm>

namespace Tavirone::Concentration {

bool IsTableCard(CardID card) {
    const Suit s = SuitOf(card);
    return s == Suit::Spade || s == Suit::Heart;
}

bool IsPair(CardID a, CardID b) {
    // The ids must differ, or a card would pair with itself.
    return a != b && RankOf(a) == RankOf(b);
}

bool MayTurn(const Field& field, std::span<const int> turned, int slot) {
    if (slot < 0 || slot >= SlotCount || !field[static_cast<size_t>(slot)]) return false;
    return std::find(turned.begin(), turned.end(), slot) == turned.end();
}

int ColumnOf(int slot) {
    // The last row starts one column in: slot 21 gives 0 + 1 = 1 and slot 25 gives 4 + 1 = 5.
    return slot % ColumnCount + (slot >= 3 * ColumnCount ? 1 : 0);
}

int RowOf(int slot) {
    return slot / ColumnCount;
}

bool Table::Lay(std::span<const int> order, int starter) {
    if (order.size() != SlotCount || starter < 0 || starter >= SeatCount) return false;
    std::array<bool, SlotCount> seen{};
    for (int uid : order) {
        // With 26 entries, all within 0 to 25 and none repeated, each card is present exactly
        // once. The whole order is checked before the old round is touched.
        if (uid < 0 || uid >= SlotCount || seen[static_cast<size_t>(uid)]) return false;
        seen[static_cast<size_t>(uid)] = true;
    }
    for (size_t i = 0; i < SlotCount; ++i)
        _field[i] = static_cast<CardID>(order[i]);
    for (auto& t : _taken)
        t.clear();
    _turned.clear();
    _turnUid = starter;
    return true;
}

bool Table::IsEmpty() const {
    return std::none_of(_field.begin(), _field.end(), [](const Slot& s) { return s.has_value(); });
}

bool Table::Turn(int seat, int slot) {
    if (seat != _turnUid || IsPickDone() || !MayTurn(_field, _turned, slot)) return false;
    _turned.push_back(slot);
    return true;
}

std::optional<Pick> Table::Judge() {
    if (!IsPickDone()) return std::nullopt;
    Pick pick;
    // Turning slot 17 and then slot 4 gives index1 4 and index2 17.
    pick.index1 = std::min(_turned[0], _turned[1]);
    pick.index2 = std::max(_turned[0], _turned[1]);
    // Both slots still hold cards: MayTurn admitted them, and a slot is emptied only further down,
    // after a pair.
    const CardID a = *_field[static_cast<size_t>(pick.index1)], b = *_field[static_cast<size_t>(pick.index2)];
    pick.rank1 = RankOf(a);
    pick.rank2 = RankOf(b);
    _turned.clear();
    if (IsPair(a, b)) {
        auto& taken = _taken[static_cast<size_t>(_turnUid)];
        taken.push_back(a);
        taken.push_back(b);
        _field[static_cast<size_t>(pick.index1)].reset();
        _field[static_cast<size_t>(pick.index2)].reset();
    } else {
        _turnUid = 1 - _turnUid;
    }
    return pick;
}

int Table::RoundWinner() const {
    if (!IsEmpty()) return -1;
    const size_t c0 = _taken[0].size(), c1 = _taken[1].size();
    return c0 > c1 ? 0 : c1 > c0 ? 1 : -1;
}

int GameWinner(const std::array<int, SeatCount>& wins, const std::array<int, SeatCount>& cards) {
    if (wins[0] != wins[1]) return wins[0] > wins[1] ? 0 : 1;
    // Ten rounds split 5 to 5 with 128 cards to 132 go to seat 1; at 130 each, seat 0 wins.
    return cards[1] > cards[0] ? 1 : 0;
}

}  // namespace Tavirone::Concentration
