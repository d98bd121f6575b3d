#include "games/casino/ai.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <type_traits>

namespace Tavirone::Casino {

Weights Weights::ForLevel(AILevel level) {
    switch (level) {
        case AILevel::Beginner:
            return {};
        case AILevel::Intermediate:
            return {1, 0, 0, 0, 0, 1.0f, 1.0f, 0.1f, 9, 1};
        case AILevel::Advanced:
            return {1, 1, 1, 1, 1, 1.0f, 1.0f, 0.1f, 9, 1};
    }
    return {};
}

float GetDiscardEvaluateValue(CardID card) {
    if (IsLittleCasino(card)) return 0.2f;
    if (IsBigCasino(card)) return 0.0f;
    const int r = static_cast<int>(RankOf(card));
    if (r == static_cast<int>(Rank::Ace)) return 0.4f;
    const bool picture = r >= static_cast<int>(Rank::Jack);
    if (SuitOf(card) == Suit::Spade) return picture ? 0.9f : static_cast<float>(9 - r) * 0.05f + 0.45f;
    return picture ? 1.0f : static_cast<float>(9 - r) * 0.05f + 0.55f;
}

namespace {

// What a move brings home, counted by kind.
struct Counts {
    int cards = 0, aces = 0, spades = 0, big = 0, little = 0;
    Counts& operator+=(const Counts& o) {
        cards += o.cards;
        aces += o.aces;
        spades += o.spades;
        big += o.big;
        little += o.little;
        return *this;
    }
    bool operator==(const Counts&) const = default;
};

// `b` brings home no more than `a` of anything the weights count.
bool NoMore(const Counts& b, const Counts& a, const Weights& w) {
    return (w.card == 0 || b.cards <= a.cards) && (w.spade == 0 || b.spades <= a.spades) &&
           (w.bigCasino == 0 || b.big <= a.big) && (w.littleCasino == 0 || b.little <= a.little) &&
           (w.ace == 0 || b.aces <= a.aces);
}

Counts CountOf(CardID c) {
    return {1, RankOf(c) == Rank::Ace, SuitOf(c) == Suit::Spade, IsBigCasino(c), IsLittleCasino(c)};
}

float BaseValue(const Counts& n, const Weights& w) {
    const float sum = static_cast<float>(w.card + w.spade + w.bigCasino + w.littleCasino + w.ace);
    return (static_cast<float>(n.cards) / 20.0f * static_cast<float>(w.card) +
            static_cast<float>(n.spades) / 13.0f * static_cast<float>(w.spade) +
            static_cast<float>(n.big) * static_cast<float>(w.bigCasino) +
            static_cast<float>(n.little) * static_cast<float>(w.littleCasino) +
            static_cast<float>(n.aces) * 0.25f * static_cast<float>(w.ace)) /
           sum;
}

float Score(ActionType action, const Counts& n, float discardEv, const Weights& w) {
    const float base = BaseValue(n, w);
    switch (action) {
        case ActionType::TakeBuild:
            return base * w.takeBuild;
        case ActionType::Layoff:
            return base * w.layoff;
        case ActionType::Discard:
            return (base * static_cast<float>(w.discardNext) + discardEv * static_cast<float>(w.discardDiscard)) /
                   static_cast<float>(w.discardNext + w.discardDiscard) * w.discard;
        case ActionType::None:
            break;
    }
    return 0;
}

// A take's score is linear in what it brings home: `Lin` reckons it card by card, and the margin covers the
// rounding of the exact score, so a group is skipped only when it surely scores below (or, for `AtMost`, not
// above) `best`.
class TakeBound {
  public:
    explicit TakeBound(const Weights& w) {
        const float sum = static_cast<float>(w.card + w.spade + w.bigCasino + w.littleCasino + w.ace);
        _card = static_cast<float>(w.card) / 20.0f / sum * w.takeBuild;
        _spade = static_cast<float>(w.spade) / 13.0f / sum * w.takeBuild;
        _big = static_cast<float>(w.bigCasino) / sum * w.takeBuild;
        _little = static_cast<float>(w.littleCasino) / sum * w.takeBuild;
        _ace = static_cast<float>(w.ace) * 0.25f / sum * w.takeBuild;
    }
    bool Below(float most, float best) const { return most + Margin < best; }
    bool AtMost(float most, float best) const { return most + Margin <= best; }
    bool operator==(const TakeBound&) const = default;
    float Lin(const Counts& n) const {
        return _card * static_cast<float>(n.cards) + _spade * static_cast<float>(n.spades) +
               _big * static_cast<float>(n.big) + _little * static_cast<float>(n.little) +
               _ace * static_cast<float>(n.aces);
    }

