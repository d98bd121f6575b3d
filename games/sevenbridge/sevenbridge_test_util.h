#pragma once
// Cards as text for the Seven Bridge tests, deals made to order, and the meld rule written apart from the game as
// a check on it.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "games/sevenbridge/table.h"

namespace Tavirone::SevenBridge::Testing {

inline Hand H(const std::string& text) {
    Hand out;
    EXPECT_TRUE(ParseCardNames(text, out)) << text;
    return out;
}
inline CardID C(const std::string& name) {
    CardID c = CardID::SA;
    EXPECT_TRUE(ParseCardName(name, c)) << name;
    return c;
}
inline std::string Names(const Hand& cards) {
    std::string out;
    for (CardID c : cards)
        out += (out.empty() ? "" : " ") + CardName(c);
    return out;
}

// A deal order that gives each seat its seven cards and a pool whose first cards drawn are `poolTop`, in that
// order; the other cards fill the pool below them.
inline std::vector<int> OrderFor(const std::vector<std::string>& hands, const std::string& poolTop, bool joker) {
    std::vector<int> order;
    for (const std::string& h : hands) {
        const Hand cards = H(h);
        EXPECT_EQ(cards.size(), static_cast<size_t>(DealCardNum)) << h;
        for (CardID c : cards)
            order.push_back(static_cast<int>(c));
    }
    const Hand top = H(poolTop);
    const int n = joker ? CardsInDeck + 1 : CardsInDeck;
    for (int c = 0; c < n; ++c)
        if (std::find(order.begin(), order.end(), c) == order.end() && !HoldsCard(top, static_cast<CardID>(c)))
            order.push_back(c);
    for (auto it = top.rbegin(); it != top.rend(); ++it)
        order.push_back(static_cast<int>(*it));
    return order;
}

// A table after the deal. The seat drawn as dealer is the last one, so that seat 0 deals and seat 1 plays first,
// unless `dealer` says otherwise; no seat keeps its hand sorted, so hands stay in the order written.
inline Table Dealt(const std::vector<std::string>& hands, const std::string& poolTop = "", Rules rules = {},
                   int dealer = -1) {
    rules.PlayerNum = static_cast<int>(hands.size());
    Table t;
    EXPECT_TRUE(t.BeginGame(rules, dealer < 0 ? rules.PlayerNum - 1 : dealer, -1));
    EXPECT_TRUE(t.BeginRound(OrderFor(hands, poolTop, rules.IsJoker)));
    return t;
}

// The meld rule as a card player states it: a lone seven; a seven with another seven, the joker, or its own
// suit's six or eight; three or more of one rank; three or more of one suit in rising ranks with at most one rank
// missing, the joker standing in for it or running on past an end.
inline bool BookMeld(const Hand& cards) {
    Hand real;
    for (CardID c : cards)
        if (c != CardID::Joker) real.push_back(c);
    const bool joker = real.size() + 1 == cards.size();
    if (cards.size() > real.size() + 1) return false;
    auto rank = [](CardID c) { return static_cast<int>(RankOf(c)); };
    if (cards.size() == 1) return rank(cards[0]) == 6;
    if (cards.size() == 2) {
        if (joker) return rank(real[0]) == 6;
        const bool a7 = rank(real[0]) == 6, b7 = rank(real[1]) == 6;
        if (a7 && b7) return true;
        if (!a7 && !b7) return false;
        const CardID other = a7 ? real[1] : real[0], seven = a7 ? real[0] : real[1];
        return SuitOf(other) == SuitOf(seven) && (rank(other) == 5 || rank(other) == 7);
    }
    if (cards.size() < 3) return false;
    if (std::all_of(real.begin(), real.end(), [&](CardID c) { return RankOf(c) == RankOf(real[0]); })) return true;
    if (!std::all_of(real.begin(), real.end(), [&](CardID c) { return SuitOf(c) == SuitOf(real[0]); })) return false;
    std::vector<int> ranks;
    for (CardID c : real)
        ranks.push_back(rank(c));
    std::sort(ranks.begin(), ranks.end());
    const int span = ranks.back() - ranks.front() + 1;
    return span - static_cast<int>(ranks.size()) <= (joker ? 1 : 0);
}

}  // namespace Tavirone::SevenBridge::Testing
