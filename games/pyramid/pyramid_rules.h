#pragma once
// Pyramid's rules on plain cards. A King goes alone; two other cards go together when their values (Ace 1 to
// Queen 12) add up to thirteen, or when either is a joker. A card of the pyramid is covered by the two cards
// below it, in the next row, slots i and i + 1.

#include "core/cards/card_types.h"

namespace Tavirone::Pyramid {

constexpr int Rows = 7;
constexpr int PyramidSlots = Rows * (Rows + 1) / 2;
constexpr int PairSum = 13;

constexpr bool IsJoker(CardID c) {
    return c == CardID::Joker;
}
// Ace 1 to King 13; the joker 14.
constexpr int ValueOf(CardID c) {
    return static_cast<int>(RankOf(c)) + 1;
}
constexpr bool GoesAlone(CardID c) {
    return RankOf(c) == Rank::King;
}
// Whether two different cards, neither a King, are removed together.
constexpr bool ArePair(CardID a, CardID b) {
    if (GoesAlone(a) || GoesAlone(b)) return false;
    return IsJoker(a) || IsJoker(b) || ValueOf(a) + ValueOf(b) == PairSum;
}
// The index of slot i of row r, the rows laid one after another from the apex.
constexpr int SlotIndex(int row, int i) {
    return row * (row + 1) / 2 + i;
}
// Whether a card of row r, slot i has nothing over it, given which slots still hold a card.
template <class Holds>
constexpr bool IsUncovered(int row, int i, const Holds& holds) {
    return row == Rows - 1 || (!holds(SlotIndex(row + 1, i)) && !holds(SlotIndex(row + 1, i + 1)));
}

}  // namespace Tavirone::Pyramid
