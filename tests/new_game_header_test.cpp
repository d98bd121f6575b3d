// A new game's first frame shows the new game: in every game against the computer the info bar and the plates read
// from the moment the game begins what they read once its first round is dealt, not what the last game left there.

#include <gtest/gtest.h>

#include <map>

#include "app/catalogue.h"
#include "core/flow/game_catalogue.h"
#include "engine/app.h"
#include "tests/harness.h"

namespace Tavirone::Testing {
namespace {

// The named texts on the table, but the message bar's, by name: several of one name (a text of every plate) in
// drawing order.
std::multimap<std::string, std::string> TableTexts(const Look& look) {
    std::multimap<std::string, std::string> texts;
    for (const auto& t : look.texts)
        if (!t.name.empty() && t.name != "informationText") texts.emplace(t.name, t.text);
    return texts;
}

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
        const Look first = h.TakeLook();
        ASSERT_TRUE(first.Text("roundText"));
        ASSERT_TRUE(h.StepUntil([&] { return h.TakeLook().state == "DealCard"; }, 5));
        const Look dealing = h.TakeLook();
        EXPECT_EQ(first.Text("roundText")->text, dealing.Text("roundText")->text);
        EXPECT_EQ(TableTexts(first), TableTexts(dealing)) << "the first frame against the deal";
    }
    EXPECT_EQ(games, 12);
}

}  // namespace
}  // namespace Tavirone::Testing
