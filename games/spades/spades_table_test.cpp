// The table at the screen sizes we hold to, in both languages: the cards are drawn where the table says; the
// double-nil buttons and the bid panel keep clear of every hand and plate; with all thirteen cards in hand, a trick
// on the table and a pile for every seat, no seat's plate, hand, played card or pile meets another seat's; the
// plates' and the bar's texts and the score sheet at a game's end fit their places. With SPADES_SHOTS=DIR it also
// writes pictures of those moments, for looking at.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "core/widgets/palette.h"
#include "games/spades/game_manager.h"
#include "tests/table_look.h"

namespace Tavirone::Spades {
namespace {

using Testing::Harness;
using Testing::SeatPieces;

using Scene = Testing::TableParts<PlayersManager, CardsManager, GameDraw, GameInfoComponent>;

Scene Parts(Harness& h) {
    return Scene::Of(h, "Spades");
}

GameManager& Manager(Harness& h) {
    return *h.App().Scenes().Find("Spades")->Get<GameManager>();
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
            seat["pile"] = seat["pile"].Union(Testing::CardRect(look, c->Uid));
        seat["plate"] = Testing::ItemRect(h, "Spades", "playerWindow[" + std::to_string(p->DispIndex) + "]");
    }
    return seats;
}

// What `control` covers of the seats' hands and plates, in words.
std::vector<std::string> Covered(Harness& h, const std::string& control) {
    const Testing::Rect r = Testing::ItemRect(h, "Spades", control);
    std::vector<std::string> covered;
    if (r.Empty()) return {control + " is not shown"};
    const auto pieces = Pieces(h);
    for (size_t d = 0; d < pieces.size(); ++d)
        for (const auto& [kind, piece] : pieces[d])
            if ((kind == "hand" || kind == "plate") && r.Meets(piece))
                covered.push_back(control + " covers seat " + std::to_string(d) + "'s " + kind);
    return covered;
}

std::vector<std::string> ClippedTexts(Harness& h) {
    std::vector<std::string> clipped;
    for (const auto& t : h.TakeLook().texts)
        if (t.clipped) clipped.push_back(t.name + ": " + t.text);
    return clipped;
}

// The trick played out at once on the table, each seat its first legal card, face up at its place.
void PlayOutTrick(Harness& h) {
    const Scene s = Parts(h);
    Table& table = s.gi->table;
    while (!table.IsAllPlayerLead()) {
        const int seat = table.Info.TurnUid();
        table.Play(seat, table.SelectableCards(seat).front());
        s.cm->FieldOf(seat)->SetIsHeads(true);
    }
}

void LayOut(Harness& h) {
    const Scene s = Parts(h);
    s.cm->SetSortingOrderAll();
    s.gd->SetCardCoord(false);
    s.gd->FixCardCoord();
    h.Frame();
}

// One game at one size, from the first decision to the sheet at the game's end, checked all the way; pictures to
// `shots` when not empty.
void Visit(Harness& h, int width, int height, const std::string& shots) {
    auto shot = [&](const std::string& what) {
        EXPECT_EQ(Testing::LookFaults(h), std::vector<std::string>{}) << what;
        if (!shots.empty()) h.Shot(shots + "-" + what + ".png");
    };
    ASSERT_TRUE(h.StepUntil([&] { return h.TakeLook().state == "Title"; }));
    for (const char* b : {"singleButton", "singleSettingsGameStartButton"}) {
        ASSERT_EQ(h.Press(b), "") << b;
        h.Step(0.4);
    }
    const Scene s = Parts(h);
    // Double nil or a look, with every hand full and face down.
    ASSERT_TRUE(
        h.StepUntil([&] { return Settled(h, "SelectDoubleNil") && h.TakeLook().Control("lookCardButton"); }, 30));
    EXPECT_EQ(Covered(h, "choiceRow"), std::vector<std::string>{});
    EXPECT_EQ(ClippedTexts(h), std::vector<std::string>{});
    shot("double-nil");
    ASSERT_EQ(h.Press("lookCardButton"), "");
    ASSERT_TRUE(h.StepUntil([&] { return Settled(h, "SelectBid") && h.TakeLook().Control("bidButton[13]"); }, 30));
    EXPECT_EQ(Testing::DrawnAside(h, Uids(s.cm->HandOf(s.pm->MyUid))), std::vector<std::string>{});
    EXPECT_EQ(Covered(h, "bidPanel"), std::vector<std::string>{});
    // Every bid button at least 72 design units square.
    const double unit = h.ToWindow({1, 0}).x - h.ToWindow({0, 0}).x;
    for (const auto& c : h.TakeLook().controls) {
        if (c.name.rfind("bidButton[", 0) != 0) continue;
        EXPECT_GE(c.rect[2], 72 * unit - 0.5) << c.name;
        EXPECT_GE(c.rect[3], 72 * unit - 0.5) << c.name;
    }
    shot("bid");
    ASSERT_EQ(h.Press("bidButton[13]"), "");

    // The first trick on the table beside full hands, a pile for every seat, the longest bid on every plate.
    const std::string yourTurn = h.App().Texts().Text("00105");
    ASSERT_TRUE(h.StepUntil(
        [&] {
            const auto l = h.TakeLook();
            return Settled(h, "Select") && l.Text("informationText") && l.Text("informationText")->text == yourTurn;
        },
        60));
    PlayOutTrick(h);
    // A card of each hand lent to its seat's pile, for as long as the pictures are taken.
    for (auto& seat : s.gi->table.Seats) {
        seat.Havings.push_back(seat.Cards.back());
        seat.Cards.pop_back();
        s.cm->Of(seat.Havings.back())->SetIsHeads(true);
    }
    for (const auto& p : s.pm->Players) {
        auto& seat = s.gi->table.Seats[static_cast<size_t>(p->Uid)];
        seat.Bid = 0;
        seat.IsDoubleNil = true;
        seat.Made = 13;
        s.gd->UpdatePlayerWindow(*p);
    }
    LayOut(h);
    auto pieces = Pieces(h);
    for (SeatPieces& p : pieces)
        for (const char* kind : {"hand", "play", "plate", "pile"})
            ASSERT_FALSE(p[kind].Empty()) << kind;
    EXPECT_EQ(Overlaps(pieces, {{"play", "plate"}, {"play", "hand"}, {"pile", "hand"}, {"pile", "plate"}}),
              std::vector<std::string>{});
    EXPECT_EQ(ClippedTexts(h), std::vector<std::string>{});
    shot("trick");
    // A window made taller while the trick lies spreads the table anew: the plates and cards keep apart, and the
    // human's cards keep their places beside one another.
    auto unitNow = [&h] { return h.ToWindow({1, 0}).x - h.ToWindow({0, 0}).x; };
    const double unitBefore = unitNow();
    const auto before = Testing::CardRect(h.TakeLook(), s.cm->HandOf(s.pm->MyUid).front()->Uid);
    const auto next = Testing::CardRect(h.TakeLook(), s.cm->HandOf(s.pm->MyUid)[1]->Uid);
    h.Resize(width, height + height / 5);
    h.Step(0.2);
    EXPECT_EQ(Overlaps(Pieces(h), {{"play", "plate"}, {"play", "hand"}, {"pile", "hand"}, {"pile", "plate"}}),
              std::vector<std::string>{});
    const auto after = Testing::CardRect(h.TakeLook(), s.cm->HandOf(s.pm->MyUid).front()->Uid);
    const auto nextAfter = Testing::CardRect(h.TakeLook(), s.cm->HandOf(s.pm->MyUid)[1]->Uid);
    const double taller = height + height / 5;
    EXPECT_NEAR((taller - after.y) / unitNow(), (height - before.y) / unitBefore, 1)
        << "the hand went down with the bottom edge";
    EXPECT_NEAR((nextAfter.x - after.x) / unitNow(), (next.x - before.x) / unitBefore, 1);
    EXPECT_NEAR((nextAfter.y - after.y) / unitNow(), (next.y - before.y) / unitBefore, 1);
    h.Resize(width, height);
    h.Step(0.2);

    // The round's end and the sheet of a game won by the other partnership, the partners bidding nil and a number.
    s.gd->DispRoundFinishInfo(RoundOverText(h.App().Texts(), 13), Palette::Gold);
    h.Frame();
    EXPECT_EQ(ClippedTexts(h), std::vector<std::string>{});
    shot("round-end");
    s.gd->HideRoundFinishInfo();
    Table& table = s.gi->table;
    for (auto& seat : table.Seats) {
        seat.Cards.push_back(seat.Havings.back());
        seat.Havings.pop_back();
        seat.Made = 0;
    }
    while (!table.IsRoundOver()) {
        PlayOutTrick(h);
        table.JudgeTrick();
        table.GatherTrick();
    }
    table.Seats[0].IsDoubleNil = false;
    table.Seats[2].Bid = 13;
    table.Teams[1].TotalScore = 1000;
    Manager(h).ChangeState(States::DispResult);
    ASSERT_TRUE(h.StepUntil([&] { return h.TakeLook().Control("nextRoundButton").has_value(); }));
    h.Step(0.5);
    EXPECT_EQ(ClippedTexts(h), std::vector<std::string>{});
    shot("game-result");

    // The bar keeps the widest totals whole: a partnership deep below zero, the other past the game's end.
    table.Teams[0].TotalScore = -1230;
    table.Teams[1].TotalScore = 1000;
    table.Teams[0].TotalBag = 9;
    s.gd->BeginRound();
    h.Frame();
    const auto bar = h.TakeLook();
    for (const char* name : {"scoreText[0]", "scoreText[1]", "bagText[0]"}) {
        const auto* text = bar.Text(name);
        ASSERT_TRUE(text) << name;
        EXPECT_FALSE(text->clipped) << name << ": " << text->text;
    }
    shot("totals");
}

TEST(SpadesTable, CardsLieWhereTheTableSaysAndNoSeatMeetsAnotherAtAnySize) {
    const char* dir = std::getenv("SPADES_SHOTS");
    if (dir) std::filesystem::create_directories(dir);
    for (const char* lang : Engine::Terms::Languages)
        for (const Testing::ScreenSize size : Testing::LookSizes()) {
            SCOPED_TRACE(size.Name() + " " + std::string(lang));
            Harness h({.scene = "Spades", .seed = 5, .language = lang, .width = size.w, .height = size.h});
            Visit(h, size.w, size.h, dir ? std::string(dir) + "/table-" + size.Name() + "-" + lang : std::string());
        }
}

}  // namespace
}  // namespace Tavirone::Spades
