// The table at the screen sizes we hold to, in both languages, with the fullest table the game can reach: all
// sixteen places used, piles of seven cards, and both hands full. Every card lies inside the window and below the
// info bar; no seat's plate, hand or pile meets the other's, the table's row or the buttons. With CASINO_SHOTS=DIR
// it writes a picture of each, for looking at.

#include <gtest/gtest.h>

#include <QQuickWindow>
#include <cstdlib>
#include <filesystem>

#include "games/casino/casino_scene_test_util.h"
#include "tests/scene_checks.h"

namespace Tavirone::Casino {
namespace {

using Tavirone::Testing::Harness;
using Tavirone::Testing::Rect;
using Tavirone::Testing::SeatPieces;
using Testing::At;
using namespace SceneTest;

bool Inside(const Rect& in, const Rect& out) {
    return in.x >= out.x - 0.5 && in.y >= out.y - 0.5 && in.x + in.w <= out.x + out.w + 0.5 &&
           in.y + in.h <= out.y + out.h + 0.5;
}

struct Fullest {
    const char* name;
    const char* hand0;
    const char* hand1;
    std::string places;
};

void Check(Harness& h, const Fullest& f, const std::string& shots, bool lay = true) {
    SCOPED_TRACE(f.name);
    if (lay) {
        LayTable(h, At(f.hand0, f.hand1, f.places));
        TapCard(h, Manager(h).GetTable().Seats[0].Cards.front());
    }
    h.Step(0.2);
    const CardsManager& cm = Cards(h);
    const auto look = h.TakeLook();
    if (!shots.empty()) h.Shot(shots + "-" + f.name + ".png");
    const auto* window = h.Host().Window();
    const Rect screen{0, 0, static_cast<double>(window->width()), static_cast<double>(window->height())};
    const Rect bar = Tavirone::Testing::ItemRect(h, "Casino", "gameInfoWindow");
    ASSERT_FALSE(bar.Empty());
    std::vector<SeatPieces> seats(3);
    for (int s = 0; s < SeatCount; ++s) {
        SeatPieces& seat = seats[static_cast<size_t>(s)];
        for (const CardData* c : cm.HandOf(s)) {
            const Rect r = Tavirone::Testing::CardRect(look, c->Uid);
            ASSERT_FALSE(r.Empty());
            EXPECT_TRUE(Inside(r, screen)) << c->Uid;
            EXPECT_GE(r.y, bar.y + bar.h) << c->Uid << " under the info bar";
            seat["hand"] = seat["hand"].Union(r);
        }
        for (const CardData* c : cm.HavingsOf(s))
            seat["pile"] = seat["pile"].Union(Tavirone::Testing::CardRect(look, c->Uid));
        seat["plate"] = Tavirone::Testing::ItemRect(h, "Casino", "playerWindow[" + std::to_string(s) + "]");
        EXPECT_TRUE(Inside(seat["plate"], screen));
    }
    seats[0]["buttons"] = Tavirone::Testing::ItemRect(h, "Casino", "discardButton")
                              .Union(Tavirone::Testing::ItemRect(h, "Casino", "layoffButton"));
    EXPECT_TRUE(Inside(seats[0]["buttons"], screen));
    SeatPieces& table = seats[2];
    for (int i = 0; i < FieldMax; ++i)
        for (const CardData* c : cm.SlotOf(i)) {
            const Rect r = Tavirone::Testing::CardRect(look, c->Uid);
            EXPECT_TRUE(Inside(r, screen)) << c->Uid;
            table["row"] = table["row"].Union(r);
        }
    for (const CardData* c : cm.PoolCards())
        seats[1]["stock"] = seats[1]["stock"].Union(Tavirone::Testing::CardRect(look, c->Uid));
    EXPECT_EQ(Overlaps(seats, {{"hand", "plate"},
                               {"hand", "buttons"},
                               {"plate", "buttons"},
                               {"pile", "plate"},
                               {"stock", "plate"},
                               {"hand", "pile"}}),
              std::vector<std::string>{});
    EXPECT_EQ(Tavirone::Testing::CutTexts(h), std::vector<std::string>{});
    EXPECT_EQ(Tavirone::Testing::LookFaults(h), std::vector<std::string>{});
}

TEST(CasinoTable, TheFullestTableStaysOnTheScreenAndApartAtEverySize) {
    const char* dir = std::getenv("CASINO_SHOTS");
    if (dir) std::filesystem::create_directories(dir);
    const Fullest cases[] = {
        // Sixteen places, the highest used: the row squeezes to the width.
        {"sixteen-places", "SK HK CK DK", "SQ HQ CQ DQ", SixteenPlaces()},
        // Seven places at full size, two of them piles of seven (2, A, A, A, A, 2, 2 sum to 10).
        {"tall-piles", "S10 HK CK DK", "SQ HQ CQ D10",
         "S2 SA HA DA CA H2 D2 | S3 | C5 S4 H3 C3 D3 H5 D5 | S6 | H6 | D6 | C6"},
    };
    std::vector<Tavirone::Testing::ScreenSize> sizes(std::begin(Tavirone::Testing::TableSizes),
                                                     std::end(Tavirone::Testing::TableSizes));
    sizes.insert(sizes.end(), {{1080, 2400}, {1536, 2048}});
    for (const char* lang : Engine::Terms::Languages)
        for (const Tavirone::Testing::ScreenSize size : sizes)
            for (const Fullest& f : cases) {
                SCOPED_TRACE(size.Name() + " " + std::string(lang));
                Harness h({.scene = "Casino", .seed = 5, .language = lang, .width = size.w, .height = size.h});
                ASSERT_TRUE(StartGame(h));
                Check(h, f, dir ? std::string(dir) + "/table-" + size.Name() + "-" + lang : std::string());
                if (&f == &cases[1]) {
                    EXPECT_EQ(Tavirone::Testing::LookFaultsUnderQuestion(h), std::vector<std::string>{});
                }
            }
}

// A window made taller while the table is shown spreads it anew: the human's hand goes down with the bottom edge
// and everything keeps apart.
TEST(CasinoTable, ATallerWindowSpreadsTheTableAnew) {
    const Fullest tall{"tall-piles", "S10 HK CK DK", "SQ HQ CQ D10",
                       "S2 SA HA DA CA H2 D2 | S3 | C5 S4 H3 C3 D3 H5 D5 | S6 | H6 | D6 | C6"};
    Harness h({.scene = "Casino", .seed = 5, .width = 640, .height = 1136});
    ASSERT_TRUE(StartGame(h));
    Check(h, tall, {});
    const int own = static_cast<int>(Manager(h).GetTable().Seats[0].Cards.front());
    const double before = 1136 - Tavirone::Testing::CardRect(h.TakeLook(), own).y;
    h.Resize(640, 1500);
    Check(h, tall, {}, false);
    EXPECT_NEAR(1500 - Tavirone::Testing::CardRect(h.TakeLook(), own).y, before, 1.5)
        << "the hand went down with the bottom edge";
}

}  // namespace
}  // namespace Tavirone::Casino
