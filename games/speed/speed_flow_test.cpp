// Speed by touch on the real scene: a whole game from the home screen's tile through the title, the settings, the
// race (every card that fits dragged onto its pile), the results and the records to the reward, the advert and the
// title again, in both languages; whole one-round games at the three sizes with a picture of each moment for
// looking at; and the ways back that shared code mends, held here.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <set>

#include "games/speed/game_manager.h"
#include "tests/harness.h"
#include "tests/play.h"
#include "tests/scene_checks.h"
#include "tests/single_play.h"

namespace Tavirone::Speed {
namespace {

using Testing::Harness;

GameManager& Manager(Harness& h) {
    return *h.App().Scenes().Find("Speed")->Get<GameManager>();
}
template <class T>
T& Part(Harness& h) {
    return *h.App().Scenes().Find("Speed")->Get<T>();
}

struct GamePlayed : Testing::Played {
    int drops = 0, stalemates = 0;
};

// A finger drags the human's first card that fits onto its pile, found through the window as a player sees it.
void DragFirstFit(Harness& h, const std::function<void(const std::string&)>& take) {
    const auto play = Manager(h).GetTable().FirstFit(0);
    if (!play) return;
    CardsManager& cm = Part<CardsManager>(h);
    CardData* card = cm.FieldOf(0)[static_cast<size_t>(play->slot)];
    if (!card || cm.IsAnim(*card)) return;
    const Engine::Vec2 from = h.ToWindow({card->X(), card->Y()});
    const Engine::Vec2 to = h.ToWindow(Part<GameDraw>(h).LeadPosition(play->lead));
    h.TouchDown(from.x, from.y);
    h.Frame();
    for (int k = 1; k <= 4; ++k) {
        h.TouchMove(from.x + (to.x - from.x) * k / 4, from.y + (to.y - from.y) * k / 4);
        h.Frame();
        if (k == 3) take("drag");
    }
    h.TouchUp();
    h.Frame();
}

GamePlayed PlayByTouch(Harness& h, const std::vector<std::string>& choices, const std::string& shots = {}) {
    GamePlayed g;
    Testing::Moments take(h, "Speed", shots);
    EXPECT_EQ(h.Press("singleButton"), "");
    h.Step(0.5);
    take("settings");
    for (const auto& b : choices) {
        EXPECT_EQ(h.Press(b), "") << b;
        h.Step(0.2);
    }
    EXPECT_EQ(h.Press("singleSettingsGameStartButton"), "");
    bool wasStalemate = false;
    for (int step = 0; step < 200000; ++step) {
        GameManager& gm = Manager(h);
        const States s = gm.CurrentState();
        if (step % 20 == 0) {
            const auto look = h.TakeLook();
            g.sounds.insert(look.sounds.begin(), look.sounds.end());
        }
        if (s == States::Title && step > 0) {
            g.backAtTitle = true;
            break;
        }
        if (s == States::ShowAd) {
            h.Step(1);
            if (h.TakeLook().Control("adCloseButton")) {
                take("advert");
                EXPECT_EQ(h.Press("adCloseButton"), "");
                g.sawAdvert = true;
            }
            continue;
        }
        if (s == States::DispResult && Testing::DialogOpen(h, "processDialog")) {
            h.Step(0.5);
            EXPECT_TRUE(Testing::ResultHeadSaysItOnce(h));
            take(Part<GameInfo>(h).IsGameEnd() ? "game-result" : "result");
            EXPECT_EQ(h.Press("nextRoundButton"), "");
            ++g.results;
            h.Step(0.3);
            continue;
        }
        if (s == States::Count && Part<GameDraw>(h).IsCountDownShown()) take("count-down");
        if (s == States::EndRound) {
            take("round-end");
            h.Step(0.5);
            h.Tap(h.ToWindow({0, -100}).x, h.ToWindow({0, -100}).y);
        }
        if (s == States::Battle) {
            if (gm.IsStalemate() && !wasStalemate) {
                ++g.stalemates;
                take("stalemate");
            }
            wasStalemate = gm.IsStalemate();
            const size_t before = gm.GetTable().Lead[0].size() + gm.GetTable().Lead[1].size();
            DragFirstFit(h, std::ref(take));
            g.drops += gm.GetTable().Lead[0].size() + gm.GetTable().Lead[1].size() > before;
        }
        h.Frame();
    }
    return g;
}

void PlayFromTheHomeTile(const std::string& lang) {
    Harness h({.seed = 7, .language = lang});
    ASSERT_EQ(Testing::OpenFromHome(h, "Speed"), "");
    const Testing::Earnings earned(h);

    // Hard, three rounds; with SPEED_SHOTS set, their pictures go to its "home" folder.
    std::string shots;
    if (const char* dir = std::getenv("SPEED_SHOTS")) {
        shots = std::string(dir) + "/home";
        std::filesystem::create_directories(shots);
    }
    const GamePlayed g = PlayByTouch(h, {"gameLevelSwitch[2]", "roundNumSwitch[1]"}, shots);
    ASSERT_TRUE(g.backAtTitle) << "the game stands in " << h.TakeLook().state << " after " << g.results << " results";
    EXPECT_TRUE(g.sawAdvert);
    EXPECT_EQ(g.results, 3);
    EXPECT_GT(g.drops, 20);
    for (const char* sound : {"speed_count", "speed_go", "card_drag", "card_move", "card_send", "card_kubaru"})
        EXPECT_TRUE(g.sounds.count(sound)) << sound;

    auto& save = Part<SaveData>(h);
    save.Load();
    EXPECT_EQ(save.GameLevel, 2) << "the settings were saved";
    EXPECT_EQ(save.RoundNum, 3);
    EXPECT_EQ(save.GamePlayNum[2], 1);
    EXPECT_EQ(save.RoundPlayNum[2], 3);
    EXPECT_EQ(save.GamePlayNum[0] + save.GamePlayNum[1], 0) << "only the level played counts";
    const bool won = save.GameWinNum[2] == 1;
    EXPECT_EQ(earned.Exp(), won ? 3 * 4 : 3);
    EXPECT_EQ(earned.Coin(), won ? 2 : 0);

    // The records, from the title's menu: a column a level.
    ASSERT_EQ(Testing::OpenRecords(h), "");
    const auto look = h.TakeLook();
    std::set<std::string> shown;
    for (const auto& t : look.texts)
        shown.insert(t.text);
    for (const char* level : {"SpeedLevel0", "SpeedLevel1", "SpeedLevel2"})
        EXPECT_TRUE(shown.count(h.App().Texts().Text(level))) << level;
    EXPECT_TRUE(shown.count("3")) << "three rounds played at the hard level";
    EXPECT_EQ(Testing::CloseRecords(h), "");
    std::cout << g.drops << " cards laid by touch, " << g.stalemates << " stalemates\n";
}

TEST(SpeedFlow, AWholeGameFromTheHomeTileEndsInTheRecordsAndTheReward) {
    Testing::InEveryLanguage(PlayFromTheHomeTile);
}

// One-round games in both languages at the three sizes; with SPEED_SHOTS set, a picture of each moment of play goes
// there for looking at.
TEST(SpeedFlow, PlaysInBothLanguagesAtThreeSizes) {
    Testing::OnEveryScreen("SPEED_SHOTS", [](const Testing::Screen& screen) {
        Harness h(screen.Options("Speed", 11));
        ASSERT_TRUE(h.StepUntil([&] { return h.TakeLook().state == "Title"; }));
        const GamePlayed g = PlayByTouch(h, {"gameLevelSwitch[0]", "roundNumSwitch[0]"}, screen.shots);
        EXPECT_TRUE(g.backAtTitle);
        EXPECT_EQ(g.results, 1);
        EXPECT_GT(g.drops, 10);
    });
}

// The longest result table, nine rounds with the totals and a drawn game's message, fits every size: no text cut,
// and its button takes a tap. With SPEED_SHOTS set, a picture of each.
TEST(SpeedFlow, TheResultTableOfNineRoundsFitsEverySize) {
    Testing::OnEveryScreen("SPEED_SHOTS", [](const Testing::Screen& screen) {
        Harness h(screen.Options("Speed", 12));
        ASSERT_TRUE(h.StepUntil([&] { return h.TakeLook().state == "Title"; }));
        for (const char* b : {"singleButton", "roundNumSwitch[3]", "singleSettingsGameStartButton"}) {
            ASSERT_EQ(h.Press(b), "");
            h.Step(0.3);
        }
        ASSERT_TRUE(h.StepUntil([&] { return Manager(h).CurrentState() == States::Battle; }, 12));
        GameInfo& gi = Part<GameInfo>(h);
        Table& t = Manager(h).EditTable();
        // Four rounds each and one drawn: a drawn game.
        t.Seats[0].PointProcess = {1, 0, -1, 1, 0, 1, 0, 1, 0};
        t.Seats[1].PointProcess = {0, 1, -1, 0, 1, 0, 1, 0, 1};
        gi.Round = 9;
        gi.GameWinnerUid = -1;
        Part<ProcessDialog>(h).Open();
        h.Step(0.5);
        EXPECT_EQ(Testing::CutTexts(h), std::vector<std::string>{});
        if (!screen.shots.empty()) h.Shot(screen.shots + "/result-9-" + screen.language + ".png");
        EXPECT_EQ(h.Press("nextRoundButton"), "");
    });
}

// What shared code mends, held here: a yes during the pause after the deal is never undone by the pause's end; the
// race goes on under the question, and nothing of it moves on the title; the result table left open by the way
// back is closed on the title; a stored level the settings cannot show starts a game against the first level and
// is stored so.
TEST(SpeedFlow, TheWaysBackLeaveNothingOfTheGame) {
    Harness h({.scene = "Speed", .seed = 4});
    // The question's yes from `during`; the rounds already finished stay counted.
    auto backToTitle = [&](const std::string& during, int roundsCounted = 0) {
        Testing::LeaveDuring(h, during);
        EXPECT_EQ(Part<SaveData>(h).RoundPlayNum[1], roundsCounted) << "nothing more of the game is counted";
    };
    auto start = [&] {
        for (const char* b : {"singleButton", "singleSettingsGameStartButton"}) {
            EXPECT_EQ(h.Press(b), "");
            h.Step(0.3);
        }
    };
    ASSERT_TRUE(h.StepUntil([&] { return h.TakeLook().state == "Title"; }));
    {
        SCOPED_TRACE("the pause after the deal");
        start();
        ASSERT_TRUE(h.StepUntil([&] { return h.TakeLook().state == "GeneralWait"; }));
        backToTitle("GeneralWait");
    }
    {
        SCOPED_TRACE("the question over the race, which goes on under it");
        start();
        ASSERT_TRUE(h.StepUntil([&] { return Manager(h).CurrentState() == States::Battle; }, 12));
        EXPECT_EQ(h.Press("backToTitleButton"), "");
        h.Step(3);
        EXPECT_EQ(Manager(h).CurrentState(), States::Battle) << "nothing pauses";
        EXPECT_EQ(h.Press("yesButton"), "");
        h.Step(1);
        EXPECT_EQ(h.TakeLook().state, "Title");
        EXPECT_FALSE(h.TakeLook().tweening) << "no card of the game moves on the title";
    }
    {
        SCOPED_TRACE("the result table");
        start();
        ASSERT_TRUE(h.StepUntil([&] { return Manager(h).CurrentState() == States::Battle; }, 12));
        // The human's last card in slot 0, a card it fits on top of pile 0; every other card of the human's and every
        // layout card of the computer's under the top of pile 1.
        Table& t = Manager(h).EditTable();
        Hand under;
        for (Seat& seat : t.Seats)
            for (auto& slot : seat.Field)
                if (slot) under.push_back(*std::exchange(slot, std::nullopt));
        under.insert(under.end(), t.Seats[0].Cards.begin(), t.Seats[0].Cards.end());
        t.Seats[0].Cards.clear();
        const CardID last = under.back();
        under.pop_back();
        const auto fit = std::find_if(under.begin(), under.end(), [&](CardID c) { return IsSequence(c, last); });
        ASSERT_NE(fit, under.end());
        t.Lead[0].push_back(*fit);
        under.erase(fit);
        t.Lead[1].insert(t.Lead[1].begin(), under.begin(), under.end());
        t.Seats[0].Field[0] = last;
        Manager(h).RedrawTable();
        ASSERT_TRUE(t.Fits(0, last));
        DragFirstFit(h, [](const std::string&) {});
        ASSERT_TRUE(h.StepUntil([&] { return Testing::DialogOpen(h, "processDialog"); }, 5));
        backToTitle("DispResult", 1);
    }
    {
        SCOPED_TRACE("a stored level of five");
        EXPECT_TRUE(Testing::StartFromAStoredChoice(h, "Speed", &SaveData::GameLevel, 5, 0, [&] {
            start();
            return h.StepUntil([&] { return Manager(h).CurrentState() == States::Battle; }, 12);
        }));
        EXPECT_EQ(AIBase::ComLevel, 0);
        EXPECT_EQ(Manager(h).Seats().Com().AILevel, 0);
    }
}

}  // namespace
}  // namespace Tavirone::Speed
