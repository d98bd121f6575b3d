#include "tools/cardart/marks.h"

#include "tools/cardart/backs.h"
#include "tools/cardart/faces.h"
#include "tools/cardart/glyphs.h"
#include "tools/cardart/palette.h"

namespace Tavirone::Tools {

namespace {

constexpr double W = 144;
constexpr double H = 200;
constexpr double ShopSize = 200;

using Palette::Ivory;
// The fan of three cards on a shop tile: left, right, then the middle one on top.
constexpr double FanScale = 0.58;
constexpr double FanBase = 168;
constexpr double FanAngle[] = {-12, 12, 0};
constexpr double FanShift[] = {-30, 30, 0};

const FaceSet* FindSet(const std::string& id) {
    for (const auto& s : FaceSets()) {
        if (s.id == id) return &s;
    }
    return nullptr;
}

const BackDesign* FindBack(const std::string& id) {
    for (const auto& b : CardBacks()) {
        if (b.id == id) return &b;
    }
    return nullptr;
}

// A card drawn by `draw` into the tile, scaled to `scale`, turned `degrees` about the middle of its bottom edge,
// which sits at (x, y).
template <typename Draw>
void PlaceCard(Svg& svg, double x, double y, double scale, double degrees, Draw draw) {
    svg.Push(Affine::Rotate(degrees, x, y) * Affine::Translate(x - W * scale / 2, y - H * scale) *
             Affine::Scale(scale));
    // A soft shadow keeps the fanned cards apart on any tile colour.
    svg.Draw(Path().RoundRect(2.5, 3, W, H, 9), Fill("#000000", 0.18));
    draw();
    svg.Pop();
}

}  // namespace

Svg SelectionFrame() {
    Svg svg(W, H);
    svg.Draw(Path().RoundRect(1, 1, W - 2, H - 2, 8.5), Stroke("#7A5A00", 2));
    svg.Draw(Path().RoundRect(3.5, 3.5, W - 7, H - 7, 7), Stroke(Palette::Gold, 5));
    svg.Draw(Path().RoundRect(6.5, 6.5, W - 13, H - 13, 5), Stroke("#FFF3A0", 1.2));
    return svg;
}

Svg EmptyPlace(const std::string& hint) {
    Svg svg(W, H);
    svg.Draw(Path().RoundRect(2, 2, W - 4, H - 4, 8), Fill("#000000", 0.14));
    svg.Draw(Path().RoundRect(2, 2, W - 4, H - 4, 8), Stroke(Ivory, 3, "round", "round", 0.4));
    if (hint.empty()) return svg;
    // The hint is as faint as the outline: it tells what goes here without looking like a card.
    if (hint == "A" || hint == "K") {
        Lettering style{14, 1, 0, "round", "round"};
        const Text t = Letters(hint, 84, style);
        svg.Draw(t.path.Transformed(Affine::Translate((W - t.width) / 2, (H - t.height) / 2)),
                 Stroke(Ivory, style.weight, "round", "round", 0.32));
    } else {
        const auto suit = static_cast<SuitMark>(std::stoi(hint));
        svg.Draw(SuitPath(suit).Transformed(Affine::Translate(W / 2 - 38, H / 2 - 38) * Affine::Scale(0.76)),
                 Fill(Ivory, 0.3));
    }
    return svg;
}

Svg FaceSetShopImage(const std::string& setId) {
    Svg svg(ShopSize, ShopSize);
    const FaceSet* set = FindSet(setId);
    if (set == nullptr) return svg;
    // Queen to the left, King to the right, the Ace of spades on top in the middle.
    const int cards[] = {13 + 11, 26 + 12, 0};
    for (int i = 0; i < 3; ++i) {
        PlaceCard(svg, ShopSize / 2 + FanShift[i], FanBase, FanScale, FanAngle[i],
                  [&] { DrawFace(svg, *set, cards[i]); });
    }
    return svg;
}

namespace {
// One back standing upright on the tile, as every back is shown.
template <typename Draw>
Svg OneBack(Draw draw) {
    Svg svg(ShopSize, ShopSize);
    PlaceCard(svg, ShopSize / 2, 192, 0.9, 0, [&] { draw(svg); });
    return svg;
}
}  // namespace

Svg BackShopImage(const std::string& backId) {
    const BackDesign* back = FindBack(backId);
    if (back == nullptr) return Svg(ShopSize, ShopSize);
    return OneBack([&](Svg& svg) { DrawBack(svg, *back); });
}

// The default back is each face set's own; the tile shows the default set's, alone like the others.
Svg OwnBackShopImage() {
    const FaceSet* set = FindSet("c011");
    if (set == nullptr) return Svg(ShopSize, ShopSize);
    return OneBack([&](Svg& svg) { DrawFace(svg, *set, OwnBackId); });
}

}  // namespace Tavirone::Tools
