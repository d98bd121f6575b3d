/*
 * Drives a patience scene from its title to a won deal and on to the next one, by presses, taps
 * and drags sent through the harness. Card and cell positions are turned from world to window
 * coordinates before each touch, and the table is then read back from the live scene. Starting a
 * deal and finishing a won one both end in the same wait for a quiet table, so a test can act
 * straight afterwards. Failures are reported through gtest expectations rather than return values,
 * apart from the wait and the card check.
 */
#include "tests/patience/patience_rig.h"

#include <algorithm>
#include <cmath>

#include "tests/play.h"

namespace Tavirone::Patience::Testing {

Rig::Rig(const std::string& scene, uint32_t seed, const std::string& language, int width, int height)
    : h({.scene = scene, .seed = seed, .language = language, .width = width, .height = height}), sceneName(scene) {
    h.StepUntil([this] { return State() == "Title"; }, 5);
}

Rig::Rig(FromHomeTile, const std::string& scene, uint32_t seed, const std::string& language)
    : h({.seed = seed, .language = language}), sceneName(scene) {
    EXPECT_TRUE(Tavirone::Testing::ReachScene(h, "Launcher"));
    // The tile's control is named "launch" plus the scene name, so the same string must fit both
    // the tile and the scene waited for next.
    EXPECT_EQ(h.Press("launch" + scene), "");
    EXPECT_TRUE(Tavirone::Testing::ReachScene(h, scene)) << "no " << scene << " from its home tile";
    h.StepUntil([this] { return State() == "Title"; }, 5);
}

// Looked up on each call and dereferenced unchecked, so the scene must be loaded by then.
Engine::Scene& Rig::Scene() {
    return *h.App().Scenes().Find(sceneName);
}
PatienceManager& Rig::Manager() {
    return *Scene().Get<PatienceManager>();
}
PatienceSaveData& Rig::Save() {
    return *Scene().Get<PatienceSaveData>();
}

void Rig::Start(const std::string& startButton) {
    Press(startButton);
    EXPECT_TRUE(WaitQuiet()) << "no deal after " << startButton;
}

bool Rig::WaitQuiet(double maxSeconds) {
    // Quiet for two frames running: a frame of play may start a move of its own (a draw, an automatic move).
    int quietFrames = 0;
    return h.StepUntil(
        [this, &quietFrames] {
            Engine::App::Scope scope(h.App());
            const bool quiet = Manager().CurrentState() == States::Game && h.App().Tweens().PlayingCount() == 0;
            // A busy frame sets the count back to zero, so quiet, busy, quiet gives 1, 0, 1 and
            // the wait goes on.
            quietFrames = quiet ? quietFrames + 1 : 0;
            return quietFrames >= 2;
        },
        maxSeconds);
}

Engine::Vec2 Rig::Window(const Card& card) const {
    return h.ToWindow({card.X(), card.Y()});
}
Engine::Vec2 Rig::Window(const TableCell& cell) const {
    return h.ToWindow(cell.bounds.center);
}

void Rig::Tap(const Card& card) {
    // Over the part of the card that shows: its top edge, where a covering card leaves it bare.
    const auto b = card.Bounds();
    const auto p = h.ToWindow({b.center.x, b.Top() - 6});
    h.Tap(p.x, p.y);
    h.Frame();
}
void Rig::Tap(const TableCell& cell) {
    const auto p = Window(cell);
    h.Tap(p.x, p.y);
    h.Frame();
}
void Rig::DoubleTap(const Card& card) {
    const auto b = card.Bounds();
    // World y grows upwards, so taking 6 from the top lands just inside the card.
    const auto p = h.ToWindow({b.center.x, b.Top() - 6});
    h.Tap(p.x, p.y);
    h.Tap(p.x, p.y);
    h.Frame();
}
void Rig::Drag(const Card& card, Engine::Vec2 toWorld, const std::function<void(Engine::Vec2)>& eachMove,
               std::optional<Engine::Vec2> grabWorld, Pace pace) {
    const auto b = card.Bounds();
    const Engine::Vec2 grab = grabWorld.value_or(Engine::Vec2{b.center.x, b.Top() - 6});
    const auto from = h.ToWindow(grab);
    // The grab's offset from the centre is added to the target, so the card's centre, not the
    // finger, ends at toWorld.
    const auto to = h.ToWindow({toWorld.x + (grab.x - b.center.x), toWorld.y + (grab.y - b.center.y)});
    auto move = [&](double x, double y) {
        h.Move(x, y);
        if (eachMove) eachMove({static_cast<float>(x), static_cast<float>(y)});
    };
    const double length = std::hypot(to.x - from.x, to.y - from.y);
    h.Down(from.x, from.y);
    if (pace == Pace::Flick) {
        // The first step leaves the card: more than a card's diagonal, in the move's direction, wherever it leads.
        const auto corner = h.ToWindow({b.Right(), b.Top()}), other = h.ToWindow({b.Left(), b.Bottom()});
        const double card = std::hypot(corner.x - other.x, corner.y - other.y) * 1.2;
        // A drag of no length has no direction to divide out, so a unit step along y stands in.
        const double ux = length > 0 ? (to.x - from.x) / length : 0, uy = length > 0 ? (to.y - from.y) / length : -1;
        move(from.x + ux * card, from.y + uy * card);
        // Halfway between the first step and the target. With a first step of 120 and a target 60
        // away, the finger goes to 120, 90, then back to 60.
        move((from.x + ux * card + to.x) / 2, (from.y + uy * card + to.y) / 2);
        move(to.x, to.y);
    } else {
        // At least eight moves: 400 pixels take 20 moves of 20, while 100 pixels take 8 of 12.5.
        const int moves = std::max(8, static_cast<int>(length / 20));
        if (length > 0) move(from.x + (to.x - from.x) * 4 / length, from.y + (to.y - from.y) * 4 / length);
        for (int i = 1; i <= moves; ++i)
            move(from.x + (to.x - from.x) * i / moves, from.y + (to.y - from.y) * i / moves);
    }
    h.Up();
    h.Frame();
}

void Rig::Press(const std::string& control) {
    const std::string error = h.Press(control);
    // Taken before the next frame, so a failure prints where the control was just after the press,
    // or -1,-1 if it is absent.
    const auto look = h.TakeLook();
    const auto* c = look.Control(control);
    EXPECT_EQ(error, "") << control << " at " << (c ? c->rect[0] : -1) << "," << (c ? c->rect[1] : -1);
    h.Frame();
}

const TableCell& Rig::Cell(const std::string& name) {
    for (const auto& c : Table().Cells())
        if (c.name == name) return c;
    ADD_FAILURE() << "no cell " << name;
    // The failure above doesn't stop the test, and a reference must still be returned, so the
    // table needs at least one cell.
    return Table().Cells().front();
}

::testing::AssertionResult Rig::EveryCardOnce(size_t cardCount) {
    std::multiset<int> seen;
    for (const Pile* p : Table().Piles())
        for (const Card* c : *p)
            seen.insert(c->Uid);
    // With the total right, finding each uid from 0 to cardCount - 1 once also rules out strays;
    // the multiset keeps duplicates countable.
    if (seen.size() != cardCount)
        return ::testing::AssertionFailure() << seen.size() << " cards in the piles, not " << cardCount;
    for (int uid = 0; uid < static_cast<int>(cardCount); ++uid)
        if (seen.count(uid) != 1) return ::testing::AssertionFailure() << "card " << uid << " x" << seen.count(uid);
    return ::testing::AssertionSuccess();
}

void Rig::FinishWonDeal() {
    ASSERT_TRUE(h.StepUntil([this] { return h.App().Scenes().Find("Clear") != nullptr; }, 5)) << "no overlay";
    EXPECT_EQ(State(), "Clear");
    auto look = h.TakeLook();
    // The overlay holds no control, and covers the play buttons.
    for (const auto& c : look.controls)
        EXPECT_NE(c.name, "undoButton");
    h.Tap(320, 500);
    ASSERT_TRUE(h.StepUntil([this] { return h.App().Scenes().Find("Clear") == nullptr; }, 2));
    for (int i = 0; i < 600 && State() != "Game"; ++i) {
        // An empty answer means the press worked, so the state is checked again at once; otherwise
        // a frame passes before the next try.
        if (h.Press("adCloseButton").empty()) continue;
        h.Frame();
    }
    EXPECT_TRUE(WaitQuiet()) << "no next deal";
    EXPECT_FALSE(Table().HasStarted());
}

// Each number holds the uid and the facing: card 7 is 15 face up and 14 face down, so a turned
// card alone makes two positions differ.
std::vector<std::vector<int>> PileUids(const PatienceCards& table) {
    std::vector<std::vector<int>> out;
    for (const Pile* p : table.Piles()) {
        auto& v = out.emplace_back();
        for (const Card* c : *p)
            v.push_back(c->Uid * 2 + (c->IsHeads() ? 1 : 0));
    }
    return out;
}

}  // namespace Tavirone::Patience::Testing
