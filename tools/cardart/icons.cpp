#include "tools/cardart/icons.h"

#include <cmath>
#include <numbers>

#include "tools/cardart/glyphs.h"
#include "tools/cardart/palette.h"

namespace Tavirone::Tools {

namespace {

constexpr double S = 96;
using namespace Palette;
constexpr double Line = 7;

void Lines(Svg& svg, const Path& p) {
    svg.Draw(p, Stroke(Ivory, Line));
}
void Solid(Svg& svg, const Path& p) {
    svg.Draw(p, Fill(Ivory));
}

// A circular arrow from `from` to `to` degrees with its head at the end.
void ArcArrow(Svg& svg, double cx, double cy, double r, double from, double to) {
    Lines(svg, Path().Arc(cx, cy, r, from, to));
    const double a = to * std::numbers::pi / 180;
    const double dir = to > from ? 1 : -1;
    const Point tip{cx + r * std::cos(a), cy + r * std::sin(a)};
    // Tangent along the direction of travel, and the outward normal.
    const Point t{-std::sin(a) * dir, std::cos(a) * dir};
    const Point n{std::cos(a), std::sin(a)};
    const double len = 15, half = 11;
    Solid(svg, Path().Polygon({{tip.x + t.x * len * 0.6, tip.y + t.y * len * 0.6},
                               {tip.x - t.x * len * 0.5 + n.x * half, tip.y - t.y * len * 0.5 + n.y * half},
                               {tip.x - t.x * len * 0.5 - n.x * half, tip.y - t.y * len * 0.5 - n.y * half}}));
}

void Gear(Svg& svg, double cx, double cy) {
    std::vector<Point> pts;
    const int teeth = 8;
    for (int i = 0; i < teeth * 4; ++i) {
        const double a = (i - 0.5) * std::numbers::pi * 2 / (teeth * 4);
        const double r = (i % 4 == 0 || i % 4 == 1) ? 38 : 29;
        pts.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    Path gear = Path().Polygon(pts);
    gear.Append(Path().Circle(cx, cy, 13));
    Paint p = Fill(Ivory);
    p.evenOdd = true;
    svg.Draw(gear, p);
}

// A rank in our letters, centred on (cx, cy).
void Rank(Svg& svg, const std::string& rank, double cx, double cy, double height) {
    Lettering style;
    style.weight = 9;
    const Text t = Letters(rank, height, style);
    DrawText(svg, t, cx - t.width / 2, cy - t.height / 2, Ivory, style);
}

// Links of a chain across the icon, `count` of them.
void Chain(Svg& svg, int count) {
    const double w = count == 2 ? 40 : 30, step = count == 2 ? 28 : 24;
    const double left = (S - (w + step * (count - 1))) / 2;
    for (int i = 0; i < count; ++i)
        svg.Draw(Path().RoundRect(left + step * i, 34, w, 28, 14), Stroke(Ivory, 6));
}

// A game's end score as a rule icon: a small finishing flag over the score, minus sign and digits drawn as
// strokes, as large as the icon allows.
void LimitIcon(Svg& svg, const std::string& digits) {
    svg.Draw(Path().MoveTo(38, 4).LineTo(38, 26), Stroke(Ivory, 4));
    Solid(svg, Path().Polygon({{40, 4}, {62, 10}, {40, 16}}));
    Lettering style;
    style.weight = 9;
    style.condense = digits.size() > 2 ? 0.58 : 0.8;
    style.spacing = 0.08;
    const double h = 48;
    const Text t = Letters(digits, h, style);
    const double dash = 14, gap = 4;
    const double x = (S - (dash + gap + t.width)) / 2, y = 42;
    svg.Draw(Path().MoveTo(x, y + h / 2).LineTo(x + dash, y + h / 2), Stroke(Ivory, style.weight - 1));
    DrawText(svg, t, x + dash + gap, y, Ivory, style);
}

// A pass limit as a rule icon: two pause bars over the number of passes a round allows.
void PassLimitIcon(Svg& svg, const std::string& digits) {
    Solid(svg, Path().RoundRect(36, 6, 8, 22, 2));
    Solid(svg, Path().RoundRect(52, 6, 8, 22, 2));
    Rank(svg, digits, S / 2, 60, 46);
}

// An ace and a king side by side, the rows' two ends.
void AceKing(Svg& svg, double y) {
    Rank(svg, "A", 28, y, 36);
    Rank(svg, "K", 68, y, 36);
}

// The rules of a room, as its lobby row and room dialog show them: Daifugo's, Hearts', Sevens', Seven Bridge's,
// then Napoleon's.
bool DrawRuleIcon(Svg& svg, const std::string& name) {
    const double c = S / 2;
    if (name == "ruleEightCut") {
        Rank(svg, "8", c, c, 62);
        svg.Draw(Path().MoveTo(14, 80).LineTo(82, 16), Stroke(Gold, 7));
    } else if (name == "ruleTieDown2") {
        Chain(svg, 2);
    } else if (name == "ruleTieDown3") {
        Chain(svg, 3);
    } else if (name == "ruleElevenBack") {
        Rank(svg, "J", c, c, 44);
        ArcArrow(svg, c, c, 36, 300, 40);
    } else if (name == "ruleMiyakoOchi") {
        Solid(svg, Path().Polygon({{16, 20}, {32, 36}, {c, 14}, {64, 36}, {80, 20}, {74, 52}, {22, 52}}));
        Lines(svg, Path().MoveTo(c, 60).LineTo(c, 86));
        Lines(svg, Path().MoveTo(36, 74).LineTo(c, 86).LineTo(60, 74));
    } else if (name == "ruleSpade3") {
        DrawSuit(svg, SuitMark::Spade, 32, 48, 52, Ivory);
        Rank(svg, "3", 75, 60, 38);
    } else if (name == "ruleMoon") {
        // A crescent moon: the outer arc of one disc and, back, the arc of a smaller disc that bites into it.
        Solid(svg, Path().Arc(46, 50, 32, 22, 266.92).Arc(60, 40, 27, -125.6, -305.48, true).Close());
    } else if (name == "ruleFirstTwo") {
        // No same-suit two in the first trick: a struck-out two, a ringed one beside it.
        svg.Draw(Path().Circle(22, 22, 15), Stroke(Ivory, 4));
        Rank(svg, "1", 22, 22, 18);
        Rank(svg, "2", c + 10, c + 6, 58);
        svg.Draw(Path().MoveTo(30, 86).LineTo(86, 26), Stroke(Gold, 7));
    } else if (name == "ruleN20") {
        // Taking all twenty wins only on a bid of twenty: the twenty in a ring.
        svg.Draw(Path().Circle(c, c, 40), Stroke(Gold, 6));
        Rank(svg, "20", c, c, 40);
    } else if (name.rfind("ruleLimit", 0) == 0) {
        LimitIcon(svg, name.substr(9));
    } else if (name == "ruleJoker") {
        Solid(svg, StarPath(c, c, 38, 16));
    } else if (name == "ruleAkSequence") {
        // The ends of a row joined: a bridge from the ace to the king.
        AceKing(svg, 62);
        Lines(svg, Path().Arc(c, 40, 22, 180, 360));
    } else if (name == "ruleAkRestriction") {
        // Past the join the row goes one way only.
        AceKing(svg, 36);
        Lines(svg, Path().MoveTo(16, 74).LineTo(70, 74));
        Solid(svg, Path().Polygon({{84, 74}, {66, 62}, {66, 86}}));
    } else if (name.rfind("rulePassLimit", 0) == 0) {
        PassLimitIcon(svg, name.substr(13));
    } else if (name == "ruleGoalByDiscard") {
        // The last card goes face down onto the pile: a card falling onto a pile's edge.
        svg.Draw(Path().RoundRect(22, 58, 52, 26, 5), Stroke(Ivory, 5));
        Solid(svg, Path().RoundRect(34, 10, 28, 38, 4));
        Lines(svg, Path().MoveTo(c, 50).LineTo(c, 64));
        Solid(svg, Path().Polygon({{c - 9, 60}, {c + 9, 60}, {c, 70}}));
    } else if (name == "ruleRestrictFirstLap") {
        // No claim in the first round of turns: a one inside a circle, struck through.
        Lines(svg, Path().Circle(c, c, 34));
        Rank(svg, "1", c, c, 40);
        svg.Draw(Path().MoveTo(22, 74).LineTo(74, 22), Stroke(Gold, 7));
    } else if (name == "ruleMeldAfterClaim") {
        // Three cards laid down together, a plus beside them.
        for (int i = 0; i < 3; ++i)
            svg.Draw(Path().RoundRect(10 + 16 * i, 30 - 4 * i, 26, 38, 4), Stroke(Ivory, 4));
        svg.Draw(Path().MoveTo(72, 34).LineTo(72, 70).MoveTo(54, 52).LineTo(90, 52), Stroke(Gold, 7));
    } else {
        return false;
    }
    return true;
}

void DrawIcon(Svg& svg, const std::string& name) {
    if (DrawRuleIcon(svg, name)) return;
    const double c = S / 2;
    if (name == "coin") {
        svg.Draw(Path().Circle(c, c, 40), Fill(GoldDark));
        svg.Draw(Path().Circle(c, c - 2, 38), Fill(Gold));
        svg.Draw(Path().Circle(c, c - 2, 29), Stroke(GoldDark, 3));
        svg.Draw(StarPath(c, c - 1, 18, 7.5), Fill(GoldDark));
    } else if (name == "lock") {
        Lines(svg, Path().MoveTo(30, 44).LineTo(30, 32).Arc(c, 32, 18, 180, 360, true).LineTo(66, 44));
        Path body = Path().RoundRect(20, 42, 56, 44, 8);
        body.Append(Path().Circle(c, 60, 6)).Append(Path().Rect(c - 2.5, 60, 5, 13));
        Paint p = Fill(Ivory);
        p.evenOdd = true;
        svg.Draw(body, p);
    } else if (name == "online") {
        Lines(svg, Path().Circle(c, c, 36));
        Lines(svg, Path().Ellipse(c, c, 15, 36));
        Lines(svg, Path().MoveTo(12, c).LineTo(84, c));
        svg.Draw(Path().MoveTo(19, 30).LineTo(77, 30).MoveTo(19, 66).LineTo(77, 66), Stroke(Ivory, 5));
    } else if (name == "back") {
        Lines(svg, Path().MoveTo(34, 24).LineTo(16, 42).LineTo(34, 60));
        Lines(svg, Path().MoveTo(18, 42).LineTo(58, 42).Arc(58, 58, 16, -90, 90, true).LineTo(44, 74));
    } else if (name == "menu") {
        Lines(svg, Path().MoveTo(18, 26).LineTo(78, 26).MoveTo(18, 48).LineTo(78, 48).MoveTo(18, 70).LineTo(78, 70));
    } else if (name == "sound") {
        Solid(svg, Path().Polygon({{12, 38}, {28, 38}, {48, 20}, {48, 76}, {28, 58}, {12, 58}}));
        Lines(svg, Path().Arc(48, 48, 16, -45, 45));
        Lines(svg, Path().Arc(48, 48, 32, -45, 45));
    } else if (name == "record") {
        Solid(svg, Path().RoundRect(16, 52, 16, 30, 3).RoundRect(40, 24, 16, 58, 3).RoundRect(64, 40, 16, 42, 3));
        Lines(svg, Path().MoveTo(10, 88).LineTo(86, 88));
    } else if (name == "rules") {
        Path book;
        book.MoveTo(c, 26).CubicTo(38, 18, 24, 18, 12, 22).LineTo(12, 76).CubicTo(24, 72, 38, 72, c, 80);
        book.CubicTo(58, 72, 72, 72, 84, 76).LineTo(84, 22).CubicTo(72, 18, 58, 18, c, 26).Close();
        svg.Draw(book, Stroke(Ivory, 6));
        Lines(svg, Path().MoveTo(c, 28).LineTo(c, 76));
        svg.Draw(Path()
                     .MoveTo(22, 36)
                     .LineTo(38, 38)
                     .MoveTo(22, 50)
                     .LineTo(38, 52)
                     .MoveTo(58, 38)
                     .LineTo(74, 36)
                     .MoveTo(58, 52)
                     .LineTo(74, 50),
                 Stroke(Ivory, 4));
    } else if (name == "undo") {
        ArcArrow(svg, c, 52, 28, 30, -200);
    } else if (name == "auto") {
        Solid(svg, Path().Polygon({{14, 22}, {46, 48}, {14, 74}}).Polygon({{46, 22}, {78, 48}, {46, 74}}));
        Lines(svg, Path().MoveTo(84, 22).LineTo(84, 74));
    } else if (name == "refresh") {
        ArcArrow(svg, c, c, 30, 200, 340);
        ArcArrow(svg, c, c, 30, 20, 160);
    } else if (name == "settings") {
        Gear(svg, c, c);
    } else if (name == "store") {
        Path bag = Path().Polygon({{16, 36}, {80, 36}, {74, 86}, {22, 86}});
        Solid(svg, bag);
        Lines(svg, Path().MoveTo(34, 44).LineTo(34, 30).Arc(c, 30, 14, 180, 360, true).LineTo(62, 44));
    } else if (name == "person") {
        Solid(svg, Path().Circle(c, 30, 17));
        Solid(svg, Path().MoveTo(14, 88).CubicTo(14, 64, 30, 54, c, 54).CubicTo(66, 54, 82, 64, 82, 88).Close());
    } else if (name == "mail") {
        svg.Draw(Path().RoundRect(12, 24, 72, 50, 6), Stroke(Ivory, 6));
        Lines(svg, Path().MoveTo(16, 30).LineTo(c, 54).LineTo(80, 30));
    } else if (name == "info") {
        Lines(svg, Path().Circle(c, c, 38));
        Solid(svg, Path().Circle(c, 28, 6));
        Lines(svg, Path().MoveTo(40, 42).LineTo(c, 42).LineTo(c, 70).MoveTo(40, 70).LineTo(56, 70));
    } else if (name == "close") {
        svg.Draw(Path().MoveTo(24, 24).LineTo(72, 72).MoveTo(72, 24).LineTo(24, 72), Stroke(Ivory, 9));
    } else if (name == "prev") {
        svg.Draw(Path().MoveTo(60, 16).LineTo(30, 48).LineTo(60, 80), Stroke(Ivory, 9));
    } else if (name == "next") {
        svg.Draw(Path().MoveTo(36, 16).LineTo(66, 48).LineTo(36, 80), Stroke(Ivory, 9));
    }
}

}  // namespace

const std::vector<std::string>& IconNames() {
    static const std::vector<std::string> names = {
        "coin", "lock", "online", "back", "menu", "sound", "record", "rules", "undo", "auto", "refresh", "settings",
        "store", "person", "mail", "info", "close", "prev", "next", "ruleEightCut", "ruleTieDown2", "ruleTieDown3",
        "ruleElevenBack", "ruleMiyakoOchi", "ruleSpade3", "ruleMoon", "ruleLimit40", "ruleLimit50", "ruleLimit60",
        "ruleLimit70", "ruleLimit80", "ruleLimit90", "ruleLimit100",
        // Sevens
        "ruleJoker", "ruleAkSequence", "ruleAkRestriction", "rulePassLimit1", "rulePassLimit2", "rulePassLimit3",
        "rulePassLimit4", "rulePassLimit5",
        // Seven Bridge
        "ruleGoalByDiscard", "ruleRestrictFirstLap", "ruleMeldAfterClaim",
        // Napoleon
        "ruleFirstTwo", "ruleN20"};
    return names;
}

Svg Icon(const std::string& name) {
    Svg svg(S, S);
    DrawIcon(svg, name);
    return svg;
}

}  // namespace Tavirone::Tools
