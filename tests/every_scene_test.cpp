// The checks over every scene of the catalogue. CI runs a few seeds; TAVIRONE_MONKEY_SEEDS and
// TAVIRONE_MONKEY_ACTIONS make a long run.

#include <gtest/gtest.h>

#include "app/catalogue.h"
#include "tests/scene_checks.h"

namespace Tavirone::Testing {
namespace {

std::vector<std::string> SceneNames() {
    std::vector<std::string> names;
    for (const auto& s : AppShell::Catalogue().All())
        names.push_back(s.name);
    return names;
}

class EveryScene : public ::testing::TestWithParam<std::string> {};

TEST_P(EveryScene, LoadsInBothLanguagesWithAllItUses) {
    for (const char* lang : Engine::Terms::Languages) {
        Harness h({.language = lang});
        QmlWarnings warnings(h);
        LoadAsPlayed(h, GetParam());
        h.Step(0.5);
        ASSERT_NE(h.App().Scenes().Find(GetParam()), nullptr) << lang;
        EXPECT_EQ(Problems(h, warnings), std::vector<std::string>{}) << lang;
    }
}

TEST_P(EveryScene, MonkeyNeverBreaksItAndTheTitleStaysReachable) {
    const int seeds = EnvCount("TAVIRONE_MONKEY_SEEDS", 2);
    const int actions = EnvCount("TAVIRONE_MONKEY_ACTIONS", 120);
    for (int seed = 1; seed <= seeds; ++seed) {
        Harness h({.seed = static_cast<uint32_t>(seed), .language = Engine::Terms::Languages[seed % 2]});
        const std::string problem = RunMonkey(h, GetParam(), {.seed = static_cast<uint32_t>(seed), .actions = actions});
        EXPECT_EQ(problem, "") << GetParam() << " with seed " << seed;
    }
}

INSTANTIATE_TEST_SUITE_P(Catalogue, EveryScene, ::testing::ValuesIn(SceneNames()),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace Tavirone::Testing
