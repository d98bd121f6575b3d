// How long the computer takes over each kind of decision. The constructed worst case is the choice among thirteen
// playable cards, each valued with the hand's shape terms after a walk down the whole list of tactics: the fourth
// seat of the first trick, void in the suit led, an opponent on nil. Seeded deals give the
// bid and the plays at every place besides; each of those reports its slowest position ("slowest_ms"), timed a few
// times before the run keeping its quickest time, so that a pause of the machine is not taken for a slow decision.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

#include "engine/random.h"
#include "games/spades/ai.h"
#include "tests/bench_timing.h"

namespace Tavirone::Spades {
namespace {

Hand Cards(const std::string& text) {
    Hand out;
    ParseCardNames(text, out);
    return out;
}

// One round in progress with its four minds.
struct Position {
    Table table;
    std::vector<std::unique_ptr<AIAdvanced>> minds;

    void Seat(int aiTypeBase) {
        for (int s = 0; s < SeatCount; ++s) {
            minds.push_back(std::make_unique<AIAdvanced>(table, s, (aiTypeBase + 5 * s) % 12));
            minds.back()->FirstSetAIContext();
        }
    }
    void Bid(const std::array<int, SeatCount>& fixed = {-1, -1, -1, -1}) {
        for (int i = 0; i < SeatCount; ++i) {
            const int seat = table.Info.TurnUid();
            AIAdvanced& m = *minds[static_cast<size_t>(seat)];
            const bool dn = m.SelectDoubleNil();
            const int bid = fixed[static_cast<size_t>(seat)] >= 0 ? fixed[static_cast<size_t>(seat)]
                            : dn                                  ? 0
                                                                  : m.SelectBid();
            table.SetBid(seat, bid, dn && fixed[static_cast<size_t>(seat)] < 0);
            for (auto& o : minds)
                if (o->Uid() != seat) o->SetAIContextBid(seat, bid, false);
        }
    }
    void PlayCard(CardID c) {
        const int seat = table.Info.TurnUid();
        table.Play(seat, c);
        for (auto& o : minds)
            if (o->Uid() != seat) o->SetAIContext(seat, c);
    }
    // Plays on until `plays` cards have gone to the table.
    void PlayUntil(int plays) {
        for (int i = 0; i < plays && !table.IsRoundOver(); ++i) {
            if (table.IsAllPlayerLead()) {
                table.JudgeTrick();
                table.GatherTrick();
            }
            PlayCard(minds[static_cast<size_t>(table.Info.TurnUid())]->Select());
        }
        if (table.IsAllPlayerLead() && !table.IsRoundOver()) {
            table.JudgeTrick();
            table.GatherTrick();
        }
    }
};

std::unique_ptr<Position> Dealt(uint32_t seed) {
    auto p = std::make_unique<Position>();
    Engine::Random rng(seed);
    p->table.BeginGame(rng.Range(0, SeatCount));
    p->table.BeginRound(rng.ShuffledIndices(CardsInDeck));
    p->Seat(static_cast<int>(seed % 12));
    return p;
}

// Seat 3 plays last to the first trick, void in hearts with spades and diamonds, thirteen cards to weigh, after an
// opponent's nil lead.
std::unique_ptr<Position> WorstCase() {
    auto p = std::make_unique<Position>();
    const std::array<Hand, SeatCount> hands{
        Cards("H7 HA H2 H3 H4 H5 H6 C2 C3 C4 C5 C6 C7"), Cards("H8 H9 H10 HJ HQ HK S8 S9 S10 SJ SQ SK SA"),
        Cards("C8 C9 C10 CJ CQ CK CA D9 D10 DJ DQ DK DA"), Cards("D2 D3 D4 D5 D6 D7 D8 S2 S3 S4 S5 S6 S7")};
    std::vector<int> order;
    for (size_t i = 0; i < HandSize; ++i)
        for (const Hand& h : hands)
            order.push_back(static_cast<int>(h[i]));
    p->table.BeginGame(2);  // seat 3 deals; seat 0 leads
    p->table.BeginRound(order);
    p->table.Teams[0].TotalScore = 420;
    p->table.Teams[1].TotalScore = 380;
    p->Seat(10);
    p->Bid({0, 4, 3, 5});
    p->PlayCard(CardID::H7);
    p->PlayCard(CardID::H8);
    p->PlayCard(CardID::C8);
    return p;
}

constexpr int Deals = 64;

using Testing::SlowestPosition;

void BM_WorstCasePlay(benchmark::State& state) {
    const auto p = WorstCase();
    AIAdvanced& mind = *p->minds[3];
    if (p->table.SelectableCards(3).size() != HandSize) state.SkipWithError("the worst case lost its thirteen choices");
    for (auto _ : state)
        benchmark::DoNotOptimize(mind.Select());
}
BENCHMARK(BM_WorstCasePlay);

void BM_DoubleNilAndBid(benchmark::State& state) {
    std::vector<std::unique_ptr<Position>> positions;
    for (int i = 0; i < Deals; ++i)
        positions.push_back(Dealt(1000 + static_cast<uint32_t>(i)));
    auto decide = [&](size_t i) {
        Position& p = *positions[i % positions.size()];
        AIAdvanced& m = *p.minds[static_cast<size_t>(p.table.Info.TurnUid())];
        benchmark::DoNotOptimize(m.SelectDoubleNil());
        benchmark::DoNotOptimize(m.SelectBid());
    };
    const double slowest = SlowestPosition(positions.size(), decide);
    size_t i = 0;
    for (auto _ : state)
        decide(i++);
    state.counters["slowest_ms"] = slowest;
}
BENCHMARK(BM_DoubleNilAndBid);

// A play at the given place in the trick (0 leads, 3 plays last), in the given trick of the round.
void BM_Play(benchmark::State& state) {
    const int place = static_cast<int>(state.range(0));
    const int trick = static_cast<int>(state.range(1));
    std::vector<std::unique_ptr<Position>> positions;
    for (int i = 0; i < Deals; ++i) {
        auto p = Dealt(2000 + static_cast<uint32_t>(i));
        p->Bid();
        p->PlayUntil((trick - 1) * SeatCount + place);
        if (!p->table.IsRoundOver()) positions.push_back(std::move(p));
    }
    auto decide = [&](size_t i) {
        Position& p = *positions[i % positions.size()];
        benchmark::DoNotOptimize(p.minds[static_cast<size_t>(p.table.Info.TurnUid())]->Select());
    };
    const double slowest = SlowestPosition(positions.size(), decide);
    size_t i = 0;
    for (auto _ : state)
        decide(i++);
    state.counters["slowest_ms"] = slowest;
}
BENCHMARK(BM_Play)->ArgsProduct({{0, 1, 2, 3}, {1, 7}});

}  // namespace
}  // namespace Tavirone::Spades

BENCHMARK_MAIN();