  private:
    static constexpr float Margin = 1e-4f;
    float _card, _spade, _big, _little, _ace;
};

// One candidate as the search hands it on: the places are a mask, read in ascending order.
struct Move {
    ActionType action = ActionType::None;
    int handIndex = 0;
    uint16_t slots = 0;
    Counts counts;
    float discardEv = 0;
};

std::vector<int> SlotsOf(uint16_t mask) {
    std::vector<int> out;
    for (int s = 0; s < FieldMax; ++s)
        if (mask & (1u << s)) out.push_back(s);
    return out;
}

AIPattern PatternOf(const Move& m, std::span<const CardID> hand) {
    AIPattern p;
    p.action = m.action;
    p.hand = hand[static_cast<size_t>(m.handIndex)];
    p.fieldIndices = SlotsOf(m.slots);
    p.getCardNum = m.counts.cards;
    p.getAceNum = m.counts.aces;
    p.getSpadeNum = m.counts.spades;
    p.bigCasinoNum = m.counts.big;
    p.littleCasinoNum = m.counts.little;
    p.discard_ev = m.discardEv;
    return p;
}

// Nothing is skipped.
struct KeepAll {
    bool operator()(float) const { return false; }
};
// No group of single cards is wanted.
struct SkipGroups {
    bool operator()(float) const { return true; }
};

// The groups of two or more single cards that a number card of value v takes, walked in the order of every
// sub-list of the single cards' places: each place, then every sub-list that starts with it. A card above v fails
// every sub-list that holds it, so its branch is skipped whole; a total that is no multiple of v cannot split;
// whether the rest splits is remembered by the values it holds. A walk that wants only the best groups learns,
// for each branch, the most that any group in it could score, and skips the branches that cannot matter.
class ValueGroups {
  public:
    ValueGroups(int v, const std::vector<int>& singles, const std::array<CardList, FieldMax>& field,
                const std::array<Counts, FieldMax>& slotCounts)
        : _v(v) {
        std::array<int, 11> onTable{};
        for (int s : singles) {
            const int w = Point(field[s][0]);
            if (w > v) continue;
            _slot.push_back(s);
            _value.push_back(w);
            _counts.push_back(slotCounts[s]);
            if (w < v) ++onTable[w];
        }
        int size = 1;
        for (int x = 1; x < v; ++x) {
            _radix[x] = size;
            size *= onTable[x] + 1;
        }
        _memo.assign(static_cast<size_t>(size), -1);
    }

    // Every group in order, as a mask of places.
    const std::vector<uint16_t>& All() const {
        if (!_all) {
            _all.emplace();
            Walk(
                {}, nullptr, [&](uint16_t mask, const Counts&) { _all->push_back(mask); }, KeepAll{});
        }
        return *_all;
    }

