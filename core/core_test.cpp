// The framework's small pieces: the level curve and the profile's sums, per-game values, the card model and its
// manager, the message bar, and the arithmetic the games share.

#include <gtest/gtest.h>

#include <climits>

#include "core/cards/cards_manager_base.h"
#include "core/flow/scene_change.h"
#include "core/saves/save_data_base.h"
#include "core/saves/save_data_global.h"
#include "core/sound/sound_manager.h"
#include "core/util/blanks.h"
#include "core/util/math_util.h"
#include "core/util/uri.h"
#include "core/versus/player_window.h"
#include "core/versus/seats.h"
#include "core/widgets/information_window.h"
#include "engine/log.h"
#include "tests/engine_stubs.h"

namespace Tavirone {
namespace {

// Gives each test a fresh app on a stub platform. The app is built from the platform's services,
// so the platform is declared first and, as members die in reverse order, outlives it.
struct Fixture : ::testing::Test {
    Stubs::Platform platform;
    Engine::SceneRegistry registry;
    std::unique_ptr<Engine::App> app;
    void SetUp() override {
        // Class 0 entries are face sets and class 1 entries are backs. The prices matter to the
        // first-start test: the items at price 0 or with no price are the ones it expects in the
        // inventory. The path-like id is there to be refused.
        platform.resources.files["Store/items.json"] =
            R"({"storeItems": [{"itemID": "c011", "itemClass": 0, "price": 0}, {"itemID": "c000", "itemClass": 0},
                 {"itemID": "c012", "itemClass": 0, "price": 30}, {"itemID": "r000", "itemClass": 1},
                 {"itemID": "r003", "itemClass": 1, "price": 60}, {"itemID": "../../etc", "itemClass": 0}]})";
        platform.resources.files["terms/core.json"] = R"({"00105": {"en": "Your turn"}, "10038": {"en": "Wait"}})";
        app = std::make_unique<Engine::App>(platform.Services(), registry, platform.Options());
    }
};

TEST_F(Fixture, TheLevelCurveAndItsSpans) {
    auto& p = SaveDataGlobal::Instance();
    // The early steps grow by 500 a level: level 2 starts at 500 and level 3 at 500 + 1000 = 1500.
    // From level 40 on each step is 20000, so 410000 starts level 41 and 430000 level 42. For
    // INT_MAX, (2147483647 - 410000) / 20000 is 107353 whole steps above level 41, which gives
    // 107394.
    struct Case {
        int experience, level;
    };
    for (Case c : {Case{0, 1},
                   {499, 1},
                   {500, 2},
                   {1500, 3},
                   {409999, 40},
                   {410000, 41},
                   {429999, 41},
                   {430000, 42},
                   {INT_MAX, 107394}}) {
        p.Experience = c.experience;
        EXPECT_EQ(p.GetLevel(), c.level) << c.experience;
    }
    EXPECT_EQ(p.GetExpForNextLevel(1), 500);
    EXPECT_EQ(p.GetExpForNextLevel(40), 20000);
    EXPECT_EQ(p.GetExpForNextLevel(41), 20000);
    EXPECT_EQ(p.GetExpForNextLevel(50), 20000);
    // Level 3 starts at 1500, so 1700 is 200 into it, out of a span of 3 * 500 = 1500.
    p.Experience = 1700;
    EXPECT_EQ(p.GetEarnExpForNextLevel(p.GetLevel()), 200);
    EXPECT_EQ(p.GetExpForNextLevel(p.GetLevel()), 1500);
}

