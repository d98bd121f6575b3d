// How long the computer takes over each kind of decision, on seeded deals: the four seats' passes, and a play
// as leader, in the middle and last. Each benchmark also reports its slowest position ("slowest_ms"): every
// position is timed a few times before the run and keeps its quickest time, so that a pause of the machine is not
// taken for a slow decision.

#include <benchmark/benchmark.h>

#include <memory>

#include "engine/random.h"
#include "games/hearts/players.h"
#include "tests/bench_timing.h"

namespace Tavirone::Hearts {
namespace {

// One game in progress with its four minds, stopped at a chosen point.
struct Position {
    Table table;
    std::vector<std::unique_ptr<AIBase>> minds;

    explicit Position(uint32_t seed, bool moonRule) {
        Engine::Random rng(seed);
        Rules rules;
        rules.IsShootTheMoon = moonRule;
        table.Info.SetRules(rules);
        table.BeginGame(rng.Range(0, SeatCount), 0);
        table.BeginRound(rng.ShuffledIndices(CardsInDeck));
        for (int s = 0; s < SeatCount; ++s)
            minds.push_back(std::make_unique<AIBase>(table, s, static_cast<int>((seed + s * 5) % 12)));
        for (auto& m : minds)
            m->JudgeShootTheMoonModeBeforeChange();
    }
    void Pass() {
        for (auto& m : minds)
            table.SetPass(m->Uid(), m->ChangeCards());
        table.ExchangePasses();
        for (auto& m : minds) {
            m->FirstSetAIContext();
            m->JudgeShootTheMoonModeAfterChange();
        }
        table.SetFirstLeader();
    }
    // Plays on until `plays` cards have gone to the table.
    void PlayUntil(int plays) {
        for (int i = 0; i < plays && !table.IsRoundOver(); ++i) {
            if (table.IsAllPlayerLead()) {
                table.JudgeTrick();
                table.GatherTrick();
            }
            const int turn = table.Info.TurnUid();
            const CardID c = minds[turn]->Select();
            table.Play(turn, c);
            for (auto& m : minds)
                if (m->Uid() != turn) m->SetAIContext(turn, c);
        }
        if (table.IsAllPlayerLead() && !table.IsRoundOver()) {
            table.JudgeTrick();
            table.GatherTrick();
        }
    }
};

constexpr int Deals = 64;

void BM_PassAllFourSeats(benchmark::State& state) {
    std::vector<std::unique_ptr<Position>> positions;
    for (int i = 0; i < Deals; ++i)
        positions.push_back(std::make_unique<Position>(1000 + i, true));
    auto decide = [&](size_t i) {
        for (auto& m : positions[i % positions.size()]->minds) {
            m->JudgeShootTheMoonModeBeforeChange();
            benchmark::DoNotOptimize(m->ChangeCards());
        }
    };
    const double slowest = Testing::SlowestPosition(positions.size(), decide);
    size_t i = 0;
    for (auto _ : state)
        decide(i++);
    state.counters["slowest_ms"] = slowest;
}
BENCHMARK(BM_PassAllFourSeats);

void BM_PassOneSeat(benchmark::State& state) {
    Position p(7, true);
    for (auto _ : state)
        benchmark::DoNotOptimize(p.minds[0]->ChangeCards());
}
BENCHMARK(BM_PassOneSeat);

// A play at the given place in the trick (0 leads, 3 plays last), in the given trick of the round.
void BM_Play(benchmark::State& state) {
    const int place = static_cast<int>(state.range(0));
    const int trick = static_cast<int>(state.range(1));
    std::vector<std::unique_ptr<Position>> positions;
    for (int i = 0; i < Deals; ++i) {
        auto p = std::make_unique<Position>(2000 + i, true);
        p->Pass();
        p->PlayUntil((trick - 1) * SeatCount + place);
        if (!p->table.IsRoundOver()) positions.push_back(std::move(p));
    }
    auto decide = [&](size_t i) {
        Position& p = *positions[i % positions.size()];
        benchmark::DoNotOptimize(p.minds[p.table.Info.TurnUid()]->Select());
    };
    const double slowest = Testing::SlowestPosition(positions.size(), decide);
    size_t i = 0;
    for (auto _ : state)
        decide(i++);
    state.counters["slowest_ms"] = slowest;
}
BENCHMARK(BM_Play)->ArgsProduct({{0, 1, 2, 3}, {1, 2, 7}});

}  // namespace
}  // namespace Tavirone::Hearts

BENCHMARK_MAIN();
