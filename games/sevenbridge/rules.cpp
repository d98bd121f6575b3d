#include "games/sevenbridge/rules.h"

#include <algorithm>
#include <bit>

namespace Tavirone::SevenBridge {

namespace {

constexpr int Ranks = 13;
constexpr int Seven = 6;  // rank index of the seven

int RankIndex(CardID c) {
    return static_cast<int>(RankOf(c));
}
bool IsSeven(CardID c) {
    return c != CardID::Joker && RankIndex(c) == Seven;
}

// A sorted copy by rank with a joker at its end taken off; true when there was one.
bool WithoutJoker(std::span<const CardID> cards, Hand& sorted) {
    sorted.assign(cards.begin(), cards.end());
    CardsUtil::SortByRank(sorted);
    if (sorted.empty() || sorted.back() != CardID::Joker) return false;
    sorted.pop_back();
    return true;
}

bool AllOneRank(const Hand& sorted) {
    return !sorted.empty() &&
           std::all_of(sorted.begin(), sorted.end(), [&](CardID c) { return RankOf(c) == RankOf(sorted.front()); });
}

// One suit rising by one from the lowest card; a joker fills the first gap, or else runs on above the top.
bool RisesInOneSuit(const Hand& sorted, bool joker) {
    if (sorted.empty()) return false;
    int expected = RankIndex(sorted.front()) + 1;
    for (size_t i = 1; i < sorted.size();) {
        const CardID c = sorted[i];
        if (SuitOf(c) == SuitOf(sorted.front()) && RankIndex(c) == expected) {
            ++i;
            ++expected;
        } else if (joker) {
            joker = false;
            ++expected;
        } else {
            return false;
        }
    }
    return true;
}

// The candidates of one level of the split, in the order that breaks ties: runs, longest first and then by the
// card that opens them in suit order; sets of five, four and three by rank, each only for a rank held exactly that
// often (or one fewer, with the joker); a seven with its six or eight. Lone sevens, two sevens and a seven with the
// joker are never offered: left-over sevens are set down alone afterwards.
struct SevenBridgeMelds {
    int Points(CardMask cards) const { return CardsUtil::CardsPoint(cards); }

    // A card with no other card of its suit within two ranks, fewer than three of its rank (the joker counting),
    // and no seven to lean on fits no meld of any split.
    int Floor(CardMask cards) const {
        const bool joker = (cards & JokerBit) != 0;
        std::array<int, Ranks> count{};
        for (CardMask m = cards & ~JokerBit; m != 0; m &= m - 1)
            ++count[static_cast<size_t>(std::countr_zero(m) % Ranks)];
        int floor = 0;
        for (CardMask m = cards & ~JokerBit; m != 0; m &= m - 1) {
            const int id = std::countr_zero(m), suit = id / Ranks, rank = id % Ranks;
            if (count[static_cast<size_t>(rank)] + (joker ? 1 : 0) >= 3) continue;
            const CardMask suitCards = (cards >> (suit * Ranks)) & ((CardMask{1} << Ranks) - 1);
            const CardMask near = (suitCards >> std::max(0, rank - 2)) & 0x1F & ~(CardMask{1} << std::min(rank, 2));
            if (near != 0) continue;
            floor += CardsUtil::PointOf(static_cast<CardID>(id));
        }
        return floor;
    }

