/*
 * Tracks which cards a player has not yet seen and spreads them as expected counts over the other
 * seats. A round starts with BeginRound, then SeeOwnHand, then SeePlay for each card played. The
 * per-suit totals must fall exactly when a card's flag is cleared, since the shares are computed
 * from them.
 */
#include "core/tricks/card_memory.h"

#include "core/tricks/trick_cards.h"

namespace Tavirone::Tricks {

namespace {
int SuitIndex(Suit s) {
    return static_cast<int>(s);
}
int RankIndex(CardID c) {
    return static_cast<int>(RankOf(c));
}
}  // namespace

void CardMemory::BeginRound(std::span<const int> others) {
    for (auto& suit : _out)
        suit.fill(true);
    _outSuitNum.fill(13);
    _others.assign(others.begin(), others.end());
    // The counts stay 0 until SeeOwnHand fills them, and Share passes over zeros.
    _expected.assign(_others.size(), {});
}

void CardMemory::SeeOwnHand(std::span<const CardID> hand) {
    for (CardID c : hand) {
        if (!IsOut(c)) continue;
        _out[SuitIndex(SuitOf(c))][RankIndex(c)] = false;
        --_outSuitNum[SuitIndex(SuitOf(c))];
    }
    // Without other seats the division below would be by zero. The loop overwrites known voids
    // too, so the own hand belongs at the start of the round.
    if (_others.empty()) return;
    for (auto& seat : _expected)
        for (int s = 0; s < 4; ++s)
            seat[s] = static_cast<float>(_outSuitNum[s]) / static_cast<float>(_others.size());
}

void CardMemory::SeePlay(int seat, CardID card, Suit led) {
    if (IsOut(card)) {
        _out[SuitIndex(SuitOf(card))][RankIndex(card)] = false;
        --_outSuitNum[SuitIndex(SuitOf(card))];
    }
    const int index = IndexOf(seat);
    // A player's own seat has no index, so its card leaves the pack but no void is marked.
    if (index >= 0 && led != Suit::Invalid && SuitOf(card) != led) _expected[index][SuitIndex(led)] = Void;
    Share();
}

// Splits what is out of a suit among the seats still counted above 0. With 12 clubs out and one of
// three seats void, the other two get 6 each, and the void seat keeps its -1.
void CardMemory::Share() {
    for (int s = 0; s < 4; ++s) {
        int holders = 0;
        for (const auto& seat : _expected)
            holders += seat[s] > 0;
        if (holders == 0) continue;
        const float share = static_cast<float>(_outSuitNum[s]) / static_cast<float>(holders);
        for (auto& seat : _expected)
            if (seat[s] > 0) seat[s] = share;
    }
}

bool CardMemory::IsOut(CardID card) const {
    // The joker is tested first because it has no place in the suit and rank table.
    return card != CardID::Joker && _out[SuitIndex(SuitOf(card))][RankIndex(card)];
}

bool CardMemory::IsHigherOut(CardID card) const {
    for (int r = 0; r < 13; ++r) {
        const CardID c = ConvertSuitRankToID(SuitOf(card), static_cast<Rank>(r));
        if (Power(c) > Power(card) && IsOut(c)) return true;
    }
    return false;
}

bool CardMemory::IsLowerOut(CardID card) const {
    for (int r = 0; r < 13; ++r) {
        const CardID c = ConvertSuitRankToID(SuitOf(card), static_cast<Rank>(r));
        if (Power(c) < Power(card) && IsOut(c)) return true;
    }
    return false;
}

int CardMemory::IndexOf(int seat) const {
    for (int i = 0; i < static_cast<int>(_others.size()); ++i)
        if (_others[i] == seat) return i;
    return -1;
}

// May return the negative Void, so callers that add up counts must handle it.
float CardMemory::Expected(int seat, Suit suit) const {
    const int index = IndexOf(seat);
    return index < 0 ? 0 : _expected[index][SuitIndex(suit)];
}

}  // namespace Tavirone::Tricks
