// How long the computer takes over each kind of decision: a bid, the widow exchange, and a play at each place in
// the trick, on seeded games stopped at several tricks, and on the positions built to cost the most (a follower
// who may play any of ten cards and forecasts the trick for each; a Napoleon leading ten trumps, each weighed as
// the strongest remaining one). Each benchmark also reports its slowest position ("slowest_ms"): every position
// is timed a few times before the run and keeps its quickest time, so that a pause of the machine is not taken
// for a slow decision.

#include <benchmark/benchmark.h>

#include <memory>

#include "engine/random.h"
#include "games/napoleon/ai.h"
#include "games/napoleon/napoleon_test_deal.h"
#include "tests/bench_timing.h"

namespace Tavirone::Napoleon {
namespace {

// One game in progress with its memory and five minds.
struct Position {
    Table table;
    AIGame memory{table};
    std::vector<AIBase> minds;

    Position() {
        table.BeginGame(SeatCount - 1, 0);
        for (int s = 0; s < SeatCount; ++s)
            minds.emplace_back(table, memory, s, s * 2);
    }
    void Deal(const std::vector<int>& order) {
        table.BeginRound(order);
        memory.BeginRound();
    }
    // Bids to a Napoleon (forced when nobody bids, dealt again under that rule) and makes the exchange.
    bool Bid(Engine::Random& rng) {
        for (int steps = 0; steps < 1000 && table.RoundPhase != Phase::DispADC; ++steps) {
            const int turn = table.TurnUid;
            switch (table.RoundPhase) {
                case Phase::Candidate:
                    if (auto d = minds[static_cast<size_t>(turn)].DecideCandidate())
                        table.Declare(*d);
                    else
                        table.Pass(turn);
                    break;
                case Phase::ForceCandidate:
                    table.Declare(minds[static_cast<size_t>(turn)].ForceCandidate());
                    break;
                case Phase::NoCandidate:
                    table.ResolveNoCandidate();
                    break;
                case Phase::ReDeal:
                    table.ReDeal(rng.ShuffledIndices(DeckSize));
                    memory.BeginRound();
                    break;
                default:
                    return false;
            }
        }
        if (!table.TakeWidow()) return false;
        return table.ChangeCards(table.Napoleon, minds[static_cast<size_t>(table.Napoleon)].ChangeCards());
    }
    // Declares `trump` at seat 0 naming `adc`, the others passing; the widow goes back as it came.
    void DeclareAtSeat0(Suit trump, CardID adc) {
        table.Declare({0, trump, 13, SuitOf(adc), RankOf(adc)});
        for (int s = 1; s < SeatCount; ++s)
            table.Pass(s);
        const Hand widow = table.CentralCards;
        table.TakeWidow();
        table.ChangeCards(0, widow);
    }
    void Play(CardID card) {
        const int turn = table.TurnUid;
        const auto report = table.Play(turn, card);
        if (report) memory.RecordPlay(turn, card, report->IsLead);
    }
    // Plays on until `plays` cards have gone to the table.
    void PlayUntil(int plays) {
        for (int i = 0; i < plays && !table.IsRoundOver(); ++i) {
            Play(minds[static_cast<size_t>(table.TurnUid)].Select());
            if (table.Tricks.IsTrickComplete()) {
                Hand cards;
                for (const auto& p : table.Tricks.Current().Plays())
                    cards.push_back(p.Card);
                table.JudgeTrick();
                table.GatherTrick();
                memory.RecordTrick(cards);
            }
        }
    }
};

constexpr int Deals = 64;

template <class Decide>
void Run(benchmark::State& state, size_t count, Decide decide) {
    const double slowest = ::Tavirone::Testing::SlowestPosition(count, decide);
    size_t i = 0;
    for (auto _ : state)
        decide(i++ % count);
    state.counters["slowest_ms"] = slowest;
}

void BM_BidAllFiveSeats(benchmark::State& state) {
    std::vector<std::unique_ptr<Position>> positions;
    for (int i = 0; i < Deals; ++i) {
        Engine::Random rng(1000 + i);
        positions.push_back(std::make_unique<Position>());
        positions.back()->Deal(rng.ShuffledIndices(DeckSize));
    }
    Run(state, positions.size(), [&](size_t i) {
        for (const AIBase& m : positions[i]->minds)
            benchmark::DoNotOptimize(m.DecideCandidate());
    });
}
BENCHMARK(BM_BidAllFiveSeats);

void BM_Exchange(benchmark::State& state) {
    std::vector<std::unique_ptr<Position>> positions;
    for (int i = 0; i < Deals; ++i) {
        Engine::Random rng(2000 + i);
        auto p = std::make_unique<Position>();
        p->Deal(rng.ShuffledIndices(DeckSize));
        p->DeclareAtSeat0(static_cast<Suit>(i % 4), CardID::SA);
        positions.push_back(std::move(p));
    }
    Run(state, positions.size(), [&](size_t i) {
        // The exchange is over in these positions; what the exchange weighs is the Napoleon's hand, here ten cards.
        benchmark::DoNotOptimize(positions[i]->minds[0].ChangeCards());
    });
}
BENCHMARK(BM_Exchange);

// A play at the given place in the trick (0 leads, 4 plays last), in the given trick of the round.
void BM_Play(benchmark::State& state) {
    const int place = static_cast<int>(state.range(0));
    const int trick = static_cast<int>(state.range(1));
    std::vector<std::unique_ptr<Position>> positions;
    for (int i = 0; i < Deals; ++i) {
        Engine::Random rng(3000 + i);
        auto p = std::make_unique<Position>();
        p->Deal(rng.ShuffledIndices(DeckSize));
        if (!p->Bid(rng)) continue;
        p->PlayUntil((trick - 1) * SeatCount + place);
        if (!p->table.IsRoundOver()) positions.push_back(std::move(p));
    }
    Run(state, positions.size(), [&](size_t i) {
        Position& p = *positions[i];
        benchmark::DoNotOptimize(p.minds[static_cast<size_t>(p.table.TurnUid)].Select());
    });
}
BENCHMARK(BM_Play)->ArgsProduct({{0, 1, 2, 3, 4}, {1, 5, 9}});

// The costliest decisions that can be built: the last follower, void in the led suit, weighing ten cards with
// four on the table; and the Napoleon leading ten trumps in the first trick.
void BM_WorstCase(benchmark::State& state) {
    const bool follower = state.range(0) == 1;
    auto p = std::make_unique<Position>();
    if (follower) {
        p->Deal(Testing::OrderFor(
            {{"C2 S2 S3 S4 S5 S6 S7 S8 S9 S10", "C3", "C4", "C5", "H2 H3 H4 H5 H6 H7 H8 H9 HK Joker"}, ""}));
        p->DeclareAtSeat0(Suit::Spade, CardID::HA);
        for (const char* name : {"C2", "C3", "C4", "C5"}) {
            CardID c = CardID::Joker;
            ParseCardName(name, c);
            p->Play(c);
        }
    } else {
        p->Deal(Testing::OrderFor({{"HA HK HQ HJ H10 H9 H8 H7 H6 H5"}, ""}));
        p->DeclareAtSeat0(Suit::Heart, CardID::SA);
    }
    const AIBase& mind = p->minds[static_cast<size_t>(p->table.TurnUid)];
    if (mind.CreateScoreArray().size() != 10) state.SkipWithError("the position lost its ten choices");
    Run(state, 1, [&](size_t) { benchmark::DoNotOptimize(mind.Select()); });
}
BENCHMARK(BM_WorstCase)->Arg(0)->Arg(1);

}  // namespace
}  // namespace Tavirone::Napoleon

BENCHMARK_MAIN();
