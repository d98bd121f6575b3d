#pragma once
// The slowest of a benchmark's positions, for the "slowest_ms" counter: every position is timed a few times and
// keeps its quickest time, so that a pause of the machine is not taken for a slow decision.

#include <algorithm>
#include <chrono>
#include <cstddef>

namespace Tavirone::Testing {

inline double Millis(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

// `decide(i)` makes the decision of position i, for i below `count`.
template <class Decide>
double SlowestPosition(size_t count, Decide decide) {
    double slowest = 0;
    for (size_t i = 0; i < count; ++i) {
        double quickest = 1e9;
        for (int k = 0; k < 7; ++k) {
            const auto t0 = std::chrono::steady_clock::now();
            decide(i);
            quickest = std::min(quickest, Millis(std::chrono::steady_clock::now() - t0));
        }
        slowest = std::max(slowest, quickest);
    }
    return slowest;
}

// A benchmark over a set of positions: its loop decides them in turn, and it reports how many there are
// ("positions") and the slowest of them ("slowest_ms").
template <class State, class Decide>
void RunPositions(State& state, size_t count, Decide decide) {
    const double slowest = SlowestPosition(count, decide);
    size_t i = 0;
    for (auto _ : state)
        decide(i++ % count);
    state.counters["positions"] = static_cast<double>(count);
    state.counters["slowest_ms"] = slowest;
}

}  // namespace Tavirone::Testing
