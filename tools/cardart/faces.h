#pragma once
// The face sets: each is 54 images, the 52 cards by id (suit × 13 + rank), the joker at 52 and the set's own back
// at 53. A set is a layout (where index, pips and figures go) with its own paper, inks, letters and figure colours.

#include <array>
#include <string>
#include <vector>

#include "tools/cardart/backs.h"
#include "tools/cardart/figures.h"
#include "tools/cardart/glyphs.h"
#include "tools/cardart/svg.h"

namespace Tavirone::Tools {

inline constexpr int JokerId = 52;
inline constexpr int OwnBackId = 53;
inline constexpr int ImagesPerSet = 54;

enum class FaceLayout {
    LargeIndex,  // a big rank at the top left with the suit beside and under it; pips and figures in a panel
    Classic,     // small indices in two corners, the usual pip layout, figures in a frame
};
enum class IndexLook { Plain, Band, Seal };
enum class Decor { None, Washi, Deco };
enum class CourtFrame { Panel, DoubleEnded, Disc, Sunburst };

struct FaceSet {
    std::string id;
    FaceLayout layout = FaceLayout::LargeIndex;
    IndexLook index = IndexLook::Plain;
    Decor decor = Decor::None;
    CourtFrame court = CourtFrame::Panel;
    std::string paper, paperShade, edge;
    std::array<std::string, 4> ink;   // by suit
    std::array<std::string, 4> robe;  // by suit
    std::string jokerInk;
    std::string line;                 // frames and panels
    FigurePalette figure;             // robe, robeShade and suitInk are set per card
    std::array<std::string, 3> hair;  // jack, queen, king
    Lettering letters;
    double rankHeight = 40;
    BackDesign back;
};

const std::vector<FaceSet>& FaceSets();

// Draws image `n` (0 … 53) of the set, filling (0, 0)–(144, 200) in the current coordinates.
void DrawFace(Svg& svg, const FaceSet& set, int n);

}  // namespace Tavirone::Tools
