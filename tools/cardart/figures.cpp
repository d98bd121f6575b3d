/*
 * Builds the court figures and the joker from flat shapes at fixed coordinates, painted back to
 * front, so the order of the calls is what gives depth. DrawFigure binds the output and the
 * palette into a Painter and hands it to one function per figure. Those functions share the robe,
 * the head and the eyes, and lay their own hair, headgear and props behind or in front of them.
 * When the whole figure is wanted, the part below the waist goes in before the robe, which
 * overlaps its top edge.
 */
#include "tools/cardart/figures.h"

namespace Tavirone::Tools {

namespace {

// Keeps references to the output and the palette, so it must not outlive either; DrawFigure makes
// one on the stack for each call. The const methods can still draw, because constness does not
// reach through a reference.
class Painter {
  public:
    Painter(Svg& svg, const FigurePalette& palette) : _svg(svg), _p(palette) {}

    // A shape in `fill`, outlined in ink when the set outlines its figures.
    void Shape(const Path& path, const std::string& fill) const {
        if (_p.outline > 0) {
            _svg.Draw(path, FillStroke(fill, _p.ink, _p.outline));
        } else {
            _svg.Draw(path, Fill(fill));
        }
    }
    // For small details that an outline would swallow: an eye has a radius of 1.7 against a
    // default outline of 1.2.
    void Flat(const Path& path, const std::string& fill) const { _svg.Draw(path, Fill(fill)); }
    void Line(const Path& path, const std::string& color, double width) const { _svg.Draw(path, Stroke(color, width)); }
    const FigurePalette& P() const { return _p; }
    Svg& S() const { return _svg; }

