// Screenshots of the online dialogs, for looking at: not run by default.
//
//     TAVIRONE_SHOTS=DIR online_test --gtest_also_run_disabled_tests --gtest_filter=OnlineScreens.*

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "tests/online/sim.h"

namespace Tavirone::Testing {
namespace {

// Takes one app through a scripted session and saves a picture at each stop. The other three apps
// only fill the lobby. Each step starts from the screen the last one left, so the order matters. A
// failed ASSERT returns from here alone, and the caller's next size still runs.
void Shoot(const std::string& language, int width, int height) {
    const char* dir = std::getenv("TAVIRONE_SHOTS");
    // With the variable unset, "en" at 640 by 1136 puts the title picture at
    // /tmp/en-640x1136-title.png.
    const std::string out = std::string(dir ? dir : "/tmp") + "/" + language + "-" + std::to_string(width) + "x" +
                            std::to_string(height) + "-";
    OnlineTable table(1);
    // The table's calls count apps from 0 in the order added, so Ann, added with 1, is app 0.
    auto& me = table.AddApp(1, "Ann", language, width, height);
    table.AddApp(2, "Bartholomew-the-Magnificent", language);
    table.AddApp(3, "Chika", language);
    table.AddApp(4, "Dee", language);
    auto shot = [&](const std::string& name) {
        table.Step(0.4);
        me.Shot(out + name + ".png");
    };
    // Two rooms in the lobby: a public one with a game running, and a private one.
    ASSERT_TRUE(table.CreateRoom(1, 3));
    ASSERT_TRUE(table.JoinRandom(2));
    ASSERT_TRUE(table.PressWhenReady(1, "startButton"));
    ASSERT_TRUE(table.GoOnline(3));
    ASSERT_TRUE(table.PressWhenReady(3, "createRoomButton"));
    ASSERT_TRUE(table.PressWhenReady(3, "privateSwitch[0]"));
    ASSERT_TRUE(table.PressWhenReady(3, "settingsFinishedButton"));
    table.Step(1);
    shot("title");
    ASSERT_TRUE(table.GoOnline(0));
    table.Step(1.5);
    shot("lobby");
    ASSERT_TRUE(table.PressWhenReady(0, "createRoomButton"));
    ASSERT_TRUE(table.PressWhenReady(0, "privateSwitch[0]"));
    shot("settings");
    ASSERT_TRUE(table.PressWhenReady(0, "backButton"));
    ASSERT_TRUE(table.StepUntil([&] { return table.InState(0, Toy::States::Lobby); }, 5));
    table.Step(1);
    // The private room's join button is the lower row's.
    const auto look = me.TakeLook();
    // Points into look.controls, so look has to outlive it; it stays null when no join button is
    // enabled.
    const LookControl* last = nullptr;
    // No break on a match: the last enabled button wins, which relies on the upper row being
    // listed first.
    for (const auto& c : look.controls)
        if (c.name == "joinButton" && c.enabled) last = &c;
    ASSERT_TRUE(last);
    me.Tap(last->rect[0] + 20, last->rect[1] + 20);
    table.Step(0.5);
    shot("password");
    ASSERT_TRUE(table.PressWhenReady(0, "cancelButton"));
    table.Step(0.5);
    ASSERT_TRUE(table.PressWhenReady(0, "backButton"));
    ASSERT_TRUE(table.StepUntil([&] { return table.InState(0, Toy::States::Title); }, 5));
    ASSERT_TRUE(table.GoOnline(0));
    ASSERT_TRUE(table.PressWhenReady(0, "createRoomButton"));
    ASSERT_TRUE(table.PressWhenReady(0, "settingsFinishedButton"));
    ASSERT_TRUE(table.StepUntil([&] { return table.InState(0, Toy::States::Room); }, 5));
    shot("room-alone");
    ASSERT_TRUE(table.PressWhenReady(0, "startButton"));
    ASSERT_TRUE(table.StepUntil([&] { return table.InState(0, Toy::States::TurnManager); }, 10));
    table.Step(0.2);
    {
        // Held while the app's objects are called directly, and released before the app is
        // stepped.
        Engine::App::Scope scope(me.App());
        table.Game(0).Room().Info().BeginDecision(10);
        table.Game(0).Room().Info().SetRatio(0.6f);
    }
    // Steps this app alone for 0.1 s, where shot would run the whole table for 0.4 s and let the
    // game move on from the values just set.
    me.Step(0.1);
    me.Shot(out + "table.png");
    ASSERT_TRUE(table.PressWhenReady(0, "backToTitleButton"));
    shot("leave-room");
    table.Cut(0);
    table.Step(1);
    shot("connection-error");
    {
        Engine::App::Scope scope(me.App());
        me.App().Scenes().Find("Toy")->Get<LoadingWindow>()->Show();
    }
    shot("loading");
}

TEST(OnlineScreens, DISABLED_Shots) {
    // Two languages at two sizes, nine pictures each, give 36 files; language and size in the name
    // keep them apart.
    for (const char* language : {"en", "ja"}) {
        Shoot(language, 640, 1136);
        Shoot(language, 1080, 2400);
    }
}

}  // namespace
}  // namespace Tavirone::Testing
