// The table at the screen sizes we hold to, in both languages, at its fullest: both layouts full, both stocks of
// 21, both lead piles begun and the count-down shown between them, as a round's count-down has it. Every card lies
// inside the window and below the info bar; no seat's layout, stock or plate meets the other seat's, the piles or
// the count-down; the human's layout keeps clear of its plate, and a drag from the layout to a pile crosses nothing
// but the table. With SPEED_SHOTS=DIR it writes a picture of each, for looking at.

#include <gtest/gtest.h>

#include <QQuickWindow>
#include <cstdlib>
#include <filesystem>

#include "games/speed/game_manager.h"
#include "tests/table_look.h"

namespace Tavirone::Speed {
namespace {

using Testing::Harness;
using Testing::Rect;
using Testing::SeatPieces;

bool Inside(const Rect& in, const Rect& out) {
    return in.x >= out.x && in.y >= out.y && in.x + in.w <= out.x + out.w && in.y + in.h <= out.y + out.h;
}

void Check(Harness& h, const std::string& shots) {
    Engine::Scene* scene = h.App().Scenes().Find("Speed");
    GameManager& gm = *scene->Get<GameManager>();
    const CardsManager& cm = *scene->Get<CardsManager>();
    ASSERT_TRUE(h.StepUntil([&] { return scene->Get<GameDraw>()->IsCountDownShown(); }, 12));
    const auto look = h.TakeLook();
    if (!shots.empty()) h.Shot(shots + ".png");
    const auto* window = h.Host().Window();
    const Rect screen{0, 0, static_cast<double>(window->width()), static_cast<double>(window->height())};
    const Rect bar = Testing::ItemRect(h, "Speed", "gameInfoWindow");
    ASSERT_FALSE(bar.Empty());
    const double tableTop = bar.y + bar.h;

    std::vector<SeatPieces> seats(SeatCount + 1);
    for (const auto& p : gm.Seats().Players) {
        SeatPieces& seat = seats[static_cast<size_t>(p->DispIndex)];
        ASSERT_EQ(cm.StockOf(p->Uid).size(), 21u);
        for (const CardData* c : cm.StockOf(p->Uid))
            seat["stock"] = seat["stock"].Union(Testing::CardRect(look, c->Uid));
        for (const CardData* c : cm.FieldOf(p->Uid)) {
            ASSERT_NE(c, nullptr) << "an empty slot";
            seat["layout"] = seat["layout"].Union(Testing::CardRect(look, c->Uid));
        }
        seat["plate"] = Testing::ItemRect(h, "Speed", "playerWindow[" + std::to_string(p->DispIndex) + "]");
        for (const char* k : {"stock", "layout", "plate"}) {
            EXPECT_FALSE(seat[k].Empty()) << p->Uid << " " << k;
            EXPECT_TRUE(Inside(seat[k], screen)) << p->Uid << " " << k;
            EXPECT_GE(seat[k].y, tableTop) << p->Uid << " " << k << " under the info bar";
        }
    }
    SeatPieces& middle = seats.back();
    for (int l = 0; l < LeadCount; ++l)
        for (const CardData* c : cm.LeadOf(l))
            middle["lead" + std::to_string(l)] =
                middle["lead" + std::to_string(l)].Union(Testing::CardRect(look, c->Uid));
    middle["count"] = Testing::ItemRect(h, "Speed", "countDownImage");
    EXPECT_FALSE(middle["count"].Empty());
    EXPECT_EQ(Testing::Overlaps(seats, {{"layout", "plate"},
                                        {"stock", "plate"},
                                        {"stock", "layout"},
                                        {"lead0", "lead1"},
                                        {"lead0", "count"},
                                        {"lead1", "count"}}),
              std::vector<std::string>{});
    // The round's banner, shown as a round ends, keeps off the piles and the human's row.
    scene->Get<GameDraw>()->DispRoundFinishInfo("DRAW", {1, 0, 1, 1});
    h.Frame();
    const Rect banner = Testing::ItemRect(h, "Speed", "roundFinishInfoText");
    EXPECT_FALSE(banner.Empty());
    for (const char* k : {"lead0", "lead1"})
        EXPECT_FALSE(banner.Meets(middle[k])) << "the banner meets " << k;
    EXPECT_FALSE(banner.Meets(seats[0]["layout"])) << "the banner meets the human's row";
    EXPECT_EQ(Testing::LookFaults(h), std::vector<std::string>{});
    if (!shots.empty()) h.Shot(shots + "-banner.png");
    scene->Get<GameDraw>()->HideRoundFinishInfo();
    // The human's way from its layout up to the piles is clear of every control.
    const Rect way{seats[0]["layout"].x, middle["lead0"].y, seats[0]["layout"].w,
                   seats[0]["layout"].y - middle["lead0"].y};
    for (const auto& c : look.controls) {
        if (c.kind == "button") {
            EXPECT_FALSE(Rect::Of(c.rect).Meets(way)) << c.name << " stands in the way of a drag";
        }
    }
}

TEST(SpeedTable, TheFullestTableStaysOnTheScreenAndApartAtEverySize) {
    const char* dir = std::getenv("SPEED_SHOTS");
    if (dir) std::filesystem::create_directories(dir);
    std::vector<Testing::ScreenSize> sizes(std::begin(Testing::TableSizes), std::end(Testing::TableSizes));
    sizes.insert(sizes.end(), {{1080, 2400}, {1536, 2048}});
    for (const char* lang : Engine::Terms::Languages)
        for (const Testing::ScreenSize size : sizes) {
            SCOPED_TRACE(size.Name() + " " + std::string(lang));
            Harness h({.scene = "Speed", .seed = 5, .language = lang, .width = size.w, .height = size.h});
            ASSERT_TRUE(h.StepUntil([&] { return h.TakeLook().state == "Title"; }));
            for (const char* b : {"singleButton", "singleSettingsGameStartButton"}) {
                ASSERT_EQ(h.Press(b), "");
                h.Step(0.3);
            }
            Check(h, dir ? std::string(dir) + "/table-" + size.Name() + "-" + lang : std::string());
            EXPECT_EQ(Testing::LookFaultsUnderQuestion(h), std::vector<std::string>{});
        }
}

}  // namespace
}  // namespace Tavirone::Speed
