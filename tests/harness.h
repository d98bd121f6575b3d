#pragma once
// The real app with its real scenes, offscreen, on a clock that moves only when told to. The tests, the driver
// and the screenshot tool all play the app through it, by touches on the window.

#include <QEvent>
#include <QImage>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/app.h"
#include "engine/geometry.h"
#include "rooms/connection.h"

namespace Tavirone::Platform {
class Host;
}

namespace Tavirone::Testing {

struct HarnessOptions {
    std::string scene = "Launcher";
    uint32_t seed = 1;
    std::string dataDir;  // saves; a fresh temporary folder when empty
    std::string language = "en";
    int width = 640, height = 1136;
    std::string rooms;                                // the rooms service address, when not the default
    Rooms::ConnectionFactory roomsFactory;            // the app's rooms connections; a WebSocket when empty
    const Engine::SceneRegistry* registry = nullptr;  // the app\'s catalogue when null
};

struct LookControl {
    std::string name, kind, text;
    bool enabled = false;
    double rect[4] = {};
};
struct LookText {
    std::string name, text;
    double size = 0;
    bool clipped = false;
    double rect[4] = {};
};
struct LookCard {
    int uid = -1;
    std::string id;
    bool faceUp = false, selected = false, greyed = false;
    double rect[4] = {};
};
struct LookCell {
    std::string name;
    double rect[4] = {};
};
struct Look {
    double time = 0;
    std::vector<std::string> scenes;
    std::string state;
    bool tweening = false;
    std::vector<std::string> dialogs;
    std::vector<LookControl> controls;
    std::vector<LookText> texts;
    std::vector<LookCard> cards;
    std::vector<LookCell> cells;
    std::vector<std::string> sounds, opened;

    const LookControl* Control(const std::string& name) const&;
    const LookText* Text(const std::string& name) const&;
    // On a look that is about to go, a copy: a pointer into it would dangle.
    std::optional<LookControl> Control(const std::string& name) const&&;
    std::optional<LookText> Text(const std::string& name) const&&;
    std::string ToJson() const;
};

class Harness {
  public:
    explicit Harness(HarnessOptions options = {});
    ~Harness();
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    // Sets up Qt for offscreen use; called by the constructor, once per process.
    static void EnsureQt();
    // The data folder the build made.
    static std::string DataRoot();

    Engine::App& App();
    Platform::Host& Host() { return *_host; }
    const std::string& SaveDir() const { return _saveDir; }

    void Frame();               // one frame of 1/60 s
    void Step(double seconds);  // frames of 1/60 s
    // Steps until the condition holds or the time runs out; answers whether it held.
    bool StepUntil(const std::function<bool()>& condition, double maxSeconds = 10);
    // For what another thread reports (the adverts): frames, with a pause between them, until the condition holds
    // or `wallSeconds` of real time have passed.
    bool WaitUntil(const std::function<bool()>& condition, double wallSeconds = 10);

    // The mouse's button goes down, the mouse moves (with the button held after a Down) and the button comes up,
    // each followed by a frame: what a real mouse sends, so a press, a drag and a scroll behave as on a desktop.
    void Down(double x, double y);
    void Move(double x, double y);
    void Up();
    void Tap(double x, double y);
    void Drag(double x1, double y1, double x2, double y2, int moves = 8);
    // The same finger through the touch screen's own events rather than the mouse, a frame each.
    void TouchDown(double x, double y);
    void TouchMove(double x, double y);
    void TouchUp();
    void TouchDrag(double x1, double y1, double x2, double y2, int moves = 8);
    // Lays out and draws what changed, as a shown window would have by now: until then a list that was just
    // filled does not know how far it scrolls. A look and a Press do it themselves.
    void Draw();
    // Scrolls the named control into view and taps it. Empty when done, else why not.
    std::string Press(const std::string& name);
    // Replaces the text of the field that has the focus.
    std::string Type(const std::string& text);

    // Gives the window another size, as a desktop user dragging its corner would.
    void Resize(int width, int height);

    Look TakeLook();
    // How often all sound was cut since the start.
    int SoundStops();
    QImage Shot();
    bool Shot(const std::string& file);

    // Window pixels of a point of the table.
    Engine::Vec2 ToWindow(Engine::Vec2 world) const;
    std::vector<std::string> SceneErrors() const;

  private:
    void Activate();
    void Mouse(QEvent::Type type, double x, double y);
    void Stroke(bool touch, double x1, double y1, double x2, double y2, int moves);
    std::unique_ptr<Platform::Host> _host;
    std::string _saveDir;
    bool _ownsSaveDir = false;
    Engine::Vec2 _finger;
    Qt::MouseButtons _buttons = Qt::NoButton;
    int _stampOffset = 0;  // keeps the pointer's time stamps rising from one app to the next
};

}  // namespace Tavirone::Testing
