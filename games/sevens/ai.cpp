/*
 * Scores each choice a seat has in its turn and picks the best. Select gets the choices from
 * Candidates, lets GetHighestScoreIndex choose a position among them and turns that choice into an
 * action. For a card, the first fitting entry of TypeTactics decides its sort, and then all
 * fitting entries of PointTerms add up to its score. The table is held by reference and only read,
 * so it must outlive the AIBase and stay unchanged during a call.
 */
#include "games/sevens/ai.h"

namespace Tavirone::Sevens {

namespace {

using AICardType = AIBase::AICardType;

// A card seen along its row, outward from the seven.
struct Scan {
    // Hand and row are references, so a Scan may live only as long as they do; ScanSetType keeps
    // it local.
    const Hand& hand;
    const StatusRow& row;
    Suit suit;
    int column;
    int step;  // outward: -1 below the seven, +1 above it
    int end;   // the row's end on that side

    bool Holds(int c) const { return Sevens::Holds(hand, ConvertSuitRankToID(suit, static_cast<Rank>(c))); }
    template <class Test>
    bool AnyBeyond(int from, Test test) const {
        // The loop stops only on meeting end + step exactly, so `from` must not lie past that
        // point and step must not be 0. From column 1 going down, a start two steps on is -1,
        // which equals the stop, and nothing is tested.
        for (int c = from; c != end + step; c += step)
            if (test(c)) return true;
        return false;
    }
};

// The first tactic that fits a card gives its sort.
struct TypeTactic {
    const char* name;
    bool (*fits)(const Scan&);
    AICardType type;
};

// The order matters. The first entry removes the cards at the row's ends and the sevens, for which
// AnyBeyond would not stop; the third may skip the next card because the second has already looked
// at it.
constexpr TypeTactic TypeTactics[] = {
    {"an Ace, a seven or a King leads nowhere", [](const Scan& s) { return s.column == s.end || s.step == 0; },
     AICardType::A},
    {"the seat goes on at once with its next card", [](const Scan& s) { return s.Holds(s.column + s.step); },
     AICardType::A},
    {"a later card this way waits for the cards between",
     [](const Scan& s) { return s.AnyBeyond(s.column + 2 * s.step, [&s](int c) { return s.Holds(c); }); },
     AICardType::C},
    {"it only opens the row for the others",
     [](const Scan& s) {
         // The seat is known to hold nothing further out by now, so a place still empty there
         // waits for somebody else's card.
         return s.AnyBeyond(s.column + s.step, [&s](int c) { return s.row[c] == FieldStatuses::Empty; });
     },
     AICardType::B},
    {"the rest of the row is already out", [](const Scan&) { return true; }, AICardType::A},
};

// What a seat knows when it scores its choices.
struct Mind {
    int aiType;
    int passNum;
    int passLimit;
    int jokerPoint;
};

// Each term that fits a choice adds its points.
struct PointTerm {
    const char* name;
    bool (*fits)(const AIBase::SelectableSet&);
    int (*point)(const Mind&, const AIBase::SelectableSet&);
};

constexpr PointTerm PointTerms[] = {
    {"a pass is worth keeping while passes remain", [](const AIBase::SelectableSet& c) { return c.pass; },
     [](const Mind& m, const AIBase::SelectableSet&) {
         // With the passes used up this gives 0. A card scores at least 10, or 9 with the joker's
         // -1, so the pass then wins only when no card can be laid.
         return m.passNum < m.passLimit ? AIBase::PointPass[m.aiType] : 0;
     }},
    {"a card by its sort", [](const AIBase::SelectableSet& c) { return !c.pass; },
     [](const Mind& m, const AIBase::SelectableSet& c) {
         switch (c.type) {
             case AICardType::B:
                 return AIBase::PointTypeB[m.aiType];
             case AICardType::C:
                 return AIBase::PointTypeC[m.aiType];
             default:
                 return AIBase::PointTypeA[m.aiType];
         }
     }},
    {"the joker goes with it", [](const AIBase::SelectableSet& c) { return c.joker; },
     [](const Mind& m, const AIBase::SelectableSet&) { return m.jokerPoint; }},
};

}  // namespace

// A type out of range becomes 0 here because the number later indexes the weight arrays directly.
AIBase::AIBase(const Table& table, int uid, int aiType)
    : _table(table), _uid(uid), _aiType(aiType >= 0 && aiType < AITypeCount ? aiType : 0) {}

AIBase::AICardType AIBase::ScanSetType(const Hand& hand, const StatusRow& row, CardID card) {
    const int column = static_cast<int>(RankOf(card));
    const int step = column < SevenColumn ? -1 : column > SevenColumn ? 1 : 0;
    const Scan scan{hand, row, SuitOf(card), column, step, step < 0 ? 0 : RankCount - 1};
    for (const TypeTactic& t : TypeTactics)
        if (t.fits(scan)) return t.type;
    return AICardType::A;
}

int AIBase::GetJokerPoint(int handSize) const {
    // Three cards or fewer give 31: even the lowest card weight then makes 10 + 31 = 41, above the
    // highest plain score of 40.
    if (handSize < 4) return PointJokerShortHand;
    if (handSize < 6) return PointJokerMiddleHand;
    return PointJoker[_aiType];
}

std::vector<AIBase::SelectableSet> AIBase::Candidates() const {
    const Hand& hand = _table.Seats[_uid].Cards;
    const HandMarks marks = _table.Marks(_uid);
    std::vector<SelectableSet> sets{{true, false, -1}};
    for (int i = 0; i < static_cast<int>(marks.Selectable.size()); ++i)
        sets.push_back({false, false, i});
    for (int i = 0; i < static_cast<int>(marks.WithJoker.size()); ++i)
        sets.push_back({false, true, i});
    const Mind mind{_aiType, _table.Seats[_uid].PassNum, _table.Info.PassLimit,
                    GetJokerPoint(static_cast<int>(hand.size()))};
    for (SelectableSet& c : sets) {
        if (!c.pass) {
            // Two lookups: the index is a place in the list of marks, and the mark is the card's
            // place in the hand.
            const CardID card = hand[c.joker ? marks.WithJoker[c.index] : marks.Selectable[c.index]];
            c.type = ScanSetType(hand, _table.Info.FieldStatus[static_cast<int>(SuitOf(card))], card);
        }
        // Terms add up: for type 4 with six cards, a card of sort A scores 40 plainly and 40 - 1 =
        // 39 with the joker.
        for (const PointTerm& t : PointTerms)
            if (t.fits(c)) c.point += t.point(mind, c);
    }
    return sets;
}

int AIBase::GetHighestScoreIndex(const std::vector<SelectableSet>& candidates, Engine::Random& rng) {
    // Starts below the lowest possible score of 0, so a pass worth nothing can still be the best.
    int best = -1;
    for (const SelectableSet& c : candidates)
        if (c.point > best) best = c.point;
    std::vector<int> equal;
    for (int i = 0; i < static_cast<int>(candidates.size()); ++i)
        if (candidates[i].point == best) equal.push_back(i);
    if (equal.empty()) return 0;
    // The result is used as an index, so the upper bound has to be exclusive. A number is drawn
    // even when there is a single best choice.
    return equal[rng.Range(0, static_cast<int>(equal.size()))];
}

ActionSelect AIBase::Select(Engine::Random& rng) {
    const std::vector<SelectableSet> sets = Candidates();
    const SelectableSet& chosen = sets[GetHighestScoreIndex(sets, rng)];
    if (chosen.pass) return ActionSelect::Pass();
    // The marks are worked out again, and the chosen index still fits because the table has not
    // changed since Candidates read it.
    const HandMarks marks = _table.Marks(_uid);
    const Hand& hand = _table.Seats[_uid].Cards;
    return chosen.joker ? ActionSelect::Play(hand[marks.WithJoker[chosen.index]], true)
                        : ActionSelect::Play(hand[marks.Selectable[chosen.index]]);
}

}  // namespace Tavirone::Sevens
