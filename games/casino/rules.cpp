/*
 * Decides whether a hand card can take or build on given table cards, and turns captured piles
 * into scores and winners. The checks for sum piles and for several places sort the cards, reduce
 * them to values and hand them to a greedy splitter, which repeats one depth-first group search
 * until nothing is left or no group fits. Scoring counts both piles before it compares them.
 * Nothing is kept between calls: results come back as return values or through reference
 * parameters.
 */
#include "games/casino/rules.h"

#include <algorithm>
#include <numeric>

namespace Tavirone::Casino {

namespace CardsUtil {

namespace {

std::vector<int> PointsOf(std::span<const CardID> cards) {
    std::vector<int> values;
    values.reserve(cards.size());
    for (CardID c : cards)
        values.push_back(Point(c));
    return values;
}

// Depth-first over increasing indices of ascending values: the first group in that order is the one a search
// over every ordering meets first, because the first ordering of any group in that search is its sorted one. A
// value that failed at one depth fails again for the next equal value, and a value above what is left ends the
// level.
bool FindGroup(const std::vector<int>& values, size_t start, int left, std::vector<size_t>& picked) {
    // With 7 to reach from 2, 3, 4, 5 the search keeps 2, drops 3 (2 left, next is 4), drops 4 (1
    // left, next is 5) and ends on 2, 5.
    for (size_t i = start; i < values.size(); ++i) {
        if (values[i] > left) return false;
        // Only a repeat at the same depth is skipped. A deeper level may start on the value just
        // picked, so 3, 3 still makes 6.
        if (i > start && values[i] == values[i - 1]) continue;
        picked.push_back(i);
        if (values[i] == left || FindGroup(values, i + 1, left - values[i], picked)) return true;
        picked.pop_back();
    }
    return false;
}

// The first group by counts: the same search, where the values left to choose from are those not below the last
// one chosen.
bool FindGroup(ValueCounts& counts, int from, int left) {
    for (int w = from; w <= left && w < static_cast<int>(counts.size()); ++w) {
        if (counts[w] == 0) continue;
        --counts[w];
        if (w == left || FindGroup(counts, w, left - w)) return true;
        ++counts[w];
    }
    return false;
}

}  // namespace

// True for an empty field as well, since the lambda that reads front() then never runs.
bool IsTakeLayoffField(std::span<const CardID> field) {
    return std::all_of(field.begin(), field.end(), [&](CardID c) { return Point(c) == Point(field.front()); });
}

// `cards` must be sorted by rank: the search stops at the first value that is too high. The picked
// indices fit `cards` because PointsOf keeps the order.
bool IsAmountTo(int x, std::span<const CardID> cards, CardList& setcards) {
    setcards.clear();
    std::vector<size_t> picked;
    if (x <= 0 || !FindGroup(PointsOf(cards), 0, x, picked)) return false;
    for (size_t i : picked)
        setcards.push_back(cards[i]);
    return true;
}

bool TakeFirstGroup(int x, std::vector<int>& values) {
    std::vector<size_t> picked;
    if (x <= 0 || !FindGroup(values, 0, x, picked)) return false;
    // Erasing from the highest index down keeps the smaller indices valid.
    for (auto it = picked.rbegin(); it != picked.rend(); ++it)
        values.erase(values.begin() + static_cast<std::ptrdiff_t>(*it));
    return true;
}

// Greedy means the first group found is final. For x = 6 and 1, 1, 2, 2, 4, 4, 4 the first group
// is 1, 1, 2, 2, which leaves 4, 4, 4 and gives false, although 1+1+4, 2+4, 2+4 exists. Changing
// the search order therefore changes which takes are legal.
bool SplitsGreedily(int x, ValueCounts counts) {
    int left = 0;
    for (int w = 1; w < static_cast<int>(counts.size()); ++w)
        left += w * counts[w];
    // A zero count at index 0 is required because the search starts at value 1 and would never use
    // such a card up. No cards at all pass as zero groups.
    if (x <= 0 || x >= static_cast<int>(counts.size()) || counts[0] != 0 || left % x != 0) return false;
    for (; left > 0; left -= x)
        if (!FindGroup(counts, 1, x)) return false;
    return true;
}

bool SplitsGreedily(int x, std::vector<int> values) {
    // Every group adds up to x, so a total that is no multiple of x cannot split.
    if (x <= 0 || std::accumulate(values.begin(), values.end(), 0LL) % x != 0) return false;
    // Number cards with a target of 10 at most go through the counts, which give the same answer
    // without erasing from a vector.
    if (x <= 10 && std::all_of(values.begin(), values.end(), [](int w) { return w >= 1 && w <= 10; })) {
        ValueCounts counts{};
        for (int w : values)
            ++counts[static_cast<size_t>(w)];
        return SplitsGreedily(x, counts);
    }
    // Picture card targets end up here. The remainder test alone would not do for them: a queen's
    // 10000 is a multiple of a jack's 1000, and only the search finds that no group fits.
    while (!values.empty())
        if (!TakeFirstGroup(x, values)) return false;
    return true;
}

// Cards of the hand card's own value are set aside as pairs, so a 10 takes 10, 4, 6 because 4 and
// 6 remain and add up. When nothing remains the split succeeds, which is how a jack takes several
// jacks.
bool IsTakeBuild(CardID card, std::span<const CardID> fields) {
    CardList sorted(fields.begin(), fields.end());
    SortByRank(sorted);
    std::vector<int> rest;
    for (CardID c : sorted)
        if (Point(c) != Point(card)) rest.push_back(Point(c));
    return SplitsGreedily(Point(card), std::move(rest));
}

bool IsTakeBuild1Field(CardID card, std::span<const CardID> field) {
    if (field.empty()) return false;
    // Equals are settled before any sum is tried: a pile of 5, 5 falls to a 5 but not to a 10.
    if (IsTakeLayoffField(field)) return Point(field.front()) == Point(card);
    CardList sorted(field.begin(), field.end());
    SortByRank(sorted);
    return SplitsGreedily(Point(card), PointsOf(sorted));
}

namespace {

// What the build on `field` with `test` on top must be taken with; 0 when `test` cannot go there.
int LayoffTarget(CardID test, std::span<const CardID> field) {
    if (field.empty()) return 0;
    // A 3 on a 5 must be taken with an 8, but a 5 on a 5 with another 5, not a 10.
    if (IsSingle(field)) return Point(field[0]) == Point(test) ? Point(test) : Point(field[0]) + Point(test);
    // The first two cards tell the kinds of pile apart, since a pile that starts as a pair accepts
    // nothing but its own value.
    if (Point(field[0]) == Point(field[1])) return Point(test) == Point(field[0]) ? Point(test) : 0;
    // With a picture card in the sum, such as 1005 for a jack and a 5, no card has the target
    // value, so IsLayoff refuses it.
    int sum = Point(test);
    for (CardID c : field)
        sum += Point(c);
    return sum;
}

}  // namespace

bool IsLayoff(CardID test, std::span<const CardID> field, std::span<const CardID> hand) {
    const auto self = std::find(hand.begin(), hand.end(), test);
    if (field.empty() || self == hand.end()) return false;
    const int target = LayoffTarget(test, field);
    if (target == 0) return false;
    // The card laid off cannot also be the one that takes the build later, so it is left out by
    // position. With 3 and 8 in hand, the 3 may go on a 5.
    for (auto it = hand.begin(); it != hand.end(); ++it)
        if (it != self && Point(*it) == target) return true;
    return false;
}

// The target is worked out from the place as it will look with `test` on it. `test` should be in
// `hand`; otherwise no index is excluded.
int GetNextUseCardLayoff(CardID test, std::span<const CardID> field, std::span<const CardID> hand) {
    const auto self = std::find(hand.begin(), hand.end(), test) - hand.begin();
    CardList built(field.begin(), field.end());
    built.push_back(test);
    int target = 0;
    if (IsTakeLayoffField(built)) {
        target = Point(built.front());
    } else {
        for (CardID c : built)
            target += Point(c);
    }
    for (size_t i = 0; i < hand.size(); ++i)
        if (static_cast<std::ptrdiff_t>(i) != self && Point(hand[i]) == target) return static_cast<int>(i);
    return -1;
}

std::vector<std::vector<int>> Combination(const std::vector<int>& a) {
    if (a.size() <= 1) return {a};
    const std::vector<int> rest(a.begin() + 1, a.end());
    const auto sub = Combination(rest);
    std::vector<std::vector<int>> out;
    out.push_back({a.front()});
    // The first element alone, then in front of each sub-list of the rest, then those sub-lists by
    // themselves: 1, 3, 7 lists for one, two, three elements.
    for (const auto& s : sub) {
        std::vector<int> with{a.front()};
        with.insert(with.end(), s.begin(), s.end());
        out.push_back(std::move(with));
    }
    out.insert(out.end(), sub.begin(), sub.end());
    return out;
}

}  // namespace CardsUtil

// Leaves SweepNum, the majorities and Score as they were, so sweeps recorded during play survive a
// recount.
void ScoreInfo::Count(std::span<const CardID> havings) {
    CardNum = static_cast<int>(havings.size());
    SpadeNum = static_cast<int>(
        std::count_if(havings.begin(), havings.end(), [](CardID c) { return SuitOf(c) == Suit::Spade; }));
    AceNum = static_cast<int>(
        std::count_if(havings.begin(), havings.end(), [](CardID c) { return RankOf(c) == Rank::Ace; }));
    // The qualifier is needed because the plain name would find the member flag of the same name.
    IsBigCasino = std::any_of(havings.begin(), havings.end(), Casino::IsBigCasino);
    IsLittleCasino = std::any_of(havings.begin(), havings.end(), Casino::IsLittleCasino);
}

void ScoreRound(std::array<ScoreInfo, SeatCount>& scores, const std::array<CardList, SeatCount>& havings) {
    for (int s = 0; s < SeatCount; ++s)
        scores[s].Count(havings[s]);
    // A separate pass, because a majority can only be judged once both seats are counted. At 26
    // cards each, neither seat gets the 3 points.
    for (int s = 0; s < SeatCount; ++s) {
        ScoreInfo& me = scores[s];
        const ScoreInfo& other = scores[1 - s];
        me.IsCard = me.CardNum > other.CardNum;
        me.IsSpade = me.SpadeNum > other.SpadeNum;
    }
    // Score is assigned afresh, not added to, so recounting after every move is harmless. Most
    // cards, most spades, two aces and a sweep give 3 + 1 + 2 + 1 = 7.
    for (ScoreInfo& si : scores)
        si.Score = (si.IsCard ? ScoreInfo::PointCard : 0) + (si.IsSpade ? ScoreInfo::PointSpade : 0) +
                   (si.IsBigCasino ? ScoreInfo::PointBigCasino : 0) +
                   (si.IsLittleCasino ? ScoreInfo::PointLittleCasino : 0) + ScoreInfo::PointAce * si.AceNum +
                   ScoreInfo::PointSweep * si.SweepNum;
}

int GetRoundWinnerUid(const std::array<ScoreInfo, SeatCount>& scores) {
    if (scores[0].Score == scores[1].Score) return -1;
    return scores[0].Score > scores[1].Score ? 0 : 1;
}

int GetMatchWinnerUid(std::span<const int> roundPoints) {
    if (roundPoints.size() != SeatCount) return -1;
    // Exactly 20 is not enough. 21 to 18 wins, while 23 to 23 stays undecided and the match goes
    // on.
    if (roundPoints[0] <= MatchPointLine && roundPoints[1] <= MatchPointLine) return -1;
    if (roundPoints[0] == roundPoints[1]) return -1;
    return roundPoints[0] > roundPoints[1] ? 0 : 1;
}

MatchReward RewardForMatch(int matchWinnerUid, int myUid) {
    if (matchWinnerUid < 0) return {};
    return matchWinnerUid == myUid ? MatchReward{8, 1} : MatchReward{4, 0};
}

// The result is a position, not a count: 5 gives 3, and 4 gives -1.
int MatchNumIndex(int matchNum) {
    const auto it = std::find(MatchNums.begin(), MatchNums.end(), matchNum);
    return it == MatchNums.end() ? -1 : static_cast<int>(it - MatchNums.begin());
}

}  // namespace Tavirone::Casino
