// A whole single-play game by touch on the real scene, from the home tile through the title, the settings, the
// bidding with the declaration dialog, the widow, the tricks and the results to the saved record, the reward and
// the advert, in both languages; and the ways out of a game that must leave nothing behind: back to the title in
// the wait after the bidding, and with the declaration dialog open.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>

#include "core/saves/save_data_global.h"
#include "games/napoleon/game_manager.h"
#include "games/napoleon/save_data.h"
#include "tests/harness.h"
#include "tests/play.h"

namespace Tavirone::Napoleon {
namespace {

using Testing::Harness;

bool HasDialog(const Testing::Look& look, const std::string& name) {
    return std::find(look.dialogs.begin(), look.dialogs.end(), name) != look.dialogs.end();
}

GameManager& Game(Harness& h) {
    return *h.App().Scenes().Find("Napoleon")->Get<GameManager>();
}

// From the home tile to the title of the game.
void LaunchFromHome(Harness& h) {
    ASSERT_TRUE(Testing::ReachScene(h, "Launcher", 5));
    ASSERT_EQ(h.Press("launchNapoleon"), "");
    ASSERT_TRUE(Testing::ReachScene(h, "Napoleon", 5));
    ASSERT_TRUE(h.StepUntil([&] { return h.TakeLook().state == "Title"; }, 5));
}

struct GamePlayed {
    int plays = 0, bids = 0, passes = 0, exchanges = 0, results = 0;
    std::set<std::string> sounds;
    bool backAtTitle = false, sawAdvert = false, sawRecords = false;
};

// Plays the game as a player would: the first bidding turn of each round declares through the dialog, the others
// pass. With `shots`, writes a picture of each kind of moment the first time it comes.
GamePlayed PlayByTouch(Harness& h, const std::string& shots = {}) {
    GamePlayed g;
    std::set<std::string> shot;
    auto take = [&](const std::string& what) {
        if (shots.empty() || !shot.insert(what).second) return;
        h.Shot(shots + "/Napoleon-play-" + what + "-" + h.App().Texts().Language() + ".png");
    };
    take("title");
    EXPECT_EQ(h.Press("singleButton"), "");
    h.Step(0.5);
    take("settings");
    for (const char* b : {"roundNumSwitch[0]", "singleSettingsGameStartButton"}) {
        EXPECT_EQ(h.Press(b), "") << b;
        h.Step(0.5);
    }
    const std::string yourTurn = h.App().Texts().Text("00105");
    int declaredInRound = -1;
    for (int step = 0; step < 40000 && !g.backAtTitle; ++step) {
        const auto look = h.TakeLook();
        g.sounds.insert(look.sounds.begin(), look.sounds.end());
        const Table& table = std::as_const(Game(h)).GetTable();
        if (look.state == "Title") {
            g.backAtTitle = true;
            break;
        }
        const auto* bar = look.Text("informationText");
        if (look.state == "DispADC") take("nominated");
        if (look.state == "DispWinner") take("round-end");
        if (look.Control("adCloseButton")) {
            h.Step(1);
            take("advert");
            EXPECT_EQ(h.Press("adCloseButton"), "");
            g.sawAdvert = true;
        } else if (HasDialog(look, "processDialog") && look.Control("nextRoundButton")) {
            h.Step(0.5);
            take("result");
            EXPECT_EQ(h.Press("nextRoundButton"), "");
            ++g.results;
        } else if (HasDialog(look, "candidateDialog") && look.Control("declareButton")) {
            if (!shots.empty()) h.Step(0.5);  // the dialog's fade-in over
            take("declaration");
            EXPECT_EQ(h.Press("declareButton"), "");
            ++g.bids;
            declaredInRound = table.Round;
        } else if (look.Control("passButton") && look.Control("candidateButton") && declaredInRound == table.Round) {
            take("bidding");
            EXPECT_EQ(h.Press("passButton"), "");
            ++g.passes;
        } else if (look.Control("candidateButton") && look.state != "DispResult") {
            take(look.Control("passButton") ? "bidding" : "forced");
            EXPECT_EQ(h.Press("candidateButton"), "");
        } else if (look.state == "ChangeCards" && look.Control("discardButton")) {
            const auto own = Testing::OwnCardsOf(h, look);
            EXPECT_EQ(own.size(), static_cast<size_t>(HandSize + WidowSize)) << "the widow joined the hand";
            int selected = 0;
            for (const auto& c : own)
                selected += c.selected;
            if (selected == 2) take("exchange");
            if (look.Control("discardButton")->enabled) {
                EXPECT_EQ(selected, WidowSize) << "the discard button takes exactly three cards";
                EXPECT_EQ(h.Press("discardButton"), "");
                ++g.exchanges;
            } else {
                for (const auto& c : own)
                    if (!c.selected) {
                        Testing::TapCardTop(h, c);
                        break;
                    }
            }
        } else if (look.state == "Select" && bar && bar->text == yourTurn) {
            const auto own = Testing::OwnCardsOf(h, look);
            const Testing::LookCard* playable = nullptr;
            for (const auto& c : own)
                if (!c.greyed && !playable) playable = &c;
            if (!playable) {
                ADD_FAILURE() << "a turn always has a card to play";
                break;
            }
            take("play");
            Testing::TapCardTop(h, *playable);
            ++g.plays;
        }
        h.Step(0.1);
    }
    if (g.backAtTitle) {
        EXPECT_EQ(h.Press("menuButton"), "");
        h.Step(0.5);
        EXPECT_EQ(h.Press("recordButton"), "");
        h.Step(0.5);
        take("records");
        const auto look = h.TakeLook();
        g.sawRecords = HasDialog(look, "recordDialog");
        h.Press("okButton");
        h.Step(0.3);
        h.Press("closeButton");
        h.Step(0.3);
    }
    return g;
}

TEST(NapoleonFlow, AWholeGameFromTheHomeTileEndsInTheRecordAndTheReward) {
    Harness h({.scene = "Launcher", .seed = 5});
    LaunchFromHome(h);
    const int expBefore = SaveDataGlobal::Instance().Experience;
    const int coinBefore = SaveDataGlobal::Instance().Coin;
    const GamePlayed g = PlayByTouch(h);
    ASSERT_TRUE(g.backAtTitle) << "the game stands in " << h.TakeLook().state << " after " << g.results << " results";
    EXPECT_TRUE(g.sawAdvert);
    EXPECT_TRUE(g.sawRecords);
    EXPECT_EQ(g.results, 3);
    EXPECT_GE(g.plays, TricksPerRound * g.results) << "the human plays one card in each of the ten tricks";
    EXPECT_GT(g.bids, 0);
    for (const char* s : {"candidate", "pass", "card_send", "card_move"})
        EXPECT_TRUE(g.sounds.count(s)) << s;

    auto* save = h.App().Scenes().Find("Napoleon")->Get<SaveData>();
    save->Load();
    EXPECT_EQ(save->GamePlayNum, 1);
    EXPECT_EQ(save->RoundNum, 3) << "the settings were saved";
    EXPECT_EQ(save->RoundTotalNum, 3);
    EXPECT_EQ(save->RoundWinNum, save->NapoleonWin + save->AdcWin + save->AlliedWin);
    EXPECT_EQ(save->NapoleonNum + save->AdcNum + save->AlliedNum, 3);
    EXPECT_EQ(save->NapoleonNum > 0, g.exchanges > 0) << "the human puts cards back exactly when Napoleon";
    const Reward paid = RewardFor(save->GameWinNum == 1, 3);
    EXPECT_EQ(SaveDataGlobal::Instance().Experience - expBefore, paid.Exp);
    EXPECT_EQ(SaveDataGlobal::Instance().Coin - coinBefore, paid.Coin);
}

// Whole games in both languages on three screens; with NAPOLEON_SHOTS set, a picture of each moment of play goes
// there for looking at.
TEST(NapoleonFlow, PlaysInBothLanguagesOnThreeScreens) {
    const char* dir = std::getenv("NAPOLEON_SHOTS");
    for (const char* lang : Engine::Terms::Languages)
        for (const auto& [w, ht] : {std::pair{640, 1136}, std::pair{1080, 2400}, std::pair{1536, 2048}}) {
            Harness h({.scene = "Napoleon", .seed = 7, .language = lang, .width = w, .height = ht});
            ASSERT_TRUE(h.StepUntil([&] { return h.TakeLook().state == "Title"; }));
            std::string sub;
            if (dir) {
                sub = std::string(dir) + "/" + std::to_string(w) + "x" + std::to_string(ht);
                std::filesystem::create_directories(sub);
            }
            const GamePlayed g = PlayByTouch(h, sub);
            EXPECT_TRUE(g.backAtTitle) << lang << " " << w;
            EXPECT_EQ(g.results, 3) << lang << " " << w;
        }
}

// Brings a single game to the human's first bidding turn.
void ToMyBid(Harness& h) {
    ASSERT_TRUE(h.StepUntil([&] { return h.TakeLook().state == "Title"; }));
    for (const char* b : {"singleButton", "singleSettingsGameStartButton"}) {
        ASSERT_EQ(h.Press(b), "") << b;
        h.Step(0.5);
    }
    ASSERT_TRUE(h.StepUntil([&] { return h.TakeLook().Control("passButton").has_value(); }, 60));
}

// Back to the title with the declaration dialog open: the dialog goes with the game, and nothing it could still
// confirm reaches a table.
TEST(NapoleonFlow, TheDeclarationDialogGoesWithTheGame) {
    Harness h({.scene = "Napoleon", .seed = 3});
    ToMyBid(h);
    ASSERT_EQ(h.Press("candidateButton"), "");
    h.Step(0.3);
    ASSERT_TRUE(HasDialog(h.TakeLook(), "candidateDialog"));
    Game(h).OnClickBackToHomeButton();
    h.Step(0.3);
    ASSERT_EQ(h.Press("yesButton"), "");
    ASSERT_TRUE(h.StepUntil([&] { return h.TakeLook().state == "Title"; }, 3));
    h.Step(0.5);
    EXPECT_FALSE(HasDialog(h.TakeLook(), "candidateDialog"));
    EXPECT_EQ(Game(h).Seats().Count(), 0);
}

// A confirmation outside the human's own bidding turn does nothing: the dialog, opened while a computer bids and
// confirmed, changes no seat.
TEST(NapoleonFlow, AConfirmationOutsideTheHumansTurnDoesNothing) {
    Harness h({.scene = "Napoleon", .seed = 3});
    ToMyBid(h);
    ASSERT_EQ(h.Press("passButton"), "");
    auto& scene = *h.App().Scenes().Find("Napoleon");
    const Table& table = std::as_const(Game(h)).GetTable();
    ASSERT_TRUE(
        h.StepUntil([&] { return table.TurnUid != table.MyUid && Game(h).CurrentState() == States::Candidate; }, 5));
    const int seat = table.TurnUid;
    const auto before = table.Seats[static_cast<size_t>(seat)].CandidateState;
    auto* dialog = scene.Get<CandidateDialog>();
    dialog->Open();
    dialog->OnClickCandidateButton();
    EXPECT_FALSE(scene.Get<GameInfoComponent>()->ManCandidate.has_value());
    EXPECT_EQ(table.Seats[static_cast<size_t>(seat)].CandidateState, before);
}

// Back to the title in the pause after the bidding, before the Napoleon is shown, and in the pauses of a round
// nobody bids for (before a forced declaration, before a new deal flies): the title stays, and nothing of the game
// runs on. A deal that somebody bids for does not reach the last two; the next seed is tried.
TEST(NapoleonFlow, LeavingDuringAWaitIsNeverUndone) {
    for (const Phase wait : {Phase::DispADC, Phase::ForceCandidate, Phase::Candidate}) {
        const NoCandidateRule rule =
            wait == Phase::ForceCandidate ? NoCandidateRule::Almighty : NoCandidateRule::ReDeal;
        SCOPED_TRACE("phase " + std::to_string(static_cast<int>(wait)));
        bool reached = false;
        for (uint32_t seed = 1; seed < 60 && !reached; ++seed) {
            Harness h({.scene = "Napoleon", .seed = seed});
            ASSERT_TRUE(h.StepUntil([&] { return h.TakeLook().state == "Title"; }));
            ASSERT_EQ(h.Press("singleButton"), "");
            h.Step(0.5);
            h.App()
                .Scenes()
                .Find("Napoleon")
                ->Get<SingleSettingsDialog>()
                ->noCandidateDropdown.SetIndex(static_cast<int>(rule));
            ASSERT_EQ(h.Press("singleSettingsGameStartButton"), "");
            GameManager& g = Game(h);
            const Table& t = std::as_const(g).GetTable();
            // The human passes, so that the computers alone decide whether anyone bids.
            h.StepUntil(
                [&] {
                    if (h.TakeLook().Control("passButton")) h.Press("passButton");
                    if (t.RoundPhase == Phase::ChangeCards || t.RoundPhase == Phase::Tricks) return true;
                    reached = g.CurrentState() == States::GeneralWait && t.RoundPhase == wait;
                    return reached;
                },
                120);
            if (!reached) continue;
            g.OnClickBackToHomeButton();
            h.Step(0.05);
            ASSERT_EQ(h.Press("yesButton"), "");
            h.Step(3);
            EXPECT_EQ(h.TakeLook().state, "Title");
            EXPECT_EQ(g.Seats().Count(), 0);
        }
        EXPECT_TRUE(reached) << "no seed reached the wait";
    }
}

// The game ended from outside while the human must declare, as a lost connection ends it: the seats go first,
// then the state; leaving the forced declaration touches no seat. A deal that forces a computer, or nobody, does
// not reach it; the next seed is tried.
TEST(NapoleonFlow, AGameEndedDuringAForcedDeclarationLeavesNoSeatBehind) {
    bool reached = false;
    for (uint32_t seed = 1; seed < 120 && !reached; ++seed) {
        Harness h({.scene = "Napoleon", .seed = seed});
        ASSERT_TRUE(h.StepUntil([&] { return h.TakeLook().state == "Title"; }));
        ASSERT_EQ(h.Press("singleButton"), "");
        h.Step(0.5);
        h.App()
            .Scenes()
            .Find("Napoleon")
            ->Get<SingleSettingsDialog>()
            ->noCandidateDropdown.SetIndex(static_cast<int>(NoCandidateRule::Almighty));
        ASSERT_EQ(h.Press("singleSettingsGameStartButton"), "");
        GameManager& g = Game(h);
        const Table& t = std::as_const(g).GetTable();
        h.StepUntil(
            [&] {
                if (h.TakeLook().Control("passButton")) h.Press("passButton");
                if (t.RoundPhase == Phase::ChangeCards || t.RoundPhase == Phase::Tricks) return true;
                reached = g.CurrentState() == States::ForceCandidate && t.TurnUid == t.MyUid;
                return reached;
            },
            120);
        if (!reached) continue;
        ASSERT_TRUE(h.TakeLook().Control("candidateButton").has_value());
        g.EndGame();
        g.GoToOnlineState(States::Title);
        h.Step(1);
        EXPECT_EQ(h.TakeLook().state, "Title");
        EXPECT_EQ(g.Seats().Count(), 0);
        EXPECT_FALSE(h.TakeLook().Control("candidateButton").has_value()) << "the declare button outlived the game";
    }
    EXPECT_TRUE(reached) << "no seed forced the human to declare";
}

}  // namespace
}  // namespace Tavirone::Napoleon