TEST_F(Fixture, SumsStopAtTheLargestIntegerAndStoredValuesAreChecked) {
    auto& p = SaveDataGlobal::Instance();
    // Both sums would pass INT_MAX, by 95 and by 99, and must stop there instead of wrapping to a
    // negative value.
    p.Experience = INT_MAX - 5;
    p.Coin = INT_MAX - 1;
    p.AddExpAndCoin(100, 100);
    EXPECT_EQ(p.Experience, INT_MAX);
    EXPECT_EQ(p.Coin, INT_MAX);

    auto& file = app->SaveFile();
    // These go straight into the save file, past the profile's own setters, so only Load can catch
    // them. Negative amounts come back as 0, and a volume that is no number as 100.
    file.SetInt("Coin", -40);
    file.SetInt("Experience", -1);
    file.SetString("CardImageID", "../../etc");  // an id becomes a resource path
    file.SetString("ReverseImageID", "c012");    // a face set is no back
    file.SetString("Volume", "loud");
    p.Load();
    EXPECT_EQ(p.Coin, 0);
    EXPECT_EQ(p.Experience, 0);
    EXPECT_EQ(p.CardImageID, "c011");
    EXPECT_EQ(p.ReverseImageID, "r000");
    EXPECT_EQ(p.Volume, 100);
    // Known ids of the right class come through unchanged, which shows that Load does not simply
    // reset both images.
    file.SetString("CardImageID", "c012");
    file.SetString("ReverseImageID", "r003");
    p.Load();
    EXPECT_EQ(p.CardImageID, "c012");
    EXPECT_EQ(p.ReverseImageID, "r003");
    EXPECT_EQ(p.Items().Find("../../etc"), nullptr);
}

TEST_F(Fixture, TheFirstStartKeepsItsRandomNameAndTheDefaults) {
    auto& p = SaveDataGlobal::Instance();
    // "Player" and six more characters.
    ASSERT_EQ(p.DisplayName.size(), 12u);
    EXPECT_EQ(p.DisplayName.substr(0, 6), "Player");
    EXPECT_EQ(app->SaveFile().GetString("DisplayName"), p.DisplayName);  // saved at once
    EXPECT_EQ(p.Inventory, (std::vector<std::string>{"c000", "c011", "r000"}));
    EXPECT_EQ(p.WatchAdDateTime, (Engine::DateTime{2009, 12, 1, 0, 0, 0}));
}

// A small set of per-game values under the id "g", which is put before each key: "PlayNum" is
// stored as "g_PlayNum".
struct Values : SaveDataBase {
    Values() : SaveDataBase("g") {}
    int plays = 0;
    // Starts false while its default in the table is true, so a true after the first Load can only
    // have come from the table.
    bool sound = false;
    SaveTable table;
    // Ties each field to its key and default. Save, Load and Reset then work through the table and
    // need no list of fields of their own.
    void Awake() override {
        table.Int("PlayNum", plays, 0);
        table.Bool("IsSound", sound, true);
    }
    void Save() override { table.SaveFrom(*this); }
    void Load() override { table.LoadInto(*this); }
};

class ValuesScene : public Engine::Scene {
  public:
    explicit ValuesScene(Engine::App& a) : Scene(a, "Values") {}
    void Build() override { Add<Values>(); }
};

TEST_F(Fixture, PerGameValuesUnderTheirIdAndFlagsAsOneAndZero) {
    registry.Add({"Values", "", [](Engine::App& a) { return std::make_unique<ValuesScene>(a); }});
    app->Scenes().Load("Values");
    app->Frame(0.016);
    auto* v = app->Scenes().Find("Values")->Get<Values>();
    ASSERT_NE(v, nullptr);
    v->Load();
    EXPECT_TRUE(v->sound);  // absent: the default
    v->plays = 3;
    v->sound = false;
    v->Save();
    EXPECT_EQ(app->Preferences().GetInt("g_PlayNum"), 3);
    EXPECT_EQ(app->Preferences().GetInt("g_IsSound"), 0);
    app->Preferences().SetInt("g_IsSound", 2);  // only 1 is true
    v->Load();
    EXPECT_FALSE(v->sound);
    app->Preferences().SetString("g_IsSound", "false");  // no number at all: the default
    v->Load();
    EXPECT_TRUE(v->sound);
    // Load had just brought plays back to the stored 3, so the 0 is the work of Reset.
    v->table.Reset();
    EXPECT_EQ(v->plays, 0);
}

