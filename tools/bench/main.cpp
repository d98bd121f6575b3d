// tavirone-bench: the app's speed and memory as ratios to an empty Qt Quick window measured in the same run, with
// the same renderer. Run it under Xvfb (or with QT_QPA_PLATFORM=offscreen); every figure comes from this run, each
// the median of N runs with the lowest and highest beside it. The machine's load average is printed at both ends:
// on a busy machine the times spread.
//
//     build/release/bin/tavirone-bench [--runs 9] [--scene Klondike] [--titles Klondike,Casino,...|all] [--starts]

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <numeric>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/catalogue.h"
#include "core/flow/game_catalogue.h"
#include "engine/app.h"
#include "games/spider/spider.h"
#include "platform/host.h"
#include "tests/harness.h"

namespace {

using Tavirone::Testing::Harness;

// A figure of /proc/self/smaps_rollup in MiB: "Pss:", or "Private" for the pages of this process alone (clean and
// dirty), which other programs that map the same libraries do not move.
double MemoryMiB(const std::string& what = "Pss:") {
    std::ifstream in("/proc/self/smaps_rollup");
    std::string key;
    double kb = 0;
    while (in >> key) {
        long value = 0;
        if (what == "Private" ? key.rfind("Private_", 0) == 0 : key == what) {
            in >> value;
            kb += value;
        }
        in.ignore(1 << 20, '\n');
    }
    return kb / 1024.0;
}

double PssMiB() {
    return MemoryMiB();
}

// Child: an empty Qt Quick window, its root item made by a QML engine as any Qt Quick app's is; prints "ready" at
// its first frame and then "memory <pss>", so that reading its memory is not counted in its start.
int EmptyWindow(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    QQuickWindow window;
    window.resize(540, 960);
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nItem { anchors.fill: parent }", QUrl());
    auto* root = qobject_cast<QQuickItem*>(component.create());
    if (root) root->setParentItem(window.contentItem());
    QObject::connect(&window, &QQuickWindow::frameSwapped, [] {
        std::printf("ready\n");
        std::fflush(stdout);
        std::printf("memory %.2f\n", PssMiB());
        std::fflush(stdout);
        QTimer::singleShot(0, [] { QCoreApplication::quit(); });
    });
    window.show();
    return app.exec();
}

// Child: a scene in the harness with its deal on the table; prints its memory.
int SceneMemory(const std::string& scene) {
    Harness::EnsureQt();
    Tavirone::Testing::HarnessOptions o;
    o.scene = scene;
    Harness h(o);
    h.Step(0.5);
    for (const char* start : {"singleButton", "startButton", "gameStartButton"}) {
        if (h.Press(start).empty()) break;
    }
    h.Step(3);
    h.Shot();
    std::printf("ready %.2f %zu\n", PssMiB(), h.TakeLook().cards.size());
    return 0;
}

// Child: every scene entered and left `rounds` times; prints memory after the first round and after all.
// With `async`, pictures load off the main thread as in the app, for timing the loads; without, they are all in
// memory when it is measured.
int SceneCycling(int rounds, bool async) {
    if (async) qputenv("TAVIRONE_ASYNC_IMAGES", "1");
    Harness::EnsureQt();
    Harness h(Tavirone::Testing::HarnessOptions{});
    double first = 0, firstPrivate = 0;
    std::vector<double> loads;
    for (int r = 0; r < rounds; ++r) {
        for (const auto& info : Tavirone::AppShell::Catalogue().All()) {
            if (info.name == "Clear" || info.name == "CardViewer") continue;
            QElapsedTimer t;
            t.start();
            {
                Tavirone::Engine::App::Scope scope(h.App());
                h.App().Scenes().Load(info.name);
            }
            h.Frame();
            loads.push_back(t.nsecsElapsed() / 1e6);
            if (qEnvironmentVariableIsSet("TAVIRONE_BENCH_VERBOSE"))
                std::fprintf(stderr, "load %s: %.1f ms\n", info.name.c_str(), loads.back());
            h.Step(0.1);
            h.Shot();
        }
        {
            Tavirone::Engine::App::Scope scope(h.App());
            h.App().Scenes().Load("Launcher");
        }
        h.Step(0.1);
        if (r == 0) {
            first = PssMiB();
            firstPrivate = MemoryMiB("Private");
        }
        if (qEnvironmentVariableIsSet("TAVIRONE_BENCH_VERBOSE"))
            std::fprintf(stderr, "round %d: %.2f MiB, private %.2f MiB\n", r, PssMiB(), MemoryMiB("Private"));
    }
    std::sort(loads.begin(), loads.end());
    std::printf("ready %.2f %.2f %.2f %.2f %.2f %.2f\n", first, PssMiB(), loads.empty() ? 0 : loads[loads.size() / 2],
                loads.empty() ? 0 : loads.back(), firstPrivate, MemoryMiB("Private"));
    return 0;
}

// Every card of the scene sent on a one-second move to somewhere else on the table.
template <class Cards>
void MoveAll(Cards& cards, float t) {
    for (auto* c : cards.AllCards) {
        c->ToX = std::sin(c->Uid * 0.7f + t) * 260;
        c->ToY = std::cos(c->Uid * 1.3f + t) * 420;
        cards.SetAnimation(*c, 1.0f, 0, false);
    }
}

// Child: frames with 104 cards moving: drawn (software renderer) and undrawn. A drawn frame is the app's frame
// and then the window's own redraw of what changed (layout, scene graph, software renderer, the copy to the
// screen), on the real window system when there is one.
int Frames(int argc, char** argv) {
    std::unique_ptr<QGuiApplication> qt;
    if (qEnvironmentVariableIsSet("DISPLAY")) qt = std::make_unique<QGuiApplication>(argc, argv);
    Harness::EnsureQt();
    Tavirone::Testing::HarnessOptions o;
    o.scene = "Spider";
    Harness h(o);
    h.Step(0.5);
    if (!h.Press("hardStartButton").empty()) return 1;
    h.StepUntil([&] { return h.App().Tweens().PlayingCount() == 0; });
    auto* cards = h.App().Scenes().Find("Spider")->Get<Tavirone::Spider::CardsManager>();
    if (!cards || cards->AllCards.size() != 104) return 1;
    int rendered = 0;
    QObject::connect(h.Host().Window(), &QQuickWindow::frameSwapped, [&rendered] { ++rendered; });
    std::vector<double> drawn;
    for (int i = 0; i < 120; ++i) {
        if (i % 60 == 0) {
            Tavirone::Engine::App::Scope scope(h.App());
            MoveAll(*cards, static_cast<float>(i));
        }
        QElapsedTimer t;
        t.start();
        h.Frame();
        h.Host().Render();
        if (i >= 5) drawn.push_back(t.nsecsElapsed() / 1e6);
    }
    const int renderedDrawn = rendered;
    QElapsedTimer t;
    t.start();
    const int undrawnFrames = 60 * 600;
    for (int i = 0; i < undrawnFrames; ++i) {
        if (i % 60 == 0) {
            Tavirone::Engine::App::Scope scope(h.App());
            MoveAll(*cards, static_cast<float>(i));
        }
        h.Frame();
    }
    const double wall = t.nsecsElapsed() / 1e9;
    std::sort(drawn.begin(), drawn.end());
    // The frames that the window drew: every one of the drawn ones, none of the others.
    std::printf("ready %.2f %.2f %.1f %d %d\n", drawn[drawn.size() / 2], drawn[drawn.size() * 95 / 100], 600.0 / wall,
                renderedDrawn, rendered - renderedDrawn);
    return 0;
}

struct Child {
    std::vector<double> values;  // those on the line it was waited for
    std::vector<double> memory;  // those on a "memory" line after it
    double wallMs = 0;
};

std::vector<double> ValuesOf(const QByteArray& line) {
    std::vector<double> values;
    for (auto& part : line.split(' ').mid(1))
        values.push_back(part.toDouble());
    return values;
}

Child RunChild(const QString& program, const QStringList& args, const QByteArray& waitFor = "ready") {
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer t;
    t.start();
    p.start(program, args);
    Child c;
    while (p.waitForReadyRead(30000) || p.state() == QProcess::Running) {
        while (p.canReadLine()) {
            QByteArray line = p.readLine().trimmed();
            if (line.startsWith(waitFor)) {
                c.wallMs = t.nsecsElapsed() / 1e6;
                c.values = ValuesOf(line);
                p.waitForFinished(10000);
                while (p.canReadLine()) {
                    line = p.readLine().trimmed();
                    if (line.startsWith("memory")) c.memory = ValuesOf(line);
                }
                return c;
            }
        }
        if (p.state() != QProcess::Running) break;
    }
    p.kill();
    p.waitForFinished();
    return c;
}

double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// "median (lowest-highest)" of one figure over the runs.
std::string Spread(const std::vector<double>& v, const char* unit, int decimals = 1) {
    if (v.empty()) return "no runs";
    const auto [lo, hi] = std::minmax_element(v.begin(), v.end());
    char buf[128];
    std::snprintf(buf, sizeof buf, "%.*f%s (%.*f-%.*f)", decimals, Median(v), unit, decimals, *lo, decimals, *hi);
    return buf;
}

// A row of the table; one without a target to reach leaves "met" empty.
void Row(const std::string& what, const std::string& value, const std::string& target, std::optional<bool> ok) {
    std::printf("| %-48s | %-52s | %-33s | %-3s |\n", what.c_str(), value.c_str(), target.c_str(),
                !ok   ? ""
                : *ok ? "yes"
                      : "NO");
}

void Row(const std::string& what, const std::string& value) {
    Row(what, value, "", std::nullopt);
}

std::string LoadAverage() {
    std::ifstream in("/proc/loadavg");
    std::string one, five, fifteen;
    in >> one >> five >> fifteen;
    return one + " " + five + " " + fifteen;
}

// The values of one child run `runs` times, the i-th value of each run in column i.
std::vector<std::vector<double>> Repeat(int runs, const QString& program, const QStringList& args, size_t values) {
    std::vector<std::vector<double>> columns(values);
    for (int r = 0; r < runs; ++r) {
        Child c = RunChild(program, args);
        if (c.values.size() < values) continue;
        for (size_t i = 0; i < values; ++i)
            columns[i].push_back(c.values[i]);
    }
    return columns;
}

const char* const Usage =
    "Usage: tavirone-bench [options]\n"
    "\n"
    "Run under Xvfb (or with QT_QPA_PLATFORM=offscreen); prints a table of figures, each against an empty Qt Quick\n"
    "window measured in the same run.\n"
    "\n"
    "  --runs N            runs of each measurement (default: 9)\n"
    "  --scene NAME        the game whose deal, title and memory are measured (default: Klondike)\n"
    "  --titles LIST       the games whose start into their title is timed, by scene name and separated by commas,\n"
    "                      or all (default: Klondike,Casino,SevenBridge,Napoleon)\n"
    "  --starts            only the starts, into the home screen and into the titles\n"
    "  --help              this text\n";

int Refuse(const std::string& message) {
    std::fprintf(stderr, "tavirone-bench: %s\n\n%s", message.c_str(), Usage);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 2 && std::strcmp(argv[1], "--empty-window") == 0) return EmptyWindow(argc, argv);
    if (argc >= 3 && std::strcmp(argv[1], "--scene-memory") == 0) return SceneMemory(argv[2]);
    if (argc >= 3 && std::strcmp(argv[1], "--scene-cycling") == 0)
        return SceneCycling(std::atoi(argv[2]), argc >= 4 && std::strcmp(argv[3], "--async") == 0);
    if (argc >= 2 && std::strcmp(argv[1], "--frames") == 0) return Frames(argc, argv);

