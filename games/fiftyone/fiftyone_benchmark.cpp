// How long the computer takes over each kind of decision. The mind reads only its own five cards and the field's
// five, so no position costs much more than another; the worst that can be built runs every tactic to the last,
// with suit searches that tie on count (and on total) in every suit: a one-suit hand in the second lap facing a field
// of its suit whose best card it must weigh against keeping the hand, and a hand and field that tie in all four
// suits through the joker. Also every decision of seeded rounds with five seats. Each benchmark reports its slowest
// position ("slowest_ms"): every position is timed a few times before the run and keeps its quickest time, so that
// a pause of the machine is not taken for a slow decision.

#include <benchmark/benchmark.h>

#include <memory>

#include "engine/random.h"
#include "games/fiftyone/ai.h"
#include "tests/bench_timing.h"

namespace Tavirone::Fiftyone {
namespace {

// Seat 0 of five to choose in the second lap with `hand` against `field`.
Table WorstTable(const char* hand, const char* field) {
    Table t;
    t.BeginGame(MaxPlayerNum, 3, MaxPlayerNum - 1, 1);
    std::vector<int> order(DeckCardNum);
    for (int i = 0; i < DeckCardNum; ++i)
        order[static_cast<size_t>(i)] = i;
    t.BeginRound(order);
    ParseCardNames(hand, t.Seats[0].Cards);
    ParseCardNames(field, t.Field);
    t.Info.TurnCount = 1;
    return t;
}

void BM_WorstTurn(benchmark::State& state) {
    // 0: five spades with the joker against four ten-point spades, not worth keeping: every tactic is asked.
    // 1: two cards of every suit with the joker, on both sides: the searches tie in all four suits.
    const Table t = state.range(0) == 0 ? WorstTable("Joker S9 S8 S7 S6", "C2 S10 SJ SQ SK")
                                        : WorstTable("S2 H2 D2 C2 Joker", "H3 D3 C3 S3 Joker");
    const AIBase mind(t, 0, 2);
    Testing::RunPositions(state, 1, [&](size_t) { benchmark::DoNotOptimize(mind.Select1()); });
}
BENCHMARK(BM_WorstTurn)->Arg(0)->Arg(1);

void BM_Declare(benchmark::State& state) {
    const Table t = WorstTable("Joker S9 S8 S7 S6", "C2 S10 SJ SQ SK");
    const AIBase mind(t, 0, 3);
    Testing::RunPositions(state, 1, [&](size_t) { benchmark::DoNotOptimize(mind.Select2()); });
}
BENCHMARK(BM_Declare);

// Every choice of seeded rounds with five computer seats (seat 0 of them a computer that may pass too).
void BM_DealtTurns(benchmark::State& state) {
    struct Position {
        Table table;
        int aiType;
    };
    std::vector<std::unique_ptr<Position>> positions;
    Engine::Random rng(42);
    for (int round = 0; round < 16; ++round) {
        Table t;
        t.BeginGame(MaxPlayerNum, 3, rng.Range(0, MaxPlayerNum), MaxPlayerNum - 1);
        t.BeginRound(rng.ShuffledIndices(DeckCardNum));
        for (int turn = 0; turn < 200 && t.CurrentPhase() == Phase::Select; ++turn) {
            const int seat = t.TurnUid();
            const int type = (round + seat) % 5;
            positions.push_back(std::make_unique<Position>(Position{t, type}));
            const AIBase mind(t, seat, type);
            if (!t.Apply(seat, mind.Select1())) break;
            if (t.CurrentPhase() == Phase::Select) t.Apply(seat, mind.Select1());
            if (t.CurrentPhase() == Phase::Declare) t.Declare(seat, mind.Select2());
            t.EndTurn(rng);
        }
    }
    Testing::RunPositions(state, positions.size(), [&](size_t i) {
        const Position& p = *positions[i];
        const AIBase mind(p.table, p.table.TurnUid(), p.aiType);
        benchmark::DoNotOptimize(mind.Select1());
    });
}
BENCHMARK(BM_DealtTurns);

}  // namespace
}  // namespace Tavirone::Fiftyone

BENCHMARK_MAIN();
