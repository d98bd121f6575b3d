#pragma once
// The games' view of the first finger: push, drag, hold, release and double tap, ignoring a touch that falls on
// a control. The double tap is a second tap within 0.3 s and 30 pixels of a first.

#include "core/cards/card_base.h"
#include "engine/input.h"
#include "engine/scene.h"

namespace Tavirone {

class MouseInput : public Engine::Component {
  public:
    static constexpr float DoubleClickMaxInterval = 0.3f;
    static constexpr float DoubleTapDistanceSq = 900;

    void Update() override;  // the per-frame double-tap step

    bool IsPush() const { return Is(Engine::TouchPhase::Began); }
    bool IsDrag() const { return Is(Engine::TouchPhase::Moved); }
    bool IsPress() const { return Is(Engine::TouchPhase::Stationary); }
    bool IsUp() const { return Is(Engine::TouchPhase::Ended); }
    // The finger left without a release the table can use: lifted over a control, or taken away.
    bool IsLost() const;
    bool IsOver(const CardBase& card) const { return IsOver(*card.Renderer()); }
    bool IsOver(const Engine::Sprite& sprite) const;
    bool IsOver(const Engine::Bounds& bounds) const;
    bool IsDoubleClick() const { return _isDoubleClick; }
    bool IsDragStartPoint(const CardBase& card) const { return card.Renderer()->Hit(GetDragStart()); }
    bool IsDragStartPoint(const Engine::Bounds& bounds) const { return bounds.Contains(GetDragStart()); }

    Engine::Vec2 GetPosition() const;
    Engine::Vec2 GetDragStart() const;
    Engine::Vec2 GetDeltaDrag() const;

  private:
    bool Is(Engine::TouchPhase phase) const;
    Engine::Vec2 _dragStart;
    bool _isDoubleClickStart = false;
    float _doubleClickTime = 0;
    Engine::Vec2 _doubleClickStartPoint;
    bool _isDoubleClick = false;
};

}  // namespace Tavirone
