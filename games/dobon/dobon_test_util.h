#pragma once
// Cards as text and tables set to a chosen position, for the Dobon tests.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "games/dobon/table.h"

namespace Tavirone::Dobon::Testing {

inline Hand H(const std::string& text) {
    Hand out;
    EXPECT_TRUE(ParseCardNames(text, out)) << text;
    return out;
}

inline CardID C(const std::string& text) {
    CardID c = CardID::Joker;
    EXPECT_TRUE(ParseCardName(text, c)) << text;
    return c;
}

// A deal order that gives seat s hands[s] (five cards each) and turns up `top` first; the other cards lie in the
// draw pile in card order, so the draw pile's top, drawn first, is the highest of them.
inline std::vector<int> OrderFor(const std::vector<Hand>& hands, CardID top) {
    std::vector<int> order;
    std::vector<bool> used(CardsInDeck, false);
    for (const Hand& h : hands)
        for (CardID c : h) {
            order.push_back(static_cast<int>(c));
            used[static_cast<size_t>(c)] = true;
        }
    used[static_cast<size_t>(top)] = true;
    for (int i = 0; i < CardsInDeck; ++i)
        if (!used[static_cast<size_t>(i)]) order.push_back(i);
    order.push_back(static_cast<int>(top));
    return order;
}

// A round after the deal of `hands` with `top` turned up and seat `turn` to play.
inline Table Dealt(const std::vector<Hand>& hands, CardID top, int turn = 0, int roundNum = 3) {
    Table t;
    EXPECT_TRUE(t.BeginGame(static_cast<int>(hands.size()), roundNum, turn - 1));
    EXPECT_TRUE(t.BeginRound(OrderFor(hands, top)));
    EXPECT_EQ(t.TurnUpFirstCard(), top);
    EXPECT_EQ(t.TurnUid(), turn);
    return t;
}

// Gives `seat` exactly `hand` (any size), trading cards with the draw pile so that the pack stays whole.
inline void SetHand(Table& t, int seat, const Hand& hand) {
    Hand& cards = t.Seats[static_cast<size_t>(seat)].Cards;
    t.Pool.insert(t.Pool.begin(), cards.begin(), cards.end());
    cards.clear();
    for (CardID c : hand) {
        const auto at = std::find(t.Pool.begin(), t.Pool.end(), c);
        EXPECT_NE(at, t.Pool.end()) << CardName(c) << " is not in the draw pile";
        if (at != t.Pool.end()) t.Pool.erase(at);
        cards.push_back(c);
    }
}

// A round in which seat 0, to play, holds `hand` (any size) and `top` lies alone on the discard pile; the other
// seats hold the lowest cards left.
inline Table Position(const Hand& hand, CardID top, int players = 4) {
    std::vector<Hand> hands(static_cast<size_t>(players));
    int next = 0;
    for (Hand& h : hands)
        while (h.size() < DealCardNum) {
            const CardID c = static_cast<CardID>(next++);
            if (c != top && std::find(hand.begin(), hand.end(), c) == hand.end()) h.push_back(c);
        }
    Table t = Dealt(hands, top);
    SetHand(t, 0, hand);
    return t;
}

// Four hands of low plain cards that answer nothing in particular.
inline std::vector<Hand> PlainHands() {
    return {H("S3 S4 S5 S6 S7"), H("H3 H4 H5 H6 H7"), H("D3 D4 D5 D6 D7"), H("C3 C4 C5 C6 C7")};
}

}  // namespace Tavirone::Dobon::Testing
