// The foundation through the real platform: scenes, controls, touches, saves, several apps in one process.

#include <gtest/gtest.h>

#include <QQuickWindow>
#include <QScreen>

#include <cstdio>
#include <filesystem>
#include <memory>

#include "core/cards/cards_manager_base.h"
#include "core/dialogs/dialog_base.h"
#include "core/input/mouse_input.h"
#include "core/saves/save_data_global.h"
#include "engine/app.h"
#include "platform/host.h"
#include "platform/line_breaks.h"
#include "platform/qml_controls.h"
#include "tests/harness.h"
#include "tests/three_cards.h"

namespace Tavirone::Testing {
namespace {

// Records what the first finger did in each frame, as the games see it.
struct TouchLog : Engine::Component {
    MouseInput* input = nullptr;
    std::vector<std::string> frames;
    int clicks = 0;
    void Awake() override {
        GetScene().Controls().Find<Engine::ButtonControl>("tapButton").OnClick([this] { ++clicks; });
    }
    void Update() override {
        std::string f;
        if (input->IsPush()) f += "push ";
        if (input->IsDrag()) f += "drag ";
        if (input->IsUp()) f += "up ";
        if (input->IsLost()) f += "lost ";
        if (input->IsDoubleClick()) f += "double ";
        if (!f.empty()) frames.push_back(f);
    }
};

struct ProbeDialog : DialogBase {
    ProbeDialog() : DialogBase("probeDialog") {}
    int inside = 0;
    void SetUp() override {
        Bind("insideButton", [this] {
            ++inside;
            Close();
        });
    }
};

class ProbeScene : public Engine::Scene {
  public:
    explicit ProbeScene(Engine::App& app) : Scene(app, "Probe") {}
    void Build() override {
        auto& input = Add<MouseInput>();
        Add<TouchLog>().input = &input;
        Add<ProbeDialog>();
    }
};

class BrokenScene : public Engine::Scene {
  public:
    explicit BrokenScene(Engine::App& app) : Scene(app, "Broken") {}
    void Build() override { Controls().Find<Engine::TextControl>("noSuchText"); }
};

// Looks for its control only once the scene has been built, as most components do.
struct LateLookup : Engine::Component {
    void Awake() override { GetScene().Controls().Find<Engine::TextControl>("noSuchLateText"); }
};
class LateBrokenScene : public Engine::Scene {
  public:
    explicit LateBrokenScene(Engine::App& app) : Scene(app, "LateBroken") {}
    void Build() override { Add<LateLookup>(); }
};

const Engine::SceneRegistry& Registry() {
    static Engine::SceneRegistry r = [] {
        Engine::SceneRegistry reg;
        reg.Add({"Probe", "tests/Probe.qml", [](Engine::App& a) { return std::make_unique<ProbeScene>(a); }});
        reg.Add({"Cards", "tests/Probe.qml",
                 [](Engine::App& a) { return std::make_unique<ThreeCardsScene>(a, "Cards", false); }});
        reg.Add({"Broken", "tests/Probe.qml", [](Engine::App& a) { return std::make_unique<BrokenScene>(a); }});
        reg.Add({"LateBroken", "tests/Probe.qml", [](Engine::App& a) { return std::make_unique<LateBrokenScene>(a); }});
        return reg;
    }();
    return r;
}

HarnessOptions Probe() {
    HarnessOptions o;
    o.scene = "Probe";
    o.registry = &Registry();
    return o;
}

TEST(Foundation, ATapIsAPushAndARelease_OverAControlItIsNeither) {
    Harness h(Probe());
    auto* log = h.App().Scenes().Find("Probe")->Get<TouchLog>();
    h.Tap(400, 800);
    h.Step(0.1);
    EXPECT_EQ(log->frames, (std::vector<std::string>{"push ", "up "}));

    log->frames.clear();
    ASSERT_EQ(h.Press("tapButton"), "");
    h.Step(0.1);
    EXPECT_TRUE(log->frames.empty());
    EXPECT_EQ(log->clicks, 1);

    // A finger that goes down on the table and comes up over a control is lost, not released.
    h.Step(0.5);
    log->frames.clear();
    const auto look = h.TakeLook();
    const auto* tap = look.Control("tapButton");
    ASSERT_NE(tap, nullptr);
    h.Down(400, 800);
    h.Move(tap->rect[0] + 10, tap->rect[1] + 10);
    h.Up();
    EXPECT_EQ(log->frames, (std::vector<std::string>{"push ", "lost "}));  // a move over a control is no drag
}

TEST(Foundation, TwoTapsCloseTogetherAreADoubleTap) {
    Harness h(Probe());
    auto* log = h.App().Scenes().Find("Probe")->Get<TouchLog>();
    h.Tap(300, 800);
    h.Tap(310, 805);
    EXPECT_EQ(log->frames.back(), "up ");
    EXPECT_EQ(log->frames[2], "push double ");
}

TEST(Foundation, PressReportsWhatNoFingerCouldDo) {
    Harness h(Probe());
    EXPECT_NE(h.Press("offButton").find("disabled"), std::string::npos);
    EXPECT_NE(h.Press("nothingHere").find("no control"), std::string::npos);
    EXPECT_NE(h.Press("insideButton").find("not visible"), std::string::npos);

    auto* dialog = h.App().Scenes().Find("Probe")->Get<ProbeDialog>();
    {
        Engine::App::Scope scope(h.App());
        dialog->Open();
    }
    h.Step(0.3);
    EXPECT_NE(h.Press("tapButton").find("covered"), std::string::npos);
    auto look = h.TakeLook();
    EXPECT_EQ(look.dialogs, (std::vector<std::string>{"probeDialog"}));
    EXPECT_EQ(look.Control("tapButton"), nullptr);  // under the dialog
    EXPECT_NE(look.Control("insideButton"), nullptr);
}

TEST(Foundation, AClosingDialogTakesNoSecondTap) {
    Harness h(Probe());
    auto* dialog = h.App().Scenes().Find("Probe")->Get<ProbeDialog>();
    {
        Engine::App::Scope scope(h.App());
        dialog->Open();
    }
    h.Step(0.3);
    const auto look = h.TakeLook();
    const auto* inside = look.Control("insideButton");
    ASSERT_NE(inside, nullptr);
    const double x = inside->rect[0] + 20, y = inside->rect[1] + 20;
    h.Tap(x, y);
    h.Tap(x, y);  // while it fades out
    h.Step(0.5);
    EXPECT_EQ(dialog->inside, 1);
}

TEST(Foundation, CardsAreDrawnWhereTheTableSaysAndSeenByTheDriver) {
    auto o = Probe();
    o.scene = "Cards";
    Harness h(o);
    h.Step(0.1);
    auto look = h.TakeLook();
    ASSERT_EQ(look.cards.size(), 3u);
    EXPECT_EQ(look.cards[0].id, "SA");
    EXPECT_EQ(look.cards[1].id, "HA");
    EXPECT_TRUE(look.cards[1].selected);
    EXPECT_FALSE(look.cards[2].faceUp);
    EXPECT_EQ(look.cards[2].id, "DA");  // named even face down
    // 0.6 of a 144 × 200 image, centred on the table's origin, which is the window's centre.
    EXPECT_EQ(look.cards[1].rect[0], 320 - 43);
    EXPECT_EQ(look.cards[1].rect[2], 86);
    EXPECT_EQ(look.cards[1].rect[3], 120);
    QImage shot = h.Shot();
    ASSERT_FALSE(shot.isNull());
    // The stock is warm white where the cards lie, felt elsewhere.
    const QColor onCard = shot.pixelColor(320, 568 + 40), offCard = shot.pixelColor(40, 900);
    EXPECT_GT(onCard.lightness(), 180);
    EXPECT_LT(offCard.lightness(), 120);
}

// The window's own redraws cover only what changed, and leave it right: a card that shows up later is drawn at the
// stage's scale and place, where a card left there is felt again, and the card that stayed is still there. (A
// shot draws everything afresh; this reads what the window itself drew.) At half the design size, so that the
// stage's scale shows.
TEST(Foundation, TheWindowRedrawsWhereACardMovedAndKeepsWhatStayed) {
    auto o = Probe();
    o.scene = "Cards";
    o.width = 320;
    o.height = 568;
    Harness h(o);
    auto& cards = h.App().Scenes().Find("Cards")->Get<ThreeCards>()->AllCards;
    auto drawn = [&h] {
        h.Frame();
        h.Host().Render();
        QQuickWindow* window = h.Host().Window();
        return window->screen()->grabWindow(window->winId()).toImage();
    };
    auto light = [](const QImage& image, int x, int y) { return image.pixelColor(x, y).lightness() > 180; };
    {
        Engine::App::Scope scope(h.App());
        cards[0]->SetVisible(false);
    }
    const QImage before = drawn();
    ASSERT_FALSE(before.isNull());
    EXPECT_FALSE(light(before, 100, 284));
    EXPECT_TRUE(light(before, 160, 284 + 20));  // the heart ace, in the middle
    {
        Engine::App::Scope scope(h.App());
        cards[0]->SetVisible(true);  // the spade ace, 100 units left of the middle: 50 pixels
    }
    const QImage shown = drawn();
    EXPECT_TRUE(light(shown, 100, 284));
    EXPECT_FALSE(light(shown, 100, 434));
    {
        Engine::App::Scope scope(h.App());
        cards[0]->SetPosition(-100.0f, -300);
    }
    const QImage after = drawn();
    EXPECT_FALSE(light(after, 100, 284));  // felt where it lay
    EXPECT_TRUE(light(after, 100, 434));   // 300 units lower
    EXPECT_TRUE(light(after, 160, 284 + 20));
}

TEST(Foundation, AMissingControlIsReportedClearly_WhileBuildingItFailsTheLoad) {
    struct Case {
        const char* scene;
        const char* name;
        bool loaded;  // a component that looked in Awake has begun, so the scene stays
    };
    for (const Case& c : {Case{"Broken", "noSuchText", false}, Case{"LateBroken", "noSuchLateText", true}}) {
        auto o = Probe();
        o.scene = c.scene;
        Harness h(o);
        const auto errors = h.SceneErrors();
        ASSERT_EQ(errors.size(), 1u) << c.scene;
        EXPECT_NE(errors[0].find(c.scene), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find(c.name), std::string::npos) << errors[0];
        EXPECT_EQ(h.App().Scenes().Loaded().size(), c.loaded ? 1u : 0u) << c.scene;
    }
}

TEST(Foundation, TextFromOtherPeopleIsNeverMarkupAndLongTextIsMarkedClipped) {
    Harness h(Probe());
    {
        Engine::App::Scope scope(h.App());
        h.App().Scenes().Find("Probe")->Controls().Find<Engine::TextControl>("nameText").SetText("<b>Bold</b> &amp;");
    }
    h.Frame();
    auto look = h.TakeLook();
    ASSERT_NE(look.Text("nameText"), nullptr);
    EXPECT_EQ(look.Text("nameText")->text, "<b>Bold</b> &amp;");
    EXPECT_FALSE(look.Text("nameText")->clipped);
    EXPECT_TRUE(look.Text("longText")->clipped);
}

// The phrases of a text, as a wrapped line may end after any of them (Latin text breaks as it always did, at
// its spaces).
std::vector<std::string> Phrases(const std::string& text) {
    const QString joined = Platform::KeepPhrasesWhole(QString::fromStdString(text));
    std::vector<std::string> phrases(1);
    for (qsizetype i = 0; i < joined.size(); ++i) {
        if (joined[i] == QChar(Platform::WordJoiner)) continue;
        const bool latin = i > 0 && joined[i - 1].unicode() < 0x80 && joined[i].unicode() < 0x80;
        if (i > 0 && !latin && joined[i - 1] != QChar(Platform::WordJoiner) && !phrases.back().empty())
            phrases.emplace_back();
        phrases.back() += QString(joined[i]).toStdString();
    }
    return phrases;
}

TEST(Foundation, JapaneseLinesEndOnlyBetweenPhrases) {
    using List = std::vector<std::string>;
    const struct {
        const char* text;
        List phrases;
    } cases[] = {
        {"あなたの一番強いカードが選ばれています。「渡す」を押してください。",
         {"あなたの", "一番強い", "カードが", "選ばれています。", "「渡す」を", "押してください。"}},
        {"1日に1回、広告を見てコインをもらうこともできます。",
         {"1日に", "1回、", "広告を", "見て", "コインを", "もらうこともできます。"}},
        {"渡すカードを3枚選んでください。", {"渡す", "カードを", "3枚選んでください。"}},
        {"通信環境を確認して、もう一度お試しください。", {"通信環境を", "確認して、", "もう", "一度お試しください。"}},
        // A blank filled in later keeps its braces apart; figures stay with their counter.
        {"あと{0}秒でコインがもらえます", {"あと", "{0}", "秒で", "コインがもらえます"}},
        {"経験値20とコイン5枚です。", {"経験値20と", "コイン5枚です。"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Phrases(c.text), c.phrases) << c.text;
    // Text without Japanese is left as it is.
    const QString english = QStringLiteral("Your strongest cards are chosen. Tap Give.");
    EXPECT_EQ(Platform::KeepPhrasesWhole(english), english);

    // On the screen: a line of 14 characters' width ends after "カードが", not two characters into the next phrase,
    // and what the player reads has no joiners in it.
    Harness h(Probe());
    const std::string text = "あなたの一番強いカードが選ばれています。";
    {
        Engine::App::Scope scope(h.App());
        h.App().Scenes().Find("Probe")->Controls().Find<Engine::TextControl>("phraseText").SetText(text);
    }
    h.Frame();
    EXPECT_EQ(h.TakeLook().Text("phraseText")->text, text);
    auto* item = qobject_cast<QQuickItem*>(Platform::FindDescendant(h.Host().Window()->contentItem(), "phraseText"));
    ASSERT_NE(item, nullptr);
    const double glyph = item->property("font").value<QFont>().pixelSize();
    EXPECT_EQ(item->property("lineCount").toInt(), 2);
    EXPECT_LT(item->property("contentWidth").toDouble(), 12.5 * glyph);
}

TEST(Foundation, SeveralAppsRunInOneProcessEachWithItsOwnProfile) {
    Harness a(Probe()), b(Probe());
    std::string nameA, nameB;
    {
        Engine::App::Scope scope(a.App());
        auto& p = SaveDataGlobal::Instance();
        p.DisplayName = "Alice";
        p.AddExpAndCoin(0, 7);
        nameA = p.DisplayName;
    }
    {
        Engine::App::Scope scope(b.App());
        nameB = SaveDataGlobal::Instance().DisplayName;
        EXPECT_EQ(SaveDataGlobal::Instance().Coin, 0);
    }
    a.Step(0.2);
    b.Step(0.2);
    EXPECT_EQ(nameA, "Alice");
    EXPECT_NE(nameB, "Alice");
    EXPECT_NE(a.SaveDir(), b.SaveDir());
}

TEST(Foundation, TheProfileSurvivesARestart) {
    const auto dir = std::filesystem::temp_directory_path() / "tavirone-restart-test";
    std::filesystem::remove_all(dir);
    auto o = Probe();
    o.dataDir = dir.string();
    std::string name;
    {
        Harness h(o);
        Engine::App::Scope scope(h.App());
        auto& p = SaveDataGlobal::Instance();
        name = p.DisplayName;
        EXPECT_EQ(name.substr(0, 6), "Player");
        EXPECT_EQ(name.size(), 12u);
        p.AddExpAndCoin(1700, 12);
    }
    {
        Harness h(o);
        Engine::App::Scope scope(h.App());
        auto& p = SaveDataGlobal::Instance();
        EXPECT_EQ(p.DisplayName, name);
        EXPECT_EQ(p.Coin, 12);
        EXPECT_EQ(p.GetLevel(), 3);
    }
    std::filesystem::remove_all(dir);
}

int RunCommand(const std::string& command, std::string& out) {
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (!pipe) return -1;
    char buf[512];
    while (fgets(buf, sizeof buf, pipe))
        out += buf;
    return WEXITSTATUS(pclose(pipe));
}

TEST(Foundation, TheAppAnswersHelpVersionAndBadFlags) {
    const std::string app = Harness::DataRoot() + "/../../bin/tavirone";
    std::string out;
    EXPECT_EQ(RunCommand(app + " --help", out), 0);
    EXPECT_NE(out.find("--data-dir"), std::string::npos);
    out.clear();
    EXPECT_EQ(RunCommand(app + " --version", out), 0);
    EXPECT_EQ(out.rfind("tavirone ", 0), 0u);
    for (const char* bad : {" --bogus", " --lang fr", " --size huge", " --rooms http://x", " --scene NoSuchScene"}) {
        out.clear();
        EXPECT_EQ(RunCommand(app + bad, out), 2) << bad;
        EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 1) << out;
    }
}

}  // namespace
}  // namespace Tavirone::Testing
