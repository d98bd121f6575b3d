#pragma once
// What the tests of a table's look share: the screen sizes we hold to, rectangles in window pixels, where a scene's
// QML item lies, and the pieces of one seat that stand on another seat's.

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <functional>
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
// Those, and the tall phone and the tablet that every screen is looked at on.
inline std::vector<ScreenSize> LookSizes() {
    std::vector<ScreenSize> sizes(std::begin(TableSizes), std::end(TableSizes));
    sizes.insert(sizes.end(), {{1080, 2400}, {1536, 2048}});
    return sizes;
}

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

// ---- what no table may show ----

// The least size of any text, in design units (look.md: every text at least 20 high).
inline constexpr double LeastTextSize = 20;

namespace LookDetail {

inline bool Shown(const QQuickItem* item) {
    for (const QQuickItem* p = item; p; p = p->parentItem())
        if (!p->isVisible() || p->opacity() <= 0.001) return false;
    return true;
}

inline bool InDialog(const QQuickItem* item) {
    for (const QQuickItem* p = item->parentItem(); p; p = p->parentItem())
        if (p->property("controlKind").toString() == "dialog") return true;
    return false;
}

inline void Walk(QQuickItem* item, const std::function<void(QQuickItem*)>& fn) {
    if (!item) return;
    fn(item);
    for (QQuickItem* child : item->childItems())
        Walk(child, fn);
}

// Every item of the loaded scenes, in drawing order of the scenes.
inline void EachItem(Harness& h, const std::function<void(QQuickItem*)>& fn) {
    for (const auto& scene : h.App().Scenes().Loaded())
        Walk(h.Host().SceneRoot(*scene), fn);
}

inline Rect SceneRect(const QQuickItem* item, double x, double y, double w, double hgt) {
    const QPointF tl = item->mapToScene({x, y}), br = item->mapToScene({x + w, y + hgt});
    return {tl.x(), tl.y(), br.x() - tl.x(), br.y() - tl.y()};
}

// Design units to the window's pixels: how much the item is scaled on the screen, against the table's fit.
inline double UnitScale(Harness& h, const QQuickItem* item) {
    const double onScreen = item->mapToScene({0, 100}).y() - item->mapToScene({0, 0}).y();
    return onScreen / 100.0 / std::max(0.01f, h.Host().PixelsPerUnit());
}

// The size a text is drawn at, in design units: its font's, or less where it shrinks to fit its width or its box,
// as Qt shrinks it, down to its least size.
inline double DrawnSize(Harness& h, const QQuickItem* text) {
    const QFont font = text->property("font").value<QFont>();
    double size = font.pixelSize();
    const int mode = text->property("fontSizeMode").toInt();  // 0 fixed, 1 horizontal, 2 vertical, 3 both
    if (mode != 0 && size > 0) {
        const QString s = text->property("text").toString();
        const QFontMetricsF metrics(font);
        double fit = size;
        const double natural = metrics.horizontalAdvance(s);
        if ((mode & 1) && natural > text->width() && natural > 0) fit = std::min(fit, size * text->width() / natural);
        if ((mode & 2) && metrics.height() > text->height() && metrics.height() > 0)
            fit = std::min(fit, size * text->height() / metrics.height());
        size = std::max(std::floor(fit), text->property("minimumPixelSize").toDouble());
        size = std::min(size, static_cast<double>(font.pixelSize()));
    }
    return size * UnitScale(h, text);
}

// The box a text's letters take, in window pixels, by its alignment inside its item.
inline Rect InkRect(const QQuickItem* text) {
    const double w = std::min(text->property("contentWidth").toDouble(), text->width());
    const double hgt = std::min(text->property("contentHeight").toDouble(), text->height());
    const int align = text->property("horizontalAlignment").toInt();
    const int valign = text->property("verticalAlignment").toInt();
    const double x = align & Qt::AlignRight     ? text->width() - w
                     : align & Qt::AlignHCenter ? (text->width() - w) / 2
                                                : 0;
    const double y = valign & Qt::AlignBottom    ? text->height() - hgt
                     : valign & Qt::AlignVCenter ? (text->height() - hgt) / 2
                                                 : 0;
    return SceneRect(text, x, y, w, hgt);
}

// A picture of the window once two in a row are the same: what lays itself out later (a table's columns, a
// dialog's height) has done so.
inline QImage SettledShot(Harness& h) {
    QImage shot = h.Shot();
    for (int i = 0; i < 6; ++i) {
        QImage again = h.Shot();
        if (again == shot) break;
        shot = std::move(again);
    }
    return shot;
}

inline std::string NameOf(const QQuickItem* item) {
    const std::string name = item->objectName().toStdString();
    return name.empty() ? std::string("a text") : name;
}

inline bool NameMatches(const std::string& name, const std::vector<std::string>& names) {
    for (const auto& n : names)
        if (name == n || (n.back() == '[' && name.rfind(n, 0) == 0)) return true;
    return false;
}

}  // namespace LookDetail

