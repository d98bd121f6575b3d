#pragma once
// The overlay loaded on top of a won patience deal: the win, the game, what it earned and, for the games with a
// clock, the time. It holds no control, so the next touch anywhere reaches the game below, which removes it.

#include "engine/app.h"
#include "engine/scene.h"

namespace Tavirone::Patience {

class ClearOverlay : public Engine::Component {
  public:
    void Start() override;
    // Shown over no won game (as a check may load it), a touch takes it away by itself.
    void Update() override;
};

class ClearScene : public Engine::Scene {
  public:
    explicit ClearScene(Engine::App& app) : Scene(app, "Clear") {}
    void Build() override;
};

}  // namespace Tavirone::Patience
