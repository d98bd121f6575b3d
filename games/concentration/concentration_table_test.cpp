// The table at the screen sizes we hold to, in both languages, with the fullest plates the game can reach: every
// pair with one seat, pairs with both, and the full table before any is taken. Every card lies inside the window
// and below the info bar; the table's cards never overlap one another; each seat's pairs lie on its own plate, and
// no plate meets the table's cards or the other seat's. With CONCENTRATION_SHOTS=DIR it writes a picture of each,
// for looking at.

#include <gtest/gtest.h>

#include <QQuickWindow>
#include <cstdlib>
#include <filesystem>

#include "games/concentration/concentration_scene_test_util.h"
#include "tests/scene_checks.h"
#include "tests/table_look.h"

namespace Tavirone::Concentration {
namespace {

using Testing::Harness;
using Testing::Rect;
using Testing::SeatPieces;

struct Fullest {
    const char* name;
    int humanPairs, comPairs;
};

bool Inside(const Rect& in, const Rect& out) {
    return in.x >= out.x - 0.5 && in.y >= out.y - 0.5 && in.x + in.w <= out.x + out.w + 0.5 &&
           in.y + in.h <= out.y + out.h + 0.5;
}

void Check(Harness& h, const Fullest& f, const std::string& shots) {
    SCOPED_TRACE(f.name);
    std::vector<Rank> human, com;
    for (int r = 0; r < f.humanPairs; ++r)
        human.push_back(static_cast<Rank>(r));
    for (int r = f.humanPairs; r < f.humanPairs + f.comPairs; ++r)
        com.push_back(static_cast<Rank>(r));
    // The plates as they are laid, held there while they are looked at.
    SceneTest::GivePairs(h, 0, human, 100);
    SceneTest::GivePairs(h, 1, com, 100);
    h.Step(0.2);
    const GameManager& gm = SceneTest::Manager(h);
    const CardsManager& cm = SceneTest::Cards(h);
    const auto look = h.TakeLook();
    if (!shots.empty()) h.Shot(shots + "-" + f.name + ".png");
    const auto* window = h.Host().Window();
    const Rect screen{0, 0, static_cast<double>(window->width()), static_cast<double>(window->height())};
    const Rect bar = Testing::ItemRect(h, "Concentration", "gameInfoWindow");
    ASSERT_FALSE(bar.Empty());
    const double tableTop = bar.y + bar.h;

    std::vector<SeatPieces> seats(SeatCount + 1);
    for (const auto& p : gm.Seats().Players) {
        SeatPieces& seat = seats[static_cast<size_t>(p->DispIndex)];
        seat["plate"] = Testing::ItemRect(h, "Concentration", "playerWindow[" + std::to_string(p->DispIndex) + "]");
        ASSERT_FALSE(seat["plate"].Empty());
        EXPECT_TRUE(Inside(seat["plate"], screen)) << "plate " << p->DispIndex;
        // The human's plate stands clear of the bottom edge, its frame whole in view.
        if (p->DispIndex == 0) {
            EXPECT_GE(screen.h - (seat["plate"].y + seat["plate"].h), 10 * h.Host().PixelsPerUnit());
        }
        EXPECT_GE(seat["plate"].y, tableTop - 0.5) << "plate " << p->DispIndex << " under the info bar";
        const CardList hand = cm.HandOf(p->Uid);
        EXPECT_EQ(static_cast<int>(hand.size()), 2 * (p->Uid == 0 ? f.humanPairs : f.comPairs));
        for (const CardData* c : hand) {
            const Rect r = Testing::CardRect(look, c->Uid);
            ASSERT_FALSE(r.Empty()) << "a card of seat " << p->Uid << " is not drawn";
            EXPECT_TRUE(Inside(r, seat["plate"])) << c->Uid << " lies off its plate";
        }
    }
    std::vector<Rect> table;
    for (const CardData* c : cm.Field()) {
        if (!c) continue;
        const Rect r = Testing::CardRect(look, c->Uid);
        ASSERT_FALSE(r.Empty()) << "table card " << c->Uid << " is not drawn";
        EXPECT_TRUE(Inside(r, screen)) << c->Uid;
        EXPECT_GE(r.y, tableTop) << c->Uid;
        for (const Rect& o : table)
            EXPECT_FALSE(r.Meets(o)) << "table cards overlap at " << c->Uid;
        table.push_back(r);
        seats.back()["table"] = seats.back()["table"].Union(r);
    }
    EXPECT_EQ(Overlaps(seats), std::vector<std::string>{});
    EXPECT_EQ(Testing::CutTexts(h), std::vector<std::string>{});
    for (const auto& c : look.cards)
        EXPECT_TRUE(IsTableCard(static_cast<CardID>(c.uid))) << c.id << " is shown";
    EXPECT_EQ(Testing::LookFaults(h), std::vector<std::string>{});
}

TEST(ConcentrationTable, TheFullestPlatesStayOnTheScreenAndApartAtEverySize) {
    const char* dir = std::getenv("CONCENTRATION_SHOTS");
    if (dir) std::filesystem::create_directories(dir);
    static const Fullest cases[] = {
        {"full-table", 0, 0}, {"human-13", 13, 0}, {"computer-13", 0, 13}, {"both-6-6", 6, 6}};
    std::vector<Testing::ScreenSize> sizes(std::begin(Testing::TableSizes), std::end(Testing::TableSizes));
    sizes.insert(sizes.end(), {{1080, 2400}, {1536, 2048}});
    for (const char* lang : Engine::Terms::Languages)
        for (const Testing::ScreenSize size : sizes)
            for (const Fullest& f : cases) {
                SCOPED_TRACE(size.Name() + " " + std::string(lang));
                Harness h({.scene = "Concentration", .seed = 5, .language = lang, .width = size.w, .height = size.h});
                ASSERT_TRUE(SceneTest::StartGame(h));
                Check(h, f, dir ? std::string(dir) + "/table-" + size.Name() + "-" + lang : std::string());
                if (&f == &cases[3]) {
                    EXPECT_EQ(Testing::LookFaultsUnderQuestion(h), std::vector<std::string>{});
                }
            }
}

}  // namespace
}  // namespace Tavirone::Concentration
