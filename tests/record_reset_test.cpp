// The records dialog by touch: in every game against the computer, after its reset's "yes" the saved records are
// back at zero, in the game's save data and in its preference store; and the figures it shows are the last given,
// although its table is made only when it first opens.

#include <gtest/gtest.h>

#include <algorithm>

#include "app/catalogue.h"
#include "core/dialogs/game_dialogs.h"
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

// The records' table is made when the dialog first opens, long after the game first filled in its records: it
// shows the figures given last before it was made, and then each change while it stands open.
TEST(EveryVersusGame, TheRecordsShowTheLastFiguresGivenBeforeTheirFirstOpeningAndAfterAReset) {
    AppShell::Catalogue();
    for (const std::string scene : {"Daifugo", "Speed"}) {
        SCOPED_TRACE(scene);
        Harness h;
        h.App().Scenes().Load(scene);
        ASSERT_TRUE(h.StepUntil([&] { return h.TakeLook().state == "Title"; }));
        {
            Engine::App::Scope scope(h.App());
            auto* data = h.App().Scenes().Find(scene)->Get<TableSaveData>();
            ASSERT_NE(data, nullptr);
            data->SetInt(PlayedKey(scene), 437);
            data->Load();
            h.App().Scenes().Find(scene)->Get<RecordDialogCommon>()->ReflectRecord();
        }
        auto shows = [&](const std::string& text) {
            const Look look = h.TakeLook();
            return std::any_of(look.texts.begin(), look.texts.end(), [&](const LookText& t) { return t.text == text; });
        };
        for (const char* b : {"menuButton", "recordButton"}) {
            ASSERT_EQ(h.Press(b), "") << b;
            h.Step(0.4);
        }
        EXPECT_TRUE(shows("437"));
        for (const char* b : {"resetButton", "yesButton"}) {
            ASSERT_EQ(h.Press(b), "") << b;
            h.Step(0.4);
        }
        EXPECT_FALSE(shows("437"));
    }
}

}  // namespace
}  // namespace Tavirone::Testing
