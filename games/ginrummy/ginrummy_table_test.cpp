// The table at the screen sizes we hold to, in both languages, with the fullest hands and melds the game can
// reach: eleven cards in each hand between a draw and its discard, with the buttons, marks and long names shown;
// and the showdown with every meld place of both seats filled, the knocker's melds lengthened by layoffs, both
// dead-wood panels and the hand's closing words. No seat's pieces meet the other's, a seat's own plate, buttons
// and panel stay off its cards, the cards stay on the screen and no text is cut. With GINRUMMY_SHOTS=DIR it also
// writes the pictures, for looking at.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "core/widgets/palette.h"
#include "games/ginrummy/game_manager.h"
#include "games/ginrummy/ginrummy_test_util.h"
#include "games/ginrummy/terms.h"
#include "tests/table_look.h"

namespace Tavirone::GinRummy {
namespace {

using GinRummy::Testing::H;
using Tavirone::Testing::Harness;
using Tavirone::Testing::Rect;
using Tavirone::Testing::SeatPieces;

using Scene = Tavirone::Testing::TableParts<PlayersManager, CardsManager, GameDraw, GameInfoComponent>;

Scene Parts(Harness& h) {
    return Scene::Of(h, "GinRummy");
}

void StartAtFirstDraw(Harness& h) {
    ASSERT_TRUE(h.StepUntil([&] { return h.TakeLook().state == "Title"; }));
    h.Step(0.5);
    for (const char* b : {"singleButton", "singleSettingsGameStartButton"}) {
        ASSERT_EQ(h.Press(b), "") << b;
        h.Step(0.4);
    }
    ASSERT_TRUE(h.StepUntil(
        [&] {
            const auto look = h.TakeLook();
            return look.state == "DrawCard" && !look.tweening;
        },
        30));
}

// The cards given out anew: `hands` and `melds` by seat, the rest to the stock with the last on the pile.
void Deal(Harness& h, const std::array<std::string, 2>& hands, const std::array<std::array<std::string, 3>, 2>& melds) {
    const Scene s = Parts(h);
    Table& table = s.gi->table;
    CardMask used = 0;
    for (int seat = 0; seat < SeatCount; ++seat) {
        Seat& st = table.Seats[static_cast<size_t>(seat)];
        auto cards = [](const std::string& text) { return text.empty() ? Hand{} : H(text); };
        st.Cards = cards(hands[static_cast<size_t>(seat)]);
        used |= Melds::MaskOf(st.Cards);
        for (int k = 0; k < MeldSlots; ++k) {
            st.SetCards[static_cast<size_t>(k)] = cards(melds[static_cast<size_t>(seat)][static_cast<size_t>(k)]);
            used |= Melds::MaskOf(st.SetCards[static_cast<size_t>(k)]);
        }
    }
    table.Pool.clear();
    table.Discard.clear();
    for (int c = 0; c < CardsInDeck; ++c)
        if (!(used & Melds::Bit(static_cast<CardID>(c)))) table.Pool.push_back(static_cast<CardID>(c));
    if (!table.Pool.empty()) {
        table.Discard.push_back(table.Pool.back());
        table.Pool.pop_back();
    }
    ASSERT_TRUE(table.HoldsEveryCardOnce());
    for (CardData* c : s.cm->AllCards) {
        c->SetVisible(true);
        c->SetIsHeads(true);
    }
    for (const auto& p : s.pm->Players) {
        for (CardData* c : s.cm->HandOf(p->Uid))
            c->SetIsHeads(p->IsMan());
        s.gd->SetPlayerName(p->DispIndex, "Bartholomew1");
        s.gd->SetRoundPoint(p->DispIndex, 199);
        s.gd->SetWinNumText(p->DispIndex, 4);
    }
}

void Settle(Harness& h) {
    const Scene s = Parts(h);
    s.gd->SetCardCoord();
    s.gd->FixCardCoord();
    s.cm->SetSortingOrderAll();
    h.Frame();
}

Rect CardsRect(const Tavirone::Testing::Look& look, const CardList& cards) {
    Rect r;
    for (const CardData* c : cards)
        r = r.Union(Tavirone::Testing::CardRect(look, c->Uid));
    return r;
}

std::vector<SeatPieces> Pieces(Harness& h, bool withPiles) {
    const Scene s = Parts(h);
    const auto look = h.TakeLook();
    std::vector<SeatPieces> seats(SeatCount + (withPiles ? 1 : 0));
    for (const auto& p : s.pm->Players) {
        SeatPieces& seat = seats[static_cast<size_t>(p->DispIndex)];
        seat["hand"] = CardsRect(look, s.cm->HandOf(p->Uid));
        for (int k = 0; k < MeldSlots; ++k)
            seat["meld " + std::to_string(k)] = CardsRect(look, s.cm->MeldOf(p->Uid, k));
        const std::string d = "[" + std::to_string(p->DispIndex) + "]";
        seat["plate"] = Tavirone::Testing::ItemRect(h, "GinRummy", "playerWindow" + d);
        seat["dead wood"] = Tavirone::Testing::ItemRect(h, "GinRummy", "deadWoodPointDisp" + d);
    }
    for (const char* b : {"sortButton", "passButton", "knockButton"})
        seats[0][b] = Tavirone::Testing::ItemRect(h, "GinRummy", b);
    if (withPiles) {
        seats.back()["stock"] = CardsRect(look, s.cm->PoolCards());
        seats.back()["pile"] = CardsRect(look, s.cm->DiscardCards());
    }
    return seats;
}

void Check(Harness& h, bool withPiles, const std::string& shot) {
    const auto pieces = Pieces(h, withPiles);
    for (size_t d = 0; d < SeatCount; ++d)
        EXPECT_FALSE(pieces[d].at("plate").Empty()) << "seat " << d;
    std::vector<std::pair<std::string, std::string>> apart;
    for (const char* own : {"plate", "dead wood", "sortButton", "passButton", "knockButton"})
        for (const char* cards : {"hand", "meld 0", "meld 1", "meld 2"})
            apart.push_back({own, cards});
    apart.push_back({"plate", "dead wood"});
    apart.push_back({"meld 0", "meld 1"});
    apart.push_back({"meld 1", "meld 2"});
    apart.push_back({"meld 0", "meld 2"});
    apart.push_back({"hand", "meld 0"});
    apart.push_back({"hand", "meld 1"});
    apart.push_back({"hand", "meld 2"});
    EXPECT_EQ(Tavirone::Testing::Overlaps(pieces, apart), std::vector<std::string>{});
    const auto look = h.TakeLook();
    const double width = h.ToWindow({0, 0}).x * 2, height = h.ToWindow({0, 0}).y * 2;
    for (const auto& c : look.cards) {
        EXPECT_GE(c.rect[0], -0.5) << c.id;
        EXPECT_LE(c.rect[0] + c.rect[2], width + 0.5) << c.id;
        EXPECT_GE(c.rect[1], -0.5) << c.id;
        EXPECT_LE(c.rect[1] + c.rect[3], height + 0.5) << c.id;
    }
    for (const auto& t : look.texts)
        EXPECT_FALSE(t.clipped) << t.name << ": " << t.text;
    EXPECT_EQ(Tavirone::Testing::LookFaults(h), std::vector<std::string>{});
    if (!shot.empty()) h.Shot(shot);
}

TEST(GinRummyTable, TheFullestHandsAndMeldsMeetNothingAtAnySize) {
    const char* dir = std::getenv("GINRUMMY_SHOTS");
    if (dir) std::filesystem::create_directories(dir);
    std::vector<Tavirone::Testing::ScreenSize> sizes(std::begin(Tavirone::Testing::TableSizes),
                                                     std::end(Tavirone::Testing::TableSizes));
    sizes.push_back({1080, 2400});
    sizes.push_back({1536, 2048});
    for (const char* lang : Engine::Terms::Languages)
        for (const auto size : sizes) {
            SCOPED_TRACE(size.Name() + " " + std::string(lang));
            const std::string base = dir ? std::string(dir) + "/table-" + size.Name() + "-" + lang : std::string();
            Harness h({.scene = "GinRummy", .seed = 5, .language = lang, .width = size.w, .height = size.h});
            StartAtFirstDraw(h);
            const Scene s = Parts(h);
            // Between a draw and its discard: eleven cards a hand, the buttons and a mark on show.
            Deal(h, {"SA S2 S3 S4 HK DK CK H9 D9 C8 C7", "HA H2 H3 DA D2 D3 CA C2 C3 SK SQ"}, {});
            s.gi->sortButton.SetVisible(true);
            s.gi->passButton.SetVisible(true);
            s.gd->SetDispPassKnock(s.pm->At(1).Uid, true, false);
            Settle(h);
            Check(h, true, base.empty() ? base : base + "-play.png");
            s.gi->passButton.SetVisible(false);
            s.gi->knockButton.SetVisible(true);
            Settle(h);
            Check(h, true, base.empty() ? base : base + "-knock.png");
            s.gi->HideButtons();
            s.gd->HideAllPassKnock();

            // The showdown: the knocker's melds lengthened by layoffs as far as a hand can take them, the
            // defender's three melds and the cards it kept.
            Deal(h, {"C2", "DJ CQ"},
                 {std::array<std::string, 3>{"SA S2 S3 S4 S5 S6 S7 S8 S9 S10", "HK DK CK SK", "H2 H3 H4 H5"},
                  std::array<std::string, 3>{"DA D2 D3 D4", "C6 C7 C8", "H9 H10 HJ"}});
            s.cm->HidePoolAndDiscard();
            s.gd->SetDispDeadWoodPoint(0, true);
            s.gd->SetDispDeadWoodPoint(1, true);
            s.gd->DispRoundFinishInfo(
                "Bartholomew1" + h.App().Texts().Text("00061") + " (126" + h.App().Texts().Text("01529") + ")",
                Palette::Gold);
            Settle(h);
            Check(h, false, base.empty() ? base : base + "-showdown.png");
            EXPECT_EQ(Tavirone::Testing::LookFaultsUnderQuestion(h), std::vector<std::string>{});
        }
}

// The dead-wood panels: a number for each seat, the gin mark only for a knocker (the turn seat) with none; a
// defender with none shows 0.
TEST(GinRummyTable, TheGinMarkIsTheKnockersAlone) {
    Harness h({.scene = "GinRummy", .seed = 5});
    StartAtFirstDraw(h);
    const Scene s = Parts(h);
    Table& table = s.gi->table;
    struct Case {
        int turn, deadWood0, deadWood1;
        bool gin0, gin1;
    } cases[] = {{0, 0, 0, true, false}, {1, 0, 0, false, true}, {0, 7, 0, false, false}, {1, 12, 3, false, false}};
    for (const Case& c : cases) {
        table.Info.TurnUid = c.turn;
        table.Seats[0].DeadWoodPoint = c.deadWood0;
        table.Seats[1].DeadWoodPoint = c.deadWood1;
        for (int uid = 0; uid < SeatCount; ++uid)
            s.gd->SetDispDeadWoodPoint(uid, true);
        h.Frame();
        const int d0 = s.pm->At(0).DispIndex, d1 = s.pm->At(1).DispIndex;
        EXPECT_TRUE(s.gd->IsDeadWoodShown(d0));
        EXPECT_EQ(s.gd->IsGinShown(d0), c.gin0) << c.turn << " " << c.deadWood0;
        EXPECT_EQ(s.gd->IsGinShown(d1), c.gin1) << c.turn << " " << c.deadWood1;
        const std::string gin = h.App().Texts().Text(Term::GinMark);
        EXPECT_EQ(s.gd->DeadWoodText(d0), c.gin0 ? gin : std::to_string(c.deadWood0));
        EXPECT_EQ(s.gd->DeadWoodText(d1), c.gin1 ? gin : std::to_string(c.deadWood1));
    }
    s.gd->SetDispDeadWoodPoint(1, false);
    EXPECT_FALSE(s.gd->IsDeadWoodShown(s.pm->At(1).DispIndex));
    EXPECT_TRUE(s.gd->IsDeadWoodShown(s.pm->At(0).DispIndex));
}

}  // namespace
}  // namespace Tavirone::GinRummy
