/*
 * Decides whether selected cards form a combination, beat the table and respect locked suits, and
 * strips groups out of a hand for counting. IsLegalPlay chains the tests in that order, each
 * relying on what the one before has established. Sorting comes first in most tests because the
 * joker's strength of 15 then puts it last, leaving a natural card in front to supply rank, suit
 * or base strength. The two Delete functions instead expect a hand already ordered by current
 * strength.
 */
#include "games/daifugo/cards_util.h"

#include <algorithm>
#include <array>
#include <functional>

#include "engine/log.h"

namespace Tavirone::Daifugo::CardsUtil {

namespace {

int SuitValue(const CardData* c) {
    return static_cast<int>(c->Suit);
}
int RankValue(const CardData* c) {
    return static_cast<int>(c->Rank);
}

// The walk of a run: each later card either fits the next strength of the first card's suit, or the unused joker
// takes that strength and the card is looked at again.
template <class PowerFn>
bool WalkRun(const CardList& cards, PowerFn power, int base, Suit suit) {
    const bool holdsJoker = HasJoker(cards);
    int expected = base;
    bool jokerUsed = false;
    bool ok = true;
    for (size_t i = 1; i < cards.size(); ++i) {
        const CardData* c = cards[i];
        ++expected;
        // Both callers sort by strength, so the joker comes last. It either filled a gap already
        // or extends the run at its end, and fits in both cases.
        if (c->IsJoker()) continue;
        if (c->Suit == suit && power(c) == expected) continue;
        if (!jokerUsed && holdsJoker) {
            jokerUsed = true;
            // The joker takes the missing strength, so the card must fit the one after it. For S5
            // S7 Joker the base is 4: the 7 has 6 where 5 is expected, the joker takes 5, and the
            // 7 fits 6.
            ++expected;
            if (c->Suit == suit && power(c) == expected) continue;
        }
        ok = false;
    }
    return ok;
}

// Three or more cards of which one, not the joker, differs in current strength from the first.
bool IsRunShaped(const CardList& cards) {
    // This only tells a run from a set. Suit and spacing are not looked at, so the cards must
    // already be known to form a combination.
    if (cards.size() < 3) return false;
    for (const CardData* c : cards)
        if (!c->IsJoker() && c->Cpower() != cards[0]->Cpower()) return true;
    return false;
}

}  // namespace

void SortBySuit(CardList& cards) {
    std::stable_sort(cards.begin(), cards.end(), [](const CardData* a, const CardData* b) {
        return SuitValue(a) != SuitValue(b) ? SuitValue(a) < SuitValue(b) : RankValue(a) < RankValue(b);
    });
}
void SortByRank(CardList& cards) {
    std::stable_sort(cards.begin(), cards.end(), [](const CardData* a, const CardData* b) {
        return RankValue(a) != RankValue(b) ? RankValue(a) < RankValue(b) : SuitValue(a) < SuitValue(b);
    });
}
void SortByPower(CardList& cards) {
    std::stable_sort(cards.begin(), cards.end(), [](const CardData* a, const CardData* b) {
        return a->Power != b->Power ? a->Power < b->Power : SuitValue(a) < SuitValue(b);
    });
}
void SortByCurrentPower(CardList& cards) {
    // The joker keeps 15 in both orders, so it sorts last during a revolution too.
    const bool reverse = CardData::IsReverse();
    auto cp = [reverse](const CardData* c) { return reverse ? c->Rpower : c->Power; };
    std::stable_sort(cards.begin(), cards.end(), [&](const CardData* a, const CardData* b) {
        return cp(a) != cp(b) ? cp(a) < cp(b) : SuitValue(a) < SuitValue(b);
    });
}

bool HasJoker(const CardList& cards) {
    return std::any_of(cards.begin(), cards.end(), [](const CardData* c) { return c->IsJoker(); });
}

// The cards are left sorted by base strength. An empty list passes the rank test, which is why
// IsLegalPlay rejects it beforehand.
bool IsSelectable1(CardList& cards) {
    if (cards.size() == 1) return true;
    SortByPower(cards);
    if (std::all_of(cards.begin(), cards.end(),
                    [&](const CardData* c) { return c->IsJoker() || c->Rank == cards[0]->Rank; }))
        return true;
    // Two cards of different ranks end here, since a run needs at least three.
    if (cards.size() < 3) return false;
    // Base strength is used so that a revolution does not change what counts as a run. K-A-2 reads
    // 12, 13, 14 and passes; 2-3-4 sorts to 2, 3, 14 and fails at the 2.
    return WalkRun(
        cards, [](const CardData* c) { return c->Power; }, cards[0]->Power, cards[0]->Suit);
}

// Assumes that both lists are valid combinations, and reorders both. The flag is cleared first, so
// it is true only when the spade 3 exception decided the result.
bool IsSelectable2(CardList& cards, CardList& field, bool isSpade3WinJoker, int maxCurrentPower,
                   bool& isSpade3Applied) {
    isSpade3Applied = false;
    if (field.empty()) return IsSelectable1(cards);
    if (cards.size() != field.size()) {
        Engine::Log::Info("fieldとcardsの枚数が異なる");
        return false;
    }
    SortByCurrentPower(cards);
    SortByCurrentPower(field);
    // The whole new run must lie above the old one. Against 3-4-5, whose top strength is 4, a run
    // from 5 starts at 4 and fails, while one from 6 starts at 5 and passes.
    if (field.size() >= 3 && IsRunShaped(field)) return IsRunShaped(cards) && cards[0]->Cpower() > maxCurrentPower;
    // The field is a set here, and a run of the same size cannot answer it.
    if (field.size() >= 3 && IsRunShaped(cards)) return false;
    if (cards.size() >= 2) {
        // Both sides are sets by now, so one natural card stands for its whole set. After sorting,
        // field[0] is the natural card even when the joker helped to make the field's set.
        for (const CardData* c : cards)
            if (!c->IsJoker() && c->Cpower() > field[0]->Cpower()) return true;
        Engine::Log::Info("カードが弱い（複数枚）");
        return false;
    }
    // This must come before the strength comparison, where a 3 has 2, or 14 when reversed, and
    // loses to the joker's 15.
    if (isSpade3WinJoker && field[0]->IsJoker() && cards[0]->CardID == CardID::S3) {
        isSpade3Applied = true;
        return true;
    }
    if (cards[0]->Cpower() > field[0]->Cpower() || cards[0]->IsJoker()) return true;
    Engine::Log::Info("カードが弱い");
    return false;
}

// Without a lock, or with nothing on the table, any suits are allowed. In a run one card gives the
// suit for all; in other plays the suits are matched card by card.
bool IsSelectableWithTieDown(CardList& cards, const std::vector<CardList>& fieldSet, bool tiedown) {
    if (!tiedown) return true;
    if (fieldSet.empty()) return true;
    const CardList& first = fieldSet.front();
    const CardList& last = fieldSet.back();
    bool runs = false;
    if (first.size() >= 3)
        for (const CardData* c : last)
            if (!c->IsJoker() && c->Power != last[0]->Power) runs = true;
    // The joker's suit locks nothing: follow the play before it.
    const CardList& reference = HasJoker(last) && fieldSet.size() >= 2 ? fieldSet[fieldSet.size() - 2] : last;
    if (runs) {
        // Sorting moves a joker to the end, so cards[0] shows the run's real suit.
        SortByPower(cards);
        return cards[0]->Suit == reference[0]->Suit;
    }
    return IsSameSuit(cards, reference);
}

bool IsSameSuit(const CardList& cards1, const CardList& cards2) {
    if (cards1.size() != cards2.size()) return false;
    // Working on copies leaves the caller's order alone, which matters because the suit order
    // differs from the strength order other tests set up.
    CardList a = cards1, b = cards2;
    SortBySuit(a);
    SortBySuit(b);
    bool jokerUsed = false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (a[i]->Suit == b[i]->Suit) continue;
        if (jokerUsed) return false;
        auto joker = std::find_if(a.begin(), a.end(), [](const CardData* c) { return c->IsJoker(); });
        if (joker == a.end()) return false;
        CardData* j = *joker;
        a.erase(joker);
        // The joker moves to the mismatched place and the cards behind it shift by one. Against
        // suits 0 and 2, a card of suit 2 with the joker becomes joker, 2, and the second place
        // then matches. A second mismatch fails.
        a.insert(a.begin() + static_cast<long>(i), j);
        jokerUsed = true;
    }
    return true;
}

