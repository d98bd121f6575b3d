#pragma once
// Our own letters and suit marks. Letters are centre lines drawn with a thick stroke, so one skeleton gives every
// weight a set needs; suit marks are filled outlines in a 100 × 100 box.

#include <string>
#include <string_view>

#include "tools/cardart/svg.h"

namespace Tavirone::Tools {

enum class SuitMark { Spade = 0, Heart = 1, Diamond = 2, Club = 3 };

struct Lettering {
    double weight = 7;      // stroke width in output units
    double condense = 1;    // horizontal squeeze of the letter shapes
    double spacing = 0.12;  // gap between letters, as a share of the height
    std::string cap = "round";
    std::string join = "round";
};

struct Text {
    Path path;  // centre lines, placed so that the stroked text fills (0, 0)–(width, height)
    double width = 0;
    double height = 0;
};

// Digits, the rank letters A J Q K, the letters of "JOKER" and '*' (a five-pointed star, drawn filled by the caller
// when it is the only mark). Unknown characters are left out.
Text Letters(std::string_view text, double height, const Lettering& style);

// Draws `text` with its top-left corner at (x, y).
void DrawText(Svg& svg, const Text& text, double x, double y, const std::string& color, const Lettering& style);

// The card rank label: "A", "2" … "10", "J", "Q", "K" for ranks 0 … 12.
std::string RankLabel(int rank);

// The suit mark filling the box (0, 0)–(100, 100), pointing up.
Path SuitPath(SuitMark suit);
// The suit mark centred on (cx, cy), `size` high; upside down when `flipped`.
void DrawSuit(Svg& svg, SuitMark suit, double cx, double cy, double size, const std::string& color,
              bool flipped = false);

Path StarPath(double cx, double cy, double outer, double inner, int points = 5);

}  // namespace Tavirone::Tools