    int runs = 9;
    std::string scene = "Klondike";
    std::vector<std::string> titles = {"Klondike", "Casino", "SevenBridge", "Napoleon"};
    bool startsOnly = false;
    const auto& catalogue = Tavirone::AppShell::Catalogue();
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--help" || arg == "-h") {
            std::fputs(Usage, stdout);
            return 0;
        } else if (arg == "--starts") {
            startsOnly = true;
        } else if (arg == "--runs") {
            char* end = nullptr;
            const long n = hasValue ? std::strtol(argv[i + 1], &end, 10) : 0;
            if (!hasValue || *end != 0 || n < 1 || n > 1000) return Refuse("--runs takes a number from 1 to 1000");
            runs = static_cast<int>(n);
            ++i;
        } else if (arg == "--scene") {
            if (!hasValue || !catalogue.Find(argv[i + 1])) return Refuse("--scene takes the name of a scene");
            scene = argv[++i];
        } else if (arg == "--titles") {
            if (!hasValue) return Refuse("--titles takes games' scene names or all");
            titles.clear();
            std::stringstream list(argv[++i]);
            for (std::string name; std::getline(list, name, ',');) {
                if (name == "all") {
                    for (const auto& game : Tavirone::GameCatalogue::All())
                        titles.push_back(game.scene);
                } else if (std::any_of(Tavirone::GameCatalogue::All().begin(), Tavirone::GameCatalogue::All().end(),
                                       [&](const auto& game) { return game.scene == name; })) {
                    titles.push_back(name);
                } else {
                    return Refuse("there is no game named " + name);
                }
            }
        } else {
            return Refuse("unknown option " + arg);
        }
    }
    QCoreApplication app(argc, argv);
    const QString self = QCoreApplication::applicationFilePath();
    const QString tavirone = QCoreApplication::applicationDirPath() + "/tavirone";
    const QString sceneName = QString::fromStdString(scene);

    std::printf("tavirone-bench: %d runs of each, renderer %s, platform %s, load average %s\n\n", runs,
                qgetenv("QT_QUICK_BACKEND").isEmpty() ? "software" : qgetenv("QT_QUICK_BACKEND").constData(),
                qgetenv("QT_QPA_PLATFORM").isEmpty() ? "xcb" : qgetenv("QT_QPA_PLATFORM").constData(),
                LoadAverage().c_str());
    qputenv("QT_QUICK_BACKEND", qgetenv("QT_QUICK_BACKEND").isEmpty() ? "software" : qgetenv("QT_QUICK_BACKEND"));
    std::printf("| %-48s | %-52s | %-33s | met |\n|---|---|---|---|\n", "what", "median (lowest-highest)", "to reach");

    // Starts, in turns with the empty window, until the first scene is whole: the app says so at the first frame
    // drawn once none of its pictures is still being drawn, which is the frame that shows the last of them (the
    // empty window, likewise, at its first frame). The saves are those of an earlier start, as on every start but
    // the very first.
    QTemporaryDir saves;
    struct Starts {
        std::vector<double> appMs, emptyMs, emptyPss, ratios, frames;
    };
    auto starts = [&](const QString& first) {
        auto start = [&] {
            qputenv("TAVIRONE_EXIT_WHEN_DRAWN", "1");
            Child a = RunChild(tavirone, {"--data-dir", saves.path(), "--size", "540x960", "--scene", first});
            qunsetenv("TAVIRONE_EXIT_WHEN_DRAWN");
            return a;
        };
        start();
        Starts s;
        for (int i = 0; i < runs; ++i) {
            Child e = RunChild(self, {"--empty-window"});
            Child a = start();
            if (e.memory.empty() || a.values.empty()) continue;
            s.emptyMs.push_back(e.wallMs);
            s.emptyPss.push_back(e.memory[0]);
            s.appMs.push_back(a.wallMs);
            s.ratios.push_back(a.wallMs / e.wallMs);
            s.frames.push_back(a.values[0]);
        }
        return s;
    };
    const Starts home = starts("Launcher");
    const bool firstFrameWhole = !home.frames.empty() && *std::max_element(home.frames.begin(), home.frames.end()) == 1;
    Row("start to the home screen with every picture drawn", Spread(home.ratios, " x", 2),
        "at most 1.3 x the empty window", !home.ratios.empty() && Median(home.ratios) <= 1.3);
    Row("  the app; the empty window", Spread(home.appMs, " ms", 0) + "; " + Spread(home.emptyMs, " ms", 0));
    Row("  frames drawn until then", Spread(home.frames, "", 0), "the first, on every run", firstFrameWhole);
    const std::vector<double>& emptyPss = home.emptyPss;
    for (const auto& title : titles) {
        const Starts game = starts(QString::fromStdString(title));
        Row("start to " + title + "'s title, every picture drawn",
            Spread(game.ratios, " x", 2) + "; " + Spread(game.appMs, " ms", 0) + "; " + Spread(game.emptyMs, " ms", 0));
    }

    if (startsOnly) {
        std::printf("\nload average at the end %s\n", LoadAverage().c_str());
        return 0;
    }

    auto table = Repeat(runs, self, {"--scene-memory", sceneName}, 2);
    std::vector<double> extra;
    for (double pss : table[0])
        extra.push_back(pss - Median(emptyPss));
    Row(("memory (PSS) with a " + scene + " deal, over the empty window").c_str(), Spread(extra, " MiB"),
        "at most the empty window + 20 MiB", !extra.empty() && Median(extra) <= 20);
    Row("  the app; the empty window", Spread(table[0], " MiB") + "; " + Spread(emptyPss, " MiB"));

    // PSS also moves with what else runs: the pages this process alone holds are shown beside it.
    auto cycle = Repeat(runs, self, {"--scene-cycling", "20"}, 6);
    std::vector<double> growth, privateGrowth;
    for (size_t i = 0; i < cycle[0].size(); ++i) {
        growth.push_back((cycle[1][i] - cycle[0][i]) / cycle[0][i] * 100);
        privateGrowth.push_back((cycle[5][i] - cycle[4][i]) / cycle[4][i] * 100);
    }
    Row("memory (PSS) after every scene 20 times, against once", Spread(growth, " %"), "within 5 %",
        !growth.empty() && std::abs(Median(growth)) <= 5);
    Row("  after once; after 20 times", Spread(cycle[0], " MiB") + "; " + Spread(cycle[1], " MiB"));
    Row("  its private pages", Spread(privateGrowth, " %") + ": " + Spread(cycle[4], " MiB"));

    // Scene loads with pictures off the main thread, as the app draws them; the first run after a build fills the
    // layouts' disk cache, as the app's first start does.
    RunChild(self, {"--scene-cycling", "1", "--async"});
    auto loads = Repeat(runs, self, {"--scene-cycling", "3", "--async"}, 4);
    Row("loading a scene: median; slowest", Spread(loads[2], " ms") + "; " + Spread(loads[3], " ms"), "under 100 ms",
        !loads[3].empty() && Median(loads[3]) < 100);

    auto frames = Repeat(runs, self, {"--frames"}, 5);
    bool allDrawn = !frames[3].empty(), noneUndrawn = true;
    for (size_t i = 0; i < frames[3].size(); ++i) {
        allDrawn = allDrawn && frames[3][i] >= 120;
        noneUndrawn = noneUndrawn && frames[4][i] == 0;
    }
    Row("a frame with Spider's 104 cards moving: median", Spread(frames[0], " ms", 2), "under 8 ms",
        allDrawn && Median(frames[0]) < 8);
    Row("  the 95th percentile of a run", Spread(frames[1], " ms", 2), "", allDrawn);
    Row("undrawn play in the harness", Spread(frames[2], " x real time", 0), "at least 500 x real time",
        noneUndrawn && !frames[2].empty() && *std::min_element(frames[2].begin(), frames[2].end()) >= 500);

    std::vector<double> idleFrames, idleCpu;
    for (int i = 0; i < runs; ++i) {
        QTemporaryDir dir;
        qputenv("TAVIRONE_BENCH_IDLE", "13");
        Child idle = RunChild(tavirone, {"--data-dir", dir.path(), "--size", "540x960", "--scene", sceneName});
        qunsetenv("TAVIRONE_BENCH_IDLE");
        if (idle.values.size() < 3) continue;
        idleFrames.push_back(idle.values[0]);
        idleCpu.push_back(idle.values[1] / idle.values[2] * 100);
    }
    Row(("idle at the " + scene + " title for 10 s").c_str(),
        Spread(idleFrames, " frames drawn", 0) + "; " + Spread(idleCpu, " % of a core", 2),
        "nothing redrawn, at most 0.5 %",
        !idleFrames.empty() && *std::max_element(idleFrames.begin(), idleFrames.end()) == 0 && Median(idleCpu) <= 0.5);
    std::printf("\nload average at the end %s\n", LoadAverage().c_str());
    return 0;
}
