/*
 * Scores cards and hands and judges a finished round. JudgeAfterRound goes over the seats for
 * scores first, then places, then points, as a place depends on the scores of the whole table and
 * the points depend on the place. No state is kept between calls. A uid is used directly as an
 * index into the hands, so declarerUid must be a valid one.
 */
#include "games/fiftyone/rules.h"

#include <algorithm>
#include <functional>

namespace Tavirone::Fiftyone {

int CardScore(CardID card) {
    const Rank rank = RankOf(card);
    if (rank == Rank::Ace || rank == Rank::Joker) return 11;
    if (rank >= Rank::Jack) return 10;
    return static_cast<int>(rank) + 1;
}

bool IsSameSuit(std::span<const CardID> cards) {
    const auto first = std::find_if(cards.begin(), cards.end(), [](CardID c) { return c != CardID::Joker; });
    // An empty hand or a lone joker has no suit to disagree with, so it counts as one suit.
    if (first == cards.end()) return true;
    const Suit suit = SuitOf(*first);
    return std::all_of(cards.begin(), cards.end(),
                       [suit](CardID c) { return c == CardID::Joker || SuitOf(c) == suit; });
}

int GetScore(std::span<const CardID> cards) {
    int total = 0;
    for (CardID c : cards)
        total += CardScore(c);
    return total == TopScore + 1 ? TopScore : total;
}

int HandValue(std::span<const CardID> hand) {
    return IsSameSuit(hand) ? GetScore(hand) : 0;
}

bool HoldsJoker(std::span<const CardID> hand) {
    return std::find(hand.begin(), hand.end(), CardID::Joker) != hand.end();
}

std::vector<Judgement> JudgeAfterRound(std::span<const Hand> hands, int declarerUid) {
    const int playerNum = static_cast<int>(hands.size());
    std::vector<Judgement> out(hands.size());
    std::vector<int> others;
    for (int p = 0; p < playerNum; ++p) {
        out[static_cast<size_t>(p)].Score = HandValue(hands[static_cast<size_t>(p)]);
        if (p != declarerUid) others.push_back(out[static_cast<size_t>(p)].Score);
    }
    Judgement& declarer = out[static_cast<size_t>(declarerUid)];
    declarer.Ranking = 1;
    // A stop keeps first place even against another 51; a call that is matched goes last.
    if (declarer.Score != TopScore &&
        std::any_of(others.begin(), others.end(), [&](int s) { return s >= declarer.Score; }))
        declarer.Ranking = playerNum;
    std::sort(others.begin(), others.end(), std::greater<>());
    // The others' places start at 2 behind a winning declarer and at 1 when the declarer is last.
    const int offset = declarer.Ranking == 1 ? 2 : 1;
    for (int p = 0; p < playerNum; ++p) {
        if (p == declarerUid) continue;
        Judgement& j = out[static_cast<size_t>(p)];
        const int first = static_cast<int>(std::find(others.begin(), others.end(), j.Score) - others.begin());
        const int tied = static_cast<int>(std::count(others.begin(), others.end(), j.Score));
        // The place comes from the index of the first equal score. Behind a winning declarer, 40,
        // 40 and 30 rank 2, 2 and 4; if one 40 holds the joker, it drops to 2 + 1 = 3.
        j.Ranking = first + offset;
        if (tied >= 2 && HoldsJoker(hands[static_cast<size_t>(p)])) j.Ranking += tied - 1;
    }
    for (int p = 0; p < playerNum; ++p) {
        Judgement& j = out[static_cast<size_t>(p)];
        // A stop earns 51 + 10 + 5 = 66, while a matched call at 45 ends at 45 - 51 = -6. Seats
        // that share first place each get the winner's 5.
        j.PointTemp = j.Score;
        if (p == declarerUid) {
            if (j.Score == TopScore) j.PointTemp += Point51;
            if (j.Ranking == playerNum) j.PointTemp += PointCallFail;
        }
        if (j.Ranking == 1) j.PointTemp += PointWinner;
    }
    return out;
}

}  // namespace Tavirone::Fiftyone
