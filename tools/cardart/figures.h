#pragma once
// The court figures and the joker: flat geometric half-length figures in a 100 × 100 box (head to waist), with a
// lower part that reaches to 150 when the card has room for the whole figure.

#include <string>

#include "tools/cardart/glyphs.h"
#include "tools/cardart/svg.h"

namespace Tavirone::Tools {

enum class Figure { Jack, Queen, King, Joker };

struct FigurePalette {
    std::string robe;       // the main garment, the suit's own colour
    std::string robeShade;  // its darker fold and lower part
    std::string trim;       // collars, bands, the jester's second colour
    std::string gold;
    std::string skin;
    std::string hair;
    std::string ink;    // outlines and features
    std::string white;  // ermine, ruffs, the suit medallion
    std::string steel;
    std::string jewel;
    std::string suitInk;   // the mark on the medallion
    double outline = 1.2;  // 0 for none
};

// Draws the figure in the current coordinates: (0, 0)–(100, 100), or to 150 when `full`.
void DrawFigure(Svg& svg, Figure figure, SuitMark suit, const FigurePalette& palette, bool full);

}  // namespace Tavirone::Tools
