#pragma once

#include <string>
#include <vector>

#include "engine/geometry.h"

namespace Tavirone::MathUtil {

// Wins over plays with two decimals ("0.67"), or as a percentage ("33.33%"); 0 when nothing was played.
std::string GetRatioText(int winNum, int playNum, bool isPercent);
inline float Normalize(float num, float max) {
    return num / max;
}
// Pairs of (value, weight); a last unpaired element is ignored.
float WeightedAverage(const std::vector<float>& pairs);
// The overlap area of two boxes in the table's plane, 0 when apart; boxes that only touch intersect with area 0.
float Intersection(const Engine::Bounds& a, const Engine::Bounds& b);

}  // namespace Tavirone::MathUtil

namespace Tavirone::ListExtensions {

template <class List>
auto Pop(List& list) {
    auto v = list.back();
    list.pop_back();
    return v;
}
template <class List>
auto Shift(List& list) {
    auto v = list.front();
    list.erase(list.begin());
    return v;
}

}  // namespace Tavirone::ListExtensions
