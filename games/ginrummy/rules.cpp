#include "games/ginrummy/rules.h"

#include <algorithm>
#include <array>
#include <bit>

namespace Tavirone::GinRummy {

namespace {

constexpr int Ranks = 13;

int RankIndex(CardID c) {
    return static_cast<int>(RankOf(c));
}

constexpr CardMask SuitBits = (CardMask{1} << Ranks) - 1;

constexpr CardMask SuitRun(int suit, int rank, int length) {
    return ((CardMask{1} << length) - 1) << (suit * Ranks + rank);
}
// The cards of these ranks (bit r = rank r) in every suit of `cards`.
constexpr CardMask OfRanks(CardMask cards, CardMask ranks) {
    return cards & (ranks | ranks << Ranks | ranks << (2 * Ranks) | ranks << (3 * Ranks));
}

// One hand seen suit by suit, each suit's ranks as 13 bits.
struct Suits {
    std::array<CardMask, 4> bits{};
    explicit Suits(CardMask cards) {
        for (int s = 0; s < 4; ++s)
            bits[static_cast<size_t>(s)] = (cards >> (s * Ranks)) & SuitBits;
    }
    // Ranks held at least three times, and four times.
    CardMask ThreeOrMore() const {
        const auto [a, b, c, d] = bits;
        return (a & b & c) | (a & b & d) | (a & c & d) | (b & c & d);
    }
    CardMask Four() const { return bits[0] & bits[1] & bits[2] & bits[3]; }
};

// The candidates of one level, in the order that breaks ties: every run window, longest first, then by its
// lowest card in suit-then-rank order; then the lowest rank held exactly four times; then the lowest rank held
// exactly three times. Other sets are found deeper, where the counts are taken again.
struct GinMelds {
    int Points(CardMask cards) const { return CardsUtil::CardsPoint(cards); }

    // Cards in no run of three of their suit and of a rank held fewer than three times are dead wood in any split.
    int Floor(CardMask cards) const {
        const Suits suits(cards);
        CardMask meldable = OfRanks(cards, suits.ThreeOrMore());
        for (int s = 0; s < 4; ++s) {
            const CardMask b = suits.bits[static_cast<size_t>(s)];
            const CardMask starts = b & (b >> 1) & (b >> 2);
            meldable |= (starts | (starts << 1) | (starts << 2)) << (s * Ranks);
        }
        return CardsUtil::CardsPoint(cards & ~meldable);
    }

