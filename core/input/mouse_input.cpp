/*
 * Turns the current touch into questions a game can ask in world coordinates. Most answers are
 * worked out from the touch at the moment of the call; Update adds what needs memory, the drag's
 * start and the double click, and so has to run every frame.
 */
#include "core/input/mouse_input.h"

#include "engine/app.h"

namespace Tavirone {

bool MouseInput::Is(Engine::TouchPhase phase) const {
    const auto& t = GetApp().Touches().Current();
    return t.phase == phase && !t.overControl;
}

// True when a touch that began on the table will give no usable release: it was cancelled, or it
// ended over a control, where Is(Ended) answers false.
bool MouseInput::IsLost() const {
    const auto& t = GetApp().Touches().Current();
    if (t.beganOverControl) return false;
    return t.phase == Engine::TouchPhase::Canceled || (t.phase == Engine::TouchPhase::Ended && t.overControl);
}

bool MouseInput::IsOver(const Engine::Sprite& sprite) const {
    const auto& t = GetApp().Touches().Current();
    if (t.phase == Engine::TouchPhase::None || t.overControl) return false;
    return sprite.Hit(GetApp().Touches().Fit().ScreenToWorld(t.screen));
}

bool MouseInput::IsOver(const Engine::Bounds& bounds) const {
    const auto& t = GetApp().Touches().Current();
    if (t.phase == Engine::TouchPhase::None || t.overControl) return false;
    return bounds.Contains(GetApp().Touches().Fit().ScreenToWorld(t.screen));
}

Engine::Vec2 MouseInput::GetPosition() const {
    auto& in = GetApp().Touches();
    return in.Fit().ScreenToWorld(in.PointerScreen());
}

Engine::Vec2 MouseInput::GetDragStart() const {
    return GetApp().Touches().Fit().ScreenToWorld(_dragStart);
}

Engine::Vec2 MouseInput::GetDeltaDrag() const {
    const auto& t = GetApp().Touches().Current();
    return t.phase == Engine::TouchPhase::Moved ? t.delta : Engine::Vec2{};
}

void MouseInput::Update() {
    // Holds for one frame only, the one in which the second press begins.
    _isDoubleClick = false;
    const auto& t = GetApp().Touches().Current();
    if (t.phase == Engine::TouchPhase::Began) {
        if (t.overControl) return;
        if (_isDoubleClickStart) {
            // Squared distances are compared, which spares the square root.
            const float dx = t.screen.x - _doubleClickStartPoint.x, dy = t.screen.y - _doubleClickStartPoint.y;
            if (_doubleClickTime < DoubleClickMaxInterval && dx * dx + dy * dy < DoubleTapDistanceSq)
                _isDoubleClick = true;
        } else {
            // Only the first press sets the point and opens the time window; a later press inside
            // the window is measured against it and does not restart it.
            _isDoubleClickStart = true;
            _doubleClickStartPoint = t.screen;
        }
        _dragStart = t.screen;
    }
    if (_isDoubleClickStart) {
        // Time runs from the first press: at 0.02 s a frame, a press ten frames later is compared
        // as 0.2 s.
        _doubleClickTime += static_cast<float>(GetApp().DeltaTime());
        if (_doubleClickTime >= DoubleClickMaxInterval) {
            _doubleClickTime = 0;
            _isDoubleClickStart = false;
        }
    }
}

}  // namespace Tavirone
