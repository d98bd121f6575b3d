#pragma once
// A game's save data on a fresh preference store, in a test app of plain stand-ins with a bare scene.

#include <gtest/gtest.h>

#include "tests/engine_stubs.h"

namespace Tavirone::Testing {

template <class SaveData>
class FreshSaveData : public ::testing::Test {
  protected:
    Stubs::SceneWith<SaveData> world;
    Engine::Scene& scene = world.scene;
    SaveData& data = world.part;
};

}  // namespace Tavirone::Testing
