/*
 * Runs the app in an offscreen Qt window, plays it with synthetic mouse and touch events, and
 * reads the result back as plain data. Time moves through Frame, which steps the host by 1/60 s;
 * each pointer action ends in such a frame. Press looks a control up by name, checks that a finger
 * could reach it and then goes through Tap, Down and Up to Mouse. TakeLook renders first and then
 * gathers items, cards and cells into a Look, which ToJson can write out. The last finger
 * position, the held button and the time stamps carry over from one pointer call to the next.
 */
#include "tests/harness.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStyleHints>
#include <QTemporaryDir>
#include <QTest>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <limits>
#include <nlohmann/json.hpp>
#include <thread>

#include "app/catalogue.h"
#include "app/settings.h"
#include "platform/host.h"
#include "platform/line_breaks.h"
#include "platform/qml_controls.h"
#include "platform/rooms_transport.h"

namespace Tavirone::Testing {

namespace {

// Made once and never destroyed: Qt's application object must outlive every static that refers to it.
QGuiApplication*& QtApp() {
    // Handed out by reference, so that EnsureQt can both test the slot and fill it.
    static QGuiApplication* app = nullptr;
    return app;
}

// Maps the item's own box through every ancestor's transform. Position and size are rounded
// separately: x 10.4 with width 20.4 gives 10 and 20, although the right edge lies at 30.8.
void Rect(QQuickItem* item, double out[4]) {
    const QRectF r = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    out[0] = std::round(r.x());
    out[1] = std::round(r.y());
    out[2] = std::round(r.width());
    out[3] = std::round(r.height());
}

// Opacity is not inherited as a property in Qt Quick, so each ancestor has to be asked: an opaque
// button in a faded-out panel is not shown. The small limit counts the tail of a fade as gone.
bool ShownInTree(QQuickItem* item) {
    for (QQuickItem* p = item; p; p = p->parentItem())
        if (!p->isVisible() || p->opacity() <= 0.001) return false;
    return true;
}

// The order in which items are drawn: later keys are above earlier ones.
std::vector<std::pair<double, int>> StackKey(QQuickItem* item) {
    // One (z, sibling index) pair per level, outermost first. Vectors compare element by element,
    // so the first level at which two items part decides: {0,1},{5,0} is below {0,2}, however high
    // the inner z. A parent's key is a prefix of its child's and so sorts below it.
    std::vector<std::pair<double, int>> key;
    for (QQuickItem* p = item; p && p->parentItem(); p = p->parentItem()) {
        const auto siblings = p->parentItem()->childItems();
        key.insert(key.begin(), {p->z(), static_cast<int>(siblings.indexOf(p))});
    }
    return key;
}

// An item counts as its own ancestor; the covering tests rely on this, so that nothing covers
// itself.
bool IsAncestor(QQuickItem* ancestor, QQuickItem* item) {
    for (QQuickItem* p = item; p; p = p->parentItem())
        if (p == ancestor) return true;
    return false;
}

// Visits a parent before its children, and the children in list order, not by z. Callers that care
// about what lies on top compare StackKey.
void Walk(QQuickItem* item, const std::function<void(QQuickItem*)>& fn) {
    fn(item);
    for (QQuickItem* child : item->childItems())
        Walk(child, fn);
}

}  // namespace

// Inside the body *this is an lvalue, so the lookup goes to the pointer overload and not back into
// this one; the hit is copied out before the temporary look ends.
std::optional<LookControl> Look::Control(const std::string& name) const&& {
    if (const auto* c = static_cast<const Look&>(*this).Control(name)) return *c;
    return std::nullopt;
}

std::optional<LookText> Look::Text(const std::string& name) const&& {
    if (const auto* t = static_cast<const Look&>(*this).Text(name)) return *t;
    return std::nullopt;
}

// The first match wins when several controls share a name. The pointer leads into `controls`, so
// it lasts as long as that vector is neither changed nor destroyed.
const LookControl* Look::Control(const std::string& name) const& {
    for (const auto& c : controls)
        if (c.name == name) return &c;
    return nullptr;
}

const LookText* Look::Text(const std::string& name) const& {
    for (const auto& t : texts)
        if (t.name == name) return &t;
    return nullptr;
}

std::string Look::ToJson() const {
    using J = nlohmann::json;
    auto rect = [](const double r[4]) { return J::array({r[0], r[1], r[2], r[3]}); };
    J j;
    j["ok"] = true;
    // Whole milliseconds: 1.23456 is written as 1.235.
    j["time"] = std::round(time * 1000) / 1000;
    j["scenes"] = scenes;
    j["state"] = state;
    j["tweening"] = tweening;
    j["dialogs"] = dialogs;
    // Set to an array before the loop, so that a look without controls gives [] and not null; the
    // lists below do the same.
    j["controls"] = J::array();
    // nlohmann reads a braced list of pairs that each begin with a string as an object, so every
    // entry becomes one object with named fields.
    for (const auto& c : controls)
        j["controls"].push_back(
            {{"name", c.name}, {"kind", c.kind}, {"text", c.text}, {"enabled", c.enabled}, {"rect", rect(c.rect)}});
    j["texts"] = J::array();
    for (const auto& t : texts)
        j["texts"].push_back(
            {{"name", t.name}, {"text", t.text}, {"size", t.size}, {"clipped", t.clipped}, {"rect", rect(t.rect)}});
    j["cards"] = J::array();
    for (const auto& c : cards)
        j["cards"].push_back({{"uid", c.uid},
                              {"id", c.id},
                              {"faceUp", c.faceUp},
                              {"selected", c.selected},
                              {"greyed", c.greyed},
                              {"rect", rect(c.rect)}});
    j["cells"] = J::array();
    for (const auto& c : cells)
        j["cells"].push_back({{"name", c.name}, {"rect", rect(c.rect)}});
    j["sounds"] = sounds;
    j["opened"] = opened;
    // An indent of -1 keeps the whole look on one line. Invalid UTF-8 in a text is replaced, where
    // the default handler would throw.
    return j.dump(-1, ' ', false, J::error_handler_t::replace);
}

void Harness::EnsureQt() {
    // An application object made elsewhere in the process is accepted as it is, since Qt allows
    // just one; the settings below are then not applied.
    if (QtApp() || QCoreApplication::instance()) return;
    // Qt reads these while the application object and the first window are being made, so they
    // have to be set before the constructor below.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    qputenv("QT_QUICK_CONTROLS_STYLE", "Basic");
    qputenv("QSG_RENDER_LOOP", "basic");
    // QGuiApplication keeps references to argc and argv for its whole life, so they must not be
    // locals of this call.
    static int argc = 1;
    static char name[] = "tavirone-harness";
    static char* argv[] = {name, nullptr};
    QtApp() = new QGuiApplication(argc, argv);
}

// The environment variable wins whenever it is set, even to an empty string.
std::string Harness::DataRoot() {
    if (const char* env = std::getenv("TAVIRONE_DATA_DIR")) return env;
    return AppShell::DefaultDataRoot().toStdString();
}

Harness::Harness(HarnessOptions options) {
    EnsureQt();
    if (options.dataDir.empty()) {
        auto base = std::filesystem::temp_directory_path() / "tavirone-harness";
        std::filesystem::create_directories(base);
        // mkdtemp needs the six trailing X's and writes the chosen name over them in place, hence
        // the writable, null-terminated copy of the path below.
        char tmpl[] = "run-XXXXXX";
        std::string path = (base / tmpl).string();
        std::vector<char> buf(path.begin(), path.end());
        buf.push_back('\0');
        _saveDir = mkdtemp(buf.data());
        // Marks the folder for removal in the destructor. A folder named by the caller is left in
        // place, so that a second harness can open the same saves.
        _ownsSaveDir = true;
    } else {
        _saveDir = options.dataDir;
        std::error_code ec;  // a folder that cannot be made is the app's to meet, as on a device
        std::filesystem::create_directories(_saveDir, ec);
    }
    Platform::HostOptions host;
    host.dataRoot = QString::fromStdString(DataRoot());
    host.saveDir = _saveDir;
    host.language = options.language;
    host.seed = options.seed;
    host.offscreen = true;
    host.width = options.width;
    host.height = options.height;
    AppShell::Settings settings = AppShell::Settings::Defaults();
    // An empty option leaves the default address in place.
    if (!options.rooms.empty()) settings.values["roomsAddress"] = options.rooms;
    host.settings = settings.values;
    _host = std::make_unique<Platform::Host>(options.registry ? *options.registry : AppShell::Catalogue(), host);
    Engine::App::Scope scope(_host->App());
    // The connection factory is installed before the first scene loads, so that code run by that
    // load can already find it.
    if (options.roomsFactory)
        _host->App().SetGlobal(std::make_shared<Rooms::ConnectionFactory>(options.roomsFactory));
    else
        Platform::InstallRoomsConnection(*_host, {});
    _host->App().Scenes().Load(options.scene);
    // One frame runs before the constructor returns, so a caller starts with a scene that has been
    // stepped once.
    Frame();
}

Harness::~Harness() {
    // A button left down would stay down for the next app's window.
    if (_buttons != Qt::NoButton) Mouse(QEvent::MouseButtonRelease, _finger.x, _finger.y);
    // The order matters: the release above still needs the window, the host's teardown may post
    // deferred deletions that are flushed next, and the folder goes last, once the app that writes
    // to it is gone.
    _host.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (_ownsSaveDir) {
        // With an error code remove_all reports a failure instead of throwing, which a destructor
        // must not do.
        std::error_code ec;
        std::filesystem::remove_all(_saveDir, ec);
    }
}

Engine::App& Harness::App() {
    return _host->App();
}

void Harness::Frame() {
    QCoreApplication::processEvents();
    _host->Step(1.0 / 60);
    // processEvents does not carry out deleteLater when no event loop is running, so the deferred
    // deletions are sent by hand; without this, discarded items would pile up from frame to frame.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void Harness::Step(double seconds) {
    // Rounded to the nearest frame and at least one: 0.3 s gives 18 frames, while 0.005 s and 0
    // both give 1.
    const int frames = std::max(1, static_cast<int>(std::lround(seconds * 60)));
    for (int i = 0; i < frames; ++i)
        Frame();
}

bool Harness::StepUntil(const std::function<bool()>& condition, double maxSeconds) {
    // Counts the app's time, not real time: 10 s is at most 600 frames, however fast they run. The
    // condition is tested before each frame and once more after the last, so with 0 seconds it is
    // still asked once.
    for (int i = 0; i < static_cast<int>(maxSeconds * 60); ++i) {
        if (condition()) return true;
        Frame();
    }
    return condition();
}

bool Harness::WaitUntil(const std::function<bool()>& condition, double wallSeconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(wallSeconds);
    // The condition comes before the deadline, so one that already holds succeeds without a frame.
    // The deadline is looked at between frames, and a slow frame can overrun it.
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        Frame();
        // Leaves the other thread time to work. The app's clock still gains 1/60 s per pass, so it
        // can run well ahead of real time here.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

void Harness::Activate() {
    // With several apps in one process, a finger on a window makes it the active one, as on a desktop.
    if (!_host->Window()->isActive()) {
        _host->Window()->requestActivate();
        // Delivers the activation before the press that follows.
        QCoreApplication::processEvents();
    }
}

// The mouse goes in as the window system's events, as a real mouse's do: Qt then tracks the button, grabs the
// pointer for the item pressed and lets a list under it take a drag with the button held. Each event is stamped
// with the frame clock, so that a list sees the speed the pointer moved at; a press comes later than a double
// click's time after the last release, so that taps stay taps.
void Harness::Mouse(QEvent::Type type, double x, double y) {
    // Shared by all harnesses in the process, because Qt's own click tracking outlives each
    // window; a new harness, whose clock starts over, must not send stamps older than the last
    // one's. The initial release lies far in the past, so it does not hold back the first press.
    static int lastStamp = 0, lastRelease = std::numeric_limits<int>::min() / 2;
    int stamp = _stampOffset + static_cast<int>(std::lround(App().Time() * 1000));
    int earliest = lastStamp + 1;
    if (type == QEvent::MouseButtonPress)
        earliest = std::max(earliest, lastRelease + QGuiApplication::styleHints()->mouseDoubleClickInterval() + 1);
    // The shortfall goes into the offset, so later events keep their true distance from this one.
    // With an interval of 400 ms, a release stamped 1000 and a press on the same frame time, the
    // press becomes 1401, and a move one frame later about 1418.
    if (stamp < earliest) {
        _stampOffset += earliest - stamp;
        stamp = earliest;
    }
    lastStamp = stamp;
    if (type == QEvent::MouseButtonRelease) lastRelease = stamp;
    _finger = {static_cast<float>(x), static_cast<float>(y)};
    // Updated before the event is sent, because a mouse event reports the buttons as they are
    // after the change: a release carries none.
    if (type == QEvent::MouseButtonPress) _buttons = Qt::LeftButton;
    if (type == QEvent::MouseButtonRelease) _buttons = Qt::NoButton;
    QQuickWindow* window = _host->Window();
    const QPointF p(x, y);
    // A move names no button as its cause, yet still passes the held ones in _buttons; that is how
    // a drag differs from a hover.
    qt_handleMouseEvent(window, p, window->mapToGlobal(p), _buttons,
                        type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, type, Qt::NoModifier, stamp);
}

void Harness::Down(double x, double y) {
    Activate();
    Mouse(QEvent::MouseButtonPress, x, y);
    Frame();
}

void Harness::Move(double x, double y) {
    Mouse(QEvent::MouseMove, x, y);
    Frame();
}

// Lets go where the last Down or Move left the pointer.
void Harness::Up() {
    Mouse(QEvent::MouseButtonRelease, _finger.x, _finger.y);
    Frame();
}

void Harness::Tap(double x, double y) {
    Down(x, y);
    Up();
}

// Goes in equal parts, with a frame each, and the last move lands exactly on the end point: from 0
// to 80 in 8 moves gives 10, 20 and so on to 80. With 0 moves the finger goes down and up at the
// start point.
void Harness::Stroke(bool touch, double x1, double y1, double x2, double y2, int moves) {
    touch ? TouchDown(x1, y1) : Down(x1, y1);
    for (int i = 1; i <= moves; ++i) {
        const double x = x1 + (x2 - x1) * i / moves, y = y1 + (y2 - y1) * i / moves;
        touch ? TouchMove(x, y) : Move(x, y);
    }
    touch ? TouchUp() : Up();
}

void Harness::Drag(double x1, double y1, double x2, double y2, int moves) {
    Stroke(false, x1, y1, x2, y2, moves);
}

namespace {
QPointingDevice* TouchScreen() {
    // Registered on first use and then shared, so all touches in the process come from one screen.
    static QPointingDevice* device = QTest::createTouchDevice();
    return device;
}
}  // namespace

void Harness::TouchDown(double x, double y) {
    Activate();
    _finger = {static_cast<float>(x), static_cast<float>(y)};
    // The sequence is a temporary that sends its event when it is destroyed at the end of this
    // statement, hence before the frame. Id 0 is used for press, move and release alike, which
    // makes them one finger. Fractions of a pixel are cut off.
    QTest::touchEvent(_host->Window(), TouchScreen()).press(0, QPoint(int(x), int(y)), _host->Window());
    Frame();
}

void Harness::TouchMove(double x, double y) {
    _finger = {static_cast<float>(x), static_cast<float>(y)};
    QTest::touchEvent(_host->Window(), TouchScreen()).move(0, QPoint(int(x), int(y)), _host->Window());
    Frame();
}

void Harness::TouchUp() {
    // A release must name a place too, so the position kept by the last touch is used.
    QTest::touchEvent(_host->Window(), TouchScreen())
        .release(0, QPoint(int(_finger.x), int(_finger.y)), _host->Window());
    Frame();
}

void Harness::TouchDrag(double x1, double y1, double x2, double y2, int moves) {
    Stroke(true, x1, y1, x2, y2, moves);
}

void Harness::Draw() {
    Engine::App::Scope scope(App());
    QCoreApplication::processEvents();
    _host->Render();
}

// Collects the shown items of that name from all loaded scenes and taps the topmost one that is
// enabled, inside the window and not covered. Failure is told by the returned text, so callers
// compare it with an empty string.
std::string Harness::Press(const std::string& name) {
    Draw();  // positioners place their items when polished
    Engine::App::Scope scope(App());
    // Several dialogs may each have an "okButton": the finger goes to the one it can reach, the topmost first.
    struct Candidate {
        QQuickItem* item;
        Platform::QmlControlBackend* backend;
    };
    std::vector<Candidate> candidates;
    // Kept apart from the candidates, so that a hidden control and a misspelt name give different
    // answers.
    bool exists = false;
    for (const auto& scene : App().Scenes().Loaded()) {
        Platform::QmlControlBackend* backend = _host->Backend(*scene);
        QQuickItem* root = _host->SceneRoot(*scene);
        if (!backend || !root) continue;
        Walk(root, [&](QQuickItem* i) {
            if (i->objectName() != QString::fromStdString(name)) return;
            exists = true;
            if (ShownInTree(i)) candidates.push_back({i, backend});
        });
    }
    if (candidates.empty()) return exists ? "\"" + name + "\" is not visible" : "no control named \"" + name + "\"";
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Candidate& a, const Candidate& b) { return StackKey(a.item) > StackKey(b.item); });
    // Keeps the first reason found, which is that of the topmost candidate.
    std::string why;
    for (const auto& [item, backend] : candidates) {
        std::string reason;
        if (!item->isEnabled()) {
            reason = "\"" + name + "\" is disabled";
        } else {
            // Scrolling moves the item, so its centre is worked out afterwards.
            backend->ScrollIntoView(backend->IdOf(item));
            const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
            // The right and bottom edges are exclusive: in a window 640 wide, x = 639.9 is inside
            // and 640 is not.
            if (centre.x() < 0 || centre.y() < 0 || centre.x() >= _host->Window()->width() ||
                centre.y() >= _host->Window()->height()) {
                reason = "\"" + name + "\" lies outside the window";
            } else {
                // The finger reaches it only when nothing that takes touches lies above it there.
                QQuickItem* top = nullptr;
                Walk(_host->Window()->contentItem(), [&](QQuickItem* i) {
                    if (!ShownInTree(i) || !i->property("isControl").toBool()) return;
                    // contains() expects the item's own coordinates, so the scene point is mapped
                    // back for each item.
                    if (!i->contains(i->mapFromScene(centre))) return;
                    if (!top || StackKey(i) > StackKey(top)) top = i;
                });
                // Only an unrelated control blocks the tap: one inside the target, or one that
                // holds it, is part of the same thing under the finger.
                if (top && !IsAncestor(item, top) && !IsAncestor(top, item)) {
                    reason = "\"" + name + "\" is covered by \"" + top->objectName().toStdString() + "\"";
                } else {
                    // Returns straight after the tap, as its frames may delete the items collected
                    // above.
                    Tap(centre.x(), centre.y());
                    return {};
                }
            }
        }
        if (why.empty()) why = reason;
    }
    return why;
}

