#pragma once
// A small vector-drawing kit that writes SVG the app's renderer draws faithfully: paths, gradients and solid paint,
// nothing else. Transforms are baked into the coordinates as shapes are added, so the files hold no groups.

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace Tavirone::Tools {

struct Point {
    double x = 0;
    double y = 0;
};

// x' = a·x + c·y + e, y' = b·x + d·y + f, as SVG's matrix(a b c d e f).
struct Affine {
    double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;

    static Affine Translate(double x, double y) { return {1, 0, 0, 1, x, y}; }
    static Affine Scale(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }
    static Affine Scale(double s) { return Scale(s, s); }
    // Degrees clockwise on screen about (cx, cy).
    static Affine Rotate(double degrees, double cx = 0, double cy = 0);
    // Maps the box (0, 0)–(w, h) into the box at (x, y) of width and height bw × bh, keeping proportions, centred.
    static Affine Fit(double w, double h, double x, double y, double bw, double bh);

    Point Apply(Point p) const { return {a * p.x + c * p.y + e, b * p.x + d * p.y + f}; }
    // The transform that applies `inner` first, then this.
    Affine operator*(const Affine& inner) const;
    // The length scale, for stroke widths and radii (exact for similarity transforms).
    double Length() const;
};

class Path {
  public:
    Path& MoveTo(double x, double y);
    Path& LineTo(double x, double y);
    Path& CubicTo(double x1, double y1, double x2, double y2, double x, double y);
    Path& QuadTo(double x1, double y1, double x, double y);
    Path& Close();

    // Closed subpaths; all run clockwise on screen so that overlapping shapes join under the nonzero rule.
    Path& Ellipse(double cx, double cy, double rx, double ry);
    Path& Circle(double cx, double cy, double r) { return Ellipse(cx, cy, r, r); }
    Path& Rect(double x, double y, double w, double h);
    Path& RoundRect(double x, double y, double w, double h, double r);
    Path& Polygon(const std::vector<Point>& points);
    Path& Polyline(const std::vector<Point>& points);
    // An open circular arc from angle `from` to `to` (degrees clockwise from +x on screen); it starts a new
    // subpath unless `join` continues the current one with a line.
    Path& Arc(double cx, double cy, double r, double from, double to, bool join = false);
    Path& Append(const Path& other);

    Path Transformed(const Affine& m) const;
    bool Empty() const { return _segments.empty(); }
    std::string Data() const;

  private:
    struct Segment {
        char op;  // M L C Z
        Point p[3];
    };
    std::vector<Segment> _segments;
};

struct Paint {
    std::string fill = "none";
    std::string stroke = "none";
    double strokeWidth = 0;
    double fillOpacity = 1;
    double strokeOpacity = 1;
    std::string cap;   // butt (default), round, square
    std::string join;  // miter (default), round, bevel
    bool evenOdd = false;
};

Paint Fill(const std::string& color, double opacity = 1);
Paint Stroke(const std::string& color, double width, const std::string& cap = "round",
             const std::string& join = "round", double opacity = 1);
Paint FillStroke(const std::string& fill, const std::string& stroke, double width);

using Stops = std::vector<std::pair<double, std::string>>;

class Svg {
  public:
    Svg(double width, double height);

    // Gradients in the current coordinates; the answer is a paint value ("url(#…)").
    std::string LinearGradient(Point from, Point to, const Stops& stops);
    std::string RadialGradient(Point centre, double radius, const Stops& stops);

    void Draw(const Path& path, const Paint& paint);

    // Shapes drawn until the matching Pop() go through `m` (after any transform already pushed).
    void Push(const Affine& m);
    void Pop();
    const Affine& Current() const { return _stack.back(); }

    std::string Str() const;
    // Writes the document, making the folders on the way; false when the file cannot be written.
    bool Save(const std::string& file) const;

  private:
    double _width;
    double _height;
    std::vector<std::string> _defs;
    std::vector<std::string> _body;
    std::vector<Affine> _stack;
};

// Colours as "#RRGGBB".
std::string Mix(const std::string& a, const std::string& b, double t);
std::string Rgb(int r, int g, int b);
std::string Num(double v);

}  // namespace Tavirone::Tools
