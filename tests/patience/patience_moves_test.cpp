// Every legal move is taken, by each gesture the game offers for it, in all six patience games. From seeded
// deals, the check lists the position's legal moves by the game's own rules (never by the touch code), makes one
// by touch, and asserts that exactly that move happened: the cards left their pile and lie on the target, and
// every card is in one pile. During a drag the grabbed card stays under the finger, at the same offset, in the
// frame of every move. Undo then takes the moves of every gesture back one at a time, to the deal.
//
// For long runs TAVIRONE_SEEDS sets the deals per game (3 by default, 1 for undo) and TAVIRONE_MOVES the moves per
// deal (40).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <map>
#include <sstream>

#include "engine/random.h"
#include "games/calculation/calculation.h"
#include "games/freecell/freecell.h"
#include "games/golf/golf.h"
#include "games/klondike/klondike.h"
#include "games/spider/spider.h"
#include "games/yukon/yukon.h"
#include "tests/patience/patience_rig.h"

namespace Tavirone::Patience::Testing {
namespace {

using Tavirone::Testing::Look;
using Tavirone::Testing::LookCard;

// Taps: select, then tap the target. OneTap: one tap is the whole move (Golf, and the stocks). Flick: a drag whose
// first movement already leaves the card behind, as a quick finger's does.
enum class Gesture { Taps, Drag, DoubleTap, OneTap, Flick };
constexpr int GestureCount = 5;
const char* const GestureNames[GestureCount] = {"tap and tap", "drag", "double tap", "one tap", "flick"};

using UidPiles = std::vector<std::vector<int>>;

UidPiles Uids(const PatienceCards& table) {
    UidPiles out;
    for (const Pile* p : table.Piles()) {
        auto& v = out.emplace_back();
        for (const Card* c : *p)
            v.push_back(c->Uid);
    }
    return out;
}

int PileNumber(const PatienceCards& table, const Pile* pile) {
    const auto& piles = table.Piles();
    return static_cast<int>(std::find(piles.begin(), piles.end(), pile) - piles.begin());
}

// A legal move: the cards of `from` from `index` up go onto `to`, whose cell takes the touch while it is empty.
// A stock tap instead names the card or cell it taps and how it changes the piles.
struct Move {
    Gesture gesture = Gesture::Taps;
    const Pile* from = nullptr;
    size_t index = 0;
    const Pile* to = nullptr;
    const TableCell* toCell = nullptr;
    const TableCell* tapCell = nullptr;
    std::function<void(UidPiles&)> stock;
    // A move that only some positions offer and that each game's run must make at least once.
    const char* kind = nullptr;
};

struct Offers {
    const PatienceCards& table;
    Rig& rig;
    std::vector<Move> moves;

