/*
 * Turns card ids into short names and back, checks shuffled orders, and searches and sorts plain
 * hands. Parsing tries CardName on each id, so the written and read forms cannot drift apart. The
 * arithmetic rests on an id being suit times 13 plus rank, with the joker at 52.
 */
#include "core/cards/card_types.h"

#include <algorithm>

namespace Tavirone {

const char* const StrRank[14] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", ""};

std::string CardName(CardID id) {
    if (id == CardID::Joker) return "Joker";
    static const char suits[] = {'S', 'H', 'D', 'C'};
    const int v = static_cast<int>(id);
    if (v < 0 || v > 51) return "?";
    // HJ is 23: 23 / 13 = 1 picks 'H' and 23 % 13 = 10 picks "J".
    return std::string(1, suits[v / 13]) + StrRank[v % 13];
}

bool ParseCardName(const std::string& text, CardID& out) {
    for (int v = 0; v <= 52; ++v)
        if (CardName(static_cast<CardID>(v)) == text) {
            out = static_cast<CardID>(v);
            return true;
        }
    return false;
}

bool ParseCardNames(const std::string& text, std::vector<CardID>& out) {
    std::vector<CardID> cards;
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == ' ') {
            ++i;
            continue;
        }
        // The last name has no space after it; min turns npos into the end of the text.
        const size_t end = std::min(text.find(' ', i), text.size());
        CardID id;
        if (!ParseCardName(text.substr(i, end - i), id)) return false;
        cards.push_back(id);
        i = end;
    }
    out = std::move(cards);
    return true;
}

bool IsFullDeckOrder(std::span<const int> order, int jokers) {
    return IsPermutation(order, CardsInDeck + std::max(jokers, 0));
}

bool IsPermutation(std::span<const int> order, int n) {
    // With exactly n entries, all in range and none repeated, no value can be missing. For n = 3,
    // {0, 2, 2} fails at the second 2.
    if (n < 0 || static_cast<int>(order.size()) != n) return false;
    std::vector<bool> seen(static_cast<size_t>(n), false);
    for (int v : order) {
        if (v < 0 || v >= n || seen[static_cast<size_t>(v)]) return false;
        seen[static_cast<size_t>(v)] = true;
    }
    return true;
}

bool HoldsCard(const std::vector<CardID>& hand, CardID card) {
    return std::find(hand.begin(), hand.end(), card) != hand.end();
}

bool TakeCard(std::vector<CardID>& hand, CardID card) {
    const auto it = std::find(hand.begin(), hand.end(), card);
    if (it == hand.end()) return false;
    hand.erase(it);
    return true;
}

void SortBySuit(std::vector<CardID>& cards) {
    std::stable_sort(cards.begin(), cards.end());
}

void SortByRank(std::vector<CardID>& cards) {
    std::stable_sort(cards.begin(), cards.end(), [](CardID a, CardID b) {
        // Rank::Joker is 13, one above the king, which puts jokers last.
        if (RankOf(a) != RankOf(b)) return RankOf(a) < RankOf(b);
        return SuitOf(a) < SuitOf(b);
    });
}

void SortCards(std::vector<CardID>& cards, SortType type) {
    if (type == SortType::Suit)
        SortBySuit(cards);
    else
        SortByRank(cards);
}

}  // namespace Tavirone
