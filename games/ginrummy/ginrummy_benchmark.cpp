// How long the computer takes over a decision. The costliest mind is the strongest, which rates every throw
// against every unseen card: eleven throws, up to 41 cards, one meld search each, for the draw and again for the
// throw. The searches cost most on hands full of overlapping runs and sets, so besides dealt hands the benchmarks
// take the worst such hands we could build or find. Each reports its slowest position ("slowest_ms"): every position is
// timed a few times and keeps its quickest time, so that a pause of the machine is not taken for a slow decision.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>

#include "games/ginrummy/ai.h"
#include "tests/bench_timing.h"

namespace Tavirone::GinRummy {
namespace {

Hand H(const std::string& text) {
    Hand out;
    ParseCardNames(text, out);
    return out;
}

// Seat 0 holds `hand` (ten cards) with `upcard` on the pile and the stock open; nothing else has been seen.
struct Position {
    Table table;
    Engine::Random rng{1};
    std::unique_ptr<AIBase> mind;

    Position(const Hand& hand, CardID upcard) {
        std::vector<int> order;
        for (CardID c : hand)
            order.push_back(static_cast<int>(c));
        std::vector<int> rest;
        for (int c = 0; c < CardsInDeck; ++c)
            if (std::find(order.begin(), order.end(), c) == order.end() && c != static_cast<int>(upcard))
                rest.push_back(c);
        order.insert(order.end(), rest.begin(), rest.begin() + DealCardNum);
        order.push_back(static_cast<int>(upcard));
        order.insert(order.end(), rest.begin() + DealCardNum, rest.end());
        table.BeginGame(0, 1, -1);
        table.BeginRound(order);
        table.Info.FirstDiscardFlag = true;
        mind = std::make_unique<AIBase>(table, 0, AIType::Advanced, rng);
        mind->RecordDiscard(upcard);
    }
    explicit Position(uint32_t seed) {
        Engine::Random deal(seed);
        table.BeginGame(0, 1, -1);
        table.BeginRound(deal.ShuffledIndices(CardsInDeck));
        table.Info.FirstDiscardFlag = true;
        mind = std::make_unique<AIBase>(table, 0, AIType::Advanced, rng);
        mind->RecordDiscard(table.Discard.back());
    }
    // A fresh mind each time, as at the first draw of a hand (its first rating of the ten cards included).
    ActionDrawCard::ActionType Draw() {
        mind->BeginRound();
        mind->RecordDiscard(table.Discard.back());
        return mind->DrawCard();
    }
    // The throw from the ten cards and the upcard; the look-ahead runs only when the hand may not knock.
    AIEvaluateResult Throw() {
        Hand eleven = table.Seats[0].Cards;
        eleven.push_back(table.Discard.back());
        return mind->EvaluateSelectWithPrediction(eleven);
    }
};

struct Worst {
    const char* name;
    const char* hand;
    const char* upcard;
};
constexpr Worst WorstHands[] = {
    {"ten-card run, eleventh on the pile", "SA S2 S3 S4 S5 S6 S7 S8 S9 S10", "SJ"},
    {"three suits of runs crossing three sets", "S5 S6 S7 H5 H6 H7 D5 D6 D7 C5", "C6"},
    {"two runs of five", "S2 S3 S4 S5 S6 H2 H3 H4 H5 H6", "S7"},
    {"a run of seven and three kings", "SA S2 S3 S4 S5 S6 S7 HK DK CK", "SK"},
    {"two suits of ranks 4 to 8 and a four", "S4 S5 S6 S7 S8 H4 H5 H6 H7 D4", "H8"},
    // The slowest of 6,000 random hands drawn from two to four suits and three to seven neighbouring ranks.
    {"found: three suits of nines to queens", "S10 H10 HQ SQ H9 DK HJ DQ D10 D9", "DJ"},
    {"found: spades and diamonds of threes to sevens", "S6 H4 S5 S7 D5 S4 D4 D7 H5 S3", "D6"},
};

using ::Tavirone::Testing::SlowestPosition;

std::vector<std::unique_ptr<Position>> WorstPositions() {
    std::vector<std::unique_ptr<Position>> out;
    for (const Worst& w : WorstHands) {
        CardID up = CardID::SA;
        ParseCardName(w.upcard, up);
        out.push_back(std::make_unique<Position>(H(w.hand), up));
    }
    return out;
}

// One built hand, by its place in WorstHands: the draw decision of the strongest mind.
void BM_AdvancedDrawWorst(benchmark::State& state) {
    auto positions = WorstPositions();
    Position& p = *positions[static_cast<size_t>(state.range(0))];
    state.SetLabel(WorstHands[state.range(0)].name);
    for (auto _ : state)
        benchmark::DoNotOptimize(p.Draw());
}
BENCHMARK(BM_AdvancedDrawWorst)->DenseRange(0, std::size(WorstHands) - 1)->Unit(benchmark::kMillisecond);

// The same hands, the look-ahead of the throw over eleven cards.
void BM_AdvancedThrowWorst(benchmark::State& state) {
    auto positions = WorstPositions();
    Position& p = *positions[static_cast<size_t>(state.range(0))];
    state.SetLabel(WorstHands[state.range(0)].name);
    for (auto _ : state)
        benchmark::DoNotOptimize(p.Throw());
}
BENCHMARK(BM_AdvancedThrowWorst)->DenseRange(0, std::size(WorstHands) - 1)->Unit(benchmark::kMillisecond);

// Dealt hands: draw and throw of the strongest mind, and the slowest of them.
void BM_AdvancedDealt(benchmark::State& state) {
    std::vector<std::unique_ptr<Position>> positions;
    for (uint32_t i = 0; i < 64; ++i)
        positions.push_back(std::make_unique<Position>(100 + i));
    auto decide = [&](size_t i) {
        Position& p = *positions[i % positions.size()];
        benchmark::DoNotOptimize(p.Draw());
        benchmark::DoNotOptimize(p.Throw());
    };
    const double slowest = SlowestPosition(positions.size(), decide);
    size_t i = 0;
    for (auto _ : state)
        decide(i++);
    state.counters["slowest_ms"] = slowest;
}
BENCHMARK(BM_AdvancedDealt)->Unit(benchmark::kMillisecond);

// The other minds on the worst built hands, draw and throw together.
void BM_IntermediateWorst(benchmark::State& state) {
    auto positions = WorstPositions();
    for (auto& p : positions)
        p->mind = std::make_unique<AIBase>(p->table, 0, AIType::Intermediate_B, p->rng);
    auto decide = [&](size_t i) {
        Position& p = *positions[i % positions.size()];
        benchmark::DoNotOptimize(p.Draw());
        Hand eleven = p.table.Seats[0].Cards;
        eleven.push_back(p.table.Discard.back());
        benchmark::DoNotOptimize(p.mind->EvaluateSelect(eleven));
    };
    const double slowest = SlowestPosition(positions.size(), decide);
    size_t i = 0;
    for (auto _ : state)
        decide(i++);
    state.counters["slowest_ms"] = slowest;
}
BENCHMARK(BM_IntermediateWorst)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Tavirone::GinRummy

BENCHMARK_MAIN();
