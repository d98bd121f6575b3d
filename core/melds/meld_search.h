#pragma once
// The search for the least dead wood that the rummy games share: split a hand into melds so that the cards left
// over are worth as little as possible. A hand is a mask of card bits (bit = CardID, the joker bit 52), so bit order
// is the order of a hand sorted by suit and then rank, with the joker last.
//
// The search is exhaustive. At each level the game offers candidate melds out of the cards still free, in its own
// order; each candidate is taken in turn and the rest searched one level deeper, into the next meld slot. A later
// candidate replaces the kept one only when it leaves strictly less, and the plain total of the free cards (no
// meld at this level) wins only when strictly below every candidate, so that the order of the candidates decides
// between equal splits. Only the best branch so far is kept: there is no table of branches and no allocation, so
// any number of candidates fits. When the slots run out no further meld is offered.
//
// A game gives two things:
//     int Points(CardMask cards) const;                          // what the cards are worth as dead wood
//     void ForEachCandidate(CardMask cards, F&& take) const;     // calls take(meld) for each candidate, in order
// and keeps its own card values, meld kinds and anything it does with the split afterwards.

#include <array>
#include <bit>
#include <cstdint>
#include <span>
#include <vector>

#include "core/cards/card_types.h"

namespace Tavirone::Melds {

using CardMask = uint64_t;

constexpr CardMask Bit(CardID card) {
    return CardMask{1} << static_cast<int>(card);
}
CardMask MaskOf(std::span<const CardID> cards);
// The cards of a mask in bit order (by suit, then rank, the joker last).
std::vector<CardID> CardsOf(CardMask mask);
inline int CountOf(CardMask mask) {
    return std::popcount(mask);
}

// The best split found: its dead wood and its melds, slot by slot in the order they were taken (empty slots 0).
template <int Slots>
struct Split {
    int deadWood = 0;
    std::array<CardMask, Slots> melds{};

    int MeldCount() const {
        int n = 0;
        for (CardMask m : melds)
            n += m != 0;
        return n;
    }
    CardMask Melded() const {
        CardMask all = 0;
        for (CardMask m : melds)
            all |= m;
        return all;
    }
};

namespace Detail {

template <int Slots, class Game>
Split<Slots> Search(const Game& game, CardMask cards, int slot) {
    Split<Slots> best;
    bool found = false;
    if (slot < Slots) {
        game.ForEachCandidate(cards, [&](CardMask meld) {
            Split<Slots> branch = Search<Slots>(game, cards & ~meld, slot + 1);
            if (!found || branch.deadWood < best.deadWood) {
                branch.melds[static_cast<size_t>(slot)] = meld;
                best = branch;
                found = true;
            }
        });
    }
    const int plain = game.Points(cards);
    if (!found || plain < best.deadWood) return Split<Slots>{plain, {}};
    return best;
}

}  // namespace Detail

// The least dead wood of `cards` and the melds of the first split, in the game's order, that reaches it.
template <int Slots, class Game>
Split<Slots> LeastDeadWood(const Game& game, CardMask cards) {
    return Detail::Search<Slots>(game, cards, 0);
}

}  // namespace Tavirone::Melds