// Sets the property directly and sends no keys, so the field must already have the focus, for
// instance from a Press on it.
std::string Harness::Type(const std::string& text) {
    QQuickItem* focus = _host->Window()->activeFocusItem();
    if (!focus || !focus->property("controlKind").isValid() || focus->property("controlKind").toString() != "field")
        return "no field has the focus";
    focus->setProperty("text", QString::fromStdString(text));
    Frame();
    return {};
}

Engine::Vec2 Harness::ToWindow(Engine::Vec2 world) const {
    return _host->App().Touches().Fit().WorldToScreen(world);
}

std::vector<std::string> Harness::SceneErrors() const {
    return _host->App().Scenes().Errors();
}

int Harness::SoundStops() {
    return _host->Recorder() ? _host->Recorder()->Stops() : 0;
}

// Rendering comes before any reading, since positions and sizes are settled by the layout it
// brings about.
Look Harness::TakeLook() {
    Engine::App::Scope scope(App());
    QCoreApplication::processEvents();
    _host->Render();
    Look look;
    auto& app = App();
    look.time = app.Time();
    look.tweening = app.Tweens().PlayingCount() > 0;
    QQuickItem* content = _host->Window()->contentItem();

    // What covers: opened dialogs and overlays, in drawing order.
    std::vector<QQuickItem*> covers;
    Walk(content, [&](QQuickItem* i) {
        // A dialog counts by its opened flag alone, an overlay by being shown.
        const bool dialog = i->property("controlKind").toString() == "dialog" && i->property("opened").toBool();
        const bool overlay = i->property("isOverlay").toBool() && ShownInTree(i);
        if (dialog || overlay) covers.push_back(i);
        if (dialog) look.dialogs.push_back(i->objectName().toStdString());
    });
    // Goes by drawing order and does not compare places: a cover takes away every control below
    // it, even one it does not overlap. Controls inside the cover stay, so with a dialog open its
    // own okButton is listed and the scene's buttons are not.
    auto covered = [&](QQuickItem* item) {
        auto key = StackKey(item);
        for (QQuickItem* c : covers)
            if (!IsAncestor(c, item) && StackKey(c) > key) return true;
        return false;
    };

    auto addText = [&](QQuickItem* i) {
        LookText t;
        t.name = i->objectName().toStdString();
        t.text = Platform::WithoutJoiners(i->property("text").toString()).toStdString();
        t.size = std::round(i->property("font").value<QFont>().pixelSize() * _host->PixelsPerUnit());
        t.clipped = i->property("clipped").toBool();
        Rect(i, t.rect);
        look.texts.push_back(t);
    };
    for (const auto& scene : app.Scenes().Loaded()) {
        look.scenes.push_back(scene->Name());
        // When several loaded scenes describe a state, the last one in the list wins.
        if (scene->describeState) look.state = scene->describeState();
        QQuickItem* root = _host->SceneRoot(*scene);
        // A scene without a root item adds neither controls nor cards nor cells, though its name
        // and state are already noted.
        if (!root) continue;
        Walk(root, [&](QQuickItem* i) {
            const QString kind = i->property("controlKind").toString();
            if (kind.isEmpty() || !ShownInTree(i)) return;
            // Texts are not tested for covers, so a text under a dialog is still listed while a
            // button there is not.
            if (kind == "text") {
                addText(i);
            } else if ((kind == "button" || kind == "slider" || kind == "field" || kind == "dropdown") && !covered(i)) {
                LookControl c;
                c.name = i->objectName().toStdString();
                c.kind = kind.toStdString();
                c.text = Platform::WithoutJoiners(i->property(kind == "dropdown" ? "displayText" : "text").toString())
                             .toStdString();
                c.enabled = i->isEnabled();
                Rect(i, c.rect);
                look.controls.push_back(c);
            }
        });
        const auto& fit = app.Touches().Fit();
        for (const auto* s : scene->Sprites().DrawList()) {
            // A negative uid marks a sprite that is not a card.
            if (s->card.uid < 0) continue;
            LookCard c;
            c.uid = s->card.uid;
            c.id = s->card.id;
            c.faceUp = s->card.faceUp;
            c.selected = s->card.selected;
            c.greyed = s->card.greyed;
            auto b = s->WorldBounds();
            auto tl = fit.WorldToScreen({b.Left(), b.Top()});
            c.rect[0] = std::round(tl.x);
            c.rect[1] = std::round(tl.y);
            // Extents are half sizes, hence the doubling: an extent of 0.5 at a scale of 100 gives
            // 100 pixels.
            c.rect[2] = std::round(b.extents.x * 2 * fit.scale);
            c.rect[3] = std::round(b.extents.y * 2 * fit.scale);
            look.cards.push_back(c);
        }
        for (const auto& cell : scene->Cells()) {
            // The callback is optional; a cell without one is listed unconditionally.
            if (cell.visible && !cell.visible()) continue;
            LookCell c;
            c.name = cell.name;
            auto b = cell.bounds();
            auto tl = fit.WorldToScreen({b.Left(), b.Top()});
            c.rect[0] = std::round(tl.x);
            c.rect[1] = std::round(tl.y);
            c.rect[2] = std::round(b.extents.x * 2 * fit.scale);
            c.rect[3] = std::round(b.extents.y * 2 * fit.scale);
            look.cells.push_back(c);
        }
    }
    // The window's own notices, over every scene.
    for (QQuickItem* item : _host->Shell()->childItems())
        if (item->objectName() == "toast")
            Walk(item, [&](QQuickItem* i) {
                if (i->property("controlKind").toString() == "text" && ShownInTree(i)) addText(i);
            });
    // Without a recorder the list stays empty, as `opened` does below.
    if (auto* r = _host->Recorder()) look.sounds = r->TakePlayed();
    if (auto* l = _host->LinkRecorder()) look.opened = l->TakeOpened();
    return look;
}

// Lays out at once but runs no frame, so the app's clock does not move.
void Harness::Resize(int width, int height) {
    _host->Window()->resize(width, height);
    _host->Relayout();
}

QImage Harness::Shot() {
    Engine::App::Scope scope(App());
    return _host->Grab();
}

// The file name's suffix picks the image format; the answer is false when the image cannot be
// written.
bool Harness::Shot(const std::string& file) {
    return Shot().save(QString::fromStdString(file));
}

}  // namespace Tavirone::Testing