bool IsStairs(CardList& cards) {
    if (cards.size() < 3) return false;
    // The run starts from the card the caller put first; every caller puts its weakest there.
    const int base = cards[0]->Cpower();
    // Suit and base are both read before the sort, which may change the first card. In a
    // revolution S5 S4 S3 climbs 12, 13, 14, so the 5 has to be in front.
    const Suit suit = cards[0]->Suit;
    SortByCurrentPower(cards);
    return WalkRun(
        cards, [](const CardData* c) { return c->Cpower(); }, base, suit);
}

// Empty and single lists count as one rank. The first card sets the rank, so a joker belongs
// behind the natural cards.
bool IsSameRank(const CardList& cards) {
    if (cards.size() < 2) return true;
    return std::all_of(cards.begin(), cards.end(),
                       [&](const CardData* c) { return c->IsJoker() || c->Rank == cards[0]->Rank; });
}

bool IsTargetRankSet(const CardList& cards, Rank rank) {
    return IsTargetRankSet2(cards, rank, rank);
}

bool IsTargetRankSet2(const CardList& cards, Rank rank1, Rank rank2) {
    if (cards.empty()) return false;
    // A lone joker would otherwise pass for whatever rank is asked, because jokers are skipped
    // below. Beside an 8 it counts as part of a set of 8s.
    if (cards.size() == 1 && cards[0]->IsJoker()) return false;
    return std::all_of(cards.begin(), cards.end(),
                       [&](const CardData* c) { return c->IsJoker() || c->Rank == rank1 || c->Rank == rank2; });
}

