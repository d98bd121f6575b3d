// How long the computer takes over one decision on crowded tables: tables that a player who only discards leaves
// it in real play, random tables of 12 to 16 single cards, sixteen (or fifteen and a free place) single aces to
// fours against a hand of 7, 8, 9 and 10, where every group of low cards adds up to something, and the slowest
// tables a search over random crowded tables found. Each benchmark also reports its slowest position
// ("slowest_ms", tests/bench_timing.h).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>

#include "engine/random.h"
#include "games/casino/ai.h"
#include "tests/bench_timing.h"

namespace Tavirone::Casino {
namespace {

int SinglesOn(const Table& t) {
    return static_cast<int>(
        std::count_if(t.Field.begin(), t.Field.end(), [](const CardList& s) { return CardsUtil::IsSingle(s); }));
}

// The computer's turns with at least 12 single cards on the table, from rounds against a player who only
// discards.
std::vector<Table> DiscarderTables(int level, size_t count) {
    std::vector<Table> out;
    const auto brain = Brain::ForLevel(level);
    for (uint32_t seed = 1; out.size() < count && seed < 20000; ++seed) {
        Engine::Random rng(seed);
        Table t;
        t.BeginGame(rng.Range(0, SeatCount), 1);
        t.BeginRound(rng.ShuffledIndices(CardsInDeck));
        while (!t.IsRoundOver()) {
            const int turn = t.Info.TurnUid;
            ActionSelect a;
            if (turn == 0) {
                a = {ActionType::Discard, t.Seats[0].Cards.front(), {}};
            } else {
                if (SinglesOn(t) >= 12 && out.size() < count) out.push_back(t);
                a = brain->Select(t, 1, rng);
            }
            if (!t.Apply(turn, a)) break;
            if (t.Next() == AfterMove::ReDeal) t.ReDeal();
        }
    }
    return out;
}

std::vector<Table> RandomCrowdedTables(size_t count) {
    std::vector<Table> out;
    for (uint32_t seed = 1; out.size() < count; ++seed) {
        Engine::Random rng(seed);
        const auto order = rng.ShuffledIndices(CardsInDeck);
        Table t;
        t.BeginGame(0, 1);
        t.Info.TurnUid = 1;
        const int singles = rng.Range(12, FieldMax + 1);
        size_t p = 0;
        for (int s = 0; s < singles; ++s)
            t.Field[static_cast<size_t>(s)] = {static_cast<CardID>(order[p++])};
        for (int k = 0; k < DealCardNum; ++k)
            t.Seats[1].Cards.push_back(static_cast<CardID>(order[p++]));
        out.push_back(t);
    }
    return out;
}

// `shape` 0: a full table, 1: a free place, 2: a full table against four tens, which can build nothing, so that the
// beginner draws among all its takes.
Table LowCardsAgainstHighHand(int shape) {
    const bool freePlace = shape == 1;
    Table t;
    t.BeginGame(0, 1);
    t.Info.TurnUid = 1;
    int s = 0;
    for (int rank = 0; rank < 4; ++rank)
        for (Suit suit : {Suit::Spade, Suit::Heart, Suit::Diamond, Suit::Club}) {
            if (freePlace && s == 15) break;
            t.Field[static_cast<size_t>(s++)] = {ConvertSuitRankToID(suit, static_cast<Rank>(rank))};
        }
    t.Seats[1].Cards = {CardID::H7, CardID::D8, CardID::C9, CardID::S10};
    if (shape == 2) t.Seats[1].Cards = {CardID::S10, CardID::H10, CardID::D10, CardID::C10};
    return t;
}

// The slowest tables a search over thousands of random crowded tables found: fifteen low single cards, a free
// place, and a hand of two pairs of values just above them.
Table Found(const char* places, const char* hand) {
    Table t;
    t.BeginGame(0, 1);
    t.Info.TurnUid = 1;
    std::string text(places);
    size_t slot = 0, from = 0;
    while (slot < FieldMax && from <= text.size()) {
        const size_t bar = std::min(text.find('|', from), text.size());
        ParseCardNames(text.substr(from, bar - from), t.Field[slot++]);
        from = bar + 1;
    }
    ParseCardNames(hand, t.Seats[1].Cards);
    return t;
}

const std::vector<Table>& FoundTables() {
    static const std::vector<Table> tables = {
        Found("D6|H5|HA|H6|C4|H3|D2|D5|S6|S2|D4|C6|DA|H4|S3", "H7 C7 C8 S8"),
        Found("H5|D2|D7|H6|D3|H3|S6|S3|D5|H4|C7|S5|C5|C6|H2", "H7 S7 S8 H8"),
        Found("S6|SA|HA|C7|C6|C5|CA|D5|D6|C3|S7|H5|D3|S5|H4", "D7 H7 H6 D8"),
        Found("C5|CA|H4|C3|SA|C4|H6|S2|H3|D6|S7|D4|D3|D2|S3", "H10 C8 H8 S9"),
        Found("SA|D7|DA|D2|C2|H4|S3|C4|C6|D6|C5|H2|S5|H6|C3", "H10 S9 C9 C8"),
        Found("S6|S7|S3|D5|D3|C6|H3|C5|H2|H6|H7|S5|H4|D6|H5", "C7 D7 C9 S8"),
    };
    return tables;
}

void Run(benchmark::State& state, const std::vector<Table>& tables, int level) {
    const auto brain = Brain::ForLevel(level);
    auto decide = [&](size_t i) {
        Engine::Random rng(static_cast<uint32_t>(i + 1));
        benchmark::DoNotOptimize(brain->Select(tables[i % tables.size()], 1, rng));
    };
    const double slowest = Testing::SlowestPosition(tables.size(), decide);
    size_t i = 0;
    for (auto _ : state)
        decide(i++);
    state.counters["slowest_ms"] = slowest;
    state.counters["positions"] = static_cast<double>(tables.size());
}

void BM_DiscarderTables(benchmark::State& state) {
    const int level = static_cast<int>(state.range(0));
    Run(state, DiscarderTables(level, 200), level);
}
BENCHMARK(BM_DiscarderTables)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_RandomCrowdedTables(benchmark::State& state) {
    const int level = static_cast<int>(state.range(0));
    Run(state, RandomCrowdedTables(1000), level);
}
BENCHMARK(BM_RandomCrowdedTables)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_WorstTable(benchmark::State& state) {
    const int level = static_cast<int>(state.range(0));
    Run(state, {LowCardsAgainstHighHand(static_cast<int>(state.range(1)))}, level);
}
BENCHMARK(BM_WorstTable)->ArgsProduct({{0, 1, 2}, {0, 1, 2}})->Unit(benchmark::kMillisecond);

void BM_FoundTables(benchmark::State& state) {
    const int level = static_cast<int>(state.range(0));
    Run(state, FoundTables(), level);
}
BENCHMARK(BM_FoundTables)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Tavirone::Casino

BENCHMARK_MAIN();
