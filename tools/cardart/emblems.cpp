/*
 * Draws square emblem pictures, one for each game id, and a separate app icon. Emblem looks the id
 * up in a table of drawing functions, paints the shared tile and then lets the chosen function
 * paint over it. The functions build on a few helpers for small cards, big lettering and a crown,
 * and place everything with fixed coordinates on a 256 unit square. Later shapes cover earlier
 * ones, so the order of the calls in a motif is its stacking order. The table and the list of ids
 * are kept by hand and have to name the same games.
 */
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <numbers>

#include "tools/cardart/glyphs.h"
#include "tools/cardart/icons.h"
#include "tools/cardart/palette.h"

namespace Tavirone::Tools {

namespace {

// Side of the square. The motifs use literal coordinates with 128 as the middle, so a new value
// here would resize the tile and leave the drawings where they are.
constexpr double E = 256;
using namespace Palette;

// Separate straight strokes, each given as x1, y1, x2, y2.
Path Segments(std::initializer_list<std::array<double, 4>> lines) {
    // Each line begins with its own MoveTo, which keeps the strokes apart; LineTo alone would join
    // the end of one to the start of the next.
    Path p;
    for (const auto& l : lines)
        p.MoveTo(l[0], l[1]).LineTo(l[2], l[3]);
    return p;
}

std::string SuitInk(SuitMark s) {
    return s == SuitMark::Heart || s == SuitMark::Diamond ? Red : Ink;
}

// Goes down before any motif, since it covers the square apart from the rounded corners. The
// gradient centre lies at 0.45 of the height, so the lighter felt sits slightly above the middle.
void Tile(Svg& svg) {
    svg.Draw(Path().RoundRect(0, 0, E, E, 44),
             Fill(svg.RadialGradient({E / 2, E * 0.45}, E * 0.72, {{0, Felt}, {1, FeltEdge}})));
    svg.Draw(Path().RoundRect(10, 10, E - 20, E - 20, 36), Stroke(Gold, 2, "round", "round", 0.45));
}

// A small card, `w` wide, centred on (cx, cy) and turned `degrees`. An empty label draws it face down.
void MiniCard(Svg& svg, double cx, double cy, double w, double degrees, const std::string& label,
              SuitMark suit = SuitMark::Spade) {
    // Same 144 to 200 proportion as the full card faces: a card 72 wide comes out 100 high.
    const double h = w * 200 / 144;
    // The card is drawn with its top left corner at the origin, moved so that its middle falls on
    // (cx, cy), then turned about that point. The factors can't be swapped, and the Pop at the end
    // must be reached on both branches.
    svg.Push(Affine::Rotate(degrees, cx, cy) * Affine::Translate(cx - w / 2, cy - h / 2));
    const double r = w * 0.09;
    // The shadow is drawn inside the turned frame, so its offset of 2 across and 3 down tilts with
    // the card. The offset is in fixed units and does not grow with w.
    svg.Draw(Path().RoundRect(2, 3, w, h, r), Fill("#000000", 0.22));
    // The suit has no effect on a face down card, so callers may pass any.
    if (label.empty()) {
        svg.Draw(Path().RoundRect(0, 0, w, h, r), FillStroke(Action, Ivory, w * 0.035));
        svg.Draw(Path().RoundRect(w * 0.14, w * 0.14, w * 0.72, h - w * 0.28, r * 0.5), Stroke(Ivory, w * 0.02));
        svg.Draw(Path().Polygon({{w / 2, h * 0.3}, {w * 0.68, h / 2}, {w / 2, h * 0.7}, {w * 0.32, h / 2}}),
                 Fill(Ivory, 0.8));
    } else {
        svg.Draw(Path().RoundRect(0, 0, w, h, r), FillStroke(Ivory, "#8F8472", w * 0.02));
        // A label of two characters, as in "10", is squeezed to 0.8 of its width to leave room
        // beside the suit.
        Lettering style{w * 0.07, label.size() > 1 ? 0.8 : 1, 0.04, "round", "round"};
        const Text t = Letters(label, w * 0.28, style);
        DrawText(svg, t, w * 0.08, w * 0.07, SuitInk(suit), style);
        DrawSuit(svg, suit, w * 0.58, h * 0.6, w * 0.5, SuitInk(suit));
    }
    svg.Pop();
}

// Centres the text on (cx, cy). The letters are laid out first because the left edge depends on
// the finished width; h is the letter height, so the top is cy - h / 2.
void Big(Svg& svg, const std::string& text, double cx, double cy, double h, const std::string& color, double weight) {
    Lettering style{weight, 1, 0.06, "round", "round"};
    const Text t = Letters(text, h, style);
    DrawText(svg, t, cx - t.width / 2, cy - h / 2, color, style);
}

// Built in a box 100 wide and 74 high, then scaled to w, so outlines thicken with the crown. Here
// cx is the middle but y is the top: the call with y 36 and w 100 covers y 36 to 110.
void Crown(Svg& svg, double cx, double y, double w) {
    const double s = w / 100;
    svg.Push(Affine::Translate(cx - w / 2, y) * Affine::Scale(s));
    svg.Draw(Path().Polygon({{0, 60}, {0, 10}, {25, 35}, {50, 0}, {75, 35}, {100, 10}, {100, 60}}),
             FillStroke(Gold, "#8A6D00", 3));
    svg.Draw(Path().Rect(0, 60, 100, 14), FillStroke(Gold, "#8A6D00", 3));
    // The jewels sit at y 67, the middle of the band that runs from 60 to 74.
    svg.Draw(Path().Circle(50, 67, 5).Circle(22, 67, 4).Circle(78, 67, 4), Fill(Red));
    svg.Pop();
}

// Label and suit as MiniCard takes them, so an empty label would give a face down card here too.
struct CardFace {
    std::string label;
    SuitMark suit;
};

// Two cards leaning apart under the number the game counts to.
void SumOfTwo(Svg& svg, const CardFace& left, const CardFace& right, const std::string& number) {
    // The cards stand 46 either side of the middle with opposite turns. They reach up to about y
    // 107 before turning, while the number spans 39 to 129, so it is drawn last to stay whole
    // where they overlap.
    MiniCard(svg, 82, 150, 62, -13, left.label, left.suit);
    MiniCard(svg, 174, 150, 62, 13, right.label, right.suit);
    Big(svg, number, 128, 84, 90, Gold, 17);
}

using Motif = std::function<void(Svg&)>;

// The table is built on the first call and shared from then on. A key must match an entry in
// GameIds letter for letter, and the functions capture nothing, so one can be called any number of
// times.
const std::map<std::string, Motif>& Motifs() {
    static const std::map<std::string, Motif> motifs = {
        {"daifugo",
         [](Svg& s) {
             MiniCard(s, 96, 150, 76, -18, "2", SuitMark::Spade);
             MiniCard(s, 160, 150, 76, 18, "A", SuitMark::Heart);
             // The king comes after the other two cards so that it lies on top in the middle, and
             // the crown after the king, whose upper edge at about y 87 it covers.
             MiniCard(s, 128, 140, 76, 0, "K", SuitMark::Diamond);
             Crown(s, 128, 36, 100);
         }},
        {"napoleon",
         [](Svg& s) {
             MiniCard(s, 128, 158, 84, 0, "A", SuitMark::Spade);
             Path hat;
             // The upper curve peaks at y 53, not at its control height of 40, and the lower one
             // at y 80. The badge at y 66 with radius 11 fits between them.
             hat.MoveTo(40, 92).CubicTo(60, 40, 196, 40, 216, 92).CubicTo(170, 76, 86, 76, 40, 92).Close();
             s.Draw(hat, FillStroke(Ink, Ivory, 3));
             s.Draw(Path().Circle(128, 66, 11), FillStroke(Red, Ivory, 3));
             s.Draw(Path().Circle(128, 66, 4), Fill(Ivory));
         }},
        {"hearts",
         [](Svg& s) {
             MiniCard(s, 92, 132, 80, -14, "Q", SuitMark::Spade);
             // The heart is scaled before it is moved, so 96 and 84 are plain tile units that the
             // 1.1 does not touch.
             s.Draw(SuitPath(SuitMark::Heart).Transformed(Affine::Translate(96, 84) * Affine::Scale(1.1)),
                    FillStroke(Red, Ivory, 4));
         }},
        {"spades",
         [](Svg& s) {
             s.Draw(Path().Circle(128, 128, 88), FillStroke(Ivory, Gold, 5));
             DrawSuit(s, SuitMark::Spade, 128, 124, 110, Ink);
         }},
        {"sevenbridge",
         [](Svg& s) {
             MiniCard(s, 90, 150, 64, -10, "7", SuitMark::Heart);
             MiniCard(s, 166, 150, 64, 10, "7", SuitMark::Club);
             // With y growing downwards, 200 to 340 degrees passes over the top. The highest point
             // is 132 - 74 = 58, where the middle upright starts.
             s.Draw(Path().Arc(128, 132, 74, 200, 340), Stroke(Gold, 10));
             s.Draw(Segments({{70, 106, 70, 130},
                              {98, 80, 98, 110},
                              {128, 58, 128, 100},
                              {158, 80, 158, 110},
                              {186, 106, 186, 130}}),
                    Stroke(Gold, 5));
         }},
        {"sevens",
         [](Svg& s) {
             const SuitMark suits[] = {SuitMark::Spade, SuitMark::Heart, SuitMark::Diamond, SuitMark::Club};
             for (int row = 0; row < 4; ++row) {
                 for (int col = 0; col < 5; ++col) {
                     // Four rows of cards 34 wide, centred in the tile.
                     const double x = 48 + col * 40, y = 50 + row * 52;
                     // Column 2 falls on x 128 and holds a seven in each row. Columns 1 and 3 are
                     // filled only where row + col is even, so rows 1 and 3 get a six and an
                     // eight, rows 0 and 2 the seven alone. Columns 0 and 4 stay empty.
                     if (col == 2) {
                         MiniCard(s, x, y, 34, 0, "7", suits[row]);
                     } else if (std::abs(col - 2) == 1 && (row + col) % 2 == 0) {
                         MiniCard(s, x, y, 34, 0, col < 2 ? "6" : "8", suits[row]);
                     }
                 }
             }
         }},
        {"dobon",
         [](Svg& s) {
             s.Draw(StarPath(128, 124, 104, 62, 12), Fill(Gold));
             // The smaller star shares the centre of the gold one, which leaves a gold rim around
             // the red.
             s.Draw(StarPath(128, 124, 80, 50, 12), Fill(Red));
             MiniCard(s, 128, 128, 70, -8, "8", SuitMark::Club);
         }},
        {"fiftyone",
         [](Svg& s) {
             SumOfTwo(s, {"A", SuitMark::Diamond}, {"K", SuitMark::Diamond}, "51");
         }},
        {"ginrummy",
         [](Svg& s) {
             MiniCard(s, 80, 136, 70, -16, "9", SuitMark::Heart);
             MiniCard(s, 128, 126, 70, 0, "10", SuitMark::Heart);
             MiniCard(s, 176, 136, 70, 16, "J", SuitMark::Heart);
             s.Draw(Path().MoveTo(48, 214).LineTo(208, 214), Stroke(Gold, 8));
         }},
        {"casino",
         [](Svg& s) {
             s.Draw(Path().Circle(128, 128, 92), Fill(Red));
             // The blocks touch the rim, since the disc's top is at 128 - 92 = 36. They end at y
             // 62, short of the inner disc that starts at 66, so a thin red ring stays visible.
             for (int i = 0; i < 8; ++i) {
                 const Affine r = Affine::Rotate(i * 45, 128, 128);
                 s.Draw(Path().Rect(118, 36, 20, 26).Transformed(r), Fill(Ivory));
             }
             s.Draw(Path().Circle(128, 128, 62), FillStroke(Red, Ivory, 4));
             DrawSuit(s, SuitMark::Diamond, 128, 128, 70, Ivory);
         }},
        {"speed",
         [](Svg& s) {
             for (int i = 0; i < 4; ++i) {
                 // The strokes end at x 90, 80, 70 and 60, which keeps them clear of the tilted
                 // card on the right.
                 s.Draw(Path().MoveTo(28, 90 + i * 26).LineTo(90 - i * 10, 90 + i * 26), Stroke(Ivory, 8));
             }
             MiniCard(s, 150, 130, 86, 12, "5", SuitMark::Heart);
             s.Draw(Path().Polygon({{176, 26}, {140, 96}, {166, 96}, {142, 160}, {206, 78}, {176, 78}, {200, 26}}),
                    FillStroke(Gold, "#8A6D00", 3));
         }},
        {"concentration",
         [](Svg& s) {
             for (int row = 0; row < 3; ++row) {
                 for (int col = 0; col < 4; ++col) {
                     const double x = 56 + col * 48, y = 62 + row * 66;
                     // Two cards of the twelve are turned up, and both are the queen of hearts so
                     // that they read as a found pair.
                     const bool up = (row == 0 && col == 1) || (row == 2 && col == 2);
                     MiniCard(s, x, y, 42, 0, up ? "Q" : "", up ? SuitMark::Heart : SuitMark::Spade);
                 }
             }
         }},
        {"klondike",
         [](Svg& s) {
             for (int col = 0; col < 4; ++col) {
                 // Column col holds col + 1 cards, drawn from the top down so that each covers
                 // part of the one before. Only the last is face up; across the columns these read
                 // K, Q, J, 10 in alternating colours.
                 for (int k = 0; k <= col; ++k) {
                     const bool top = k == col;
                     const std::string label[] = {"K", "Q", "J", "10"};
                     const SuitMark suits[] = {SuitMark::Spade, SuitMark::Heart, SuitMark::Club, SuitMark::Diamond};
                     MiniCard(s, 62 + col * 44, 62 + k * 26, 40, 0, top ? label[col] : "", suits[col]);
                 }
             }
         }},
        {"yukon",
         [](Svg& s) {
             s.Draw(Path().Polygon({{20, 214}, {96, 70}, {124, 118}, {158, 52}, {236, 214}}), Fill("#A8D5C2"));
             // The snow caps reuse the two peaks of the polygon above, (96, 70) and (158, 52), and
             // their lower corners lie close to its slopes. Move a peak in both places.
             s.Draw(Path().Polygon({{96, 70}, {112, 100}, {80, 100}}).Polygon({{158, 52}, {180, 96}, {138, 92}}),
                    Fill(Ivory));
             MiniCard(s, 128, 170, 56, -6, "K", SuitMark::Club);
         }},
        {"freecell",
         [](Svg& s) {
             for (int i = 0; i < 4; ++i) {
                 s.Draw(Path().RoundRect(24 + i * 54, 44, 46, 64, 6), Stroke(Ivory, 4, "round", "round", 0.8));
             }
             // The ace fills the second slot: its middle is 24 + 54 + 23 = 101 across and 44 + 32
             // = 76 down.
             MiniCard(s, 101, 76, 44, 0, "A", SuitMark::Heart);
             MiniCard(s, 128, 176, 72, 0, "K", SuitMark::Spade);
         }},
        {"spider",
         [](Svg& s) {
             Path web;
             for (int i = 0; i < 8; ++i) {
                 const double a = i * std::numbers::pi / 4;
                 web.MoveTo(128, 128).LineTo(128 + 108 * std::cos(a), 128 + 108 * std::sin(a));
             }
             for (double r : {36.0, 64.0, 92.0})
                 web.Circle(128, 128, r);
             s.Draw(web, Stroke(Ivory, 2.5, "round", "round", 0.55));
             s.Draw(Path().Ellipse(128, 142, 22, 28).Circle(128, 104, 14), Fill(Ink));
             Path legs;
             // The step of 2 gives side the values -1 and 1, which mirror the legs about x 128.
             // The first pair has its knees at y 100 and feet at 130, the last its knees at 166
             // and feet at 190, so the legs fan from front to back.
             for (int side = -1; side <= 1; side += 2) {
                 for (int k = 0; k < 4; ++k) {
                     const double y = 122 + k * 10;
                     legs.MoveTo(128 + side * 16, y)
                         .LineTo(128 + side * 46, y - 22 + k * 12)
                         .LineTo(128 + side * 60, y + 8 + k * 10);
                 }
             }
             s.Draw(legs, Stroke(Ink, 6));
             DrawSuit(s, SuitMark::Spade, 128, 146, 24, Red);
         }},
        {"calculation",
         [](Svg& s) {
             const std::string label[] = {"A", "2", "3", "4"};
             for (int i = 0; i < 4; ++i)
                 MiniCard(s, 50 + i * 52, 96, 46, 0, label[i], SuitMark::Club);
             s.Draw(Segments({{88, 188, 124, 188}, {106, 170, 106, 206}, {140, 170, 168, 206}, {168, 170, 140, 206}}),
                    Stroke(Gold, 9));
         }},
        {"golf",
         [](Svg& s) {
             s.Draw(Path().Ellipse(160, 200, 70, 18), Fill("#A8D5C2"));
             s.Draw(Path().Ellipse(170, 200, 12, 5), Fill(FeltEdge));
             // The pole ends at the hole's centre, (170, 200), and is drawn after the hole so that
             // it appears to stand in it.
             s.Draw(Path().MoveTo(170, 200).LineTo(170, 56), Stroke(Ivory, 6));
             s.Draw(Path().Polygon({{172, 56}, {222, 74}, {172, 94}}), Fill(Red));
             MiniCard(s, 84, 140, 76, -10, "7", SuitMark::Diamond);
         }},
        {"pyramid",
         [](Svg& s) {
             for (int row = 0; row < 4; ++row) {
                 for (int k = 0; k <= row; ++k) {
                     // Dividing by 2.0 keeps the half steps that centre the rows with an even
                     // number of cards. Row 3 gives x 62, 106, 150 and 194, even about 128.
                     const double x = 128 + (k - row / 2.0) * 44;
                     MiniCard(s, x, 56 + row * 44, 40, 0, row == 3 ? (k % 2 ? "6" : "7") : "",
                              k % 2 ? SuitMark::Heart : SuitMark::Spade);
                 }
             }
         }},
        {"couple",
         [](Svg& s) {
             MiniCard(s, 92, 128, 76, -10, "9", SuitMark::Spade);
             MiniCard(s, 164, 128, 76, 10, "9", SuitMark::Heart);
             s.Draw(Path().Circle(128, 210, 22), FillStroke(Gold, "#8A6D00", 3));
             DrawSuit(s, SuitMark::Heart, 128, 211, 24, Red);
         }},
        {"ten",
         [](Svg& s) {
             SumOfTwo(s, {"4", SuitMark::Club}, {"6", SuitMark::Heart}, "10");
         }},
        {"yotsuba",
         [](Svg& s) {
             for (int i = 0; i < 4; ++i) {
                 // Read from the right: shrink the heart, set it above the centre (128, 116), then
                 // swing it round that point. The 45 degrees put the four leaves on the diagonals.
                 const Affine m = Affine::Rotate(i * 90 + 45, 128, 116) * Affine::Translate(128 - 34, 116 - 80) *
                                  Affine::Scale(0.68);
                 s.Draw(SuitPath(SuitMark::Heart).Transformed(m), FillStroke("#6FBF73", "#2E7D32", 3));
             }
             s.Draw(Path().MoveTo(128, 126).CubicTo(130, 170, 150, 200, 172, 220), Stroke("#2E7D32", 9));
             s.Draw(Path().Circle(128, 116, 9), Fill(Gold));
         }},
        {"pokersolitaire",
         [](Svg& s) {
             const std::string label[] = {"10", "J", "Q", "K", "A"};
             for (int row = 0; row < 5; ++row) {
                 for (int col = 0; col < 5; ++col) {
                     const double x = 48 + col * 40, y = 46 + row * 41;
                     // The middle row shows a royal flush in hearts; the other twenty places are
                     // outlines centred on the same grid.
                     if (row == 2) {
                         MiniCard(s, x, y, 30, 0, label[col], SuitMark::Heart);
                     } else {
                         s.Draw(Path().RoundRect(x - 15, y - 18, 30, 36, 3), Stroke(Ivory, 2, "round", "round", 0.5));
                     }
                 }
             }
         }},
        {"bowling",
         [](Svg& s) {
             for (int row = 0; row < 4; ++row) {
                 for (int k = 0; k <= row; ++k) {
                     // Row 0 is the single front pin at y 142, and row 3 the four at the back at y
                     // 40. The same centring as in the pyramid spreads each row about x 150.
                     const double x = 150 + (k - row / 2.0) * 28, y = 40 + (3 - row) * 34;
                     Path pin;
                     // The outline runs down the right side, across the foot and up the left, each
                     // offset mirrored about x. A change to one side needs the same change on the
                     // other.
                     pin.MoveTo(x, y - 14)
                         .CubicTo(x + 7, y - 14, x + 7, y - 4, x + 4, y)
                         .CubicTo(x + 11, y + 8, x + 10, y + 20, x + 6, y + 24);
                     pin.LineTo(x - 6, y + 24)
                         .CubicTo(x - 10, y + 20, x - 11, y + 8, x - 4, y)
                         .CubicTo(x - 7, y - 4, x - 7, y - 14, x, y - 14)
                         .Close();
                     s.Draw(pin, FillStroke(Ivory, "#8F8472", 1.5));
                     s.Draw(Path().MoveTo(x - 4.5, y + 1).LineTo(x + 4.5, y + 1), Stroke(Red, 2.5));
                 }
             }
             s.Draw(Path().Circle(72, 190, 38), Fill(Ink));
             s.Draw(Path().Circle(62, 176, 5).Circle(78, 172, 5).Circle(72, 188, 5), Fill(Felt));
         }},
    };
    return motifs;
}

}  // namespace

// Keeps its own order, whereas the map sorts by key. An id added here without a motif would give a
// blank emblem, and a motif missing here would not be listed.
const std::vector<std::string>& GameIds() {
    static const std::vector<std::string> ids = {
        "daifugo",     "napoleon", "hearts",  "spades",        "sevenbridge", "sevens",  "dobon",          "fiftyone",
        "ginrummy",    "casino",   "speed",   "concentration", "klondike",    "yukon",   "freecell",       "spider",
        "calculation", "golf",     "pyramid", "couple",        "ten",         "yotsuba", "pokersolitaire", "bowling"};
    return ids;
}

Svg Emblem(const std::string& gameId) {
    Svg svg(E, E);
    const auto& motifs = Motifs();
    const auto it = motifs.find(gameId);
    // An unknown id gives a picture of the normal size with nothing drawn on it, not even the
    // tile, and raises no error.
    if (it == motifs.end()) return svg;
    Tile(svg);
    it->second(svg);
    return svg;
}

// Not tied to a game id, so it is drawn directly and not through the table. The badge comes last
// because it overlaps the king's corner.
Svg AppIcon() {
    Svg svg(E, E);
    Tile(svg);
    MiniCard(svg, 104, 134, 104, -14, "A", SuitMark::Spade);
    MiniCard(svg, 156, 130, 104, 12, "K", SuitMark::Heart);
    svg.Draw(Path().Circle(196, 60, 30), FillStroke(Gold, "#8A6D00", 4));
    svg.Draw(StarPath(196, 61, 17, 7), Fill("#8A6D00"));
    return svg;
}

}  // namespace Tavirone::Tools
