#pragma once
// Deals written as text, for the tests and the benchmark: five hands and the widow, filled up with the cards
// nobody was given.

#include <array>
#include <string>
#include <vector>

#include "games/napoleon/rules.h"

namespace Tavirone::Napoleon::Testing {

// Each hand is filled up to ten cards and the widow to three with the cards nobody was given, lowest uid first.
struct Deal {
    std::array<std::string, SeatCount> hands;
    std::string widow;
};

// The five hands and the widow; false when a name is not a card or a card is given twice.
inline bool Complete(const Deal& d, std::array<Hand, SeatCount + 1>& parts) {
    std::array<bool, DeckSize> used{};
    for (int s = 0; s <= SeatCount; ++s) {
        parts[s].clear();
        if (!ParseCardNames(s < SeatCount ? d.hands[s] : d.widow, parts[s])) return false;
        for (CardID c : parts[s]) {
            if (used[static_cast<size_t>(c)]) return false;
            used[static_cast<size_t>(c)] = true;
        }
    }
    int next = 0;
    for (int s = 0; s <= SeatCount; ++s) {
        const size_t size = s < SeatCount ? HandSize : WidowSize;
        if (parts[s].size() > size) return false;
        while (parts[s].size() < size) {
            while (used[static_cast<size_t>(next)])
                ++next;
            used[static_cast<size_t>(next)] = true;
            parts[s].push_back(static_cast<CardID>(next));
        }
    }
    return true;
}

inline bool IsFullDeal(const Deal& d) {
    std::array<Hand, SeatCount + 1> parts;
    return Complete(d, parts);
}

// The deal order that gives seat s its hand in that order and the widow its three cards.
inline std::vector<int> OrderFor(const Deal& d) {
    std::array<Hand, SeatCount + 1> parts;
    Complete(d, parts);
    std::vector<int> order(DeckSize);
    for (int s = 0; s < SeatCount; ++s)
        for (int j = 0; j < HandSize && j < static_cast<int>(parts[s].size()); ++j)
            order[static_cast<size_t>(DeckSize - 1 - HandSize * s - j)] = static_cast<int>(parts[s][j]);
    for (int k = 0; k < WidowSize && k < static_cast<int>(parts[SeatCount].size()); ++k)
        order[static_cast<size_t>(WidowSize - 1 - k)] = static_cast<int>(parts[SeatCount][k]);
    return order;
}

}  // namespace Tavirone::Napoleon::Testing