    // The best score, by `scored`, of a group with the hand card's `base` among the largest there can be: every
    // card that may join, all but one, or all but two. A floor for the best of all; 0 when none of them splits.
    template <class Scored>
    float Floor(const Counts& base, Scored&& scored) const {
        const size_t n = _slot.size();
        float floor = 0;
        for (size_t a = 0; a <= n; ++a)
            for (size_t b = a; b <= n; ++b) {
                if (b == a && a < n) continue;  // all but one is (a, n); all is (n, n)
                std::array<int, 11> count{};
                Counts c = base;
                int key = 0, sum = 0, size = 0;
                for (size_t i = 0; i < n; ++i) {
                    if (i == a || i == b) continue;
                    c += _counts[i];
                    ++size;
                    if (_value[i] == _v) continue;
                    ++count[_value[i]];
                    key += _radix[_value[i]];
                    sum += _value[i];
                }
                if (IsGroup(key, sum, size, count)) floor = std::max(floor, scored(c));
            }
        return floor;
    }

    // Every group in order with what it brings home besides `base`. With a bound, a branch is skipped when the
    // most its best group could score is `worthless`.
    template <class Visit, class Worthless>
    void Walk(const Counts& base, const TakeBound* bound, Visit&& visit, Worthless&& worthless) const {
        if (bound) Use(*bound);
        std::array<int, 11> count{};
        From(0, 0, 0, 0, 0, 0, base, bound ? bound->Lin(base) : 0.0f, bound != nullptr, count, visit, worthless);
    }

  private:
    static constexpr float None = -1e30f;

    // `rem` is the total so far modulo v, kept as it grows rather than divided out at every step; the lists are
    // read through their data, as this loop runs for every branch.
    template <class Visit, class Worthless>
    void From(size_t start, uint16_t mask, int key, int sum, int rem, int size, const Counts& got, float lin,
              bool bounded, std::array<int, 11>& count, Visit& visit, Worthless& worthless) const {
        const int* value = _value.data();
        const float* share = _lin.data();
        const size_t n = _slot.size();
        for (size_t i = start; i < n; ++i) {
            const int w = value[i];
            const bool paired = w == _v;
            const int k = paired ? key : key + _radix[static_cast<size_t>(w)];
            const int s = paired ? sum : sum + w;
            int r = paired ? rem : rem + w;
            if (r >= _v) r -= _v;
            const int grown = size + 1 < 2 ? size + 1 : 2;
            const float l = bounded ? lin + share[i] : 0.0f;
            if (bounded && worthless(l + Most(i + 1, r, grown))) continue;
            if (!paired) ++count[static_cast<size_t>(w)];
            Counts c = got;
            c += _counts[i];
            const uint16_t m = static_cast<uint16_t>(mask | (1u << _slot[i]));
            if (grown >= 2 && r == 0 && (s == 0 || Splits(k, count))) visit(m, c);
            From(i + 1, m, k, s, r, size + 1, c, l, bounded, count, visit, worthless);
            if (!paired) --count[static_cast<size_t>(w)];
        }
    }

    bool IsGroup(int key, int sum, int size, const std::array<int, 11>& count) const {
        return size >= 2 && sum % _v == 0 && (sum == 0 || Splits(key, count));
    }

    // The most the cards from `j` on can add to a group whose total so far leaves `rem` over v and that holds `size`
    // cards (counted up to two); None when no group can be made of it. The splits are not looked at, only that the
    // total must come to a multiple of v.
    float Most(size_t j, int rem, int size) const {
        return _most.data()[(j * static_cast<size_t>(_v) + static_cast<size_t>(rem)) * 3 + static_cast<size_t>(size)];
    }

    void Use(const TakeBound& bound) const {
        if (_bound && *_bound == bound) return;
        _bound = bound;
        _lin.clear();
        for (const Counts& c : _counts)
            _lin.push_back(bound.Lin(c));
        // From the last card back, for each remainder of the total by v and each size.
        const size_t v = static_cast<size_t>(_v), n = _slot.size();
        _most.assign((n + 1) * v * 3, None);
        auto at = [&](size_t j, size_t r, size_t size) -> float& { return _most[(j * v + r) * 3 + size]; };
        for (size_t j = n + 1; j-- > 0;)
            for (size_t r = 0; r < v; ++r)
                for (size_t size = 0; size < 3; ++size) {
                    float best = r == 0 && size == 2 ? 0.0f : None;
                    if (j < n) {
                        best = std::max(best, at(j + 1, r, size));
                        const float with =
                            at(j + 1, (r + static_cast<size_t>(_value[j])) % v, std::min<size_t>(size + 1, 2));
                        if (with > None) best = std::max(best, _lin[j] + with);
                    }
                    at(j, r, size) = best;
                }
    }

