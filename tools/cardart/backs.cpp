/*
 * Paints a card back in layers: the ground, one pattern chosen by the design, a frame with an
 * opening, accent lines, usually a badge, and the card's edge. Patterns may run a little past the
 * inner field, because the frame is painted later and hides the overlap. Line patterns are cut by
 * ClipLine, while several shape patterns test just the centre of each shape with InField. Changing
 * the paint order would therefore expose ragged pattern edges.
 */
#include "tools/cardart/backs.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

#include "tools/cardart/glyphs.h"

namespace Tavirone::Tools {

namespace {

constexpr double W = 144;
constexpr double H = 200;
constexpr double CornerRadius = 9;
// The pattern fills the field inside the frame; shapes centred in it and no larger than this radius stay on the card.
constexpr double Field = 11;
constexpr double MaxShapeRadius = 8;

// Tests a centre point, edges included: x from 11 to 133 and y from 11 to 189. A shape that passes
// can still reach beyond the field by its own radius.
bool InField(double x, double y) {
    return x >= Field && x <= W - Field && y >= Field && y <= H - Field;
}

// Cuts the segment to the field (Liang–Barsky); false when nothing is left.
bool ClipLine(Point& a, Point& b) {
    // The cut box is 2 wider than the field, from 9 to 135 across, while the frame's opening
    // starts at 10, so cut ends lie hidden under the frame.
    const double lo = Field - 2;
    const double xs[2] = {lo, W - lo};
    const double ys[2] = {lo, H - lo};
    double t0 = 0, t1 = 1;
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {a.x - xs[0], xs[1] - a.x, a.y - ys[0], ys[1] - a.y};
    // Each pass handles one side of the box. A negative p means the segment enters across that
    // side and raises t0; a positive p means it leaves and lowers t1. For (0,0) to (200,200), t0
    // becomes 9/200 = 0.045 and t1 becomes 135/200 = 0.675, leaving (9,9) to (135,135).
    for (int i = 0; i < 4; ++i) {
        // Parallel to this side: dividing would be by zero, so the segment is either wholly
        // outside it or not limited by it.
        if (p[i] == 0) {
            if (q[i] < 0) return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0) {
            t0 = std::max(t0, t);
        } else {
            t1 = std::min(t1, t);
        }
    }
    if (t0 > t1) return false;
    // Both new ends are measured from the old start, which the next line overwrites.
    const Point a0 = a;
    a = {a0.x + t0 * dx, a0.y + t0 * dy};
    b = {a0.x + t1 * dx, a0.y + t1 * dy};
    return true;
}

// The points are taken by value, so clipping leaves the caller's copies whole; HempLeaf uses the
// same corners for several lines.
void AddLine(Path& path, Point a, Point b) {
    if (ClipLine(a, b)) path.MoveTo(a.x, a.y).LineTo(b.x, b.y);
}

Path Rhombus(double cx, double cy, double rx, double ry) {
    return Path().Polygon({{cx, cy - ry}, {cx + rx, cy}, {cx, cy + ry}, {cx - rx, cy}});
}

void Lattice(Svg& svg, const BackDesign& b) {
    Path lines;
    // Starting at -H brings in diagonals that begin left of the card and cross it lower down.
    // Those that miss the box are dropped by AddLine.
    for (double k = -H; k <= W + H; k += 12) {
        AddLine(lines, {k, 0}, {k + H, H});
        AddLine(lines, {k, H}, {k + H, 0});
    }
    svg.Draw(lines, Stroke(b.figure, 1.6, "butt"));
    Path dots;
    for (double y = Field; y <= H - Field; y += 12) {
        for (double x = Field; x <= W - Field; x += 12) {
            // The dot sits 6 beyond the loop position, so it needs its own test: x = 131 passes
            // the loop but would put a dot at 137.
            if (InField(x + 6, y + 6)) dots.Circle(x + 6, y + 6, 1.6);
        }
    }
    svg.Draw(dots, Fill(b.accent));
}

void Diamonds(Svg& svg, const BackDesign& b) {
    Path dark, light;
    for (int row = 0; row * 8 <= H; ++row) {
        for (int col = 0; col * 12 <= W; ++col) {
            // Odd rows shift by half a column. Half-diagonals of 6 and 8 would tile this grid
            // exactly; 5.4 and 7.2 leave a thin gap of ground. The integer row / 2 makes rows
            // change colour in pairs: in column 1, rows 2 and 3 are dark, row 4 light.
            const double cx = col * 12 + (row % 2 ? 6 : 0);
            const double cy = row * 8;
            if (!InField(cx, cy)) continue;
            ((row / 2 + col) % 2 == 0 ? dark : light).Append(Rhombus(cx, cy, 5.4, 7.2));
        }
    }
    svg.Draw(dark, Fill(b.figure));
    svg.Draw(light, Fill(b.accent, 0.55));
}

void Waves(Svg& svg, const BackDesign& b) {
    // Rows of nested half rings, each row laid over the one above.
    const double r = MaxShapeRadius;
    for (int row = 0; row * r / 2 <= H + r; ++row) {
        for (int col = -1; col * 2 * r <= W + 2 * r; ++col) {
            const double cx = col * 2 * r + (row % 2 ? r : 0);
            const double cy = row * r / 2;
            if (!InField(cx, cy)) continue;
            // The ground disc erases the parts of earlier rings beneath it, which leaves the half
            // rings. Each scale must therefore be drawn at once, top row first, not gathered into
            // one path.
            svg.Draw(Path().Circle(cx, cy, r), Fill(b.ground));
            for (double rr : {r - 0.6, r * 0.68, r * 0.36}) {
                svg.Draw(Path().Circle(cx, cy, rr), Stroke(b.figure, 1.1));
            }
        }
    }
}

void Sunburst(Svg& svg, const BackDesign& b) {
    const Point c{W / 2, H / 2};
    Path rays;
    // Steps of two out of 48 give 24 rays, each 7.5 degrees wide, with equal gaps between them.
    for (int i = 0; i < 48; i += 2) {
        const double a0 = i * std::numbers::pi / 24;
        const double a1 = (i + 1) * std::numbers::pi / 24;
        const double len = 140;
        Point p0{c.x + len * std::cos(a0), c.y + len * std::sin(a0)};
        Point p1{c.x + len * std::cos(a1), c.y + len * std::sin(a1)};
        // Rays are cut by their end points only; the frame covers what spills past the field.
        const double k = std::min({1.0, (W / 2 - 4) / std::max(std::abs(p0.x - c.x), std::abs(p1.x - c.x)),
                                   (H / 2 - 4) / std::max(std::abs(p0.y - c.y), std::abs(p1.y - c.y))});
        // One factor shortens both ends, which keeps the ray's angles. The first ray has k =
        // 68/140, so its tip moves from 140 to 68 right of the centre.
        p0 = {c.x + (p0.x - c.x) * k, c.y + (p0.y - c.y) * k};
        p1 = {c.x + (p1.x - c.x) * k, c.y + (p1.y - c.y) * k};
        rays.Polygon({c, p0, p1});
    }
    svg.Draw(rays, Fill(b.figure));
    for (double r : {58.0, 50.0})
        svg.Draw(Path().Circle(c.x, c.y, r), Stroke(b.accent, 1.4));
    // Stepped corners inside the frame.
    for (int q = 0; q < 4; ++q) {
        // Mirrors the top-left staircase into each corner: the scale flips it and the translation
        // brings it back onto the card, so for q = 1 x = 14 lands at 130.
        const Affine m =
            Affine::Translate(q % 2 ? W : 0, q / 2 ? H : 0) * Affine::Scale(q % 2 ? -1 : 1, q / 2 ? -1 : 1);
        Path steps;
        steps.Polyline({{14, 44}, {14, 26}, {20, 26}, {20, 20}, {26, 20}, {26, 14}, {44, 14}});
        svg.Draw(steps.Transformed(m), Stroke(b.accent, 1.6, "square", "miter"));
    }
}

void Stars(Svg& svg, const BackDesign& b) {
    // The fixed seed repeats the same sky on each run. The calls to unit() share one sequence, so
    // adding or reordering one moves the stars that follow.
    std::mt19937 rng(53);
    // Keeps the top 24 bits and divides by 2^24, giving values from 0 up to but not including 1.
    auto unit = [&] { return (rng() >> 8) / 16777216.0; };
    Path small, big;
    for (int i = 0; i < 120; ++i) {
        const double x = Field + unit() * (W - 2 * Field);
        const double y = Field + unit() * (H - 2 * Field);
        small.Circle(x, y, 0.5 + unit() * 0.8);
    }
    for (int i = 0; i < 14; ++i) {
        // The extra margin of 4 puts centres at 15 or more; with a radius below 5 a large star
        // stays clear of the frame's opening edge at 10.
        const double x = Field + 4 + unit() * (W - 2 * Field - 8);
        const double y = Field + 4 + unit() * (H - 2 * Field - 8);
        const double r = 2.5 + unit() * 2.5;
        big.Append(StarPath(x, y, r, r * 0.42));
    }
    svg.Draw(small, Fill(b.figure, 0.8));
    svg.Draw(big, Fill(b.accent));
    // A crescent moon: a disc with a ground-coloured disc over it.
    svg.Draw(Path().Circle(100, 46, 16), Fill(b.accent));
    // Offset 8 right and 6 up, this disc leaves the crescent at the lower left. It also blanks
    // stars under it, so the moon must follow them.
    svg.Draw(Path().Circle(108, 40, 14), Fill(b.ground));
}

void Tartan(Svg& svg, const BackDesign& b) {
    const double lo = Field - 2;
    for (int pass = 0; pass < 2; ++pass) {
        for (double t = lo; t < (pass ? H : W) - lo; t += 24) {
            const double len = (pass ? W : H) - 2 * lo;
            Path band;
            Path thin;
            if (pass == 0) {
                // The last band is trimmed to the box: at t = 129 only 6 of the 10 units remain
                // before 135. Its thin line would fall at 145 and is skipped below.
                band.Rect(t, lo, std::min(10.0, W - lo - t), len);
                thin.MoveTo(t + 16, lo).LineTo(t + 16, lo + len);
            } else {
                band.Rect(lo, t, len, std::min(10.0, H - lo - t));
                thin.MoveTo(lo, t + 16).LineTo(lo + len, t + 16);
            }
            svg.Draw(band, Fill(b.figure, 0.55));
            if (t + 16 < (pass ? H : W) - lo) svg.Draw(thin, Stroke(b.accent, 1.2, "butt"));
        }
    }
}

void HempLeaf(Svg& svg, const BackDesign& b) {
    // The hemp-leaf star: every hexagon cell holds six spokes and the lines to its corners.
    const double s = 12;
    // Half the width of a hexagon with side 12, about 10.39. Cells stand 2h apart, rows 18 apart,
    // and odd rows shift by h.
    const double h = s * std::sqrt(3.0) / 2;
    Path lines;
    for (int row = -1; row * 1.5 * s <= H + s; ++row) {
        for (int col = -1; col * 2 * h <= W + 2 * h; ++col) {
            // For row -1 the remainder is -1, which still counts as true, so that row is shifted
            // like the other odd ones.
            const Point c{col * 2 * h + (row % 2 ? h : 0), row * 1.5 * s};
            Point corner[6];
            for (int i = 0; i < 6; ++i) {
                const double a = std::numbers::pi / 6 + i * std::numbers::pi / 3;
                corner[i] = {c.x + s * std::cos(a), c.y + s * std::sin(a)};
            }
            for (int i = 0; i < 6; ++i) {
                AddLine(lines, c, corner[i]);
                AddLine(lines, corner[i], corner[(i + 1) % 6]);
                // The centre of the triangle between the cell's centre and one side; three short
                // lines join it to the triangle's corners.
                const Point mid{(corner[i].x + corner[(i + 1) % 6].x + c.x) / 3,
                                (corner[i].y + corner[(i + 1) % 6].y + c.y) / 3};
                AddLine(lines, mid, c);
                AddLine(lines, mid, corner[i]);
                AddLine(lines, mid, corner[(i + 1) % 6]);
            }
        }
    }
    svg.Draw(lines, Stroke(b.figure, 0.9, "round"));
}

void Rings(Svg& svg, const BackDesign& b) {
    // Overlapping rings, each passing through its neighbours' centres.
    const double r = MaxShapeRadius;
    Path rings;
    for (double y = Field; y <= H - Field + 0.1; y += r) {
        for (double x = Field; x <= W - Field + 0.1; x += r) {
            // Keeps every other grid point, as on a chessboard: column 1 of row 0 is skipped,
            // column 1 of row 1 gets a ring. Steps of 8 are exact in a double, so the casts cannot
            // land one too low.
            if ((static_cast<int>((x - Field) / r) + static_cast<int>((y - Field) / r)) % 2 == 0) {
                rings.Circle(x, y, r - 0.4);
            }
        }
    }
    svg.Draw(rings, Stroke(b.figure, 1.2));
}

void Badge(Svg& svg, const BackDesign& b) {
    const double cx = W / 2, cy = H / 2;
    svg.Draw(Path().Circle(cx, cy, 25), FillStroke(b.frame, b.accent, 1.6));
    svg.Draw(Path().Circle(cx, cy, 20.5), Stroke(b.accent, 0.8));
    const SuitMark suits[] = {SuitMark::Spade, SuitMark::Heart, SuitMark::Club, SuitMark::Diamond};
    // Matched by index with the suits above: spade on top, heart right, club below, diamond left.
    const Point at[] = {{cx, cy - 10}, {cx + 10, cy}, {cx, cy + 10}, {cx - 10, cy}};
    for (int i = 0; i < 4; ++i)
        DrawSuit(svg, suits[i], at[i].x, at[i].y, 9.5, b.accent);
}

}  // namespace

const std::vector<BackDesign>& CardBacks() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The four colours are ground, figure, frame and accent, and swapping them would still
    // compile.
    static const std::vector<BackDesign> backs = {
        {"r001", BackPattern::Lattice, "#1E3A66", "#3C5F96", "#12264A", "#FFD700"},
        {"r002", BackPattern::Diamonds, "#8E1B1B", "#C62828", "#5E1010", "#F2C6B4"},
        {"r003", BackPattern::Waves, "#F4EFE4", "#2B4C7E", "#2B4C7E", "#C8372D"},
        {"r004", BackPattern::Sunburst, "#141414", "#2A2418", "#141414", "#D4AF37"},
        {"r005", BackPattern::Stars, "#1B2140", "#C7D0EA", "#0F1430", "#F5D76E"},
        {"r006", BackPattern::Tartan, "#1F4D3A", "#8E1B1B", "#12301F", "#E9C46A"},
        {"r007", BackPattern::HempLeaf, "#2C685A", "#A8D5C2", "#1E4A40", "#FAF6EC"},
        {"r008", BackPattern::Rings, "#5B2A6E", "#C9A0DC", "#3D1A4C", "#FFD700"},
    };
    return backs;
}

