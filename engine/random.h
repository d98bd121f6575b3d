#pragma once
// The seedable generator that every game draws from. Its mapping from bits to floats and ranges is our own, so a
// seed deals the same cards on every compiler and processor.

#include <cstdint>
#include <vector>

namespace Tavirone::Engine {

class Random {
  public:
    explicit Random(uint32_t seed = 1) { InitState(seed); }

    void InitState(uint32_t seed);
    uint32_t NextBits();
    // A float in [0, 1], both ends included.
    float Value();
    // A whole number in [minInclusive, maxExclusive); minInclusive when the range is empty.
    int Range(int minInclusive, int maxExclusive);
    // A float in [minInclusive, maxInclusive].
    float Range(float minInclusive, float maxInclusive);

    // The indices 0 … n − 1 ordered by one Value() each, drawn in index order; equal keys keep index order.
    std::vector<int> ShuffledIndices(int n);
    // For tests that deal to order: from now on every shuffle of order.size() indices gives this order and draws
    // nothing; shuffles of other lengths go on as before.
    void FixShuffle(std::vector<int> order);

  private:
    uint32_t _s[4];
    std::vector<std::vector<int>> _fixed;
};

}  // namespace Tavirone::Engine
