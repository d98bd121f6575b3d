#pragma once
// A cut-in: a picture over the table that shows at once, fully opaque, and fades out easing in-exponentially in a
// tween that counts, so that a table waiting for its cards waits for the picture too. It is hidden when the fade
// ends. A scene that stops its tweens without their callbacks (the way back to the title) hides it with `Hide`.

#include <functional>

#include "engine/controls.h"
#include "engine/lifetime.h"
#include "engine/tween.h"

namespace Tavirone {

class CutIn {
  public:
    CutIn() = default;
    CutIn(Engine::Control control, float seconds) : _control(std::move(control)), _seconds(seconds) {}

    // Shows the picture and starts its fade, replacing a fade still running; `done` runs when it has faded.
    void Play(const Engine::Lifetime& owner, std::function<void()> done = {});
    // Hidden at once, its fade stopped without its callback.
    void Hide();
    bool IsShown() const { return _control.Valid() && _control.IsVisible(); }
    const Engine::Control& Control() const { return _control; }

  private:
    Engine::Control _control;
    float _seconds = 1;
    Engine::TweenManager::Id _fade = 0;
};

}  // namespace Tavirone
