#include "engine/input.h"

namespace Tavirone::Engine {

ScreenFit ScreenFit::For(float width, float height) {
    ScreenFit f;
    f.windowWidth = width;
    f.windowHeight = height;
    const float aspect = height / width;
    if (aspect < DesignAspect) {
        // Wider than the design: the full design height shows in a centred band.
        f.scale = height / DesignHeight;
        f.halfHeight = DesignHeight / 2;
    } else {
        f.scale = width / DesignWidth;
        f.halfHeight = (aspect / DesignAspect) * (DesignHeight / 2);
    }
    return f;
}

void Input::Queue(RawEvent event) {
    // Moves between two frames fold into the newest one.
    if (event.phase == TouchPhase::Moved && !_queue.empty() && _queue.back().phase == TouchPhase::Moved) {
        _queue.back() = event;
        return;
    }
    _queue.push_back(event);
}

void Input::NextFrame() {
    const Vec2 previous = _touch.screen;
    if (_touch.phase == TouchPhase::Ended || _touch.phase == TouchPhase::Canceled) _touch = {};
    if (!_queue.empty()) {
        RawEvent e = _queue.front();
        _queue.pop_front();
        // A move or release without a press before it (a finger that came in from a control's grab) is ignored.
        if (e.phase == TouchPhase::Began || _held) {
            _touch.phase = e.phase;
            _touch.delta = e.phase == TouchPhase::Moved ? e.screen - previous : Vec2{};
            _touch.screen = e.screen;
            _touch.overControl = e.overControl;
            if (e.phase == TouchPhase::Began) _touch.beganOverControl = e.overControl;
            _pointer = e.screen;
            _held = e.phase == TouchPhase::Began || e.phase == TouchPhase::Moved;
            return;
        }
    }
    if (_held) {
        _touch.phase = TouchPhase::Stationary;
        _touch.delta = {};
    } else {
        _touch = {};
    }
}

}  // namespace Tavirone::Engine
