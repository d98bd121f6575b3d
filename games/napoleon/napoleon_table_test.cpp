// The table at the screen sizes we hold to, in both languages, with the fullest hands and piles the game reaches:
// the widow in the middle, every seat's bid on its plate, a seat holding thirteen cards with the widow, a trick of
// five on the table, and all twenty picture cards on one seat's plate. No seat's plate, hand, played card or
// picture cards meet another seat's or the widow, the picture cards stay inside their plate, and the texts fit.
// With NAPOLEON_SHOTS=DIR it also writes pictures of those moments, for looking at.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "games/napoleon/game_draw.h"
#include "games/napoleon/game_manager.h"
#include "games/napoleon/terms.h"
#include "tests/table_look.h"

namespace Tavirone::Napoleon {
namespace {

using Testing::Harness;
using Testing::SeatPieces;

using Scene = Testing::TableParts<PlayersManager, CardsManager, GameDraw, GameInfoComponent>;

Scene Parts(Harness& h) {
    return Scene::Of(h, "Napoleon");
}

int UidAt(Harness& h, int dispIndex) {
    for (const auto& p : Parts(h).pm->Players)
        if (p->DispIndex == dispIndex) return p->Uid;
    return -1;
}

// The table's new layout put at once.
void Lay(Harness& h, bool firstSet) {
    const Scene s = Parts(h);
    s.cm->SetSortingOrderAll();
    s.gd->SetCardCoord(firstSet);
    s.gd->FixCardCoord();
    h.Frame();
}

// Each seat's pieces in screen order, and the widow as a sixth that belongs to nobody.
std::vector<SeatPieces> Pieces(Harness& h) {
    const Scene s = Parts(h);
    const auto look = h.TakeLook();
    std::vector<SeatPieces> seats(SeatCount + 1);
    for (const auto& p : s.pm->Players) {
        SeatPieces& seat = seats[static_cast<size_t>(p->DispIndex)];
        for (const CardData* c : s.cm->HandOf(p->Uid))
            seat["hand"] = seat["hand"].Union(Testing::CardRect(look, c->Uid));
        if (const CardData* f = s.cm->FieldOf(p->Uid)) seat["play"] = Testing::CardRect(look, f->Uid);
        for (const CardData* c : s.cm->PicturesOf(p->Uid))
            seat["pictures"] = seat["pictures"].Union(Testing::CardRect(look, c->Uid));
        seat["plate"] = Testing::ItemRect(h, "Napoleon", "playerWindow[" + std::to_string(p->DispIndex) + "]");
    }
    for (const CardData* c : s.cm->Central())
        seats.back()["widow"] = seats.back()["widow"].Union(Testing::CardRect(look, c->Uid));
    return seats;
}

bool Inside(const Testing::Rect& in, const Testing::Rect& out) {
    return in.x >= out.x && in.y >= out.y && in.x + in.w <= out.x + out.w && in.y + in.h <= out.y + out.h;
}

std::vector<std::string> ClippedTexts(Harness& h) {
    std::vector<std::string> clipped;
    for (const auto& t : h.TakeLook().texts)
        // A long name ends in an ellipsis by design.
        if (t.clipped && !t.name.empty() && t.name != "nameText") clipped.push_back(t.name + ": " + t.text);
    return clipped;
}

const std::vector<std::pair<std::string, std::string>> OwnApart = {
    {"play", "plate"}, {"play", "hand"}, {"pictures", "hand"}, {"hand", "plate"}};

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
    ASSERT_TRUE(h.StepUntil([&] { return h.TakeLook().Control("passButton").has_value(); }, 60));
    h.Step(0.6);
    const Scene s = Parts(h);
    Table& table = s.gi->table;
    EXPECT_EQ(Overlaps(Pieces(h), OwnApart), std::vector<std::string>{}) << "in the bidding";

    // Every seat with the longest bid the plates show, and the human's long name; the table as it was after.
    const auto seatsBefore = table.Seats;
    for (const auto& p : s.pm->Players) {
        Seat& seat = table.Seats[static_cast<size_t>(p->Uid)];
        seat.CandidateState = CandidateStates::Done;
        seat.CandidateSuit = Suit::Diamond;
        seat.CandidateNum = MaxCandidateNum;
        s.gd->SetCandidateState(p->DispIndex, seat);
    }
    s.gd->SetPlayerName(0, "Bartholomew Longname");
    h.Frame();
    EXPECT_EQ(ClippedTexts(h), std::vector<std::string>{}) << "the bids";
    shot("bids");
    table.Seats = seatsBefore;
    s.gd->HideAllCandidateStates();

    // The declaration dialog and the adjutant's name in the middle.
    ASSERT_EQ(h.Press("candidateButton"), "");
    h.Step(0.4);
    shot("declaration");
    // A drop-down opened and closed again leaves the dialog over the cards.
    ASSERT_EQ(h.Press("suitDropdown"), "");
    h.Step(0.4);
    QObject* list = Testing::FindItem(h.Host().SceneRoot(*h.App().Scenes().Find("Napoleon")), "suitDropdown")
                        ->property("popup")
                        .value<QObject*>();
    ASSERT_TRUE(list);
    list->setProperty("visible", false);
    h.Step(0.4);
    shot("declaration-after-list");
    ASSERT_EQ(h.Press("cancelButton"), "");
    h.Step(0.4);

    // Each seat in turn holds the widow too: thirteen cards.
    const Hand widow = table.CentralCards;
    for (int d = 0; d < SeatCount; ++d) {
        SCOPED_TRACE("thirteen cards at seat " + std::to_string(d));
        Hand& hand = table.Seats[static_cast<size_t>(UidAt(h, d))].Cards;
        hand.insert(hand.end(), widow.begin(), widow.end());
        table.CentralCards.clear();
        for (CardID c : widow)
            s.cm->Of(c)->SetIsHeads(d == 0);
        Lay(h, true);
        EXPECT_EQ(Overlaps(Pieces(h), OwnApart), std::vector<std::string>{});
        if (d == 0) shot("thirteen");
        hand.resize(hand.size() - widow.size());
        table.CentralCards = widow;
    }

