#pragma once
// Leaving one scene for another by a button: the button's sound and the usual fade. A press while a fade is under
// way does nothing, so that a second tap cannot start a second fade or sound.

#include <string>

#include "engine/app.h"

namespace Tavirone {

inline constexpr float SceneFadeSpeed = 4;

// Answers whether the fade began.
bool FadeToSceneByButton(Engine::App& app, const std::string& scene);

}  // namespace Tavirone
