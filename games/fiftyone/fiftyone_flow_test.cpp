// Fifty-one on the real scene: a whole single-play game by touch from the home screen's tile through the title,
// the settings, the turns, the judging, the results and the records to the reward, the advert and the title again,
// in both languages and at three sizes; the human's turn as the buttons and taps allow it; and the ways back to
// the title and the stored settings that shared code keeps safe, held here.

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

#include <cstdlib>
#include <set>

#include "core/ads/adverts.h"
#include "core/widgets/information_window.h"
#include "games/fiftyone/ai.h"
#include "games/fiftyone/fiftyone_scene_test_util.h"
#include "games/fiftyone/terms.h"
#include "tests/card_text.h"
#include "tests/harness.h"
#include "tests/play.h"
#include "tests/scene_checks.h"
#include "tests/single_play.h"

namespace Tavirone::Fiftyone {
namespace {

using Testing::CardsOf;
using Testing::Harness;

using SceneTest::LayTable;
using SceneTest::Manager;
using SceneTest::StartGame;
using SceneTest::TapCard;

bool Shown(const Testing::Look& look, const char* control) {
    return look.Control(control) != nullptr;
}
bool Enabled(const Testing::Look& look, const char* control) {
    const auto c = look.Control(control);
    return c && c->enabled;
}
std::string Message() {
    return InformationWindow::Instance() ? InformationWindow::Instance()->Shown() : std::string();
}

struct GamePlayed : Testing::Played {
    int changes = 0, changeAlls = 0, releases = 0, passes = 0, playOns = 0, declared = 0;
    int firstLapPassOffered = 0, passOfferedAfterRelease = 0, wrongAfterReleaseMessage = 0, refusedExchanges = 0;
};

// The exchange a player would make: its weakest card that does not fit for the field's best card of its suit.
ActionSelect ExchangeFor(const Table& table) {
    const Hand& hand = table.HandOf(0);
    const MaxNumSuit best = AIBase::GetMaxNumSuit(hand);
    ActionSelect a{ActionType::Change, AIBase::GetIndexLowScore(hand, best.suit),
                   AIBase::GetFieldIndexMaxScore(table.Field, best.suit)};
    if (a.GetCardIndex < 0) a.GetCardIndex = 0;
    return a;
}

// Plays the game as a player would: an exchange by two taps, the hand card first and the field card first in
// turn; a release when the field has nothing of the hand's suit, once a turn; change all when the field's suit
// is stronger; one pass as soon as it is offered; the first declaration offered played on, every later one
// declared. With `shots`, a picture of each kind of moment the first time it comes.
GamePlayed PlayByTouch(Harness& h, int seatChoice, int roundChoice, const std::string& shots = {}) {
    GamePlayed g;
    Testing::Moments take(h, "Fiftyone", shots);
    const auto& t = h.App().Texts();
    EXPECT_EQ(h.Press("singleButton"), "");
    h.Step(0.5);
    take("settings");
    for (const std::string& b :
         {"playerNumSwitch[" + std::to_string(seatChoice) + "]", "roundNumSwitch[" + std::to_string(roundChoice) + "]",
          std::string("singleSettingsGameStartButton")}) {
        EXPECT_EQ(h.Press(b), "") << b;
        h.Step(0.3);
    }
    bool fieldFirst = false;
    for (int step = 0; step < 100000; ++step) {
        const auto look = h.TakeLook();
        if (!Testing::StillPlaying(look, g)) break;
        const Table& table = Manager(h).GetTable();
        if (look.state == "DispFukidashi") take("balloon-" + std::to_string(table.CurrentPhase() == Phase::RoundOver));
        if (look.state == "Judge1") take("judge-hands");
        if (look.state == "Judge2") take("judge-scores");
        if (look.state == "Judge3") take("judge-points");
        if (Testing::PassBetweenTurns(h, look, g, take,
                                      [&] { return table.Info.IsGameEnd() ? "game-result" : "result"; })) {
            h.Step(0.1);
            continue;
        }
        if (look.state == "WaitDeclare" && Shown(look, "declareButton")) {
            take("declare");
            if (g.playOns == 0) {
                EXPECT_EQ(h.Press("nextButton"), "");
                ++g.playOns;
            } else {
                EXPECT_EQ(h.Press("declareButton"), "");
                ++g.declared;
            }
        } else if (look.state == "Select" && Shown(look, "changeAllButton")) {
            const Seat& me = table.SeatOf(0);
            g.firstLapPassOffered += table.Info.TurnCount == 0 && Enabled(look, "passButton");
            g.passOfferedAfterRelease +=
                me.IsRelease && (Enabled(look, "passButton") || Enabled(look, "releaseButton"));
            if (me.IsRelease) g.wrongAfterReleaseMessage += Message() != t.Text(Term::AfterRelease);
            take(me.IsRelease ? "after-release" : "select");
            const MaxNumSuit mine = AIBase::GetMaxNumSuit(me.Cards);
            const MaxNumSuit field = AIBase::GetMaxNumSuit(table.Field);
            const bool nothingToTake = AIBase::GetFieldIndexMaxScore(table.Field, mine.suit) < 0;
            if (Enabled(look, "passButton") && g.passes == 0) {
                EXPECT_EQ(h.Press("passButton"), "");
                ++g.passes;
            } else if (nothingToTake && Enabled(look, "releaseButton")) {
                EXPECT_EQ(h.Press("releaseButton"), "");
                ++g.releases;
            } else if (field.num > mine.num) {
                EXPECT_EQ(h.Press("changeAllButton"), "");
                ++g.changeAlls;
            } else {
                const ActionSelect a = ExchangeFor(table);
                const CardID send = table.HandOf(0)[static_cast<size_t>(a.SendCardIndex)];
                const CardID get = table.Field[static_cast<size_t>(a.GetCardIndex)];
                TapCard(h, fieldFirst ? get : send);
                h.Step(0.1);
                take("selected");
                TapCard(h, fieldFirst ? send : get);
                h.Step(0.1);
                const bool made = HoldsCard(table.HandOf(0), get) && HoldsCard(table.Field, send);
                g.refusedExchanges += !made;
                fieldFirst = !fieldFirst;
                ++g.changes;
            }
        }
        h.Step(0.1);
    }
    return g;
}

void ExpectPlayedWhole(const GamePlayed& g, int rounds) {
    EXPECT_TRUE(g.backAtTitle);
    EXPECT_TRUE(g.sawAdvert);
    EXPECT_EQ(g.results, rounds);
    EXPECT_GT(g.changes, 0);
    EXPECT_EQ(g.refusedExchanges, 0) << "two taps, hand or field first, make the exchange";
    EXPECT_EQ(g.firstLapPassOffered, 0) << "the human may not pass in a round's first lap";
    EXPECT_EQ(g.passOfferedAfterRelease, 0) << "after a release neither a pass nor a second release";
    EXPECT_EQ(g.wrongAfterReleaseMessage, 0);
}

void PlayFromTheHomeTile(const std::string& lang) {
    Harness h({.seed = 7, .language = lang});
    ASSERT_EQ(Testing::OpenFromHome(h, "Fiftyone"), "");
    const Testing::Earnings earned(h);

    // Five seats, three rounds.
    const GamePlayed g = PlayByTouch(h, 2, 0);
    ASSERT_TRUE(g.backAtTitle) << "the game stands in " << h.TakeLook().state << " after " << g.results << " results";
    ExpectPlayedWhole(g, 3);
    EXPECT_GT(g.releases, 0);
    for (const char* s : {"card_kubaru", "card_send", "card_move", "pass"})
        EXPECT_TRUE(g.sounds.count(s)) << s;
    EXPECT_TRUE(g.sounds.count("stop") || g.sounds.count("call")) << "every round ends in a declaration";
    EXPECT_TRUE(g.sounds.count("win") || g.sounds.count("lose"));

    auto* save = h.App().Scenes().Top()->Get<SaveData>();
    ASSERT_NE(save, nullptr);
    save->Load();
    EXPECT_EQ(save->PlayerNum, 5) << "the settings were saved";
    EXPECT_EQ(save->RoundNum, 3);
    EXPECT_EQ(save->GamePlayNum, 1);
    EXPECT_EQ(save->RoundPlayNum, 3);
    EXPECT_LE(save->FiftyoneSuccessNum + save->CallSuccessNum, save->RoundWinNum);
    const GameReward reward = RoundGameReward(save->GameWinNum == 1, 3);
    EXPECT_EQ(earned.Exp(), reward.Exp);
    EXPECT_EQ(earned.Coin(), reward.Coin);

    // The records, from the title's menu.
    ASSERT_EQ(Testing::OpenRecords(h), "");
    std::set<std::string> shown;
    for (const auto& text : h.TakeLook().texts)
        shown.insert(text.text);
    for (const char* key : {Term::RecordRounds, Term::RecordStops, Term::RecordCalls})
        EXPECT_TRUE(shown.count(h.App().Texts().Text(key))) << key;
    EXPECT_TRUE(shown.count(std::to_string(save->RoundPlayNum)));
    EXPECT_EQ(Testing::CloseRecords(h), "");
    std::cout << g.changes << " exchanges, " << g.changeAlls << " changes of all, " << g.releases << " releases, "
              << g.declared << " declarations by touch\n";
}

TEST(FiftyoneFlow, AWholeGameFromTheHomeTileEndsInTheRecordsAndTheReward) {
    Testing::InEveryLanguage(PlayFromTheHomeTile);
}

// Whole games in both languages at the three sizes, three seats and four; with FIFTYONE_SHOTS set, a picture of
// each moment of play goes there for looking at.
TEST(FiftyoneFlow, PlaysInBothLanguagesAtThreeSizes) {
    Testing::OnEveryScreen("FIFTYONE_SHOTS", [](const Testing::Screen& screen) {
        Harness h(screen.Options("Fiftyone", 11));
        ASSERT_TRUE(h.StepUntil([&] { return h.TakeLook().state == "Title"; }));
        ExpectPlayedWhole(PlayByTouch(h, screen.size.w == 640 ? 0 : 1, 0, screen.shots), 3);
    });
}

// The human's turn, tap by tap: two hand cards move the selection, a tap on the selected card takes it back, and
// the field card first then the hand card make the same exchange as the other order; the own score reads 0 on a
// dealt one-suit hand until an exchange, then the hand's total; a release leaves no pass and no second release;
// change all trades the whole hand for the whole field.
TEST(FiftyoneFlow, TheHumansTurnByTapsAndButtons) {
    Harness h({.scene = "Fiftyone", .seed = 3});
    ASSERT_TRUE(StartGame(h, {"playerNumSwitch[0]"}));
    GameManager& gm = Manager(h);
    const Table& table = gm.GetTable();
    LayTable(h, {CardsOf("S2 S3 S4 S5 S6"), CardsOf("H2 H3 H4 H5 H6"), CardsOf("D2 D3 D4 D5 D6")},
             CardsOf("SA C2 C3 C4 C5"), 1);
    ASSERT_TRUE(h.StepUntil([&] { return Shown(h.TakeLook(), "changeAllButton"); }));
    auto look = h.TakeLook();
    EXPECT_EQ(look.Text("myScoreText")->text, "0") << "a dealt hand of one suit is not counted before an exchange";
    EXPECT_TRUE(Enabled(look, "passButton")) << "the second lap allows a pass";
    auto selected = [&] {
        std::vector<int> out;
        for (const auto& c : h.TakeLook().cards)
            if (c.selected) out.push_back(c.uid);
        return out;
    };
    TapCard(h, CardID::S2);
    h.Step(0.1);
    TapCard(h, CardID::S3);
    h.Step(0.1);
    EXPECT_EQ(selected(), std::vector<int>{static_cast<int>(CardID::S3)});
    TapCard(h, CardID::S3);
    h.Step(0.1);
    EXPECT_EQ(selected(), std::vector<int>{});
    TapCard(h, CardID::SA);
    h.Step(0.1);
    TapCard(h, CardID::S2);
    ASSERT_TRUE(h.StepUntil([&] { return h.TakeLook().state == "WaitDeclare"; }));
    EXPECT_EQ(table.HandOf(0), CardsOf("SA S3 S4 S5 S6")) << "the ace took the two's place";
    EXPECT_EQ(table.Field, CardsOf("S2 C2 C3 C4 C5"));
    look = h.TakeLook();
    EXPECT_EQ(look.Text("myScoreText")->text, "29");
    ASSERT_TRUE(look.Control("declareButton"));
    EXPECT_EQ(look.Control("declareButton")->text, h.App().Texts().Text(Term::CallButton));
    EXPECT_EQ(Message(), h.App().Texts().Text(Term::OfferCall));
    EXPECT_EQ(h.Press("nextButton"), "");
    ASSERT_TRUE(h.StepUntil([&] { return table.TurnUid() == 1; }));

    // A new turn of the human's, in the first lap: no pass; after a release, no pass and no release.
    ASSERT_TRUE(h.StepUntil([&] { return h.TakeLook().state == "Select"; }));
    LayTable(h, {CardsOf("S2 H3 D4 C5 S6"), CardsOf("H2 H4 H5 H6 H7"), CardsOf("D2 D3 D5 D6 D7")},
             CardsOf("C2 C3 C4 C6 C7"));
    ASSERT_TRUE(h.StepUntil([&] { return Shown(h.TakeLook(), "changeAllButton"); }));
    look = h.TakeLook();
    EXPECT_FALSE(Enabled(look, "passButton"));
    EXPECT_TRUE(Enabled(look, "releaseButton"));
    const size_t poolBefore = table.Pool.size();
    EXPECT_EQ(h.Press("releaseButton"), "");
    ASSERT_TRUE(h.StepUntil([&] { return h.TakeLook().state == "Select" && Shown(h.TakeLook(), "changeAllButton"); }));
    look = h.TakeLook();
    EXPECT_EQ(table.Discard, CardsOf("C2 C3 C4 C6 C7"));
    EXPECT_EQ(table.Pool.size(), poolBefore - FieldCardNum);
    EXPECT_FALSE(Enabled(look, "passButton"));
    EXPECT_FALSE(Enabled(look, "releaseButton"));
    EXPECT_TRUE(Enabled(look, "changeAllButton"));
    EXPECT_EQ(Message(), h.App().Texts().Text(Term::AfterRelease));
    for (const CardID c : table.Field)
        EXPECT_TRUE(SceneTest::Cards(h).Of(c)->IsHeads()) << "the new field lies face up";

    // Change all: the new field becomes the hand, card for card, and the old hand the field, face up.
    const Hand hand = table.HandOf(0), field = table.Field;
    EXPECT_EQ(h.Press("changeAllButton"), "");
    ASSERT_TRUE(h.StepUntil([&] {
        const std::string state = h.TakeLook().state;
        return state == "WaitDeclare" || state == "TurnEnd" || table.TurnUid() == 1;
    }));
    EXPECT_EQ(table.HandOf(0), field);
    EXPECT_EQ(table.Field, hand);
    for (const CardID c : hand)
        EXPECT_TRUE(SceneTest::Cards(h).Of(c)->IsHeads()) << "the old hand lies face up in the field";
}

constexpr const char* MainActionColour = "#2C685A";

void StopByTouch(const std::string& lang) {
    const char* dir = std::getenv("FIFTYONE_SHOTS");
    auto shoot = [&](Harness& h, const std::string& what) {
        if (dir) h.Shot(std::string(dir) + "/Fiftyone-" + what + "-" + lang + ".png");
    };
    Harness h({.scene = "Fiftyone", .seed = 5, .language = lang});
    ASSERT_TRUE(StartGame(h, {"playerNumSwitch[0]"}));
    const Table& table = Manager(h).GetTable();
    auto* save = h.App().Scenes().Find("Fiftyone")->Get<SaveData>();
    const int stopsBefore = save->FiftyoneSuccessNum;
    LayTable(h, {CardsOf("SA SK SQ SJ H2"), CardsOf("H3 H4 H5 H6 H7"), CardsOf("D2 D3 D4 D5 D6")},
             CardsOf("S10 C2 C3 C4 C5"));
    ASSERT_TRUE(h.StepUntil([&] { return Shown(h.TakeLook(), "changeAllButton"); }));
    TapCard(h, CardID::H2);
    h.Step(0.1);
    TapCard(h, CardID::S10);
    ASSERT_TRUE(h.StepUntil([&] { return Shown(h.TakeLook(), "declareButton"); }));
    EXPECT_EQ(h.TakeLook().Control("declareButton")->text, h.App().Texts().Text(Term::StopButton));
    EXPECT_EQ(Message(), h.App().Texts().Text(Term::Offer51));
    EXPECT_EQ(Testing::CutTexts(h), std::vector<std::string>{});
    shoot(h, "offer-stop");
    // The stop is the turn's main action and wears its colour, not the gold of the turn and the coins.
    const auto offer = h.TakeLook().Control("declareButton");
    const QColor fill = h.Shot().pixelColor(static_cast<int>(offer->rect[0] + 12),
                                            static_cast<int>(offer->rect[1] + offer->rect[3] / 2));
    EXPECT_EQ(fill.name().toStdString(), QColor(MainActionColour).name().toStdString());
    EXPECT_EQ(h.Press("declareButton"), "");
    std::set<std::string> sounds;
    ASSERT_TRUE(h.StepUntil([&] {
        const auto look = h.TakeLook();
        sounds.insert(look.sounds.begin(), look.sounds.end());
        return look.state == "DispFukidashi";
    }));
    EXPECT_TRUE(sounds.count("stop"));
    h.Step(0.1);
    EXPECT_EQ(Testing::CutTexts(h), std::vector<std::string>{});
    shoot(h, "stop-balloon");
    // A tap never shortens the balloon.
    h.Tap(320, 600);
    h.Step(0.5);
    EXPECT_EQ(h.TakeLook().state, "DispFukidashi");
    ASSERT_TRUE(h.StepUntil([&] { return h.TakeLook().state == "Judge2"; }));
    EXPECT_EQ(h.TakeLook().Text("scoreText[0]")->text, "51");
    // A tap ends a judging step at once, the short pause still after it.
    h.Step(0.1);
    h.Tap(320, 600);
    h.Step(0.1);
    EXPECT_EQ(h.TakeLook().state, "GeneralWait") << "the four seconds of the hand scores, cut short";
    ASSERT_TRUE(h.StepUntil([&] { return h.TakeLook().state == "Judge3"; }));
    EXPECT_EQ(h.TakeLook().Text("scoreText[0]")->text, "+66") << "51, 10 for the stop, 5 for the win";
    const auto winner = h.TakeLook().Text("roundFinishInfoText");
    ASSERT_TRUE(winner);
    EXPECT_EQ(winner->text, Manager(h).Seats().At(0).Name + h.App().Texts().Text(Tavirone::Term::WinsTheRound));
    ASSERT_TRUE(h.StepUntil([&] { return Testing::DialogOpen(h, "processDialog"); }));
    EXPECT_EQ(table.SeatOf(0).RoundPoint, 66);
    EXPECT_EQ(save->FiftyoneSuccessNum, stopsBefore + 1);
}

// A stop at 51 by the human, offered on a button of the main action's colour, ends the round at once: the
// balloon, the judging in three steps, the points, and the records count the stop. With FIFTYONE_SHOTS set,
// pictures of the offer and the balloon in both languages.
TEST(FiftyoneFlow, AStopByTouchIsJudgedAndCounted) {
    Testing::InEveryLanguage(StopByTouch);
}

// The labels of a round's points: a loss in red with its sign, a gain in green with a plus, nothing in white.
TEST(FiftyoneFlow, RoundPointsAreLabelledBySign) {
    const struct {
        int points;
        std::string text;
        Engine::Color colour;
    } cases[] = {{0, "0", GameDraw::White()}, {10, "+10", GameDraw::GainColour}, {-51, "-51", GameDraw::LossColour}};
    for (const auto& c : cases) {
        const PointLabel shown = PointLabelFor(c.points);
        EXPECT_EQ(shown.text, c.text);
        EXPECT_EQ(shown.colour, c.colour) << c.points;
    }
}

// What shared code mends, held here: a yes during the pause after the first judging step is not undone by the
// pause's end, and the game's advert is let go; a yes after the result table has opened under the question closes it on
// the title; a stored seat count the settings cannot show opens on three seats and starting stores three.
TEST(FiftyoneFlow, TheWaysBackLeaveNothingOfTheGame) {
    Harness h({.scene = "Fiftyone", .seed = 4});
    auto declareACall = [&] {
        ASSERT_TRUE(StartGame(h, {"playerNumSwitch[0]"}));
        LayTable(h, {CardsOf("S2 S3 S4 S5 H2"), CardsOf("H3 H4 H5 H6 H7"), CardsOf("D2 D3 D4 D5 D6")},
                 CardsOf("S6 C2 C3 C4 C5"));
        ASSERT_TRUE(h.StepUntil([&] { return Shown(h.TakeLook(), "changeAllButton"); }));
        TapCard(h, CardID::H2);
        h.Step(0.1);
        TapCard(h, CardID::S6);
        ASSERT_TRUE(h.StepUntil([&] { return Shown(h.TakeLook(), "declareButton"); }));
        EXPECT_EQ(h.Press("declareButton"), "");
    };
    auto atTitleWithNothingOpen = [&] {
        h.Step(1);
        const auto look = h.TakeLook();
        EXPECT_TRUE(Testing::BareTitle(look));
        EXPECT_FALSE(Shown(look, "declareButton"));
        EXPECT_FALSE(Shown(look, "changeAllButton"));
    };
    {
        SCOPED_TRACE("the pause after the first judging step");
        declareACall();
        ASSERT_TRUE(h.StepUntil([&] { return h.TakeLook().state == "Judge1"; }));
        ASSERT_TRUE(AdvertsScript::Instance().IsInterstitialReady()) << "the game's advert, asked for at its start";
        EXPECT_EQ(h.Press("backToTitleButton"), "");
        ASSERT_TRUE(h.StepUntil([&] { return h.TakeLook().state == "GeneralWait"; }));
        EXPECT_EQ(h.Press("yesButton"), "");
        atTitleWithNothingOpen();
        EXPECT_FALSE(AdvertsScript::Instance().IsInterstitialReady()) << "a game left early lets its advert go";
    }
    {
        SCOPED_TRACE("the result table opened under the question");
        declareACall();
        ASSERT_TRUE(h.StepUntil([&] { return h.TakeLook().state == "Judge3"; }));
        EXPECT_EQ(h.Press("backToTitleButton"), "");
        ASSERT_TRUE(h.StepUntil([&] { return Testing::DialogOpen(h, "processDialog"); }));
        EXPECT_EQ(h.Press("yesButton"), "");
        atTitleWithNothingOpen();
    }
    {
        SCOPED_TRACE("a stored seat count of nine");
        EXPECT_TRUE(
            Testing::StartFromAStoredChoice(h, "Fiftyone", &SaveData::PlayerNum, 9, 3, [&] { return StartGame(h); }));
        EXPECT_EQ(Manager(h).Seats().Count(), 3);
    }
}

}  // namespace
}  // namespace Tavirone::Fiftyone
