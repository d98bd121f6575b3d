// How long the computer takes over a decision, the rules over a battle frame's questions, and the whole scene over
// a frame of play. The worst decision: a full layout of which no card fits either pile (so the look reads every
// slot and both piles and finds nothing), the cycle just over. A frame of play: the real scene without a window,
// both seats acting (the human dragging every card that fits, the hard computer flying its own) through whole
// games; it reports the slowest frame of the race ("slowest_ms") and of the states between ("slowest_other_ms").
// Run with TAVIRONE_DATA_DIR set to the data folder.

#include <benchmark/benchmark.h>

#include <chrono>

#include "games/speed/ai.h"
#include "games/speed/rules.h"
#include "games/speed/speed_world.h"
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
    Tavirone::Testing::RunPositions(state, 1, [&](size_t) { benchmark::DoNotOptimize(Decide(view)); });
}
BENCHMARK(BM_WorstDecision)->DenseRange(0, 2);

void BM_BattleStandings(benchmark::State& state) {
    const Table t = WorstTable();
    Tavirone::Testing::RunPositions(state, 1, [&](size_t) {
        benchmark::DoNotOptimize(t.StandingOf(0, false));
        benchmark::DoNotOptimize(t.StandingOf(1, false));
        benchmark::DoNotOptimize(t.IsStalemate());
    });
}
BENCHMARK(BM_BattleStandings);

void BM_FrameOfPlay(benchmark::State& state) {
    Testing::World w(9);
    Testing::Human human{w};
    if (!w.StartGame(2, 9)) {
        state.SkipWithError("the race never began");
        return;
    }
    double slowest = 0, slowestOther = 0;
    int frames = 0;
    for (auto _ : state) {
        if (w.gm->CurrentState() == States::DispResult && w.Get<ProcessDialog>().IsOpen())
            w.Get<ProcessDialog>().OnClickNextRoundButton();
        if (w.gm->CurrentState() == States::Title) {
            state.PauseTiming();
            w.StartGame(2, 9);
            state.ResumeTiming();
        }
        human.Act();
        const bool racing = w.gm->CurrentState() == States::Battle;
        const auto t0 = std::chrono::steady_clock::now();
        w.Frame();
        const double ms = Tavirone::Testing::Millis(std::chrono::steady_clock::now() - t0);
        if (racing) {
            slowest = std::max(slowest, ms);
            ++frames;
        } else {
            // The saves at a round's end write the preference store to disk: not a frame of the race.
            slowestOther = std::max(slowestOther, ms);
        }
    }
    state.counters["race_frames"] = frames;
    state.counters["slowest_ms"] = slowest;
    state.counters["slowest_other_ms"] = slowestOther;
}
BENCHMARK(BM_FrameOfPlay)->Iterations(60 * 60 * 10);

}  // namespace
}  // namespace Tavirone::Speed

BENCHMARK_MAIN();