    // Whether single cards of these counts split into groups of v (those equal to v pair and need none).
    bool Splits(int key, const std::array<int, 11>& count) const {
        int8_t& known = _memo[static_cast<size_t>(key)];
        if (known < 0) known = CardsUtil::SplitsGreedily(_v, count) ? 1 : 0;
        return known == 1;
    }

    int _v;
    std::vector<int> _slot, _value;
    std::vector<Counts> _counts;
    std::array<int, 11> _radix{};
    mutable std::vector<int8_t> _memo;
    mutable std::optional<std::vector<uint16_t>> _all;
    mutable std::optional<TakeBound> _bound;
    mutable std::vector<float> _lin;   // each card's share of a take's score
    mutable std::vector<float> _most;  // Most() by card, remainder and size
};

// The takes and lay-offs of one hand on one table, in the mind's order, handed one at a time to a callback.
class Search {
  public:
    // `sameTable`, when given, is a search on the same table whose groups this one reuses.
    Search(std::span<const CardID> hand, const std::array<CardList, FieldMax>& field, const Search* sameTable = nullptr)
        : _hand(hand), _field(field), _shared(sameTable), _firstBestGroup(hand.size()) {
        for (int s = 0; s < FieldMax; ++s) {
            for (CardID c : field[s])
                _slotCounts[s] += CountOf(c);
            if (CardsUtil::IsSingle(field[s])) _singles.push_back(s);
        }
    }

    std::span<const CardID> Hand() const { return _hand; }

    // The takes in order. Groups of single cards whose most they could bring home is `worthless` to the caller
    // are left out; nothing else is.
    template <class Emit, class Worthless = KeepAll>
    void Takes(Emit&& emit, Worthless&& worthless = {}, const TakeBound* bound = nullptr) const {
        // A pile is taken alone.
        for (int s = 0; s < FieldMax; ++s) {
            if (!CardsUtil::IsPile(_field[s])) continue;
            for (size_t h = 0; h < _hand.size(); ++h)
                if (CardsUtil::IsTakeBuild1Field(_hand[h], _field[s]))
                    emit(Made(ActionType::TakeBuild, h, static_cast<uint16_t>(1u << s)));
        }
        // Every single card of the hand card's rank, together.
        for (size_t h = 0; h < _hand.size(); ++h) {
            uint16_t mask = 0;
            for (int s : _singles)
                if (RankOf(_field[s][0]) == RankOf(_hand[h])) mask |= static_cast<uint16_t>(1u << s);
            if (mask != 0) emit(Made(ActionType::TakeBuild, h, mask));
        }
        // Groups of two or more single cards for a number card.
        if (_singles.empty() || std::is_same_v<std::decay_t<Worthless>, SkipGroups>) return;
        for (size_t h = 0; h < _hand.size(); ++h)
            GroupTakes(h, emit, worthless, bound);
    }

    // The groups of single cards that hand card `h` takes, in order; with a bound, those in branches that are
    // `worthless` are left out.
    template <class Emit, class Worthless>
    void GroupTakes(size_t h, Emit&& emit, Worthless&& worthless, const TakeBound* bound) const {
        if (_singles.empty() || !IsNumberCard(_hand[h])) return;
        const ValueGroups& groups = GroupsFor(Point(_hand[h]));
        if (!bound) {
            for (uint16_t mask : groups.All())
                emit(Made(ActionType::TakeBuild, h, mask));
            return;
        }
        groups.Walk(
            CountOf(_hand[h]), bound,
            [&](uint16_t mask, const Counts& c) {
                emit(Move{ActionType::TakeBuild, static_cast<int>(h), mask, c, 0});
            },
            worthless);
    }

