#include "games/casino/ai.h"

#include <algorithm>
#include <bit>

namespace Tavirone::Casino {

float ThinkSeconds(int gameSpeed) {
    if (gameSpeed < 1 || gameSpeed > static_cast<int>(ThinkSecondsBySpeed.size())) return ThinkSecondsFallback;
    return ThinkSecondsBySpeed[static_cast<size_t>(gameSpeed - 1)];
}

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
};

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

// The takes and lay-offs of one hand on one table, in the mind's order, handed one at a time to a callback.
class Search {
  public:
    // `sameTable`, when given, is a search on the same table whose groups this one reuses.
    Search(std::span<const CardID> hand, const std::array<CardList, FieldMax>& field, const Search* sameTable = nullptr)
        : _hand(hand), _field(field), _shared(sameTable) {
        for (int s = 0; s < FieldMax; ++s) {
            for (CardID c : field[s])
                _slotCounts[s] += CountOf(c);
            if (CardsUtil::IsSingle(field[s])) _singles.push_back(s);
        }
    }

    std::span<const CardID> Hand() const { return _hand; }

    template <class Emit>
    void Takes(Emit&& emit) const {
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
        if (_singles.empty()) return;
        for (size_t h = 0; h < _hand.size(); ++h) {
            if (!IsNumberCard(_hand[h])) continue;
            for (uint16_t mask : Groups(Point(_hand[h])))
                emit(Made(ActionType::TakeBuild, h, mask));
        }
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

  private:
    Move Made(ActionType action, size_t h, uint16_t mask) const {
        Move m{action, static_cast<int>(h), mask, CountOf(_hand[h]), 0};
        for (uint16_t rest = mask; rest != 0; rest &= static_cast<uint16_t>(rest - 1))
            m.counts += _slotCounts[std::countr_zero(rest)];
        return m;
    }

    // The groups of single cards, two or more, that a card of value v takes, in the order of every sub-list of
    // the single cards' places.
    const std::vector<uint16_t>& Groups(int v) const {
        if (_shared) return _shared->Groups(v);
        auto& cached = _groups[static_cast<size_t>(v)];
        if (!cached) cached = Walk(v);
        return *cached;
    }

    struct Walker {
        int v;
        std::vector<int> slot, value;
        std::array<int, 11> radix{}, count{};
        std::vector<int8_t> memo;
        std::vector<uint16_t> out;

        // Whether single cards of these counts split into groups of v (those equal to v pair and need none).
        bool Splits(int key) {
            int8_t& known = memo[static_cast<size_t>(key)];
            if (known < 0) {
                std::vector<int> values;
                for (int w = 1; w < v; ++w)
                    values.insert(values.end(), static_cast<size_t>(count[w]), w);
                known = CardsUtil::SplitsGreedily(v, std::move(values)) ? 1 : 0;
            }
            return known == 1;
        }
        // Sub-lists in order: each place, then every sub-list that starts with it. A card above v fails every
        // sub-list that holds it, so its branch is skipped whole.
        void From(size_t start, uint16_t mask, int key, int sum, int size) {
            for (size_t i = start; i < slot.size(); ++i) {
                const int w = value[i];
                if (w > v) continue;
                const uint16_t m = static_cast<uint16_t>(mask | (1u << slot[i]));
                const bool paired = w == v;
                const int k = paired ? key : key + radix[w];
                const int s = paired ? sum : sum + w;
                if (!paired) ++count[w];
                if (size + 1 >= 2 && s % v == 0 && (s == 0 || Splits(k))) out.push_back(m);
                From(i + 1, m, k, s, size + 1);
                if (!paired) --count[w];
            }
        }
    };

    std::vector<uint16_t> Walk(int v) const {
        Walker w{v, {}, {}, {}, {}, {}, {}};
        std::array<int, 11> onTable{};
        for (int s : _singles) {
            w.slot.push_back(s);
            w.value.push_back(Point(_field[s][0]));
            if (w.value.back() < v) ++onTable[w.value.back()];
        }
        int size = 1;
        for (int x = 1; x < v; ++x) {
            w.radix[x] = size;
            size *= onTable[x] + 1;
        }
        w.memo.assign(static_cast<size_t>(size), -1);
        w.From(0, 0, 0, 0, 0);
        return std::move(w.out);
    }

    std::span<const CardID> _hand;
    const std::array<CardList, FieldMax>& _field;
    const Search* _shared;
    std::array<Counts, FieldMax> _slotCounts{};
    std::vector<int> _singles;
    mutable std::array<std::optional<std::vector<uint16_t>>, 11> _groups;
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
    // On a full table the discard lies nowhere and the table is the one already searched.
    const Search next(rest, after, placed ? nullptr : &main);
    BestSoFar best;
    best.keepFirstOnly = true;
    auto offer = [&](const Move& m) { best.Offer(m, Score(m.action, m.counts, 0, w)); };
    next.Takes(offer);
    next.Layoffs(offer);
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
        search.Takes(takeOnOwed);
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
