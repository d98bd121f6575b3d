#pragma once
// Cards as text for the Gin Rummy tests, and deals made to order.

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <string>

#include "games/ginrummy/table.h"

namespace Tavirone::GinRummy::Testing {

inline Hand H(const std::string& text) {
    Hand out;
    EXPECT_TRUE(ParseCardNames(text, out)) << text;
    return out;
}
inline std::string CardNames(CardMask cards) {
    std::string out;
    for (CardID c : Melds::CardsOf(cards))
        out += (out.empty() ? "" : " ") + CardName(c);
    return out;
}
inline CardID C(const std::string& name) {
    CardID c = CardID::SA;
    EXPECT_TRUE(ParseCardName(name, c)) << name;
    return c;
}

// A deal order that gives seat 0 and seat 1 their ten cards, the upcard, and a stock whose first cards drawn are
// `stockTop` in that order; the other cards fill the stock below them.
inline std::vector<int> OrderFor(const std::string& seat0, const std::string& seat1, const std::string& upcard,
                                 const std::string& stockTop = "") {
    std::vector<int> order;
    for (const std::string& part : {seat0, seat1, upcard})
        for (CardID c : H(part))
            order.push_back(static_cast<int>(c));
    Hand top = H(stockTop);
    std::vector<int> rest;
    for (int c = 0; c < CardsInDeck; ++c)
        if (std::find(order.begin(), order.end(), c) == order.end() &&
            std::find(top.begin(), top.end(), static_cast<CardID>(c)) == top.end())
            rest.push_back(c);
    order.insert(order.end(), rest.begin(), rest.end());
    for (auto it = top.rbegin(); it != top.rend(); ++it)
        order.push_back(static_cast<int>(*it));
    EXPECT_EQ(order.size(), static_cast<size_t>(CardsInDeck));
    return order;
}

// A table after the deal, seat 0 the local player. `dealer` is the seat drawn at the start: the other seat deals
// this hand and `dealer` plays first (seat 0 by default).
inline Table Dealt(const std::string& seat0, const std::string& seat1, const std::string& upcard,
                   const std::string& stockTop = "", int dealer = 0, int matchNum = 1, int myUid = 0) {
    Table t;
    t.BeginGame(dealer, matchNum, myUid);
    EXPECT_TRUE(t.BeginRound(OrderFor(seat0, seat1, upcard, stockTop)));
    t.FirstSort();
    return t;
}

// Written apart from the game's rules, as checks on them: a card's value, the melds of the pack, a plain search.
inline int BookPoint(CardID c) {
    return std::min(static_cast<int>(RankOf(c)) + 1, 10);
}
inline int BookPoints(CardMask cards) {
    int sum = 0;
    for (CardID c : Melds::CardsOf(cards))
        sum += BookPoint(c);
    return sum;
}

// Every meld of the pack: 264 runs of three to thirteen cards and 65 sets (four of three cards and one of four
// a rank).
inline std::vector<CardMask> AllMelds() {
    std::vector<CardMask> melds;
    for (int s = 0; s < 4; ++s)
        for (int r = 0; r < 13; ++r)
            for (int len = 3; r + len <= 13; ++len) {
                CardMask m = 0;
                for (int i = 0; i < len; ++i)
                    m |= Melds::Bit(static_cast<CardID>(s * 13 + r + i));
                melds.push_back(m);
            }
    for (int r = 0; r < 13; ++r) {
        CardMask four = 0;
        for (int s = 0; s < 4; ++s)
            four |= Melds::Bit(static_cast<CardID>(s * 13 + r));
        melds.push_back(four);
        for (int s = 0; s < 4; ++s)
            melds.push_back(four & ~Melds::Bit(static_cast<CardID>(s * 13 + r)));
    }
    return melds;
}

// The plain search: the lowest card left is either dead wood or in one of the melds that hold it.
inline int PlainDeadWood(CardMask hand, const std::vector<CardMask>& melds) {
    if (hand == 0) return 0;
    const CardMask lowest = hand & (~hand + 1);
    int best = BookPoint(static_cast<CardID>(std::countr_zero(lowest))) + PlainDeadWood(hand & ~lowest, melds);
    for (CardMask m : melds)
        if ((m & lowest) && (m & hand) == m) best = std::min(best, PlainDeadWood(hand & ~m, melds));
    return best;
}

}  // namespace Tavirone::GinRummy::Testing