    template <class Emit>
    void Layoffs(Emit&& emit) const {
        for (size_t h = 0; h < _hand.size(); ++h)
            for (int s = 0; s < FieldMax; ++s) {
                if (_field[s].empty() || !CardsUtil::IsLayoff(_hand[h], _field[s], _hand)) continue;
                Move m = Made(ActionType::Layoff, h, static_cast<uint16_t>(1u << s));
                const int next = CardsUtil::GetNextUseCardLayoff(_hand[h], _field[s], _hand);
                if (next >= 0) m.counts += CountOf(_hand[static_cast<size_t>(next)]);
                emit(m);
            }
    }

    // The first of the best-scored groups of single cards that hand card `h` takes, by itself; remembered, since
    // every discard on a full table leaves the same table.
    std::optional<Move> FirstBestGroup(size_t h, const Weights& w) const {
        if (_shared) return _shared->FirstBestGroup(h, w);
        auto& known = _firstBestGroup[h];
        if (known) return *known;
        known.emplace();
        if (_singles.empty() || !IsNumberCard(_hand[h])) return *known;
        // A card of the same value that brings the same home has the same groups, scored the same.
        for (size_t j = 0; j < h; ++j)
            if (Point(_hand[j]) == Point(_hand[h]) && CountOf(_hand[j]) == CountOf(_hand[h])) {
                *known = FirstBestGroup(j, w);
                if (*known) (*known)->handIndex = static_cast<int>(h);
                return *known;
            }
        const TakeBound bound(w);
        const ValueGroups& groups = GroupsFor(Point(_hand[h]));
        const float floor =
            groups.Floor(CountOf(_hand[h]), [&](const Counts& c) { return Score(ActionType::TakeBuild, c, 0, w); });
        float best = 0;
        groups.Walk(
            CountOf(_hand[h]), &bound,
            [&](uint16_t mask, const Counts& c) {
                const float score = Score(ActionType::TakeBuild, c, 0, w);
                if (!*known || score > best) {
                    best = score;
                    *known = Move{ActionType::TakeBuild, static_cast<int>(h), mask, c, 0};
                }
            },
            [&](float branch) {
                return bound.Below(branch, floor) || (known->has_value() && bound.AtMost(branch, best));
            });
        return *known;
    }

    // A floor for the best score of a group of single cards that hand card `h` takes (ValueGroups::Floor).
    float GroupFloor(size_t h, const Weights& w) const {
        if (_singles.empty() || !IsNumberCard(_hand[h])) return 0;
        return GroupsFor(Point(_hand[h])).Floor(CountOf(_hand[h]), [&](const Counts& c) {
            return Score(ActionType::TakeBuild, c, 0, w);
        });
    }

    // The best score of a group of single cards that any of the hand cards but `except` takes on this table; 0
    // for none.
    float BestGroupScore(const Weights& w, size_t except = SIZE_MAX) const {
        float best = 0;
        for (size_t i = 0; i < _hand.size(); ++i)
            if (i != except) {
                if (const auto g = FirstBestGroup(i, w))
                    best = std::max(best, Score(ActionType::TakeBuild, g->counts, 0, w));
            }
        return best;
    }

  private:
    Move Made(ActionType action, size_t h, uint16_t mask) const {
        Move m{action, static_cast<int>(h), mask, CountOf(_hand[h]), 0};
        for (uint16_t rest = mask; rest != 0; rest &= static_cast<uint16_t>(rest - 1))
            m.counts += _slotCounts[std::countr_zero(rest)];
        return m;
    }

    const ValueGroups& GroupsFor(int v) const {
        if (_shared) return _shared->GroupsFor(v);
        auto& cached = _groups[static_cast<size_t>(v)];
        if (!cached) cached.emplace(v, _singles, _field, _slotCounts);
        return *cached;
    }

