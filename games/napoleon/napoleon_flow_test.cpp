// A whole single-play game by touch on the real scene, from the home tile through the title, the settings, the
// bidding with the declaration dialog, the widow, the tricks and the results to the saved record, the reward and
// the advert, in both languages; and the ways out of a game that must leave nothing behind: back to the title in
// the wait after the bidding, and with the declaration dialog open; and the declaration dialog as it shows over
// the table.

#include <gtest/gtest.h>

#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <cstdlib>
#include <functional>
#include <string>
#include <utility>

#include "games/napoleon/game_manager.h"
#include "games/napoleon/save_data.h"
#include "tests/harness.h"
#include "tests/play.h"
#include "tests/single_play.h"

namespace Tavirone::Napoleon {
namespace {

using Testing::Harness;
using Testing::HasDialog;

GameManager& Game(Harness& h) {
    return *h.App().Scenes().Find("Napoleon")->Get<GameManager>();
}

struct GamePlayed : Testing::Played {
    int plays = 0, bids = 0, passes = 0, exchanges = 0;
    bool sawRecords = false;
};

// Plays the game as a player would: the first bidding turn of each round declares through the dialog, the others
// pass. With `shots`, writes a picture of each kind of moment the first time it comes.
GamePlayed PlayByTouch(Harness& h, const std::string& shots = {}) {
    GamePlayed g;
    Testing::Moments take(h, "Napoleon", shots, {.fit = false});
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
    for (int step = 0; step < 40000; ++step) {
        const auto look = h.TakeLook();
        const Table& table = std::as_const(Game(h)).GetTable();
        if (!Testing::StillPlaying(look, g)) break;
        const auto* bar = look.Text("informationText");
        if (look.state == "DispADC") take("nominated");
        if (look.state == "DispWinner") take("round-end");
        if (Testing::PassBetweenTurns(h, look, g, take, [] { return "result"; })) {
            h.Step(0.1);
            continue;
        }
        if (HasDialog(look, "candidateDialog") && look.Control("declareButton")) {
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
            EXPECT_EQ(Testing::OwnCardsOf(h, look).size(), static_cast<size_t>(HandSize + WidowSize))
                << "the widow joined the hand";
            g.exchanges += Testing::ChooseCardsFor(h, look, "discardButton", WidowSize, take, "exchange");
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
        const std::string records = Testing::OpenRecords(h);
        EXPECT_EQ(records, "");
        take("records");
        g.sawRecords = records.empty();
        EXPECT_EQ(Testing::CloseRecords(h), "");
    }
    return g;
}

TEST(NapoleonFlow, AWholeGameFromTheHomeTileEndsInTheRecordAndTheReward) {
    Harness h({.scene = "Launcher", .seed = 5});
    ASSERT_EQ(Testing::OpenFromHome(h, "Napoleon"), "");
    const Testing::Earnings earned(h);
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
    EXPECT_EQ(earned.Exp(), paid.Exp);
    EXPECT_EQ(earned.Coin(), paid.Coin);
}

// Whole games in both languages on three screens; with NAPOLEON_SHOTS set, a picture of each moment of play goes
// there for looking at.
TEST(NapoleonFlow, PlaysInBothLanguagesOnThreeScreens) {
    Testing::OnEveryScreen("NAPOLEON_SHOTS", [](const Testing::Screen& screen) {
        Harness h(screen.Options("Napoleon", 7));
        ASSERT_TRUE(h.StepUntil([&] { return h.TakeLook().state == "Title"; }));
        const GamePlayed g = PlayByTouch(h, screen.shots);
        EXPECT_TRUE(g.backAtTitle);
        EXPECT_EQ(g.results, 3);
    });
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

// Pixels of two pictures of one size that differ by more than a shade in some channel.
int PixelsApart(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return a.width() * a.height();
    const QImage x = a.convertToFormat(QImage::Format_ARGB32), y = b.convertToFormat(QImage::Format_ARGB32);
    int apart = 0;
    for (int row = 0; row < x.height(); ++row) {
        const auto* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
        const auto* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
        for (int col = 0; col < x.width(); ++col)
            if (std::abs(qRed(p[col]) - qRed(q[col])) > 8 || std::abs(qGreen(p[col]) - qGreen(q[col])) > 8 ||
                std::abs(qBlue(p[col]) - qBlue(q[col])) > 8)
                ++apart;
    }
    return apart;
}

// Where the opened list of a drop-down stands in the window: it lies in the window's overlay, not in the scene.
QRectF OpenedList(Harness& h) {
    QRectF found;
    std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
        if (!item->isVisible()) return;
        if (item->inherits("QQuickPopupItem"))
            found = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        for (QQuickItem* child : item->childItems())
            walk(child);
    };
    walk(h.Host().Window()->contentItem());
    return found;
}

// On each of three screens, a single game brought to the human's first bidding turn with the declaration dialog
// open, handed to `check`.
void WithTheDeclarationOpen(const std::function<void(Harness&)>& check) {
    for (const auto& [width, height] : {std::pair{640, 1136}, {1080, 2400}, {1536, 2048}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        Harness h({.scene = "Napoleon", .seed = 3, .width = width, .height = height});
        ToMyBid(h);
        ASSERT_EQ(h.Press("candidateButton"), "");
        h.Step(0.5);
        check(h);
    }
}

// The declaration dialog stands above every card, also once its lists have been opened and closed (an opened list
// made the table paint itself over the dialog); the lists open at the window's scale, as wide as their fields.
TEST(NapoleonFlow, TheDeclarationDialogStaysAboveTheCardsOnceItsListsWereOpened) {
    WithTheDeclarationOpen([](Harness& h) {
        const QImage before = h.Shot();
        for (const char* name : {"suitDropdown", "numDropdown", "adcDropdown"}) {
            SCOPED_TRACE(name);
            ASSERT_EQ(h.Press(name), "");
            h.Step(0.3);
            const auto field = h.TakeLook().Control(name);
            const QRectF list = OpenedList(h);
            ASSERT_TRUE(field && !list.isEmpty()) << "the list did not open";
            EXPECT_NEAR(list.width(), field->rect[2], field->rect[2] * 0.03) << "the list is not as wide as its field";
            // Its first row, the choice already made, closes it and leaves the declaration as it was.
            h.Tap(list.center().x(), list.top() + field->rect[3] / 2);
            h.Step(0.3);
            EXPECT_TRUE(OpenedList(h).isEmpty()) << "the list did not close";
        }
        EXPECT_EQ(PixelsApart(before, h.Shot()), 0) << "the table shows through the dialog";
    });
}

// The hand the declaration is about stays in sight: every card of it lies below the dialog's buttons.
TEST(NapoleonFlow, TheDeclarationDialogLeavesTheHandInSight) {
    WithTheDeclarationOpen([](Harness& h) {
        const Testing::Look look = h.TakeLook();
        const auto declare = look.Control("declareButton"), cancel = look.Control("cancelButton");
        ASSERT_TRUE(declare && cancel);
        const double buttonsBottom = std::max(declare->rect[1] + declare->rect[3], cancel->rect[1] + cancel->rect[3]);
        int hand = 0;
        for (const auto& card : look.cards) {
            if (!card.faceUp) continue;
            ++hand;
            EXPECT_GE(card.rect[1], buttonsBottom) << card.id << " lies under the dialog";
        }
        EXPECT_EQ(hand, 10);
    });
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

// Starts a single game with `rule` for a round nobody bids for, the human passing every bid so that the computers
// alone decide whether anyone bids, and steps until `reached` holds or the bidding is over. Answers whether it held.
bool PassUntil(Harness& h, NoCandidateRule rule, const std::function<bool(GameManager&, const Table&)>& reached) {
    if (!h.StepUntil([&] { return h.TakeLook().state == "Title"; })) {
        ADD_FAILURE() << "the title never showed";
        return false;
    }
    if (const std::string why = h.Press("singleButton"); !why.empty()) {
        ADD_FAILURE() << "singleButton: " << why;
        return false;
    }
    h.Step(0.5);
    h.App()
        .Scenes()
        .Find("Napoleon")
        ->Get<SingleSettingsDialog>()
        ->noCandidateDropdown.SetIndex(static_cast<int>(rule));
    if (const std::string why = h.Press("singleSettingsGameStartButton"); !why.empty()) {
        ADD_FAILURE() << "singleSettingsGameStartButton: " << why;
        return false;
    }
    GameManager& g = Game(h);
    const Table& t = std::as_const(g).GetTable();
    bool held = false;
    h.StepUntil(
        [&] {
            if (h.TakeLook().Control("passButton")) h.Press("passButton");
            if (t.RoundPhase == Phase::ChangeCards || t.RoundPhase == Phase::Tricks) return true;
            held = reached(g, t);
            return held;
        },
        120);
    return held;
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
            reached = PassUntil(h, rule, [&](GameManager& g, const Table& t) {
                return g.CurrentState() == States::GeneralWait && t.RoundPhase == wait;
            });
            if (!reached) continue;
            GameManager& g = Game(h);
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
        reached = PassUntil(h, NoCandidateRule::Almighty, [](GameManager& g, const Table& t) {
            return g.CurrentState() == States::ForceCandidate && t.TurnUid == t.MyUid;
        });
        if (!reached) continue;
        GameManager& g = Game(h);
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