// Selection and field are taken by value because the tests sort them; the caller's lists keep
// their order.
bool IsLegalPlay(CardList selection, CardList field, const std::vector<CardList>& fieldSet, bool isSpade3WinJoker,
                 int fieldStairsMaxCpower, bool isTieDown) {
    if (selection.empty() || !IsSelectable1(selection)) return false;
    bool spade3 = false;
    if (!IsSelectable2(selection, field, isSpade3WinJoker, fieldStairsMaxCpower, spade3)) return false;
    // A spade 3 that beats the joker is legal even when its suit breaks the tie-down.
    return IsSelectableWithTieDown(selection, fieldSet, isTieDown) || spade3;
}

// Removes the first group of n neighbours of one rank, so equal ranks must lie side by side. With
// strengths 2, 4, 4, 4 and n of 2, the first two 4s go and one stays. Jokers never join a group of
// two or more, but with n of 1 the first card goes whatever it is.
bool DeleteSameRank(CardList& cards, int n) {
    const int count = static_cast<int>(cards.size());
    for (int start = 0; start + n <= count; ++start) {
        bool same = true;
        for (int k = 1; k < n && same; ++k)
            same = !cards[start]->IsJoker() && cards[start + k]->Rank == cards[start]->Rank &&
                   !cards[start + k]->IsJoker();
        if (same) {
            cards.erase(cards.begin() + start, cards.begin() + start + n);
            return true;
        }
    }
    return false;
}

// One pack holds each suit and power once, so a run from a start card has only one way to go: the card of its
// suit one power up, lying further on in the list. Found through a table of where each suit and power lies, in
// one pass, the first start (in list order) whose run reaches `seqnum` cards is the one removed.
bool DeleteStairs(CardList& cards, int seqnum) {
    constexpr int Suits = 4, Powers = 32;
    const int count = static_cast<int>(cards.size());
    if (seqnum <= 0 || seqnum > count) return false;
    std::array<std::array<int, Powers>, Suits> at;
    for (auto& row : at)
        row.fill(-1);
    // A card whose suit or strength falls outside the table gets -1 and takes no part, which keeps
    // the indexing in bounds.
    auto slot = [](const CardData* c) {
        const int suit = static_cast<int>(c->Suit), power = c->Cpower();
        return suit >= 0 && suit < Suits && power >= 0 && power < Powers ? std::pair{suit, power} : std::pair{-1, -1};
    };
    for (int i = 0; i < count; ++i) {
        if (cards[i]->IsJoker()) continue;
        const auto [suit, power] = slot(cards[i]);
        if (suit >= 0 && at[suit][power] < 0) at[suit][power] = i;
    }
    std::vector<int> members;
    for (int s = 0; s < count; ++s) {
        if (cards[s]->IsJoker()) continue;
        const auto [suit, power] = slot(cards[s]);
        if (suit < 0) continue;
        members.assign(1, s);
        for (int k = 1; k < seqnum; ++k) {
            const int p = power + k;
            const int next = p < Powers ? at[suit][p] : -1;
            // A missing card is -1 and members.back() is at least 0, so this one test stops at
            // gaps as well as at cards lying earlier in the list.
            if (next <= members.back()) break;
            members.push_back(next);
        }
        if (static_cast<int>(members.size()) < seqnum) continue;
        // Erasing from the highest position down keeps the remaining positions valid. In S3 S4 H4
        // S5 a run of three is found at 0, 1 and 3; erasing 3, 1, 0 leaves H4.
        std::sort(members.rbegin(), members.rend());
        for (int m : members)
            cards.erase(cards.begin() + m);
        return true;
    }
    return false;
}

}  // namespace Tavirone::Daifugo::CardsUtil
