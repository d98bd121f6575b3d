// A whole single-play game by touch on the real app: from the home tile through the title, the settings, the
// turns and the results to the saved record, the reward and the advert, and back to the title.

#include <gtest/gtest.h>

#include "games/sevens/game_manager.h"
#include "games/sevens/save_data.h"
#include "tests/harness.h"
#include "tests/single_play.h"

namespace Tavirone::Sevens {
namespace {

using Testing::Harness;
using Testing::HasDialog;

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

struct GamePlayed : Testing::Played {
    int plays = 0, jokerPlays = 0, passes = 0, refused = 0, passTurns = 0;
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
    Testing::Moments take(h, "Sevens", shots, {.fit = false});
    StartGame(h);
    const std::string yourTurn = h.App().Texts().Text("00105");
    for (int step = 0; step < 40000; ++step) {
        const auto look = h.TakeLook();
        if (!Testing::StillPlaying(look, g)) break;
        const auto* pass = look.Control("passButton");
        const auto* bar = look.Text("informationText");
        if (look.state == "DispWinner") take("round-end");
        if (Testing::PassBetweenTurns(h, look, g, take,
                                      [&] { return Manager(h).GetTable().Info.IsGameEnd() ? "final" : "result"; })) {
            h.Step(0.1);
            continue;
        }
        if (look.state == "Select" && pass && bar && bar->text == yourTurn) {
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

TEST(SevensFlow, AWholeGameByTouchEndsInTheRecordAndTheReward) {
    Harness h({.seed = 7});
    ASSERT_EQ(Testing::OpenFromHome(h, "Sevens"), "");
    h.Step(1);  // the scene's fade-in ends
    const Testing::Earnings earned(h);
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
    Testing::ExpectPaidFor(earned, save->GameWinNum, {WinExpPerRound * 3, WinCoins}, {LoseExpPerRound * 3, LoseCoins});

    // The records show what was saved.
    EXPECT_EQ(Testing::OpenRecords(h), "");
    std::cout << g.results << " rounds, " << g.plays << " plays (" << g.jokerPlays << " with the joker), " << g.passes
              << " passes by touch\n";
}

// A game left in the middle of a turn by the back button's question: nothing is recorded, nothing paid, and the
// table is empty when the title shows.
TEST(SevensFlow, LeavingMidGameRecordsNothing) {
    Harness h({.scene = "Sevens", .seed = 3});
    ASSERT_TRUE(h.StepUntil([&] { return h.TakeLook().state == "Title"; }));
    const Testing::Earnings earned(h);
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
    EXPECT_EQ(earned.Exp(), 0);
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
    Testing::OnEveryScreen("SEVENS_SHOTS", [](const Testing::Screen& screen) {
        Harness h(screen.Options("Sevens", 5));
        ASSERT_TRUE(h.StepUntil([&] { return h.TakeLook().state == "Title"; }));
        EXPECT_TRUE(PlayByTouch(h, screen.shots).backAtTitle);
    });
}

}  // namespace
}  // namespace Tavirone::Sevens