    // The human declares twenty spades, which nobody can outbid, puts three cards back, and a whole trick of five
    // is played out at once on the table.
    ASSERT_EQ(h.Press("candidateButton"), "");
    h.Step(0.4);
    auto& controls = h.App().Scenes().Find("Napoleon")->Controls();
    controls.Find<Engine::DropDownControl>("suitDropdown").SetIndex(0);
    h.Frame();
    controls.Find<Engine::DropDownControl>("numDropdown")
        .SetIndex(MaxCandidateNum - table.GetCandidateMinNum(Suit::Spade));
    h.Frame();
    ASSERT_EQ(h.Press("declareButton"), "");
    ASSERT_TRUE(
        h.StepUntil([&] { return h.TakeLook().Control("discardButton").has_value() && !h.TakeLook().tweening; }, 30));
    const int me = s.pm->MyUid;
    ASSERT_EQ(table.Napoleon, me);
    for (size_t k = 0; k < WidowSize; ++k) {
        const auto r = Testing::CardRect(h.TakeLook(), s.cm->HandOf(me)[k * 3]->Uid);
        h.Tap(r.x + r.w / 2, r.y + 20);
        h.Step(0.1);
    }
    shot("exchange");
    ASSERT_EQ(h.Press("discardButton"), "");
    ASSERT_TRUE(h.StepUntil([&] { return h.TakeLook().state == "Select" && !h.TakeLook().tweening; }, 30));
    while (!table.Tricks.IsTrickComplete()) {
        const int seat = table.TurnUid;
        const CardID c = table.SelectableCards(seat).front();
        ASSERT_TRUE(table.Play(seat, c));
        s.cm->Of(c)->SetIsHeads(true);
    }
    Lay(h, false);
    EXPECT_EQ(Overlaps(Pieces(h), OwnApart), std::vector<std::string>{}) << "a trick of five";
    EXPECT_EQ(ClippedTexts(h), std::vector<std::string>{}) << "the roles and the bid";
    s.gd->SetWinReason(WinReason::Yoromeki);
    h.Frame();
    EXPECT_EQ(ClippedTexts(h), std::vector<std::string>{}) << "the longest reason";
    shot("trick");
    s.gd->HideWinReason();

    // The adjutant revealed: every seat's role, and the nomination's notice naming a plain card.
    table.IsExposedAdc = true;
    if (std::none_of(table.Seats.begin(), table.Seats.end(), [](const Seat& seat) { return seat.IsAdc; }))
        table.Seats[static_cast<size_t>(UidAt(h, 1))].IsAdc = true;
    table.AdcSuit = Suit::Diamond;
    table.AdcRank = Rank::R10;
    s.gd->SetPostText();
    s.gd->SetAdcNominate();
    h.Frame();
    EXPECT_EQ(ClippedTexts(h), std::vector<std::string>{}) << "every role and the notice";
    shot("roles");
    s.gd->HideCenterPanel();

    // All twenty picture cards on each seat's plate in turn.
    ASSERT_GE(table.JudgeTrick(), 0);
    ASSERT_TRUE(table.GatherTrick());
    for (int d = 0; d < SeatCount; ++d) {
        SCOPED_TRACE("twenty picture cards at seat " + std::to_string(d));
        Hand& taken = table.Seats[static_cast<size_t>(UidAt(h, d))].Havings;
        for (Seat& seat : table.Seats)
            for (Hand* from : {&seat.Cards, &seat.Havings, &seat.Discards})
                std::erase_if(*from, [](CardID c) { return CardsUtil::IsPictureCard(c); });
        std::erase_if(table.CentralCards, [](CardID c) { return CardsUtil::IsPictureCard(c); });
        for (int id = 0; id < DeckSize; ++id)
            if (CardsUtil::IsPictureCard(static_cast<CardID>(id))) {
                taken.push_back(static_cast<CardID>(id));
                s.cm->Of(static_cast<CardID>(id))->SetIsHeads(true);
                s.cm->Of(static_cast<CardID>(id))->SetVisible(true);
            }
        Lay(h, false);
        auto pieces = Pieces(h);
        EXPECT_TRUE(Inside(pieces[static_cast<size_t>(d)]["pictures"], pieces[static_cast<size_t>(d)]["plate"]));
        EXPECT_EQ(Overlaps(pieces, OwnApart), std::vector<std::string>{});
        if (d == 2) shot("pictures");
    }
    s.gd->SetWinner(true);
    h.Frame();
    EXPECT_EQ(ClippedTexts(h), std::vector<std::string>{}) << "the round's result";
    shot("winner");
    EXPECT_EQ(Testing::LookFaultsUnderQuestion(h), std::vector<std::string>{});
}

TEST(NapoleonTable, NoSeatMeetsAnotherWithTheFullestHandsAtAnySize) {
    const char* dir = std::getenv("NAPOLEON_SHOTS");
    if (dir) std::filesystem::create_directories(dir);
    for (const char* lang : Engine::Terms::Languages)
        for (const Testing::ScreenSize size : Testing::LookSizes()) {
            SCOPED_TRACE(size.Name() + " " + std::string(lang));
            Harness h({.scene = "Napoleon", .seed = 5, .language = lang, .width = size.w, .height = size.h});
            Visit(h, dir ? std::string(dir) + "/table-" + size.Name() + "-" + lang : std::string());
        }
}

}  // namespace
}  // namespace Tavirone::Napoleon
