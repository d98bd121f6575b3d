// A whole single-play game by touch on the real scene: from the title through the settings, the passes, the
// tricks and the results to the saved record and the reward.

#include <gtest/gtest.h>

#include "games/hearts/game_manager.h"
#include "games/hearts/save_data.h"
#include "tests/harness.h"
#include "tests/play.h"
#include "tests/single_play.h"

namespace Tavirone::Hearts {
namespace {

using Testing::Harness;

struct GamePlayed : Testing::Played {
    int plays = 0, passes = 0, greyedTurns = 0, refused = 0;
    // Looks after the deal at which a card showed over the banner or off the window's side (the deal itself comes in
    // from the side).
    int cardsAstray = 0;
};

// Plays the game as a player would; with `shots`, writes a picture of each kind of moment the first time it comes.
GamePlayed PlayByTouch(Harness& h, const std::string& shots = {}) {
    GamePlayed g;
    Testing::Moments take(h, "Hearts", shots, {.fit = false});
    // The shortest game: it ends once a total reaches -40.
    for (const char* b : {"singleButton", "limitSwitch[0]", "singleSettingsGameStartButton"}) {
        EXPECT_EQ(h.Press(b), "") << b;
        h.Step(0.5);
    }
    const std::string yourTurn = h.App().Texts().Text("00105");
    // The banner is the top 100 units of the design column; the column may be narrower than the window.
    const double unit = h.ToWindow({1, 0}).x - h.ToWindow({0, 0}).x;
    const double bannerBottom = 100 * unit, left = h.ToWindow({-320, 0}).x, width = h.ToWindow({320, 0}).x;
    for (int step = 0; step < 40000; ++step) {
        const auto look = h.TakeLook();
        for (const auto& c : look.cards)
            if (look.state != "DealCard" && c.rect[2] > 1 &&
                (c.rect[1] < bannerBottom - 1 || c.rect[0] < left - 1 || c.rect[0] + c.rect[2] > width + 1)) {
                if (g.cardsAstray++ == 0)
                    ADD_FAILURE() << "in " << look.state << ": " << c.id << " at " << c.rect[0] << "," << c.rect[1];
                break;
            }
        if (!Testing::StillPlaying(look, g)) break;
        const auto* change = look.Control("changeButton");
        const auto* bar = look.Text("informationText");
        if (look.state == "TempDisp") take("received");
        if (look.state == "DispWinner") take("round-end");
        if (Testing::PassBetweenTurns(h, look, g, take, [] { return "result"; })) {
            h.Step(0.1);
            continue;
        }
        if (look.state == "ChangeCards" && change) {
            g.passes += Testing::ChooseCardsFor(h, look, "changeButton", 3, take, "pass");
        } else if (look.state == "Select" && bar && bar->text == yourTurn) {
            const auto own = Testing::OwnCardsOf(h, look);
            const bool anyGreyed = Testing::AnyGreyed(own);
            g.greyedTurns += anyGreyed;
            if (anyGreyed) take("greyed");
            const Testing::Laid laid = Testing::LayACardThatMayGo(h, own);
            if (!laid.laid) {
                ADD_FAILURE() << "a turn always has a card to play";
                break;
            }
            g.refused += laid.refused;
            ++g.plays;
        }
        h.Step(0.1);
    }
    return g;
}

TEST(HeartsFlow, AWholeGameByTouchEndsInTheRecordAndTheReward) {
    Harness h({.scene = "Hearts", .seed = 5});
    ASSERT_TRUE(h.StepUntil([&] { return h.TakeLook().state == "Title"; }));
    const Testing::Earnings earned(h);
    const GamePlayed g = PlayByTouch(h);
    EXPECT_EQ(g.cardsAstray, 0) << "a taken trick stays on the table";
    ASSERT_TRUE(g.backAtTitle) << "the game did not come back to the title: it stands in " << h.TakeLook().state
                               << " after " << g.results << " results";
    EXPECT_TRUE(g.sawAdvert);
    EXPECT_GE(g.results, 1);
    EXPECT_GE(g.plays, 13 * g.results) << "the human plays one card in each of the thirteen tricks of a round";
    EXPECT_GT(g.passes, 0);
    EXPECT_GT(g.greyedTurns, 0);
    EXPECT_GT(g.refused, 0);
    EXPECT_TRUE(g.sounds.count("card_send"));
    EXPECT_TRUE(g.sounds.count("heartbreak"));

    auto* save = h.App().Scenes().Top()->Get<SaveData>();
    ASSERT_NE(save, nullptr);
    save->Load();
    EXPECT_EQ(save->GamePlayNum, 1);
    EXPECT_EQ(save->Limit, -40) << "the settings were saved";
    Testing::ExpectPaidFor(earned, save->GameWinNum, {WinReward.Exp, WinReward.Coin},
                           {LoseReward.Exp, LoseReward.Coin});
    std::cout << g.results << " rounds, " << g.plays << " plays, " << g.passes << " passes by touch\n";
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

// Whole games in both languages on a design-sized and a tall screen; with HEARTS_SHOTS set, a picture of each
// moment of play goes there for looking at.
TEST(HeartsFlow, PlaysInBothLanguagesOnTwoScreens) {
    Testing::OnEveryScreen(
        "HEARTS_SHOTS",
        [](const Testing::Screen& screen) {
            Harness h(screen.Options("Hearts", 5));
            ASSERT_TRUE(h.StepUntil([&] { return h.TakeLook().state == "Title"; }));
            EXPECT_TRUE(PlayByTouch(h, screen.shots).backAtTitle);
        },
        std::span(Testing::PlaySizes).first(2));
}

}  // namespace
}  // namespace Tavirone::Hearts
