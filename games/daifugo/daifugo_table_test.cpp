// The table at the screen sizes we hold to, with four, five and six seats: the cards are drawn where the table
// says, and every seat's plays, name plate, pass mark and hand stand clear of every other seat's, and its plays
// clear of its own plate and mark. With
// DAIFUGO_SHOTS=DIR it also writes pictures of the table's banners, lamps and marks in both languages, for looking at.

#include <gtest/gtest.h>

#include <QQuickItem>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <functional>

#include "core/versus/versus_dialogs.h"
#include "games/daifugo/game_draw.h"
#include "games/daifugo/game_manager.h"
#include "platform/host.h"
#include "tests/harness.h"

namespace Tavirone::Daifugo {
namespace {

using Testing::Harness;

struct Size {
    int w, h;
};
constexpr Size Sizes[] = {{640, 1136}, {720, 1280}, {1080, 1920}, {1080, 2340}, {768, 1024}};

struct Rect {
    double x = 0, y = 0, w = 0, h = 0;
    bool Empty() const { return w <= 0 || h <= 0; }
    bool Meets(const Rect& o) const {
        return !Empty() && !o.Empty() && x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h;
    }
    Rect Union(const Rect& o) const {
        if (Empty()) return o;
        if (o.Empty()) return *this;
        const double l = std::min(x, o.x), t = std::min(y, o.y);
        return {l, t, std::max(x + w, o.x + o.w) - l, std::max(y + h, o.y + o.h) - t};
    }
};

Rect Of(const double* r) {
    return {r[0], r[1], r[2], r[3]};
}

QQuickItem* FindItem(QQuickItem* item, const QString& name) {
    if (item->objectName() == name) return item;
    for (QQuickItem* child : item->childItems())
        if (QQuickItem* found = FindItem(child, name)) return found;
    return nullptr;
}

// A shown item's place in window pixels.
Rect ItemRect(Harness& h, const std::string& name) {
    QQuickItem* root = h.Host().SceneRoot(*h.App().Scenes().Find("Daifugo"));
    QQuickItem* item = root ? FindItem(root, QString::fromStdString(name)) : nullptr;
    if (!item || !item->isVisible()) return {};
    const QPointF tl = item->mapToScene({0, 0});
    const QPointF br = item->mapToScene({item->width(), item->height()});
    return {tl.x(), tl.y(), br.x() - tl.x(), br.y() - tl.y()};
}

// A single game of `seats` from the title, up to the human's first turn.
bool StartGame(Harness& h, int seats) {
    if (!h.StepUntil([&] { return h.TakeLook().state == "Title"; })) return false;
    const std::string presses[] = {"singleButton", "playerNumSwitch[" + std::to_string(seats - 4) + "]",
                                   "singleSettingsGameStartButton"};
    for (const std::string& b : presses) {
        if (!h.Press(b).empty()) return false;
        h.Step(0.4);
    }
    return h.StepUntil(
        [&] {
            const auto look = h.TakeLook();
            return look.state == "Select" && look.Control("passButton") && !look.tweening;
        },
        120);
}

struct Scene {
    PlayersManager* pm;
    CardsManager* cm;
    GameDraw* gd;
    GameInfoComponent* gi;
};

Scene Parts(Harness& h) {
    Engine::Scene* s = h.App().Scenes().Find("Daifugo");
    return {s->Get<PlayersManager>(), s->Get<CardsManager>(), s->Get<GameDraw>(), s->Get<GameInfoComponent>()};
}

// Every seat's play grows to `size` cards taken from the front of its hand, as if it had played them; the table
// is laid out and the cards put at once.
void GrowPlays(Harness& h, size_t size) {
    const Scene s = Parts(h);
    for (auto& p : s.pm->Players) {
        if (p->Fields.empty()) p->Fields.emplace_back();
        CardList& play = p->Fields.back();
        while (play.size() < size && !p->Cards.empty()) {
            CardData* c = p->Cards.front();
            p->Cards.erase(p->Cards.begin());
            c->SetIsHeads(true);
            play.push_back(c);
        }
        if (s.gi->Info.FieldSet.empty() || s.gi->Info.FieldSet.back() != play) s.gi->Info.FieldSet.push_back(play);
    }
    s.cm->SetSortingOrderAll();
    s.gd->SetCardCoord(false);
    for (CardData* c : s.cm->AllCards) {
        c->SetScaleX(c->ToScaleX);
        c->SetScaleY(c->ToScaleY);
    }
    s.gd->FixCardCoord();
    h.Step(0.1);
}

// What each seat shows, by display index.
struct SeatPieces {
    Rect plays, hand, plate, mark;
};

std::vector<SeatPieces> Pieces(Harness& h) {
    const Scene s = Parts(h);
    const auto look = h.TakeLook();
    std::vector<SeatPieces> seats(s.pm->Players.size());
    auto rectOf = [&](const CardData* c) {
        for (const auto& l : look.cards)
            if (l.uid == c->Uid) return Of(l.rect);
        return Rect{};
    };
    for (const auto& p : s.pm->Players) {
        SeatPieces& seat = seats[static_cast<size_t>(p->DispIndex)];
        for (const CardList& play : p->Fields)
            for (const CardData* c : play)
                seat.plays = seat.plays.Union(rectOf(c));
        for (const CardData* c : p->Cards)
            seat.hand = seat.hand.Union(rectOf(c));
    }
    for (size_t d = 0; d < seats.size(); ++d) {
        seats[d].plate = ItemRect(h, "playerWindow[" + std::to_string(d) + "]");
        seats[d].mark = ItemRect(h, "passDisplay[" + std::to_string(d) + "]");
    }
    return seats;
}

// Everything that stands wrongly on another seat's piece, or a seat's plays on its own plate or mark.
std::vector<std::string> Overlaps(const std::vector<SeatPieces>& seats) {
    std::vector<std::string> found;
    const std::array<std::pair<const char*, Rect SeatPieces::*>, 4> kinds{
        {{"plays", &SeatPieces::plays}, {"hand", &SeatPieces::hand}, {"plate", &SeatPieces::plate},
         {"mark", &SeatPieces::mark}}};
    for (size_t a = 0; a < seats.size(); ++a) {
        if (seats[a].plays.Meets(seats[a].plate)) found.push_back("seat " + std::to_string(a) + " plays on its plate");
        if (seats[a].plays.Meets(seats[a].mark)) found.push_back("seat " + std::to_string(a) + " plays on its mark");
        for (size_t b = a + 1; b < seats.size(); ++b)
            for (const auto& [nameA, ka] : kinds)
                for (const auto& [nameB, kb] : kinds)
                    if ((seats[a].*ka).Meets(seats[b].*kb))
                        found.push_back("seat " + std::to_string(a) + "'s " + nameA + " meets seat " +
                                        std::to_string(b) + "'s " + nameB);
    }
    return found;
}

// The human's cards whose picture is not where the table says they lie: their lower left corner, plain stock in
// every face, shows something else.
std::vector<std::string> HandDrawnAside(Harness& h) {
    const Scene s = Parts(h);
    const QImage shot = h.Shot();
    const auto look = h.TakeLook();
    std::vector<std::string> aside;
    for (const auto& p : s.pm->Players) {
        if (p->DispIndex != 0) continue;
        for (const CardData* c : p->Cards)
            for (const auto& l : look.cards)
                if (l.uid == c->Uid &&
                    shot.pixelColor(static_cast<int>(l.rect[0] + l.rect[2] * 0.12),
                                    static_cast<int>(l.rect[1] + l.rect[3] * 0.88))
                            .lightness() < 180)
                    aside.push_back(l.id);
    }
    return aside;
}

void ShowPassMarks(Harness& h, bool show) {
    const Scene s = Parts(h);
    for (int d = 0; d < s.pm->PlayerNum; ++d)
        s.gd->SetPassDisplay(d, show);
    h.Step(0.05);
}

TEST(DaifugoTable, NoSeatsPiecesMeetAnotherSeatsAtAnySize) {
    for (const Size size : Sizes)
        for (int seats = 4; seats <= 6; ++seats) {
            SCOPED_TRACE(std::to_string(size.w) + "x" + std::to_string(size.h) + ", " + std::to_string(seats) +
                         " seats");
            Harness h({.scene = "Daifugo", .seed = 7, .width = size.w, .height = size.h});
            ASSERT_TRUE(StartGame(h, seats));
            ShowPassMarks(h, true);
            EXPECT_EQ(HandDrawnAside(h), std::vector<std::string>{});
            // Four of a kind with the joker, then a long run: the widest plays a seat makes.
            for (const size_t cards : {5u, 8u}) {
                GrowPlays(h, cards);
                const auto pieces = Pieces(h);
                for (const SeatPieces& p : pieces) {
                    ASSERT_FALSE(p.plays.Empty());
                    ASSERT_FALSE(p.plate.Empty());
                    ASSERT_FALSE(p.mark.Empty());
                }
                EXPECT_EQ(Overlaps(pieces), std::vector<std::string>{}) << cards << " cards a play";
                for (const SeatPieces& p : pieces)
                    EXPECT_TRUE(p.plays.x >= 0 && p.plays.x + p.plays.w <= size.w) << "a play leaves the window";
            }
        }
}

// Not a check: DAIFUGO_SHOTS=DIR writes the table with every banner, lamp and mark, for looking at.
TEST(DaifugoTable, PicturesOfTheMarksAndBanners) {
    const char* dir = std::getenv("DAIFUGO_SHOTS");
    if (!dir) GTEST_SKIP() << "DAIFUGO_SHOTS is not set";
    std::filesystem::create_directories(dir);
    for (const char* lang : Engine::Terms::Languages)
        for (const Size size : Sizes)
            for (int seats = 4; seats <= 6; ++seats) {
                Harness h({.scene = "Daifugo", .seed = 7, .language = lang, .width = size.w, .height = size.h});
                ASSERT_TRUE(StartGame(h, seats));
                const std::string name = std::string(dir) + "/" + std::to_string(size.w) + "x" +
                                         std::to_string(size.h) + "-" + std::to_string(seats) + "-" + lang;
                const Scene s = Parts(h);
                GrowPlays(h, 4);
                // Classes on every plate, a long name, and the three lamps.
                for (const auto& p : s.pm->Players)
                    s.gd->SetClass(p->DispIndex, static_cast<DaifugoClass>(p->Uid % 5));
                s.gd->SetPlayerName(1, "Bartholomew Longname");
                for (auto type : {FieldStatusType::Kakumei, FieldStatusType::TieDown, FieldStatusType::ElevenBack})
                    s.gd->SetDispFieldStatus(type, true);
                s.gd->SetTurnPlayerWindow(2, true);
                ShowPassMarks(h, true);
                h.Step(0.1);
                h.Shot(name + "-pass.png");
                ShowPassMarks(h, false);
                for (int d = 0; d < seats; ++d)
                    s.gd->SetResultDisplay(d, static_cast<ResultType>(d % 3));
                s.gd->SetJudgeDisplay(JudgeType::Kakumei);
                h.Step(0.1);
                h.Shot(name + "-kakumei.png");
                for (auto judge : {JudgeType::EightCut, JudgeType::ElevenBack, JudgeType::TieDown, JudgeType::Spade3,
                                   JudgeType::CardChange}) {
                    s.gd->SetJudgeDisplay(judge);
                    h.Step(0.05);
                    if (size.w == 640) h.Shot(name + "-judge" + std::to_string(static_cast<int>(judge)) + ".png");
                }
                s.gd->HideJudgeDisplay();
                s.gd->DispRoundFinishInfo(RoundOverText(h.App().Texts(), 3), GameDraw::White());
                h.Step(0.05);
                h.Shot(name + "-end.png");
            }
}

}  // namespace
}  // namespace Tavirone::Daifugo
