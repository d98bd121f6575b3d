// A new player's first evening, by touch: the profile, a new name and sound, the daily advert, a design bought,
// previewed and chosen, and all of it still there after the app starts again.

#include <gtest/gtest.h>

#include <filesystem>

#include "core/ads/adverts.h"
#include "core/ads/house_adverts.h"
#include "tests/play.h"

namespace Tavirone::Testing {
namespace {

// The process id keeps test runs side by side out of each other's folder. Harnesses given this
// path do not delete it, so it outlives a restart and goes at the end of the test, after the
// harness declared later than it.
struct TempDir {
    std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("tavirone-new-player-" + std::to_string(::getpid()));
    TempDir() { std::filesystem::create_directories(path); }
    ~TempDir() { std::filesystem::remove_all(path); }
};

// The steps after the tap, 18 frames, give dialogs and scene changes time to move on. A failed
// ASSERT leaves this helper only; the test itself runs on with the failure recorded.
void Press(Harness& h, const std::string& name) {
    ASSERT_EQ(h.Press(name), "") << name;
    h.Step(0.3);
}

// The look is kept in a local because the pointer leads into it. A missing text comes back as a
// marker with its name, which shows up in the failed comparison.
std::string Text(Harness& h, const std::string& name) {
    const auto look = h.TakeLook();
    const LookText* t = look.Text(name);
    return t ? t->text : "<none: " + name + ">";
}

TEST(NewPlayer, ProfileNameSoundAdvertPurchasePreviewAndChoiceSurviveARestart) {
    TempDir dir;
    const int wonCoins = 50;  // what a few won games pay; there are no games in this test
    {
        // The block ends the first app before the second one opens the same folder; that is the
        // restart.
        Harness h({.dataDir = dir.path.string()});
        EXPECT_EQ(Text(h, "levelText"), "Lv.1");
        EXPECT_EQ(Text(h, "expText"), "Exp.0/500");
        EXPECT_EQ(Text(h, "coinText"), "0");
        // rfind with position 0 can match at the start alone, so this asks whether the name begins
        // with "Player".
        EXPECT_EQ(Text(h, "displayNameText").rfind("Player", 0), 0u);

        Press(h, "nameChangeButton");
        Press(h, "nameInputField");
        ASSERT_EQ(h.Type("Mika"), "");
        Press(h, "okButton");
        EXPECT_EQ(Text(h, "displayNameText"), "Mika");

        Press(h, "settingsButton");
        Press(h, "seSwitch[1]");
        const auto options = h.TakeLook();
        const LookControl* slider = options.Control("volumeSlider");
        ASSERT_NE(slider, nullptr);
        const double y = slider->rect[1] + slider->rect[3] / 2;
        // Pulls from 30 pixels inside the right end to the middle: a slider at x 100 and 300 wide
        // is dragged from 370 to 250. The checks below leave a margin around the middle, as the
        // exact value depends on where the handle was held.
        h.Drag(slider->rect[0] + slider->rect[2] - 30, y, slider->rect[0] + slider->rect[2] / 2, y);
        Press(h, "closeButton");
        EXPECT_FALSE(Profile(h).IsSeOn);
        const int volume = Profile(h).Volume;
        EXPECT_GT(volume, 30);
        EXPECT_LT(volume, 70);

        Profile(h).AddExpAndCoin(0, wonCoins);
        Press(h, "storeButton");
        ASSERT_TRUE(ReachScene(h, "Store"));
        Press(h, "okButton");  // the store's explanation
        ASSERT_TRUE(h.WaitUntil([&] {
            Engine::App::Scope scope(h.App());
            return AdvertsScript::Instance().IsRewardedReady();
        }));
        Press(h, "rewardAdButton");
        Press(h, "yesButton");
        // Half a second more than the advert's length, so that rounding to frames cannot leave it
        // unfinished.
        h.Step(HouseAdProvider::WatchSeconds + 0.5);
        const int afterAdvert = wonCoins + HouseAdProvider::RewardCoins;
        // The reward comes from the adverts' own thread, within a few frames.
        EXPECT_TRUE(h.WaitUntil([&] { return Profile(h).Coin == afterAdvert; }));
        Press(h, "adCloseButton");
        EXPECT_EQ(Text(h, "coinText"), std::to_string(afterAdvert));

        Press(h, "purchaseButton_c012");
        Press(h, "yesButton");
        Press(h, "noButton");  // not straight away
        // The design is now owned, so the same button leads to viewing and choosing it; the coins
        // checked at the end fall by 30 just once.
        Press(h, "purchaseButton_c012");
        Press(h, "cardViewerButton");
        ASSERT_NE(h.App().Scenes().Find("CardViewer"), nullptr);
        Press(h, "nextButton");
        Press(h, "closeButton");
        Press(h, "purchaseButton_c012");
        Press(h, "selectButton");
        EXPECT_EQ(Profile(h).CardImageID, "c012");
        Press(h, "homeButton");
        ASSERT_TRUE(ReachScene(h, "Launcher"));
        EXPECT_EQ(Text(h, "coinText"), std::to_string(afterAdvert - 30));
    }
    Harness h({.dataDir = dir.path.string()});
    EXPECT_EQ(Text(h, "displayNameText"), "Mika");
    // 50 coins, plus the advert's reward, less 30 for the design.
    EXPECT_EQ(Text(h, "coinText"), std::to_string(wonCoins + HouseAdProvider::RewardCoins - 30));
    auto& profile = Profile(h);
    EXPECT_FALSE(profile.IsSeOn);
    EXPECT_GT(profile.Volume, 30);
    EXPECT_EQ(profile.CardImageID, "c012");
    // Its purchase button was pressed three times, yet the inventory must hold the design once.
    EXPECT_EQ(std::count(profile.Inventory.begin(), profile.Inventory.end(), "c012"), 1);
    Press(h, "storeButton");
    ASSERT_TRUE(ReachScene(h, "Store"));
    EXPECT_TRUE(h.TakeLook().dialogs.empty());                      // the explanation was read
    EXPECT_FALSE(h.TakeLook().Control("rewardAdButton")->enabled);  // today's advert is spent
}

}  // namespace
}  // namespace Tavirone::Testing
