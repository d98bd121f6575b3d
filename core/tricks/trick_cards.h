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

// The card that `value` rates highest, the first of them among equal values: how a computer player picks its play
// from the cards it may play. Values are 0 or more; an empty list gives `none`.
template <class Value>
CardID FirstHighestValued(std::span<const CardID> cards, Value&& value, CardID none = CardID::SA) {
    float best = -1;
    CardID choice = cards.empty() ? none : cards.front();
    for (CardID c : cards) {
        const float v = value(c);
        if (v > best) {
            best = v;
            choice = c;
        }
    }
    return choice;
}

}  // namespace Tavirone::Tricks
