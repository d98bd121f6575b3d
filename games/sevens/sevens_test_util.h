#pragma once
// Cards as text for the Sevens tests.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "games/sevens/table.h"

namespace Tavirone::Sevens::Testing {

inline Hand H(const std::string& text) {
    Hand out;
    EXPECT_TRUE(ParseCardNames(text, out)) << text;
    return out;
}

// A table's cells from the cards on it.
inline Fields FieldsOf(const std::string& text) {
    Fields f{};
    for (CardID c : H(text))
        if (c != CardID::Joker) f[static_cast<int>(SuitOf(c))][static_cast<int>(RankOf(c))] = true;
    return f;
}

// A spade row's statuses from the cards on it.
inline StatusRow SpadeRow(const std::string& text, bool akSequence, bool akRestriction) {
    return RowStatus(FieldsOf(text)[0], akSequence, akRestriction);
}

// A row's statuses as text, Ace to King: '.' empty, 'S' on the chain, 'N' off it.
inline std::string StatusText(const StatusRow& row) {
    std::string out;
    for (FieldStatuses s : row)
        out += s == FieldStatuses::Empty ? '.' : s == FieldStatuses::Seq ? 'S' : 'N';
    return out;
}

// A deal order that gives seat s the cards of wanted[s] and fills every hand to its size with the rest of the
// deck, lowest first; the first card goes to seat 0.
inline std::vector<int> OrderWith(const std::vector<std::string>& wanted, const Rules& rules) {
    const int n = rules.PlayerNum;
    const int deck = rules.DeckSize();
    std::vector<Hand> hands(static_cast<size_t>(n));
    std::vector<bool> taken(static_cast<size_t>(deck), false);
    for (int s = 0; s < n && s < static_cast<int>(wanted.size()); ++s)
        for (CardID c : H(wanted[s])) {
            if (static_cast<int>(c) >= deck) {
                ADD_FAILURE() << CardName(c) << " is not in this game's deck";
                continue;
            }
            hands[s].push_back(c);
            taken[static_cast<int>(c)] = true;
        }
    int next = 0;
    for (int s = 0; s < n; ++s) {
        const int size = deck / n + (s < deck % n ? 1 : 0);
        EXPECT_LE(static_cast<int>(hands[s].size()), size) << "seat " << s << " wants too many cards";
        while (static_cast<int>(hands[s].size()) < size) {
            while (taken[next])
                ++next;
            taken[next] = true;
            hands[s].push_back(static_cast<CardID>(next));
        }
    }
    std::vector<int> order;
    for (int i = 0; i < deck; ++i)
        order.push_back(static_cast<int>(hands[i % n][i / n]));
    return order;
}

// A table after the deal of those hands and the sevens, in round 1.
inline Table Dealt(const std::vector<std::string>& wanted, Rules rules = {}) {
    Table t;
    EXPECT_TRUE(t.BeginGame(rules));
    EXPECT_TRUE(t.BeginRound(OrderWith(wanted, rules)));
    EXPECT_TRUE(t.Send7());
    return t;
}

inline Rules RulesOf(int players, bool joker, bool akSequence = true, bool akRestriction = true, int passLimit = 3) {
    Rules r;
    r.PlayerNum = players;
    r.UseJoker = joker;
    r.AkSequence = akSequence;
    r.AkRestriction = akRestriction;
    r.PassLimit = passLimit;
    return r;
}

}  // namespace Tavirone::Sevens::Testing