Path CardOutline(double inset) {
    // The radius shrinks with the inset to keep the corners concentric: 0.75 gives 8.25. An inset
    // above 9 would make it negative.
    return Path().RoundRect(inset, inset, W - 2 * inset, H - 2 * inset, CornerRadius - inset);
}

void DrawBack(Svg& svg, const BackDesign& b) {
    svg.Draw(CardOutline(0), Fill(b.ground));
    // There is no default, so a new pattern without a case here would show bare ground.
    switch (b.pattern) {
        case BackPattern::Lattice:
            Lattice(svg, b);
            break;
        case BackPattern::Diamonds:
            Diamonds(svg, b);
            break;
        case BackPattern::Waves:
            Waves(svg, b);
            break;
        case BackPattern::Sunburst:
            Sunburst(svg, b);
            break;
        case BackPattern::Stars:
            Stars(svg, b);
            break;
        case BackPattern::Tartan:
            Tartan(svg, b);
            break;
        case BackPattern::HempLeaf:
            HempLeaf(svg, b);
            break;
        case BackPattern::Rings:
            Rings(svg, b);
            break;
    }
    Path ring = CardOutline(0);
    ring.Append(Path().RoundRect(Field - 1, Field - 1, W - 2 * Field + 2, H - 2 * Field + 2, 4));
    Paint frame = Fill(b.frame);
    // Points inside both outlines count as outside under this rule, which opens the middle.
    // Without it the frame colour would cover the pattern.
    frame.evenOdd = true;
    svg.Draw(ring, frame);
    svg.Draw(Path().RoundRect(Field - 1, Field - 1, W - 2 * Field + 2, H - 2 * Field + 2, 4), Stroke(b.accent, 1));
    svg.Draw(Path().RoundRect(5, 5, W - 10, H - 10, 6), Stroke(b.accent, 0.6, "round", "round", 0.7));
    if (b.pattern != BackPattern::Stars) Badge(svg, b);
    // Drawn last, over the frame. The 1.5 line is centred 0.75 inside the edge, so it covers 0 to
    // 1.5.
    svg.Draw(CardOutline(), Stroke(Mix(b.frame, "#000000", 0.35), 1.5));
}

}  // namespace Tavirone::Tools