    template <class F>
    void ForEachCandidate(CardMask cards, F&& take) const {
        const std::vector<CardID> list = Melds::CardsOf(cards);
        const bool joker = (cards & JokerBit) != 0;
        const int count = static_cast<int>(list.size());
        const int real = count - (joker ? 1 : 0);
        for (int length = Ranks; length >= 3; --length)
            for (int p = 0; p + length <= count; ++p) {
                const CardMask run = RunAt(list, real, p, length, joker);
                if (run != 0 && !take(run)) return;
            }
        std::array<CardMask, Ranks> ofRank{};
        for (int i = 0; i < real; ++i)
            ofRank[static_cast<size_t>(RankIndex(list[static_cast<size_t>(i)]))] |=
                Melds::Bit(list[static_cast<size_t>(i)]);
        for (int size = 5; size >= 3; --size)
            for (int r = 0; r < Ranks; ++r) {
                const int held = Melds::CountOf(ofRank[static_cast<size_t>(r)]);
                if (held == size) {
                    if (!take(ofRank[static_cast<size_t>(r)])) return;
                } else if (joker && held == size - 1) {
                    if (!take(ofRank[static_cast<size_t>(r)] | JokerBit)) return;
                }
            }
        for (int i = 0; i < real; ++i) {
            const CardID seven = list[static_cast<size_t>(i)];
            if (!IsSeven(seven)) continue;
            for (int k = 0; k < real; ++k) {
                const CardID c = list[static_cast<size_t>(k)];
                if (SuitOf(c) == SuitOf(seven) && (RankIndex(c) == Seven - 1 || RankIndex(c) == Seven + 1))
                    if (!take(Melds::Bit(seven) | Melds::Bit(c))) return;
            }
        }
    }

