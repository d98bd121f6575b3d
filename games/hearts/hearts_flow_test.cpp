// A whole single-play game by touch on the real scene: from the title through the settings, the passes, the
// tricks and the results to the saved record and the reward.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>

#include "core/saves/save_data_global.h"
#include "games/hearts/game_manager.h"
#include "games/hearts/save_data.h"
#include "tests/harness.h"
#include "tests/play.h"

namespace Tavirone::Hearts {
namespace {

using Testing::Harness;

bool HasDialog(const Testing::Look& look, const std::string& name) {
    return std::find(look.dialogs.begin(), look.dialogs.end(), name) != look.dialogs.end();
}

struct GamePlayed {
    int plays = 0, passes = 0, results = 0, greyedTurns = 0, refused = 0;
    // Looks after the deal at which a card showed over the banner or off the window's side (the deal itself comes in
    // from the side).
    int cardsAstray = 0;
    std::set<std::string> sounds;
    bool backAtTitle = false, sawAdvert = false;
};

// Plays the game as a player would; with `shots`, writes a picture of each kind of moment the first time it comes.
GamePlayed PlayByTouch(Harness& h, const std::string& shots = {}) {
    GamePlayed g;
    std::set<std::string> shot;
    auto take = [&](const std::string& what) {
        if (shots.empty() || !shot.insert(what).second) return;
        h.Shot(shots + "/Hearts-play-" + what + "-" + h.App().Texts().Language() + ".png");
    };
    // The shortest game: it ends once a total reaches -40.
    for (const char* b : {"singleButton", "limitSwitch[0]", "singleSettingsGameStartButton"}) {
        EXPECT_EQ(h.Press(b), "") << b;
        h.Step(0.5);
    }
    const std::string yourTurn = h.App().Texts().Text("00105");
    auto& [plays, passes, results, greyedTurns, refused, cardsAstray, sounds, backAtTitle, sawAdvert] = g;
    // The banner is the top 100 units of the design column; the column may be narrower than the window.
    const double unit = h.ToWindow({1, 0}).x - h.ToWindow({0, 0}).x;
    const double bannerBottom = 100 * unit, left = h.ToWindow({-320, 0}).x, width = h.ToWindow({320, 0}).x;
    for (int step = 0; step < 40000 && !backAtTitle; ++step) {
        const auto look = h.TakeLook();
        for (const auto& c : look.cards)
            if (look.state != "DealCard" && c.rect[2] > 1 &&
                (c.rect[1] < bannerBottom - 1 || c.rect[0] < left - 1 || c.rect[0] + c.rect[2] > width + 1)) {
                if (cardsAstray++ == 0)
                    ADD_FAILURE() << "in " << look.state << ": " << c.id << " at " << c.rect[0] << "," << c.rect[1];
                break;
            }
        sounds.insert(look.sounds.begin(), look.sounds.end());
        if (look.state == "Title") {
            backAtTitle = true;
            break;
        }
        const auto* change = look.Control("changeButton");
        const auto* bar = look.Text("informationText");
        if (look.state == "TempDisp") take("received");
        if (look.state == "DispWinner") take("round-end");
        if (look.Control("adCloseButton")) {
            // The advert after the game: watched a moment, then closed.
            h.Step(1);
            EXPECT_EQ(h.Press("adCloseButton"), "");
            sawAdvert = true;
        } else if (HasDialog(look, "processDialog") && look.Control("nextRoundButton")) {
            h.Step(0.5);
            take("result");
            EXPECT_EQ(h.Press("nextRoundButton"), "");
            ++results;
        } else if (look.state == "ChangeCards" && change) {
            const auto own = Testing::OwnCardsOf(h, look);
            int selected = 0;
            for (const auto& c : own)
                selected += c.selected;
            if (selected == 2) take("pass");
            if (change->enabled) {
                EXPECT_EQ(selected, 3) << "the pass button takes exactly three cards";
                EXPECT_EQ(h.Press("changeButton"), "");
                ++passes;
            } else {
                for (const auto& c : own)
                    if (!c.selected) {
                        Testing::TapCardTop(h, c);
                        break;
                    }
            }
        } else if (look.state == "Select" && bar && bar->text == yourTurn) {
            const auto own = Testing::OwnCardsOf(h, look);
            const Testing::LookCard* playable = nullptr;
            bool anyGreyed = false;
            for (const auto& c : own) {
                anyGreyed = anyGreyed || c.greyed;
                if (!c.greyed && !playable) playable = &c;
            }
            greyedTurns += anyGreyed;
            if (anyGreyed) take("greyed");
            if (!playable) {
                ADD_FAILURE() << "a turn always has a card to play";
                break;
            }
            // A greyed card does not play.
            for (const auto& c : own)
                if (c.greyed) {
                    Testing::TapCardTop(h, c);
                    h.Step(0.05);
                    refused += h.TakeLook().state == "Select";
                    break;
                }
            Testing::TapCardTop(h, *playable);
            ++plays;
        }
        h.Step(0.1);
    }
    return g;
}

TEST(HeartsFlow, AWholeGameByTouchEndsInTheRecordAndTheReward) {
    Harness h({.scene = "Hearts", .seed = 5});
    ASSERT_TRUE(h.StepUntil([&] { return h.TakeLook().state == "Title"; }));
    const int expBefore = SaveDataGlobal::Instance().Experience;
    const int coinBefore = SaveDataGlobal::Instance().Coin;
    const GamePlayed g = PlayByTouch(h);
    const auto& [plays, passes, results, greyedTurns, refused, cardsAstray, sounds, backAtTitle, sawAdvert] = g;
    EXPECT_EQ(cardsAstray, 0) << "a taken trick stays on the table";
    ASSERT_TRUE(backAtTitle) << "the game did not come back to the title: it stands in " << h.TakeLook().state
                             << " after " << results << " results";
    EXPECT_TRUE(sawAdvert);
    EXPECT_GE(results, 1);
    EXPECT_GE(plays, 13 * results) << "the human plays one card in each of the thirteen tricks of a round";
    EXPECT_GT(passes, 0);
    EXPECT_GT(greyedTurns, 0);
    EXPECT_GT(refused, 0);
    EXPECT_TRUE(sounds.count("card_send"));
    EXPECT_TRUE(sounds.count("heartbreak"));

    auto* save = h.App().Scenes().Top()->Get<SaveData>();
    ASSERT_NE(save, nullptr);
    save->Load();
    EXPECT_EQ(save->GamePlayNum, 1);
    EXPECT_EQ(save->Limit, -40) << "the settings were saved";
    const int exp = SaveDataGlobal::Instance().Experience - expBefore;
    const int coins = SaveDataGlobal::Instance().Coin - coinBefore;
    if (save->GameWinNum == 1) {
        EXPECT_EQ(exp, WinReward.Exp);
        EXPECT_EQ(coins, WinReward.Coin);
    } else {
        EXPECT_EQ(save->GameWinNum, 0);
        EXPECT_EQ(exp, LoseReward.Exp);
        EXPECT_EQ(coins, LoseReward.Coin);
    }
    std::cout << results << " rounds, " << plays << " plays, " << passes << " passes by touch\n";
}

// The picture of broken hearts fades for a second, and the table waits for it: the next card is not played over it.
TEST(HeartsFlow, TheTableWaitsForTheBrokenHeartsToFade) {
    Harness h({.scene = "Hearts", .seed = 5});
    ASSERT_TRUE(h.StepUntil([&] { return h.TakeLook().state == "Title"; }, 5));
    Engine::App::Scope scope(h.App());
    auto& draw = *h.App().Scenes().Find("Hearts")->Get<GameDraw>();
    draw.DispHeartBreak();
    h.Step(0.9);
    EXPECT_TRUE(h.TakeLook().tweening) << "the fade counts as a tween the table waits for";
    h.Step(0.2);
    EXPECT_FALSE(h.TakeLook().tweening);
}

// Not a check: HEARTS_SHOTS=DIR writes the moments of play in both languages and at both sizes, for looking at.
// Whole games in both languages on a design-sized and a tall screen; with HEARTS_SHOTS set, a picture of each
// moment of play goes there for looking at.
TEST(HeartsFlow, PlaysInBothLanguagesOnTwoScreens) {
    const char* dir = std::getenv("HEARTS_SHOTS");
    for (const char* lang : Engine::Terms::Languages)
        for (const auto& [w, ht] : {std::pair{640, 1136}, std::pair{1080, 2400}}) {
            Harness h({.scene = "Hearts", .seed = 5, .language = lang, .width = w, .height = ht});
            ASSERT_TRUE(h.StepUntil([&] { return h.TakeLook().state == "Title"; }));
            std::string sub;
            if (dir) {
                sub = std::string(dir) + "/" + std::to_string(w) + "x" + std::to_string(ht);
                std::filesystem::create_directories(sub);
            }
            EXPECT_TRUE(PlayByTouch(h, sub).backAtTitle) << lang << " " << w;
        }
}

}  // namespace
}  // namespace Tavirone::Hearts
