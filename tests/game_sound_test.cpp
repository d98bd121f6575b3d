// A game's sound settings by touch, from its title's menu, in a game against the computer and in a patience game.
// The dialog's content is made when it first opens: it must show the profile's sound as it is then, and what the
// player sets there is saved when the dialog closes.

#include <gtest/gtest.h>

#include "app/catalogue.h"
#include "tests/play.h"
#include "tests/table_look.h"

namespace Tavirone::Testing {
namespace {

TEST(GameSound, TheDialogShowsTheProfilesSoundAndSavesWhatIsSetOnClosing) {
    AppShell::Catalogue();
    for (const std::string scene : {"Daifugo", "Klondike"}) {
        SCOPED_TRACE(scene);
        Harness h;
        Profile(h).IsSeOn = true;
        Profile(h).Volume = 80;
        h.App().Scenes().Load(scene);
        ASSERT_TRUE(h.StepUntil([&] { return h.TakeLook().state == "Title"; }));
        for (const char* b : {"menuButton", "soundSettingsButton"}) {
            ASSERT_EQ(h.Press(b), "") << b;
            h.Step(0.4);
        }
        QQuickItem* slider = FindItem(h.Host().SceneRoot(*h.App().Scenes().Find(scene)), "volumeSlider");
        ASSERT_NE(slider, nullptr);
        EXPECT_DOUBLE_EQ(slider->property("value").toDouble(), 80);

        ASSERT_EQ(h.Press("seSwitch[1]"), "");
        const auto look = h.TakeLook();
        const LookControl* bar = look.Control("volumeSlider");
        ASSERT_NE(bar, nullptr);
        const double y = bar->rect[1] + bar->rect[3] / 2;
        h.Drag(bar->rect[0] + bar->rect[2] * 0.8, y, bar->rect[0] + bar->rect[2] * 0.3, y);
        ASSERT_EQ(h.Press("closeButton"), "");
        h.Step(0.4);
        EXPECT_FALSE(Profile(h).IsSeOn);
        EXPECT_LT(Profile(h).Volume, 60);
        EXPECT_GT(Profile(h).Volume, 10);
    }
}

}  // namespace
}  // namespace Tavirone::Testing
