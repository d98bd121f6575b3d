/*
 * Converts between card lists and the bit masks the meld search works on; a duplicate card merges
 * into one bit, so CardsOf returns it once.
 */
#include "core/melds/meld_search.h"

namespace Tavirone::Melds {

CardMask MaskOf(std::span<const CardID> cards) {
    CardMask mask = 0;
    for (CardID c : cards)
        mask |= Bit(c);
    return mask;
}

std::vector<CardID> CardsOf(CardMask mask) {
    std::vector<CardID> cards;
    cards.reserve(static_cast<size_t>(CountOf(mask)));
    while (mask != 0) {
        cards.push_back(static_cast<CardID>(std::countr_zero(mask)));
        mask &= mask - 1;
    }
    return cards;
}

}  // namespace Tavirone::Melds