    std::span<const CardID> _hand;
    const std::array<CardList, FieldMax>& _field;
    const Search* _shared;
    std::array<Counts, FieldMax> _slotCounts{};
    std::vector<int> _singles;
    mutable std::array<std::optional<ValueGroups>, 11> _groups;
    mutable std::vector<std::optional<std::optional<Move>>> _firstBestGroup;
};

// The running best of a scored list: it starts at 0, a higher score starts the list of the best again and an
// equal one joins it.
struct BestSoFar {
    float best = 0;
    std::vector<Move> moves;
    bool keepFirstOnly = false;

    void Offer(const Move& m, float score) {
        if (score > best) {
            best = score;
            moves.clear();
            moves.push_back(m);
        } else if (score == best && (!keepFirstOnly || moves.empty())) {
            moves.push_back(m);
        }
    }
};

// The best follow-up of a discard: what the same seat could bring home next turn if the table stayed as it is.
Counts DiscardFollowUp(const Search& main, size_t h, const std::array<CardList, FieldMax>& field, const Weights& w) {
    CardList rest;
    for (size_t i = 0; i < main.Hand().size(); ++i)
        if (i != h) rest.push_back(main.Hand()[i]);
    std::array<CardList, FieldMax> after = field;
    bool placed = false;
    for (auto& slot : after)
        if (slot.empty()) {
            slot.push_back(main.Hand()[h]);
            placed = true;
            break;
        }
    BestSoFar best;
    best.keepFirstOnly = true;
    auto offer = [&](const Move& m) { best.Offer(m, Score(m.action, m.counts, 0, w)); };
    if (placed) {
        const Search next(rest, after);
        // Only a higher score replaces the first best.
        const TakeBound bound(w);
        // The groups the other cards take on the table before the discard are still there, so the best is at least
        // theirs.
        const float floor = main.BestGroupScore(w, h);
        next.Takes(offer, SkipGroups{});
        const CardID discarded = main.Hand()[h];
        for (size_t i = 0; i < rest.size(); ++i) {
            // A later card of the same value that brings home no more in any way that counts cannot beat an
            // earlier one's best.
            bool dominated = false;
            for (size_t j = 0; j < i; ++j)
                dominated =
                    dominated || (Point(rest[j]) == Point(rest[i]) && NoMore(CountOf(rest[i]), CountOf(rest[j]), w));
            if (dominated || !IsNumberCard(rest[i])) continue;
            if (!IsNumberCard(discarded) || Point(discarded) > Point(rest[i])) {
                // The discard cannot join its groups: they are those of the table before, in the same order.
                if (const auto group = main.FirstBestGroup(i < h ? i : i + 1, w)) offer(*group);
            } else {
                const float below = std::max(floor, next.GroupFloor(i, w));
                next.GroupTakes(
                    i, offer,
                    [&](float most) {
                        return bound.Below(most, below) || (!best.moves.empty() && bound.AtMost(most, best.best));
                    },
                    &bound);
            }
        }
        next.Layoffs(offer);
    } else {
        // On a full table the discard lies nowhere and the table is the one already searched: each remaining card's
        // groups come after the piles and pairs, in hand order, and only each card's first best can be the first
        // best of them all.
        const Search next(rest, after, &main);
        next.Takes(offer, SkipGroups{});
        for (size_t i = 0; i < main.Hand().size(); ++i)
            if (i != h) {
                if (const auto group = main.FirstBestGroup(i, w)) offer(*group);
            }
        next.Layoffs(offer);
    }
    return best.moves.empty() ? Counts{} : best.moves.front().counts;
}

template <class Emit>
void Discards(const Search& main, const std::array<CardList, FieldMax>& field, const Weights& w, Emit&& emit) {
    for (size_t h = 0; h < main.Hand().size(); ++h) {
        Move m{ActionType::Discard, static_cast<int>(h), 0, DiscardFollowUp(main, h, field, w),
               GetDiscardEvaluateValue(main.Hand()[h])};
        emit(m);
    }
}

ActionSelect ActionOf(const Move& m, std::span<const CardID> hand) {
    return {m.action, hand[static_cast<size_t>(m.handIndex)], SlotsOf(m.slots)};
}

}  // namespace

float Evaluate(const AIPattern& p, const Weights& w) {
    return Score(p.action, {p.getCardNum, p.getAceNum, p.getSpadeNum, p.bigCasinoNum, p.littleCasinoNum}, p.discard_ev,
                 w);
}

std::vector<AIPattern> DetectTakeBuild(std::span<const CardID> hand, const std::array<CardList, FieldMax>& field) {
    std::vector<AIPattern> out;
    Search(hand, field).Takes([&](const Move& m) { out.push_back(PatternOf(m, hand)); });
    return out;
}

std::vector<AIPattern> DetectLayoff(std::span<const CardID> hand, const std::array<CardList, FieldMax>& field) {
    std::vector<AIPattern> out;
    Search(hand, field).Layoffs([&](const Move& m) { out.push_back(PatternOf(m, hand)); });
    return out;
}

std::vector<AIPattern> DetectDiscard(std::span<const CardID> hand, const std::array<CardList, FieldMax>& field,
                                     const Weights& weights) {
    std::vector<AIPattern> out;
    Discards(Search(hand, field), field, weights, [&](const Move& m) { out.push_back(PatternOf(m, hand)); });
    return out;
}

void SetEvaluateValue(std::vector<AIPattern>& patterns, const Weights& weights, std::vector<int>& maxIndices) {
    maxIndices.clear();
    float best = 0;
    for (size_t i = 0; i < patterns.size(); ++i) {
        patterns[i].score = Evaluate(patterns[i], weights);
        if (patterns[i].score > best) {
            best = patterns[i].score;
            maxIndices.assign(1, static_cast<int>(i));
        } else if (patterns[i].score == best) {
            maxIndices.push_back(static_cast<int>(i));
        }
    }
}

// ---- the tactics ------------------------------------------------------------------------------------------------

struct Brain::Decision {
    const Table& table;
    const Seat& me;
    const Weights& weights;
    Engine::Random& rng;
    Search search;