// Every shown text drawn under the least size, in words.
inline std::vector<std::string> SmallTexts(Harness& h) {
    std::vector<std::string> found;
    LookDetail::EachItem(h, [&](QQuickItem* i) {
        if (!i->inherits("QQuickText") || !LookDetail::Shown(i)) return;
        const QString text = i->property("text").toString();
        if (text.trimmed().isEmpty()) return;
        const double size = LookDetail::DrawnSize(h, i);
        if (size < LeastTextSize - 0.25)
            found.push_back(LookDetail::NameOf(i) + " \"" + text.toStdString() + "\" is " +
                            std::to_string(static_cast<int>(std::lround(size))) + " high");
    });
    return found;
}

// Every shown text of the table, and every seat's plate, that does not lie wholly inside the window, in words.
// A dialog's texts are left out: a dialog scrolls what it cannot show.
inline std::vector<std::string> PastTheWindow(Harness& h) {
    const QQuickWindow* window = h.Host().Window();
    const double w = window->width(), ht = window->height();
    auto outside = [&](const Rect& r) {
        return r.x < -0.5 || r.y < -0.5 || r.x + r.w > w + 0.5 || r.y + r.h > ht + 0.5;
    };
    auto words = [](const Rect& r) {
        return " lies at " + std::to_string(std::lround(r.x)) + "," + std::to_string(std::lround(r.y)) + " to " +
               std::to_string(std::lround(r.x + r.w)) + "," + std::to_string(std::lround(r.y + r.h));
    };
    std::vector<std::string> found;
    LookDetail::EachItem(h, [&](QQuickItem* i) {
        if (!LookDetail::Shown(i) || LookDetail::InDialog(i)) return;
        const std::string name = i->objectName().toStdString();
        if (name.rfind("playerWindow", 0) == 0) {
            const Rect r = LookDetail::SceneRect(i, 0, 0, i->width(), i->height());
            if (outside(r)) found.push_back("plate " + name + words(r));
        } else if (i->inherits("QQuickText") && !i->property("text").toString().trimmed().isEmpty()) {
            const Rect r = LookDetail::InkRect(i);
            if (outside(r))
                found.push_back(LookDetail::NameOf(i) + " \"" + i->property("text").toString().toStdString() + "\"" +
                                words(r));
        }
    });
    return found;
}

// Every shown text named in `labels` (a name, or the start of one ending in "[") whose letters meet a card drawn
// now, in words: labels that stand beside cards, never on them.
inline std::vector<std::string> LabelsOverCards(Harness& h, const std::vector<std::string>& labels) {
    const Look look = h.TakeLook();
    std::vector<std::string> found;
    LookDetail::EachItem(h, [&](QQuickItem* i) {
        if (!i->inherits("QQuickText") || !LookDetail::Shown(i)) return;
        const std::string name = i->objectName().toStdString();
        if (!LookDetail::NameMatches(name, labels) || i->property("text").toString().trimmed().isEmpty()) return;
        const Rect r = LookDetail::InkRect(i);
        for (const auto& c : look.cards)
            if (r.Meets(Rect::Of(c.rect))) {
                found.push_back(name + " \"" + i->property("text").toString().toStdString() + "\" lies on " + c.id);
                break;
            }
    });
    return found;
}

