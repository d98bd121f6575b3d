// How long the computer takes over each kind of decision: a turn on dealt hands through a whole round, and the
// worst positions that can be built: the largest hand the pack allows (47 cards with four other seats of one card
// each) with fifteen playable cards, so that each tactic reads the whole hand, for either score table and a
// random mind; the same hand against a pending draw-two; and the suit after an 8 from that hand. Each benchmark
// also reports its slowest position ("slowest_ms"): every position is timed a few times before the run and keeps
// its quickest time, so that a pause of the machine is not taken for a slow decision.

#include <benchmark/benchmark.h>

#include <memory>

#include "engine/random.h"
#include "games/dobon/ai.h"
#include "tests/bench_timing.h"

namespace Tavirone::Dobon {
namespace {

// Seat 0 to play with all but five cards of the pack: one for each other seat and the top card.
struct Worst {
    Engine::Random rng{1};
    Table table;
    std::unique_ptr<AIBase> mind;

    Worst(int aiType, int twos) {
        table.BeginGame(MaxPlayerNum, 3, MaxPlayerNum - 1);
        std::vector<int> order(CardsInDeck);
        for (int i = 0; i < CardsInDeck; ++i)
            order[static_cast<size_t>(i)] = i;
        table.BeginRound(order);
        table.TurnUpFirstCard();
        Hand all = table.Field;
        for (Seat& s : table.Seats) {
            all.insert(all.end(), s.Cards.begin(), s.Cards.end());
            s.Cards.clear();
        }
        all.insert(all.end(), table.Pool.begin(), table.Pool.end());
        table.Pool.clear();
        // On the 8 of spades the spades and the other 8s are candidates, and no sum of so many cards is 8, so the
        // Dobon test, the queens test and the scoring all read the whole hand.
        table.Field = {CardID::S8};
        std::erase(all, CardID::S8);
        for (size_t s = 1; s < table.Seats.size(); ++s) {
            table.Seats[s].Cards.push_back(all.back());
            all.pop_back();
        }
        table.Seats[0].Cards = all;
        table.Info.LeadSuit = Suit::Spade;
        table.Info.TwoSequence = twos;
        mind = std::make_unique<AIBase>(table, 0, aiType, rng);
    }
};

void BM_WorstTurn(benchmark::State& state) {
    const int aiType = static_cast<int>(state.range(0));
    const int twos = static_cast<int>(state.range(1));
    Worst w(aiType, twos);
    const double slowest = Testing::SlowestPosition(1, [&](size_t) { benchmark::DoNotOptimize(w.mind->SelectDo()); });
    for (auto _ : state)
        benchmark::DoNotOptimize(w.mind->SelectDo());
    state.counters["hand"] = static_cast<double>(w.table.HandOf(0).size());
    state.counters["slowest_ms"] = slowest;
}
BENCHMARK(BM_WorstTurn)->ArgsProduct({{0, 1, 2}, {0, 1}});

void BM_WorstSuit(benchmark::State& state) {
    Worst w(0, 0);
    const double slowest = Testing::SlowestPosition(1, [&](size_t) { benchmark::DoNotOptimize(w.mind->SelectSuit()); });
    for (auto _ : state)
        benchmark::DoNotOptimize(w.mind->SelectSuit());
    state.counters["slowest_ms"] = slowest;
}
BENCHMARK(BM_WorstSuit);

// Every turn of seeded rounds with five computer seats: the decisions as dealt hands bring them.
void BM_DealtTurns(benchmark::State& state) {
    struct Snapshot {
        Table table;
        int aiType;
    };
    std::vector<std::unique_ptr<Snapshot>> positions;
    Engine::Random rng(42);
    for (int round = 0; round < 16; ++round) {
        Table t;
        t.BeginGame(MaxPlayerNum, 3, rng.Range(0, MaxPlayerNum));
        t.BeginRound(rng.ShuffledIndices(CardsInDeck));
        t.TurnUpFirstCard();
        for (int turn = 0; turn < 400 && t.CurrentPhase() == Phase::Select; ++turn) {
            const int seat = t.TurnUid();
            const int type = (round + seat) % 5;
            positions.push_back(std::make_unique<Snapshot>(Snapshot{t, type}));
            AIBase mind(t, seat, type, rng);
            t.Apply(seat, mind.SelectDo());
            if (t.CurrentPhase() == Phase::AfterDraw) t.Apply(seat, mind.SelectDo());
            if (t.CurrentPhase() == Phase::Declare) t.Declare(seat, true);
            if (t.CurrentPhase() == Phase::SelectSuit) t.NameSuit(seat, mind.SelectSuit());
            t.Recycle(rng);
            t.EndTurn();
        }
    }
    Engine::Random choices(7);
    auto decide = [&](size_t i) {
        Snapshot& p = *positions[i % positions.size()];
        AIBase mind(p.table, p.table.TurnUid(), p.aiType, choices);
        benchmark::DoNotOptimize(mind.SelectDo());
    };
    const double slowest = Testing::SlowestPosition(positions.size(), decide);
    size_t i = 0;
    for (auto _ : state)
        decide(i++);
    state.counters["positions"] = static_cast<double>(positions.size());
    state.counters["slowest_ms"] = slowest;
}
BENCHMARK(BM_DealtTurns);

}  // namespace
}  // namespace Tavirone::Dobon

BENCHMARK_MAIN();