  private:
    Svg& _svg;
    const FigurePalette& _p;
};

// The blush is derived from the skin colour, so a set with another skin needs no cheek colour of
// its own.
std::string Cheek(const FigurePalette& p) {
    return Mix(p.skin, "#E0505A", 0.45);
}

// Only the king passes `full` on. The other figures paint their own lower part first and pass
// false, since the shared panel would cover what they have just drawn.
void Robe(const Painter& d, bool full) {
    if (full) {
        d.Shape(Path().Polygon({{4, 96}, {96, 96}, {92, 150}, {8, 150}}), d.P().robeShade);
    }
    Path robe;
    // The hem lies at y 100 while the lower parts start at y 96; those four units of overlap keep
    // a gap from opening at the waist.
    robe.MoveTo(39, 55).LineTo(61, 55).CubicTo(78, 59, 92, 66, 96, 79).LineTo(99, 100).LineTo(1, 100);
    robe.LineTo(4, 79).CubicTo(8, 66, 22, 59, 39, 55).Close();
    d.Shape(robe, d.P().robe);
    // The line of each arm gives the flat body a little depth.
    d.Line(Path().MoveTo(16, 68).CubicTo(18, 80, 20, 90, 21, 100), d.P().robeShade, 1.6);
    d.Line(Path().MoveTo(84, 68).CubicTo(82, 80, 80, 90, 79, 100), d.P().robeShade, 1.6);
}

// Must follow Robe: the neck runs down to y 57, two units past the neckline at 55, and so closes
// the seam. The face spans x 37 to 63, and the king's beard and the queen's fringe begin and end
// on those edges.
void Head(const Painter& d) {
    d.Shape(Path().Rect(44, 43, 12, 14), d.P().skin);
    d.Shape(Path().Ellipse(50, 34, 13, 15), d.P().skin);
}

void Eyes(const Painter& d) {
    d.Flat(Path().Circle(45, 33, 1.7).Circle(55, 33, 1.7), d.P().ink);
    d.Line(Path().MoveTo(42, 29).LineTo(47, 28.5).MoveTo(53, 28.5).LineTo(58, 29), d.P().ink, 1.1);
    d.Line(Path().MoveTo(50, 34).LineTo(48.5, 39.5).LineTo(50.5, 40), d.P().ink, 0.9);
}

// The round badge with the suit mark that every figure wears.
void Medallion(const Painter& d, SuitMark suit, double cx, double cy, double r) {
    d.Shape(Path().Circle(cx, cy, r), d.P().white);
    d.Flat(Path().Circle(cx, cy, r - 1.6), d.P().white);
    // The inset keeps the gold ring clear of the outline. With r = 9 and an outline of 1.2, the
    // outline reaches in to 8.4 and the ring covers 7.0 to 8.2, which leaves a circle 14 wide for
    // a suit mark 10.35 high.
    d.Line(Path().Circle(cx, cy, r - 1.6), d.P().gold, 1.2);
    DrawSuit(d.S(), suit, cx, cy, r * 1.15, d.P().suitInk);
}

void King(const Painter& d, SuitMark suit, bool full) {
    const auto& p = d.P();
    // Sword first so that the hand closes over its grip.
    d.Shape(Path().Polygon({{80, 14}, {83, 6}, {86, 14}, {86, 78}, {80, 78}}), p.steel);
    d.Line(Path().MoveTo(83, 12).LineTo(83, 76), p.robeShade, 0.8);
    Robe(d, full);
    if (full) {
        d.Shape(Path().Rect(6, 138, 88, 8), p.white);
        // Spots at x 13, 28, 43, 58, 73 and 88, inside the hem band that runs from 6 to 94.
        for (int i = 0; i < 6; ++i)
            d.Flat(Path().Ellipse(13 + i * 15, 142, 1.3, 2.2), p.ink);
        d.Shape(Path().Rect(47, 100, 6, 38), p.gold);
    }
    // Ermine collar over the shoulders.
    Path collar;
    collar.MoveTo(20, 62).CubicTo(34, 70, 66, 70, 80, 62).LineTo(86, 72).CubicTo(66, 82, 34, 82, 14, 72).Close();
    d.Shape(collar, p.white);
    for (double x : {24.0, 36.0, 50.0, 64.0, 76.0})
        d.Flat(Path().Ellipse(x, 72.5, 1.3, 2.3), p.ink);
    Head(d);
    // Curls at the temples and a full beard.
    d.Shape(Path().Ellipse(37, 31, 4, 8).Ellipse(63, 31, 4, 8), p.hair);
    Path beard;
    // One closed outline: down the left cheek to the tip at (50, 63), up the right one, then back
    // through (50, 45), so that the eyes and nose stay free.
    beard.MoveTo(37, 36).CubicTo(37, 52, 43, 61, 50, 63).CubicTo(57, 61, 63, 52, 63, 36);
    beard.CubicTo(60, 43, 56, 45, 50, 45).CubicTo(44, 45, 40, 43, 37, 36).Close();
    d.Shape(beard, p.hair);
    Eyes(d);
    Path moustache;
    moustache.MoveTo(42, 44).CubicTo(45, 40, 49, 41, 50, 42.5).CubicTo(51, 41, 55, 40, 58, 44);
    moustache.CubicTo(55, 43, 52, 44, 50, 45).CubicTo(48, 44, 45, 43, 42, 44).Close();
    d.Flat(moustache, p.ink);
    // Crown with five points and three stones.
    d.Shape(Path().Polygon({{35, 23}, {35, 9}, {42, 15}, {46, 5}, {50, 13}, {54, 5}, {58, 15}, {65, 9}, {65, 23}}),
            p.gold);
    d.Shape(Path().Rect(35, 19, 30, 5), p.gold);
    d.Flat(Path().Circle(42.5, 21.5, 1.6).Circle(50, 21.5, 1.8).Circle(57.5, 21.5, 1.6), p.jewel);
    d.Shape(Path().Circle(35, 8.5, 2).Circle(46, 4.5, 2).Circle(54, 4.5, 2).Circle(65, 8.5, 2), p.gold);
    // Hilt and the hand that holds it.
    d.Shape(Path().Rect(73, 78, 20, 4), p.gold);
    d.Shape(Path().Rect(81, 82, 4, 11), p.robeShade);
    d.Shape(Path().Circle(83, 95, 3), p.gold);
    d.Shape(Path().Ellipse(83, 87, 5.5, 4.5), p.skin);
    // The badge reaches down to y 97, so it fits the half-length box and stays the same when
    // `full` is set.
    Medallion(d, suit, 50, 88, 9);
}

void Queen(const Painter& d, SuitMark suit, bool full) {
    const auto& p = d.P();
    Path hair;
    // The long hair goes in before robe and head, so it falls behind the shoulders; the fringe is
    // a separate piece because it has to lie over the face.
    hair.MoveTo(35, 30).CubicTo(30, 48, 31, 64, 25, 76).LineTo(75, 76).CubicTo(69, 64, 70, 48, 65, 30);
    hair.CubicTo(62, 19, 38, 19, 35, 30).Close();
    d.Shape(hair, p.hair);
    if (full) {
        d.Shape(Path().Polygon({{6, 96}, {94, 96}, {100, 150}, {0, 150}}), p.robeShade);
        for (int i = 0; i < 4; ++i)
            DrawSuit(d.S(), suit, 17 + i * 22, 124, 9, p.trim);
        d.Shape(Path().Rect(2, 140, 96, 6), p.gold);
    }
    // The skirt is already there; passing true would lay the shared panel over its suit marks and
    // gold band.
    Robe(d, false);
    d.Line(Path().Polyline({{38, 57}, {50, 76}, {62, 57}}), p.trim, 3.2);
    Head(d);
    Path fringe;
    fringe.MoveTo(37, 33).CubicTo(37, 21, 43, 17, 50, 17).CubicTo(57, 17, 63, 21, 63, 33);
    fringe.CubicTo(60, 26, 55, 23, 50, 25).CubicTo(45, 23, 40, 26, 37, 33).Close();
    d.Shape(fringe, p.hair);
    Eyes(d);
    d.Flat(Path().Circle(42.5, 39, 2.4).Circle(57.5, 39, 2.4), Cheek(p));
    d.Flat(Path().Ellipse(50, 44.3, 2.8, 1.3), Mix(p.skin, "#B0303A", 0.75));
    // Tiara and necklace.
    d.Shape(Path().Polygon({{39, 20}, {43, 12}, {46.5, 17}, {50, 8}, {53.5, 17}, {57, 12}, {61, 20}}), p.gold);
    d.Flat(Path().Circle(50, 14.5, 1.6), p.jewel);
    for (int i = 0; i <= 6; ++i) {
        // The beads hang on a parabola: t = 0 and t = 1 give the ends at y 58, and t = 0.5 gives
        // the lowest bead at (50, 65). The divisor must stay a double, or t would be 0 for all
        // beads but the last.
        const double t = i / 6.0;
        d.Flat(Path().Circle(42 + 16 * t, 58 + 7 * (1 - (2 * t - 1) * (2 * t - 1)), 1.1), p.gold);
    }
    // A flower held up in the right hand.
    d.Line(Path().MoveTo(31, 95).CubicTo(30, 86, 32, 78, 34, 70), p.robeShade, 2);
    for (int i = 0; i < 5; ++i) {
        // Five petals, 72 degrees apart, turn about the flower's heart at (34, 68); the unrotated
        // one sits 5.5 above it.
        const Affine r = Affine::Rotate(i * 72, 34, 68);
        d.Shape(Path().Ellipse(34, 62.5, 3, 4.2).Transformed(r), p.white);
    }
    d.Flat(Path().Circle(34, 68, 2.4), p.gold);
    // Drawn after the stem, so that the fingers close over it.
    d.Shape(Path().Ellipse(31.5, 89, 5.5, 4.5), p.skin);
    Medallion(d, suit, 64, 88, 8);
}

void Jack(const Painter& d, SuitMark suit, bool full) {
    const auto& p = d.P();
    // Halberd held at his right side.
    d.Shape(Path().Rect(15.5, 14, 4, 86), p.robeShade);
    Path blade;
    blade.MoveTo(17.5, 0.5).CubicTo(23, 6, 23, 12, 17.5, 18).CubicTo(12, 12, 12, 6, 17.5, 0.5).Close();
    d.Shape(blade, p.steel);
    Path axe;
    axe.MoveTo(19.5, 19).CubicTo(28, 19, 32, 25, 32, 33).CubicTo(28, 28, 24, 27, 19.5, 29).Close();
    d.Shape(axe, p.steel);
    if (full) {
        d.Shape(Path().Polygon({{8, 96}, {92, 96}, {88, 138}, {12, 138}}), p.robeShade);
        for (int i = 0; i < 5; ++i)
            d.Flat(Path().Rect(15 + i * 16, 100, 6, 36), p.trim);
        d.Shape(Path().Rect(12, 136, 76, 10), p.gold);
        // The lower panel and its stripes have just covered the shaft, so its lower end is drawn
        // again in front of them. Robe then hides the piece above y 100.
        d.Shape(Path().Rect(15.5, 96, 4, 52), p.robeShade);
    }
    Robe(d, false);
    d.Shape(Path().Rect(45, 62, 10, 38), p.trim);
    for (double y : {70.0, 80.0, 90.0})
        d.Flat(Path().Circle(50, y, 1.6), p.gold);
    Head(d);
    Path hair;
    hair.MoveTo(36, 38).CubicTo(34, 22, 41, 17, 50, 17).CubicTo(60, 17, 66, 22, 64, 38);
    hair.CubicTo(62, 31, 60, 28, 57, 27).LineTo(43, 27).CubicTo(40, 28, 38, 31, 36, 38).Close();
    d.Shape(hair, p.hair);
    Eyes(d);
    d.Line(Path().MoveTo(46, 44).CubicTo(48, 45.5, 52, 45.5, 54, 44), p.ink, 1.1);
    // Ruff, beret and feather.
    d.Shape(Path().Ellipse(50, 57, 12, 3.6), p.white);
    Path feather;
    // The root of the feather lies near (60, 18), inside the beret's ellipse, so the beret must be
    // drawn after it.
    feather.MoveTo(59, 17).CubicTo(64, 7, 72, 1, 82, 0).CubicTo(78, 8, 70, 15, 62, 20).Close();
    d.Shape(feather, p.white);
    d.Line(Path().MoveTo(61, 18).CubicTo(67, 10, 73, 5, 80, 1.5), p.trim, 0.9);
    d.Shape(Path().Ellipse(50, 18, 18, 6.5), p.robe);
    d.Shape(Path().Rect(35, 19, 30, 4.5), p.trim);
    d.Shape(Path().Ellipse(17.5, 72, 5.5, 4.5), p.skin);
    Medallion(d, suit, 72, 86, 8);
}

// The jester's motley: diamonds of the second colour on every other place of a grid, `rowStep` apart in height.
void Harlequin(const Painter& d, double x, double y, int cols, int rows, double rowStep) {
    Path diamonds;
    for (int row = 0; row < rows; ++row) {
        // Starting at row % 2 shifts odd rows by one place. With x = 15 and six columns, even rows
        // have centres at 15, 43 and 71, odd rows at 29, 57 and 85.
        for (int col = row % 2; col < cols; col += 2) {
            const double cx = x + col * 14, cy = y + row * rowStep, h = rowStep / 2;
            diamonds.Polygon({{cx, cy - h}, {cx + 7, cy}, {cx, cy + h}, {cx - 7, cy}});
        }
    }
    d.Flat(diamonds, d.P().trim);
}

void Joker(const Painter& d, bool full) {
    const auto& p = d.P();
    // A marotte on a stick: the jester's star.
    d.Shape(Path().Rect(82, 32, 3.5, 64), p.robeShade);
    d.Shape(StarPath(83.75, 24, 11, 4.6), p.gold);
    if (full) {
        d.Shape(Path().Polygon({{4, 96}, {96, 96}, {92, 150}, {8, 150}}), p.robe);
        // The lowest diamonds reach y 143, so the gold band, which starts at 142, has to come
        // afterwards to trim their tips.
        Harlequin(d, 15, 108, 6, 3, 14);
        d.Shape(Path().Rect(8, 142, 84, 6), p.gold);
    }
    Robe(d, false);
    // Two rows 13 apart end at y 99.5, just inside the robe's hem at 100.
    Harlequin(d, 22, 80, 5, 2, 13);
    Head(d);
    Eyes(d);
    d.Flat(Path().Circle(41.5, 39.5, 2.6).Circle(58.5, 39.5, 2.6), Cheek(p));
    Path smile;
    smile.MoveTo(42.5, 41.5).CubicTo(45, 47.5, 55, 47.5, 57.5, 41.5).CubicTo(54, 44, 46, 44, 42.5, 41.5).Close();
    d.Shape(smile, p.white);
    // A zigzag ruff in the two motley colours.
    for (int i = 0; i < 8; ++i) {
        // Eight triangles side by side from x 30 to 70, each starting where the one before it
        // ends.
        const double x = 30 + i * 5;
        d.Shape(Path().Polygon({{x, 55}, {x + 5, 55}, {x + 2.5, 66}}), i % 2 == 0 ? p.robe : p.trim);
    }
    // Three-horned cap with bells.
    Path left;
    left.MoveTo(38, 26).CubicTo(32, 16, 24, 12, 16, 13).CubicTo(26, 8, 38, 10, 47, 21).Close();
    d.Shape(left, p.robe);
    // The scale applies first, then the shift, so x becomes 100 - x: the horn's tip at 16 lands on
    // 84, where the second bell is drawn.
    Path right = left.Transformed(Affine::Translate(100, 0) * Affine::Scale(-1, 1));
    d.Shape(right, p.robe);
    Path middle;
    middle.MoveTo(41, 23).CubicTo(43, 13, 47, 7, 50, 4).CubicTo(53, 7, 57, 13, 59, 23).Close();
    // Covers the inner ends of both side horns; the gold band below then hides the lower edges of
    // all three.
    d.Shape(middle, p.trim);
    d.Shape(Path().Rect(35, 21, 30, 6), p.gold);
    d.Shape(Path().Circle(16, 13, 3.2).Circle(84, 13, 3.2).Circle(50, 4, 3.2), p.gold);
    d.Shape(Path().Ellipse(83.75, 88, 5.5, 4.5), p.skin);
}

}  // namespace

// The joker wears no medallion, so `suit` has no effect on it. A new Figure value needs its own
// case here, or nothing is drawn for it.
void DrawFigure(Svg& svg, Figure figure, SuitMark suit, const FigurePalette& palette, bool full) {
    const Painter d(svg, palette);
    switch (figure) {
        case Figure::King:
            King(d, suit, full);
            break;
        case Figure::Queen:
            Queen(d, suit, full);
            break;
        case Figure::Jack:
            Jack(d, suit, full);
            break;
        case Figure::Joker:
            Joker(d, full);
            break;
    }
}

}  // namespace Tavirone::Tools
