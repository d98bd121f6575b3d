// The table at the screen sizes we hold to, in both languages, with the fullest hands the game can reach: the
// human holding 47 cards (the rest one each and one on the discard pile), and the computers holding eleven each.
// Every card lies inside the window and below the info bar; no seat's plate or hand meets another seat's or the
// piles; the human's rows stay clear of its plate and its buttons, each row's top edge in view for a finger.
// With DOBON_SHOTS=DIR it writes a picture of each, for looking at.

#include <gtest/gtest.h>

#include <QQuickWindow>
#include <cstdlib>
#include <filesystem>

#include "games/dobon/dobon_scene_test_util.h"
#include "tests/table_look.h"

namespace Tavirone::Dobon {
namespace {

using Testing::Harness;
using Testing::Rect;
using Testing::SeatPieces;

struct Fullest {
    const char* name;
    std::vector<int> handSizes;  // by seat
    int fieldSize;
};

// Cards 0 … in order, `sizes[s]` to seat s, then `fieldSize` to the discard pile.
void Lay(Harness& h, const Fullest& f) {
    std::vector<Hand> hands;
    int next = 0;
    for (int n : f.handSizes) {
        Hand hand;
        for (int k = 0; k < n; ++k)
            hand.push_back(static_cast<CardID>(next++));
        hands.push_back(hand);
    }
    Hand field;
    for (int k = 0; k < f.fieldSize; ++k)
        field.push_back(static_cast<CardID>(next++));
    SceneTest::LayTable(h, hands, field);
}

bool Inside(const Rect& in, const Rect& out) {
    return in.x >= out.x && in.y >= out.y && in.x + in.w <= out.x + out.w && in.y + in.h <= out.y + out.h;
}

void Check(Harness& h, const Fullest& f, const std::string& shots) {
    SCOPED_TRACE(f.name);
    Lay(h, f);
    ASSERT_TRUE(h.StepUntil([&] { return h.TakeLook().Control("passButton").has_value(); }));
    const GameManager& gm = SceneTest::Manager(h);
    const CardsManager& cm = SceneTest::Cards(h);
    const auto look = h.TakeLook();
    if (!shots.empty()) h.Shot(shots + "-" + f.name + ".png");
    const auto* window = h.Host().Window();
    const Rect screen{0, 0, static_cast<double>(window->width()), static_cast<double>(window->height())};
    const Rect bar = Testing::ItemRect(h, "Dobon", "gameInfoWindow");
    ASSERT_FALSE(bar.Empty());
    const double tableTop = bar.y + bar.h;

    std::vector<SeatPieces> seats(gm.Seats().Players.size() + 1);
    for (const auto& p : gm.Seats().Players) {
        SeatPieces& seat = seats[static_cast<size_t>(p->DispIndex)];
        for (const CardData* c : cm.HandOf(p->Uid)) {
            const Rect r = Testing::CardRect(look, c->Uid);
            ASSERT_FALSE(r.Empty()) << "a card of seat " << p->Uid << " is not drawn";
            EXPECT_TRUE(Inside(r, screen)) << c->Uid;
            EXPECT_GE(r.y, tableTop) << c->Uid << " under the info bar";
            seat["hand"] = seat["hand"].Union(r);
        }
        seat["plate"] = Testing::ItemRect(h, "Dobon", "playerWindow[" + std::to_string(p->DispIndex) + "]");
        EXPECT_FALSE(seat["plate"].Empty());
    }
    SeatPieces& piles = seats.back();
    for (const CardData* c : cm.FieldCards())
        piles["field"] = piles["field"].Union(Testing::CardRect(look, c->Uid));
    for (const CardData* c : cm.PoolCards())
        piles["pool"] = piles["pool"].Union(Testing::CardRect(look, c->Uid));
    seats[0]["pass"] = Testing::ItemRect(h, "Dobon", "passButton");
    EXPECT_FALSE(seats[0]["pass"].Empty());
    EXPECT_TRUE(Inside(seats[0]["pass"], screen));
    EXPECT_EQ(Overlaps(seats, {{"hand", "plate"}, {"hand", "pass"}, {"plate", "pass"}}), std::vector<std::string>{});

    // The human's rows: a later row may cover an earlier one's foot, never the top edge a finger takes.
    const CardList own = cm.HandOf(0);
    const double strip = h.ToWindow({0, 0}).y - h.ToWindow({0, 24}).y;
    for (size_t k = HandRowCards; k < own.size(); ++k) {
        const Rect above = Testing::CardRect(look, own[k - HandRowCards]->Uid);
        const Rect below = Testing::CardRect(look, own[k]->Uid);
        EXPECT_GE(below.y - above.y, strip) << "card " << k;
    }
    EXPECT_EQ(Testing::LookFaults(h), std::vector<std::string>{});
}

TEST(DobonTable, TheFullestHandsStayOnTheScreenAndApartAtEverySize) {
    const char* dir = std::getenv("DOBON_SHOTS");
    if (dir) std::filesystem::create_directories(dir);
    static const Fullest cases[] = {
        {"human-47", {47, 1, 1, 1, 1}, 1},
        {"computers-11", {5, 11, 11, 11, 11}, 3},
        {"four-seats", {23, 8, 8, 8}, 5},
    };
    std::vector<Testing::ScreenSize> sizes(std::begin(Testing::TableSizes), std::end(Testing::TableSizes));
    sizes.insert(sizes.end(), {{1080, 2400}, {1536, 2048}});
    for (const char* lang : Engine::Terms::Languages)
        for (const Testing::ScreenSize size : sizes)
            for (const Fullest& f : cases) {
                SCOPED_TRACE(size.Name() + " " + std::string(lang));
                Harness h({.scene = "Dobon", .seed = 5, .language = lang, .width = size.w, .height = size.h});
                ASSERT_TRUE(
                    SceneTest::StartGame(h, {f.handSizes.size() == 5 ? "playerNumSwitch[1]" : "playerNumSwitch[0]"}));
                Check(h, f, dir ? std::string(dir) + "/table-" + size.Name() + "-" + lang : std::string());
                if (&f == &cases[0]) EXPECT_EQ(Testing::LookFaultsUnderQuestion(h), std::vector<std::string>{});
            }
}

}  // namespace
}  // namespace Tavirone::Dobon
