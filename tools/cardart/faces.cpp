/*
 * Draws a single playing card, 144 by 200, in a style described by a FaceSet, and supplies the six
 * styles. DrawFace hands the card number to a short-lived drawer, which splits it into suit and
 * rank and paints the paper, the index, the middle and finally the edge. The layout decides
 * between one large index at the top left and two small ones in opposite corners, and moves the
 * pips, ace and joker to suit. The styles are built once, on first use, and differ in colours,
 * lettering, decoration and the frame round the court figures.
 */
#include "tools/cardart/faces.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace Tavirone::Tools {

namespace {

// Many coordinates below are literals worked out for 144 by 200, so changing W or H alone would
// not rescale a card.
constexpr double W = 144;
constexpr double H = 200;

struct Pip {
    double x, y;  // 0 … 1 across and down the pip field
};

// The usual pip places: three columns, rows at the top, a third, the middle, two thirds and the bottom.
std::vector<Pip> PipPlaces(int rank) {
    // The rank counts from 0, so rank + 1 is the number of pips: rank 6 is the seven. Aces and
    // courts would get an empty list, but Card sends them elsewhere.
    constexpr double L = 0, C = 0.5, R = 1;
    switch (rank + 1) {
        case 2:
            return {{C, 0}, {C, 1}};
        case 3:
            return {{C, 0}, {C, 0.5}, {C, 1}};
        case 4:
            return {{L, 0}, {R, 0}, {L, 1}, {R, 1}};
        case 5:
            return {{L, 0}, {R, 0}, {C, 0.5}, {L, 1}, {R, 1}};
        case 6:
            return {{L, 0}, {R, 0}, {L, 0.5}, {R, 0.5}, {L, 1}, {R, 1}};
        case 7:
            // The seven has its odd pip only in the upper half, at 0.25; the eight adds the
            // matching one at 0.75.
            return {{L, 0}, {R, 0}, {C, 0.25}, {L, 0.5}, {R, 0.5}, {L, 1}, {R, 1}};
        case 8:
            return {{L, 0}, {R, 0}, {C, 0.25}, {L, 0.5}, {R, 0.5}, {C, 0.75}, {L, 1}, {R, 1}};
        case 9:
            // Written 1.0 / 3 because 1 / 3 is integer division and would put the pip in the top
            // row.
            return {{L, 0}, {R, 0}, {L, 1.0 / 3}, {R, 1.0 / 3}, {C, 0.5}, {L, 2.0 / 3}, {R, 2.0 / 3}, {L, 1}, {R, 1}};
        case 10:
            // The centre pips lie halfway between neighbouring rows: 1 / 6 is midway from 0 to 1 /
            // 3, and 5 / 6 mirrors it.
            return {{L, 0},       {R, 0},       {C, 1.0 / 6}, {L, 1.0 / 3}, {R, 1.0 / 3},
                    {L, 2.0 / 3}, {R, 2.0 / 3}, {C, 5.0 / 6}, {L, 1},       {R, 1}};
        default:
            return {};
    }
}

// Holds references to the picture and the style and copies neither, so both must outlive it.
class FaceDrawer {
  public:
    FaceDrawer(Svg& svg, const FaceSet& set) : _svg(svg), _set(set) {}

    // The back and joker numbers are tested before the division, as they stand for no suit and
    // rank. Any other n must be 0 to 51, because n / 13 indexes tables of four colours. Card 24,
    // for example, is suit 1 and rank 11, the second court figure.
    void Card(int n) {
        if (n == OwnBackId) {
            DrawBack(_svg, _set.back);
            return;
        }
        // The paper covers the whole card, so it has to go down before anything else.
        Stock(n);
        if (n == JokerId) {
            Joker();
        } else {
            const auto suit = static_cast<SuitMark>(n / 13);
            const int rank = n % 13;
            if (_set.layout == FaceLayout::LargeIndex) {
                LargeIndex(suit, rank);
            } else {
                CornerIndex(suit, rank, false);
                CornerIndex(suit, rank, true);
            }
            if (rank == 0) {
                Ace(suit);
            } else if (rank >= 10) {
                Court(suit, static_cast<Figure>(rank - 10));
            } else {
                Pips(suit, rank);
            }
        }
        // The edge is stroked last so that an index band reaching the border can't paint over it.
        _svg.Draw(CardOutline(), Stroke(_set.edge, 1.5));
    }

