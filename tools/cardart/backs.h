#pragma once
// Card backs: a ground, a repeating pattern cut to the inner field, a frame and a centre badge.

#include <string>
#include <vector>

#include "tools/cardart/svg.h"

namespace Tavirone::Tools {

enum class BackPattern { Lattice, Diamonds, Waves, Sunburst, Stars, Tartan, HempLeaf, Rings };

struct BackDesign {
    std::string id;
    BackPattern pattern;
    std::string ground;
    std::string figure;  // the pattern's colour
    std::string frame;   // the border
    std::string accent;  // fine lines and the badge
};

// The eight backs the store sells, r001 … r008.
const std::vector<BackDesign>& CardBacks();

// Draws a back filling (0, 0)–(144, 200) in the current coordinates.
void DrawBack(Svg& svg, const BackDesign& back);

// The card's outline: 144 × 200 with rounded corners, inset by half the edge line so the line stays inside.
Path CardOutline(double inset = 0.75);

}  // namespace Tavirone::Tools
