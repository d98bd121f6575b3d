/*
 * Spreads a seed over four state words, from which floats, ranges and shuffle keys are all drawn,
 * so the order and number of calls decide later results.
 */
#include "engine/random.h"

#include <algorithm>
#include <numeric>

namespace Tavirone::Engine {

namespace {
uint32_t SplitMix(uint32_t& x) {
    uint32_t z = (x += 0x9E3779B9u);
    z = (z ^ (z >> 16)) * 0x85EBCA6Bu;
    z = (z ^ (z >> 13)) * 0xC2B2AE35u;
    return z ^ (z >> 16);
}
uint32_t Rotl(uint32_t x, int k) {
    // k must lie in 1 to 31: at 0 the right shift would be by 32, which is undefined.
    return (x << k) | (x >> (32 - k));
}
}  // namespace

void Random::InitState(uint32_t seed) {
    uint32_t x = seed;
    for (auto& s : _s)
        s = SplitMix(x);
    // An all-zero state would stay zero for good, since the steps only xor, shift and rotate.
    if ((_s[0] | _s[1] | _s[2] | _s[3]) == 0) _s[0] = 1;
}

// xoshiro128**
uint32_t Random::NextBits() {
    const uint32_t result = Rotl(_s[1] * 5, 7) * 9;
    const uint32_t t = _s[1] << 9;
    _s[2] ^= _s[0];
    _s[3] ^= _s[1];
    _s[1] ^= _s[2];
    _s[0] ^= _s[3];
    _s[2] ^= t;
    _s[3] = Rotl(_s[3], 11);
    return result;
}

float Random::Value() {
    // 24 bits over 2^24 − 1 gives every float step in [0, 1] with both ends reachable.
    return static_cast<float>(NextBits() >> 8) / 16777215.0f;
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Widened before subtracting, as the span can exceed an int. For Range(1, 7) the span is 6;
    // bits of 0x80000000 pick 3 and give 4.
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    // Multiply-shift keeps the mapping exact and the same everywhere.
    const uint64_t pick = (static_cast<uint64_t>(NextBits()) * span) >> 32;
    return static_cast<int>(minInclusive + static_cast<int64_t>(pick));
}

float Random::Range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * Value();
}

std::vector<int> Random::ShuffledIndices(int n) {
    for (const auto& order : _fixed)
        if (static_cast<int>(order.size()) == n) return order;
    std::vector<int> indices(std::max(n, 0));
    std::iota(indices.begin(), indices.end(), 0);
    std::vector<float> keys(indices.size());
    for (auto& k : keys)
        k = Value();
    // Keys 0.7, 0.1, 0.4 give the order 1, 2, 0.
    std::stable_sort(indices.begin(), indices.end(), [&](int a, int b) { return keys[a] < keys[b]; });
    return indices;
}

void Random::FixShuffle(std::vector<int> order) {
    // Drops an earlier order of the same length, which ShuffledIndices would otherwise find first.
    std::erase_if(_fixed, [&](const std::vector<int>& o) { return o.size() == order.size(); });
    _fixed.push_back(std::move(order));
}

}  // namespace Tavirone::Engine
