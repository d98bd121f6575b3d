/*
 * Turns shapes into the text of an SVG document and puts it on disk. A Path gathers segments;
 * Svg::Draw sends them through the matrix on top of the stack and appends a finished element to
 * the body; Str joins gradients and body, and Save writes the result. The matrix is applied during
 * the call, so Push must come before the shapes and gradients it is to move, and a later Pop
 * leaves them in place. Elements keep the order of the Draw calls, so later shapes cover earlier
 * ones.
 */
#include "tools/cardart/svg.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <numbers>

namespace Tavirone::Tools {

namespace {
// The handle length that makes four cubic arcs a circle to within 0.03 %.
constexpr double Kappa = 0.5522847498;
}  // namespace

Affine Affine::Rotate(double degrees, double cx, double cy) {
    const double r = degrees * std::numbers::pi / 180;
    const double cs = std::cos(r);
    const double sn = std::sin(r);
    // Read from the right: the centre goes to the origin, the turn happens there, and the centre
    // goes back. As y points down, 90° about the origin takes (1, 0) to (0, 1), the point below.
    return Translate(cx, cy) * Affine{cs, sn, -sn, cs, 0, 0} * Translate(-cx, -cy);
}

Affine Affine::Fit(double w, double h, double x, double y, double bw, double bh) {
    // The smaller ratio keeps both sides inside, and the slack of the other side is halved. A 100
    // × 50 box put into 200 × 200 at (0, 0) gets s = min(2, 4) = 2, becomes 200 × 100 and moves
    // down by 50.
    const double s = std::min(bw / w, bh / h);
    return Translate(x + (bw - w * s) / 2, y + (bh - h * s) / 2) * Scale(s);
}

Affine Affine::operator*(const Affine& o) const {
    // The offset of `o` also passes through this matrix, so the order matters: Translate(10, 0) *
    // Scale(2) takes x = 3 to 16, Scale(2) * Translate(10, 0) takes it to 26.
    return {a * o.a + c * o.b, b * o.a + d * o.b,     a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.e + c * o.f + e, b * o.e + d * o.f + f};
}

double Affine::Length() const {
    // The determinant is the area factor and its root the mean length factor: Scale(2, 8) gives 4.
    // A mirroring has a negative determinant, hence the abs.
    return std::sqrt(std::abs(a * d - b * c));
}

Path& Path::MoveTo(double x, double y) {
    _segments.push_back({'M', {{x, y}}});
    return *this;
}

Path& Path::LineTo(double x, double y) {
    _segments.push_back({'L', {{x, y}}});
    return *this;
}

Path& Path::CubicTo(double x1, double y1, double x2, double y2, double x, double y) {
    _segments.push_back({'C', {{x1, y1}, {x2, y2}, {x, y}}});
    return *this;
}

Path& Path::QuadTo(double x1, double y1, double x, double y) {
    // Stored as the equal cubic so that one command set covers everything.
    const Point p0 = _segments.empty() ? Point{} : _segments.back().p[_segments.back().op == 'C' ? 2 : 0];
    // Each handle lies two thirds of the way from its end to the quadratic's control point: (0, 0)
    // to (6, 0) by way of (3, 3) gets the handles (2, 2) and (4, 2).
    return CubicTo(p0.x + 2.0 / 3 * (x1 - p0.x), p0.y + 2.0 / 3 * (y1 - p0.y), x + 2.0 / 3 * (x1 - x),
                   y + 2.0 / 3 * (y1 - y), x, y);
}

Path& Path::Close() {
    _segments.push_back({'Z', {}});
    return *this;
}

Path& Path::Ellipse(double cx, double cy, double rx, double ry) {
    const double kx = rx * Kappa;
    const double ky = ry * Kappa;
    // Starts at the right and passes the bottom, the left and the top, which is the clockwise
    // direction the other closed shapes share.
    MoveTo(cx + rx, cy);
    CubicTo(cx + rx, cy + ky, cx + kx, cy + ry, cx, cy + ry);
    CubicTo(cx - kx, cy + ry, cx - rx, cy + ky, cx - rx, cy);
    CubicTo(cx - rx, cy - ky, cx - kx, cy - ry, cx, cy - ry);
    CubicTo(cx + kx, cy - ry, cx + rx, cy - ky, cx + rx, cy);
    return Close();
}

Path& Path::Rect(double x, double y, double w, double h) {
    return Polygon({{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}});
}

Path& Path::RoundRect(double x, double y, double w, double h, double r) {
    // A radius beyond half a side would make the straight edges run backwards. A 40 × 10 box asked
    // for r = 8 gets 5, so its short ends become half circles.
    r = std::min({r, w / 2, h / 2});
    if (r <= 0) return Rect(x, y, w, h);
    // Measured from the box's corner to the handle, not from the arc's end: r = 10 gives about
    // 4.48.
    const double k = r * (1 - Kappa);
    MoveTo(x + r, y);
    LineTo(x + w - r, y);
    CubicTo(x + w - k, y, x + w, y + k, x + w, y + r);
    LineTo(x + w, y + h - r);
    CubicTo(x + w, y + h - k, x + w - k, y + h, x + w - r, y + h);
    LineTo(x + r, y + h);
    CubicTo(x + k, y + h, x, y + h - k, x, y + h - r);
    LineTo(x, y + r);
    CubicTo(x, y + k, x + k, y, x + r, y);
    return Close();
}

Path& Path::Polygon(const std::vector<Point>& points) {
    Polyline(points);
    return Close();
}

Path& Path::Polyline(const std::vector<Point>& points) {
    for (size_t i = 0; i < points.size(); ++i) {
        if (i == 0) {
            MoveTo(points[i].x, points[i].y);
        } else {
            LineTo(points[i].x, points[i].y);
        }
    }
    return *this;
}

Path& Path::Arc(double cx, double cy, double r, double from, double to, bool join) {
    // One cubic follows at most 90°, as longer arcs would drift from the circle: 0 to 200 takes
    // three pieces. The minimum of one avoids dividing by zero when `from` equals `to`.
    const int pieces = std::max(1, static_cast<int>(std::ceil(std::abs(to - from) / 90)));
    // The sign of to - from is kept and carries over to the handle length, so an arc from 90 to 0
    // runs anticlockwise with its handles pointing the right way.
    const double step = (to - from) / pieces * std::numbers::pi / 180;
    double a = from * std::numbers::pi / 180;
    const Point start{cx + r * std::cos(a), cy + r * std::sin(a)};
    if (join) {
        LineTo(start.x, start.y);
    } else {
        MoveTo(start.x, start.y);
    }
    // Handle length for an arc of `step` radians.
    const double k = 4.0 / 3 * std::tan(step / 4) * r;
    for (int i = 0; i < pieces; ++i) {
        const double b = a + step;
        CubicTo(cx + r * std::cos(a) - k * std::sin(a), cy + r * std::sin(a) + k * std::cos(a),
                cx + r * std::cos(b) + k * std::sin(b), cy + r * std::sin(b) - k * std::cos(b), cx + r * std::cos(b),
                cy + r * std::sin(b));
        a = b;
    }
    return *this;
}

Path& Path::Append(const Path& other) {
    _segments.insert(_segments.end(), other._segments.begin(), other._segments.end());
    return *this;
}

// Moving the control points moves the whole curve exactly, as the map is affine. Slots a command
// doesn't use are mapped too, without effect, because Data skips them.
Path Path::Transformed(const Affine& m) const {
    Path out = *this;
    for (auto& s : out._segments) {
        for (auto& p : s.p)
            p = m.Apply(p);
    }
    return out;
}

std::string Path::Data() const {
    std::string d;
    for (const auto& s : _segments) {
        if (!d.empty()) d += ' ';
        d += s.op;
        // Only the points the command owns are written, giving text such as "M1,2 L3,4.5 Z".
        const int n = s.op == 'C' ? 3 : s.op == 'Z' ? 0 : 1;
        for (int i = 0; i < n; ++i) {
            d += (i == 0 ? "" : " ") + Num(s.p[i].x) + ',' + Num(s.p[i].y);
        }
    }
    return d;
}

Paint Fill(const std::string& color, double opacity) {
    Paint p;
    p.fill = color;
    p.fillOpacity = opacity;
    return p;
}

Paint Stroke(const std::string& color, double width, const std::string& cap, const std::string& join, double opacity) {
    Paint p;
    p.stroke = color;
    p.strokeWidth = width;
    p.cap = cap;
    p.join = join;
    p.strokeOpacity = opacity;
    return p;
}

Paint FillStroke(const std::string& fill, const std::string& stroke, double width) {
    // The empty cap makes Draw leave the attribute out, so SVG's default applies.
    Paint p = Stroke(stroke, width, "", "round");
    p.fill = fill;
    return p;
}

// The identity at the bottom of the stack gives Current() an entry before any Push.
Svg::Svg(double width, double height) : _width(width), _height(height), _stack{Affine{}} {}

namespace {
std::string StopList(const Stops& stops) {
    std::string s;
    for (const auto& [offset, color] : stops) {
        s += "<stop offset=\"" + Num(offset) + "\" stop-color=\"" + color + "\"/>";
    }
    return s;
}
}  // namespace

std::string Svg::LinearGradient(Point from, Point to, const Stops& stops) {
    // Both gradient kinds count in the same list, so an id is unique within its document.
    const std::string id = "g" + std::to_string(_defs.size());
    // The ends are baked like the shapes' points, so a gradient has to be made under the same
    // transform as the shape it paints.
    const Point a = Current().Apply(from);
    const Point b = Current().Apply(to);
    _defs.push_back("<linearGradient id=\"" + id + "\" gradientUnits=\"userSpaceOnUse\" x1=\"" + Num(a.x) + "\" y1=\"" +
                    Num(a.y) + "\" x2=\"" + Num(b.x) + "\" y2=\"" + Num(b.y) + "\">" + StopList(stops) +
                    "</linearGradient>");
    return "url(#" + id + ")";
}

std::string Svg::RadialGradient(Point centre, double radius, const Stops& stops) {
    const std::string id = "g" + std::to_string(_defs.size());
    const Point c = Current().Apply(centre);
    // The gradient stays a circle: under an uneven scale its radius grows by the mean factor only.
    _defs.push_back("<radialGradient id=\"" + id + "\" gradientUnits=\"userSpaceOnUse\" cx=\"" + Num(c.x) + "\" cy=\"" +
                    Num(c.y) + "\" r=\"" + Num(radius * Current().Length()) + "\">" + StopList(stops) +
                    "</radialGradient>");
    return "url(#" + id + ")";
}

void Svg::Draw(const Path& path, const Paint& paint) {
    if (path.Empty()) return;
    // The fill is written even when it is "none", because SVG paints a path without the attribute
    // black.
    std::string e = "<path d=\"" + path.Transformed(Current()).Data() + "\" fill=\"" + paint.fill + "\"";
    if (paint.fill != "none" && paint.fillOpacity < 1) e += " fill-opacity=\"" + Num(paint.fillOpacity) + "\"";
    if (paint.evenOdd) e += " fill-rule=\"evenodd\"";
    if (paint.stroke != "none") {
        // The points are already transformed, so the width must be scaled here: 5 under Scale(0.5)
        // is written as 2.5.
        e += " stroke=\"" + paint.stroke + "\" stroke-width=\"" + Num(paint.strokeWidth * Current().Length()) + "\"";
        if (!paint.cap.empty()) e += " stroke-linecap=\"" + paint.cap + "\"";
        if (!paint.join.empty()) e += " stroke-linejoin=\"" + paint.join + "\"";
        if (paint.strokeOpacity < 1) e += " stroke-opacity=\"" + Num(paint.strokeOpacity) + "\"";
    }
    _body.push_back(e + "/>");
}

void Svg::Push(const Affine& m) {
    _stack.push_back(Current() * m);
}

void Svg::Pop() {
    // A surplus Pop does nothing, which keeps the identity that Current() relies on.
    if (_stack.size() > 1) _stack.pop_back();
}

std::string Svg::Str() const {
    std::string s = "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.2\" baseProfile=\"tiny\" width=\"" +
                    Num(_width) + "\" height=\"" + Num(_height) + "\" viewBox=\"0 0 " + Num(_width) + " " +
                    Num(_height) + "\">\n";
    if (!_defs.empty()) {
        s += "<defs>\n";
        for (const auto& d : _defs)
            s += d + "\n";
        s += "</defs>\n";
    }
    for (const auto& b : _body)
        s += b + "\n";
    return s + "</svg>\n";
}

// Written beside the file and renamed over it, so that whatever reads the folder meanwhile (the app, the tests, a
// second build) finds the old picture or the new one, never half of one.
bool Svg::Save(const std::string& file) const {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::create_directories(fs::path(file).parent_path(), ec);
    // The process id keeps two builds from writing into the same partial file.
    const std::string part = file + ".part-" + std::to_string(::getpid());
    {
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        out << Str();
        // A failed open or write shows up here as well, since the stream keeps its error state.
        // The enclosing block closes the file before the rename.
        if (!out.flush()) {
            fs::remove(part, ec);
            return false;
        }
    }
    fs::rename(part, file, ec);
    if (!ec) return true;
    fs::remove(part, ec);
    return false;
}

namespace {
int Channel(const std::string& c, int i) {
    // Takes the i-th pair of hex digits after the '#': channel 1 of "#17603F" is "60", or 96.
    return std::stoi(c.substr(1 + 2 * i, 2), nullptr, 16);
}
}  // namespace

std::string Mix(const std::string& a, const std::string& b, double t) {
    int v[3];
    for (int i = 0; i < 3; ++i)
        v[i] = static_cast<int>(std::lround(Channel(a, i) * (1 - t) + Channel(b, i) * t));
    return Rgb(v[0], v[1], v[2]);
}

std::string Rgb(int r, int g, int b) {
    // Room for '#', six digits and the closing zero; the clamping holds each channel to two
    // digits.
    char buf[8];
    std::snprintf(buf, sizeof buf, "#%02X%02X%02X", std::clamp(r, 0, 255), std::clamp(g, 0, 255),
                  std::clamp(b, 0, 255));
    return buf;
}

std::string Num(double v) {
    // Two decimals is a hundredth of a unit: far below a pixel at any size the app shows.
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", v);
    std::string s = buf;
    // "%.2f" leaves a decimal point in the text, so this stops there and whole numbers keep their
    // zeros: "100.00" ends as "100".
    while (!s.empty() && s.back() == '0')
        s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    // A tiny negative such as -0.001 prints as "-0.00" and is cut down to "-0".
    if (s == "-0") s = "0";
    return s;
}

}  // namespace Tavirone::Tools
