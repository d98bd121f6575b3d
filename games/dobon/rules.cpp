/*
 * Decides, from a hand and a Lead, what may be played, and turns the cards left at a round's end
 * into points. The functions keep no state, so a caller passes the table's present lead each time.
 * Both play tests deal with a pending draw-two first and only then ask MatchesTop. Scoring builds
 * upward: CardPoint feeds HandPoint, which feeds CalculatePoint.
 */
#include "games/dobon/rules.h"

#include <algorithm>
#include <numeric>

namespace Tavirone::Dobon {

namespace {

bool IsWild(CardID card) {
    return RankOf(card) == RankNameSuit || RankOf(card) == Rank::Joker;
}

// Suit and rank come from different fields because they part after an 8: with the 8 of spades on
// top and hearts named, a heart or another 8 passes, but a spade does not.
bool MatchesTop(CardID card, const Lead& lead) {
    return SuitOf(card) == lead.LeadSuit || RankOf(card) == RankOf(lead.Top) || IsWild(card);
}

}  // namespace

bool IsSelectable(CardID card, const Lead& lead) {
    // Returning here keeps an 8 from answering a 2, though it is wild otherwise.
    if (lead.IsTwoPending()) return RankOf(card) == RankDrawTwo;
    return MatchesTop(card, lead);
}

bool CheckSelectableDrawCard(CardID card, const Lead& lead) {
    return !lead.IsTwoPending() && MatchesTop(card, lead);
}

bool IsDobonable(std::span<const CardID> hand, const Lead& lead) {
    // A Joker on top is what Table::CurrentLead gives for an empty discard pile, so no sum is
    // compared then.
    if (lead.IsTwoPending() || hand.size() < 2 || lead.Top == CardID::Joker) return false;
    // For example 3, 4 and 6 add up to 13 and match a King.
    const int sum =
        std::accumulate(hand.begin(), hand.end(), 0, [](int total, CardID c) { return total + RealNumber(c); });
    return sum == RealNumber(lead.Top);
}

bool IsMultiQueens(std::span<const CardID> hand, const Lead& lead, bool isAllowMultiQueen) {
    if (!isAllowMultiQueen || lead.IsTwoPending()) return false;
    auto isQueen = [](CardID c) { return RankOf(c) == Rank::Queen; };
    if (std::count_if(hand.begin(), hand.end(), isQueen) < 2) return false;
    return RankOf(lead.Top) == Rank::Queen ||
           std::any_of(hand.begin(), hand.end(), [&](CardID c) { return isQueen(c) && SuitOf(c) == lead.LeadSuit; });
}

int CardPoint(CardID card) {
    switch (RankOf(card)) {
        case Rank::Ace:
        case Rank::R2:
        case Rank::R8:
        case Rank::Jack:
            return 20;
        case Rank::R10:
        case Rank::Queen:
        case Rank::King:
            return 10;
        case Rank::Joker:
        case Rank::Invalid:
            return 0;
        default:
            return RealNumber(card);
    }
}

int HandPoint(std::span<const CardID> hand) {
    return std::accumulate(hand.begin(), hand.end(), 0, [](int total, CardID c) { return total + CardPoint(c); });
}

std::vector<int> CalculatePoint(std::span<const Hand> hands, int winnerUid) {
    std::vector<int> points(hands.size(), 0);
    // An index outside the seats leaves everyone at 0.
    if (winnerUid < 0 || winnerUid >= static_cast<int>(hands.size())) return points;
    int total = 0;
    for (size_t s = 0; s < hands.size(); ++s) {
        if (static_cast<int>(s) == winnerUid) continue;
        // With 13, 20 and 5 points left in the losing hands, those seats get -13, -20 and -5 and
        // the winner 38.
        const int h = HandPoint(hands[s]);
        points[s] = -h;
        total += h;
    }
    points[static_cast<size_t>(winnerUid)] = total;
    return points;
}

int GetGameWinnerUid(std::span<const int> totals) {
    // Without the test for no seats, the subtraction would give 0 and name a seat that does not
    // exist.
    if (totals.empty()) return -1;
    // max_element keeps the first of equals.
    return static_cast<int>(std::max_element(totals.begin(), totals.end()) - totals.begin());
}

Reward RewardFor(bool isWinner, int roundNum) {
    return isWinner ? Reward{roundNum * 2, 1} : Reward{roundNum, 0};
}

}  // namespace Tavirone::Dobon