  private:
    const std::string& Ink(SuitMark s) const { return _set.ink[static_cast<int>(s)]; }

    void Stock(int n) {
        const std::string paper = _svg.LinearGradient({0, 0}, {0, H}, {{0, _set.paper}, {1, _set.paperShade}});
        _svg.Draw(CardOutline(0), Fill(paper));
        if (_set.decor == Decor::Washi) {
            // Long soft fibres and a few specks, different on every card like real paper.
            std::mt19937 rng(1000 + n);
            // The top 24 of the generator's 32 bits divided by 2 to the 24th give a value from 0
            // up to but not including 1. With the seed taken from the card number, a card gets the
            // same run of numbers each time.
            auto unit = [&] { return (rng() >> 8) / 16777216.0; };
            Path fibres, specks;
            for (int i = 0; i < 46; ++i) {
                // Each value is drawn in a statement of its own, which fixes the order in which
                // the fibre takes its random numbers. Starting points keep 8 units from the
                // border.
                const double x = 8 + unit() * (W - 16);
                const double y = 8 + unit() * (H - 16);
                const double a = unit() * 6.283;
                const double len = 6 + unit() * 12;
                const double bend = (unit() - 0.5) * 6;
                // The control point is the middle of the fibre pushed sideways by bend. At angle 0
                // with length 12 and bend 2 it is (x + 6, y + 2), and the curve bows out by half
                // that, 1 unit.
                fibres.MoveTo(x, y).QuadTo(x + std::cos(a) * len / 2 - std::sin(a) * bend,
                                           y + std::sin(a) * len / 2 + std::cos(a) * bend, x + std::cos(a) * len,
                                           y + std::sin(a) * len);
            }
            for (int i = 0; i < 18; ++i)
                specks.Circle(8 + unit() * (W - 16), 8 + unit() * (H - 16), 0.5 + unit() * 0.6);
            _svg.Draw(fibres, Stroke(Mix(_set.paperShade, "#7A6448", 0.35), 0.6, "round", "round", 0.55));
            _svg.Draw(specks, Fill(Mix(_set.paperShade, "#7A6448", 0.5), 0.5));
        } else if (_set.decor == Decor::Deco) {
            // These two frames take up the outer 8 units or so, which is why CornerIndex starts
            // further in for this decoration.
            _svg.Draw(Path().RoundRect(5, 5, W - 10, H - 10, 5), Stroke(_set.line, 1.4));
            _svg.Draw(Path().RoundRect(8, 8, W - 16, H - 16, 3), Stroke(_set.ink[0], 0.6));
        }
    }

    // The default set's index: a rank about 40 high at the top left, the suit beside it (so the top 48 alone tell
    // the card) and again under it (so the left 48 alone tell it).
    void LargeIndex(SuitMark suit, int rank) {
        std::string glyph = Ink(suit);
        if (_set.index == IndexLook::Band) {
            // The band fills the top 46 units and a strip 46 wide down to y 88, behind the rank
            // and both suits. They switch to the paper colour, since suit ink on suit ink would
            // vanish.
            Path band;
            band.RoundRect(0, 0, W, 46, 9).Rect(0, 20, W, 26).RoundRect(0, 0, 46, 88, 9).Rect(0, 0, 46, 70);
            _svg.Draw(band, Fill(Ink(suit)));
            glyph = _set.paper;
        }
        // A copy, so that narrowing the letters for "10" leaves the style itself unchanged. The
        // factor multiplies the set's own condensing, while the spacing is replaced.
        Lettering style = _set.letters;
        const std::string label = RankLabel(rank);
        if (label.size() > 1) {
            style.condense *= 0.86;
            style.spacing = 0.03;
        }
        const Text text = Letters(label, _set.rankHeight, style);
        // Centred on x 23, the middle of the 46 wide strip, like the suit below it.
        DrawText(_svg, text, 23 - text.width / 2, 4, glyph, style);
        DrawSuit(_svg, suit, 65, 24, 30, glyph);
        DrawSuit(_svg, suit, 23, 64, 30, glyph);
    }

