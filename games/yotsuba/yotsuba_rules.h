#pragma once
// Yotsuba's rules on plain cards, with the deck less its four tens. Cards of one suit from Ace to nine go together
// when their values add up to exactly fifteen, two cards (six and nine) to five (Ace to five); the Jack, Queen and
// King of one suit go together. The cards may be chosen in any order.

#include <numeric>
#include <vector>

#include "core/cards/card_types.h"
#include "core/patience/pairing_cards.h"

namespace Tavirone::Yotsuba {

constexpr int SetSum = 15;
constexpr int CourtSet = 3;

constexpr bool IsTen(CardID c) {
    return RankOf(c) == Rank::R10;
}
constexpr bool IsNumberCard(CardID c) {
    return RankOf(c) <= Rank::R9;
}
constexpr bool IsCourtCard(CardID c) {
    return RankOf(c) >= Rank::Jack && RankOf(c) <= Rank::King;
}
inline int SumOf(const std::vector<CardID>& cards) {
    return std::accumulate(cards.begin(), cards.end(), 0,
                           [](int s, CardID c) { return s + static_cast<int>(RankOf(c)) + 1; });
}

// What tapping `card` does to the cards chosen so far, first chosen first; every chosen card has the first's suit.
inline Patience::Pick Judge(const std::vector<CardID>& chosen, CardID card) {
    using Patience::Pick;
    if (chosen.empty()) return Pick::Add;
    const CardID first = chosen.front();
    if (SuitOf(card) != SuitOf(first) || IsNumberCard(first) != IsNumberCard(card)) return Pick::Restart;
    if (IsCourtCard(first)) return chosen.size() + 1 == CourtSet ? Pick::Take : Pick::Add;
    const int s = SumOf(chosen) + static_cast<int>(RankOf(card)) + 1;
    return s > SetSum ? Pick::Restart : s < SetSum ? Pick::Add : Pick::Take;
}

}  // namespace Tavirone::Yotsuba