// Every open dialog on which a card is drawn, in words: the dialog's panel is grabbed with the table's sprites and
// without them, and any pixel of it that differs is a card drawn over the dialog.
inline std::vector<std::string> CardsOverDialogs(Harness& h) {
    std::vector<std::pair<std::string, Rect>> panels;
    LookDetail::EachItem(h, [&](QQuickItem* i) {
        if (i->property("controlKind").toString() != "dialog" || !i->property("opened").toBool() ||
            !LookDetail::Shown(i))
            return;
        // The panel: the first shown control within the dialog narrower than it (its frame's parts fill it).
        std::function<void(QQuickItem*)> findPanel = [&](QQuickItem* item) {
            for (QQuickItem* child : item->childItems()) {
                if (!child->isVisible()) continue;
                if (child->property("isControl").isValid() && child->width() < i->width())
                    panels.push_back({i->objectName().toStdString(),
                                      LookDetail::SceneRect(child, 0, 0, child->width(), child->height())});
                else
                    findPanel(child);
            }
        };
        findPanel(i);
    });
    if (panels.empty()) return {};
    std::vector<QQuickItem*> layers;
    LookDetail::EachItem(h, [&](QQuickItem* i) {
        if (i->objectName() == "sprites" && i->isVisible()) layers.push_back(i);
    });
    // The picture as it stands once it has laid itself out, then the same without the sprites. (Drawn again
    // after that, a table may well put its cards back under the dialog: the first picture is what the player saw.)
    const QImage with = LookDetail::SettledShot(h);
    for (QQuickItem* l : layers)
        l->setVisible(false);
    const QImage without = LookDetail::SettledShot(h);
    for (QQuickItem* l : layers)
        l->setVisible(true);
    h.Shot();
    std::vector<std::string> found;
    for (const auto& [name, r] : panels) {
        // Inside the panel's rounded edge, and inside the window.
        const double inset = 16 * h.Host().PixelsPerUnit();
        const int x0 = std::max(0, static_cast<int>(r.x + inset)), y0 = std::max(0, static_cast<int>(r.y + inset));
        const int x1 = std::min(with.width(), static_cast<int>(r.x + r.w - inset));
        const int y1 = std::min(with.height(), static_cast<int>(r.y + r.h - inset));
        int differ = 0;
        for (int y = y0; y < y1; y += 2)
            for (int x = x0; x < x1; x += 2)
                if (with.pixel(x, y) != without.pixel(x, y)) ++differ;
        if (differ > 0)
            found.push_back("cards are drawn over the dialog " + name + " (" + std::to_string(differ) + " pixels)");
    }
    return found;
}

