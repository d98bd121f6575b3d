/*
 * Small numeric helpers for ratio texts, weighted means and box overlap.
 */
#include "core/util/math_util.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace Tavirone::MathUtil {

std::string GetRatioText(int winNum, int playNum, bool isPercent) {
    const double ratio = playNum > 0 ? static_cast<double>(winNum) / playNum : 0.0;
    // Two decimals with a half rounded away from zero (5 of 32 is 15.63 %), not to even as printf would.
    const double hundredths = std::round((isPercent ? ratio * 100 : ratio) * 100);
    char buf[32];
    std::snprintf(buf, sizeof buf, isPercent ? "%.2f%%" : "%.2f", hundredths / 100);
    return buf;
}

float WeightedAverage(const std::vector<float>& pairs) {
    float sum = 0, weights = 0;
    // The pairs (2, 1) and (5, 3) give (2 + 15) / 4 = 4.25.
    for (size_t i = 0; i + 1 < pairs.size(); i += 2) {
        sum += pairs[i] * pairs[i + 1];
        weights += pairs[i + 1];
    }
    return sum / weights;
}

float Intersection(const Engine::Bounds& a, const Engine::Bounds& b) {
    // Needed before the product: boxes apart on both axes give two negative differences, which
    // would multiply to a positive area.
    if (!a.Intersects(b)) return 0;
    return (std::min(a.Right(), b.Right()) - std::max(a.Left(), b.Left())) *
           (std::min(a.Top(), b.Top()) - std::max(a.Bottom(), b.Bottom()));
}

}  // namespace Tavirone::MathUtil
