#pragma once
// The only place that knows every scene and game: adding a game is its folder and one line here.

#include "engine/scene.h"

namespace Tavirone::AppShell {

// Every scene by name, the games' entries given to the core's game catalogue on first use.
const Engine::SceneRegistry& Catalogue();

}  // namespace Tavirone::AppShell
