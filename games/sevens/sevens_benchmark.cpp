// How long the computer takes over one turn: in the fullest position that can be built (fourteen cards with the
// joker, most of them with a joker play, the rest far out along their rows) and in seeded deals, at the first turn
// and later in the round. Each benchmark of seeded positions also reports its slowest position ("slowest_ms"):
// every position is timed a few times before the run and keeps its quickest time, so that a pause of the machine
// is not taken for a slow decision.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>

#include "games/sevens/ai.h"

namespace Tavirone::Sevens {
namespace {

Rules FourWithJoker() {
    Rules r;
    r.PlayerNum = 4;
    r.UseJoker = true;
    return r;
}

// A seeded game of four with the joker, played on by the computer for `turns` turns.
struct Position {
    Table table;
    std::vector<AIBase> minds;
    Engine::Random rng;

    Position(uint32_t seed, int turns) : rng(seed) {
        table.BeginGame(FourWithJoker());
        table.BeginRound(rng.ShuffledIndices(table.Info.DeckSize()));
        table.Send7();
        for (int s = 0; s < table.PlayerNum(); ++s)
            minds.emplace_back(table, s, static_cast<int>((seed + 3 * static_cast<uint32_t>(s)) % AITypeCount));
        for (int i = 0; i < turns && !table.IsRoundOver(); ++i)
            table.Apply(table.Info.TurnUid, minds[table.Info.TurnUid].Select(rng));
    }
    ActionSelect Decide() { return minds[table.Info.TurnUid].Select(rng); }
};

double Millis(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

void BM_FullestHand(benchmark::State& state) {
    Table table;
    table.BeginGame(FourWithJoker());
    std::vector<int> order;
    for (int uid = 0; uid <= CardsInDeck; ++uid)
        order.push_back(uid);
    table.BeginRound(order);
    table.Send7();
    // Only the sevens are down; every row's five and nine go with the joker, the Aces and Kings walk the furthest.
    Hand hand;
    ParseCardNames("S5 S9 H5 H9 D5 D9 C5 C9 SA SK HA HK DA Joker", hand);
    table.Seats[table.Info.TurnUid].Cards = hand;
    AIBase mind(table, table.Info.TurnUid, 6);
    Engine::Random rng(1);
    state.counters["joker_plays"] = static_cast<double>(table.Marks(table.Info.TurnUid).WithJoker.size());
    for (auto _ : state)
        benchmark::DoNotOptimize(mind.Select(rng));
}
BENCHMARK(BM_FullestHand);

void BM_DealtTurn(benchmark::State& state) {
    const int turns = static_cast<int>(state.range(0));
    std::vector<std::unique_ptr<Position>> positions;
    for (uint32_t seed = 1; positions.size() < 64; ++seed) {
        auto p = std::make_unique<Position>(seed, turns);
        if (!p->table.IsRoundOver()) positions.push_back(std::move(p));
    }
    double slowest = 0;
    for (auto& p : positions) {
        double quickest = 1e9;
        for (int k = 0; k < 7; ++k) {
            const auto t0 = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(p->Decide());
            quickest = std::min(quickest, Millis(std::chrono::steady_clock::now() - t0));
        }
        slowest = std::max(slowest, quickest);
    }
    size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(positions[i++ % positions.size()]->Decide());
    state.counters["slowest_ms"] = slowest;
}
BENCHMARK(BM_DealtTurn)->Arg(0)->Arg(20)->Arg(40);

}  // namespace
}  // namespace Tavirone::Sevens

BENCHMARK_MAIN();