    void Add(std::initializer_list<Gesture> gestures, const Pile& from, size_t index, const Pile& to,
             const TableCell* toCell = nullptr) {
        for (Gesture g : gestures) {
            moves.push_back({.gesture = g, .from = &from, .index = index, .to = &to, .toCell = toCell});
            if (g == Gesture::Drag)
                moves.push_back(
                    {.gesture = Gesture::Flick, .from = &from, .index = index, .to = &to, .toCell = toCell});
        }
    }
    void Stock(const Pile* tapPile, const TableCell* tapCell, std::function<void(UidPiles&)> change) {
        moves.push_back({.gesture = Gesture::OneTap,
                         .from = tapPile,
                         .index = tapPile ? tapPile->size() - 1 : 0,
                         .tapCell = tapCell,
                         .stock = std::move(change)});
    }
    const TableCell* Cell(const std::string& prefix, int i) {
        return &rig.Cell(prefix + "[" + std::to_string(i) + "]");
    }
    int Number(const Pile& p) const { return PileNumber(table, &p); }
};

// The first of `n` foundations that `takes` the card, which is where a double tap sends it; -1 for none.
int FirstTaking(int n, const std::function<bool(int)>& takes) {
    for (int i = 0; i < n; ++i)
        if (takes(i)) return i;
    return -1;
}

// --- The legal moves of each game, from its own rule predicates ------------------------------------------------

void KlondikeMoves(Rig& r, Offers& o) {
    auto& k = r.Cards<Klondike::CardsManager>();
    using G = Gesture;
    // A single card goes up to a foundation; any face-up card, with those on it, onto a column.
    auto fromCard = [&](const Pile& from, size_t i, bool doubleTap) {
        const Card& card = *from[i];
        const bool top = i + 1 == from.size();
        const int first = FirstTaking(4, [&](int f) { return k.IsAbleToMoveToFoundations(f, card); });
        for (int f = 0; f < 4 && top; ++f)
            if (&k.Foundations[f] != &from && k.IsAbleToMoveToFoundations(f, card)) {
                o.Add({G::Taps, G::Drag}, from, i, k.Foundations[f], o.Cell("FoundationsCol", f));
                if (doubleTap && f == first) o.Add({G::DoubleTap}, from, i, k.Foundations[f]);
            }
        for (int t = 0; t < 7; ++t)
            if (&k.Tableau[t] != &from && k.IsAbleToMoveToTableau(t, card))
                o.Add({G::Taps, G::Drag}, from, i, k.Tableau[t], o.Cell("TableauCol", t));
    };
    if (!k.Discard.empty()) fromCard(k.Discard, k.Discard.size() - 1, true);
    for (auto& f : k.Foundations)
        if (!f.empty()) fromCard(f, f.size() - 1, false);
    for (auto& column : k.Tableau)
        for (size_t i = FaceDownCount(column); i < column.size(); ++i)
            fromCard(column, i, true);
    // The stock turns one card or three onto the waste, or, when empty, takes the waste back in turned order.
    if (!k.Pool.empty() || !k.Discard.empty()) {
        const int pool = o.Number(k.Pool), waste = o.Number(k.Discard);
        const size_t turn = k.IsTurnUp3Cards ? 3 : 1;
        o.Stock(nullptr, &r.Cell("PoolCol"), [=](UidPiles& p) {
            if (p[pool].empty()) {
                p[pool].assign(p[waste].rbegin(), p[waste].rend());
                p[waste].clear();
                return;
            }
            for (size_t n = 0; n < turn && !p[pool].empty(); ++n) {
                p[waste].push_back(p[pool].back());
                p[pool].pop_back();
            }
        });
    }
}

void YukonMoves(Rig& r, Offers& o) {
    auto& y = r.Cards<Yukon::CardsManager>();
    using G = Gesture;
    for (auto& column : y.Fields)
        for (size_t i = FaceDownCount(column); i < column.size(); ++i) {
            const Card& card = *column[i];
            if (i + 1 == column.size()) {
                const int first = FirstTaking(4, [&](int f) { return y.IsAbleToMoveToFoundations(f, card); });
                for (int f = 0; f < 4; ++f)
                    if (y.IsAbleToMoveToFoundations(f, card))
                        o.Add({G::Taps, G::Drag}, column, i, y.Foundations[f], o.Cell("FoundationsCol", f));
                if (first >= 0) o.Add({G::DoubleTap}, column, i, y.Foundations[first]);
            }
            for (int t = 0; t < 7; ++t)
                if (&y.Fields[t] != &column && y.IsAbleToMoveToFields(t, card))
                    o.Add({G::Taps, G::Drag}, column, i, y.Fields[t], o.Cell("FieldsCol", t));
        }
}

// A tap on a home cell does nothing, so cards go home by drag or double tap.
void FreecellMoves(Rig& r, Offers& o) {
    auto& f = r.Cards<Freecell::CardsManager>();
    using G = Gesture;
    auto fromCard = [&](const Pile& from, int column, size_t i) {
        const Card& card = *from[i];
        const size_t count = from.size() - i;
        for (int t = 0; t < 8; ++t)
            if (t != column && f.IsAbleToMoveToField(t, card) && f.IsAbleToMoveMultiCards(column, t, count, false))
                o.Add({G::Taps, G::Drag}, from, i, f.Field[t], o.Cell("FieldCol", t));
        if (count != 1) return;
        for (int c = 0; c < 4; ++c)
            if (&f.Freecell[c] != &from && f.Freecell[c].empty())
                o.Add({G::Taps, G::Drag}, from, i, f.Freecell[c], o.Cell("FreecellCol", c));
        const int first = FirstTaking(4, [&](int h) { return f.IsAbleToMoveToHomecell(h, card); });
        for (int h = 0; h < 4; ++h)
            if (f.IsAbleToMoveToHomecell(h, card)) o.Add({G::Drag}, from, i, f.Homecell[h], o.Cell("HomecellCol", h));
        if (first >= 0) {
            o.Add({G::DoubleTap}, from, i, f.Homecell[first]);
            return;
        }
        // With no home cell for it, a column's card goes to the first empty free cell and a free cell's card onto
        // the first column that takes it.
        const int to = column >= 0 ? FirstTaking(4, [&](int c) { return f.Freecell[c].empty(); })
                                   : FirstTaking(8, [&](int t) { return f.IsAbleToMoveToField(t, card); });
        if (to < 0) return;
        o.Add({G::DoubleTap}, from, i, column >= 0 ? f.Freecell[to] : f.Field[to]);
        o.moves.back().kind = column >= 0 ? "double tap to a free cell" : "double tap onto a column";
    };
    for (int c = 0; c < 8; ++c)
        for (size_t i = 0; i < f.Field[c].size(); ++i)
            if (f.IsDragable(c, static_cast<int>(i))) fromCard(f.Field[c], c, i);
    for (auto& cell : f.Freecell)
        if (!cell.empty()) fromCard(cell, -1, 0);
}

void SpiderMoves(Rig& r, Offers& o) {
    auto& s = r.Cards<Spider::CardsManager>();
    for (int c = 0; c < 10; ++c)
        for (size_t i = 0; i < s.Field[c].size(); ++i) {
            if (!s.IsDragable(c, static_cast<int>(i))) continue;
            for (int t = 0; t < 10; ++t)
                if (t != c && s.IsAbleToMoveToField(t, *s.Field[c][i]))
                    o.Add({Gesture::Taps, Gesture::Drag}, s.Field[c], i, s.Field[t], o.Cell("FieldCol", t));
        }
    // A row from the stock, one card onto every column, while none is empty.
    if (s.PoolIndex() >= 0 && s.IsFillField()) {
        const Pile& row = s.Pool[s.PoolIndex()];
        const int rowNumber = o.Number(row), column0 = o.Number(s.Field[0]);
        o.Stock(&row, nullptr, [=](UidPiles& p) {
            for (size_t i = 0; i < p[rowNumber].size(); ++i)
                p[column0 + i].push_back(p[rowNumber][i]);
            p[rowNumber].clear();
        });
    }
}

// The hand card goes onto any waste pile or a foundation that wants it; a waste pile's top card only up.
void CalculationMoves(Rig& r, Offers& o) {
    auto& c = r.Cards<Calculation::CardsManager>();
    auto up = [&](const Pile& from) {
        for (int f = 0; f < 4; ++f)
            if (c.IsMovableToFoundations(f, *from.back()))
                o.Add({Gesture::Taps, Gesture::Drag}, from, from.size() - 1, c.Foundations[f],
                      o.Cell("FoundationsCol", f));
    };
    if (!c.Hand.empty()) {
        up(c.Hand);
        for (int w = 0; w < 4; ++w)
            o.Add({Gesture::Taps, Gesture::Drag}, c.Hand, 0, c.Fields[w], o.Cell("FieldsCol", w));
    }
    for (auto& pile : c.Fields)
        if (!pile.empty()) up(pile);
}

void GolfMoves(Rig& r, Offers& o) {
    auto& g = r.Cards<Golf::CardsManager>();
    for (auto& column : g.Fields)
        if (!column.empty() && g.IsMovableToFoundations(*column.back()))
            o.Add({Gesture::OneTap}, column, column.size() - 1, g.Foundations);
    if (!g.Pool.empty()) o.Add({Gesture::OneTap}, g.Pool, g.Pool.size() - 1, g.Foundations);
}

// Klondike's Auto sends up the waste's top card or a column's face-up top card, whichever a foundation takes.
bool KlondikeAutoMoves(Rig& r) {
    auto& k = r.Cards<Klondike::CardsManager>();
    auto fits = [&](const Pile& p) {
        return !p.empty() && p.back()->IsHeads() &&
               FirstTaking(4, [&](int f) { return k.IsAbleToMoveToFoundations(f, *p.back()); }) >= 0;
    };
    return fits(k.Discard) || std::any_of(k.Tableau.begin(), k.Tableau.end(), fits);
}

// Yukon's only a column's top card no more than a rank above the lowest foundation.
bool YukonAutoMoves(Rig& r) {
    auto& y = r.Cards<Yukon::CardsManager>();
    const int lowest = LowestTopRank(y.Foundations);
    return std::any_of(y.Fields.begin(), y.Fields.end(), [&](const Pile& p) {
        return !p.empty() && p.back()->IsHeads() && RankValue(*p.back()) <= lowest + 1 &&
               FirstTaking(4, [&](int f) { return y.IsAbleToMoveToFoundations(f, *p.back()); }) >= 0;
    });
}

struct Game {
    const char* scene;
    std::vector<const char*> starts;  // one deal after another goes through them
    size_t cards;
    std::vector<Gesture> gestures;
    void (*moves)(Rig&, Offers&);
    std::vector<std::string> kinds = {};
    // The games with an Auto button: whether it would send a card up now, by the game's rules.
    bool (*autoMoves)(Rig&) = nullptr;
};
void PrintTo(const Game& g, std::ostream* os) {
    *os << g.scene;
}
const Game Games[] = {
    {"Klondike",
     {"flip1StartButton", "flip3StartButton"},
     52,
     {Gesture::Taps, Gesture::Drag, Gesture::DoubleTap, Gesture::OneTap, Gesture::Flick},
     KlondikeMoves,
     {},
     KlondikeAutoMoves},
    {"Yukon",
     {"startGameButton"},
     52,
     {Gesture::Taps, Gesture::Drag, Gesture::DoubleTap, Gesture::Flick},
     YukonMoves,
     {},
     YukonAutoMoves},
    {"Freecell",
     {"gameStartButton"},
     52,
     {Gesture::Taps, Gesture::Drag, Gesture::DoubleTap, Gesture::Flick},
     FreecellMoves,
     {"double tap to a free cell", "double tap onto a column"}},
    {"Spider",
     {"easyStartButton", "normalStartButton", "hardStartButton"},
     104,
     {Gesture::Taps, Gesture::Drag, Gesture::OneTap, Gesture::Flick},
     SpiderMoves},
    {"Calculation", {"gameStartButton"}, 52, {Gesture::Taps, Gesture::Drag, Gesture::Flick}, CalculationMoves},
    {"Golf", {"startGameButton"}, 52, {Gesture::OneTap}, GolfMoves},
};

// --- Touching the table ----------------------------------------------------------------------------------------

// Whether the topmost card drawn at the window point is `uid` (-1: no card at all there).
bool TopmostAt(const Look& look, Engine::Vec2 p, int uid) {
    for (auto it = look.cards.rbegin(); it != look.cards.rend(); ++it) {
        const auto& rc = it->rect;
        if (p.x >= rc[0] && p.x <= rc[0] + rc[2] && p.y >= rc[1] && p.y <= rc[1] + rc[3]) return it->uid == uid;
    }
    return uid < 0;
}

// A point of the card a finger can reach: of the part that no later card of its pile covers (all of it for the
// top card, else the strip above the next card), the point nearest its middle where no other card is drawn over
// it. None when that strip is thinner than a few units or the card is covered all over.
std::optional<Engine::Vec2> BarePoint(Rig& r, const Look& look, const Pile& pile, size_t index) {
    constexpr float Margin = 3;
    const auto b = pile[index]->Bounds();
    const float bottom = index + 1 < pile.size() ? pile[index + 1]->Bounds().Top() : b.Bottom();
    if (b.Top() - bottom < 2 * Margin) return std::nullopt;
    const Engine::Vec2 middle{b.center.x, (b.Top() + bottom) / 2};
    std::vector<Engine::Vec2> points;
    constexpr int Steps = 6;
    for (int i = 0; i <= Steps; ++i)
        for (int j = 0; j <= Steps; ++j)
            points.push_back({b.Left() + Margin + (b.extents.x * 2 - 2 * Margin) * i / Steps,
                              bottom + Margin + (b.Top() - bottom - 2 * Margin) * j / Steps});
    std::stable_sort(points.begin(), points.end(), [&](Engine::Vec2 p, Engine::Vec2 q) {
        return std::hypot(p.x - middle.x, p.y - middle.y) < std::hypot(q.x - middle.x, q.y - middle.y);
    });
    for (Engine::Vec2 p : points)
        if (TopmostAt(look, r.h.ToWindow(p), pile[index]->Uid)) return p;
    return std::nullopt;
}

// Where a touch or a drop on the target goes: its top card, or its cell while it is empty.
std::optional<Engine::Vec2> TargetPoint(Rig& r, const Look& look, const Move& m) {
    if (!m.to->empty()) return BarePoint(r, look, *m.to, m.to->size() - 1);
    if (!m.toCell) return std::nullopt;
    return m.toCell->bounds.center;
}

void TapAt(Rig& r, Engine::Vec2 world) {
    const auto p = r.h.ToWindow(world);
    r.h.Tap(p.x, p.y);
}

std::string Describe(const PatienceCards& t, const Move& m) {
    std::ostringstream s;
    s << GestureNames[static_cast<int>(m.gesture)] << ": ";
    if (m.stock) return s.str() + "the stock";
    s << CardName((*m.from)[m.index]->CardID) << " (pile " << PileNumber(t, m.from) << " card " << m.index << " of "
      << m.from->size() << ") onto pile " << PileNumber(t, m.to) << " of " << m.to->size();
    return s.str();
}

std::string Difference(const UidPiles& want, const UidPiles& got) {
    std::ostringstream s;
    auto list = [&](const std::vector<int>& v) {
        for (int uid : v)
            s << " " << uid;
    };
    for (size_t p = 0; p < want.size(); ++p)
        if (want[p] != got[p]) {
            s << "\n  pile " << p << " should hold";
            list(want[p]);
            s << "\n         but holds";
            list(got[p]);
        }
    return s.str();
}

// Makes the move by its gesture. Answers false, with nothing touched, when a finger could not reach the cards.
// A failed expectation inside is a refused or wrong move.
bool Make(Rig& r, const Move& m, const std::string& where) {
    const auto& t = r.Table();
    const Look look = r.h.TakeLook();
    if (m.tapCell) {
        TapAt(r, m.tapCell->bounds.center);
        return true;
    }
    const Card& card = *(*m.from)[m.index];
    const auto grab = BarePoint(r, look, *m.from, m.index);
    if (!grab) return false;
    switch (m.gesture) {
        case Gesture::OneTap:
            TapAt(r, *grab);
            return true;
        case Gesture::DoubleTap: {
            const auto p = r.h.ToWindow(*grab);
            r.h.Tap(p.x, p.y);
            r.h.Tap(p.x, p.y);
            return true;
        }
        case Gesture::Taps: {
            const auto target = TargetPoint(r, look, m);
            if (!target) return false;
            TapAt(r, *grab);
            // The first tap takes a column's whole run; a second one on a card of it narrows the run to that card
            // up. Out of the double-tap window, or it would be one.
            const auto& sel = t.Selection().cards;
            if (sel.empty() || sel.front() != &card) {
                r.h.Step(MouseInput::DoubleClickMaxInterval + 0.05);
                TapAt(r, *grab);
            }
            EXPECT_TRUE(!sel.empty() && sel.front() == &card && sel.size() == m.from->size() - m.index)
                << where << ": the taps on the card did not select it and the cards on it";
            TapAt(r, *target);
            return true;
        }
        case Gesture::Drag:
        case Gesture::Flick: {
            const auto target = TargetPoint(r, look, m);
            if (!target) return false;
            const LookCard* before = nullptr;
            for (const auto& c : look.cards)
                if (c.uid == card.Uid) before = &c;
            if (!before) return false;
            const auto finger = r.h.ToWindow(*grab);
            const double dx = finger.x - before->rect[0], dy = finger.y - before->rect[1];
            int frame = 0, astray = 0;
            std::string first;
            r.Drag(
                card, m.to->empty() ? m.toCell->bounds.center : m.to->back()->Bounds().center,
                [&](Engine::Vec2 f) {
                    ++frame;
                    for (const auto& c : r.h.TakeLook().cards) {
                        if (c.uid != card.Uid) continue;
                        if (std::abs(c.rect[0] + dx - f.x) <= 1.01 && std::abs(c.rect[1] + dy - f.y) <= 1.01) return;
                        if (astray++ == 0)
                            first = "frame " + std::to_string(frame) + ": finger at " + std::to_string(f.x) + "," +
                                    std::to_string(f.y) + ", card at " + std::to_string(c.rect[0] + dx) + "," +
                                    std::to_string(c.rect[1] + dy);
                        return;
                    }
                },
                *grab, m.gesture == Gesture::Flick ? Rig::Pace::Flick : Rig::Pace::Finger);
            EXPECT_EQ(astray, 0) << where << ": the dragged card left the finger in " << astray << " of " << frame
                                 << " frames, first " << first;
            return true;
        }
    }
    return false;
}

int FromEnvironment(const char* name, int otherwise) {
    const char* env = std::getenv(name);
    return env ? std::max(1, std::atoi(env)) : otherwise;
}

class EveryLegalMove : public ::testing::TestWithParam<Game> {};

TEST_P(EveryLegalMove, IsMadeByEachGestureAndTheDraggedCardStaysUnderTheFinger) {
    const Game g = GetParam();
    const int deals = FromEnvironment("TAVIRONE_SEEDS", 3), movesPerDeal = FromEnvironment("TAVIRONE_MOVES", 40);
    int made[GestureCount] = {}, unreachable = 0, positions = 0, won = 0, stuck = 0;
    std::map<std::string, int> madeKinds;
    for (int deal = 0; deal < deals; ++deal) {
        const uint32_t seed = 100 + deal;
        Rig r(g.scene, seed);
        r.Start(g.starts[deal % g.starts.size()]);
        Engine::Random rng(seed);
        for (int n = 0; n < movesPerDeal; ++n) {
            // Out of any earlier tap's double-tap window, and with the table quiet: touches in a tween are dropped.
            r.h.Step(MouseInput::DoubleClickMaxInterval + 0.05);
            const bool quiet = r.WaitQuiet(5);
            if (r.Table().JudgeClear()) {
                ++won;
                break;
            }
            ASSERT_TRUE(quiet) << g.scene << " seed " << seed << " move " << n << ": the table never came back to play";
            ++positions;
            Offers offers{r.Table(), r};
            g.moves(r, offers);
            // A gesture first, so that each has its share, then one of its moves.
            std::vector<Gesture> open;
            for (Gesture ge : g.gestures)
                if (std::any_of(offers.moves.begin(), offers.moves.end(),
                                [&](const Move& m) { return m.gesture == ge; }))
                    open.push_back(ge);
            if (open.empty()) {
                ++stuck;
                break;
            }
            const Gesture ge = open[rng.Range(0, static_cast<int>(open.size()))];
            std::vector<const Move*> pick;
            for (const auto& m : offers.moves)
                if (m.gesture == ge) pick.push_back(&m);
            const Move& m = *pick[rng.Range(0, static_cast<int>(pick.size()))];

            auto& t = r.Table();
            UidPiles want = Uids(t);
            std::vector<int> moved;
            if (m.stock) {
                m.stock(want);
            } else {
                auto& from = want[PileNumber(t, m.from)];
                auto& to = want[PileNumber(t, m.to)];
                moved.assign(from.begin() + static_cast<long>(m.index), from.end());
                to.insert(to.end(), moved.begin(), moved.end());
                from.resize(m.index);
            }
            const std::string where = std::string(g.scene) + " seed " + std::to_string(seed) + " move " +
                                      std::to_string(n) + ", " + Describe(t, m);
            if (!Make(r, m, where)) {
                ++unreachable;
                continue;
            }
            ASSERT_FALSE(::testing::Test::HasFailure()) << where;
            const UidPiles got = Uids(t);
            ASSERT_EQ(got, want) << where << ": not the move that was made" << Difference(want, got);
            ++made[static_cast<int>(m.gesture)];
            if (m.kind) ++madeKinds[m.kind];

            r.WaitQuiet(5);
            ASSERT_TRUE(r.EveryCardOnce(g.cards)) << where;
            // Once the tweens are over every card lies where the layout puts it: the moved ones on their new pile,
            // and the cards of a column whose step the move changed.
            for (const Pile* p : t.Piles())
                for (const Card* c : *p)
                    ASSERT_TRUE(std::abs(c->X() - c->ToX) < 0.5f && std::abs(c->Y() - c->ToY) < 0.5f)
                        << where << ": " << CardName(c->CardID) << " of pile " << PileNumber(t, p) << " lies at "
                        << c->X() << "," << c->Y() << ", not at its place " << c->ToX << "," << c->ToY;
        }
    }
    std::ostringstream s;
    s << g.scene << ": " << deals << " deals, " << positions << " positions;";
    for (Gesture ge : g.gestures)
        s << " " << GestureNames[static_cast<int>(ge)] << " " << made[static_cast<int>(ge)] << ",";
    for (const auto& [kind, count] : madeKinds)
        s << " " << kind << " " << count << ",";
    s << " " << unreachable << " out of reach; " << won << " deals won, " << stuck << " with no move left";
    std::cout << s.str() << "\n";
    for (Gesture ge : g.gestures)
        EXPECT_GT(made[static_cast<int>(ge)], 0)
            << g.scene << ": no move made by " << GestureNames[static_cast<int>(ge)];
    for (const auto& kind : g.kinds)
        EXPECT_GT(madeKinds[kind], 0) << g.scene << ": no " << kind;
}

// Whether every card lies at its place.
bool AllAtTheirPlaces(const PatienceCards& t) {
    for (const Pile* p : t.Piles())
        for (const Card* c : *p)
            if (std::abs(c->X() - c->ToX) >= 0.5f || std::abs(c->Y() - c->ToY) >= 0.5f) return false;
    return true;
}

// A table an undo must bring back. The game's own moves (Auto's cards, Freecell's cards going home by themselves)
// are moves of their own, one undo each; the cards they uncover stay face down until they end, and come up again in
// the first quiet frame after an undo: there only the cards' places are compared.
struct Before {
    UidPiles table;
    bool placesOnly = false;
    std::string move;
};

// After a move made from the table at rest `was`, when the game had `snapshots` of it: steps until the table is
// quiet, keeping the table before each snapshot taken since, `was` for the first.
void Settle(Rig& r, std::vector<Before>& before, size_t snapshots, const UidPiles& was, const std::string& what) {
    auto& t = r.Table();
    UidPiles last = Uids(t);
    auto keep = [&] {
        const size_t now = t.Histories().size();
        ASSERT_LE(now, snapshots + 1) << what << ": two moves in one frame";
        if (now == snapshots + 1) {
            const bool first = before.empty() || before.back().move.rfind(what, 0) != 0;
            before.push_back({first ? was : last, !first, first ? what : what + ", then the game's own move"});
        }
        snapshots = now;
        last = Uids(t);
    };
    keep();
    int quietFrames = 0;
    for (int frame = 0; frame < 60 * 20 && quietFrames < 2; ++frame) {
        r.h.Frame();
        keep();
        Engine::App::Scope scope(r.h.App());
        const bool quiet =
            r.Manager().CurrentState() == States::Game && r.h.App().Tweens().PlayingCount() == 0 && !t.AutoUpFlag;
        quietFrames = quiet ? quietFrames + 1 : 0;
    }
    EXPECT_EQ(quietFrames, 2) << what << ": the table never came back to play";
}

// Each press of Undo takes back the last move and no more, whatever the gesture that made it, and Auto's cards
// one at a time: after each, the table is the one that lay before that move. At the deal the button goes dead.
// Counts in `made` the moves of each kind made and undone.
void UndoEveryMoveOfADeal(const Game& g, uint32_t seed, std::map<std::string, int>& made) {
    SCOPED_TRACE(std::string(g.scene) + " seed " + std::to_string(seed));
    Rig r(g.scene, seed);
    r.Start(g.starts.front());
    auto& t = r.Table();
    Engine::Random rng(seed);
    std::vector<Before> before;
    size_t turn = 0;
    auto everyKindMade = [&] {
        return std::all_of(g.gestures.begin(), g.gestures.end(),
                           [&](Gesture ge) { return made[GestureNames[static_cast<int>(ge)]] > 0; }) &&
               (!g.autoMoves || made["Auto"] > 0);
    };
    // Forty moves at least, and on until every kind of move has been made.
    for (int n = 0; n < 150 && (before.size() < 40 || !everyKindMade()); ++n) {
        r.h.Step(MouseInput::DoubleClickMaxInterval + 0.05);
        ASSERT_TRUE(r.WaitQuiet(5)) << g.scene << " move " << n;
        if (t.JudgeClear()) break;
        const std::string where = std::string(g.scene) + " move " + std::to_string(n);
        Offers offers{t, r};
        g.moves(r, offers);
        auto offered = [&](Gesture ge) {
            std::vector<const Move*> out;
            for (const auto& m : offers.moves)
                if (m.gesture == ge) out.push_back(&m);
            return out;
        };
        // A gesture not yet made first, then Auto once, then the gestures in turn.
        std::vector<const Move*> pick;
        for (Gesture ge : g.gestures)
            if (pick.empty() && made[GestureNames[static_cast<int>(ge)]] == 0) pick = offered(ge);
        if (pick.empty() && g.autoMoves && made["Auto"] == 0 && g.autoMoves(r)) {
            const size_t snapshots = t.Histories().size();
            const UidPiles was = PileUids(t);
            r.Press("autoButton");
            Settle(r, before, snapshots, was, where + ", Auto");
            ASSERT_GT(t.Histories().size(), snapshots) << where << ": Auto sent nothing up";
            ++made["Auto"];
            continue;
        }
        for (size_t k = 0; k < g.gestures.size() && pick.empty(); ++k)
            pick = offered(g.gestures[(turn + k) % g.gestures.size()]);
        if (pick.empty()) break;
        const Move& m = *pick[rng.Range(0, static_cast<int>(pick.size()))];
        const size_t snapshots = t.Histories().size();
        const UidPiles was = PileUids(t);
        const std::string what = where + ", " + Describe(t, m);
        if (!Make(r, m, what)) continue;
        Settle(r, before, snapshots, was, what);
        ASSERT_GT(t.Histories().size(), snapshots) << what << ": nothing moved";
        ++made[GestureNames[static_cast<int>(m.gesture)]];
        turn = (std::find(g.gestures.begin(), g.gestures.end(), m.gesture) - g.gestures.begin()) + 1;
    }
    std::cout << g.scene << ": " << before.size() << " moves to undo;";
    for (const auto& [gesture, count] : made)
        std::cout << " " << gesture << " " << count << ",";
    std::cout << "\n";
    EXPECT_FALSE(before.empty());
    EXPECT_EQ(t.Histories().size(), before.size() + 1) << "a snapshot a move, and the deal's";
    for (auto it = before.rbegin(); it != before.rend(); ++it) {
        {
            const Look look = r.h.TakeLook();
            const auto* undo = look.Control("undoButton");
            EXPECT_TRUE(undo && undo->enabled) << it->move << ": no undo left";
        }
        r.Press("undoButton");
        ASSERT_TRUE(r.WaitQuiet(5)) << it->move;
        if (it->placesOnly) {
            ASSERT_EQ(Uids(t), it->table) << "undoing " << it->move << Difference(it->table, Uids(t));
        } else {
            ASSERT_EQ(PileUids(t), it->table) << "undoing " << it->move;
        }
        EXPECT_TRUE(AllAtTheirPlaces(t)) << "undoing " << it->move;
        EXPECT_TRUE(r.EveryCardOnce(g.cards)) << "undoing " << it->move;
    }
    EXPECT_EQ(t.Histories().size(), 1u) << "back at the deal";
    const Look look = r.h.TakeLook();
    const auto* undo = look.Control("undoButton");
    ASSERT_NE(undo, nullptr);
    EXPECT_FALSE(undo->enabled) << "the undo button stays live at the deal";
}

TEST_P(EveryLegalMove, UndoTakesBackOneMoveAtATimeToTheDeal) {
    const Game g = GetParam();
    std::map<std::string, int> made;
    for (int deal = 0; deal < FromEnvironment("TAVIRONE_SEEDS", 1); ++deal)
        UndoEveryMoveOfADeal(g, 200 + deal, made);
    for (Gesture ge : g.gestures)
        EXPECT_GT(made[GestureNames[static_cast<int>(ge)]], 0)
            << g.scene << ": nothing undone of " << GestureNames[static_cast<int>(ge)];
    if (g.autoMoves) {
        EXPECT_GT(made["Auto"], 0) << g.scene << ": Auto never sent a card up";
    }
}

INSTANTIATE_TEST_SUITE_P(Patience, EveryLegalMove, ::testing::ValuesIn(Games),
                         [](const auto& info) { return std::string(info.param.scene); });

// Calculation's waste piles are never squeezed, so a long one comes down over the hand card, drawn above it.
// Where it covers the hand a touch is the waste pile's: a tap selects its top card and a drag carries that card,
// where the hand once took the touch too and went onto the pile.
TEST(CalculationTouches, AWastePileOverTheHandTakesTheTouchesThatFallOnIt) {
    Rig r("Calculation", 7);
    r.Start("gameStartButton");
    auto& c = r.Cards<Calculation::CardsManager>();
    auto& t = r.Table();
    auto handBounds = [&] { return c.Hand.front()->Bounds(); };
    while (c.Fields[2].empty() || !handBounds().Contains(c.Fields[2].back()->Bounds().center)) {
        ASSERT_LT(c.Fields[2].size(), 30u) << "the pile never reaches the hand";
        const auto hb = handBounds();
        TapAt(r, {hb.Right() - 8, hb.center.y});  // a part of the hand no pile covers
        TapAt(r, c.Fields[2].empty() ? r.Cell("FieldsCol[2]").bounds.center : c.Fields[2].back()->Bounds().center);
        ASSERT_TRUE(r.WaitQuiet());
    }
    Card& top = *c.Fields[2].back();
    const Card& hand = *c.Hand.front();
    r.h.Step(MouseInput::DoubleClickMaxInterval + 0.05);
    TapAt(r, top.Bounds().center);
    ASSERT_EQ(t.Selection().cards.size(), 1u);
    EXPECT_EQ(t.Selection().cards.front(), &top);
    EXPECT_EQ(c.Hand.front(), &hand);
    r.h.Step(MouseInput::DoubleClickMaxInterval + 0.05);
    int frames = 0;
    r.Drag(
        top, {top.X(), top.Y() + 200},
        [&](Engine::Vec2) {
            ++frames;
            ASSERT_EQ(t.DragCards().size(), 1u);
            EXPECT_EQ(t.DragCards().front(), &top) << "frame " << frames;
        },
        top.Bounds().center);
    EXPECT_GT(frames, 0);
    ASSERT_TRUE(r.WaitQuiet());
    EXPECT_EQ(c.Fields[2].back(), &top);
    EXPECT_EQ(c.Hand.front(), &hand);
    // A flick that begins on the bare part of the hand is the hand's, though its first step already lies over the
    // pile: the hand card goes onto the pile.
    r.h.Step(MouseInput::DoubleClickMaxInterval + 0.05);
    const auto hb = handBounds();
    r.Drag(hand, top.Bounds().center, {}, Engine::Vec2{hb.Right() - 8, hb.center.y}, Rig::Pace::Flick);
    ASSERT_TRUE(r.WaitQuiet());
    EXPECT_EQ(c.Fields[2].back(), &hand) << "the flick did not carry the hand card";
}

}  // namespace
}  // namespace Tavirone::Patience::Testing
