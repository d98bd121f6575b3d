// A whole single-play game by touch on the real scene: from the title through the settings, every seat's double
// nil and bid, the tricks and the score sheets to the saved record, the reward and the advert; and the way back
// to the title from a wait and from an open score sheet.

#include <gtest/gtest.h>

#include <QFont>
#include <QQuickItem>
#include <functional>

#include "core/saves/save_data_global.h"
#include "games/spades/game_manager.h"
#include "games/spades/save_data.h"
#include "tests/harness.h"
#include "tests/single_play.h"
#include "tests/table_look.h"

namespace Tavirone::Spades {
namespace {

using Testing::Harness;
using Testing::HasDialog;

const GameManager& Manager(Harness& h) {
    return *h.App().Scenes().Find("Spades")->Get<GameManager>();
}

// The human's own cards: full size and low on the screen (the trick and the piles lie above them).
std::vector<Testing::LookCard> OwnCards(Harness& h, const Testing::Look& look) {
    const double low = h.ToWindow({0, -250}).y;
    const double fullWidth = h.ToWindow({80, 0}).x - h.ToWindow({0, 0}).x;
    std::vector<Testing::LookCard> own;
    for (const auto& c : look.cards)
        if (c.rect[2] > fullWidth && c.rect[1] > low) own.push_back(c);
    return own;
}

// Sets the speed slider to its quickest by dragging it past its right end.
void QuickestSpeed(Harness& h) {
    const auto slider = h.TakeLook().Control("gameSpeedSlider");
    ASSERT_TRUE(slider);
    const auto& r = slider->rect;
    h.Drag(r[0] + r[2] / 2, r[1] + r[3] / 2, r[0] + r[2] + 40, r[1] + r[3] / 2);
}

struct GamePlayed : Testing::Played {
    int plays = 0, bids = 0, greyedTurns = 0, refused = 0, doubleNils = 0, faceDownAtChoice = 0;
};

// Plays the game as a player would: in the first round double nil, later a bid of nil or of a few tricks. With
// `shots`, writes a picture of each kind of moment the first time it comes.
GamePlayed PlayByTouch(Harness& h, const std::string& shots = {}) {
    GamePlayed g;
    Testing::Moments take(h, "Spades", shots, {.fit = false});
    EXPECT_EQ(h.Press("singleButton"), "");
    h.Step(0.5);
    take("settings");
    QuickestSpeed(h);
    EXPECT_EQ(h.Press("singleSettingsGameStartButton"), "");
    h.Step(0.5);
    const std::string yourTurn = h.App().Texts().Text("00105");
    for (int step = 0; step < 60000; ++step) {
        const auto look = h.TakeLook();
        if (!Testing::StillPlaying(look, g)) break;
        const auto* bar = look.Text("informationText");
        if (look.state == "DispWinner") take("round-end");
        if (Testing::PassBetweenTurns(
                h, look, g, take, [&] { return Manager(h).GetTable().Info.IsGameEnd() ? "game-result" : "result"; })) {
            h.Step(0.1);
            continue;
        }
        if (look.Control("lookCardButton")) {
            take("double-nil");
            bool anyUp = false;
            for (const auto& c : OwnCards(h, look))
                anyUp = anyUp || c.faceUp;
            g.faceDownAtChoice += !anyUp;
            const bool doubleNil = Manager(h).GetTable().Info.Round == 1;
            EXPECT_EQ(h.Press(doubleNil ? "doubleNilButton" : "lookCardButton"), "");
            g.doubleNils += doubleNil;
            g.bids += doubleNil;
        } else if (look.Control("bidButton[0]")) {
            take("bid");
            const int round = Manager(h).GetTable().Info.Round;
            EXPECT_EQ(h.Press("bidButton[" + std::to_string(round % 3 == 0 ? 0 : 3) + "]"), "");
            ++g.bids;
        } else if (look.state == "Select" && bar && bar->text == yourTurn) {
            const auto own = OwnCards(h, look);
            const bool anyGreyed = Testing::AnyGreyed(own);
            g.greyedTurns += anyGreyed;
            take(anyGreyed ? "greyed" : "play");
            const Testing::Laid laid = Testing::LayACardThatMayGo(h, own);
            if (!laid.laid) {
                ADD_FAILURE() << "a turn always has a card to play";
                break;
            }
            g.refused += laid.refused;
            ++g.plays;
        }
        h.Step(0.1);
    }
    return g;
}

TEST(SpadesFlow, AWholeGameByTouchFromTheHomeTileEndsInTheRecordAndTheReward) {
    Harness h({.scene = "Launcher", .seed = 3});
    ASSERT_EQ(Testing::OpenFromHome(h, "Spades"), "");
    h.Step(1);  // the scene's fade-in
    const Testing::Earnings earned(h);
    const GamePlayed g = PlayByTouch(h);
    ASSERT_TRUE(g.backAtTitle) << "the game did not come back to the title: it stands in " << h.TakeLook().state
                               << " after " << g.results << " results";
    EXPECT_TRUE(g.sawAdvert);
    EXPECT_GE(g.results, 1);
    EXPECT_EQ(g.bids, g.results) << "the human bids once a round";
    EXPECT_EQ(g.doubleNils, 1);
    EXPECT_EQ(g.faceDownAtChoice, g.results) << "the hand is hidden until the human has chosen";
    EXPECT_EQ(g.plays, 13 * g.results) << "the human plays one card in each of the thirteen tricks of a round";
    EXPECT_GT(g.greyedTurns, 0);
    EXPECT_GT(g.refused, 0);
    for (const char* s : {"card_send", "spades_bid", "spades_nil", "heartbreak", "card_move"})
        EXPECT_TRUE(g.sounds.count(s)) << s;

    auto* save = h.App().Scenes().Find("Spades")->Get<SaveData>();
    ASSERT_NE(save, nullptr);
    save->Load();
    EXPECT_EQ(save->GamePlayNum, 1);
    EXPECT_EQ(save->GameSpeed, MaxGameSpeed) << "the settings were saved";
    Testing::ExpectPaidFor(earned, save->GameWinNum, {WinReward.Exp, WinReward.Coin},
                           {LoseReward.Exp, LoseReward.Coin});
    std::cout << g.results << " rounds, " << g.plays << " plays by touch\n";
}

// Starts a game at the quickest speed and steps until `state`, the human looking at its cards and bidding 3.
bool PlayUntil(Harness& h, const std::string& state, double maxSeconds = 120) {
    if (h.Press("singleButton") != "") return false;
    h.Step(0.5);
    if (h.Press("singleSettingsGameStartButton") != "") return false;
    return h.StepUntil(
        [&] {
            const auto look = h.TakeLook();
            if (look.Control("lookCardButton")) h.Press("lookCardButton");
            if (look.Control("bidButton[3]")) h.Press("bidButton[3]");
            return look.state == state;
        },
        maxSeconds);
}

// In the human's turn, a tap on its first card that may be played.
void PlayFirstCardOnMyTurn(Harness& h, const Testing::Look& look) {
    const auto* bar = look.Text("informationText");
    if (look.state != "Select" || !bar || bar->text != h.App().Texts().Text("00105")) return;
    for (const auto& c : OwnCards(h, look))
        if (!c.greyed) return Testing::TapCardTop(h, c);
}

void AskBackToTitle(Harness& h) {
    ASSERT_EQ(h.Press("backToTitleButton"), "");
    h.Step(0.3);
    ASSERT_TRUE(HasDialog(h.TakeLook(), "commonYesNoDialog"));
}

// Yes to the back button's question: every dialog gone and the title shown.
void ConfirmBackToTitle(Harness& h) {
    ASSERT_EQ(h.Press("yesButton"), "");
    h.Step(3);
    const auto look = h.TakeLook();
    EXPECT_TRUE(Testing::BareTitle(look));
    EXPECT_TRUE(look.Control("singleButton"));
}

// A yes given during a wait is not undone by the wait's end: after the last bid and after a trick's fourth card.
TEST(SpadesFlow, BackToTitleDuringAWaitEndsTheGame) {
    for (const bool afterBids : {true, false}) {
        SCOPED_TRACE(afterBids ? "after the last bid" : "after a trick's fourth card");
        Harness h({.scene = "Spades", .seed = 4});
        ASSERT_TRUE(h.StepUntil([&] { return h.TakeLook().state == "Title"; }));
        const Testing::Earnings earned(h);
        ASSERT_TRUE(PlayUntil(h, "GeneralWait"));
        if (!afterBids) {
            ASSERT_TRUE(h.StepUntil(
                [&] {
                    const auto look = h.TakeLook();
                    PlayFirstCardOnMyTurn(h, look);
                    return look.state == "GeneralWait" && Manager(h).GetTable().IsAllPlayerLead();
                },
                60));
        }
        if (afterBids) {
            for (const Seat& s : Manager(h).GetTable().Seats)
                EXPECT_TRUE(s.HasBid()) << "the wait is the one after the last bid";
        }
        AskBackToTitle(h);
        ASSERT_EQ(h.TakeLook().state, "GeneralWait") << "the yes must fall inside the wait";
        ConfirmBackToTitle(h);
        h.Step(5);
        EXPECT_EQ(h.TakeLook().state, "Title") << "the game went on";
        auto* save = h.App().Scenes().Find("Spades")->Get<SaveData>();
        save->Load();
        EXPECT_EQ(save->GamePlayNum, 0) << "a game left counts no play";
        EXPECT_EQ(earned.Exp(), 0);
    }
}

// A yes that comes after the round-end banner has given way to the score sheet closes the sheet with the game.
TEST(SpadesFlow, BackToTitleClosesTheScoreSheet) {
    Harness h({.scene = "Spades", .seed = 4});
    ASSERT_TRUE(h.StepUntil([&] { return h.TakeLook().state == "Title"; }));
    ASSERT_TRUE(PlayUntil(h, "Select"));
    ASSERT_TRUE(h.StepUntil(
        [&] {
            const auto look = h.TakeLook();
            PlayFirstCardOnMyTurn(h, look);
            return look.state == "DispWinner";
        },
        300));
    AskBackToTitle(h);
    h.Step(4);
    const auto look = h.TakeLook();
    ASSERT_EQ(look.state, "DispResult") << "the banner's time ran out under the question";
    ASSERT_TRUE(HasDialog(look, "processDialog"));
    ConfirmBackToTitle(h);
}

// A long name in the human's partnership reaches the score sheet's header whole, beside its partner's, and no text
// of the sheet is cut, in both languages on the design-sized phone.
TEST(SpadesFlow, TheScoreSheetShowsALongPartnershipNameWhole) {
    for (const char* lang : Engine::Terms::Languages) {
        SCOPED_TRACE(lang);
        const std::string name =
            lang == std::string("ja") ? "たなかたろうさぶろうじろう" : "Bartholomew Featherstonehaugh";
        Harness h({.scene = "Launcher", .seed = 4, .language = lang});
        h.Step(1);
        SaveDataGlobal::Instance().DisplayName = name;
        ASSERT_EQ(h.Press("launchSpades"), "");
        ASSERT_TRUE(h.StepUntil([&] { return h.TakeLook().state == "Title"; }));
        h.Step(1);  // the scene's fade-in
        ASSERT_TRUE(PlayUntil(h, "Select"));
        ASSERT_TRUE(h.StepUntil(
            [&] {
                const auto look = h.TakeLook();
                PlayFirstCardOnMyTurn(h, look);
                return look.Control("nextRoundButton") != nullptr;
            },
            300));
        h.Step(0.5);
        h.TakeLook();
        const Engine::Scene* scene = h.App().Scenes().Find("Spades");
        QQuickItem* table = Testing::FindItem(h.Host().SceneRoot(*scene), "processRows");
        ASSERT_NE(table, nullptr);
        const QRectF bounds(table->mapToScene({0, 0}), table->mapToScene({table->width(), table->height()}));
        bool headed = false;
        std::function<void(QQuickItem*)> check = [&](QQuickItem* item) {
            for (QQuickItem* child : item->childItems())
                check(child);
            if (item->property("controlKind").toString() != "text") return;
            const std::string shown = item->property("text").toString().remove(QChar(0x2060)).toStdString();
            const QRectF r(item->mapToScene({0, 0}), item->mapToScene({item->width(), item->height()}));
            EXPECT_FALSE(item->property("clipped").toBool()) << shown;
            EXPECT_GE(r.left(), bounds.left() - 0.5) << shown << " runs out of the table";
            EXPECT_LE(r.right(), bounds.right() + 0.5) << shown << " runs out of the table";
            if (shown.rfind(name + "\n", 0) == 0) {
                headed = true;
                EXPECT_GE(item->property("font").value<QFont>().pixelSize(), 20) << shown;
            }
        };
        check(table);
        EXPECT_TRUE(headed) << "the header names the human in full over its partner";
    }
}

// Whole games in both languages on a design-sized phone, a tall phone and a tablet; with SPADES_SHOTS set, a
// picture of each moment of play goes there for looking at.
TEST(SpadesFlow, PlaysWholeGamesInBothLanguagesAtThreeSizes) {
    Testing::OnEveryScreen("SPADES_SHOTS", [](const Testing::Screen& screen) {
        Harness h(screen.Options("Spades", 8));
        ASSERT_TRUE(h.StepUntil([&] { return h.TakeLook().state == "Title"; }));
        EXPECT_TRUE(PlayByTouch(h, screen.shots).backAtTitle);
    });
}

}  // namespace
}  // namespace Tavirone::Spades
