#pragma once
// A game's save data on a fresh preference store, in a test app of plain stand-ins with an empty scene.

#include <gtest/gtest.h>

#include "tests/engine_stubs.h"

namespace Tavirone::Testing {

struct EmptyScene : Engine::Scene {
    using Engine::Scene::Scene;
    void Build() override {}
};

template <class SaveData>
class FreshSaveData : public ::testing::Test {
  protected:
    Stubs::Platform platform;
    Engine::SceneRegistry registry;
    Engine::App app{platform.Services(), registry, platform.Options()};
    EmptyScene scene{app, "SaveData"};
    SaveData& data = scene.Add<SaveData>();
};

}  // namespace Tavirone::Testing
