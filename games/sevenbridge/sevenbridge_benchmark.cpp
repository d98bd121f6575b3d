// How long the computer takes over a turn decision. The costliest is the weighing of the discard: for each of the
// eight cards in hand, one split of the other seven with every unseen card, up to 44 of them when only two seats
// play. Splits cost most on hands full of overlapping runs and sets, and with the joker, so besides dealt hands the
// benchmarks take the worst such hands we could build, on the longest path a decision takes: the close check, then
// the weighing of every discard. Each reports its slowest position ("slowest_ms"): every position is timed a few
// times and keeps its quickest time.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>

#include "games/sevenbridge/ai.h"
#include "tests/bench_timing.h"

namespace Tavirone::SevenBridge {
namespace {

Hand H(const std::string& text) {
    Hand out;
    ParseCardNames(text, out);
    return out;
}

// Seat 0 of two has drawn its eighth card, with the joker in the pack; nothing else has been seen.
struct Position {
    Table table;
    Engine::Random rng{1};
    std::unique_ptr<AIBase> mind;

    void Begin(std::vector<int> order, int level, int type, int seats) {
        Rules rules;
        rules.PlayerNum = seats;
        rules.IsJoker = true;
        table.BeginGame(rules, seats - 2, -1);
        table.BeginRound(order);
        table.DrawCard();
        mind = std::make_unique<AIBase>(table, 0, level, type, rng);
    }
    Position(const Hand& eight, int level, int type) {
        std::vector<int> order;
        for (size_t i = 0; i < 7; ++i)
            order.push_back(static_cast<int>(eight[i]));
        for (int c = 0; c <= CardsInDeck; ++c)
            if (!HoldsCard(eight, static_cast<CardID>(c))) order.push_back(c);
        order.push_back(static_cast<int>(eight[7]));
        Begin(order, level, type, 2);
    }
    Position(uint32_t seed, int seats) {
        Engine::Random deal(seed);
        Begin(deal.ShuffledIndices(CardsInDeck + 1), 2, 8, seats);
    }
    // The discard path of a turn held back for a close: the close check, then every discard weighed. A hand that
    // could go out takes a shorter path, so the built hands are timed on this one.
    CardID Decide() {
        mind->BeginRound();
        mind->SeeOwnHand();
        benchmark::DoNotOptimize(mind->IsAimClose());
        return mind->EvaluateDiscard(table.HandOf(0), true);
    }
    // The whole turn as the flow asks for it.
    ActionSelect Select() {
        mind->BeginRound();
        mind->SetCloseMind(1.0f);
        return mind->Select();
    }
};

struct Worst {
    const char* name;
    const char* hand;
};
constexpr Worst WorstHands[] = {
    {"eight spades in a row", "S2 S3 S4 S5 S6 S8 S9 S7"},
    {"a run of seven and the joker", "S3 S4 S5 S6 S7 S8 S9 Joker"},
    {"four sevens and their neighbours", "S7 H7 D7 C7 S6 H8 D6 C8"},
    {"two suits crossing three sets", "S5 S6 S7 H5 H6 H7 D5 D6"},
    {"two sets of four", "S4 H4 D4 C4 S5 H5 D5 C5"},
    {"runs in two suits with a gap and the joker", "S4 S5 S7 S8 H4 H5 H7 Joker"},
};

using ::Tavirone::Testing::SlowestPosition;

std::vector<std::unique_ptr<Position>> WorstPositions(int level, int type) {
    std::vector<std::unique_ptr<Position>> out;
    for (const Worst& w : WorstHands)
        out.push_back(std::make_unique<Position>(H(w.hand), level, type));
    return out;
}

void RunSlowest(benchmark::State& state, std::vector<std::unique_ptr<Position>>& positions, bool wholeTurn = false) {
    auto decide = [&](size_t i) {
        Position& p = *positions[i % positions.size()];
        if (wholeTurn)
            benchmark::DoNotOptimize(p.Select());
        else
            benchmark::DoNotOptimize(p.Decide());
    };
    const double slowest = SlowestPosition(positions.size(), decide);
    size_t i = 0;
    for (auto _ : state)
        decide(i++);
    state.counters["slowest_ms"] = slowest;
}

// One built hand, by its place in WorstHands: the advanced mind's turn.
void BM_AdvancedSelectWorst(benchmark::State& state) {
    auto positions = WorstPositions(2, 8);
    Position& p = *positions[static_cast<size_t>(state.range(0))];
    state.SetLabel(WorstHands[state.range(0)].name);
    for (auto _ : state)
        benchmark::DoNotOptimize(p.Decide());
}
BENCHMARK(BM_AdvancedSelectWorst)->DenseRange(0, std::size(WorstHands) - 1)->Unit(benchmark::kMillisecond);

// Every built hand for the advanced and the intermediate mind, and the slowest of them.
void BM_AdvancedWorst(benchmark::State& state) {
    auto positions = WorstPositions(2, 8);
    RunSlowest(state, positions);
}
BENCHMARK(BM_AdvancedWorst)->Unit(benchmark::kMillisecond);

void BM_IntermediateWorst(benchmark::State& state) {
    auto positions = WorstPositions(1, 3);
    RunSlowest(state, positions);
}
BENCHMARK(BM_IntermediateWorst)->Unit(benchmark::kMillisecond);

// Dealt hands at two and four seats: the discard path, and the whole turn of a mind that holds back for a close.
void BM_AdvancedDealt(benchmark::State& state) {
    std::vector<std::unique_ptr<Position>> positions;
    for (uint32_t i = 0; i < 64; ++i)
        positions.push_back(std::make_unique<Position>(100 + i, static_cast<int>(state.range(0))));
    RunSlowest(state, positions);
}
void BM_AdvancedDealtTurn(benchmark::State& state) {
    std::vector<std::unique_ptr<Position>> positions;
    for (uint32_t i = 0; i < 64; ++i)
        positions.push_back(std::make_unique<Position>(100 + i, static_cast<int>(state.range(0))));
    RunSlowest(state, positions, true);
}
BENCHMARK(BM_AdvancedDealtTurn)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AdvancedDealt)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Tavirone::SevenBridge

BENCHMARK_MAIN();
