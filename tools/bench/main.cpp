// tavirone-bench: the app's speed and memory as ratios to an empty Qt Quick window measured in the same run, with
// the same renderer. Run it under Xvfb (or with QT_QPA_PLATFORM=offscreen); every figure comes from this run.
//
//     build/release/bin/tavirone-bench [--runs N] [--scene Klondike]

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
#include <sstream>
#include <string>
#include <vector>

#include "app/catalogue.h"
#include "engine/app.h"
#include "games/spider/spider.h"
#include "platform/host.h"
#include "tests/harness.h"

namespace {

using Tavirone::Testing::Harness;

double PssMiB() {
    std::ifstream in("/proc/self/smaps_rollup");
    std::string key;
    long kb = 0;
    while (in >> key) {
        if (key == "Pss:") {
            in >> kb;
            return kb / 1024.0;
        }
        in.ignore(1 << 20, '\n');
    }
    return 0;
}

// Child: an empty Qt Quick window, its root item made by a QML engine as any Qt Quick app's is; prints
// "ready <pss>" after its first frame.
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
        std::printf("ready %.2f\n", PssMiB());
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
    double first = 0;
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
        if (r == 0) first = PssMiB();
        if (qEnvironmentVariableIsSet("TAVIRONE_BENCH_VERBOSE"))
            std::fprintf(stderr, "round %d: %.2f MiB\n", r, PssMiB());
    }
    std::sort(loads.begin(), loads.end());
    std::printf("ready %.2f %.2f %.2f %.2f\n", first, PssMiB(), loads.empty() ? 0 : loads[loads.size() / 2],
                loads.empty() ? 0 : loads.back());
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
    std::vector<double> values;
    double wallMs = 0;
};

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
                for (auto& part : line.split(' ').mid(1))
                    c.values.push_back(part.toDouble());
                p.waitForFinished(10000);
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

void Row(const char* what, const std::string& value, const std::string& target, bool ok) {
    std::printf("| %-52s | %-26s | %-30s | %s |\n", what, value.c_str(), target.c_str(), ok ? "yes" : "NO");
}

std::string F(const char* fmt, double a, double b = 0, double c = 0) {
    char buf[128];
    std::snprintf(buf, sizeof buf, fmt, a, b, c);
    return buf;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 2 && std::strcmp(argv[1], "--empty-window") == 0) return EmptyWindow(argc, argv);
    if (argc >= 3 && std::strcmp(argv[1], "--scene-memory") == 0) return SceneMemory(argv[2]);
    if (argc >= 3 && std::strcmp(argv[1], "--scene-cycling") == 0)
        return SceneCycling(std::atoi(argv[2]), argc >= 4 && std::strcmp(argv[3], "--async") == 0);
    if (argc >= 2 && std::strcmp(argv[1], "--frames") == 0) return Frames(argc, argv);

    int runs = 5;
    std::string scene = "Klondike";
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--runs") == 0)
            runs = std::max(1, std::atoi(argv[++i]));
        else if (std::strcmp(argv[i], "--scene") == 0)
            scene = argv[++i];
    }
    QCoreApplication app(argc, argv);
    if (!Tavirone::AppShell::Catalogue().Find(scene)) scene = "Launcher";
    const QString self = QCoreApplication::applicationFilePath();
    const QString tavirone = QCoreApplication::applicationDirPath() + "/tavirone";

    std::printf("tavirone-bench: %d runs, renderer %s, platform %s, scene %s\n\n", runs,
                qgetenv("QT_QUICK_BACKEND").isEmpty() ? "software" : qgetenv("QT_QUICK_BACKEND").constData(),
                qgetenv("QT_QPA_PLATFORM").isEmpty() ? "xcb" : qgetenv("QT_QPA_PLATFORM").constData(), scene.c_str());
    qputenv("QT_QUICK_BACKEND", qgetenv("QT_QUICK_BACKEND").isEmpty() ? "software" : qgetenv("QT_QUICK_BACKEND"));
    std::printf("| %-52s | %-26s | %-30s | met |\n|---|---|---|---|\n", "what", "measured", "to reach");

    // Start to the first frame.
    std::vector<double> emptyMs, appMs, emptyPss;
    for (int i = 0; i < runs; ++i) {
        Child e = RunChild(self, {"--empty-window"});
        emptyMs.push_back(e.wallMs);
        if (!e.values.empty()) emptyPss.push_back(e.values[0]);
        QTemporaryDir dir;
        qputenv("TAVIRONE_EXIT_AFTER_FIRST_FRAME", "1");
        Child a = RunChild(tavirone, {"--data-dir", dir.path(), "--size", "540x960"});
        qunsetenv("TAVIRONE_EXIT_AFTER_FIRST_FRAME");
        appMs.push_back(a.wallMs);
    }
    const double startRatio = Median(appMs) / std::max(1.0, Median(emptyMs));
    Row("start to the home screen's first frame",
        F("%.0f ms / %.0f ms = %.2f x", Median(appMs), Median(emptyMs), startRatio), "at most 1.3 x the empty window",
        startRatio <= 1.3);

    Child table = RunChild(self, {"--scene-memory", QString::fromStdString(scene)});
    const double tablePss = table.values.empty() ? 0 : table.values[0];
    const double extra = tablePss - Median(emptyPss);
    Row(("memory (PSS) with a " + scene + " deal on the table").c_str(),
        F("%.1f MiB, empty %.1f: +%.1f MiB", tablePss, Median(emptyPss), extra), "at most the empty window + 20 MiB",
        tablePss > 0 && extra <= 20);

    Child cycle = RunChild(self, {"--scene-cycling", "20"});
    if (cycle.values.size() >= 4) {
        const double growth = (cycle.values[1] - cycle.values[0]) / cycle.values[0] * 100;
        Row("memory after every scene 20 times, against once",
            F("%.1f -> %.1f MiB (%+.1f %%)", cycle.values[0], cycle.values[1], growth), "within 5 %",
            std::abs(growth) <= 5);
    }
    // Scene loads with pictures off the main thread, as the app draws them; the first run after a build fills the
    // layouts' disk cache, as the app's first start does.
    RunChild(self, {"--scene-cycling", "1", "--async"});
    Child loads = RunChild(self, {"--scene-cycling", "3", "--async"});
    if (loads.values.size() >= 4)
        Row("loading a scene (median, slowest)", F("%.1f ms, %.1f ms", loads.values[2], loads.values[3]),
            "under 100 ms", loads.values[3] < 100);
    Child frames = RunChild(self, {"--frames"});
    if (frames.values.size() >= 3) {
        Row("a frame with 104 cards moving, software renderer",
            F("median %.2f ms, 95th %.2f ms", frames.values[0], frames.values[1]), "under 8 ms", frames.values[1] < 8);
        Row("undrawn play in the harness", F("%.0f x real time", frames.values[2]), "at least 500 x real time",
            frames.values[2] >= 500);
    }

    {
        QTemporaryDir dir;
        qputenv("TAVIRONE_BENCH_IDLE", "13");
        Child idle = RunChild(
            tavirone, {"--data-dir", dir.path(), "--size", "540x960", "--scene", QString::fromStdString(scene)});
        qunsetenv("TAVIRONE_BENCH_IDLE");
        if (idle.values.size() >= 3) {
            const double percent = idle.values[1] / idle.values[2] * 100;
            Row(("idle at the " + scene + " title for 10 s").c_str(),
                F("%.0f frames drawn, %.2f %% of a core", idle.values[0], percent), "nothing redrawn, at most 0.5 %",
                idle.values[0] == 0 && percent <= 0.5);
        }
    }
    return 0;
}
