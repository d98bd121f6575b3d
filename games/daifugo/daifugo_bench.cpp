// How long one computer decision takes, and how strong each computer style plays.
//
//   daifugo_bench                        the decision benchmarks, and the strength table as counters
//   daifugo_bench --strength FILE GAMES  the strength table only, for weights in FILE (for tuning)
//
// Strength is the mean points a round of one brain against four players who pick any legal move at random, or who
// always play their weakest legal combination: five seats, the default rules, five-round games, the brain's seat
// turning round the table from game to game.

#include <benchmark/benchmark.h>

#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>

#include "engine/log.h"
#include "games/daifugo/cards_util.h"
#include "games/daifugo/simulation.h"
#include "tests/engine_stubs.h"

using namespace Tavirone;
using namespace Tavirone::Daifugo;

namespace {

struct World {
    Stubs::Platform platform;
    Engine::SceneRegistry registry;
    Engine::App app{platform.Services(), registry, platform.Options()};
    Engine::App::Scope scope{app};
    Pack pack;
};
World& TheWorld() {
    static World w;
    return w;
}

AITypes Load(const std::string& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    AITypes t;
    std::string error;
    if (!AITypes::CreateFromJSON(text.str(), t, error)) {
        std::cerr << file << ": " << error << "\n";
        std::exit(1);
    }
    return t;
}

std::string WeightsFile = std::string(DAIFUGO_SOURCE_DIR) + "/aiparam.json";

double Strength(const AITypes& w, int type, SimPolicy others, int games, uint32_t seed0 = 1) {
    long points = 0, rounds = 0;
    for (int g = 0; g < games; ++g) {
        SimOptions o;
        o.check = false;
        const int seat = g % 5;
        for (int s = 0; s < 5; ++s)
            o.seats.push_back(s == seat ? SimSeat{SimPolicy::Brain, type} : SimSeat{others, 0});
        Engine::Random rng(seed0 + static_cast<uint32_t>(g) * 2654435761u);
        const SimResult r = SimulateGame(TheWorld().pack, w, o, rng);
        points += r.totals[static_cast<size_t>(seat)];
        rounds += r.rounds;
    }
    return static_cast<double>(points) / static_cast<double>(rounds);
}

// One decision of a brain on a prepared table.
struct Position {
    GameInfo gi;
    std::unique_ptr<ComPlayer> seat;
};

std::unique_ptr<Position> Lead(const std::string& hand) {
    auto p = std::make_unique<Position>();
    static AITypes w = Load(WeightsFile);
    p->seat = std::make_unique<ComPlayer>(0, "bench", p->gi, &w, 0, 0, 0);
    std::istringstream in(hand);
    std::string name;
    while (in >> name) {
        CardID id;
        ParseCardName(name, id);
        p->seat->Cards.push_back(TheWorld().pack.All()[static_cast<size_t>(id)]);
    }
    p->gi.BeginGame(4);
    p->gi.BeginRound();
    return p;
}

// Fourteen cards with every rank doubled or more, runs in every suit and the joker: the most candidates a lead
// can have.
void BM_DecisionWorstLead(benchmark::State& state) {
    auto p = Lead("S3 H3 D3 C3 S4 H4 D4 C4 S5 H5 D5 C5 S6 Joker");
    ActionSelect a;
    for (auto _ : state) {
        p->seat->Brain().Select(a);
        benchmark::DoNotOptimize(a.IsPass);
    }
    state.counters["candidates"] = static_cast<double>(p->seat->Brain().Candidates().size());
}
BENCHMARK(BM_DecisionWorstLead)->Unit(benchmark::kMicrosecond);

// One suit whole and the joker: every run of every length from every card, and what is left after each of them
// searched for runs again: the costliest lead there is. Beside it ten spades, the joker and three fives.
void BM_DecisionWholeSuitLead(benchmark::State& state) {
    const char* hands[] = {"S3 S4 S5 S6 S7 S8 S9 S10 SJ SQ SK SA S2 Joker",
                           "S3 S4 S5 S6 S7 S8 S9 S10 SJ SQ Joker H5 D5 C5"};
    auto p = Lead(hands[state.range(0)]);
    ActionSelect a;
    for (auto _ : state) {
        p->seat->Brain().Select(a);
        benchmark::DoNotOptimize(a.IsPass);
    }
    state.counters["candidates"] = static_cast<double>(p->seat->Brain().Candidates().size());
}
BENCHMARK(BM_DecisionWholeSuitLead)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The first lead of seeded four-seat deals: 14 or 13 cards.
void BM_DecisionDealtLead(benchmark::State& state) {
    static AITypes w = Load(WeightsFile);
    std::vector<std::unique_ptr<Position>> positions;
    Engine::Random rng(7);
    for (int i = 0; i < 64; ++i) {
        auto p = std::make_unique<Position>();
        p->seat = std::make_unique<ComPlayer>(0, "bench", p->gi, &w, i % 6, 0, 0);
        const auto order = rng.ShuffledIndices(53);
        for (int k = 0; k < 14; ++k)
            p->seat->Cards.push_back(TheWorld().pack.All()[static_cast<size_t>(order[static_cast<size_t>(k)])]);
        p->gi.BeginGame(4);
        p->gi.BeginRound();
        positions.push_back(std::move(p));
    }
    ActionSelect a;
    size_t i = 0;
    for (auto _ : state) {
        positions[i++ % positions.size()]->seat->Brain().Select(a);
        benchmark::DoNotOptimize(a.IsPass);
    }
}
BENCHMARK(BM_DecisionDealtLead)->Unit(benchmark::kMicrosecond);

// Every decision of whole games, on average.
void BM_DecisionWholeGame(benchmark::State& state) {
    static AITypes w = Load(WeightsFile);
    long decisions = 0;
    uint32_t seed = 1;
    for (auto _ : state) {
        SimOptions o;
        o.check = false;
        for (int s = 0; s < 5; ++s)
            o.seats.push_back({SimPolicy::Brain, s});
        Engine::Random rng(seed++);
        const SimResult r = SimulateGame(TheWorld().pack, w, o, rng);
        decisions += r.turns;
    }
    state.counters["decisions"] =
        benchmark::Counter(static_cast<double>(decisions), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_DecisionWholeGame)->Unit(benchmark::kMillisecond);

// The strength table, as counters of one iteration each.
void BM_Strength(benchmark::State& state) {
    static AITypes w = Load(WeightsFile);
    const int type = static_cast<int>(state.range(0));
    const int games = 400;
    double random = 0, weakest = 0;
    for (auto _ : state) {
        random = Strength(w, type, SimPolicy::Random, games);
        weakest = Strength(w, type, SimPolicy::Weakest, games);
    }
    state.counters["vs_random"] = random;
    state.counters["vs_weakest"] = weakest;
}
BENCHMARK(BM_Strength)->DenseRange(0, 5)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

int main(int argc, char** argv) {
    Engine::Log::SetEnabled(false);
    TheWorld();
    if (argc >= 2 && std::strcmp(argv[1], "--strength") == 0) {
        const AITypes w = Load(argc >= 3 ? argv[2] : WeightsFile);
        const int games = argc >= 4 ? std::atoi(argv[3]) : 400;
        for (int t = 0; t < AITypes::Count; ++t)
            std::cout << "type" << t << " vs_random " << Strength(w, t, SimPolicy::Random, games) << " vs_weakest "
                      << Strength(w, t, SimPolicy::Weakest, games) << "\n";
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
