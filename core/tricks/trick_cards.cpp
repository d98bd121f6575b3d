/*
 * Orders a hand for the trick games by suit and strength, and counts its cards of one suit.
 */
#include "core/tricks/trick_cards.h"

#include <algorithm>

namespace Tavirone::Tricks {

void SortBySuitWithPower(std::vector<CardID>& cards) {
    std::stable_sort(cards.begin(), cards.end(), [](CardID a, CardID b) {
        if (SuitOf(a) != SuitOf(b)) return SuitOf(a) < SuitOf(b);
        // Power puts the ace last: SA, S2, SK become S2, SK, SA.
        return Power(a) < Power(b);
    });
}

int CountSuit(std::span<const CardID> cards, Suit suit) {
    return static_cast<int>(std::count_if(cards.begin(), cards.end(), [suit](CardID c) { return SuitOf(c) == suit; }));
}

}  // namespace Tavirone::Tricks
