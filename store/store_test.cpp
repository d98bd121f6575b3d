/*
 * Plays the store through a test harness: Open writes a profile and loads the Store scene, then
 * the tests press controls by name and compare three things, the profile, the text on the tiles
 * and which dialogs are open. The tests rely on the starting designs, with face set c011 and back
 * r000 in use and c000 owned but not in use, and on c013 costing 90 coins. Each press also steps
 * the app, so a chain of presses walks through one dialog after another. The advert tests first
 * wait until a rewarded advert is ready, except the one that takes the provider away.
 */
#include "store/store.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "app/catalogue.h"
#include "core/ads/adverts.h"
#include "core/ads/house_adverts.h"
#include "tests/play.h"
#include "tests/table_look.h"

namespace Tavirone::Store {
namespace {

using Testing::Harness;
using Testing::Profile;

// A player in the store with `coins`, the explanation already read.
struct StoreFixture : ::testing::Test {
    // Null until Open has run, so the helpers below need Open first. A second Open replaces the
    // app, and pointers or references taken from the old one must not be used after it.
    std::unique_ptr<Harness> h;

    // The profile is filled in and saved before the scene loads, so the store builds its tiles and
    // decides about the explanation from these values.
    void Open(int coins, bool explained = true, Testing::HarnessOptions options = {}) {
        h = std::make_unique<Harness>(options);
        auto& profile = Profile(*h);
        profile.Coin = coins;
        profile.IsCheckStoreExplanation = explained;
        profile.Save();
        h->App().Scenes().Load("Store");
        h->Step(0.1);
    }
    // Looked up again on each call, so it stays right after a test loads Store a second time.
    StoreManager& Manager() { return *Testing::Find<StoreManager>(*h, "Store"); }
    const ItemWindow& Tile(const std::string& id) {
        // Face sets and backs are kept in separate lists; searching both lets a test name a tile
        // by its id alone.
        for (const auto* list : {&Manager().CardItemWindows(), &Manager().ReverseItemWindows()})
            for (const auto& w : *list)
                if (w.ItemID == id) return w;
        // ADD_FAILURE marks the test as failed but lets it run on, so a reference must still be
        // returned; the static window outlives the call and has empty text.
        ADD_FAILURE() << "no tile " << id;
        static ItemWindow none;
        return none;
    }
    std::string TileText(const std::string& id) {
        Engine::App::Scope scope(h->App());
        return Tile(id).buttonText.Text();
    }
    // Shares its name with the namespace Term. Before :: only namespaces, types and templates are
    // looked up, so Term(Term::Owned) calls this function with the key "30002".
    std::string Term(const char* key) { return h->App().Texts().Text(key); }
    // The harness answers an empty string when the press succeeded. A failed ASSERT here leaves
    // only this helper, so the calling test carries on with its next line.
    void Press(const std::string& name) {
        ASSERT_EQ(h->Press(name), "") << name;
        h->Step(0.2);
    }
    // Counts the entries instead of looking for one, so a design bought twice would show as 2.
    int Owned(const std::string& id) {
        auto& inv = Profile(*h).Inventory;
        return static_cast<int>(std::count(inv.begin(), inv.end(), id));
    }
};

TEST_F(StoreFixture, ExplanationOpensOnEveryVisitUntilAcknowledged) {
    Open(0, false);
    EXPECT_TRUE(Testing::DialogOpen(*h, "storeExplanationDialog"));
    // A second visit without pressing OK: seeing the explanation does not count as acknowledging
    // it.
    h->App().Scenes().Load("Store");
    h->Step(0.1);
    EXPECT_TRUE(Testing::DialogOpen(*h, "storeExplanationDialog"));
    Press("okButton");
    EXPECT_TRUE(Profile(*h).IsCheckStoreExplanation);
    h->App().Scenes().Load("Store");
    h->Step(0.1);
    EXPECT_FALSE(Testing::DialogOpen(*h, "storeExplanationDialog"));
}

TEST_F(StoreFixture, BuyingWithExactlyTheCoinsLeavesNoneAndNoKeepsTheOldDesign) {
    Open(90);
    EXPECT_EQ(TileText("c013"), "90");
    Press("purchaseButton_c013");
    ASSERT_TRUE(Testing::DialogOpen(*h, "purchaseDialog"));
    // The price equals the purse, 90 - 90 = 0, so this is the smallest amount that still buys.
    Press("yesButton");
    EXPECT_EQ(Profile(*h).Coin, 0);
    EXPECT_EQ(Owned("c013"), 1);
    EXPECT_EQ(h->TakeLook().Text("coinText")->text, "0");
    ASSERT_TRUE(Testing::DialogOpen(*h, "commonYesNoDialog"));
    ASSERT_NE(h->TakeLook().Text("titleText"), std::nullopt);
    EXPECT_EQ(h->TakeLook().Text("titleText")->text, Term(Term::Purchased));
    Press("noButton");
    EXPECT_EQ(Profile(*h).CardImageID, "c011");
    EXPECT_EQ(TileText("c013"), Term(Term::Owned));
    EXPECT_EQ(TileText("c011"), Term(Term::InUse));
}

// The picture is the design: a tap on it acts as its button does, and the question names what is bought and its
// price, in both languages.
TEST_F(StoreFixture, ATapOnADesignsPictureAsksToBuyItByNameAndPrice) {
    for (const char* language : {"en", "ja"}) {
        SCOPED_TRACE(language);
        Open(500, true, {.language = language});
        const Engine::Vec2 button = Testing::CentreOf(*h, "purchaseButton_c013");
        // A negative x ends the test here, before the point is used for a tap.
        ASSERT_GE(button.x, 0);
        h->Tap(button.x, button.y - 150);  // on the picture above the button
        h->Step(0.2);
        ASSERT_TRUE(Testing::DialogOpen(*h, "purchaseDialog"));
        const auto message = h->TakeLook().Text("messageText");
        ASSERT_NE(message, std::nullopt);
        EXPECT_NE(message->text.find(Term("StoreItem_c013")), std::string::npos) << message->text;
        EXPECT_NE(message->text.find("90"), std::string::npos) << message->text;
        // A brace left in the text would be a placeholder that was not filled in.
        EXPECT_EQ(message->text.find('{'), std::string::npos) << message->text;
        Press("noButton");
        // An owned design's picture opens it for a closer look or to be chosen.
        const Engine::Vec2 owned = Testing::CentreOf(*h, "purchaseButton_c000");
        h->Tap(owned.x, owned.y - 150);
        h->Step(0.2);
        EXPECT_TRUE(Testing::DialogOpen(*h, "cardSelectDialog"));
    }
}

TEST_F(StoreFixture, OneCoinShortTellsSoAndChangesNothing) {
    Open(89);
    Press("purchaseButton_c013");
    // The purchase question opens even with 89 coins for a price of 90; the shortage is told only
    // after yes.
    Press("yesButton");
    ASSERT_TRUE(Testing::DialogOpen(*h, "commonSimpleDialog"));
    EXPECT_EQ(Profile(*h).Coin, 89);
    EXPECT_EQ(Owned("c013"), 0);
    EXPECT_EQ(TileText("c013"), "90");
}

TEST_F(StoreFixture, ASecondQuickTapOnYesDoesNotBuyTwice) {
    Open(500);
    Press("purchaseButton_c013");
    Testing::DoubleTapWithinAFrame(*h, Testing::CentreOf(*h, "yesButton"));
    h->Step(0.2);
    // One purchase leaves 500 - 90 = 410; a second would leave 320.
    EXPECT_EQ(Profile(*h).Coin, 410);
    EXPECT_EQ(Owned("c013"), 1);
    // What the second tap met was the closing purchase question, not the next question's yes.
    EXPECT_TRUE(Testing::DialogOpen(*h, "commonYesNoDialog"));
    // Had the second tap answered the next question with yes, c013 would be in use here.
    EXPECT_EQ(Profile(*h).CardImageID, "c011");
}

TEST_F(StoreFixture, ChoosingADesignUnselectsOnlyItsOwnClass) {
    Open(500);
    Press("purchaseButton_c000");  // owned from the start
    ASSERT_TRUE(Testing::DialogOpen(*h, "cardSelectDialog"));
    EXPECT_TRUE(h->TakeLook().Control("selectButton")->enabled);
    Press("selectButton");
    EXPECT_EQ(Profile(*h).CardImageID, "c000");
    EXPECT_EQ(Profile(*h).ReverseImageID, "r000");
    EXPECT_EQ(TileText("c000"), Term(Term::InUse));
    EXPECT_EQ(TileText("c011"), Term(Term::Owned));
    EXPECT_EQ(TileText("r000"), Term(Term::InUse));
    // The design in use cannot be chosen again.
    Press("purchaseButton_c000");
    EXPECT_FALSE(h->TakeLook().Control("selectButton")->enabled);
    Press("cancelButton");
    // A back bought and chosen leaves the face set alone.
    Press("classChangeSwitch[1]");
    Press("purchaseButton_r001");
    // The first yes buys r001, the second answers the question whether to use it now.
    Press("yesButton");
    Press("yesButton");
    EXPECT_EQ(Profile(*h).ReverseImageID, "r001");
    EXPECT_EQ(Profile(*h).CardImageID, "c000");
    EXPECT_EQ(TileText("r000"), Term(Term::Owned));
    EXPECT_EQ(TileText("r001"), Term(Term::InUse));
    EXPECT_EQ(TileText("c000"), Term(Term::InUse));
}

TEST_F(StoreFixture, ViewerPagesThroughTheSetInARingAndShowsBacksAlone) {
    Open(500);
    Press("purchaseButton_c000");
    Press("cardViewerButton");
    ASSERT_NE(h->App().Scenes().Find("CardViewer"), nullptr);
    auto* viewer = Testing::Find<ViewerManager>(*h, "CardViewer");
    // Captures viewer by reference, so after the pointer is set again further down it reads the
    // newly opened viewer, not the closed one.
    auto shown = [&] {
        Engine::App::Scope scope(h->App());
        return viewer->Shown();
    };
    EXPECT_EQ(shown(), "CardSet/c000/c000_0");
    Press("prevButton");
    // Going back from image 0 wraps round to 53, the last of the 54 images and the set's own back.
    EXPECT_EQ(shown(), "CardSet/c000/c000_53");
    Press("nextButton");
    EXPECT_EQ(shown(), "CardSet/c000/c000_0");
    Press("closeButton");
    EXPECT_EQ(h->App().Scenes().Find("CardViewer"), nullptr);
    ASSERT_NE(h->App().Scenes().Find("Store"), nullptr);
    // Previewing c000 does not choose it.
    EXPECT_EQ(Profile(*h).CardImageID, "c011");

    struct Case {
        std::string back, image;
    };
    Press("classChangeSwitch[1]");
    Press("purchaseButton_r001");
    Press("yesButton");
    // r001 has to be owned for its tile to lead to the preview; no leaves r000 and c011 in use.
    Press("noButton");
    // The back r000 is shown as image 53 of c011, the face set in use, while r001 has a picture of
    // its own.
    for (const Case& c : {Case{"r000", "CardSet/c011/c011_53"}, Case{"r001", "CardReverse/r001"}}) {
        Press("purchaseButton_" + c.back);
        Press("cardViewerButton");
        viewer = Testing::Find<ViewerManager>(*h, "CardViewer");
        ASSERT_NE(viewer, nullptr);
        EXPECT_EQ(shown(), c.image);
        const auto look = h->TakeLook();
        EXPECT_EQ(look.Control("prevButton"), nullptr);
        EXPECT_EQ(look.Control("nextButton"), nullptr);
        Press("closeButton");
    }
}

TEST_F(StoreFixture, TheDailyAdvertPaysAfterWatchingAndOnlyOnceADay) {
    Open(5);
    ASSERT_TRUE(h->WaitUntil([&] {
        Engine::App::Scope scope(h->App());
        return AdvertsScript::Instance().IsRewardedReady();
    }));
    EXPECT_TRUE(h->TakeLook().Control("rewardAdButton")->enabled);
    Press("rewardAdButton");
    Press("yesButton");
    EXPECT_FALSE(h->TakeLook().Control("rewardAdButton"));  // covered by the advert
    ASSERT_NE(h->TakeLook().Control("adCloseButton"), std::nullopt);
    // Slightly longer than the watching time, so the countdown has surely run out.
    h->Step(HouseAdProvider::WatchSeconds + 0.2);
    // The reward comes from the adverts' own thread, within a few frames.
    EXPECT_TRUE(h->WaitUntil([&] { return Profile(*h).Coin == 5 + HouseAdProvider::RewardCoins; }));
    EXPECT_EQ(h->TakeLook().Text("coinText")->text, std::to_string(5 + HouseAdProvider::RewardCoins));
    Press("adCloseButton");
    EXPECT_FALSE(h->TakeLook().Control("rewardAdButton")->enabled);

    // Spent for today, also after leaving; the next day it is back.
    h->App().Scenes().Load("Store");
    h->Step(0.1);
    EXPECT_FALSE(h->TakeLook().Control("rewardAdButton")->enabled);
    // Only the day moves on, and the store is loaded again before the button is checked.
    h->Host().Clock()->now.Day += 1;
    h->App().Scenes().Load("Store");
    h->Step(0.1);
    EXPECT_TRUE(h->TakeLook().Control("rewardAdButton")->enabled);
}

// The full-screen advert's content is made when it first shows, after the provider has filled it in.
TEST_F(StoreFixture, TheAdvertShowsWhatItAdvertisesWithItsPictureAndCountdown) {
    Open(5);
    ASSERT_TRUE(h->WaitUntil([&] {
        Engine::App::Scope scope(h->App());
        return AdvertsScript::Instance().IsRewardedReady();
    }));
    Press("rewardAdButton");
    Press("yesButton");
    // Kept in a variable because Text gives a pointer on a named look, where on a temporary one it
    // gives an optional.
    const auto look = h->TakeLook();
    for (const char* name : {"adTitleText", "adMessageText", "adCountdownText"}) {
        const Testing::LookText* text = look.Text(name);
        ASSERT_NE(text, nullptr) << name;
        EXPECT_NE(text->text, "") << name;
    }
    // Its picture, drawn.
    const Engine::Scene* store = h->App().Scenes().Find("Store");
    QQuickItem* art = Testing::FindItem(h->Host().SceneRoot(*store), "adArt");
    ASSERT_NE(art, nullptr);
    EXPECT_TRUE(art->isVisible());
    EXPECT_NE(art->property("image").toString(), "");
    EXPECT_EQ(art->property("status").toInt(), 1);  // Image.Ready
    Press("adCloseButton");
}

TEST_F(StoreFixture, AnAdvertClosedBeforeItsTimePaysNothing) {
    Open(5);
    ASSERT_TRUE(h->WaitUntil([&] {
        Engine::App::Scope scope(h->App());
        return AdvertsScript::Instance().IsRewardedReady();
    }));
    Press("rewardAdButton");
    Press("yesButton");
    h->Step(HouseAdProvider::WatchSeconds / 2);
    Press("adCloseButton");
    // With the half before closing this makes one and a half watching times, so a countdown that
    // ran on after the close would have paid by now.
    h->Step(HouseAdProvider::WatchSeconds);
    EXPECT_EQ(Profile(*h).Coin, 5);
    EXPECT_EQ(h->TakeLook().Control("adCloseButton"), std::nullopt);
    // The next rewarded advert loads after each close.
    EXPECT_TRUE(h->WaitUntil([&] {
        Engine::App::Scope scope(h->App());
        return AdvertsScript::Instance().IsRewardedReady();
    }));
}

TEST_F(StoreFixture, ConfirmingSpendsTheDayEvenWithNoAdvertLoaded) {
    AppShell::Catalogue();                       // which sets the house adverts first
    // Set before Open, so the app starts without a provider. The factory does not belong to one
    // app, which is why the last statement puts the house adverts back for later tests.
    AdvertsScript::SetProviderFactory(nullptr);  // every load fails
    Open(5);
    Press("rewardAdButton");
    Press("yesButton");
    h->Step(1);
    ASSERT_NE(h->TakeLook().Control("rewardAdButton"), std::nullopt);
    EXPECT_FALSE(h->TakeLook().Control("rewardAdButton")->enabled);
    EXPECT_EQ(Profile(*h).Coin, 5);
    // Compared for equality although the app has stepped since the press, which relies on the
    // harness's clock standing still unless a test moves it.
    EXPECT_EQ(Profile(*h).WatchAdDateTime, h->Host().Clock()->now);
    AdvertsScript::SetProviderFactory([](Engine::App& app) { return std::make_unique<HouseAdProvider>(app); });
}

TEST_F(StoreFixture, HomeButtonFadesBackToTheHomeScreen) {
    Open(0);
    Press("homeButton");
    // The scene change fades, so the test waits to reach the Launcher instead of checking right
    // after the press.
    EXPECT_TRUE(Testing::ReachScene(*h, "Launcher"));
}

}  // namespace
}  // namespace Tavirone::Store