    // The bottom index uses the same coordinates with the card turned half round its middle, so
    // (16, 8) lands on (128, 192). The Push and the Pop both depend on the same flag and must stay
    // paired.
    void CornerIndex(SuitMark suit, int rank, bool bottom) {
        if (bottom) _svg.Push(Affine::Rotate(180, W / 2, H / 2));
        const bool deco = _set.decor == Decor::Deco;
        const double cx = deco ? 20 : 16;
        const double top = deco ? 14 : 8;
        std::string glyph = Ink(suit);
        Lettering style = _set.letters;
        const std::string label = RankLabel(rank);
        if (label.size() > 1) {
            style.condense *= 0.8;
            style.spacing = 0.1;
        }
        double height = _set.rankHeight;
        if (_set.index == IndexLook::Seal) {
            // A seal: the rank cut out of a small inked square.
            _svg.Draw(Path().RoundRect(cx - 12, top - 2, 24, 26, 3.5), Fill(Ink(suit)));
            glyph = _set.paper;
            height -= 4;
        }
        const Text text = Letters(label, height, style);
        // The square runs from top - 2 to top + 24, so its middle is top + 11. With a rank height
        // of 21 the letters shrink to 17 and start at 10.5 when top is 8, centred on 19 like the
        // square.
        const double y = _set.index == IndexLook::Seal ? top + 11 - height / 2 : top;
        DrawText(_svg, text, cx - text.width / 2, y, glyph, style);
        // Uses the set's full rank height, not the reduced one, so the suit clears the seal: it is
        // centred at 8 + 21 + 11 = 40. It stands outside the square and so keeps the suit ink.
        DrawSuit(_svg, suit, cx, top + _set.rankHeight + 11, 15, Ink(suit));
        if (bottom) _svg.Pop();
    }

    // The pip field's box: left, top, width, height (pip centres), and the pip size.
    struct Field {
        double x, y, w, h, size;
    };
    Field PipField() const {
        // A pip reaches 12.5 beyond its centre, so the leftmost and topmost ones start at 51.5,
        // clear of the 48 units kept for the index.
        if (_set.layout == FaceLayout::LargeIndex) return {64, 64, 58, 116, 25};
        // Centred on the card: 45 + 54 / 2 = 72 and 42 + 116 / 2 = 100. This lets the turned lower
        // pips mirror the upper ones.
        return {45, 42, 54, 116, 23};
    }

    void Pips(SuitMark suit, int rank) {
        const Field f = PipField();
        const bool turn = _set.layout == FaceLayout::Classic;
        for (const Pip& p : PipPlaces(rank)) {
            const double y = f.y + p.y * f.h;
            // In the classic layout the pips below the middle stand on their heads; those exactly
            // on the middle row stay upright. The large layout has a single reading direction and
            // turns none.
            DrawSuit(_svg, suit, f.x + p.x * f.w, y, f.size, Ink(suit), turn && p.y > 0.5);
        }
    }

    void Ace(SuitMark suit) {
        const bool large = _set.layout == FaceLayout::LargeIndex;
        // The large layout centres the ace in its pip field, 64 + 58 / 2 = 93 across and 64 + 116
        // / 2 = 122 down, away from the index.
        const double cx = large ? 93 : W / 2;
        const double cy = large ? 122 : H / 2;
        const bool spade = suit == SuitMark::Spade;
        const double size = (large ? 60 : 54) * (spade ? 1.2 : 1);
        if (spade || large) {
            _svg.Draw(Path().Circle(cx, cy, size * 0.72), Stroke(_set.line, 1.2));
        }
        if (spade) {
            _svg.Draw(Path().Circle(cx, cy, size * 0.72 + 3.5), Stroke(_set.line, 0.6));
            for (int i = 0; i < 8; ++i) {
                // The ornaments straddle the gap between the two rings, 1.75 out from the inner
                // one. The extra 22.5 degrees place them either side of the top and not on it.
                const Affine r = Affine::Rotate(i * 45 + 22.5, cx, cy);
                _svg.Draw(Rhomb(cx, cy - size * 0.72 - 1.75, 2.2, 4).Transformed(r), Fill(_set.line));
            }
        }
        DrawSuit(_svg, suit, cx, cy, size, Ink(suit));
    }

