#include "games/sevens/rules.h"

#include <algorithm>

namespace Tavirone::Sevens {

namespace {

constexpr int LastColumn = RankCount - 1;

template <size_t N>
bool IsListed(const std::array<int, N>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

bool IsColumn(Rank rank) {
    return rank >= Rank::Ace && rank <= Rank::King;
}

// One walk of the joker test: counts the empty cells met, remembering the last.
struct GapCount {
    int count = 0;
    int last = -1;
    void Meet(const StatusRow& row, int column) {
        if (row[column] != FieldStatuses::Empty) return;
        ++count;
        last = column;
    }
    Rank Single() const { return count == 1 ? static_cast<Rank>(last) : Rank::Invalid; }
};

// The two walks of a card on one side of the seven; `step` points outward, -1 below the seven and +1 above it.
Rank JokerGap(const StatusRow& row, int column, int step) {
    // Towards the seven, up to the chain or the seven itself.
    GapCount inner;
    for (int c = column - step; c != SevenColumn - step; c -= step) {
        if (row[c] == FieldStatuses::Seq) break;
        inner.Meet(row, c);
    }
    return inner.Single();
}

// Outward to the row's end, then across the join from the far end towards the seven.
Rank JokerGapAcrossTheJoin(const StatusRow& row, int column, int step) {
    const int end = step < 0 ? 0 : LastColumn;
    const int farEnd = LastColumn - end;
    GapCount outer;
    if (column != end) {
        bool chainSeen = false;
        for (int c = column + step; c != end + step; c += step) {
            chainSeen = chainSeen || row[c] == FieldStatuses::Seq;
            outer.Meet(row, c);
        }
        if (chainSeen) return outer.Single();
    }
    for (int c = farEnd; c != SevenColumn + step; c += step) {
        if (row[c] == FieldStatuses::Seq) break;
        outer.Meet(row, c);
    }
    return outer.Single();
}

}  // namespace

bool Rules::IsValid() const {
    return IsListed(PlayerNumList, PlayerNum) && IsListed(RoundList, RoundNum) && IsListed(PassLimitList, PassLimit);
}

StatusRow RowStatus(const FieldRow& row, bool akSequence, bool akRestriction) {
    StatusRow status;
    status.fill(FieldStatuses::Empty);
    auto mark = [&](int c, FieldStatuses s) {
        if (row[c]) status[c] = s;
    };
    // The first gap below the seven, -1 when the row is complete down to the Ace; likewise above, 13 for the King.
    int down = -1;
    for (int c = SevenColumn; c >= 0; --c)
        if (!row[c]) {
            down = c;
            break;
        }
    int up = RankCount;
    for (int c = SevenColumn; c <= LastColumn; ++c)
        if (!row[c]) {
            up = c;
            break;
        }
    for (int c = 0; c <= SevenColumn; ++c)
        mark(c, down == SevenColumn || c < down ? FieldStatuses::NotSeq : FieldStatuses::Seq);
    for (int c = SevenColumn; c <= LastColumn; ++c)
        mark(c, up == SevenColumn || c > up ? FieldStatuses::NotSeq : FieldStatuses::Seq);
    if (!akSequence) return status;
    // A row complete to one end goes on from the other end; the restriction closes the seven and its run on the
    // other side.
    if (down == -1) {
        for (int c = LastColumn; c >= SevenColumn && row[c]; --c)
            status[c] = FieldStatuses::Seq;
        if (akRestriction)
            for (int c = SevenColumn; c < LastColumn && row[c]; ++c)
                status[c] = FieldStatuses::NotSeq;
    } else if (up == RankCount) {
        for (int c = 0; c <= SevenColumn && row[c]; ++c)
            status[c] = FieldStatuses::Seq;
        if (akRestriction)
            for (int c = SevenColumn; c > 0 && row[c]; --c)
                status[c] = FieldStatuses::NotSeq;
    }
    return status;
}

FieldStatusGrid UpdateFieldStatus(const Fields& fields, bool akSequence, bool akRestriction) {
    FieldStatusGrid grid;
    for (int s = 0; s < SuitCount; ++s)
        grid[s] = RowStatus(fields[s], akSequence, akRestriction);
    return grid;
}

bool CheckField(const StatusRow& row, Rank rank, bool akSequence) {
    if (!IsColumn(rank)) return false;
    const int c = static_cast<int>(rank);
    if (row[c] != FieldStatuses::Empty) return false;
    auto seq = [&](int column) { return row[column] == FieldStatuses::Seq; };
    if (c == 0) return seq(1) || (akSequence && seq(LastColumn));
    if (c == LastColumn) return seq(LastColumn - 1) || (akSequence && seq(0));
    return seq(c - 1) || seq(c + 1);
}

bool CheckField(const FieldStatusGrid& status, CardID card, bool akSequence) {
    const Suit suit = SuitOf(card);
    return IsPlainSuit(suit) && CheckField(status[static_cast<int>(suit)], RankOf(card), akSequence);
}

Rank CheckFieldJoker(const StatusRow& row, Rank rank, bool akSequence) {
    if (!IsColumn(rank) || rank == Rank::R7) return Rank::Invalid;
    const int c = static_cast<int>(rank);
    if (row[c] != FieldStatuses::Empty) return Rank::Invalid;
    const int step = c < SevenColumn ? -1 : 1;
    const Rank inner = JokerGap(row, c, step);
    if (inner != Rank::Invalid || !akSequence) return inner;
    return JokerGapAcrossTheJoin(row, c, step);
}

Rank CheckFieldJoker(const FieldStatusGrid& status, CardID card, bool akSequence) {
    const Suit suit = SuitOf(card);
    if (!IsPlainSuit(suit)) return Rank::Invalid;
    return CheckFieldJoker(status[static_cast<int>(suit)], RankOf(card), akSequence);
}

bool HasJoker(std::span<const CardID> hand) {
    return Holds(hand, CardID::Joker);
}

bool Holds(std::span<const CardID> hand, CardID card) {
    return std::find(hand.begin(), hand.end(), card) != hand.end();
}

HandMarks CheckSelectableCards(std::span<const CardID> hand, const FieldStatusGrid& status, bool akSequence) {
    HandMarks marks;
    marks.Cards.resize(hand.size());
    for (size_t i = 0; i < hand.size(); ++i)
        marks.Cards[i].IsSelectable = CheckField(status, hand[i], akSequence);
    if (HasJoker(hand))
        for (size_t i = 0; i < hand.size(); ++i) {
            const Rank gap = CheckFieldJoker(status, hand[i], akSequence);
            // A hand holding the card of the gap lays that card instead.
            if (gap == Rank::Invalid || Holds(hand, ConvertSuitRankToID(SuitOf(hand[i]), gap))) continue;
            marks.Cards[i] = {false, true, gap};
        }
    for (size_t i = 0; i < hand.size(); ++i) {
        if (marks.Cards[i].IsSelectable) marks.Selectable.push_back(static_cast<int>(i));
        if (marks.Cards[i].WithJoker) marks.WithJoker.push_back(static_cast<int>(i));
    }
    return marks;
}

void CardsUtil::SortBySuit(Hand& cards) {
    // Card ids run by suit in that order and within a suit from the Ace; the joker's is the highest.
    std::stable_sort(cards.begin(), cards.end());
}

std::vector<int> TotalRankings(std::span<const int> totals) {
    std::vector<int> places;
    for (int t : totals)
        places.push_back(1 +
                         static_cast<int>(std::count_if(totals.begin(), totals.end(), [t](int o) { return o > t; })));
    return places;
}

}  // namespace Tavirone::Sevens