namespace LookDetail {

// The contrast of two colours, from 1 to 21, by their relative luminance.
inline double Contrast(const QColor& a, const QColor& b) {
    auto lum = [](const QColor& c) {
        auto lin = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * lin(c.redF()) + 0.7152 * lin(c.greenF()) + 0.0722 * lin(c.blueF());
    };
    const double la = lum(a), lb = lum(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The colour most of a box of the picture has: what a text in it stands on.
inline QColor Ground(const QImage& shot, const Rect& r) {
    std::map<int, std::pair<int, std::array<long, 3>>> buckets;
    const int x0 = std::max(0, static_cast<int>(r.x)), y0 = std::max(0, static_cast<int>(r.y));
    const int x1 = std::min(shot.width(), static_cast<int>(r.x + r.w)),
              y1 = std::min(shot.height(), static_cast<int>(r.y + r.h));
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const QRgb p = shot.pixel(x, y);
            auto& [n, sum] = buckets[(qRed(p) >> 4) << 8 | (qGreen(p) >> 4) << 4 | (qBlue(p) >> 4)];
            ++n;
            sum[0] += qRed(p), sum[1] += qGreen(p), sum[2] += qBlue(p);
        }
    const auto most = std::max_element(buckets.begin(), buckets.end(),
                                       [](const auto& a, const auto& b) { return a.second.first < b.second.first; });
    if (most == buckets.end()) return {};
    const auto& [n, sum] = most->second;
    return QColor(static_cast<int>(sum[0] / n), static_cast<int>(sum[1] / n), static_cast<int>(sum[2] / n));
}

}  // namespace LookDetail

// The least contrast of a text against what it stands on (look.md).
inline constexpr double LeastContrast = 4.5;

// Every shown text that stands out from what is under it by less than the least contrast, in words. The text's
// colour is laid over the colour most of its box shows; a disabled control's text, one drawn with an outline, and,
// while a dialog is open, what the dialog dims are left out.
inline std::vector<std::string> FaintTexts(Harness& h) {
    bool dialogOpen = false;
    LookDetail::EachItem(h, [&](QQuickItem* i) {
        dialogOpen = dialogOpen || (i->property("controlKind").toString() == "dialog" &&
                                    i->property("opened").toBool() && LookDetail::Shown(i));
    });
    const QImage shot = LookDetail::SettledShot(h);
    std::vector<std::string> found;
    LookDetail::EachItem(h, [&](QQuickItem* i) {
        if (!i->inherits("QQuickText") || !LookDetail::Shown(i) || !i->isEnabled()) return;
        if (i->property("style").toInt() != 0 || (dialogOpen && !LookDetail::InDialog(i))) return;
        const QString text = i->property("text").toString();
        if (text.trimmed().isEmpty()) return;
        double opacity = 1;
        for (const QQuickItem* p = i; p; p = p->parentItem())
            opacity *= p->opacity();
        const QColor ground = LookDetail::Ground(shot, LookDetail::InkRect(i));
        QColor ink = i->property("color").value<QColor>();
        const double a = ink.alphaF() * opacity;
        ink = QColor::fromRgbF(static_cast<float>(ink.redF() * a + ground.redF() * (1 - a)),
                               static_cast<float>(ink.greenF() * a + ground.greenF() * (1 - a)),
                               static_cast<float>(ink.blueF() * a + ground.blueF() * (1 - a)));
        const double contrast = LookDetail::Contrast(ink, ground);
        if (contrast < LeastContrast - 0.05) {
            char ratio[16];
            std::snprintf(ratio, sizeof ratio, "%.1f", contrast);
            found.push_back(LookDetail::NameOf(i) + " \"" + text.toStdString() + "\" stands out " + ratio +
                            " : 1 from " + ground.name().toStdString());
        }
    });
    return found;
}

// A new player's name as the app makes it, "Player" and six digits: every seat's plate shows it whole.
inline constexpr const char* NewPlayerName = "Player888888";

// The shown texts of that name that do not fit their place, in words.
inline std::vector<std::string> CutTextsNamed(Harness& h, const std::string& name) {
    std::vector<std::string> cut;
    for (const auto& t : h.TakeLook().texts)
        if (t.name == name && t.clipped) cut.push_back(t.name + ": " + t.text);
    return cut;
}

// What a table in play must never show, in words: a text under the least size or too faint to read, a text or plate
// past the window, a label of `labelsOffCards` on a card, a card over an open dialog.
inline std::vector<std::string> LookFaults(Harness& h, const std::vector<std::string>& labelsOffCards = {}) {
    LookDetail::SettledShot(h);  // laid out and drawn as it stands
    std::vector<std::string> found = SmallTexts(h);
    for (const auto& more : {FaintTexts(h), PastTheWindow(h), LabelsOverCards(h, labelsOffCards), CardsOverDialogs(h)})
        found.insert(found.end(), more.begin(), more.end());
    return found;
}

// The same with the question of leaving the game open over the table, and closed again after.
inline std::vector<std::string> LookFaultsUnderQuestion(Harness& h) {
    std::vector<std::string> found;
    if (const std::string why = h.Press("backToTitleButton"); !why.empty()) return {"no question: " + why};
    h.Step(0.4);
    if (h.TakeLook().dialogs.empty()) found.push_back("the back button opened no dialog");
    const auto faults = LookFaults(h);
    found.insert(found.end(), faults.begin(), faults.end());
    if (const std::string why = h.Press("noButton"); !why.empty()) found.push_back("the question stays: " + why);
    h.Step(0.4);
    return found;
}

}  // namespace Tavirone::Testing
