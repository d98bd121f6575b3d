// The table at the screen sizes we hold to, in both languages, with the fullest hands the game can reach: the
// human's fourteen cards with the joker in its own place, fourteen in the seats beside, and at seven seats every
// plate; each seat's plate, hand and marks meet no other seat's, nor the table's four rows, nor the pass button,
// and no text of the table is cut. With SEVENS_SHOTS=DIR it also writes the pictures, for looking at.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "games/sevens/game_manager.h"
#include "tests/table_look.h"

namespace Tavirone::Sevens {
namespace {

using Testing::Harness;
using Testing::Rect;
using Testing::SeatPieces;

using Scene = Testing::TableParts<PlayersManager, CardsManager, GameDraw, GameInfoComponent>;

Scene Parts(Harness& h) {
    return Scene::Of(h, "Sevens");
}

bool Settled(Harness& h, const char* state) {
    const auto look = h.TakeLook();
    return look.state == state && !look.tweening;
}

// A game on these settings, to its first turn with every card still.
void StartAt(Harness& h, int playerIndex, bool joker) {
    ASSERT_TRUE(h.StepUntil([&] { return h.TakeLook().state == "Title"; }));
    const std::string players = "playerNumSwitch[" + std::to_string(playerIndex) + "]";
    for (const std::string& b :
         {std::string("singleButton"), players, std::string(joker ? "userJokerSwitch[0]" : "userJokerSwitch[1]"),
          std::string("singleSettingsGameStartButton")}) {
        ASSERT_EQ(h.Press(b), "") << b;
        h.Step(0.4);
    }
    ASSERT_TRUE(h.StepUntil([&] { return Settled(h, "Select"); }, 30));
}

// Every card off the table dealt anew: the human's thirteen and the joker, then up to fourteen a seat round the
// table while they last; the table laid out and the cards put at once, each seat with its marks and a long name.
void FillHands(Harness& h) {
    const Scene s = Parts(h);
    Table& table = s.gi->table;
    Hand rest;
    for (Seat& seat : table.Seats) {
        rest.insert(rest.end(), seat.Cards.begin(), seat.Cards.end());
        seat.Cards.clear();
    }
    std::erase(rest, CardID::Joker);
    auto give = [&](int uid, size_t n) {
        Hand& to = table.Seats[static_cast<size_t>(uid)].Cards;
        while (to.size() < n && !rest.empty()) {
            to.push_back(rest.back());
            rest.pop_back();
        }
    };
    const int me = s.pm->MyUid;
    give(me, 13);
    if (table.Info.UseJoker) table.Seats[static_cast<size_t>(me)].Cards.push_back(CardID::Joker);
    CardsUtil::SortBySuit(table.Seats[static_cast<size_t>(me)].Cards);
    // One card at a time round the other seats, so that each holds as many as the deck gives it.
    for (size_t n = 1; n <= 14 && !rest.empty(); ++n)
        for (int d = 1; d < table.PlayerNum(); ++d)
            for (const auto& p : s.pm->Players)
                if (p->DispIndex == d) give(p->Uid, n);
    for (const auto& p : s.pm->Players) {
        for (CardData* c : s.cm->HandOf(p->Uid))
            c->SetIsHeads(p->IsMan());
        s.gd->SetPlayerName(p->DispIndex, "Bartholomew Longname");
        s.gd->SetRoundPoint(p->DispIndex, 30);
        s.gd->SetPassNum(p->DispIndex, 5);
        s.gd->SetJudgePanel(p->DispIndex, p->DispIndex % 2 ? GameDraw::JudgeType::Foul : GameDraw::JudgeType::Pass);
    }
    s.gd->SetJudgePanel(0, GameDraw::JudgeType::Goal);
    s.gd->SetCardCoord(true);
    s.gd->FixCardCoord();
    s.cm->SetSortingOrderAll();
    h.Frame();
}

// The table's four rows, full, in window pixels.
Rect FieldRect(Harness& h) {
    const Scene s = Parts(h);
    const Engine::Vec2 a = s.gd->FieldCell(0, 0), b = s.gd->FieldCell(SuitCount - 1, RankCount - 1);
    const Engine::Vec2 tl = h.ToWindow({a.x - 18, a.y + 25}), br = h.ToWindow({b.x + 18, b.y - 25});
    return {tl.x, tl.y, br.x - tl.x, br.y - tl.y};
}

std::vector<SeatPieces> Pieces(Harness& h) {
    const Scene s = Parts(h);
    const auto look = h.TakeLook();
    std::vector<SeatPieces> seats(static_cast<size_t>(s.pm->Count()) + 1);
    for (const auto& p : s.pm->Players) {
        SeatPieces& seat = seats[static_cast<size_t>(p->DispIndex)];
        for (const CardData* c : s.cm->HandOf(p->Uid))
            seat["hand"] = seat["hand"].Union(Testing::CardRect(look, c->Uid));
        const std::string d = "[" + std::to_string(p->DispIndex) + "]";
        seat["plate"] = Testing::ItemRect(h, "Sevens", "playerWindow" + d);
        seat["pass mark"] = Testing::ItemRect(h, "Sevens", "passDisplay" + d);
        seat["result mark"] = Testing::ItemRect(h, "Sevens", "resultDisplay" + d);
    }
    seats[0]["pass button"] = Testing::ItemRect(h, "Sevens", "passButton");
    // The table's rows stand as a seat of their own: nothing of a seat lies on them.
    seats.back()["rows"] = FieldRect(h);
    return seats;
}

void Check(Harness& h, const std::string& shot, size_t handOf0) {
    const Scene s = Parts(h);
    const auto pieces = Pieces(h);
    for (size_t d = 0; d + 1 < pieces.size(); ++d)
        for (const char* kind : {"hand", "plate"})
            EXPECT_FALSE(pieces[d].at(kind).Empty()) << "seat " << d << " " << kind;
    EXPECT_EQ(s.gi->table.Seats[static_cast<size_t>(s.pm->MyUid)].Cards.size(), handOf0);
    // A seat's marks lie on its own cards, never on its plate's name.
    EXPECT_EQ(Testing::Overlaps(pieces, {{"plate", "hand"}, {"pass button", "hand"}}), std::vector<std::string>{});
    const auto look = h.TakeLook();
    for (const auto& t : look.texts)
        if (t.name == "passNumText" || t.name == "passLimitText" || t.name == "roundText" ||
            t.name.rfind("resultDisplay", 0) == 0 || t.name.rfind("passDisplay", 0) == 0) {
            EXPECT_FALSE(t.clipped) << t.name << ": " << t.text;
        }
    // The whole hand lies inside the window, the joker too.
    const auto own = pieces[0].at("hand");
    EXPECT_GE(own.x, 0);
    EXPECT_LE(own.y + own.h, h.ToWindow({0, 0}).y * 2);
    EXPECT_EQ(Testing::LookFaults(h), std::vector<std::string>{});
    if (!shot.empty()) h.Shot(shot);
    // A room's players keep the names the app gave them: every plate shows one whole.
    for (const auto& p : s.pm->Players)
        s.gd->SetPlayerName(p->DispIndex, Testing::NewPlayerName);
    EXPECT_EQ(Testing::CutTextsNamed(h, "nameText"), std::vector<std::string>{});
}

TEST(SevensTable, TheFullestHandsMeetNothingAtAnySize) {
    const char* dir = std::getenv("SEVENS_SHOTS");
    if (dir) std::filesystem::create_directories(dir);
    std::vector<Testing::ScreenSize> sizes(std::begin(Testing::TableSizes), std::end(Testing::TableSizes));
    sizes.push_back({1080, 2400});
    sizes.push_back({1536, 2048});
    for (const char* lang : Engine::Terms::Languages)
        for (const Testing::ScreenSize size : sizes) {
            SCOPED_TRACE(size.Name() + " " + std::string(lang));
            const std::string base = dir ? std::string(dir) + "/table-" + size.Name() + "-" + lang : std::string();
            {
                Harness h({.scene = "Sevens", .seed = 5, .language = lang, .width = size.w, .height = size.h});
                StartAt(h, 0, true);
                FillHands(h);
                Check(h, base.empty() ? base : base + "-four.png", 14);
            }
            {
                Harness h({.scene = "Sevens", .seed = 5, .language = lang, .width = size.w, .height = size.h});
                StartAt(h, 3, false);
                FillHands(h);
                Check(h, base.empty() ? base : base + "-seven.png", 13);
                EXPECT_EQ(Testing::LookFaultsUnderQuestion(h), std::vector<std::string>{});
            }
        }
}

}  // namespace
}  // namespace Tavirone::Sevens