    // The run of `length` opened by the card at p, the cards that follow it in the list continuing it; the joker
    // fills the first rank that does not follow, and then the run needs one real card fewer. 0 when there is none.
    static CardMask RunAt(const std::vector<CardID>& list, int real, int p, int length, bool joker) {
        const CardID first = list[static_cast<size_t>(p)];
        CardMask run = Melds::Bit(first);
        int needed = length, taken = 1, expected = RankIndex(first) + 1, i = p + 1;
        while (taken < needed) {
            const bool follows = i < real && SuitOf(list[static_cast<size_t>(i)]) == SuitOf(first) &&
                                 RankIndex(list[static_cast<size_t>(i)]) == expected;
            if (follows) {
                run |= Melds::Bit(list[static_cast<size_t>(i)]);
                ++taken;
                ++i;
                ++expected;
            } else if (joker) {
                joker = false;
                run |= JokerBit;
                --needed;
                ++expected;
            } else {
                return 0;
            }
        }
        return run;
    }
};

CardMask SevensOf(CardMask cards) {
    CardMask sevens = 0;
    for (int s = 0; s < 4; ++s)
        sevens |= CardMask{1} << (s * Ranks + Seven);
    return cards & sevens;
}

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

void SortMeldByRank(Hand& cards) {
    SortByRank(cards);
    if (cards.size() < 3 || cards.back() != CardID::Joker || !IsRunMeld(cards)) return;
    const int low = RankIndex(cards.front());
    for (size_t i = 1; i + 1 < cards.size(); ++i)
        if (RankIndex(cards[i]) != low + static_cast<int>(i)) {
            cards.pop_back();
            cards.insert(cards.begin() + static_cast<long>(i), CardID::Joker);
            return;
        }
}

bool IsRunMeld(std::span<const CardID> cards) {
    if (cards.size() < 3) return false;
    Hand sorted;
    const bool joker = WithoutJoker(cards, sorted);
    return RisesInOneSuit(sorted, joker) && !(sorted.size() > 1 && AllOneRank(sorted));
}

bool IsSetMeld(std::span<const CardID> cards) {
    if (cards.size() < 3) return false;
    Hand sorted;
    WithoutJoker(cards, sorted);
    return AllOneRank(sorted);
}

bool IsMeld(std::span<const CardID> cards) {
    switch (cards.size()) {
        case 0:
            return false;
        case 1:
            return IsSeven(cards[0]);
        case 2: {
            const CardID a = cards[0], b = cards[1];
            if (!IsSeven(a) && !IsSeven(b)) return false;
            const CardID seven = IsSeven(a) ? a : b, other = IsSeven(a) ? b : a;
            if (IsSeven(other) || other == CardID::Joker) return true;
            return SuitOf(other) == SuitOf(seven) && (RankIndex(other) == Seven - 1 || RankIndex(other) == Seven + 1);
        }
        default:
            return IsSetMeld(cards) || IsRunMeld(cards);
    }
}

bool IsLayoff(std::span<const CardID> cards, std::span<const CardID> meld) {
    if (cards.empty()) return false;
    Hand grown(meld.begin(), meld.end());
    grown.insert(grown.end(), cards.begin(), cards.end());
    return IsMeld(grown);
}

bool IsLayoff2(CardID card, std::span<const CardID> meld) {
    return IsLayoff(std::span<const CardID>(&card, 1), meld);
}

namespace {
template <class Test>
std::vector<ClaimPair> DetectPairs(std::span<const CardID> hand, CardID discard, Test test) {
    std::vector<ClaimPair> pairs;
    if (discard == CardID::Joker) return pairs;
    for (size_t j = 0; j < hand.size(); ++j)
        for (size_t k = j + 1; k < hand.size(); ++k) {
            const std::array<CardID, 3> three = {hand[j], hand[k], discard};
            if (test(three)) pairs.push_back({hand[j], hand[k]});
        }
    return pairs;
}
}  // namespace

std::vector<ClaimPair> DetectPong(std::span<const CardID> hand, CardID discard) {
    return DetectPairs(hand, discard, [](std::span<const CardID> c) { return IsSetMeld(c); });
}

std::vector<ClaimPair> DetectChow(std::span<const CardID> hand, CardID discard) {
    return DetectPairs(hand, discard, [](std::span<const CardID> c) { return IsRunMeld(c); });
}

DeadWoodInfo GetDeadWoodInfo(CardMask cards) {
    const auto split = Melds::LeastDeadWood<DwSetCardsMax>(SevenBridgeMelds{}, cards);
    const CardMask melded = split.Melded();
    const int lone = Melds::CountOf(SevensOf(cards & ~melded));
    return {split.deadWood, Melds::CountOf(cards & ~melded) - lone, split.MeldCount() + lone};
}

Split GetDeadWood(std::span<const CardID> cards) {
    const CardMask mask = Melds::MaskOf(cards);
    const auto found = Melds::LeastDeadWood<DwSetCardsMax>(SevenBridgeMelds{}, mask);
    Split split;
    split.info.point = found.deadWood;
    for (CardMask m : found.melds)
        if (m != 0) split.melds.push_back(Melds::CardsOf(m));
    split.rest = Melds::CardsOf(mask & ~found.Melded());
    for (size_t i = split.rest.size(); i-- > 0;)
        if (IsSeven(split.rest[i])) {
            split.melds.push_back({split.rest[i]});
            split.rest.erase(split.rest.begin() + static_cast<long>(i));
        }
    split.info.setnum = static_cast<int>(split.melds.size());
    split.info.num = static_cast<int>(split.rest.size());
    return split;
}

}  // namespace CardsUtil

std::vector<int> RoundPoints(std::span<const Hand> hands, int winnerUid, bool isClose) {
    std::vector<int> points(hands.size(), 0);
    if (winnerUid < 0) return points;
    const int m = isClose ? -2 : -1;
    for (size_t i = 0; i < hands.size(); ++i)
        points[i] = m * CardsUtil::CardsPoint(hands[i]);
    return points;
}

std::vector<int> GetMatchWinnersUid(std::span<const int> roundPoints) {
    std::vector<int> winners;
    if (std::none_of(roundPoints.begin(), roundPoints.end(), [](int p) { return p <= MatchEndPoint; })) return winners;
    const int best = *std::max_element(roundPoints.begin(), roundPoints.end());
    for (size_t i = 0; i < roundPoints.size(); ++i)
        if (roundPoints[i] == best) winners.push_back(static_cast<int>(i));
    return winners;
}

int GetLimitPoint(std::span<const int> roundPoints) {
    int limit = -MatchEndPoint;
    for (int p : roundPoints)
        limit = std::min(limit, p - MatchEndPoint);
    return limit;
}

int GetOrder(std::span<const int> roundPoints, int uid) {
    const int mine = roundPoints[static_cast<size_t>(uid)];
    return static_cast<int>(std::count_if(roundPoints.begin(), roundPoints.end(), [&](int p) { return p > mine; }));
}

Reward MatchReward(bool humanWon) {
    return humanWon ? Reward{15, 1} : Reward{5, 0};
}

}  // namespace Tavirone::SevenBridge
