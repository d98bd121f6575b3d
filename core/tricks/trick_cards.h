#pragma once
// Card strength and hand order shared by the trick-taking games whose aces rank high in every suit.

#include <span>
#include <vector>

#include "core/cards/card_types.h"

namespace Tavirone::Tricks {

// Strength within a suit, Ace high: the two is 1, the king 12, the ace 13.
constexpr int Power(CardID card) {
    const int rank = static_cast<int>(RankOf(card));
    return rank == static_cast<int>(Rank::Ace) ? 13 : rank;
}

// By suit (spades, hearts, diamonds, clubs), then by Power, the ace last; stable for equal cards.
void SortBySuitWithPower(std::vector<CardID>& cards);
int CountSuit(std::span<const CardID> cards, Suit suit);

}  // namespace Tavirone::Tricks
