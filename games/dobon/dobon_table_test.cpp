// The table at the screen sizes we hold to, in both languages, with the fullest hands the game can reach: the
// human holding 47 cards (the rest one each and one on the discard pile), and the computers holding eleven each.
// Every card lies inside the window and below the info bar; no seat's plate or hand meets another seat's or the
// piles; the human's plate and buttons stand at the foot of the window, clear of each other and of its edges,
// with the hand's last row just above them, and its rows each keep their top edge in view for a finger; the
// computers sit round the table, as many on the right as on the left.
// With DOBON_SHOTS=DIR it writes a picture of each, for looking at.

#include <gtest/gtest.h>

#include <QQuickWindow>
#include <cmath>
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

// Design units: the least room between a button and its neighbours or the window's edge, and the most felt left
// under the human's pieces.
constexpr double MinMargin = 10, NearBottom = 24;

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
    // The buttons that share the place right of the plate, each shown alone for a moment.
    GameInfoComponent& gi = SceneTest::Info(h);
    for (Engine::ButtonControl* b : {&gi.declareButton, &gi.dobonButton}) {
        b->SetVisible(true);
        h.Step(0.05);
        seats[0][b == &gi.dobonButton ? "dobon" : "declare"] =
            Testing::ItemRect(h, "Dobon", b == &gi.dobonButton ? "dobonButton" : "declareButton");
        b->SetVisible(false);
    }
    seats[0]["pass"] = Testing::ItemRect(h, "Dobon", "passButton");
    const double unit = h.ToWindow({1, 0}).x - h.ToWindow({0, 0}).x;
    const Rect foot = seats[0]["plate"].Union(seats[0]["pass"]).Union(seats[0]["dobon"]);
    for (const char* b : {"pass", "declare", "dobon"}) {
        const Rect& r = seats[0][b];
        ASSERT_FALSE(r.Empty()) << b;
        EXPECT_GE(r.x, screen.x + MinMargin * unit) << b << " against the window's edge";
        EXPECT_LE(r.x + r.w, screen.w - MinMargin * unit) << b << " against the window's edge";
        const Rect& plate = seats[0]["plate"];
        EXPECT_GE(std::max(plate.x - (r.x + r.w), r.x - (plate.x + plate.w)), MinMargin * unit)
            << b << " against the plate";
    }
    // Round the table: the computers' plates balance about the window's middle, whether four or five sit there.
    double plateMiddles = 0;
    for (size_t d = 1; d + 1 < seats.size(); ++d)
        plateMiddles += seats[d]["plate"].x + seats[d]["plate"].w / 2 - screen.w / 2;
    EXPECT_LE(std::abs(plateMiddles / static_cast<double>(seats.size() - 2)), MinMargin * unit)
        << "the computers lean to one side";
    // Under the thumb: the foot row at the bottom of the window, the hand's last row right above it.
    EXPECT_LE(screen.h - (foot.y + foot.h), NearBottom * unit) << "the plate and buttons at the foot";
    EXPECT_LE(foot.y - (seats[0]["hand"].y + seats[0]["hand"].h), NearBottom * unit) << "the hand on the foot row";
    EXPECT_EQ(Overlaps(seats, {{"hand", "plate"}, {"hand", "pass"}, {"hand", "dobon"}, {"hand", "declare"}}),
              std::vector<std::string>{});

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
                if (&f == &cases[0]) {
                    EXPECT_EQ(Testing::LookFaultsUnderQuestion(h), std::vector<std::string>{});
                }
            }
}

}  // namespace
}  // namespace Tavirone::Dobon
