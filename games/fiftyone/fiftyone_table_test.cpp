// The table at the screen sizes we hold to, in both languages, with the fullest table the game can reach: five
// seats of five cards, the field, a pool and a discard pile, every balloon and score label shown at once. Every
// card lies inside the window and below the info bar; no seat's plate, hand, balloon or label meets another
// seat's, the field or the piles; a seat's score label stands clear of its own cards and plate, so that the
// hands read with their scores at the round's end; the human's hand, plate and own score stay clear of the
// buttons of play, and the field clear of the human's hand, so that one tap never picks from two places; every
// text reads at 20 units or more. With FIFTYONE_SHOTS=DIR it writes a picture of each, for looking at.

#include <gtest/gtest.h>

#include <QQuickWindow>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>

#include "games/fiftyone/fiftyone_scene_test_util.h"
#include "tests/card_text.h"
#include "tests/table_look.h"

namespace Tavirone::Fiftyone {
namespace {

using Testing::CardsOf;
using Testing::Harness;
using Testing::Rect;
using Testing::SeatPieces;

constexpr double MinTextSize = 20;  // design units

bool Inside(const Rect& in, const Rect& out) {
    return in.x >= out.x && in.y >= out.y && in.x + in.w <= out.x + out.w && in.y + in.h <= out.y + out.h;
}

void Check(Harness& h, int seats, const std::string& shots) {
    static const std::vector<Hand> hands = {CardsOf("SA SK SQ SJ S10"), CardsOf("H2 H3 H4 H5 H6"),
                                            CardsOf("D2 D3 D4 D5 D6"), CardsOf("C2 C3 C4 C5 C6"),
                                            CardsOf("S2 S3 S4 S5 S6")};
    SceneTest::LayTable(h, {hands.begin(), hands.begin() + seats}, CardsOf("H10 HJ HQ HK HA"), 1,
                        CardsOf("D10 DJ DQ DK DA C10"));
    ASSERT_TRUE(h.StepUntil([&] { return h.TakeLook().Control("changeAllButton").has_value(); }));
    const GameManager& gm = SceneTest::Manager(h);
    const CardsManager& cm = SceneTest::Cards(h);
    auto* gd = h.App().Scenes().Find("Fiftyone")->Get<GameDraw>();
    // Every seat's balloon, then every seat's label: the most the table shows over its seats at one time.
    for (const auto& p : gm.Seats().Players)
        gd->SetFukidashiCall(p->DispIndex);
    h.Step(0.1);
    if (!shots.empty()) h.Shot(shots + "-balloons.png");
    std::map<int, Rect> balloons;
    for (const auto& p : gm.Seats().Players)
        balloons[p->DispIndex] = Testing::ItemRect(h, "Fiftyone", "fukidashi[" + std::to_string(p->DispIndex) + "]");
    gd->HideFukidashi();
    gd->DispScore(false);
    h.Step(0.1);
    const auto look = h.TakeLook();
    if (!shots.empty()) h.Shot(shots + "-labels.png");
    const auto* window = h.Host().Window();
    const Rect screen{0, 0, static_cast<double>(window->width()), static_cast<double>(window->height())};
    // Every text on the table, the own score's caption too, at the least size that still reads.
    const double unit = h.ToWindow({1, 0}).x - h.ToWindow({0, 0}).x;
    for (const auto& t : look.texts)
        EXPECT_GE(t.size, std::round(MinTextSize * unit)) << t.name << " \"" << t.text << "\"";
    const Rect bar = Testing::ItemRect(h, "Fiftyone", "gameInfoWindow");
    ASSERT_FALSE(bar.Empty());
    const double tableTop = bar.y + bar.h;

    std::vector<SeatPieces> pieces(gm.Seats().Players.size() + 1);
    for (const auto& p : gm.Seats().Players) {
        const std::string d = "[" + std::to_string(p->DispIndex) + "]";
        SeatPieces& seat = pieces[static_cast<size_t>(p->DispIndex)];
        for (const CardData* c : cm.HandOf(p->Uid)) {
            const Rect r = Testing::CardRect(look, c->Uid);
            ASSERT_FALSE(r.Empty()) << "a card of seat " << p->Uid << " is not drawn";
            EXPECT_TRUE(Inside(r, screen)) << c->Uid;
            EXPECT_GE(r.y, tableTop) << c->Uid << " under the info bar";
            seat["hand"] = seat["hand"].Union(r);
        }
        seat["plate"] = Testing::ItemRect(h, "Fiftyone", "playerWindow" + d);
        seat["balloon"] = balloons[p->DispIndex];
        seat["label"] = Testing::ItemRect(h, "Fiftyone", "scoreText" + d);
        for (const char* kind : {"plate", "balloon", "label"}) {
            EXPECT_FALSE(seat[kind].Empty()) << kind << d;
            EXPECT_TRUE(Inside(seat[kind], screen)) << kind << d;
            EXPECT_GE(seat[kind].y, tableTop) << kind << d;
        }
    }
    for (int d = seats; d < MaxPlayerNum; ++d)
        for (const char* kind : {"playerWindow", "scoreText"}) {
            const std::string name = kind + ("[" + std::to_string(d) + "]");
            EXPECT_TRUE(Testing::ItemRect(h, "Fiftyone", name).Empty()) << name << " of a seat not at the table";
        }
    SeatPieces& table = pieces.back();
    for (const auto& [name, cards] : {std::pair{"field", cm.FieldCards()}, std::pair{"pool", cm.PoolCards()},
                                      std::pair{"discard", cm.DiscardCards()}})
        for (const CardData* c : cards) {
            const Rect r = Testing::CardRect(look, c->Uid);
            EXPECT_TRUE(Inside(r, screen)) << name;
            table[name] = table[name].Union(r);
        }
    SeatPieces& own = pieces[0];
    own["score"] = Testing::ItemRect(h, "Fiftyone", "myScoreWindow");
    own["buttons"] = Testing::ItemRect(h, "Fiftyone", "playBar");
    EXPECT_FALSE(own["score"].Empty());
    EXPECT_TRUE(Inside(own["buttons"], screen));
    // A seat's balloon lies over its own cards by design; its other pieces stay apart.
    EXPECT_EQ(Overlaps(pieces, {{"hand", "plate"},
                                {"plate", "balloon"},
                                {"hand", "label"},
                                {"plate", "label"},
                                {"label", "score"},
                                {"label", "buttons"},
                                {"hand", "buttons"},
                                {"plate", "buttons"},
                                {"score", "buttons"},
                                {"plate", "score"},
                                {"hand", "score"},
                                {"field", "pool"},
                                {"field", "discard"},
                                {"pool", "discard"}}),
              std::vector<std::string>{});
    // The scores of the round stand beside the hands they count, never over them.
    EXPECT_EQ(Testing::LookFaults(h, {"scoreText["}), std::vector<std::string>{});
}

TEST(FiftyoneTable, TheFullestTableStaysOnTheScreenAndApartAtEverySize) {
    const char* dir = std::getenv("FIFTYONE_SHOTS");
    if (dir) std::filesystem::create_directories(dir);
    std::vector<Testing::ScreenSize> sizes(std::begin(Testing::TableSizes), std::end(Testing::TableSizes));
    sizes.insert(sizes.end(), {{1080, 2400}, {1536, 2048}});
    for (const char* lang : Engine::Terms::Languages)
        for (const Testing::ScreenSize size : sizes)
            for (const int seats : {5, 3}) {
                SCOPED_TRACE(size.Name() + " " + std::string(lang) + " " + std::to_string(seats) + " seats");
                Harness h({.scene = "Fiftyone", .seed = 5, .language = lang, .width = size.w, .height = size.h});
                ASSERT_TRUE(SceneTest::StartGame(h, {"playerNumSwitch[" + std::to_string(seats - 3) + "]"}));
                Check(h, seats,
                      dir ? std::string(dir) + "/table-" + size.Name() + "-" + lang + "-" + std::to_string(seats)
                          : std::string());
                EXPECT_EQ(Testing::LookFaultsUnderQuestion(h), std::vector<std::string>{});
            }
}

}  // namespace
}  // namespace Tavirone::Fiftyone