struct Card : CardBase {};
// The least a manager needs in order to exist: BeginGame is pure virtual in the base, so it is
// given an empty body.
struct Cards : CardsManagerBase<Card> {
    void BeginGame() override {}
    void Make(int jokers) {
        // Set before CreateCards, which reads it to decide how many jokers follow the 52 cards.
        _createJokerNum = jokers;
        CreateCards();
    }
};
class CardsScene : public Engine::Scene {
  public:
    explicit CardsScene(Engine::App& a) : Scene(a, "Cards") {}
    void Build() override { Add<Cards>(); }
};

TEST_F(Fixture, TheCardModel) {
    // The joker's suit decides alone; the rank beside it is ignored.
    EXPECT_EQ(ConvertSuitRankToID(Suit::Joker, Rank::R5), CardID::Joker);
    // 3 * 13 + 12 = 51, the last id before the joker.
    EXPECT_EQ(ConvertSuitRankToID(Suit::Club, Rank::King), CardID::CK);
    EXPECT_EQ(ConvertSuitRankToID(Suit::Heart, Rank::Ace), CardID::HA);

    Card joker;
    // Uid 53 is a second joker. Uids go on counting past 52, while the card id stays CardID::Joker
    // for each of them.
    joker.Initialize(Suit::Joker, Rank::Joker, 53);
    EXPECT_EQ(joker.CardID, CardID::Joker);
    EXPECT_EQ(joker.CardColor, CardColor::Joker);
    EXPECT_EQ(joker.RealNumber, 14);
    EXPECT_FALSE(joker.Visible());
    joker.SetSortingOrder(10);
    EXPECT_EQ(joker.SortingOrder(), 10);

    // CardScale gives a reference to one value shared by the cards, so an assignment here changes
    // the sizes at once. The 0.6 set last is also the scale that Reset must bring back below.
    CardBase::CardScale() = 0.44444f;
    EXPECT_EQ(CardBase::ActualWidth(), 64);
    EXPECT_EQ(CardBase::ActualHeight(), 89);
    CardBase::CardScale() = 0.6f;
    EXPECT_EQ(CardBase::ActualWidth(), 86);

    Card c;
    c.Initialize(Suit::Spade, Rank::King, 12);
    c.SetVisible(true);
    c.SetIsHeads(true);
    c.SetFrameSelected();
    c.SetColorUnselectable();
    c.IsSelected = c.IsPointed = true;
    c.SetScaleX(2);
    // Reset undoes the marks of play, that is selection, pointing, frame, tint and stretched
    // scale, but leaves the card face up and visible as it was.
    c.Reset();
    EXPECT_TRUE(c.IsHeads());
    EXPECT_TRUE(c.Visible());
    EXPECT_FALSE(c.IsSelected || c.IsPointed || c.IsFrameShown());
    EXPECT_EQ(c.Tint(), (Engine::Color{1, 1, 1, 1}));
    EXPECT_FLOAT_EQ(c.ScaleX(), 0.6f);
}

TEST_F(Fixture, OneSelectionAtATimeAndThePointedCard) {
    registry.Add({"Cards", "", [](Engine::App& a) { return std::make_unique<CardsScene>(a); }});
    app->Scenes().Load("Cards");
    app->Frame(0.016);
    auto* m = app->Scenes().Find("Cards")->Get<Cards>();
    m->Make(1);
    ASSERT_EQ(m->AllCards.size(), 53u);
    // The manager looks cards up as AllCards[uid], so the index must equal the uid. The ace of
    // hearts is 1 * 13 + 0 = 13, and the first joker follows at 52.
    EXPECT_EQ(m->AllCards[13]->CardID, CardID::HA);
    EXPECT_EQ(m->AllCards[52]->CardID, CardID::Joker);

    Card &a = *m->AllCards[0], &b = *m->AllCards[1];
    m->SetPointed(a);
    // The second call finds the uid already pointed and returns early, so the card stays pointed.
    m->SetPointed(a);
    EXPECT_EQ(m->MousePointedUid(), 0);
    m->SetSelected(a);
    // Selecting b first releases a through the stored selected uid, which takes a's frame away.
    // The pointed uid then follows the selection to 1.
    m->SetSelected(b);
    EXPECT_FALSE(a.IsFrameShown());
    EXPECT_TRUE(b.IsFrameShown());
    EXPECT_EQ(m->SelectedUid(), 1);
    EXPECT_EQ(m->MousePointedUid(), 1);
    m->ReleaseSelected(a);  // not selected: nothing changes
    EXPECT_EQ(m->SelectedUid(), 1);
    m->SetPointed(b);  // selected: points nothing
    EXPECT_FALSE(b.IsPointed);

    a.SetIsHeads(false);
    // The width shrinks to 0 in 0.1 s, the face changes at that moment, and the width grows back
    // in another 0.1 s. The 20 frames below make a third of a second, enough for both halves.
    m->TurnCard(a);
    EXPECT_TRUE(m->IsExistAnimation());
    for (int i = 0; i < 20; ++i)
        app->Frame(1.0 / 60);
    EXPECT_TRUE(a.IsHeads());
    EXPECT_FLOAT_EQ(a.ScaleX(), CardBase::CardScale());
    EXPECT_FALSE(m->IsExistAnimation());
}