    static Path Rhomb(double cx, double cy, double rx, double ry) {
        return Path().Polygon({{cx, cy - ry}, {cx + rx, cy}, {cx, cy + ry}, {cx - rx, cy}});
    }

    // Starts from the style's shared figure colours and fills in those that follow the suit. The
    // style is not changed, as p is a copy.
    FigurePalette Palette(SuitMark suit, Figure figure) const {
        FigurePalette p = _set.figure;
        const int s = static_cast<int>(suit);
        p.robe = _set.robe[s];
        p.robeShade = Mix(_set.robe[s], "#000000", 0.28);
        p.suitInk = _set.ink[s];
        // There are three hair colours, so the figure number is capped at 2 to keep it inside the
        // table.
        p.hair = _set.hair[std::min(static_cast<int>(figure), 2)];
        // The joker belongs to no suit and mixes three robe colours, whichever suit is passed.
        // Only its suitInk still comes from that suit.
        if (figure == Figure::Joker) {
            p.robe = _set.robe[1];
            p.robeShade = Mix(_set.robe[0], "#000000", 0.2);
            p.trim = _set.robe[2];
        }
        return p;
    }

    void Court(SuitMark suit, Figure figure) {
        const FigurePalette p = Palette(suit, figure);
        const std::string tint = Mix(_set.paper, p.robe, 0.14);
        switch (_set.court) {
            case CourtFrame::Panel: {
                _svg.Draw(Path().RoundRect(48, 50, 90, 144, 6), FillStroke(tint, _set.line, 1.2));
                // The panel's lower edge is 50 + 144 = 194, and 135 is 150 at scale 0.9, so the
                // figure's y 150 falls on that edge. Its 100 units of width fill the 90 of the
                // panel.
                _svg.Push(Affine::Translate(48, 194 - 135) * Affine::Scale(0.9));
                DrawFigure(_svg, figure, suit, p, true);
                _svg.Pop();
                break;
            }
            case CourtFrame::DoubleEnded: {
                _svg.Draw(Path().Rect(30, 30, 84, 140), FillStroke(tint, _set.line, 1.2));
                for (int half = 0; half < 2; ++half) {
                    // The second pass turns the same half figure round the middle of the card. The
                    // figure's y 100 lands on 30 + 70 = 100, the dividing line, and its x 50 on
                    // the centre at 72.
                    _svg.Push(Affine::Rotate(half * 180, W / 2, H / 2) * Affine::Translate(37, 30) *
                              Affine::Scale(0.7));
                    DrawFigure(_svg, figure, suit, p, false);
                    _svg.Pop();
                }
                // Drawn after both halves so that the line covers the join.
                _svg.Draw(Path().MoveTo(30, 100).LineTo(114, 100), Stroke(_set.line, 1.2));
                _svg.Draw(Path().Rect(32.5, 32.5, 79, 135), Stroke(p.gold, 0.8));
                break;
            }
            case CourtFrame::Disc: {
                _svg.Draw(Path().Circle(W / 2, 92, 46), Fill(Mix(_set.paper, _set.ink[1], 0.22)));
                _svg.Push(Affine::Translate(28, 46) * Affine::Scale(0.88));
                DrawFigure(_svg, figure, suit, p, false);
                _svg.Pop();
                // The waves go over the figure from y 134, which is the figure's own y 100: 46 +
                // 100 * 0.88. Drawn earlier, they would lie behind it.
                WaveBand(28, 134, 88, p.robeShade);
                break;
            }
            case CourtFrame::Sunburst: {
                const double x = 28, y = 32, w = 88, h = 136;
                _svg.Draw(Path().Rect(x, y, w, h), Fill(_set.ink[0]));
                Path rays;
                const Point c{W / 2, y + h - 30};
                for (int i = 0; i < 9; ++i) {
                    // Nine wedges of 10 degrees with gaps of 10 run from 180 to 350 degrees, which
                    // is the upper half because y grows downwards.
                    const double a0 = 3.1416 + i * 3.1416 / 9;
                    const double a1 = a0 + 3.1416 / 18;
                    auto edge = [&](double a) {
                        const double dx = std::cos(a), dy = std::sin(a);
                        // Distance from the centre to the panel border: the nearer of the side
                        // wall and the top. Straight up it is 106, which gives (72, 32); straight
                        // left it is 44, which gives x 28. Only the top is considered because no
                        // ray points down, and the guards prevent division by zero.
                        const double t = std::min(dx == 0 ? 1e9 : std::abs((dx < 0 ? x : x + w) - c.x) / std::abs(dx),
                                                  std::abs(c.y - y) / std::max(std::abs(dy), 1e-9));
                        return Point{c.x + dx * t, c.y + dy * t};
                    };
                    rays.Polygon({c, edge(a0), edge(a1)});
                }
                _svg.Draw(rays, Fill(Mix(_set.ink[0], p.gold, 0.35)));
                _svg.Push(Affine::Translate(x + 4, y + 24) * Affine::Scale(0.8));
                DrawFigure(_svg, figure, suit, p, false);
                _svg.Pop();
                // Covers the figure below y 136, its own y 100 at scale 0.8, and gives the
                // chevrons a plain ground. It has to come after the figure and before them.
                _svg.Draw(Path().Rect(x, y + 104, w, h - 104), Fill(_set.ink[0]));
                Path chevrons;
                for (int i = 0; i < 3; ++i) {
                    const double cy = y + 112 + i * 7;
                    chevrons.Polyline({{x + 8, cy + 5}, {W / 2, cy}, {x + w - 8, cy + 5}});
                }
                _svg.Draw(chevrons, Stroke(p.gold, 1.4, "square", "miter"));
                // The frames come last to cover the ends of the rays and the edge of the lower
                // strip.
                _svg.Draw(Path().Rect(x, y, w, h), Stroke(p.gold, 1.6, "square", "miter"));
                _svg.Draw(Path().Rect(x + 3, y + 3, w - 6, h - 6), Stroke(p.gold, 0.6, "square", "miter"));
                break;
            }
        }
    }

