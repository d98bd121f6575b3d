#pragma once
// Ten's rules on plain cards. Two number cards (Ace to nine) go together when their values add up to ten, in any
// suits; the high cards (ten, Jack, Queen, King) go only as the four of one suit, chosen in any order.

#include <vector>

#include "core/cards/card_types.h"
#include "core/patience/pairing_cards.h"

namespace Tavirone::Ten {

constexpr int PairSum = 10;
constexpr int HighSet = 4;

constexpr bool IsNumberCard(CardID c) {
    return RankOf(c) <= Rank::R9;
}
constexpr bool IsHighCard(CardID c) {
    return !IsNumberCard(c);
}
constexpr bool MakeTen(CardID a, CardID b) {
    return IsNumberCard(a) && IsNumberCard(b) &&
           static_cast<int>(RankOf(a)) + static_cast<int>(RankOf(b)) + 2 == PairSum;
}

// What tapping `card` does to the cards chosen so far, first chosen first.
inline Patience::Pick Judge(const std::vector<CardID>& chosen, CardID card) {
    using Patience::Pick;
    if (chosen.empty()) return Pick::Add;
    const CardID first = chosen.front();
    if (IsNumberCard(first)) return MakeTen(first, card) ? Pick::Take : Pick::Restart;
    if (IsNumberCard(card) || SuitOf(card) != SuitOf(first)) return Pick::Restart;
    return chosen.size() + 1 == HighSet ? Pick::Take : Pick::Add;
}

}  // namespace Tavirone::Ten