class BarScene : public Engine::Scene {
  public:
    explicit BarScene(Engine::App& a) : Scene(a, "Bar") {}
    void Build() override { Add<InformationWindow>(); }
};

TEST_F(Fixture, TheMessageBar) {
    registry.Add({"Bar", "", [](Engine::App& a) { return std::make_unique<BarScene>(a); }});
    app->Scenes().Load("Bar");
    app->Frame(0.016);
    InformationWindow* bar = InformationWindow::Instance();
    ASSERT_NE(bar, nullptr);
    // A number is looked up as a key of five digits: 105 finds "00105".
    bar->Set(105);
    EXPECT_EQ(bar->Shown(), "Your turn");
    bar->SetLimitedTime(10038, 2);
    app->Frame(1);
    EXPECT_EQ(bar->Shown(), "Wait");
    // 1 + 1.1 = 2.1 seconds, just past the limit of 2, so the bar empties itself.
    app->Frame(1.1);
    EXPECT_EQ(bar->Shown(), "");
    bar->SetLimitedTime("held", 2);
    bar->Set("steady");  // replaces the limited one, with no limit
    app->Frame(3);
    EXPECT_EQ(bar->Shown(), "steady");
    // A limit of 0 means no limit, not a message that ends at once.
    bar->SetLimitedTime("forever", 0);
    app->Frame(10);
    EXPECT_EQ(bar->Shown(), "forever");
}

TEST_F(Fixture, AnUnknownSoundIsLoggedOnlyWhileSoundIsOn) {
    platform.sound.unknown = {"button9"};
    std::vector<std::string> warnings;
    // The sink holds a reference to the local vector, so it must be taken away before the test
    // returns.
    Engine::Log::SetSink([&](Engine::LogLevel, std::string_view line) { warnings.emplace_back(line); });
    SoundManager sounds(*app);
    SaveDataGlobal::Instance().IsSeOn = false;
    // With sound effects off, neither the unknown name nor the known one reaches the platform, and
    // nothing is logged.
    sounds.Play("button9");
    sounds.Play("button3");
    EXPECT_TRUE(warnings.empty());
    EXPECT_TRUE(platform.sound.played.empty());
    SaveDataGlobal::Instance().IsSeOn = true;
    sounds.Play("button9");
    // A known name after the unknown one still plays; the failure is remembered in Missing and
    // stops nothing else.
    sounds.Play("button3");
    EXPECT_EQ(warnings, (std::vector<std::string>{"Invalid SE key: button9"}));
    EXPECT_EQ(platform.sound.played, (std::vector<std::string>{"button3"}));
    EXPECT_EQ(sounds.Missing(), (std::set<std::string>{"button9"}));
    Engine::Log::SetSink(nullptr);
}

