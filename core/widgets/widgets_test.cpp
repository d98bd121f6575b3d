/*
 * Checks the palette against the theme file and drives the tab menu, the button switch and the
 * text panel inside a real App on stub services. The fixture's Make takes a lambda that fills the
 * scene, loads it and runs one frame. Tests then act through the widgets or through Click, and
 * read the results back from the control backend with Prop. The recorded sounds show which clicks
 * counted.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/widgets/button_switch.h"
#include "core/widgets/palette.h"
#include "core/widgets/tab_menu.h"
#include "core/widgets/text_panel.h"
#include "tests/data_files.h"
#include "tests/engine_stubs.h"

namespace Tavirone {
namespace {

// The colours the C++ gives the table's texts are the theme's, as the theme file holds them.
TEST(Palette, EachColourIsTheThemes) {
    // The file is parsed as plain text, so each colour must stand there in exactly the form that
    // the key below spells out.
    const std::string theme = Testing::ReadDataFile("qml/Tavirone/Ui/Theme.qml");
    ASSERT_FALSE(theme.empty());
    const struct {
        const char* name;
        Engine::Color colour;
    } colours[] = {{"gold", Palette::Gold}, {"onFelt", Palette::OnFelt}, {"redOnDark", Palette::RedOnDark}};
    for (const auto& [name, colour] : colours) {
        const std::string key = std::string("property color ") + name + ": \"#";
        const auto at = theme.find(key);
        // Ends the test on a missing colour, since the offset below would mean nothing.
        ASSERT_NE(at, std::string::npos) << name;
        // Reads the six digits after the key in base 16: FFD700 gives 0xFFD700, which is 16766720.
        const int hex = std::stoi(theme.substr(at + key.size(), 6), nullptr, 16);
        EXPECT_EQ(Engine::Color::Rgb(hex), colour) << name;
    }
}

// A scene made of whatever components a test adds, on the plain stand-ins.
struct WidgetFixture : ::testing::Test {
    // The registry's factory makes the scene from the app and a name only, so the lambda reaches
    // Build through this static. It outlives each test, and Make replaces it before each load.
    static std::function<void(Engine::Scene&)>& Builder() {
        static std::function<void(Engine::Scene&)> build;
        return build;
    }
    struct TestScene : Engine::Scene {
        using Scene::Scene;
        void Build() override { Builder()(*this); }
    };
    // Controls by name; with `known` set, only those names exist.
    struct Backend_ : Stubs::ControlBackend {
        std::set<std::string> known;
        int Find(int parent, const std::string& name) override {
            // An empty set puts no limit on names. Otherwise an unlisted name answers -1, which
            // ControlSet takes as missing.
            if (!known.empty() && !known.count(name)) return -1;
            return ControlBackend::Find(parent, name);
        }
    };
    // Gives each attached scene its own backend with a copy of the names, so they must be set
    // before the load.
    struct Presenter_ : Stubs::Presenter {
        std::set<std::string> known;
        std::unique_ptr<Engine::IControlBackend> Attach(Engine::Scene&, const Engine::SceneInfo&,
                                                        std::string&) override {
            auto b = std::make_unique<Backend_>();
            b->known = known;
            return b;
        }
    };
    Stubs::Platform platform;
    Presenter_ presenter;
    Engine::SceneRegistry registry;
    // Declared last and so destroyed first, while the registry it refers to and the stub services
    // still exist.
    std::unique_ptr<Engine::App> app;

    // The lambda and the names go in before the load that uses them. A test that calls this twice
    // must empty the registry and drop the app in between, as the tab test does.
    Engine::Scene& Make(std::function<void(Engine::Scene&)> build, std::set<std::string> known = {}) {
        Builder() = std::move(build);
        presenter.known = std::move(known);
        registry.Add({"Test", "", [](Engine::App& a) { return std::make_unique<TestScene>(a, "Test"); }});
        auto services = platform.Services();
        services.presenter = &presenter;
        app = std::make_unique<Engine::App>(services, registry, platform.Options());
        app->Scenes().Load("Test");
        app->Frame(1.0 / 60);
        return *app->Scenes().Top();
    }
    Stubs::ControlBackend& Backend(Engine::Scene& s) {
        // The cast holds because Attach above makes a Backend_, which derives from this stub type.
        return static_cast<Stubs::ControlBackend&>(s.Controls().Backend());
    }
    Engine::ControlValue Prop(Engine::Scene& s, const std::string& name, const std::string& p) {
        auto& b = Backend(s);
        // Looks the control up by name from the root, whose id is 0, on every call.
        return b.Get(b.Find(0, name), p);
    }
    void Click(Engine::Scene& s, const std::string& name) {
        // Queueing alone runs no handler; the frame that follows dispatches the event.
        s.Controls().Queue({Backend(s).Find(0, name), "clicked", {}});
        app->Frame(1.0 / 60);
    }
};

TEST_F(WidgetFixture, TabMenuStartsOnTheMarkedTabsOrTheFirstAndFollowsClicks) {
    struct Case {
        std::vector<bool> marks;
        std::vector<bool> selected;
    };
    // The cases are no mark, one mark and two marks. Only the first differs between marks and
    // result, as tab 0 steps in.
    for (const Case& c : std::vector<Case>{{{false, false, false}, {true, false, false}},
                                           {{false, true, false}, {false, true, false}},
                                           {{true, false, true}, {true, false, true}}}) {
        std::vector<TabPaneController*> tabs;
        TabMenu* menu = nullptr;
        auto& scene = Make([&](Engine::Scene& s) {
            menu = &s.Add<TabMenu>();
            for (size_t i = 0; i < c.marks.size(); ++i)
                tabs.push_back(&s.Add<TabPaneController>(*menu, "tab" + std::to_string(i), "page" + std::to_string(i),
                                                         c.marks[i]));
        });
        ASSERT_EQ(menu->Tabs().size(), 3u);
        for (size_t i = 0; i < tabs.size(); ++i) {
            EXPECT_EQ(tabs[i]->IsShownSelected(), c.selected[i]) << i;
            EXPECT_EQ(Prop(scene, "tab" + std::to_string(i), "ink"),
                      Engine::ControlValue(c.selected[i] ? menu->selectedTextColor : menu->notSelectedTextColor));
        }
        // Leaves only the sound of the click below for the check at the end.
        platform.sound.played.clear();
        Click(scene, "tab1");
        EXPECT_TRUE(tabs[1]->IsShownSelected());
        EXPECT_FALSE(tabs[0]->IsShownSelected());
        EXPECT_FALSE(tabs[2]->IsShownSelected());
        // The chosen page is drawn in front of every other page.
        const double front = std::get<double>(Prop(scene, "page1", "z"));
        for (const char* other : {"page0", "page2"}) {
            auto z = Prop(scene, other, "z");
            // A page that was never selected has been given no z, like page2 when nothing is
            // marked. With tabs 0 and 2 marked, the pages hold 1 and 2, and the click gives page1
            // 3.
            if (auto* d = std::get_if<double>(&z)) {
                EXPECT_LT(*d, front);
            }
        }
        EXPECT_EQ(platform.sound.played, std::vector<std::string>{"button3"});
        tabs.clear();
        // The next case registers the scene under the same name again and builds a new app.
        registry = {};
        app.reset();
    }
}

TEST_F(WidgetFixture, ButtonSwitchTakesAnyIndexOutsideItsChoicesAsTheFirst) {
    platform.resources.files["Sound/button3.wav"] = "";
    ButtonSwitch* sw = nullptr;
    // Only these three names exist, which is what limits the switch to three choices.
    auto& scene = Make([&](Engine::Scene& s) { sw = &s.Add<ButtonSwitch>("roundSwitch"); },
                       {"roundSwitch[0]", "roundSwitch[1]", "roundSwitch[2]"});
    ASSERT_EQ(sw->Count(), 3);
    // One below the range, the first index past it (3) and one far beyond.
    for (int index : {-1, sw->Count(), 1000}) {
        // Moves off the first choice, so that index 0 afterwards can only come from the call under
        // test.
        sw->Change(1);
        sw->Change(index);
        EXPECT_EQ(sw->SelectedIndex(), 0) << index;
        EXPECT_TRUE(sw->IsOn());
    }
    // On goes with choice 0 and off with choice 1.
    sw->SetIsOn(false);
    EXPECT_EQ(sw->SelectedIndex(), 1);
    EXPECT_EQ(Prop(scene, "roundSwitch[1]", "selected"), Engine::ControlValue(true));
    EXPECT_EQ(Prop(scene, "roundSwitch[0]", "selected"), Engine::ControlValue(false));

    platform.sound.played.clear();
    int changes = 0;
    // Counts calls, to show that a click on the selected choice stays silent and a real change
    // reports once.
    sw->onChanged = [&](int) { ++changes; };
    Click(scene, "roundSwitch[1]");  // already selected: nothing
    EXPECT_TRUE(platform.sound.played.empty());
    EXPECT_EQ(changes, 0);
    Click(scene, "roundSwitch[0]");
    EXPECT_EQ(platform.sound.played, std::vector<std::string>{"button3"});
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(sw->IsOn());
}

TEST_F(WidgetFixture, TextPanelShowsItsTextInItsColourAndHides) {
    TextPanel* panel = nullptr;
    auto& scene = Make([&](Engine::Scene& s) { panel = &s.Add<TextPanel>("resultPanel"); });
    panel->Hide();
    EXPECT_FALSE(panel->IsShown());
    panel->Display("North wins", Engine::Color::Rgb(0xFFD700));
    EXPECT_TRUE(panel->IsShown());
    EXPECT_EQ(Prop(scene, "resultPanelText", "text"), Engine::ControlValue(std::string("North wins")));
    EXPECT_EQ(Prop(scene, "resultPanelText", "color"), Engine::ControlValue(Engine::Color::Rgb(0xFFD700)));
    // Hiding and showing again without arguments proves that the text survives.
    panel->Hide();
    panel->Display();
    EXPECT_TRUE(panel->IsShown());
    EXPECT_EQ(Prop(scene, "resultPanelText", "text"), Engine::ControlValue(std::string("North wins")));
    panel->SetPosition(12, -40);
    // The expected value is a double because SetPosition stores doubles, and a variant holding an
    // int 12 would not compare equal.
    EXPECT_EQ(Prop(scene, "resultPanel", "anchoredX"), Engine::ControlValue(12.0));
    EXPECT_EQ(Prop(scene, "resultPanel", "anchoredY"), Engine::ControlValue(-40.0));
}

}  // namespace
}  // namespace Tavirone
