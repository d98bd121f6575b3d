#pragma once
// What the tests of a table's look share: the screen sizes we hold to, rectangles in window pixels, where a scene's
// QML item lies, and the pieces of one seat that stand on another seat's.

#include <QImage>
#include <QQuickItem>
#include <map>
#include <string>
#include <vector>

#include "platform/host.h"
#include "tests/harness.h"

namespace Tavirone::Testing {

struct ScreenSize {
    int w, h;
    std::string Name() const { return std::to_string(w) + "x" + std::to_string(h); }
};
// Phones narrow and wide, short and tall, and a short tablet.
inline constexpr ScreenSize TableSizes[] = {{640, 1136}, {720, 1280}, {1080, 1920}, {1080, 2340}, {768, 1024}};

struct Rect {
    double x = 0, y = 0, w = 0, h = 0;
    static Rect Of(const double* r) { return {r[0], r[1], r[2], r[3]}; }
    bool Empty() const { return w <= 0 || h <= 0; }
    bool Meets(const Rect& o) const {
        return !Empty() && !o.Empty() && x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h;
    }
    Rect Union(const Rect& o) const {
        if (Empty()) return o;
        if (o.Empty()) return *this;
        const double l = std::min(x, o.x), t = std::min(y, o.y);
        return {l, t, std::max(x + w, o.x + o.w) - l, std::max(y + h, o.y + o.h) - t};
    }
};

inline QQuickItem* FindItem(QQuickItem* item, const QString& name) {
    if (item->objectName() == name) return item;
    for (QQuickItem* child : item->childItems())
        if (QQuickItem* found = FindItem(child, name)) return found;
    return nullptr;
}

// A shown item of the scene, in window pixels; empty when hidden or absent.
inline Rect ItemRect(Harness& h, const std::string& scene, const std::string& name) {
    const Engine::Scene* s = h.App().Scenes().Find(scene);
    QQuickItem* root = s ? h.Host().SceneRoot(*s) : nullptr;
    QQuickItem* item = root ? FindItem(root, QString::fromStdString(name)) : nullptr;
    if (!item || !item->isVisible()) return {};
    const QPointF tl = item->mapToScene({0, 0});
    const QPointF br = item->mapToScene({item->width(), item->height()});
    return {tl.x(), tl.y(), br.x() - tl.x(), br.y() - tl.y()};
}

// The components of a game's scene that a look test sets the table with.
template <class Players, class Cards, class Draw, class Info>
struct TableParts {
    Players* pm;
    Cards* cm;
    Draw* gd;
    Info* gi;
    static TableParts Of(Harness& h, const std::string& scene) {
        Engine::Scene* s = h.App().Scenes().Find(scene);
        return {s->Get<Players>(), s->Get<Cards>(), s->Get<Draw>(), s->Get<Info>()};
    }
};

// A card's place in the look; empty when it is not drawn.
inline Rect CardRect(const Look& look, int uid) {
    for (const auto& c : look.cards)
        if (c.uid == uid) return Rect::Of(c.rect);
    return {};
}

// What one seat shows, by kind ("plays", "plate", ...).
using SeatPieces = std::map<std::string, Rect>;

// Every piece of a seat that meets a piece of another seat, and every pair of a seat's own kinds in `apart` that
// meet, in words.
inline std::vector<std::string> Overlaps(const std::vector<SeatPieces>& seats,
                                         const std::vector<std::pair<std::string, std::string>>& apart = {}) {
    std::vector<std::string> found;
    auto seat = [](size_t i) { return "seat " + std::to_string(i); };
    for (size_t a = 0; a < seats.size(); ++a) {
        for (const auto& [k1, k2] : apart) {
            const auto r1 = seats[a].find(k1), r2 = seats[a].find(k2);
            if (r1 != seats[a].end() && r2 != seats[a].end() && r1->second.Meets(r2->second))
                found.push_back(seat(a) + "'s " + k1 + " meets its " + k2);
        }
        for (size_t b = a + 1; b < seats.size(); ++b)
            for (const auto& [ka, ra] : seats[a])
                for (const auto& [kb, rb] : seats[b])
                    if (ra.Meets(rb)) found.push_back(seat(a) + "'s " + ka + " meets " + seat(b) + "'s " + kb);
    }
    return found;
}

// The cards among `uids` whose picture is not where the look says: their lower left corner, plain stock in every
// face, shows something darker.
inline std::vector<std::string> DrawnAside(Harness& h, const std::vector<int>& uids) {
    const QImage shot = h.Shot();
    const Look look = h.TakeLook();
    std::vector<std::string> aside;
    for (int uid : uids)
        for (const auto& l : look.cards)
            if (l.uid == uid && l.faceUp &&
                shot.pixelColor(static_cast<int>(l.rect[0] + l.rect[2] * 0.12),
                                static_cast<int>(l.rect[1] + l.rect[3] * 0.88))
                        .lightness() < 180)
                aside.push_back(l.id);
    return aside;
}

}  // namespace Tavirone::Testing
