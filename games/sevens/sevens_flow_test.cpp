// A whole single-play game by touch on the real app: from the home tile through the title, the settings, the
// turns and the results to the saved record, the reward and the advert, and back to the title.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>

#include "core/saves/save_data_global.h"
#include "games/sevens/game_manager.h"
#include "games/sevens/save_data.h"
#include "tests/harness.h"

namespace Tavirone::Sevens {
namespace {

using Testing::Harness;

bool HasDialog(const Testing::Look& look, const std::string& name) {
    return std::find(look.dialogs.begin(), look.dialogs.end(), name) != look.dialogs.end();
}

const GameManager& Manager(Harness& h) {
    return *h.App().Scenes().Top()->Get<GameManager>();
}

// The human's own cards: face up, full size and low on the table (the table's rows are drawn small above them).
std::vector<Testing::LookCard> OwnCards(Harness& h, const Testing::Look& look) {
    const double fullWidth = h.ToWindow({60, 0}).x - h.ToWindow({0, 0}).x;
    const double low = h.ToWindow({0, -140}).y;
    std::vector<Testing::LookCard> own;
    for (const auto& c : look.cards)
        if (c.faceUp && c.rect[2] > fullWidth && c.rect[1] > low) own.push_back(c);
    return own;
}

void TapCard(Harness& h, const Testing::LookCard& c) {
    h.Tap(c.rect[0] + c.rect[2] / 2, c.rect[1] + c.rect[3] / 2);
}

struct GamePlayed {
    int plays = 0, jokerPlays = 0, passes = 0, results = 0, refused = 0, passTurns = 0;
    std::set<std::string> sounds;
    bool backAtTitle = false, sawAdvert = false;
};

// The settings this game is played on: four seats, three rounds, the joker, a pass limit of 1.
void StartGame(Harness& h) {
    for (const char* b : {"singleButton", "playerNumSwitch[0]", "roundNumSwitch[0]", "passLimitSwitch[0]",
                          "userJokerSwitch[0]", "singleSettingsGameStartButton"}) {
        EXPECT_EQ(h.Press(b), "") << b;
        h.Step(0.5);
    }
}

// Plays the game as a player would, laying the first card it may and passing when it has none (and now and then
// with one, to see the pass counted); with `shots`, writes a picture of each kind of moment the first time it comes.
GamePlayed PlayByTouch(Harness& h, const std::string& shots = {}) {
    GamePlayed g;
    std::set<std::string> shot;
    auto take = [&](const std::string& what) {
        if (shots.empty() || !shot.insert(what).second) return;
        h.Shot(shots + "/Sevens-play-" + what + "-" + h.App().Texts().Language() + ".png");
    };
    StartGame(h);
    const std::string yourTurn = h.App().Texts().Text("00105");
    for (int step = 0; step < 40000 && !g.backAtTitle; ++step) {
        const auto look = h.TakeLook();
        g.sounds.insert(look.sounds.begin(), look.sounds.end());
        if (look.state == "Title") {
            g.backAtTitle = true;
            break;
        }
        const auto* pass = look.Control("passButton");
        const auto* bar = look.Text("informationText");
        if (look.state == "DispWinner") take("round-end");
        if (look.Control("adCloseButton")) {
            h.Step(1);
            EXPECT_EQ(h.Press("adCloseButton"), "");
            g.sawAdvert = true;
        } else if (HasDialog(look, "processDialog") && look.Control("nextRoundButton")) {
            h.Step(0.5);
            take(Manager(h).GetTable().Info.IsGameEnd() ? "final" : "result");
            EXPECT_EQ(h.Press("nextRoundButton"), "");
            ++g.results;
        } else if (look.state == "Select" && pass && bar && bar->text == yourTurn) {
            ++g.passTurns;
            const auto own = OwnCards(h, look);
            const Table& table = Manager(h).GetTable();
            const int me = Manager(h).Seats().MyUid;
            const HandMarks marks = table.Marks(me);
            const Testing::LookCard* playable = nullptr;
            const Testing::LookCard* greyed = nullptr;
            for (const auto& c : own) {
                if (!c.greyed && c.uid != static_cast<int>(CardID::Joker) && !playable) playable = &c;
                if (c.greyed && !greyed) greyed = &c;
            }
            EXPECT_EQ(playable != nullptr, !marks.IsEmpty()) << "a card keeps its colour exactly when it may be laid";
            take(greyed ? "greyed" : "turn");
            if (greyed) {
                // A greyed card does not play.
                TapCard(h, *greyed);
                h.Step(0.05);
                g.refused += h.TakeLook().state == "Select";
            }
            if (playable && g.passTurns % 5 != 0) {
                const auto& hand = table.Seats[static_cast<size_t>(me)].Cards;
                const auto at = std::find(hand.begin(), hand.end(), static_cast<CardID>(playable->uid));
                g.jokerPlays += at != hand.end() && marks.Cards[static_cast<size_t>(at - hand.begin())].WithJoker;
                TapCard(h, *playable);
                ++g.plays;
            } else {
                EXPECT_EQ(h.Press("passButton"), "");
                ++g.passes;
            }
        }
        h.Step(0.1);
    }
    return g;
}

// From the home tile into the game's title.
void OpenFromHome(Harness& h) {
    ASSERT_TRUE(h.StepUntil([&] { return h.Press("launchSevens").empty(); }));
    ASSERT_TRUE(h.StepUntil([&] { return h.TakeLook().state == "Title"; }));
    // The scene's fade-in ends.
    h.Step(1);
}

TEST(SevensFlow, AWholeGameByTouchEndsInTheRecordAndTheReward) {
    Harness h({.seed = 7});
    OpenFromHome(h);
    const int expBefore = SaveDataGlobal::Instance().Experience;
    const int coinBefore = SaveDataGlobal::Instance().Coin;
    const GamePlayed g = PlayByTouch(h);
    ASSERT_TRUE(g.backAtTitle) << "the game did not come back to the title: it stands in " << h.TakeLook().state
                               << " after " << g.results << " results";
    EXPECT_TRUE(g.sawAdvert);
    EXPECT_EQ(g.results, 3);
    EXPECT_GT(g.plays, 0);
    EXPECT_GT(g.passes, 0);
    EXPECT_GT(g.refused, 0);
    for (const char* s : {"button3", "card_kubaru", "card_move", "card_send", "pass"})
        EXPECT_TRUE(g.sounds.count(s)) << s;
    EXPECT_TRUE(g.sounds.count("goal") || g.sounds.count("foul"));

    auto* save = h.App().Scenes().Top()->Get<SaveData>();
    ASSERT_NE(save, nullptr);
    save->Load();
    EXPECT_EQ(save->GamePlayNum, 1);
    EXPECT_EQ(save->RoundPlayNum, 3);
    EXPECT_EQ(save->GetRules().PlayerNum, 4) << "the settings were saved";
    EXPECT_TRUE(save->UseJoker);
    EXPECT_EQ(save->PassLimit, 1);
    const int exp = SaveDataGlobal::Instance().Experience - expBefore;
    const int coins = SaveDataGlobal::Instance().Coin - coinBefore;
    if (save->GameWinNum == 1) {
        EXPECT_EQ(exp, WinExpPerRound * 3);
        EXPECT_EQ(coins, WinCoins);
    } else {
        EXPECT_EQ(save->GameWinNum, 0);
        EXPECT_EQ(exp, LoseExpPerRound * 3);
        EXPECT_EQ(coins, LoseCoins);
    }

    // The records show what was saved.
    EXPECT_EQ(h.Press("menuButton"), "");
    h.Step(0.5);
    EXPECT_EQ(h.Press("recordButton"), "");
    h.Step(0.5);
    const auto look = h.TakeLook();
    EXPECT_TRUE(HasDialog(look, "recordDialog"));
    std::cout << g.results << " rounds, " << g.plays << " plays (" << g.jokerPlays << " with the joker), " << g.passes
              << " passes by touch\n";
}

// A game left in the middle of a turn by the back button's question: nothing is recorded, nothing paid, and the
// table is empty when the title shows.
TEST(SevensFlow, LeavingMidGameRecordsNothing) {
    Harness h({.scene = "Sevens", .seed = 3});
    ASSERT_TRUE(h.StepUntil([&] { return h.TakeLook().state == "Title"; }));
    const int expBefore = SaveDataGlobal::Instance().Experience;
    StartGame(h);
    ASSERT_TRUE(h.StepUntil([&] { return h.TakeLook().state == "Select"; }));
    EXPECT_EQ(h.Press("backToTitleButton"), "");
    h.Step(0.3);
    EXPECT_EQ(h.Press("yesButton"), "");
    ASSERT_TRUE(h.StepUntil([&] { return h.TakeLook().state == "Title"; }));
    const auto look = h.TakeLook();
    EXPECT_FALSE(look.Control("passButton")) << "the pass button went with the game";
    for (const auto& c : look.cards)
        ADD_FAILURE() << "a card is still shown: " << c.id;
    auto* save = h.App().Scenes().Top()->Get<SaveData>();
    save->Load();
    EXPECT_EQ(save->GamePlayNum, 0);
    EXPECT_EQ(save->RoundPlayNum, 0);
    EXPECT_EQ(SaveDataGlobal::Instance().Experience, expBefore);
}

// A game left by the back button's question stops what the game runs, but not the room layer's connection: going
// online afterwards, where no rooms service answers, still gives up and comes back to the title with the message.
TEST(SevensFlow, GoingOnlineAfterLeavingAGameStillGivesUp) {
    Harness h({.scene = "Sevens", .seed = 2});
    ASSERT_TRUE(h.StepUntil([&] { return h.TakeLook().state == "Title"; }));
    h.Step(1);
    for (const char* b : {"singleButton", "singleSettingsGameStartButton"}) {
        ASSERT_EQ(h.Press(b), "") << b;
        h.Step(0.5);
    }
    ASSERT_EQ(h.Press("backToTitleButton"), "");
    h.Step(0.3);
    ASSERT_EQ(h.Press("yesButton"), "");
    ASSERT_TRUE(h.StepUntil([&] { return h.TakeLook().state == "Title"; }));
    ASSERT_EQ(h.Press("onlineButton"), "");
    ASSERT_TRUE(h.StepUntil([&] { return h.TakeLook().state == "ConnectToServer"; }, 2));
    EXPECT_TRUE(h.StepUntil([&] { return h.TakeLook().state == "Title"; }, 20)) << "still connecting";
    EXPECT_TRUE(HasDialog(h.TakeLook(), "connectionErrorDialog"));
}

// Whole games in both languages at the three sizes; with SEVENS_SHOTS set, a picture of each moment of play goes
// there for looking at.
TEST(SevensFlow, PlaysInBothLanguagesOnThreeScreens) {
    const char* dir = std::getenv("SEVENS_SHOTS");
    for (const char* lang : Engine::Terms::Languages)
        for (const auto& [w, ht] : {std::pair{640, 1136}, std::pair{1080, 2400}, std::pair{1536, 2048}}) {
            Harness h({.scene = "Sevens", .seed = 5, .language = lang, .width = w, .height = ht});
            ASSERT_TRUE(h.StepUntil([&] { return h.TakeLook().state == "Title"; }));
            std::string sub;
            if (dir) {
                sub = std::string(dir) + "/" + std::to_string(w) + "x" + std::to_string(ht);
                std::filesystem::create_directories(sub);
            }
            EXPECT_TRUE(PlayByTouch(h, sub).backAtTitle) << lang << " " << w;
        }
}

}  // namespace
}  // namespace Tavirone::Sevens