TEST_F(Fixture, ASecondPressWhileTheSceneFadesDoesNothing) {
    registry.Add({"Values", "", [](Engine::App& a) { return std::make_unique<ValuesScene>(a); }});
    registry.Add({"Cards", "", [](Engine::App& a) { return std::make_unique<CardsScene>(a); }});
    app->Scenes().Load("Values");
    app->Frame(0.016);
    EXPECT_TRUE(FadeToSceneByButton(*app, "Cards"));
    app->Frame(0.05);
    // The first fade is still running after 0.05 s, so this press is refused. It also makes no
    // sound, which is why a single "button" is expected below.
    EXPECT_FALSE(FadeToSceneByButton(*app, "Values"));
    EXPECT_EQ(platform.sound.played, (std::vector<std::string>{"button"}));
    // The steps grow from 0.1 to 1.28 s and add up to about 41 s, long enough for the fade to
    // finish.
    for (int i = 0; i < 60; ++i)
        app->Frame(0.1 + i * 0.02);
    EXPECT_FALSE(app->Scenes().IsFading());
    EXPECT_NE(app->Scenes().Find("Cards"), nullptr);
    EXPECT_EQ(app->Scenes().Find("Values"), nullptr);
}

TEST(MathUtil, RatiosAveragesAndOverlaps) {
    EXPECT_EQ(MathUtil::GetRatioText(1, 3, true), "33.33%");
    EXPECT_EQ(MathUtil::GetRatioText(2, 3, false), "0.67");
    // A zero divisor gives a zero ratio instead of a division by zero.
    EXPECT_EQ(MathUtil::GetRatioText(5, 0, true), "0.00%");
    EXPECT_EQ(MathUtil::GetRatioText(5, 32, true), "15.63%");  // a half rounds up
    // 1 / 8 is exactly 0.125 in binary, so this is a true half. Rounding halves to even would give
    // 0.12.
    EXPECT_EQ(MathUtil::GetRatioText(1, 8, false), "0.13");
    EXPECT_EQ(MathUtil::GetRatioText(1, 16, true), "6.25%");
    // The list is read as pairs of value and weight: (1 * 1 + 3 * 3) / (1 + 3) = 2.5. In the next
    // line the 7 has no partner and is left out.
    EXPECT_FLOAT_EQ(MathUtil::WeightedAverage({1, 1, 3, 3}), 2.5f);
    EXPECT_FLOAT_EQ(MathUtil::WeightedAverage({1, 1, 3, 3, 7}), 2.5f);
    // Bounds are a centre and half sizes. Here a spans -43 to 43 by -60 to 60 and b spans 17 to
    // 103 by -40 to 80, so they share 26 by 100.
    const Engine::Bounds a{{0, 0}, {43, 60}}, b{{60, 20}, {43, 60}};
    EXPECT_FLOAT_EQ(MathUtil::Intersection(a, b), 26 * 100);
    EXPECT_FLOAT_EQ(MathUtil::Intersection(a, {{86, 0}, {43, 60}}), 0);  // touching
    EXPECT_FLOAT_EQ(MathUtil::Intersection(a, {{200, 0}, {43, 60}}), 0);
    // The letter ü is two bytes in UTF-8 and each is escaped by itself, while "~" needs no escape.
    EXPECT_EQ(Uri::Escape("a b/ü~"), "a%20b%2F%C3%BC~");
}

TEST(Blanks, EachBlankTakesItsValueWhereverTheLanguagePutsIt) {
    EXPECT_EQ(FillBlanks("Buy {0} for {1} coins?", {"Night", "90"}), "Buy Night for 90 coins?");
    // The number inside the braces picks the value, so a language may name the second value first.
    EXPECT_EQ(FillBlanks("{1}コインで「{0}」", {"夜", "90"}), "90コインで「夜」");
    EXPECT_EQ(FillBlanks("{0} and {0}", {"a"}), "a and a");
    EXPECT_EQ(FillBlanks("{2} {x} {} {0", {"a"}), "{2} {x} {} {0");  // no value, no blank: left as it is
    EXPECT_EQ(FillBlanks("{0}", {"{1}", "b"}), "{1}");               // a value is not filled again
}

