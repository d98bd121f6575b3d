/*
 * Turns short texts into centre-line paths and suit marks into filled outlines. Letters looks up a
 * skeleton for each character, scales it and sets it beside the last one, and returns the path
 * with its measured size, so a caller can position the text before DrawText strokes it. Both calls
 * need the same Lettering, because the size allows for a stroke weight that is applied only when
 * drawing.
 */
#include "tools/cardart/glyphs.h"

#include <cmath>
#include <numbers>

namespace Tavirone::Tools {

namespace {

// Skeletons on a 100 high em, y down, baseline at 100.
struct Skeleton {
    // Zero marks a character that has no skeleton.
    double width = 0;
    Path path;
};

// Kept apart from Glyph because the nine is built from it as well.
Skeleton SixSkeleton() {
    Path p;
    p.MoveTo(51, 6).CubicTo(46, 2, 40, 0, 33, 0).CubicTo(14, 0, 3, 22, 3, 62);
    p.CubicTo(3, 87, 14, 100, 30, 100).CubicTo(46, 100, 57, 88, 57, 70);
    p.CubicTo(57, 52, 46, 41, 31, 41).CubicTo(16, 41, 5, 51, 3, 64);
    return {60, p};
}

Skeleton Glyph(char c) {
    Path p;
    switch (c) {
        case '0':
            return {58, p.Ellipse(29, 50, 28, 50)};
        case '1':
            return {24, p.MoveTo(0, 20).LineTo(22, 0).LineTo(22, 100)};
        case '2':
            p.MoveTo(3, 24).CubicTo(3, 9, 15, 0, 30, 0).CubicTo(45, 0, 57, 10, 57, 26);
            p.CubicTo(57, 44, 42, 56, 28, 70).LineTo(2, 100).LineTo(58, 100);
            return {60, p};
        case '3':
            p.MoveTo(4, 14).CubicTo(10, 5, 19, 0, 30, 0).CubicTo(44, 0, 54, 9, 54, 23);
            // The pen goes back to (29, 46) after the short middle bar, so that the lower bowl
            // starts where the upper one ended.
            p.CubicTo(54, 37, 43, 46, 29, 46).LineTo(21, 46).MoveTo(29, 46);
            p.CubicTo(46, 46, 57, 57, 57, 72).CubicTo(57, 89, 45, 100, 29, 100).CubicTo(17, 100, 7, 94, 2, 84);
            return {60, p};
        case '4':
            return {62, p.MoveTo(45, 100).LineTo(45, 0).LineTo(2, 68).LineTo(61, 68)};
        case '5':
            p.MoveTo(54, 0).LineTo(12, 0).LineTo(7, 45).CubicTo(14, 39, 22, 37, 31, 37);
            p.CubicTo(47, 37, 57, 49, 57, 68).CubicTo(57, 88, 45, 100, 29, 100).CubicTo(17, 100, 8, 94, 2, 85);
            return {60, p};
        case '6':
            return SixSkeleton();
        case '7':
            return {60, p.MoveTo(2, 0).LineTo(58, 0).LineTo(22, 100)};
        case '8':
            return {60, p.Ellipse(30, 24, 23, 24).Ellipse(30, 73, 28, 27)};
        case '9':
            // A half turn about (30, 50) maps the 60 × 100 box onto itself: the end of the bowl at
            // (3, 64) moves to (57, 36).
            return {60, SixSkeleton().path.Transformed(Affine::Rotate(180, 30, 50))};
        case 'A':
            return {66, p.MoveTo(1, 100).LineTo(33, 0).LineTo(65, 100).MoveTo(13, 64).LineTo(53, 64)};
        case 'J':
            p.MoveTo(46, 0).LineTo(46, 68).CubicTo(46, 89, 36, 100, 23, 100).CubicTo(10, 100, 3, 91, 2, 80);
            return {48, p};
        case 'Q':
            return {66, p.Ellipse(32, 50, 31, 50).MoveTo(40, 72).LineTo(64, 102)};
        case 'O':
            return {64, p.Ellipse(32, 50, 31, 50)};
        case 'K':
            return {60, p.MoveTo(3, 0).LineTo(3, 100).MoveTo(57, 0).LineTo(3, 64).MoveTo(22, 42).LineTo(58, 100)};
        case 'E':
            return {54, p.MoveTo(52, 0).LineTo(3, 0).LineTo(3, 100).LineTo(53, 100).MoveTo(3, 49).LineTo(44, 49)};
        case 'R':
            p.MoveTo(3, 100).LineTo(3, 0).LineTo(28, 0).CubicTo(45, 0, 54, 10, 54, 26);
            p.CubicTo(54, 42, 45, 52, 28, 52).LineTo(3, 52).MoveTo(28, 52).LineTo(56, 100);
            return {58, p};
        case '*':
            return {100, StarPath(50, 52, 50, 20)};
        default:
            return {};
    }
}

}  // namespace

Text Letters(std::string_view text, double height, const Lettering& style) {
    const double w = style.weight;
    // The stroke adds half its weight above and below the centre lines, so only height - w is left
    // for the skeleton. Height 40 with weight 7 gives 0.33, and centre lines from 3.5 to 36.5. The
    // height must exceed the weight.
    const double s = (height - w) / 100;
    Text out;
    out.height = height;
    double x = w / 2;
    for (size_t i = 0; i < text.size(); ++i) {
        const Skeleton g = Glyph(text[i]);
        if (g.width == 0) continue;
        // Centre lines w apart would make the strokes just touch; the spacing comes on top. At
        // height 40, weight 7 and spacing 0.12 the step is 11.8, of which 4.8 shows as a gap.
        if (i > 0) x += w + style.spacing * height;
        // Only the skeleton is condensed, not the stroke, so narrow letters keep their full
        // weight.
        out.path.Append(g.path.Transformed(Affine::Translate(x, w / 2) * Affine::Scale(s * style.condense, s)));
        x += g.width * s * style.condense;
    }
    // Adds the last half stroke. With the values above and no condensing, "10" comes out 45.86
    // wide; an empty text is still w wide.
    out.width = x + w / 2;
    return out;
}

void DrawText(Svg& svg, const Text& text, double x, double y, const std::string& color, const Lettering& style) {
    svg.Draw(text.path.Transformed(Affine::Translate(x, y)), Stroke(color, style.weight, style.cap, style.join));
}

std::string RankLabel(int rank) {
    static const char* const labels[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
    // A rank outside 0 to 12 gives an empty label.
    return rank >= 0 && rank < 13 ? labels[rank] : "";
}

Path SuitPath(SuitMark suit) {
    Path p;
    switch (suit) {
        case SuitMark::Heart:
            p.MoveTo(50, 97).CubicTo(38, 80, 2, 60, 2, 31).CubicTo(2, 13, 14, 3, 28, 3);
            p.CubicTo(39, 3, 46, 10, 50, 20).CubicTo(54, 10, 61, 3, 72, 3).CubicTo(86, 3, 98, 13, 98, 31);
            p.CubicTo(98, 60, 62, 80, 50, 97).Close();
            break;
        case SuitMark::Diamond:
            p.MoveTo(50, 0).CubicTo(60, 17, 72, 35, 88, 50).CubicTo(72, 65, 60, 83, 50, 100);
            p.CubicTo(40, 83, 28, 65, 12, 50).CubicTo(28, 35, 40, 17, 50, 0).Close();
            break;
        case SuitMark::Spade:
            p.MoveTo(50, 0).CubicTo(62, 18, 98, 36, 98, 61).CubicTo(98, 77, 86, 86, 73, 86);
            p.CubicTo(63, 86, 56, 81, 53, 75).CubicTo(54, 86, 59, 94, 68, 100).LineTo(32, 100);
            p.CubicTo(41, 94, 46, 86, 47, 75).CubicTo(44, 81, 37, 86, 27, 86).CubicTo(14, 86, 2, 77, 2, 61);
            p.CubicTo(2, 36, 38, 18, 50, 0).Close();
            break;
        case SuitMark::Club:
            // Lobes, centre and stem overlap within one path, so it needs the nonzero fill rule;
            // even-odd would leave holes where two parts meet.
            p.Circle(50, 25, 23).Circle(25, 60, 23).Circle(75, 60, 23);
            p.Polygon({{50, 30}, {72, 58}, {50, 70}, {28, 58}});
            p.MoveTo(47, 62).LineTo(53, 62).CubicTo(54, 82, 59, 93, 68, 100).LineTo(32, 100);
            p.CubicTo(41, 93, 46, 82, 47, 62).Close();
            break;
    }
    return p;
}

void DrawSuit(Svg& svg, SuitMark suit, double cx, double cy, double size, const std::string& color, bool flipped) {
    // Read from right to left: the box's centre moves to the origin, is scaled there, then goes to
    // (cx, cy).
    Affine m = Affine::Translate(cx, cy) * Affine::Scale(size / 100) * Affine::Translate(-50, -50);
    // Turning about (cx, cy) after placement keeps the mark centred.
    if (flipped) m = Affine::Rotate(180, cx, cy) * m;
    svg.Draw(SuitPath(suit).Transformed(m), Fill(color));
}

Path StarPath(double cx, double cy, double outer, double inner, int points) {
    std::vector<Point> pts;
    for (int i = 0; i < 2 * points; ++i) {
        const double r = i % 2 == 0 ? outer : inner;
        // Starts at -90 degrees, which is straight up with y pointing down, and steps by 36
        // degrees for five points, alternating between the outer and inner radius.
        const double a = -std::numbers::pi / 2 + i * std::numbers::pi / points;
        pts.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    return Path().Polygon(pts);
}

}  // namespace Tavirone::Tools