    template <class F>
    void ForEachCandidate(CardMask cards, F&& take) const {
        const Suits suits(cards);
        // starts[s][k]: the ranks at which a run of k cards of suit s begins.
        std::array<std::array<CardMask, Ranks + 1>, 4> starts{};
        int longest = 0;
        for (int s = 0; s < 4; ++s) {
            const CardMask b = suits.bits[static_cast<size_t>(s)];
            CardMask w = b & (b >> 1);
            for (int k = 3; k <= Ranks; ++k) {
                w &= b >> (k - 1);
                if (w == 0) break;
                starts[static_cast<size_t>(s)][static_cast<size_t>(k)] = w;
                longest = std::max(longest, k);
            }
        }
        for (int k = longest; k >= 3; --k)
            for (int s = 0; s < 4; ++s)
                for (CardMask w = starts[static_cast<size_t>(s)][static_cast<size_t>(k)]; w != 0; w &= w - 1)
                    if (!take(SuitRun(s, std::countr_zero(w), k))) return;
        const CardMask four = suits.Four();
        if (four != 0 && !take(OfRanks(cards, four & (~four + 1)))) return;
        const CardMask three = suits.ThreeOrMore() & ~four;
        if (three != 0) take(OfRanks(cards, three & (~three + 1)));
    }
};

}  // namespace

namespace CardsUtil {

int CardsPoint(std::span<const CardID> cards) {
    int sum = 0;
    for (CardID c : cards)
        sum += PointOf(c);
    return sum;
}

int CardsPoint(CardMask cards) {
    return Melds::PointsOf(cards, [](CardID c) { return PointOf(c); });
}

bool IsRun(std::span<const CardID> cards) {
    if (cards.size() < 3) return false;
    Hand sorted(cards.begin(), cards.end());
    SortBySuit(sorted);
    for (size_t i = 1; i < sorted.size(); ++i)
        if (SuitOf(sorted[i]) != SuitOf(sorted[0]) ||
            RankIndex(sorted[i]) != RankIndex(sorted[0]) + static_cast<int>(i))
            return false;
    return true;
}

bool IsSet(std::span<const CardID> cards) {
    if (cards.size() < 3 || cards.size() > 4) return false;
    return std::all_of(cards.begin(), cards.end(), [&](CardID c) { return RankOf(c) == RankOf(cards[0]); }) &&
           Melds::CountOf(Melds::MaskOf(cards)) == static_cast<int>(cards.size());
}

bool IsMeld(std::span<const CardID> cards) {
    return IsRun(cards) || IsSet(cards);
}

Melds::Split<MeldSlots> GetDeadWood(CardMask cards) {
    return Melds::LeastDeadWood<MeldSlots>(GinMelds{}, cards);
}

int GetDeadWood(std::span<const CardID> cards, MeldLists* melds) {
    const auto split = GetDeadWood(Melds::MaskOf(cards));
    if (melds)
        for (int i = 0; i < MeldSlots; ++i)
            (*melds)[static_cast<size_t>(i)] = Melds::CardsOf(split.melds[static_cast<size_t>(i)]);
    return split.deadWood;
}

int GetKnockableDiscardIndex(std::span<const CardID> hand) {
    const CardMask all = Melds::MaskOf(hand);
    int best = 1000, index = -1;
    for (size_t i = 0; i < hand.size(); ++i) {
        const int dw = GetDeadWood(all & ~Melds::Bit(hand[i])).deadWood;
        if (dw < best) {
            best = dw;
            index = static_cast<int>(i);
        }
    }
    return best <= KnockLimit ? index : -1;
}

std::optional<Layoff> FindLayoff(const MeldLists& knockerMelds, std::span<const CardID> defenderHand) {
    auto isRun = [](const Hand& m) { return m.size() >= 2 && RankOf(m[0]) != RankOf(m[1]); };
    for (int k = 0; k < MeldSlots; ++k) {
        const Hand& run = knockerMelds[static_cast<size_t>(k)];
        if (run.empty() || !isRun(run)) continue;
        for (CardID c : defenderHand) {
            if (SuitOf(c) != SuitOf(run.front())) continue;
            if (RankIndex(c) == RankIndex(run.front()) - 1) return Layoff{k, c, true};
            if (RankIndex(c) == RankIndex(run.back()) + 1) return Layoff{k, c, false};
        }
    }
    for (int k = 0; k < MeldSlots; ++k) {
        const Hand& set = knockerMelds[static_cast<size_t>(k)];
        if (set.empty() || isRun(set)) continue;
        for (CardID c : defenderHand)
            if (RankOf(c) == RankOf(set.front())) return Layoff{k, c, false};
    }
    return std::nullopt;
}

}  // namespace CardsUtil

HandScore JudgeHand(int k, int d, bool isVoid) {
    if (isVoid) return {HandResult::Void, false, 0};
    if (k == 0) return {HandResult::Gin, true, d + GinBonus};
    if (k < d) return {HandResult::Knock, true, d - k};
    if (d < k) return {HandResult::Undercut, false, k - d + UndercutBonus};
    return {HandResult::Draw, false, 0};
}

int GetMatchWinnerUid(std::span<const int> roundPoints) {
    for (size_t i = 0; i < roundPoints.size(); ++i)
        if (roundPoints[i] >= MatchPoint) return static_cast<int>(i);
    return -1;
}

int GetGameWinnerUid(std::span<const int> winMatches, int matchNum) {
    for (size_t i = 0; i < winMatches.size(); ++i)
        if (winMatches[i] == matchNum) return static_cast<int>(i);
    return -1;
}

Reward MatchReward(bool humanWon) {
    return humanWon ? Reward{8, 1} : Reward{4, 0};
}

}  // namespace Tavirone::GinRummy
