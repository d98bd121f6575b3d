/*
 * Shows a picture at full opacity and fades it out with one tween, whose id in _fade is 0 when no
 * fade runs.
 */
#include "core/widgets/cut_in.h"

#include "engine/app.h"

namespace Tavirone {

void CutIn::Play(const Engine::Lifetime& owner, std::function<void()> done) {
    auto& tweens = Engine::App::Current().Tweens();
    if (_fade) tweens.Kill(_fade);
    _control.SetOpacity(1);
    _control.SetVisible(true);
    // The in-exponential ease keeps the picture nearly opaque at first: halfway through, its
    // opacity is still about 0.97.
    _fade =
        tweens.Value(owner, 1, 0, [c = _control](float a) { c.SetOpacity(a); },
                     {.duration = _seconds, .ease = Engine::Ease::InExpo, .onComplete = [this, done = std::move(done)] {
                          // Reset and hidden before done runs, so that done may call Play again
                          // without its new fade id or picture being undone.
                          _fade = 0;
                          _control.SetVisible(false);
                          if (done) done();
                      }});
}

void CutIn::Hide() {
    if (_fade) Engine::App::Current().Tweens().Kill(_fade);
    _fade = 0;
    if (_control.Valid()) _control.SetVisible(false);
}

}  // namespace Tavirone
