#pragma once
// One app on Qt: its window (real or offscreen), its QML scenes and the services behind the engine. The app's
// main() runs it on the real clock; the harness steps it by hand.

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <map>
#include <memory>
#include <string>
#include <thread>

#include "engine/app.h"
#include "platform/image_cache.h"
#include "platform/qt_services.h"

class QQmlComponent;
class QQmlContext;
class QQmlEngine;
class QQuickItem;
class QQuickWindow;

namespace Tavirone::Platform {

class SpriteLayer;
class QmlControlBackend;

struct HostOptions {
    QString dataRoot;     // the installed data: qml/, CardSet/, terms/, ...
    std::string saveDir;  // profile.json and preferences.json
    std::string language = "en";
    uint32_t seed = 1;
    std::map<std::string, std::string> settings;
    bool offscreen = false;          // the harness: recording services, stepped clock
    std::string firstScene;          // its layout is compiled while the window is made
    QString pictureCacheDir;         // where drawn pictures are kept for the next start; none when empty
    int width = 640, height = 1136;  // window size in logical pixels
};

// What the window's start would otherwise wait for on the main thread, begun on threads of their own while the
// window and the first scene are made: the system's fonts, which the first text needs, and the desktop's session
// bus, which Qt's accessibility bridge connects to when the first item takes its size. Made after the
// QGuiApplication, gone before it.
class StartWarmUp {
  public:
    StartWarmUp();
    ~StartWarmUp();
    StartWarmUp(const StartWarmUp&) = delete;
    StartWarmUp& operator=(const StartWarmUp&) = delete;

  private:
    std::thread _fonts;
    std::thread _bus;
};

class Host : public QObject, private Engine::IPresenter {
    Q_OBJECT
  public:
    Host(const Engine::SceneRegistry& registry, HostOptions options);
    ~Host() override;

    Engine::App& App() { return *_app; }
    QQuickWindow* Window() const { return _window; }
    QQuickItem* Shell() const { return _shell; }
    QQuickItem* SceneRoot(const Engine::Scene& scene) const;
    QmlControlBackend* Backend(const Engine::Scene& scene) const;
    ImageCache& Images() { return _images; }
    const FileResources& Resources() const { return _resources; }
    RecordingSound* Recorder() { return _recordingSound.get(); }
    RecordingLinks* LinkRecorder() { return _recordingLinks.get(); }
    FixedDate* Clock() { return _fixedDate.get(); }
    float PixelsPerUnit() const { return _pixelsPerUnit; }

    // The real clock: frames at 60 per second, fewer while nothing moves, and at once on any input. The window's
    // first frame waits for the first scene's pictures that it shows.
    void Run();
    // The QML pictures that would show in the window and are still being drawn off the main thread.
    int PicturesPending() const;
    // One frame of the stepped clock.
    void Step(double seconds);
    // Lays the stage out for the window's current size.
    void Relayout();
    // Whether a point of the window lies on something that takes touches away from the table.
    bool IsOverControl(QPointF windowPos) const;
    // Shows a short notice at the bottom of the screen for a few seconds of the frame clock.
    void Notify(const QString& text);

    // Asks for a frame soon: a network report came in.
    void Wake();

    // Draws the window into an image (the harness and screenshots).
    QImage Grab();
    // The stepped clock draws nothing by itself: the window's own redraws wait until asked for, so that undrawn
    // play costs no drawing. Render() lays out and draws what changed since, as the window would have.
    void Render();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    std::unique_ptr<Engine::IControlBackend> Attach(Engine::Scene& scene, const Engine::SceneInfo& info,
                                                    std::string& error) override;
    void Detach(Engine::Scene& scene) override;
    void SetFade(float alpha) override;
    void Present() override;
    void Tick();
    void WatchForBenchmark();
    // Takes in the pictures drawn off the main thread until none is left, for at most PictureWaitMs: one that
    // never came must not keep the window from being drawn.
    void WaitForPictures();
    static constexpr int PictureWaitMs = 2000;

    HostOptions _options;
    FileResources _resources;
    ImageCache _images;
    std::unique_ptr<QtSound> _sound;
    std::unique_ptr<RecordingSound> _recordingSound;
    std::unique_ptr<DesktopLinks> _links;
    std::unique_ptr<RecordingLinks> _recordingLinks;
    std::unique_ptr<SystemDate> _date;
    std::unique_ptr<FixedDate> _fixedDate;
    std::shared_ptr<QQmlEngine> _engine;
    QQmlComponent* _preloaded = nullptr;
    QQuickWindow* _window = nullptr;
    QQuickItem* _shell = nullptr;
    QQuickItem* _stage = nullptr;
    QQuickItem* _fade = nullptr;
    struct Attached {
        QPointer<QQuickItem> root;
        SpriteLayer* sprites = nullptr;
        QmlControlBackend* backend = nullptr;
        QQmlContext* context = nullptr;
    };
    std::map<const Engine::Scene*, Attached> _attached;
    float _pixelsPerUnit = 1;
    std::unique_ptr<Engine::App> _app;
    QTimer _timer;
    QTimer _trimTimer;
    QElapsedTimer _clock;
    double _lastTick = 0;
    double _idleSince = -1;
    bool _traceFrames = false;
    double _lastTrace = 0;
    bool _rendering = false;
    int _zCounter = 0;
    QPointer<QQuickItem> _notice;  // the notice's line, once one was shown
    double _noticeSince = -1;      // when the notice showing was shown, else -1
    void FadeNotice();
};

}  // namespace Tavirone::Platform
