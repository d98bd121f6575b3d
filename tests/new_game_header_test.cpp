// A new game's first frame shows the new game: the info bar of every game against the computer reads the first
// round from the moment the game begins, not what the last game left there.

#include <gtest/gtest.h>

#include "app/catalogue.h"
#include "core/flow/game_catalogue.h"
#include "engine/app.h"
#include "tests/harness.h"

namespace Tavirone::Testing {
namespace {

TEST(EveryVersusGame, ANewGamesFirstFrameShowsItsFirstRound) {
    AppShell::Catalogue();
    int games = 0;
    for (const auto& game : GameCatalogue::All()) {
        if (game.family != GameFamily::Versus) continue;
        SCOPED_TRACE(game.scene);
        ++games;
        Harness h;
        h.App().Scenes().Load(game.scene);
        ASSERT_TRUE(h.StepUntil([&] { return h.TakeLook().state == "Title"; }));
        ASSERT_EQ(h.Press("singleButton"), "");
        h.Step(0.5);
        {
            // The header as a game left it that had reached its third round of five.
            Engine::App::Scope scope(h.App());
            auto& controls = h.App().Scenes().Find(game.scene)->Controls();
            const auto bar = controls.Find<Engine::Control>("gameInfoWindow");
            controls.Find<Engine::TextControl>("roundText", bar.Id()).SetText("Round 3/5");
        }
        ASSERT_EQ(h.Press("singleSettingsGameStartButton"), "");
        const auto first = h.TakeLook().Text("roundText");
        ASSERT_TRUE(first);
        h.Step(3);
        const auto dealt = h.TakeLook().Text("roundText");
        ASSERT_TRUE(dealt);
        EXPECT_EQ(first->text, dealt->text) << "the first frame against the dealt round";
    }
    EXPECT_EQ(games, 12);
}

}  // namespace
}  // namespace Tavirone::Testing
