#pragma once
// For the benchmarks of the computer players: the slowest of a set of positions, each timed a few times keeping its
// quickest time, so that a pause of the machine is not taken for a slow decision.

#include <algorithm>
#include <chrono>
#include <cstddef>

namespace Tavirone::Testing {

template <class Decide>
double SlowestPositionMillis(size_t count, Decide decide) {
    double slowest = 0;
    for (size_t i = 0; i < count; ++i) {
        double quickest = 1e9;
        for (int k = 0; k < 7; ++k) {
            const auto t0 = std::chrono::steady_clock::now();
            decide(i);
            const auto took = std::chrono::steady_clock::now() - t0;
            quickest = std::min(quickest, std::chrono::duration<double, std::milli>(took).count());
        }
        slowest = std::max(slowest, quickest);
    }
    return slowest;
}

}  // namespace Tavirone::Testing
