#include "platform/host.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QThread>
#include <QTouchEvent>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <utility>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/log.h"
#include "platform/picture_provider.h"
#include "platform/qml_controls.h"
#include "platform/sprite_layer.h"
#include "platform/stepped_animation.h"
#include "platform/terms_bridge.h"

namespace Tavirone::Platform {

namespace {

// The sprites' images: two or three sizes of a deck of faces and backs.
constexpr qint64 SpriteCacheBytes = 24ll << 20;

std::shared_ptr<QQmlEngine> SharedEngine(const QString& dataRoot, const QString& pictureCacheDir) {
    static std::weak_ptr<QQmlEngine> shared;
    if (auto e = shared.lock()) return e;
    static bool registered = false;
    if (!registered) {
        qmlRegisterType<SpriteLayer>("Tavirone.Platform", 1, 0, "SpriteLayer");
        registered = true;
    }
    auto engine = std::make_shared<QQmlEngine>();
    engine->addImportPath(dataRoot + "/qml");
    engine->addImageProvider("tavirone", new PictureProvider(dataRoot));
    engine->addImageProvider("tavirone-async", new AsyncPictureProvider(dataRoot, pictureCacheDir));
    engine->setOutputWarningsToStandardError(false);
    QObject::connect(engine.get(), &QQmlEngine::warnings, [](const QList<QQmlError>& warnings) {
        for (const auto& w : warnings)
            Engine::Log::Warning("QML: " + w.toString().toStdString());
    });
    shared = engine;
    return engine;
}

}  // namespace

// The bus is connected once for the whole program; where there is none, the attempt (on X11, an autolaunch) is
// made here, and the bridge finds it made.
StartWarmUp::StartWarmUp() : _fonts([] { QFontDatabase::families(); }), _bus([] { QDBusConnection::sessionBus(); }) {}

StartWarmUp::~StartWarmUp() {
    _fonts.join();
    _bus.join();
}

namespace {

// The faces of the theme (ui/Tavirone/Ui/Theme.qml) that the home screen and the title screens set most of their
// texts in. Qt keeps a face's loaded fonts for the thread that loaded them, so this runs on the main thread, while
// it would otherwise only wait for the type loader's thread; the first scene's texts then find them loaded.
void WarmUpFaces() {
    struct Face {
        int pixels;
        QFont::Weight weight;
    };
    for (Face face :
         {Face{32, QFont::Bold}, Face{26, QFont::DemiBold}, Face{26, QFont::Normal}, Face{22, QFont::DemiBold}}) {
        QFont font(QStringLiteral("M PLUS 1"));
        font.setPixelSize(face.pixels);
        font.setWeight(face.weight);
        QFontMetricsF(font).height();
    }
}

}  // namespace

Host::Host(const Engine::SceneRegistry& registry, HostOptions options)
    : _options(std::move(options)), _resources(_options.dataRoot), _images(_resources, SpriteCacheBytes) {
    Engine::PlatformServices services;
    if (_options.offscreen) {
        _recordingSound = std::make_unique<RecordingSound>(_resources);
        _recordingLinks = std::make_unique<RecordingLinks>();
        _fixedDate = std::make_unique<FixedDate>();
        services.sound = _recordingSound.get();
        services.links = _recordingLinks.get();
        services.date = _fixedDate.get();
    } else {
        _sound = std::make_unique<QtSound>(_resources);
        _links = std::make_unique<DesktopLinks>();
        _date = std::make_unique<SystemDate>();
        services.sound = _sound.get();
        services.links = _links.get();
        services.date = _date.get();
    }
    services.resources = &_resources;
    services.presenter = this;

    if (_options.offscreen) {
        SteppedAnimationDriver::Instance();
        // Qt Quick holds a finger's moves back until the next drawn frame. Offscreen, a frame is drawn only when
        // someone looks, so lists would see a drag only as its end and never scroll: let the moves through as
        // they come. Read when the first window is made.
        qputenv("QML_NO_TOUCH_COMPRESSION", "1");
    }
    DrawPicturesAgain();  // an earlier window's end stopped them
    _engine = SharedEngine(_options.dataRoot, _options.pictureCacheDir);
    // The type loader's thread compiles the shell's and the first scene's layouts (and imports Qt Quick) while
    // this one makes the window and the app; making them then finds them done.
    const QUrl shellUrl = QUrl::fromLocalFile(_options.dataRoot + "/qml/Shell.qml");
    auto* shellLoading = new QQmlComponent(_engine.get(), shellUrl, QQmlComponent::Asynchronous, this);
    if (const auto* first = registry.Find(_options.firstScene)) {
        _preloaded = new QQmlComponent(
            _engine.get(), QUrl::fromLocalFile(_options.dataRoot + "/qml/" + QString::fromStdString(first->qml)),
            QQmlComponent::Asynchronous, this);
    }
    _window = new QQuickWindow();
    _window->setTitle("Tavirone");
    _window->setColor(QColor("#0B3524"));
    _window->resize(_options.width, _options.height);
    _window->setMinimumSize(QSize(240, 320));

    Engine::AppOptions appOptions;
    appOptions.dataDir = _options.saveDir;
    appOptions.language = _options.language;
    appOptions.seed = _options.seed;
    appOptions.settings = _options.settings;
    _app = std::make_unique<Engine::App>(services, registry, appOptions);
    _app->OnSaveFailure(
        [this](const std::string&) { Notify(QString::fromStdString(_app->Texts().Text("SaveFailed"))); });
    // Nothing is drawn before the event loop runs, by which time the first scene and its pictures are there (Run).
    _window->show();
    WarmUpFaces();

    // Items join the window before their bindings run, so that pictures and texts are made once, for the window
    // they show in.
    QQmlComponent shell(_engine.get(), shellUrl);
    delete shellLoading;
    QObject* created = shell.beginCreate(_engine->rootContext());
    _shell = qobject_cast<QQuickItem*>(created);
    if (_shell) {
        _shell->setParentItem(_window->contentItem());
        _shell->setSize(QSizeF(_options.width, _options.height));
    }
    if (created) shell.completeCreate();
    if (!_shell) {
        Engine::Log::Error("Shell.qml: " + shell.errorString().toStdString());
        delete created;
        _shell = new QQuickItem();
        _shell->setParentItem(_window->contentItem());
    }
    _stage = qobject_cast<QQuickItem*>(FindDescendant(_shell, "stage"));
    _fade = qobject_cast<QQuickItem*>(FindDescendant(_shell, "fade"));
    if (!_stage) _stage = _shell;

    _trimTimer.setSingleShot(true);
    _trimTimer.setInterval(0);
    connect(&_trimTimer, &QTimer::timeout, this, [this] {
        _engine->collectGarbage();  // what the scene's scripts held
#ifdef __GLIBC__
        malloc_trim(0);
#endif
    });

    _window->installEventFilter(this);
    connect(_window, &QWindow::widthChanged, this, [this] { Relayout(); });
    connect(_window, &QWindow::heightChanged, this, [this] { Relayout(); });
    Relayout();
}

Host::~Host() {
    _timer.stop();
    {
        Engine::App::Scope scope(*_app);
        _app.reset();
    }
    for (auto& [_, a] : _attached)
        delete a.root.data();
    _attached.clear();
    delete _shell;
    delete _window;
    // The shared engine may outlive this window, and the program may end soon after: no picture is left being
    // drawn for it, and none that Qt Quick still asks for is drawn after.
    StopDrawingPictures();
}

QQuickItem* Host::SceneRoot(const Engine::Scene& scene) const {
    auto it = _attached.find(&scene);
    return it == _attached.end() ? nullptr : it->second.root.data();
}

QmlControlBackend* Host::Backend(const Engine::Scene& scene) const {
    auto it = _attached.find(&scene);
    return it == _attached.end() ? nullptr : it->second.backend;
}

void Host::Relayout() {
    const float w = static_cast<float>(std::max(1, _window->width()));
    const float h = static_cast<float>(std::max(1, _window->height()));
    Engine::ScreenFit fit = Engine::ScreenFit::For(w, h);
    if (_app) _app->Touches().Fit() = fit;
    _pixelsPerUnit = fit.scale;
    _shell->setSize(QSizeF(w, h));
    const double stageHeight = fit.halfHeight * 2;
    _stage->setSize(QSizeF(Engine::DesignWidth, stageHeight));
    _stage->setTransformOrigin(QQuickItem::TopLeft);
    _stage->setScale(fit.scale);
    _stage->setPosition(QPointF((w - Engine::DesignWidth * fit.scale) / 2, (h - stageHeight * fit.scale) / 2));
    _shell->setProperty("pixelsPerUnit", fit.scale * _window->effectiveDevicePixelRatio());
    for (auto& [_, a] : _attached)
        if (a.sprites) a.sprites->Refresh(_pixelsPerUnit);
}

std::unique_ptr<Engine::IControlBackend> Host::Attach(Engine::Scene& scene, const Engine::SceneInfo& info,
                                                      std::string& error) {
    QQmlComponent component(_engine.get(),
                            QUrl::fromLocalFile(_options.dataRoot + "/qml/" + QString::fromStdString(info.qml)));
    if (component.isError()) {
        error = component.errorString().toStdString();
        return nullptr;
    }
    auto* context = new QQmlContext(_engine->rootContext());
    context->setContextProperty("terms", new TermsBridge(_app->Texts(), context));
    // The window's frame around the stage, for what must reach beyond the scene (ui/Tavirone/Ui/BesideStage.qml).
    context->setContextProperty("windowShell", _shell);
    context->setContextProperty("asyncPictures",
                                !_options.offscreen || qEnvironmentVariableIsSet("TAVIRONE_ASYNC_IMAGES"));
    QObject* object = component.beginCreate(context);
    auto* root = qobject_cast<QQuickItem*>(object);
    if (root) {
        root->setParentItem(_stage);
        root->setZ(++_zCounter);
        root->setSize(_stage->size());
    }
    if (object) component.completeCreate();
    if (!root) {
        error = component.errorString().toStdString();
        if (error.empty()) error = info.qml + " is not an item";
        delete object;
        delete context;
        return nullptr;
    }
    context->setParent(root);
    connect(_stage, &QQuickItem::heightChanged, root, [root, this] { root->setSize(_stage->size()); });
    Attached a;
    a.root = root;
    a.context = context;
    a.sprites = qobject_cast<SpriteLayer*>(FindDescendant(root, "sprites"));
    if (a.sprites) a.sprites->Bind(&scene.Sprites(), &_images, _pixelsPerUnit);
    delete std::exchange(_preloaded, nullptr);
    auto backend = std::make_unique<QmlControlBackend>(root, context, [this, s = &scene](Engine::ControlEvent e) {
        if (_attached.count(s) && s->HasControls()) s->Controls().Queue(std::move(e));
        Wake();
    });
    a.backend = backend.get();
    _attached[&scene] = a;
    if (qEnvironmentVariableIsSet("TAVIRONE_TRACE_SCENES"))
        std::fprintf(stderr, "tavirone: scene %s\n", scene.Name().c_str());
    return backend;
}

void Host::Detach(Engine::Scene& scene) {
    auto it = _attached.find(&scene);
    if (it == _attached.end()) return;
    QQuickItem* root = it->second.root.data();
    _attached.erase(it);
    if (root) {
        root->setParentItem(nullptr);
        root->setVisible(false);
        // A scene leaves free memory all over the heap; once it is gone, the pages that hold nothing go back
        // to the system, so that going from scene to scene does not make the app grow.
        connect(root, &QObject::destroyed, this, [this] { _trimTimer.start(); });
        root->deleteLater();
    }
}

void Host::SetFade(float alpha) {
    if (_fade) _fade->setOpacity(alpha);
}

void Host::Present() {
    for (auto& [_, a] : _attached)
        if (a.sprites) a.sprites->Refresh(_pixelsPerUnit);
}

namespace {
double OwnCpuSeconds() {
    std::FILE* f = std::fopen("/proc/self/stat", "r");
    if (!f) return 0;
    char buf[1024];
    size_t n = std::fread(buf, 1, sizeof buf - 1, f);
    std::fclose(f);
    buf[n] = 0;
    const char* p = std::strrchr(buf, ')');
    unsigned long utime = 0, stime = 0;
    if (p) std::sscanf(p + 2, "%*c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %lu %lu", &utime, &stime);
    return (utime + stime) / 100.0;
}
}  // namespace

namespace {

// The pictures under an item that are still being drawn and would show in the window: one in a list below its
// edge, or in a closed dialog, is not waited for. Qt Quick's images (QQuickImageBase) are known by their class
// name and read through their properties, as their C++ type is not public.
constexpr int PictureLoading = 2;  // QQuickImageBase::Loading

void PendingPictures(QQuickItem* item, QList<QQuickItem*>& out) {
    if (item->inherits("QQuickImageBase") && item->property("status").toInt() == PictureLoading && ShowsInWindow(item))
        out.append(item);
    for (QQuickItem* child : item->childItems())
        PendingPictures(child, out);
}

}  // namespace

int Host::PicturesPending() const {
    QList<QQuickItem*> pending;
    PendingPictures(_window->contentItem(), pending);
    return static_cast<int>(pending.size());
}

void Host::WaitForPictures() {
    QElapsedTimer waited;
    waited.start();
    while (PicturesPending() > 0 && !waited.hasExpired(PictureWaitMs)) {
        QThread::usleep(500);
        QCoreApplication::sendPostedEvents();
    }
}

void Host::WatchForBenchmark() {
    // For tools/bench: the first frame with the first scene whole, every picture drawn (the number of frames drawn
    // until then beside it), or the cost of standing still.
    if (qEnvironmentVariableIsSet("TAVIRONE_EXIT_WHEN_DRAWN")) {
        connect(_window, &QQuickWindow::frameSwapped, this, [this, told = false, frames = 0]() mutable {
            ++frames;
            if (told || _app->Scenes().Loaded().empty() || PicturesPending() > 0) return;
            told = true;  // a frame may still come before the quit
            std::printf("ready %d\n", frames);
            std::fflush(stdout);
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        });
    }
    const int idle = qEnvironmentVariableIntValue("TAVIRONE_BENCH_IDLE");
    if (idle > 3) {
        auto* frames = new int(0);
        connect(_window, &QQuickWindow::frameSwapped, this, [frames] { ++*frames; });
        QTimer::singleShot(3000, this, [this, frames, idle] {
            const int framesBefore = *frames;
            const double cpuBefore = OwnCpuSeconds();
            QTimer::singleShot((idle - 3) * 1000, this, [frames, framesBefore, cpuBefore, idle] {
                std::printf("ready %d %.3f %d\n", *frames - framesBefore, OwnCpuSeconds() - cpuBefore, idle - 3);
                std::fflush(stdout);
                QTimer::singleShot(0, qApp, &QCoreApplication::quit);
            });
        });
    }
}

void Host::Run() {
    // The first scene's pictures are drawn by other threads while the window maps. Their results are taken in
    // before the event loop runs, and with it the window's first frame, so that this frame shows them all.
    WaitForPictures();
    WatchForBenchmark();
    _traceFrames = qEnvironmentVariableIsSet("TAVIRONE_TRACE_FRAMES");
    _clock.start();
    _lastTick = 0;
    _timer.setTimerType(Qt::PreciseTimer);
    _timer.setInterval(16);
    connect(&_timer, &QTimer::timeout, this, &Host::Tick, Qt::UniqueConnection);
    _timer.start();
}

void Host::Tick() {
    const double now = _clock.elapsed() / 1000.0;
    const double dt = std::clamp(now - _lastTick, 0.0, 0.1);
    _lastTick = now;
    _app->Frame(dt);
    FadeNotice();
    if (_traceFrames && now - _lastTrace >= 1.0) {
        // For tools/window-check: the frames go on while the window is hidden, as an online game needs.
        _lastTrace = now;
        std::fprintf(stderr, "tavirone: frame %llu, window %s\n", static_cast<unsigned long long>(_app->FrameCount()),
                     _window->isExposed() ? "shown" : "hidden");
    }
    // Nothing ticks fast while nothing moves: after a second of stillness, ten frames a second.
    if (_app->IsIdle() && _noticeSince < 0) {
        if (_idleSince < 0) _idleSince = now;
        if (now - _idleSince > 1.0 && _timer.interval() != 100) _timer.setInterval(100);
    } else {
        _idleSince = -1;
        if (_timer.interval() != 16) _timer.setInterval(16);
    }
}

void Host::Wake() {
    _idleSince = -1;
    if (_timer.isActive() && _timer.interval() != 16) {
        _timer.setInterval(16);
        QTimer::singleShot(0, this, &Host::Tick);
    }
}

void Host::Step(double seconds) {
    _app->Frame(seconds);
    FadeNotice();
    SteppedAnimationDriver::Instance().AdvanceBy(seconds);
}

bool Host::IsOverControl(QPointF windowPos) const {
    std::function<bool(QQuickItem*)> visit = [&](QQuickItem* item) -> bool {
        if (!item->isVisible() || item->opacity() <= 0.001) return false;
        for (QQuickItem* child : item->childItems())
            if (visit(child)) return true;
        if (!item->property("isControl").toBool()) return false;
        return item->contains(item->mapFromScene(windowPos));
    };
    return visit(_window->contentItem());
}

bool Host::eventFilter(QObject* watched, QEvent* event) {
    if (watched != _window) return QObject::eventFilter(watched, event);
    if (event->type() == QEvent::UpdateRequest && _options.offscreen && !_rendering) return true;
    auto queue = [this](Engine::TouchPhase phase, QPointF p) {
        _app->Touches().Queue({phase, {static_cast<float>(p.x()), static_cast<float>(p.y())}, IsOverControl(p)});
        Wake();
    };
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::MouseButtonRelease: {
            auto* m = static_cast<QMouseEvent*>(event);
            if (m->source() != Qt::MouseEventNotSynthesized) break;  // already seen as a touch
            if (event->type() == QEvent::MouseMove) {
                if (m->buttons() & Qt::LeftButton) queue(Engine::TouchPhase::Moved, m->scenePosition());
            } else if (m->button() == Qt::LeftButton) {
                queue(
                    event->type() == QEvent::MouseButtonRelease ? Engine::TouchPhase::Ended : Engine::TouchPhase::Began,
                    m->scenePosition());
            }
            break;
        }
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TouchCancel: {
            auto* t = static_cast<QTouchEvent*>(event);
            if (t->points().isEmpty()) {
                if (event->type() == QEvent::TouchCancel) queue(Engine::TouchPhase::Canceled, {});
                break;
            }
            const QEventPoint& p = t->points().first();
            Engine::TouchPhase phase = Engine::TouchPhase::Moved;
            if (event->type() == QEvent::TouchCancel)
                phase = Engine::TouchPhase::Canceled;
            else if (p.state() == QEventPoint::Pressed)
                phase = Engine::TouchPhase::Began;
            else if (p.state() == QEventPoint::Released)
                phase = Engine::TouchPhase::Ended;
            else if (p.state() == QEventPoint::Stationary)
                break;
            queue(phase, p.scenePosition());
            break;
        }
        default:
            break;
    }
    return false;
}

void Host::Notify(const QString& text) {
    QVariant line;
    QMetaObject::invokeMethod(_shell, "notify", Q_RETURN_ARG(QVariant, line), Q_ARG(QVariant, text));
    _notice = line.value<QQuickItem*>();
    _noticeSince = _app->Time();
    Wake();
}

// The notice fades in, stands and fades out on the frame clock, as the table does: what a look or a screenshot
// shows depends on the frames run, not on the machine's speed.
void Host::FadeNotice() {
    if (!_notice || _noticeSince < 0) return;
    constexpr double In = 0.15, Stand = 3.5, Out = 0.4;
    const double t = _app->Time() - _noticeSince;
    double opacity = 0;
    if (t < In)
        opacity = t / In;
    else if (t < In + Stand)
        opacity = 1;
    else if (t < In + Stand + Out)
        opacity = (In + Stand + Out - t) / Out;
    else
        _noticeSince = -1;
    _notice->setOpacity(opacity);
}

QImage Host::Grab() {
    Present();
    return _window->grabWindow();
}

void Host::Render() {
    Present();
    if (!_options.offscreen) return;
    _rendering = true;
    QEvent request(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(_window, &request);
    _rendering = false;
}

}  // namespace Tavirone::Platform
