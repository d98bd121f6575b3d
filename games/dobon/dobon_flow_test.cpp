// A whole single-play game by touch on the real scene: from the home screen's tile through the title, the
// settings, the turns, the results and the records to the reward, the advert and the title again; and the human's
// turn shown to take only the cards the table allows, even while the hand may call Dobon.

#include <gtest/gtest.h>

#include <set>

#include "engine/log.h"
#include "games/dobon/dobon_scene_test_util.h"
#include "games/dobon/game_manager.h"
#include "games/dobon/save_data.h"
#include "tests/card_text.h"
#include "tests/harness.h"
#include "tests/play.h"
#include "tests/scene_checks.h"
#include "tests/single_play.h"

namespace Tavirone::Dobon {
namespace {

using Testing::CardsOf;
using Testing::Harness;

using SceneTest::LayTable;
using SceneTest::Manager;
using SceneTest::StartGame;

// The human's own cards where the look shows them, in drawing order: on a tall screen the discard pile lies as
// low as a long hand's first row, so the cards are known by the hand the table holds, not by their place.
std::vector<Testing::LookCard> OwnCards(Harness& h, const Testing::Look& look) {
    std::set<int> mine;
    for (const CardData* c : SceneTest::Cards(h).HandOf(0))
        mine.insert(c->Uid);
    std::vector<Testing::LookCard> own;
    for (const auto& c : look.cards)
        if (mine.count(c.uid)) own.push_back(c);
    return own;
}

// A card is tapped near its top edge, which the next row never covers.
void TapCard(Harness& h, const Testing::LookCard& c) {
    h.Tap(c.rect[0] + c.rect[2] / 2, c.rect[1] + 12);
}

struct GamePlayed : Testing::Played {
    int plays = 0, passes = 0, drawnPlays = 0, dobons = 0, declared = 0, missed = 0, suits = 0;
    int greyedTurns = 0, refused = 0;
    std::set<std::string> cutIns;
};

// Plays the game as a player would: a Dobon whenever the button shows, else the first card that may go down,
// else a pass; the drawn card played when it may be; the last card called, but the first time let lapse. With
// `shots`, a picture of each kind of moment the first time it comes.
GamePlayed PlayByTouch(Harness& h, const std::string& shots = {}) {
    GamePlayed g;
    Testing::Moments take(h, "Dobon", shots);
    // Five seats, three rounds, the last card called by hand.
    EXPECT_EQ(h.Press("singleButton"), "");
    h.Step(0.5);
    take("settings");
    for (const char* b :
         {"playerNumSwitch[1]", "roundNumSwitch[0]", "autoDeclareSwitch[1]", "singleSettingsGameStartButton"}) {
        EXPECT_EQ(h.Press(b), "") << b;
        h.Step(0.3);
    }
    for (int step = 0; step < 60000; ++step) {
        const auto look = h.TakeLook();
        if (!Testing::StillPlaying(look, g)) break;
        if (const auto* cut = look.Text("bannerText")) {
            if (g.cutIns.insert(cut->text).second) take("cut-in-" + std::to_string(g.cutIns.size()));
        }
        if (look.state == "EndRound") take("round-end");
        if (look.Text("eightSuitImage")) take("suit-named");
        if (look.Text("arrowsReverse")) take("reversed");
        if (Testing::PassBetweenTurns(
                h, look, g, take, [&] { return Manager(h).GetTable().Info.IsGameEnd() ? "game-result" : "result"; })) {
            h.Step(0.1);
            continue;
        }
        if (Testing::HasDialog(look, "selectSuitDialog") && look.Control("suitHeartButton")) {
            h.Step(0.3);
            take("suit");
            EXPECT_EQ(h.Press("suitHeartButton"), "");
            ++g.suits;
        } else if (look.Control("declareButton")) {
            take("declare");
            if (g.missed == 0) {
                // Let the first call lapse: the forgotten call costs a card, once its cut-in has shown.
                h.Step(GameManager::DeclareSeconds + 0.2);
                const auto lapsed = h.TakeLook();
                g.sounds.insert(lapsed.sounds.begin(), lapsed.sounds.end());
                if (const auto* cut = lapsed.Text("bannerText")) g.cutIns.insert(cut->text);
                take("forgot");
                h.Step(GameManager::CutInSeconds + 0.4);
                g.missed = 1;
                EXPECT_EQ(Manager(h).GetTable().HandOf(0).size(), 2u) << "the penalty card";
                continue;
            }
            EXPECT_EQ(h.Press("declareButton"), "");
            ++g.declared;
        } else if (look.Control("dobonButton")) {
            take("dobon");
            EXPECT_EQ(h.Press("dobonButton"), "");
            ++g.dobons;
        } else if ((look.state == "Select" || look.state == "Select2") && look.Control("passButton")) {
            const auto own = OwnCards(h, look);
            const Testing::LookCard* playable = nullptr;
            const Testing::LookCard* greyed = nullptr;
            for (const auto& c : own) {
                if (c.greyed && !greyed) greyed = &c;
                if (!c.greyed && !playable) playable = &c;
            }
            if (greyed) {
                ++g.greyedTurns;
                take(look.state == "Select2" ? "after-draw" : "greyed");
                const size_t field = Manager(h).GetTable().Field.size();
                TapCard(h, *greyed);
                h.Step(0.05);
                g.refused += Manager(h).GetTable().Field.size() == field && h.TakeLook().state == look.state;
            }
            if (playable) {
                TapCard(h, *playable);
                ++(look.state == "Select2" ? g.drawnPlays : g.plays);
            } else {
                EXPECT_EQ(h.Press("passButton"), "");
                ++g.passes;
            }
        }
        h.Step(0.1);
    }
    return g;
}

void PlayFromTheHomeTile(const std::string& lang) {
    Harness h({.seed = 7, .language = lang});
    ASSERT_EQ(Testing::OpenFromHome(h, "Dobon"), "");
    const Testing::Earnings earned(h);

    const GamePlayed g = PlayByTouch(h);
    ASSERT_TRUE(g.backAtTitle) << "the game stands in " << h.TakeLook().state << " after " << g.results << " results";
    EXPECT_TRUE(g.sawAdvert);
    EXPECT_EQ(g.results, 3);
    EXPECT_GT(g.plays, 0);
    EXPECT_GT(g.passes, 0);
    EXPECT_GT(g.greyedTurns, 0);
    EXPECT_EQ(g.refused, g.greyedTurns) << "a greyed card never goes down";
    EXPECT_EQ(g.missed, 1);
    EXPECT_GT(g.declared, 0);
    EXPECT_TRUE(g.sounds.count("card_send"));
    EXPECT_TRUE(g.sounds.count("card_kubaru"));
    EXPECT_TRUE(g.sounds.count("foul")) << "the forgotten call";
    EXPECT_TRUE(g.cutIns.count(h.App().Texts().Text("DobonCutInForget")));

    auto* save = h.App().Scenes().Top()->Get<SaveData>();
    ASSERT_NE(save, nullptr);
    save->Load();
    EXPECT_EQ(save->PlayerNum, 5) << "the settings were saved";
    EXPECT_FALSE(save->IsAutoDeclare);
    EXPECT_EQ(save->GamePlayNum, 1);
    EXPECT_EQ(save->RoundPlayNum, 3);
    const Reward reward = RewardFor(save->GameWinNum == 1, 3);
    EXPECT_EQ(earned.Exp(), reward.Exp);
    EXPECT_EQ(earned.Coin(), reward.Coin);

    // The records, from the title's menu.
    ASSERT_EQ(Testing::OpenRecords(h), "");
    const auto look = h.TakeLook();
    bool roundsShown = false;
    for (const auto& t : look.texts)
        roundsShown = roundsShown || t.text == h.App().Texts().Text("DobonRecordRounds");
    EXPECT_TRUE(roundsShown);
    EXPECT_EQ(Testing::CloseRecords(h), "");
    std::cout << g.plays << " plays, " << g.drawnPlays << " drawn cards played, " << g.passes << " passes, " << g.dobons
              << " Dobon calls, " << g.suits << " suits named, " << g.declared << " calls by touch\n";
}

TEST(DobonFlow, AWholeGameFromTheHomeTileEndsInTheRecordsAndTheReward) {
    Testing::InEveryLanguage(PlayFromTheHomeTile);
}

// Whole games in both languages at the three sizes; with DOBON_SHOTS set, a picture of each moment of play goes
// there for looking at.
TEST(DobonFlow, PlaysInBothLanguagesAtThreeSizes) {
    Testing::OnEveryScreen("DOBON_SHOTS", [](const Testing::Screen& screen) {
        Harness h(screen.Options("Dobon", 11));
        ASSERT_TRUE(h.StepUntil([&] { return h.TakeLook().state == "Title"; }));
        const GamePlayed g = PlayByTouch(h, screen.shots);
        EXPECT_TRUE(g.backAtTitle);
        EXPECT_EQ(g.refused, g.greyedTurns);
    });
}

// The human's turn on King of spades with 10 and 3 of hearts: the hand may call Dobon, yet neither card may be
// played, so both are greyed and a tap on either plays nothing; the Dobon button wins the round.
TEST(DobonFlow, AHandThatMayCallDobonPlaysNoCardTheTableRefuses) {
    Harness h({.scene = "Dobon", .seed = 3});
    ASSERT_TRUE(StartGame(h));
    GameManager& gm = Manager(h);
    LayTable(h, {CardsOf("H10 H3"), CardsOf("C2 C3"), CardsOf("D2 D3"), CardsOf("S2 S3")}, CardsOf("SK"));
    ASSERT_TRUE(h.StepUntil([&] { return h.TakeLook().Control("dobonButton").has_value(); }));
    const auto own = OwnCards(h, h.TakeLook());
    ASSERT_EQ(own.size(), 2u);
    // A greyed card is not taken at all: a tap that reached the table would be refused there, and logged.
    std::vector<std::string> errors;
    const bool logging = Engine::Log::IsEnabled();
    Engine::Log::SetEnabled(true);
    Engine::Log::SetSink([&](Engine::LogLevel level, std::string_view text) {
        if (level == Engine::LogLevel::Error) errors.emplace_back(text);
    });
    for (const auto& c : own) {
        EXPECT_TRUE(c.greyed) << c.id;
        TapCard(h, c);
        h.Step(0.2);
        EXPECT_EQ(gm.GetTable().HandOf(0).size(), 2u) << "a tap on " << c.id << " played it";
        EXPECT_EQ(h.TakeLook().state, "Select");
    }
    Engine::Log::SetSink(nullptr);
    Engine::Log::SetEnabled(logging);
    EXPECT_EQ(errors, std::vector<std::string>{}) << "a greyed card was offered to the table";
    EXPECT_EQ(h.Press("dobonButton"), "");
    ASSERT_TRUE(h.StepUntil([&] { return h.TakeLook().state == "EndRound"; }));
    EXPECT_EQ(gm.GetTable().TurnUid(), 0);
    EXPECT_GT(gm.GetTable().Seats[0].PointTemp, 0);
    EXPECT_EQ(gm.GetTable().Field.back(), CardID::H3) << "the hand went down in its order, its last card on top";
}

// What shared code mends, held here: a yes during the pause after the deal is never undone by the pause's end; the
// suit dialog left open by the way back is closed on the title; a stored seat count the settings cannot show
// starts a game of four.
TEST(DobonFlow, TheWaysBackLeaveNothingOfTheGame) {
    Harness h({.scene = "Dobon", .seed = 4});
    {
        SCOPED_TRACE("the pause after the deal");
        ASSERT_TRUE(h.StepUntil([&] { return h.TakeLook().state == "Title"; }));
        for (const char* b : {"singleButton", "singleSettingsGameStartButton"}) {
            EXPECT_EQ(h.Press(b), "");
            h.Step(0.3);
        }
        ASSERT_TRUE(h.StepUntil([&] { return h.TakeLook().state == "GeneralWait"; }));
        Testing::LeaveDuring(h, "GeneralWait");
    }
    {
        SCOPED_TRACE("the suit dialog");
        ASSERT_TRUE(StartGame(h));
        LayTable(h, {CardsOf("H8 S4 S5"), CardsOf("C2 C3"), CardsOf("D2 D3"), CardsOf("S2 S3")}, CardsOf("H9"));
        ASSERT_TRUE(h.StepUntil([&] { return h.TakeLook().Control("passButton").has_value(); }));
        const auto own = OwnCards(h, h.TakeLook());
        ASSERT_EQ(own.size(), 3u);
        TapCard(h, own[0]);
        ASSERT_TRUE(h.StepUntil([&] { return Testing::DialogOpen(h, "selectSuitDialog"); }));
        Testing::LeaveDuring(h, "SelectSuit");
    }
    {
        SCOPED_TRACE("a stored seat count of nine");
        EXPECT_TRUE(
            Testing::StartFromAStoredChoice(h, "Dobon", &SaveData::PlayerNum, 9, 4, [&] { return StartGame(h); }));
        EXPECT_EQ(Manager(h).Seats().Count(), 4);
    }
}

}  // namespace
}  // namespace Tavirone::Dobon