    // A strip of little wave crests for figures that stand on water.
    void WaveBand(double x, double y, double w, const std::string& color) {
        _svg.Draw(Path().Rect(x, y, w, 18), Fill(color));
        Path crests;
        // The crests are 11 apart, so a band 88 wide holds exactly eight. Each is a pair of nested
        // arcs; the factor 1.3 makes an arc 0.975 r high, close to a half circle.
        for (double cx = x + 5.5; cx < x + w; cx += 11) {
            for (double r : {5.0, 3.0})
                crests.MoveTo(cx - r, y + 14)
                    .CubicTo(cx - r, y + 14 - r * 1.3, cx + r, y + 14 - r * 1.3, cx + r, y + 14);
        }
        _svg.Draw(crests, Stroke(_set.paper, 1, "round"));
    }

    void Joker() {
        const bool large = _set.layout == FaceLayout::LargeIndex;
        Lettering small = _set.letters;
        small.weight = large ? 3.2 : 2;
        small.spacing = 0;
        const char* word = "JOKER";
        const double cx = large ? 23 : (_set.decor == Decor::Deco ? 20 : 16);
        const double starY = large ? 24 : (_set.decor == Decor::Deco ? 24 : 18);
        const double starR = large ? 19 : 10;
        const double letterH = large ? 14 : 9;
        // The large layout has one index, the others a second one turned round the middle of the
        // card. In the small form the word ends at y 89 or, with the deco frame, 95, so it stays
        // clear of the turned copy.
        for (int corner = 0; corner < (large ? 1 : 2); ++corner) {
            if (corner == 1) _svg.Push(Affine::Rotate(180, W / 2, H / 2));
            _svg.Draw(StarPath(cx, starY, starR, starR * 0.42), Fill(_set.jokerInk));
            for (int i = 0; i < 5; ++i) {
                const Text t = Letters(std::string(1, word[i]), letterH, small);
                DrawText(_svg, t, cx - t.width / 2, starY + starR + 4 + i * (letterH + 3), _set.jokerInk, small);
            }
            if (corner == 1) _svg.Pop();
        }
        // Palette needs some suit; the robe colours ignore it, but the suit ink is that of hearts.
        const FigurePalette p = Palette(SuitMark::Heart, Figure::Joker);
        if (large) {
            _svg.Draw(Path().RoundRect(48, 50, 90, 144, 6),
                      FillStroke(Mix(_set.paper, _set.jokerInk, 0.12), _set.line, 1.2));
            _svg.Push(Affine::Translate(48, 194 - 135) * Affine::Scale(0.9));
            DrawFigure(_svg, Figure::Joker, SuitMark::Heart, p, true);
        } else {
            _svg.Draw(Path().Circle(W / 2, 96, 44), Fill(Mix(_set.paper, _set.jokerInk, 0.16)));
            _svg.Push(Affine::Translate(24, 34) * Affine::Scale(0.96));
            DrawFigure(_svg, Figure::Joker, SuitMark::Heart, p, true);
        }
        // Closes the Push made in whichever branch ran, so both must leave exactly one open.
        _svg.Pop();
    }