// Cut by characters, so a Japanese name is never cut inside a character.
TEST(Seats, ANameInAMessageEndsInAnEllipsisWhenLong) {
    EXPECT_EQ(NameInMessage("Ann"), "Ann");
    // Exactly twelve characters still fit the default limit. The longer name below keeps its first
    // twelve, "Bartholomew-", and the ellipsis comes on top of them.
    EXPECT_EQ(NameInMessage("twelve chars"), "twelve chars");
    EXPECT_EQ(NameInMessage("Bartholomew-the-Magnificent"), "Bartholomew-\u2026");
    // The limit of 4 counts characters; in UTF-8 these four take twelve bytes.
    EXPECT_EQ(NameInMessage("たなかたろうさぶろうじろう", 4), "たなかた\u2026");
    EXPECT_EQ(NameInMessage("たなか", 4), "たなか");
}

TEST(Seats, ThinkingTimeByTheGamesTable_OutsideOneToNineTheFallback_OnlineTheMastersWait) {
    // Nine waits for speeds 1 to 9, then the fallback for any other speed, then the wait used as
    // master.
    const ThinkTable bidding{{1.0f, 0.9f, 0.8f, 0.7f, 0.6f, 0.5f, 0.4f, 0.3f, 0.2f}, 0.15f, 0.1f};
    struct Case {
        const ThinkTable* table;
        int speed;
        bool master;
        float seconds;
    };
    // Speed 2 reads the second entry, 0.9, while -3 and 12 both get the fallback. Being master
    // wins even over a valid speed: bidding at speed 1 gives 0.1, not 1.0.
    for (const Case& c : {Case{&StandardThinkTable, 1, false, 1.0f}, Case{&StandardThinkTable, 5, false, 0.2f},
                          Case{&StandardThinkTable, 9, false, 0.05f}, Case{&StandardThinkTable, 0, false, 0.02f},
                          Case{&StandardThinkTable, 10, false, 0.02f}, Case{&StandardThinkTable, 5, true, 0.02f},
                          Case{&bidding, 2, false, 0.9f}, Case{&bidding, -3, false, 0.15f},
                          Case{&bidding, 12, false, 0.15f}, Case{&bidding, 1, true, 0.1f}})
        EXPECT_FLOAT_EQ(ThinkingSeconds(*c.table, c.speed, c.master), c.seconds)
            << "speed " << c.speed << (c.master ? " as master" : "");
}

// The turn look and back: the panel and frame colours the plate is given, whatever it showed before.
TEST(Seats, APlateShowsTheTurnAndThenThePlainLookAgain) {
    auto backend = std::make_unique<Stubs::ControlBackend>();
    // The control set takes ownership of the backend, so a plain pointer is kept to look inside
    // it. It is valid as long as controls lives.
    auto* b = backend.get();
    Engine::ControlSet controls(std::move(backend));
    PlayerWindowBase plate;
    plate.Bind(controls, "playerWindow[1]");
    const int id = b->ids.at("playerWindow[1]");
    // Reads the last value given to a property. A property that was never set, or that holds
    // another type, throws and fails the test.
    auto prop = [&](const char* name) { return std::get<Engine::Color>(b->props.at({id, name})); };
    plate.SetTurn(true);
    EXPECT_EQ(prop("panelColor"), (Engine::Color{0, 0, 0, 50.0f / 255}));
    EXPECT_EQ(prop("borderColor"), (Engine::Color{1, 0.8431f, 0, 0.7f}));
    // The plain colours must be written again here; leaving them out would keep the turn's look on
    // the plate.
    plate.SetTurn(false);
    EXPECT_EQ(prop("panelColor"), (Engine::Color{0, 0, 0, 100.0f / 255}));
    EXPECT_EQ(prop("borderColor"), (Engine::Color{0.86f, 0.86f, 0.86f, 0.5f}));
    plate.SetNameText("Ann");
    EXPECT_EQ(std::get<std::string>(b->props.at({b->ids.at("nameText"), "text"})), "Ann");
}

}  // namespace
}  // namespace Tavirone
