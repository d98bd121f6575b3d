// How long the computer takes to choose its two cards: the tables that make its search for a known pair longest (a
// full table with one card of nearly every rank remembered), and every pick of dealt rounds at each level. The
// search is at most 325 comparisons, so either takes well under a microsecond; in dealt rounds the copy of the
// memory before each decision costs about as much as the decision. Each benchmark reports its slowest position
// ("slowest_ms").

#include <benchmark/benchmark.h>

#include "engine/random.h"
#include "games/concentration/ai.h"
#include "tests/bench_timing.h"

namespace Tavirone::Concentration {
namespace {

// Slot i holds uid i: spades in slots 0 to 12, hearts after them. The first `known` spades are remembered, each
// with a count still running, so that forgetting reads every entry, the search for a known pair reads every later
// slot for each of them and finds none; with fewer than 13 known, the card looked at may have no remembered partner
// and a blind second card is chosen as well.
struct Worst {
    Field field{};
    std::vector<FieldMemory> memory;
    explicit Worst(int known) {
        memory.resize(SlotCount);
        for (int i = 0; i < SlotCount; ++i) {
            field[static_cast<size_t>(i)] = static_cast<CardID>(i);
            if (i < known) {
                memory[static_cast<size_t>(i)].rank = RankOf(static_cast<CardID>(i));
                memory[static_cast<size_t>(i)].memoryCount = 50;
            }
        }
    }
};

void BM_WorstPick(benchmark::State& state) {
    const Worst w(static_cast<int>(state.range(0)));
    Engine::Random rng(1);
    AIBase ai(2);
    // The same table under many draws: some lead to the partner, some to a blind second card.
    Testing::RunPositions(state, 32, [&](size_t) {
        ai.EditMemory() = w.memory;
        benchmark::DoNotOptimize(ai.SelectBest(w.field, rng));
    });
}
BENCHMARK(BM_WorstPick)->Arg(13)->Arg(11);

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
