#pragma once
// Cards written as text for the tests of the card games, and deals that hand each seat the cards it is given.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "core/cards/card_types.h"

namespace Tavirone::Testing {

inline std::vector<CardID> CardsOf(const std::string& text) {
    std::vector<CardID> out;
    EXPECT_TRUE(ParseCardNames(text, out)) << text;
    return out;
}

// A deal order, one card a seat in turn from seat 0, that gives seat s exactly hands[s], in that order.
template <size_t Seats>
std::vector<int> DealOrderFor(const std::array<std::vector<CardID>, Seats>& hands) {
    std::vector<int> order;
    for (size_t i = 0; i < hands[0].size(); ++i)
        for (const auto& hand : hands)
            order.push_back(static_cast<int>(hand[i]));
    return order;
}

}  // namespace Tavirone::Testing
