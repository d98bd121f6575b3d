#pragma once
// Touches. The mouse is a finger. The platform queues what the window receives; each frame takes at most one
// phase of the first finger, so that a tap quicker than a frame is still seen as a press and a release.

#include <deque>

#include "engine/geometry.h"

namespace Tavirone::Engine {

enum class TouchPhase { None, Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    TouchPhase phase = TouchPhase::None;
    Vec2 screen;  // window pixels from the top left
    Vec2 delta;   // pixels moved since the previous frame, while moving
    bool overControl = false;
    bool beganOverControl = false;  // where this finger went down
};

// Maps window pixels to table coordinates; the platform keeps it in step with the window.
struct ScreenFit {
    float windowWidth = DesignWidth, windowHeight = DesignHeight;
    float scale = 1;         // pixels per design unit
    float halfHeight = 568;  // half the visible world height, in design units
    Vec2 ScreenToWorld(Vec2 p) const { return {(p.x - windowWidth / 2) / scale, (windowHeight / 2 - p.y) / scale}; }
    Vec2 WorldToScreen(Vec2 w) const { return {w.x * scale + windowWidth / 2, windowHeight / 2 - w.y * scale}; }
    static ScreenFit For(float width, float height);
};

class Input {
  public:
    struct RawEvent {
        TouchPhase phase;
        Vec2 screen;
        bool overControl;
    };

    // From the platform: a finger went down, moved, went up, or was taken away.
    void Queue(RawEvent event);
    // Called once at the start of each frame.
    void NextFrame();

    bool HasTouch() const { return _touch.phase != TouchPhase::None; }
    const Touch& Current() const { return _touch; }
    Vec2 PointerScreen() const { return _pointer; }
    bool IsHeld() const { return _held; }
    bool HasQueued() const { return !_queue.empty(); }

    ScreenFit& Fit() { return _fit; }
    const ScreenFit& Fit() const { return _fit; }

  private:
    std::deque<RawEvent> _queue;
    Touch _touch;
    Vec2 _pointer;
    bool _held = false;
    ScreenFit _fit;
};

}  // namespace Tavirone::Engine
