// The table at the screen sizes we hold to, in both languages, with the fullest hands and table the game can
// reach: eight cards in every hand (a turn's draw), and beside two seats eleven melds on the table, the most a
// round can lay down; each seat's plate, hand and marks meet no other seat's, nor the piles, the meld area or the
// claim buttons; every meld lies inside its area, and no text of the table is cut. With SEVENBRIDGE_SHOTS=DIR it
// also writes the pictures, for looking at.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "games/sevenbridge/game_manager.h"
#include "games/sevenbridge/sevenbridge_test_util.h"
#include "games/sevenbridge/terms.h"
#include "tests/table_look.h"

namespace Tavirone::SevenBridge {
namespace {

using ::Tavirone::Testing::Harness;
using ::Tavirone::Testing::Rect;
using ::Tavirone::Testing::SeatPieces;

using Scene = ::Tavirone::Testing::TableParts<PlayersManager, CardsManager, GameDraw, GameInfoComponent>;

Scene Parts(Harness& h) {
    return Scene::Of(h, "SevenBridge");
}

// A game of `seats` seats, to its first turn with every card still.
void StartAt(Harness& h, int seats) {
    ASSERT_TRUE(h.StepUntil([&] { return h.TakeLook().state == "Title"; }));
    for (const std::string& b : {std::string("singleButton"), "playerNumSwitch[" + std::to_string(seats - 2) + "]",
                                 std::string("jokerSwitch[0]"), std::string("singleSettingsGameStartButton")}) {
        ASSERT_EQ(h.Press(b), "") << b;
        h.Step(0.4);
    }
    ASSERT_TRUE(h.StepUntil(
        [&] {
            const auto look = h.TakeLook();
            return look.state == "Select" && !look.tweening;
        },
        40));
}

// Every card dealt anew: eight a hand, then `melds` as the table's melds, the rest shared between the discard pile
// and the pool; every plate with a long name, a large total and wins, each seat's claim mark and points shown.
void Fill(Harness& h, const std::vector<std::string>& melds) {
    const Scene s = Parts(h);
    Table& table = s.gi->table;
    Hand rest;
    for (int c = 0; c < table.CardsInPlay(); ++c)
        rest.push_back(static_cast<CardID>(c));
    table.Meld.clear();
    for (const std::string& m : melds) {
        table.Meld.push_back(SevenBridge::Testing::H(m));
        for (CardID c : table.Meld.back())
            std::erase(rest, c);
    }
    for (Seat& seat : table.Seats) {
        seat.Cards.assign(rest.end() - 8, rest.end());
        rest.erase(rest.end() - 8, rest.end());
    }
    CardsUtil::SortByRank(table.Seats[static_cast<size_t>(s.pm->MyUid)].Cards);
    const size_t discards = rest.size() / 2;
    table.Discard.assign(rest.begin(), rest.begin() + static_cast<long>(discards));
    table.Pool.assign(rest.begin() + static_cast<long>(discards), rest.end());
    for (CardData* c : s.cm->AllCards)
        c->SetIsHeads(true);
    for (CardData* c : s.cm->PoolCards())
        c->SetIsHeads(false);
    for (const auto& p : s.pm->Players) {
        if (!p->IsMan())
            for (CardData* c : s.cm->HandOf(p->Uid))
                c->SetIsHeads(false);
        s.gd->SetPlayerName(p->DispIndex, "Bartholomew Longname");
        s.gd->SetRoundPoint(p->DispIndex, -188);
        s.gd->SetWinNumText(p->DispIndex, 4);
        if (p->DispIndex % 2)
            s.gd->SetDispPong(p->DispIndex);
        else
            s.gd->SetDispChow(p->DispIndex);
    }
    s.gi->pongButton.SetVisible(true);
    s.gi->chowButton.SetVisible(true);
    s.gi->skipButton.SetVisible(true);
    s.gi->sortButton.ShowOrder(h.App().Texts(), SortType::Suit);
    s.gi->sortButton.SetVisible(true);
    s.gd->SetCardCoord();
    s.gd->FixCardCoord();
    s.cm->SetSortingOrderAll();
    h.Frame();
}

Rect UnionOf(const ::Tavirone::Testing::Look& look, const CardList& cards) {
    Rect r;
    for (const CardData* c : cards)
        r = r.Union(::Tavirone::Testing::CardRect(look, c->Uid));
    return r;
}

void Check(Harness& h, const std::string& shot) {
    const Scene s = Parts(h);
    const auto look = h.TakeLook();
    const std::string name = "SevenBridge";
    std::vector<SeatPieces> seats(static_cast<size_t>(s.pm->Count()));
    for (const auto& p : s.pm->Players) {
        SeatPieces& seat = seats[static_cast<size_t>(p->DispIndex)];
        const std::string d = "[" + std::to_string(p->DispIndex) + "]";
        seat["hand"] = UnionOf(look, s.cm->HandOf(p->Uid));
        seat["plate"] = ::Tavirone::Testing::ItemRect(h, name, "playerWindow" + d);
        seat["claim mark"] = ::Tavirone::Testing::ItemRect(h, name, "pongChowDisplay" + d);
        EXPECT_FALSE(seat["hand"].Empty()) << d;
        EXPECT_FALSE(seat["plate"].Empty()) << d;
        EXPECT_FALSE(seat["claim mark"].Empty()) << d;
    }
    seats[0]["claim buttons"] = ::Tavirone::Testing::ItemRect(h, name, "pongButton")
                                    .Union(::Tavirone::Testing::ItemRect(h, name, "chowButton"))
                                    .Union(::Tavirone::Testing::ItemRect(h, name, "skipButton"));
    seats[0]["sort button"] = ::Tavirone::Testing::ItemRect(h, name, "sortButton");
    // The piles and the melds stand as seats of their own: nothing of a seat lies on them.
    SeatPieces piles, melds;
    piles["piles"] = UnionOf(look, s.cm->PoolCards()).Union(UnionOf(look, s.cm->DiscardCards()));
    const Rect area = ::Tavirone::Testing::ItemRect(h, name, "meldArea");
    melds["meld area"] = area;
    Rect meldCards;
    for (int m = 0; m < s.gi->table.MeldNum(); ++m)
        meldCards = meldCards.Union(UnionOf(look, s.cm->MeldCards(m)));
    seats.push_back(piles);
    seats.push_back(melds);
    EXPECT_EQ(::Tavirone::Testing::Overlaps(seats, {{"plate", "hand"},
                                                    {"claim buttons", "hand"},
                                                    {"sort button", "hand"},
                                                    {"claim buttons", "plate"},
                                                    {"sort button", "plate"}}),
              std::vector<std::string>{});
    EXPECT_GE(meldCards.x, area.x - 1);
    EXPECT_LE(meldCards.x + meldCards.w, area.x + area.w + 1) << "a row of melds runs past its area";
    EXPECT_GE(meldCards.y, area.y - 1);
    EXPECT_LE(meldCards.y + meldCards.h, area.y + area.h + 1);
    for (const auto& t : look.texts)
        if (t.name == "winNumText" || t.name == "matchText" || t.name == "winConditionText" || t.name == "roundText" ||
            t.name.rfind("pongChowDisplay", 0) == 0) {
            EXPECT_FALSE(t.clipped) << t.name << ": " << t.text;
        }
    for (const char* b : {"pongButton", "chowButton", "skipButton", "sortButton"}) {
        const auto* c = look.Control(b);
        ASSERT_NE(c, nullptr) << b;
        EXPECT_FALSE(c->text.empty()) << b;
    }
    const auto own = seats[0].at("hand");
    EXPECT_GE(own.x, 0);
    EXPECT_LE(own.y + own.h, h.ToWindow({0, 0}).y * 2);
    // The cards are drawn where the look says they lie.
    std::vector<int> uids;
    for (const CardData* c : s.cm->HandOf(s.pm->MyUid))
        uids.push_back(c->Uid);
    EXPECT_EQ(::Tavirone::Testing::DrawnAside(h, uids), std::vector<std::string>{});
    EXPECT_EQ(::Tavirone::Testing::LookFaults(h), std::vector<std::string>{});
    if (!shot.empty()) h.Shot(shot);
    // A room's players keep the names the app gave them: every plate shows one whole.
    for (const auto& p : s.pm->Players)
        s.gd->SetPlayerName(p->DispIndex, ::Tavirone::Testing::NewPlayerName);
    EXPECT_EQ(::Tavirone::Testing::CutTextsNamed(h, "nameText"), std::vector<std::string>{});
}

// Eleven melds of up to four cards, the table's most: the top row holds six and the bottom row five.
const std::vector<std::string> ElevenMelds = {"S2 S3 S4 S5", "H2 H3 H4 H5", "D2 D3 D4",    "C2 C3 C4",
                                              "S9 H9 D9",    "SJ HJ DJ",    "SQ HQ DQ CQ", "SK HK DK",
                                              "S7",          "H7 C7",       "D7 D8 Joker"};

TEST(SevenBridgeTable, TheFullestTableMeetsNothingAtAnySize) {
    const char* dir = std::getenv("SEVENBRIDGE_SHOTS");
    if (dir) std::filesystem::create_directories(dir);
    std::vector<::Tavirone::Testing::ScreenSize> sizes(std::begin(::Tavirone::Testing::TableSizes),
                                                       std::end(::Tavirone::Testing::TableSizes));
    sizes.push_back({1080, 2400});
    sizes.push_back({1536, 2048});
    for (const char* lang : Engine::Terms::Languages)
        for (const ::Tavirone::Testing::ScreenSize size : sizes) {
            SCOPED_TRACE(size.Name() + " " + std::string(lang));
            const std::string base = dir ? std::string(dir) + "/table-" + size.Name() + "-" + lang : std::string();
            {
                Harness h({.scene = "SevenBridge", .seed = 5, .language = lang, .width = size.w, .height = size.h});
                StartAt(h, 4);
                Fill(h, {"S2 S3 S4", "H9 D9 C9", "C5 C6 C7 C8", "D7"});
                Check(h, base.empty() ? base : base + "-four.png");
            }
            {
                Harness h({.scene = "SevenBridge", .seed = 5, .language = lang, .width = size.w, .height = size.h});
                StartAt(h, 2);
                Fill(h, ElevenMelds);
                Check(h, base.empty() ? base : base + "-melds.png");
                EXPECT_EQ(::Tavirone::Testing::LookFaultsUnderQuestion(h), std::vector<std::string>{});
            }
        }
}

// A row too wide for the area closes up, gap and card step together, and its melds share one step.
TEST(SevenBridgeTable, AFullRowClosesUpToFitTheArea) {
    Harness h({.scene = "SevenBridge", .seed = 5});
    StartAt(h, 2);
    Fill(h, ElevenMelds);
    const Scene s = Parts(h);
    const auto& space = s.gd->MeldSpace();
    const auto& steps = s.gd->MeldSteps();
    EXPECT_LT(steps[0], GameDraw::MeldStepStart) << "six melds of 86-wide cards do not fit at the first step";
    for (size_t m = 2; m < ElevenMelds.size(); m += 2) {
        EXPECT_EQ(steps[m], steps[0]) << m;
        EXPECT_EQ(space[m].y, space[0].y);
        EXPECT_GT(space[m].x, space[m - 2].x);
    }
    EXPECT_EQ(space[1].y, space[0].y - GameDraw::MeldRowGap);
    const Engine::Bounds area = s.gd->MeldAreaBounds();
    const size_t last = 10;
    const float right = space[last].x + steps[last] * 2 + CardBase::ActualWidth();
    EXPECT_LT(right, area.Right()) << "the top row ends inside the area";
    // One meld of three alone: 40 plus a card wide, at the first step.
    Fill(h, {"S2 S3 S4"});
    EXPECT_EQ(s.gd->MeldSteps()[0], GameDraw::MeldStepStart);
}

}  // namespace
}  // namespace Tavirone::SevenBridge