    Decision(const Table& t, int seat, const Weights& w, Engine::Random& r)
        : table(t), me(t.Seats[seat]), weights(w), rng(r), search(me.Cards, t.Field) {}

    // The candidates of one kind, drawn uniformly: counted first, then walked again to the one drawn.
    template <class Walk>
    std::optional<ActionSelect> DrawnFrom(Walk walk) {
        int count = 0;
        walk([&](const Move&) { ++count; });
        if (count == 0) return std::nullopt;
        const int pick = rng.Range(0, count);
        int i = 0;
        std::optional<ActionSelect> chosen;
        walk([&](const Move& m) {
            if (i++ == pick) chosen = ActionOf(m, me.Cards);
        });
        return chosen;
    }

    // Every candidate scored as it comes, the best drawn uniformly. While a build is owed only taking it or
    // building on it again is considered.
    std::optional<ActionSelect> BestScored(bool onlyOwed) {
        const int owed = me.ForceGetFieldIndex;
        BestSoFar best;
        auto offer = [&](const Move& m) { best.Offer(m, Score(m.action, m.counts, m.discardEv, weights)); };
        // A take is judged by its first place, a lay-off by its place.
        auto takeOnOwed = [&](const Move& m) {
            if (!onlyOwed || std::countr_zero(m.slots) == owed) offer(m);
        };
        auto layoffOnOwed = [&](const Move& m) {
            if (!onlyOwed || m.slots == (1u << owed)) offer(m);
        };
        // A group of single cards never starts at the owed build, which is a pile; a group that cannot reach the
        // best so far cannot join it.
        const bool noGroups = onlyOwed && !CardsUtil::IsSingle(table.Field[owed]);
        const TakeBound bound(weights);
        const float floor = noGroups ? 0 : search.BestGroupScore(weights);
        search.Takes(
            takeOnOwed, [&](float most) { return noGroups || bound.Below(most, std::max(floor, best.best)); }, &bound);
        search.Layoffs(layoffOnOwed);
        if (!onlyOwed) Discards(search, table.Field, weights, offer);
        if (best.moves.empty()) return std::nullopt;
        return ActionOf(best.moves[static_cast<size_t>(rng.Range(0, static_cast<int>(best.moves.size())))], me.Cards);
    }
};

namespace {

using Decision = Brain::Decision;

std::optional<ActionSelect> TakeOwedBuild(Decision& d) {
    if (!d.me.OwesBuild()) return std::nullopt;
    const int owed = d.me.ForceGetFieldIndex;
    for (CardID c : d.me.Cards)
        if (CardsUtil::IsTakeBuild1Field(c, d.table.Field[owed])) return ActionSelect{ActionType::TakeBuild, c, {owed}};
    return std::nullopt;
}

std::optional<ActionSelect> BuildAtRandom(Decision& d) {
    return d.DrawnFrom([&](auto&& emit) { d.search.Layoffs(emit); });
}

std::optional<ActionSelect> TakeAtRandom(Decision& d) {
    return d.DrawnFrom([&](auto&& emit) { d.search.Takes(emit); });
}

std::optional<ActionSelect> DiscardAtRandom(Decision& d) {
    if (d.me.Cards.empty()) return std::nullopt;
    const int pick = d.rng.Range(0, static_cast<int>(d.me.Cards.size()));
    return ActionSelect{ActionType::Discard, d.me.Cards[static_cast<size_t>(pick)], {}};
}

std::optional<ActionSelect> BestScoredMove(Decision& d) {
    return d.BestScored(false);
}

std::optional<ActionSelect> BestScoredMoveOnOwedBuild(Decision& d) {
    return d.BestScored(d.me.OwesBuild());
}

constexpr Brain::Tactic BeginnerTactics[] = {TakeOwedBuild, BuildAtRandom, TakeAtRandom, DiscardAtRandom};
constexpr Brain::Tactic IntermediateTactics[] = {TakeOwedBuild, BestScoredMove};
constexpr Brain::Tactic AdvancedTactics[] = {BestScoredMoveOnOwedBuild};

}  // namespace

Brain::Brain(AILevel level, std::span<const Tactic> tactics)
    : _level(level), _weights(Weights::ForLevel(level)), _tactics(tactics) {}

std::unique_ptr<Brain> Brain::ForLevel(int level) {
    switch (level) {
        case static_cast<int>(AILevel::Beginner):
            return std::unique_ptr<Brain>(new Brain(AILevel::Beginner, BeginnerTactics));
        case static_cast<int>(AILevel::Intermediate):
            return std::unique_ptr<Brain>(new Brain(AILevel::Intermediate, IntermediateTactics));
        case static_cast<int>(AILevel::Advanced):
            return std::unique_ptr<Brain>(new Brain(AILevel::Advanced, AdvancedTactics));
        default:
            return nullptr;
    }
}

ActionSelect Brain::Select(const Table& table, int seat, Engine::Random& rng) const {
    Decision d(table, seat, _weights, rng);
    for (Tactic t : _tactics)
        if (auto move = t(d)) return *move;
    return {};
}

void ComSeat::SelectBegin(double now, int gameSpeed) {
    _began = now;
    _think = ThinkSeconds(gameSpeed);
}

int ComSeat::SelectDo(double now, const Table& table, Engine::Random& rng, ActionSelect& action) const {
    if (!_brain || static_cast<double>(_think) >= now - _began) return 0;
    action = _brain->Select(table, Uid, rng);
    return 1;
}

}  // namespace Tavirone::Casino
