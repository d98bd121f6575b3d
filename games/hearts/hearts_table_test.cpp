// The table at the screen sizes we hold to, in both languages: the cards are drawn where the table says; the pass
// and the moon fit their places; a seat that has taken all fourteen penalty cards shows them inside its name
// plate; and no seat's plate, hand, played card or penalty cards meet another seat's. With HEARTS_SHOTS=DIR it
// also writes pictures of the pass, the received cards, hearts broken, a full plate and the moon, for looking at.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "core/widgets/palette.h"
#include "games/hearts/game_draw.h"
#include "games/hearts/game_manager.h"
#include "games/hearts/terms.h"
#include "tests/table_look.h"

namespace Tavirone::Hearts {
namespace {

using Testing::Harness;
using Testing::SeatPieces;

using Scene = Testing::TableParts<PlayersManager, CardsManager, GameDraw, GameInfoComponent>;

Scene Parts(Harness& h) {
    return Scene::Of(h, "Hearts");
}

int UidAt(Harness& h, int dispIndex) {
    for (const auto& p : Parts(h).pm->Players)
        if (p->DispIndex == dispIndex) return p->Uid;
    return -1;
}

std::vector<int> Uids(const CardList& cards) {
    std::vector<int> uids;
    for (const CardData* c : cards)
        uids.push_back(c->Uid);
    return uids;
}

bool Settled(Harness& h, const char* state) {
    const auto look = h.TakeLook();
    return look.state == state && !look.tweening;
}

// The rest of the trick is played at once on the table, each seat its first legal card, face up at its place.
void PlayOutTrick(Harness& h) {
    const Scene s = Parts(h);
    while (!s.gi->table.IsAllPlayerLead()) {
        const int seat = s.gi->table.Info.TurnUid();
        s.gi->table.Play(seat, s.gi->table.SelectableCards(seat).front());
        s.cm->FieldOf(seat)->SetIsHeads(true);
    }
}

// All fourteen penalty cards not on the table go to the seat at `dispIndex`, as if it had taken them; the table is
// laid out and the cards put at once.
void PenaltiesTo(Harness& h, int dispIndex) {
    const Scene s = Parts(h);
    Hand& taken = s.gi->table.Seats[static_cast<size_t>(UidAt(h, dispIndex))].Havings;
    for (Seat& seat : s.gi->table.Seats)
        for (Hand* from : {&seat.Cards, &seat.Havings})
            std::erase_if(*from, [](CardID c) { return CardsUtil::IsMinusCard(c); });
    for (int id = 0; id < CardsInDeck; ++id) {
        const auto c = static_cast<CardID>(id);
        bool onTable = false;
        for (int seat = 0; seat < SeatCount; ++seat)
            onTable = onTable || (s.gi->table.Field(seat) && *s.gi->table.Field(seat) == c);
        if (CardsUtil::IsMinusCard(c) && !onTable) {
            taken.push_back(c);
            s.cm->Of(c)->SetIsHeads(true);
        }
    }
    s.cm->SetSortingOrderAll();
    s.gd->SetCardCoord(false);
    s.gd->FixCardCoord();
}

std::vector<SeatPieces> Pieces(Harness& h) {
    const Scene s = Parts(h);
    const auto look = h.TakeLook();
    std::vector<SeatPieces> seats(SeatCount);
    for (const auto& p : s.pm->Players) {
        SeatPieces& seat = seats[static_cast<size_t>(p->DispIndex)];
        for (const CardData* c : s.cm->HandOf(p->Uid))
            seat["hand"] = seat["hand"].Union(Testing::CardRect(look, c->Uid));
        if (const CardData* f = s.cm->FieldOf(p->Uid)) seat["play"] = Testing::CardRect(look, f->Uid);
        for (const CardData* c : s.cm->HavingsOf(p->Uid))
            if (CardsUtil::IsMinusCard(static_cast<CardID>(c->Uid)))
                seat["penalty"] = seat["penalty"].Union(Testing::CardRect(look, c->Uid));
        seat["plate"] = Testing::ItemRect(h, "Hearts", "playerWindow[" + std::to_string(p->DispIndex) + "]");
    }
    return seats;
}

bool Inside(const Testing::Rect& in, const Testing::Rect& out) {
    return in.x >= out.x && in.y >= out.y && in.x + in.w <= out.x + out.w && in.y + in.h <= out.y + out.h;
}

// One game at one size, from the pass to a full plate, checked all the way; pictures to `shots` when not empty.
void Visit(Harness& h, const std::string& shots) {
    auto shot = [&](const std::string& what) {
        EXPECT_EQ(Testing::LookFaults(h), std::vector<std::string>{}) << what;
        if (!shots.empty()) h.Shot(shots + "-" + what + ".png");
    };
    ASSERT_TRUE(h.StepUntil([&] { return h.TakeLook().state == "Title"; }));
    for (const char* b : {"singleButton", "singleSettingsGameStartButton"}) {
        ASSERT_EQ(h.Press(b), "") << b;
        h.Step(0.4);
    }
    // The pass: the receiver named in the bar, then three cards chosen.
    ASSERT_TRUE(h.StepUntil([&] { return Settled(h, "ChangeCards") && h.TakeLook().Control("changeButton"); }, 30));
    const Scene s = Parts(h);
    const auto bar = h.TakeLook().Text("informationText");
    ASSERT_TRUE(bar);
    const int receiver = s.gi->table.Info.GetPlayerSendTo(s.pm->MyUid);
    EXPECT_EQ(bar->text, s.pm->Players[static_cast<size_t>(receiver)]->Name + h.App().Texts().Text(Term::PassTo));
    EXPECT_FALSE(bar->clipped) << bar->text;
    shot("pass");
    const CardList own = s.cm->HandOf(s.pm->MyUid);
    EXPECT_EQ(Testing::DrawnAside(h, Uids(own)), std::vector<std::string>{});
    const auto look = h.TakeLook();
    for (size_t i = 0; i < 3; ++i) {
        const auto r = Testing::CardRect(look, own[i * 4]->Uid);
        h.Tap(r.x + r.w / 2, r.y + 20);
        h.Step(0.1);
    }
    shot("pass-chosen");
    ASSERT_EQ(h.Press("changeButton"), "");
    ASSERT_TRUE(h.StepUntil([&] { return Settled(h, "TempDisp"); }, 30));
    shot("received");
    // The human's first turn, hearts broken shown over it, then the trick played out and a seat's plate full.
    const std::string yourTurn = h.App().Texts().Text("00105");
    ASSERT_TRUE(h.StepUntil(
        [&] {
            const auto l = h.TakeLook();
            return Settled(h, "Select") && l.Text("informationText") && l.Text("informationText")->text == yourTurn;
        },
        60));
    s.gd->DispHeartBreak();
    h.Frame();
    shot("heartbreak");
    PlayOutTrick(h);
    for (int d = 0; d < SeatCount; ++d) {
        SCOPED_TRACE("fourteen penalty cards on seat " + std::to_string(d));
        PenaltiesTo(h, d);
        auto pieces = Pieces(h);
        for (SeatPieces& p : pieces)
            for (const char* kind : {"hand", "play", "plate"})
                ASSERT_FALSE(p[kind].Empty()) << kind;
        EXPECT_TRUE(Inside(pieces[static_cast<size_t>(d)]["penalty"], pieces[static_cast<size_t>(d)]["plate"]));
        EXPECT_EQ(Overlaps(pieces, {{"play", "plate"}, {"play", "hand"}, {"penalty", "hand"}}),
                  std::vector<std::string>{});
    }
    // A room's players keep the names the app gave them: every plate shows one whole, beside a total of -100.
    for (int d = 0; d < SeatCount; ++d) {
        s.gd->SetPlayerName(d, Testing::NewPlayerName);
        s.gd->SetRoundPoint(d, -100);
    }
    EXPECT_EQ(Testing::CutTextsNamed(h, "nameText"), std::vector<std::string>{});
    shot("default-names");
    PenaltiesTo(h, 2);
    s.gd->SetPlayerName(2, "Bartholomew Longname");
    s.gd->SetRoundPoint(2, -100);
    s.gd->SetTurnPlayerWindow(2, true);
    h.Frame();
    shot("penalties");
    s.gd->DispRoundFinishInfo(h.App().Texts().Text(Term::ShotTheMoon), Palette::Gold);
    h.Frame();
    const auto moon = h.TakeLook().Text("roundFinishInfoText");
    ASSERT_TRUE(moon);
    EXPECT_FALSE(moon->clipped) << moon->text;
    shot("moon");
    EXPECT_EQ(Testing::LookFaultsUnderQuestion(h), std::vector<std::string>{});
}

TEST(HeartsTable, CardsLieWhereTheTableSaysAndNoSeatMeetsAnotherAtAnySize) {
    const char* dir = std::getenv("HEARTS_SHOTS");
    if (dir) std::filesystem::create_directories(dir);
    for (const char* lang : Engine::Terms::Languages)
        for (const Testing::ScreenSize size : Testing::LookSizes()) {
            SCOPED_TRACE(size.Name() + " " + std::string(lang));
            Harness h({.scene = "Hearts", .seed = 5, .language = lang, .width = size.w, .height = size.h});
            Visit(h, dir ? std::string(dir) + "/table-" + size.Name() + "-" + lang : std::string());
        }
}

}  // namespace
}  // namespace Tavirone::Hearts