    Svg& _svg;
    const FaceSet& _set;
};

// The colours of the figures other than the robes, which follow the suits.
struct FigureInks {
    const char* trim;
    const char* gold;
    const char* ink;
    const char* white;
    const char* jewel;
    double outline;
};

// Fills what each style must state and the skin, steel and hair that most share. The caller still
// sets the suit inks, robes, joker ink, line, letters and back. A field that neither touches keeps
// the value a new FaceSet starts with.
FaceSet MakeSet(const char* id, FaceLayout layout, const char* paper, const char* paperShade, const char* edge,
                const FigureInks& inks) {
    FaceSet s;
    s.id = id;
    s.layout = layout;
    s.paper = paper;
    s.paperShade = paperShade;
    s.edge = edge;
    s.figure.trim = inks.trim;
    s.figure.gold = inks.gold;
    s.figure.ink = inks.ink;
    s.figure.white = inks.white;
    s.figure.jewel = inks.jewel;
    s.figure.outline = inks.outline;
    s.figure.skin = "#F4CDA5";
    s.figure.steel = "#C9D3DC";
    // Picked by figure number in Palette, so the order is that of the court ranks.
    s.hair = {"#4A2F1F", "#8A4B25", "#D9D2C3"};
    return s;
}

std::vector<FaceSet> MakeSets() {
    std::vector<FaceSet> sets;

    FaceSet large = MakeSet("c011", FaceLayout::LargeIndex, "#FCF8EF", "#F3ECDC", "#8F8472",
                            {"#F1E3B5", "#E2B33C", "#1E2A26", "#FFFDF6", "#C62828", 1.1});
    // The four inks and the four robes are in suit number order, the same number that Card gets
    // from n / 13.
    large.ink = {"#1E2A26", "#C62828", "#C62828", "#1E2A26"};
    large.robe = {"#2B4C7E", "#B3261E", "#D4822A", "#2C685A"};
    large.jokerInk = "#2C685A";
    large.line = "#B9AE98";
    large.letters = {8, 1, 0.12, "round", "round"};
    large.back = {"c011", BackPattern::Diamonds, "#17603F", "#1F7A50", "#0B3524", "#FAF6EC"};
    sets.push_back(large);

    FaceSet classic = MakeSet("c000", FaceLayout::Classic, "#FFFDF8", "#F5F0E4", "#8C8479",
                              {"#E3A21A", "#E3A21A", "#151515", "#FFFDF6", "#223C73", 1.1});
    classic.court = CourtFrame::DoubleEnded;
    classic.ink = {"#151515", "#C8102E", "#C8102E", "#151515"};
    classic.robe = {"#223C73", "#C8102E", "#E3A21A", "#1F6B3A"};
    classic.jokerInk = "#151515";
    classic.line = "#151515";
    classic.letters = {3.6, 0.92, 0.1, "butt", "miter"};
    classic.rankHeight = 21;
    classic.back = {"c000", BackPattern::Lattice, "#A3191F", "#D4575B", "#FFFDF8", "#7A0F14"};
    sets.push_back(classic);

    // Warm and cool pairs: the red suits stay warm and the black suits cool, so colour rules still read.
    FaceSet four = large;
    // Starts as a copy of the large set, so a later change to that one carries over to whatever is
    // not replaced here, such as the letters and figure colours. The id in the back has to be
    // renewed as well.
    four.id = "c012";
    four.index = IndexLook::Band;
    four.paper = "#FDFBF6";
    four.paperShade = "#F2EEE6";
    four.ink = {"#1F2D4D", "#D0312D", "#E8772E", "#1E7B4F"};
    // Must follow the new inks, or the robes would take the colours copied from the large set.
    four.robe = four.ink;
    four.jokerInk = "#6A3D9A";
    four.line = "#C4BDB0";
    four.back = {"c012", BackPattern::Rings, "#1F2D4D", "#5A76B0", "#121C33", "#E8772E"};
    sets.push_back(four);

    FaceSet night = MakeSet("c013", FaceLayout::LargeIndex, "#283049", "#171B2C", "#7884B0",
                            {"#F2C94C", "#F2C94C", "#0E1120", "#EEF1F8", "#C62828", 1.1});
    // The paper is dark here, so the black suits are drawn in a pale ink and the red ones in a
    // light red.
    night.ink = {"#E3E8F4", "#FF8577", "#FF8577", "#E3E8F4"};
    night.robe = {"#3F5FA8", "#B8404A", "#C7862F", "#2F8A78"};
    night.jokerInk = "#F2C94C";
    night.line = "#5D6890";
    night.letters = {7.5, 1, 0.12, "round", "round"};
    night.back = {"c013", BackPattern::Stars, "#10142A", "#9FB0E0", "#080B1C", "#FF8577"};
    sets.push_back(night);

    FaceSet washi = MakeSet("c014", FaceLayout::Classic, "#F4ECDA", "#E8DCC2", "#9C8C6E",
                            {"#F4ECDA", "#C9A44C", "#2A2725", "#FBF6EA", "#C73B2B", 1.0});
    // Only CornerIndex looks at the seal, so this choice depends on the classic layout set above.
    washi.index = IndexLook::Seal;
    washi.decor = Decor::Washi;
    washi.court = CourtFrame::Disc;
    washi.ink = {"#2A2725", "#C73B2B", "#C73B2B", "#2A2725"};
    washi.robe = {"#2E3F6E", "#B23A48", "#C98A2E", "#3C6E47"};
    // Replaces the shared value, so it has to come after MakeSet; the same goes for the hair.
    washi.figure.skin = "#F3DCC0";
    washi.hair = {"#1F1A17", "#1F1A17", "#55504B"};
    washi.jokerInk = "#B8893A";
    washi.line = "#8C7B5E";
    washi.letters = {3.2, 0.9, 0.08, "round", "round"};
    washi.rankHeight = 21;
    washi.back = {"c014", BackPattern::Waves, "#F4ECDA", "#C73B2B", "#C73B2B", "#2A2725"};
    sets.push_back(washi);

    FaceSet deco = MakeSet("c015", FaceLayout::Classic, "#F8F2E3", "#EDE3CB", "#7E6F4E",
                           {"#D4AF37", "#D4AF37", "#141414", "#F8F2E3", "#1F5A55", 0.8});
    deco.decor = Decor::Deco;
    deco.court = CourtFrame::Sunburst;
    deco.ink = {"#141414", "#A3202A", "#A3202A", "#141414"};
    deco.robe = {"#2A2A2A", "#8E1B26", "#B8872B", "#1F5A55"};
    deco.hair = {"#141414", "#141414", "#BFB8A8"};
    deco.jokerInk = "#B08C2A";
    deco.line = "#C9A227";
    // The letters are tall and narrow, and CornerIndex narrows "10" further, to 0.66 * 0.8 =
    // 0.528.
    deco.letters = {3.2, 0.66, 0.08, "square", "miter"};
    deco.rankHeight = 26;
    deco.back = {"c015", BackPattern::Sunburst, "#123C3A", "#1D5A55", "#0A2624", "#D4AF37"};
    sets.push_back(deco);
    return sets;
}

}  // namespace

// Built on the first call and kept until the program ends, so references to a set stay valid.
const std::vector<FaceSet>& FaceSets() {
    static const std::vector<FaceSet> sets = MakeSets();
    return sets;
}

// Adds to whatever svg already holds. The drawer lasts for this one call, so no state passes from
// card to card.
void DrawFace(Svg& svg, const FaceSet& set, int n) {
    FaceDrawer(svg, set).Card(n);
}

}  // namespace Tavirone::Tools
