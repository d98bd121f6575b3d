// The records dialog's reset, by touch, in every game against the computer: after "yes" the saved records are
// back at zero, in the game's save data and in its preference store.

#include <gtest/gtest.h>

#include "app/catalogue.h"
#include "core/flow/game_catalogue.h"
#include "core/saves/save_data_base.h"
#include "engine/app.h"
#include "tests/harness.h"

namespace Tavirone::Testing {
namespace {

// A count of games played that each game keeps: by level in the two games that keep their records by level.
std::string PlayedKey(const std::string& scene) {
    return scene == "Concentration" || scene == "Speed" ? "GamePlayNum_0" : "GamePlayNum";
}

TEST(EveryVersusGame, TheRecordsResetButtonSetsTheRecordsBackToZero) {
    AppShell::Catalogue();
    int games = 0;
    for (const auto& game : GameCatalogue::All()) {
        if (game.family != GameFamily::Versus) continue;
        SCOPED_TRACE(game.scene);
        ++games;
        Harness h;
        h.App().Scenes().Load(game.scene);
        ASSERT_TRUE(h.StepUntil([&] { return h.TakeLook().state == "Title"; }));
        TableSaveData* data = nullptr;
        {
            Engine::App::Scope scope(h.App());
            data = h.App().Scenes().Find(game.scene)->Get<TableSaveData>();
            ASSERT_NE(data, nullptr);
            data->SetInt(PlayedKey(game.scene), 7);
            data->Load();
            data->Save();
            ASSERT_EQ(data->GetInt(PlayedKey(game.scene)), 7);
        }
        for (const char* b : {"menuButton", "recordButton", "resetButton", "yesButton"}) {
            ASSERT_EQ(h.Press(b), "") << b;
            h.Step(0.4);
        }
        Engine::App::Scope scope(h.App());
        EXPECT_EQ(data->GetInt(PlayedKey(game.scene), -1), 0);
    }
    EXPECT_EQ(games, 12);
}

}  // namespace
}  // namespace Tavirone::Testing
