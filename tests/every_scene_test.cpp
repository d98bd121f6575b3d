// The checks over every scene of the catalogue. CI runs a few seeds; TAVIRONE_MONKEY_SEEDS and
// TAVIRONE_MONKEY_ACTIONS make a long run.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "app/catalogue.h"
#include "core/flow/game_catalogue.h"
#include "core/versus/seats.h"
#include "tests/scene_checks.h"

namespace Tavirone::Testing {
namespace {

// Read from the catalogue, so a scene added there gets each EveryScene check without a change
// here.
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
        // Made before the scene loads, so that it is in place for what loading brings up.
        QmlWarnings warnings(h);
        LoadAsPlayed(h, GetParam());
        h.Step(0.5);
        ASSERT_NE(h.App().Scenes().Find(GetParam()), nullptr) << lang;
        EXPECT_EQ(Problems(h, warnings), std::vector<std::string>{}) << lang;
    }
}

TEST_P(EveryScene, NoTextIsCutOrElidedInEitherLanguageAtAnySize) {
    // Only scenes listed in the game catalogue must show the banner below; for the others its
    // absence is no failure.
    const bool game = std::ranges::any_of(GameCatalogue::All(), [](const auto& g) { return g.scene == GetParam(); });
    // The width-to-height ratios are about 0.56, 0.45 and 0.75, so a narrower and a wider shape
    // are tried beside the first.
    const std::pair<int, int> sizes[] = {{640, 1136}, {1080, 2400}, {1536, 2048}};
    for (const char* lang : Engine::Terms::Languages)
        for (const auto& [width, height] : sizes) {
            Harness h({.language = lang, .width = width, .height = height});
            LoadAsPlayed(h, GetParam());
            // A game scene shows the house banner once the adverts have made it.
            if (game) {
                // Waited for so that the advert's own text is on screen when the cut texts are
                // gathered.
                EXPECT_TRUE(h.WaitUntil([&] { return h.TakeLook().Text("adBodyText").has_value(); }, 5));
            }
            h.Step(0.5);
            EXPECT_EQ(CutTexts(h), std::vector<std::string>{}) << lang << " at " << width << " x " << height;
        }
}

TEST_P(EveryScene, MonkeyNeverBreaksItAndTheTitleStaysReachable) {
    const int seeds = EnvCount("TAVIRONE_MONKEY_SEEDS", 2);
    const int actions = EnvCount("TAVIRONE_MONKEY_ACTIONS", 120);
    for (int seed = 1; seed <= seeds; ++seed) {
        // One seed feeds both the app and the monkey, so the seed in a failure message names the
        // run to repeat; as seeds count up from 1, reaching seed 7 takes TAVIRONE_MONKEY_SEEDS of
        // at least 7. Its parity picks the language: 1 takes Languages[1] and 2 takes
        // Languages[0], so the default two seeds cover both.
        Harness h({.seed = static_cast<uint32_t>(seed), .language = Engine::Terms::Languages[seed % 2]});
        const std::string problem = RunMonkey(h, GetParam(), {.seed = static_cast<uint32_t>(seed), .actions = actions});
        EXPECT_EQ(problem, "") << GetParam() << " with seed " << seed;
    }
}

// Every game's rules page, in both languages, wears the one shared stylesheet and no look of its own.
TEST(EveryGame, RulesPagesShareTheOneStylesheet) {
    AppShell::Catalogue();
    const std::filesystem::path data = Harness::DataRoot();
    EXPECT_TRUE(std::filesystem::is_regular_file(data / "rules" / "rules.css"));
    ASSERT_FALSE(GameCatalogue::All().empty());
    auto count = [](const std::string& page, const std::string& what) {
        size_t n = 0;
        // The search moves on by one character after a hit, so overlapping hits count too.
        for (size_t at = page.find(what); at != std::string::npos; at = page.find(what, at + 1))
            ++n;
        return n;
    };
    for (const auto& game : GameCatalogue::All())
        for (const std::string lang : Engine::Terms::Languages) {
            const auto path = data / "rules" / lang / (game.id + "_rules.html");
            std::ifstream in(path);
            std::stringstream text;
            // A file that cannot be opened leaves the text empty, which the assertion below turns
            // into a failure naming the path.
            text << in.rdbuf();
            const std::string page = text.str();
            ASSERT_FALSE(page.empty()) << path;
            EXPECT_EQ(count(page, "<link rel=\"stylesheet\" href=\"../rules.css\">"), 1u) << path;
            // The link above holds this word once, in its rel, so a total of one means no second
            // stylesheet is linked.
            EXPECT_EQ(count(page, "stylesheet"), 1u) << path;
            // Searched without the closing bracket, so that a style tag with attributes is found
            // too.
            EXPECT_EQ(count(page, "<style"), 0u) << path;
            EXPECT_EQ(count(page, "style=\""), 0u) << path;
            EXPECT_EQ(count(page, "<html lang=\"" + lang + "\">"), 1u) << path;
            EXPECT_EQ(count(page, "name=\"viewport\""), 1u) << path;
        }
}

// Every message a game puts in the header's line fits it whole in both languages, online with the away toggle
// beside it.
TEST(EveryGame, MessagesFitTheHeaderLine) {
    using Compose = std::function<std::string(const Engine::Terms&)>;
    // Holds the key and not the text, so each message is composed in the language of the harness
    // that shows it.
    auto term = [](const char* key) { return Compose([key](const Engine::Terms& t) { return t.Text(key); }); };
    const std::vector<Compose> everywhere = {
        term("00101"),
        term("00102"),
        term("00103"),
        term("00104"),
        term("00105"),
        term("10038"),
        // The longest name a message carries, then the Hearts pass.
        [](const Engine::Terms& t) { return NameInMessage("Bartholomew-the-Magnificent") + t.Text("02401"); },
    };
    const std::vector<Compose> patience = {
        term("00501"),
        [](const Engine::Terms& t) { return t.Text("00401") + "13" + t.Text("00402"); },
    };
    for (const char* lang : Engine::Terms::Languages)
        for (const char* scene : {"Daifugo", "Hearts"})
            for (const bool online : {false, true}) {
                Harness h({.scene = scene, .language = lang});
                h.Step(0.3);
                // Makes this app the current one for the calls below. Declared after the harness,
                // it ends before the app does.
                Engine::App::Scope scope(h.App());
                auto& controls = h.App().Scenes().Find(scene)->Controls();
                auto away = controls.Find<Engine::ButtonControl>("leaveTempButton");
                away.SetText(h.App().Texts().Text("10000"));
                away.SetVisible(online);
                std::vector<Compose> messages = everywhere;
                // The patience messages are tried only with the away toggle hidden.
                if (!online) messages.insert(messages.end(), patience.begin(), patience.end());
                for (const auto& message : messages) {
                    const std::string text = message(h.App().Texts());
                    controls.Find<Engine::TextControl>("informationText").SetText(text);
                    h.Step(0.05);
                    const auto shown = h.TakeLook().Text("informationText");
                    ASSERT_TRUE(shown.has_value());
                    // Shows that the clipped flag read next belongs to this message and not to the
                    // one set before it.
                    EXPECT_EQ(shown->text, text);
                    EXPECT_FALSE(shown->clipped) << lang << " " << scene << (online ? " online: " : ": ") << text;
                }
            }
}

// Scene names become the test names' suffixes, where gtest accepts only letters, digits and
// underscores, and no duplicates.
INSTANTIATE_TEST_SUITE_P(Catalogue, EveryScene, ::testing::ValuesIn(SceneNames()),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace Tavirone::Testing
