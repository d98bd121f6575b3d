// How long the computer takes over a decision and how long the rules take over a battle frame's questions. The
// worst position: a full layout of which no card fits either pile (so the look reads every slot and both piles, and
// finds nothing), the cycle just over. A battle frame asks both seats how they stand; the whole-frame cost with
// the scene's cards and tweens is measured by the scene's own benchmark in the flow tests' program.

#include <benchmark/benchmark.h>

#include "games/speed/ai.h"
#include "games/speed/rules.h"
#include "tests/bench_timing.h"

namespace Tavirone::Speed {
namespace {

Table WorstTable() {
    Table t;
    std::vector<int> order(CardsInDeck);
    for (int i = 0; i < CardsInDeck; ++i)
        order[static_cast<size_t>(i)] = i;
    t.Deal(order);
    t.FirstLead();
    // Piles on the 7s, layouts of 2s, 3s, Jacks and Queens: nothing fits.
    t.Lead[0] = {CardID::H7};
    t.Lead[1] = {CardID::D7};
    t.Seats[1].Field = {CardID::S2, CardID::C3, CardID::SJ, CardID::CQ};
    t.Seats[0].Field = {CardID::H2, CardID::D3, CardID::HJ, CardID::DQ};
    return t;
}

void BM_WorstDecision(benchmark::State& state) {
    const Table t = WorstTable();
    const ComView view{t, 1, 10, 0, false, false, TimingOfLevel(static_cast<int>(state.range(0))).actionCycle};
    Testing::RunPositions(state, 1, [&](size_t) { benchmark::DoNotOptimize(Decide(view)); });
}
BENCHMARK(BM_WorstDecision)->DenseRange(0, 2);

void BM_BattleStandings(benchmark::State& state) {
    const Table t = WorstTable();
    Testing::RunPositions(state, 1, [&](size_t) {
        benchmark::DoNotOptimize(t.StandingOf(0, false));
        benchmark::DoNotOptimize(t.StandingOf(1, false));
        benchmark::DoNotOptimize(t.IsStalemate());
    });
}
BENCHMARK(BM_BattleStandings);

}  // namespace
}  // namespace Tavirone::Speed

BENCHMARK_MAIN();
