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
// any number of candidates fits. When the slots run out no further meld is offered. What a level has found for a
// set of free cards is remembered for the rest of the search, since taking two melds in either order reaches the
// same cards.
//
// A game gives three things:
//     int Points(CardMask cards) const;                       // what the cards are worth as dead wood
//     int Floor(CardMask cards) const;                        // no split of these cards leaves less
//     void ForEachCandidate(CardMask cards, F&& take) const;  // take(meld) for each candidate, in order, for as
//                                                             // long as take answers true
// and keeps its own card values, meld kinds and anything it does with the split afterwards. Once a branch leaves
// no more than the floor, no later candidate can leave strictly less, so the search stops offering them: the
// result is the same, found sooner. A floor of 0 is always right; the points of cards that fit no meld at all
// are a better one.

#include <array>
#include <bit>
#include <cstddef>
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
// What the cards of a mask are worth, by the game's value of one card.
template <class PointOf>
int PointsOf(CardMask cards, PointOf pointOf) {
    int sum = 0;
    for (; cards != 0; cards &= cards - 1)
        sum += pointOf(static_cast<CardID>(std::countr_zero(cards)));
    return sum;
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

// The splits already found during one search, by the free cards and the slot: the same cards are reached again
// whenever two melds can be taken in either order, and their best split is the same each time. A fixed table
// per thread, emptied by a new generation number rather than cleared; a collision only costs a search again. So a
// game's own calls (points, floor, candidates) must not start another search.
template <int Slots>
struct Memo {
    struct Entry {
        CardMask key = 0;
        uint32_t generation = 0;
        Split<Slots> split;
    };
    static constexpr int Bits = 10;
    std::array<Entry, size_t{1} << Bits> entries{};
    uint32_t generation = 0;

    static Memo& ForThisThread() {
        thread_local Memo memo;
        return memo;
    }
    void NewSearch() {
        if (++generation == 0) {
            entries.fill({});
            generation = 1;
        }
    }
    static CardMask Key(CardMask cards, int slot) { return cards | (CardMask(slot) << 56); }
    Entry& At(CardMask key) { return entries[static_cast<size_t>((key * 0x9E3779B97F4A7C15ull) >> (64 - Bits))]; }
};

template <int Slots, class Game>
Split<Slots> SearchHere(const Game& game, CardMask cards, int slot, Memo<Slots>& memo);

template <int Slots, class Game>
Split<Slots> Search(const Game& game, CardMask cards, int slot, Memo<Slots>& memo) {
    typename Memo<Slots>::Entry* entry = nullptr;
    const CardMask key = Memo<Slots>::Key(cards, slot);
    if (slot > 0 && slot < Slots) {
        entry = &memo.At(key);
        if (entry->generation == memo.generation && entry->key == key) return entry->split;
    }
    Split<Slots> best = SearchHere<Slots>(game, cards, slot, memo);
    if (entry) *entry = {key, memo.generation, best};
    return best;
}

template <int Slots, class Game>
Split<Slots> SearchHere(const Game& game, CardMask cards, int slot, Memo<Slots>& memo) {
    Split<Slots> best;
    bool found = false;
    if (slot < Slots) {
        const int floor = game.Floor(cards);
        game.ForEachCandidate(cards, [&](CardMask meld) {
            Split<Slots> branch = Search<Slots>(game, cards & ~meld, slot + 1, memo);
            if (!found || branch.deadWood < best.deadWood) {
                branch.melds[static_cast<size_t>(slot)] = meld;
                best = branch;
                found = true;
            }
            return best.deadWood > floor;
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
    auto& memo = Detail::Memo<Slots>::ForThisThread();
    memo.NewSearch();
    return Detail::Search<Slots>(game, cards, 0, memo);
}

}  // namespace Tavirone::Melds
