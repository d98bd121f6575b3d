// How long the computer takes to choose its two cards: the worst table that can be built (a full table with one
// card of every rank remembered, so that the search for a known pair reads every later slot for each of them and
// finds none), and every pick of dealt rounds at each level. Each benchmark reports its slowest position
// ("slowest_ms").

#include <benchmark/benchmark.h>

#include "engine/random.h"
#include "games/concentration/ai.h"
#include "tests/bench_timing.h"

namespace Tavirone::Concentration {
namespace {

// Slot i holds uid i: the spades in slots 0 to 12, remembered; the hearts after them, unknown.
struct Worst {
    Field field{};
    std::vector<FieldMemory> memory;
    Worst() {
        memory.resize(SlotCount);
        for (int i = 0; i < SlotCount; ++i) {
            field[static_cast<size_t>(i)] = static_cast<CardID>(i);
            if (i < PairCount) memory[static_cast<size_t>(i)].rank = RankOf(static_cast<CardID>(i));
        }
    }
};

void BM_WorstPick(benchmark::State& state) {
    const Worst w;
    Engine::Random rng(1);
    AIBase ai(static_cast<int>(state.range(0)));
    auto decide = [&](size_t) {
        ai.EditMemory() = w.memory;
        benchmark::DoNotOptimize(ai.SelectBest(w.field, rng));
    };
    Testing::RunPositions(state, 1, decide);
}
BENCHMARK(BM_WorstPick)->Arg(0)->Arg(2);

// Every computer pick of a few dealt rounds, the memory as the round left it before that pick.
void BM_DealtPicks(benchmark::State& state) {
    const int level = static_cast<int>(state.range(0));
    Engine::Random rng(7);
    struct Position {
        Field field;
        std::vector<FieldMemory> memory;
    };
    std::vector<Position> positions;
    for (int round = 0; round < 20; ++round) {
        Table table;
        table.Lay(rng.ShuffledIndices(SlotCount), 0);
        AIBase ai(level);
        ai.ResetFieldMemory(SlotCount);
        while (!table.IsEmpty()) {
            positions.push_back({table.GetField(), ai.Memory()});
            const PickChoice c = ai.SelectBest(table.GetField(), rng);
            table.Turn(table.TurnUid(), c.first);
            table.Turn(table.TurnUid(), c.second);
            ai.Observe(*table.Judge(), rng);
        }
    }
    AIBase ai(level);
    Testing::RunPositions(state, positions.size(), [&](size_t i) {
        ai.EditMemory() = positions[i].memory;
        benchmark::DoNotOptimize(ai.SelectBest(positions[i].field, rng));
    });
}
BENCHMARK(BM_DealtPicks)->Arg(0)->Arg(1)->Arg(2);

}  // namespace
}  // namespace Tavirone::Concentration

BENCHMARK_MAIN();
