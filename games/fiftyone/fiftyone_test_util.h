#pragma once
// Cards as text and tables set to a chosen position, for the Fifty-one tests.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/fiftyone/table.h"

namespace Tavirone::Fiftyone::Testing {

inline Hand H(const std::string& text) {
    Hand out;
    EXPECT_TRUE(ParseCardNames(text, out)) << text;
    return out;
}

// A deal order that gives seat s hands[s] and lays `field`; the other cards go to the pool in card order, so the
// pool's last card, drawn first, is the highest of them (the joker when no hand or field holds it).
inline std::vector<int> OrderFor(const std::vector<Hand>& hands, const Hand& field) {
    std::vector<int> order;
    std::vector<bool> used(DeckCardNum, false);
    auto take = [&](const Hand& cards) {
        for (CardID c : cards) {
            order.push_back(static_cast<int>(c));
            used[static_cast<size_t>(c)] = true;
        }
    };
    for (const Hand& h : hands)
        take(h);
    take(field);
    for (int i = 0; i < DeckCardNum; ++i)
        if (!used[static_cast<size_t>(i)]) order.push_back(i);
    return order;
}

// A round after the deal of `hands` and `field`, seat `turn` to choose.
inline Table Dealt(const std::vector<Hand>& hands, const Hand& field, int turn = 0, int roundNum = 3) {
    Table t;
    EXPECT_TRUE(t.BeginGame(static_cast<int>(hands.size()), roundNum, turn - 1));
    EXPECT_TRUE(t.BeginRound(OrderFor(hands, field)));
    EXPECT_EQ(t.TurnUid(), turn);
    return t;
}

// Hands that are of no suit and hold nothing in particular, for the seats a test does not look at.
inline std::vector<Hand> MixedHands(int players) {
    const std::vector<Hand> all = {H("S2 H3 D4 C5 S6"), H("H2 D3 C4 S5 H6"), H("D2 C3 S4 H5 D6"), H("C2 S3 H4 D5 C6"),
                                   H("S7 H7 D7 C7 S8")};
    return {all.begin(), all.begin() + players};
}

}  // namespace Tavirone::Fiftyone::Testing
