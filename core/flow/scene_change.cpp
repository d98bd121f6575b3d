/*
 * Refuses a press during a fade before any sound plays, and tells the caller which way it went.
 */
#include "core/flow/scene_change.h"

#include "core/sound/sound_manager.h"

namespace Tavirone {

bool FadeToSceneByButton(Engine::App& app, const std::string& scene) {
    if (app.Scenes().IsFading()) return false;
    SoundManager::Instance().Play("button");
    app.Scenes().FadeTo(scene, SceneFadeSpeed);
    return true;
}

}  // namespace Tavirone
