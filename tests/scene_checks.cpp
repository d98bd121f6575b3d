/*
 * Walks the loaded scenes for missing content and drives the app through the harness, by random
 * input or by a search for the way back to a title. RunMonkey ties the parts together: it listens
 * for QML warnings, loads the scene with its base, and calls Problems after each action. It ends
 * by having ReturnToTitle press its way out, one button per look, until AtTitle agrees. Failures
 * travel as strings or lists of strings, and an empty one means nothing was found. The harness is
 * shared state, so each helper leaves the app wherever its input led.
 */
#include "tests/scene_checks.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <cstdlib>
#include <map>

#include "core/flow/card_invariant.h"
#include "core/flow/game_catalogue.h"
#include "core/sound/sound_manager.h"
#include "platform/host.h"

namespace Tavirone::Testing {

namespace {

// Visits the parent before its children. A null item counts as an empty tree, so the result of
// SceneRoot can be passed straight in.
void Walk(QQuickItem* item, const std::function<void(QQuickItem*)>& fn) {
    if (!item) return;
    fn(item);
    for (QQuickItem* child : item->childItems())
        Walk(child, fn);
}

const GameEntry* GameOf(const std::string& scene) {
    // The loop variable must stay a reference: its address is returned, and a copy's would dangle.
    for (const auto& g : GameCatalogue::All())
        if (g.scene == scene) return &g;
    return nullptr;
}

// A control that is shown but disabled counts as absent, so ReturnToTitle moves on to another way
// out.
bool Has(const Look& look, const std::string& name) {
    const LookControl* c = look.Control(name);
    return c && c->enabled;
}

}  // namespace

QmlWarnings::QmlWarnings(Harness& h) {
    QQmlEngine* engine = qmlEngine(h.Host().Shell());
    if (!engine) return;
    // The lambda holds `this` and the connection has no receiver object to end it, so the
    // destructor must disconnect. With no engine the connection stays empty and Take answers an
    // empty list.
    _connection = QObject::connect(engine, &QQmlEngine::warnings, [this](const QList<QQmlError>& list) {
        for (const auto& w : list)
            _warnings.push_back(w.toString().toStdString());
    });
}

QmlWarnings::~QmlWarnings() {
    QObject::disconnect(_connection);
}

std::vector<std::string> QmlWarnings::Take() {
    // Leaves the list empty, so a warning is reported by one call of Problems and not again after
    // the next action.
    return std::exchange(_warnings, {});
}

std::vector<std::string> Problems(Harness& h, QmlWarnings& warnings) {
    Engine::App::Scope scope(h.App());
    std::vector<std::string> problems = h.SceneErrors();
    for (const auto& key : h.App().Texts().Missing())
        problems.push_back("no text for term " + key);
    for (const auto& name : SoundManager::Instance().Missing())
        problems.push_back("no sound " + name);
    const auto& resources = h.Host().Resources();
    for (const auto& scene : h.App().Scenes().Loaded()) {
        Walk(h.Host().SceneRoot(*scene), [&](QQuickItem* i) {
            if (i->property("controlKind").toString() != "image") return;
            const QString image = i->property("image").toString();
            // An empty name means that no picture is set, which is no problem; only a name without
            // a file is reported.
            if (!image.isEmpty() && resources.ImageFile(image).isEmpty())
                problems.push_back(scene->Name() + ": no image " + image.toStdString());
        });
        for (const auto* sprite : scene->Sprites().DrawList())
            if (!sprite->image.empty() && resources.ImageFile(QString::fromStdString(sprite->image)).isEmpty())
                problems.push_back(scene->Name() + ": no image " + sprite->image);
    }
    for (auto& w : warnings.Take())
        problems.push_back("QML: " + w);
    return problems;
}

std::vector<std::string> CutTexts(Harness& h) {
    std::vector<std::string> cut;
    for (const auto& t : h.TakeLook().texts)
        if (t.clipped) cut.push_back((t.name.empty() ? std::string("text") : t.name) + ": " + t.text);
    return cut;
}

std::string BaseOf(const std::string& scene) {
    // Scenes that only ever open over another.
    static const std::map<std::string, std::string> overlays = {{"CardViewer", "Store"}, {"Clear", "Launcher"}};
    auto it = overlays.find(scene);
    return it == overlays.end() ? std::string() : it->second;
}

void LoadAsPlayed(Harness& h, const std::string& scene) {
    const std::string base = BaseOf(scene);
    // For "Clear" this loads "Launcher" and then adds "Clear" on top; for "Store", which has no
    // base, it loads "Store" alone.
    h.App().Scenes().Load(base.empty() ? scene : base);
    if (!base.empty()) h.App().Scenes().LoadAdditive(scene);
    h.Step(0.1);
}

bool AtTitle(Harness& h, const std::string& scene) {
    auto& scenes = h.App().Scenes();
    const Engine::Scene* top = scenes.Top();
    // A fade, an open dialog or an advert means not there yet, even when the right scene is
    // already on top.
    if (!top || scenes.IsFading()) return false;
    const Look look = h.TakeLook();
    if (!look.dialogs.empty() || look.Control("adCloseButton")) return false;
    if (GameOf(scene)) return top->Name() == scene && top->describeState && top->describeState() == "Title";
    return top->Name() == "Launcher";
}

// Looks, picks one button, presses it and looks again, for at most 200 rounds; waiting out a fade
// uses up rounds too. Read `why` only when the answer is false: after a success it may still hold
// the message of a press that the loading window covered.
bool ReturnToTitle(Harness& h, const std::string& scene, std::string& why) {
    // Ways out of whatever is open, most careful first; a question asked by a way back is answered yes.
    static const char* const closers[] = {"adCloseButton", "noButton",        "cancelButton",
                                          "closeButton",   "okButton",        "nextRoundButton",
                                          "backButton",    "leaveRoomButton", "singleSettingsCloseButton"};
    std::string last;
    for (int attempt = 0; attempt < 200; ++attempt) {
        if (AtTitle(h, scene)) return true;
        if (h.App().Scenes().IsFading()) {
            h.Step(0.1);
            continue;
        }
        const Look look = h.TakeLook();
        std::string press;
        // Yes is pressed only straight after a way back. To other questions "noButton" comes first
        // among the closers, so a stray dialog is declined where it can be.
        const bool asked = last == "backToTitleButton" || last == "homeButton" || last == "backToLauncherButton";
        if (asked && Has(look, "yesButton")) press = "yesButton";
        const Engine::Scene* top = h.App().Scenes().Top();
        // Must come before the closers: once the menu of another game is open, "closeButton" would
        // shut it, "menuButton" would open it again, and the rounds would run out.
        if (press.empty() && !GameOf(scene) && top && GameOf(top->Name()) && Has(look, "backToLauncherButton"))
            press = "backToLauncherButton";
        // The first enabled name in the list wins, as `press` is no longer empty for the later
        // ones.
        for (const char* name : closers)
            if (press.empty() && Has(look, name)) press = name;
        // For the scene "GinRummy" this presses "launchGinRummy", the game's tile on the home
        // screen.
        if (press.empty() && GameOf(scene) && top && top->Name() == "Launcher") press = "launch" + scene;
        for (const char* name : {"backToTitleButton", "homeButton"})
            if (press.empty() && Has(look, name)) press = name;
        // Another game's title, on the way back to the home screen: through its menu.
        if (press.empty() && !GameOf(scene) && top && GameOf(top->Name()) && Has(look, "menuButton"))
            press = "menuButton";
        if (press.empty() && look.controls.empty()) {
            // Nothing to press at all: an overlay that a touch anywhere takes away.
            const auto* window = h.Host().Window();
            // `press` stays empty here, so the branch below gives the tap half a second to work.
            h.Tap(window->width() / 2.0, window->height() / 2.0);
        }
        if (press.empty()) {
            h.Step(0.5);  // something moves, or a computer player thinks
            last.clear();
            continue;
        }
        why = h.Press(press);
        // The waiting overlay of a connection covers everything until the connection is made or given up.
        if (why.find("covered by \"loadingWindow\"") != std::string::npos) {
            h.Step(0.5);
            last.clear();
            continue;
        }
        // A refusal for some other reason ends the search at once, with the harness's words left
        // in `why`.
        if (!why.empty()) return false;
        last = press;
        h.Step(0.3);
    }
    why = "no way back after 200 tries; dialogs open:";
    for (const auto& d : h.TakeLook().dialogs)
        why += " " + d;
    return false;
}

std::string RunMonkey(Harness& h, const std::string& scene, const MonkeyOptions& options) {
    // The random choices all draw from this one generator, so a draw added or removed changes what
    // an existing seed plays from there on.
    std::mt19937 rng(options.seed);
    auto uniform = [&](double a, double b) { return std::uniform_real_distribution<double>(a, b)(rng); };
    auto chance = [&](double p) { return uniform(0, 1) < p; };
    const double w = h.Host().Window()->width(), ht = h.Host().Window()->height();
    // Set up before the scene loads, so that warnings raised by the loading are heard as well; the
    // check after the first action reports them.
    QmlWarnings warnings(h);
    LoadAsPlayed(h, scene);
    for (int action = 0; action < options.actions; ++action) {
        // Back into the scene when a button led elsewhere (a game from the home screen, home from a game).
        const Engine::Scene* top = h.App().Scenes().Top();
        // Reloads only when the scene is loaded nowhere and its base is not on top. A monkey on
        // "Clear" may thus go on in "Launcher" after closing the overlay. During a fade the check
        // is left to a later action.
        if (!h.App().Scenes().IsFading() &&
            (!top || (top->Name() != scene && top->Name() != BaseOf(scene) && !h.App().Scenes().Find(scene))))
            LoadAsPlayed(h, scene);
        // The shares are 45% presses, 30% taps, 17% drags and 8% waits: 0.80, for example, falls
        // below 0.92 and drags.
        const double r = uniform(0, 1);
        std::string what;
        if (r < 0.45) {
            const Look look = h.TakeLook();
            std::vector<std::string> names;
            for (const auto& c : look.controls)
                if (c.enabled && !c.name.empty()) names.push_back(c.name);
            if (!names.empty()) {
                const std::string name = names[rng() % names.size()];
                what = "press " + name;
                // The answer is dropped on purpose: a control covered by something else may refuse
                // the press, and that is no fault of the scene.
                h.Press(name);
            }
        } else if (r < 0.75) {
            const double x = uniform(0, w), y = uniform(0, ht);
            what = "tap " + std::to_string(x) + " " + std::to_string(y);
            h.Tap(x, y);
        } else if (r < 0.92) {
            what = "drag";
            h.Drag(uniform(0, w), uniform(0, ht), uniform(0, w), uniform(0, ht), 1 + static_cast<int>(rng() % 8));
        } else {
            what = "wait";
            h.Step(uniform(0, 2));
        }
        // The next action comes in any frame: sometimes at once, sometimes after things settle.
        if (chance(0.6)) h.Step(uniform(0, 0.5));
        auto problems = Problems(h, warnings);
        if (!problems.empty()) return "after " + what + " (action " + std::to_string(action) + "): " + problems[0];
        // The card check runs only while the scene is loaded and has a CardInvariant; other scenes
        // get the general checks alone.
        if (Engine::Scene* s = h.App().Scenes().Find(scene))
            if (auto* invariant = s->Get<CardInvariant>()) {
                Engine::App::Scope scope(h.App());
                if (auto wrong = invariant->Verify(); !wrong.empty())
                    return "after " + what + " (action " + std::to_string(action) + "): " + wrong;
            }
    }
    std::string why;
    if (!ReturnToTitle(h, scene, why)) return "cannot return to the title: " + why;
    // Checked once more, because the presses on the way back can raise problems that no action's
    // check has seen.
    auto problems = Problems(h, warnings);
    return problems.empty() ? std::string() : "on the way back: " + problems[0];
}

int EnvCount(const char* name, int fallback) {
    const char* v = std::getenv(name);
    if (!v || !*v) return fallback;
    const int n = std::atoi(v);
    // Unset, empty, zero, negative and non-numeric values all give `fallback`; "12x" gives 12,
    // since atoi stops at the first character that is no digit.
    return n > 0 ? n : fallback;
}

}  // namespace Tavirone::Testing
