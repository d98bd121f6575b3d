// The table at the screen sizes we hold to, with four, five and six seats: the cards are drawn where the table
// says, and every seat's plays, name plate, pass mark, hand and exchange tags stand clear of every other seat's,
// its plays clear of its own plate and mark, and the human's pass mark clear of its plate and cards; no text is
// under the least size or past the window, and no card lies over the question of leaving. With
// DAIFUGO_SHOTS=DIR it also writes pictures of the table's banners, lamps and marks in both languages, for looking at
// (a disabled test: run it with --gtest_also_run_disabled_tests).

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "core/versus/versus_dialogs.h"
#include "games/daifugo/game_draw.h"
#include "games/daifugo/game_manager.h"
#include "tests/table_look.h"

namespace Tavirone::Daifugo {
namespace {

using Testing::Harness;
using Testing::Overlaps;
using Testing::SeatPieces;

// A single game of `seats` from the title, up to the human's first turn.
bool StartGame(Harness& h, int seats) {
    if (!h.StepUntil([&] { return h.TakeLook().state == "Title"; })) return false;
    const std::string presses[] = {"singleButton", "playerNumSwitch[" + std::to_string(seats - 4) + "]",
                                   "singleSettingsGameStartButton"};
    for (const std::string& b : presses) {
        if (!h.Press(b).empty()) return false;
        h.Step(0.4);
    }
    return h.StepUntil(
        [&] {
            const auto look = h.TakeLook();
            return look.state == "Select" && look.Control("passButton") && !look.tweening;
        },
        120);
}

using Scene = Testing::TableParts<PlayersManager, CardsManager, GameDraw, GameInfoComponent>;

Scene Parts(Harness& h) {
    return Scene::Of(h, "Daifugo");
}

// Every seat's play grows to `size` cards taken from the front of its hand, as if it had played them; the table
// is laid out and the cards put at once.
void GrowPlays(Harness& h, size_t size) {
    const Scene s = Parts(h);
    for (auto& p : s.pm->Players) {
        if (p->Fields.empty()) p->Fields.emplace_back();
        CardList& play = p->Fields.back();
        while (play.size() < size && !p->Cards.empty()) {
            CardData* c = p->Cards.front();
            p->Cards.erase(p->Cards.begin());
            c->SetIsHeads(true);
            play.push_back(c);
        }
        if (s.gi->Info.FieldSet.empty() || s.gi->Info.FieldSet.back() != play) s.gi->Info.FieldSet.push_back(play);
    }
    s.cm->SetSortingOrderAll();
    s.gd->SetCardCoord(false);
    for (CardData* c : s.cm->AllCards) {
        c->SetScaleX(c->ToScaleX);
        c->SetScaleY(c->ToScaleY);
    }
    s.gd->FixCardCoord();
    h.Step(0.1);
}

// What each seat shows, by display index.
std::vector<SeatPieces> Pieces(Harness& h) {
    const Scene s = Parts(h);
    const auto look = h.TakeLook();
    std::vector<SeatPieces> seats(s.pm->Players.size());
    for (const auto& p : s.pm->Players) {
        SeatPieces& seat = seats[static_cast<size_t>(p->DispIndex)];
        for (const CardList& play : p->Fields)
            for (const CardData* c : play)
                seat["plays"] = seat["plays"].Union(Testing::CardRect(look, c->Uid));
        for (const CardData* c : p->Cards)
            seat["hand"] = seat["hand"].Union(Testing::CardRect(look, c->Uid));
    }
    for (size_t d = 0; d < seats.size(); ++d) {
        seats[d]["plate"] = Testing::ItemRect(h, "Daifugo", "playerWindow[" + std::to_string(d) + "]");
        seats[d]["mark"] = Testing::ItemRect(h, "Daifugo", "passDisplay[" + std::to_string(d) + "]");
    }
    // The exchange tags lie on the human's cards.
    for (const char* tag : {"exchangeMark[0]", "exchangeMark[1]"})
        seats[0]["tags"] = seats[0]["tags"].Union(Testing::ItemRect(h, "Daifugo", tag));
    return seats;
}

// The human's cards, which lie apart from each other.
std::vector<int> OwnHand(Harness& h) {
    std::vector<int> uids;
    for (const auto& p : Parts(h).pm->Players)
        if (p->DispIndex == 0)
            for (const CardData* c : p->Cards)
                uids.push_back(c->Uid);
    return uids;
}

void ShowPassMarks(Harness& h, bool show) {
    const Scene s = Parts(h);
    for (int d = 0; d < s.pm->PlayerNum; ++d)
        s.gd->SetPassDisplay(d, show);
    h.Step(0.05);
}

// The first and the last of the human's cards tagged as come in the exchange, where they lie now.
void TagTwoOwnCards(Harness& h) {
    const Scene s = Parts(h);
    CardList& own = s.pm->Mine().Cards;
    for (CardData* c : own)
        c->IsChanged = c == own.front() || c == own.back();
    s.gd->MarkExchange(own, ExchangeMark::Came);
    h.Step(0.05);
}

TEST(DaifugoTable, NoSeatsPiecesMeetAnotherSeatsAtAnySize) {
    for (const Testing::ScreenSize size : Testing::LookSizes())
        for (int seats = 4; seats <= 6; ++seats) {
            SCOPED_TRACE(size.Name() + ", " + std::to_string(seats) + " seats");
            Harness h({.scene = "Daifugo", .seed = 7, .width = size.w, .height = size.h});
            ASSERT_TRUE(StartGame(h, seats));
            ShowPassMarks(h, true);
            EXPECT_EQ(Testing::DrawnAside(h, OwnHand(h)), std::vector<std::string>{});
            // Four of a kind with the joker, then a long run: the widest plays a seat makes.
            for (const size_t cards : {5u, 8u}) {
                GrowPlays(h, cards);
                TagTwoOwnCards(h);
                auto pieces = Pieces(h);
                ASSERT_FALSE(pieces[0]["tags"].Empty());
                for (SeatPieces& p : pieces) {
                    for (const char* kind : {"plays", "plate", "mark"})
                        ASSERT_FALSE(p[kind].Empty()) << kind;
                    EXPECT_TRUE(p["plays"].x >= 0 && p["plays"].x + p["plays"].w <= size.w)
                        << "a play leaves the window";
                }
                // Another seat's mark lies on its plate, over its class; its plays keep off both. The human's
                // mark stands beside its plate, leaving its class and points in view, and off its hand.
                EXPECT_EQ(Overlaps(pieces, {{"plays", "plate"}, {"plays", "mark"}}), std::vector<std::string>{})
                    << cards << " cards a play";
                EXPECT_FALSE(pieces[0]["mark"].Meets(pieces[0]["plate"]));
                const auto look = h.TakeLook();
                for (int uid : OwnHand(h))
                    EXPECT_FALSE(pieces[0]["mark"].Meets(Testing::CardRect(look, uid))) << "card " << uid;
                EXPECT_EQ(Testing::LookFaults(h), std::vector<std::string>{}) << cards << " cards a play";
            }
            EXPECT_EQ(Testing::LookFaultsUnderQuestion(h), std::vector<std::string>{});
        }
}

// The named texts of the table that do not fit their place.
std::vector<std::string> Clipped(Harness& h) {
    std::vector<std::string> clipped;
    for (const auto& t : h.TakeLook().texts)
        if (!t.name.empty() && t.clipped) clipped.push_back(t.name + ": " + t.text);
    return clipped;
}

TEST(DaifugoTable, EveryClassMarkLampAndBannerFitsInBothLanguages) {
    for (const char* lang : Engine::Terms::Languages) {
        SCOPED_TRACE(lang);
        Harness h({.scene = "Daifugo", .seed = 7, .language = lang});
        ASSERT_TRUE(StartGame(h, 6));
        const Scene s = Parts(h);
        for (auto type : {FieldStatusType::Kakumei, FieldStatusType::TieDown, FieldStatusType::ElevenBack})
            s.gd->SetDispFieldStatus(type, true);
        for (int kind = 0; kind < 5; ++kind) {
            for (int d = 0; d < 6; ++d) {
                s.gd->SetClass(d, static_cast<DaifugoClass>(kind));
                if (kind < 3) s.gd->SetResultDisplay(d, static_cast<ResultType>(kind));
                s.gd->SetPassDisplay(d, kind == 3);
            }
            s.gd->SetJudgeDisplay(static_cast<JudgeType>(kind));
            h.Step(0.05);
            EXPECT_EQ(Clipped(h), std::vector<std::string>{}) << kind;
        }
        s.gd->SetJudgeDisplay(JudgeType::CardChange);
        h.Step(0.05);
        EXPECT_EQ(Clipped(h), std::vector<std::string>{});
    }
}

// A seat's mark makes its band and word the first time it shows: each shown mark has its word drawn on it, at a
// size that reads.
TEST(DaifugoTable, EveryShownSeatMarkDrawsItsWordOnItsBand) {
    Harness h({.scene = "Daifugo", .seed = 7});
    ASSERT_TRUE(StartGame(h, 6));
    const Scene s = Parts(h);
    for (int d = 0; d < 6; ++d) {
        s.gd->SetPassDisplay(d, true);
        s.gd->SetResultDisplay(d, ResultType::Goal);
    }
    h.Step(0.05);
    const Testing::Look look = h.TakeLook();
    int marks = 0;
    for (const auto& mark : look.texts) {
        if (mark.name.rfind("passDisplay[", 0) != 0 && mark.name.rfind("resultDisplay[", 0) != 0) continue;
        ++marks;
        SCOPED_TRACE(mark.name);
        ASSERT_NE(mark.text, "");
        const bool drawn = std::any_of(look.texts.begin(), look.texts.end(), [&](const Testing::LookText& word) {
            return word.name.empty() && word.text == mark.text && word.size >= 20 && word.rect[0] >= mark.rect[0] &&
                   word.rect[1] >= mark.rect[1] && word.rect[0] + word.rect[2] <= mark.rect[0] + mark.rect[2] &&
                   word.rect[1] + word.rect[3] <= mark.rect[1] + mark.rect[3];
        });
        EXPECT_TRUE(drawn) << mark.text;
    }
    EXPECT_EQ(marks, 12);
}

// Not a check: with --gtest_also_run_disabled_tests and DAIFUGO_SHOTS=DIR it writes the table with every banner,
// lamp and mark, for looking at.
TEST(DaifugoTable, DISABLED_PicturesOfTheMarksAndBanners) {
    const char* dir = std::getenv("DAIFUGO_SHOTS");
    if (!dir) GTEST_SKIP() << "DAIFUGO_SHOTS is not set";
    std::filesystem::create_directories(dir);
    // A phone, a tall phone and a tablet.
    constexpr Testing::ScreenSize sizes[] = {{640, 1136}, {1080, 2400}, {1536, 2048}};
    for (const char* lang : Engine::Terms::Languages)
        for (const Testing::ScreenSize size : sizes)
            for (int seats = 4; seats <= 6; ++seats) {
                Harness h({.scene = "Daifugo", .seed = 7, .language = lang, .width = size.w, .height = size.h});
                ASSERT_TRUE(StartGame(h, seats));
                const std::string name =
                    std::string(dir) + "/" + size.Name() + "-" + std::to_string(seats) + "-" + lang;
                const Scene s = Parts(h);
                GrowPlays(h, 4);
                // Classes on every plate, a long name, and the three lamps.
                for (const auto& p : s.pm->Players)
                    s.gd->SetClass(p->DispIndex, static_cast<DaifugoClass>(p->Uid % 5));
                s.gd->SetPlayerName(1, "Bartholomew Longname");
                for (auto type : {FieldStatusType::Kakumei, FieldStatusType::TieDown, FieldStatusType::ElevenBack})
                    s.gd->SetDispFieldStatus(type, true);
                s.gd->SetTurnPlayerWindow(2, true);
                ShowPassMarks(h, true);
                TagTwoOwnCards(h);
                h.Step(0.1);
                h.Shot(name + "-pass.png");
                ShowPassMarks(h, false);
                s.gd->HideExchangeMarks();
                for (int d = 0; d < seats; ++d)
                    s.gd->SetResultDisplay(d, static_cast<ResultType>(d % 3));
                s.gd->SetJudgeDisplay(JudgeType::Kakumei);
                h.Step(0.1);
                h.Shot(name + "-kakumei.png");
                for (auto judge : {JudgeType::EightCut, JudgeType::ElevenBack, JudgeType::TieDown, JudgeType::Spade3,
                                   JudgeType::CardChange}) {
                    s.gd->SetJudgeDisplay(judge);
                    h.Step(0.05);
                    if (size.w == 640) h.Shot(name + "-judge" + std::to_string(static_cast<int>(judge)) + ".png");
                }
                s.gd->HideJudgeDisplay();
                s.gd->DispRoundFinishInfo(RoundOverText(h.App().Texts(), 3), GameDraw::White());
                h.Step(0.05);
                h.Shot(name + "-end.png");
            }
}

}  // namespace
}  // namespace Tavirone::Daifugo
