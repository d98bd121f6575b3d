/*
 * Checks the engine's random numbers, easing, tweens, state machine, routines, touch queue, screen
 * fit and draw order. Tests that need time drive an App over stub platform services with
 * app.Frame(seconds), so each test decides how much time goes by. Frame runs the routines and
 * tweens, while a state machine's Update is called by the test itself, which lets a case stop
 * between the two. The state tests compare an ordered log as well as the final state, because the
 * order of exits and enters is part of the rules.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/app.h"
#include "engine/random.h"
#include "engine/sprite.h"
#include "engine/state_machine.h"
#include "engine/tween.h"
#include "tests/engine_stubs.h"

namespace Tavirone::Engine {
namespace {

TEST(Random, SameSeedSameSequenceAndRangesHold) {
    Random a(42), b(42);
    for (int i = 0; i < 1000; ++i) {
        ASSERT_EQ(a.NextBits(), b.NextBits());
        float v = a.Value();
        // b repeats a's calls though its results are dropped: both generators must have had the
        // same requests before NextBits is compared again.
        b.Value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        int r = a.Range(3, 7);
        b.Range(3, 7);
        ASSERT_GE(r, 3);
        ASSERT_LT(r, 7);
    }
    // An empty range gives its lower bound.
    EXPECT_EQ(a.Range(5, 5), 5);
}

TEST(Random, ShuffleIsAPermutationAndRepeatable) {
    Random a(7), b(7);
    auto x = a.ShuffledIndices(52), y = b.ShuffledIndices(52);
    EXPECT_EQ(x, y);
    auto sorted = x;
    std::sort(sorted.begin(), sorted.end());
    for (int i = 0; i < 52; ++i)
        EXPECT_EQ(sorted[i], i);
    // This holds for the seed, not by rule: the sorted order is a valid permutation too.
    EXPECT_NE(x, sorted);
}

// A fixed order stands in for every shuffle of its length, draws nothing, and leaves other lengths to the seed.
TEST(Random, AFixedShuffleTakesOnlyItsOwnLength) {
    Random fixed(7), drawn(7);
    fixed.FixShuffle({2, 0, 1});
    EXPECT_EQ(fixed.ShuffledIndices(3), (std::vector<int>{2, 0, 1}));
    EXPECT_EQ(fixed.ShuffledIndices(3), (std::vector<int>{2, 0, 1}));
    // Both generators share a seed, so equal results here show that the two fixed answers above
    // used up no random numbers.
    EXPECT_EQ(fixed.ShuffledIndices(52), drawn.ShuffledIndices(52));
    fixed.FixShuffle({0, 2, 1});
    EXPECT_EQ(fixed.ShuffledIndices(3), (std::vector<int>{0, 2, 1})) << "a later order replaces the earlier";
}

TEST(Ease, EndsAndShape) {
    for (Ease e : {Ease::Linear, Ease::OutCubic, Ease::InExpo}) {
        // A curve may start up to 0.001 away from 0, but must land on 1 almost exactly.
        EXPECT_NEAR(ApplyEase(e, 0), 0, 1e-3);
        EXPECT_NEAR(ApplyEase(e, 1), 1, 1e-6);
    }
    EXPECT_GT(ApplyEase(Ease::OutCubic, 0.5f), 0.5f);
    EXPECT_LT(ApplyEase(Ease::InExpo, 0.5f), 0.5f);
}

// Member order matters: app is built from platform and registry, so they are declared before it
// and destroyed after it. Each test gets a new fixture, so no tween or routine carries over.
struct TweenFixture : ::testing::Test {
    Stubs::Platform platform;
    SceneRegistry registry;
    App app{platform.Services(), registry, platform.Options()};
};

TEST_F(TweenFixture, CountsFromCreationThroughDelayUntilCallbackReturns) {
    SpriteWorld world;
    auto s = world.Create();
    int completed = 0;
    bool countedInsideCallback = false;
    // The callback reads the count before it starts the scale, so the 1 it sees is the finishing
    // move itself, which counts until its callback returns.
    app.Tweens().Move(s, {100, 0, 0}, {.duration = 0.5f, .delay = 0.25f, .onComplete = [&] {
                                           ++completed;
                                           countedInsideCallback = app.Tweens().PlayingCount() == 1;
                                           app.Tweens().Scale(s, {2, 2}, {.duration = 0.1f});
                                       }});
    EXPECT_EQ(app.Tweens().PlayingCount(), 1);
    app.Frame(0.2);
    EXPECT_EQ(s->position.x, 0);  // still in its delay
    EXPECT_EQ(app.Tweens().PlayingCount(), 1);
    // Of 0.75 s in all, about 0.55 s or 33 frames remain; the limit of 40 keeps a tween that never
    // ends from hanging the test. Stopping at the completing frame leaves the new 0.1 s scale
    // still running for the count below.
    for (int i = 0; i < 40 && completed == 0; ++i)
        app.Frame(1.0 / 60);
    EXPECT_EQ(completed, 1);
    EXPECT_FLOAT_EQ(s->position.x, 100);
    EXPECT_TRUE(countedInsideCallback);
    EXPECT_EQ(app.Tweens().PlayingCount(), 1);  // the scale started in the callback
    for (int i = 0; i < 10; ++i)
        app.Frame(1.0 / 60);
    EXPECT_EQ(app.Tweens().PlayingCount(), 0);
    EXPECT_FLOAT_EQ(s->scale.x, 2);
}

TEST_F(TweenFixture, LaterTweenWinsAndKilledTweensRunNoCallback) {
    SpriteWorld world;
    auto s = world.Create();
    bool firstDone = false, killedDone = false;
    app.Tweens().Move(s, {100, 0, 0}, {.duration = 1, .onComplete = [&] { firstDone = true; }});
    app.Frame(0.1);
    // This move ends at about 0.3 s, well before the first one's 1 s is up. The first must no
    // longer set the position, or it would pull the sprite back to 100, yet it still runs out and
    // calls its callback.
    app.Tweens().Move(s, {-50, 0, 0}, {.duration = 0.2f});
    for (int i = 0; i < 80; ++i)
        app.Frame(1.0 / 60);
    EXPECT_FLOAT_EQ(s->position.x, -50);
    EXPECT_TRUE(firstDone);

    auto t = world.Create();
    app.Tweens().Move(t, {10, 0, 0}, {.duration = 1, .onComplete = [&] { killedDone = true; }});
    app.Tweens().Kill(*t);
    app.Frame(2);
    EXPECT_FALSE(killedDone);
    EXPECT_EQ(app.Tweens().PlayingCount(), 0);
    EXPECT_FALSE(app.Tweens().IsTweening(*t));
}

TEST_F(TweenFixture, TweenDiesWithItsSprite) {
    SpriteWorld world;
    auto s = world.Create();
    bool done = false;
    app.Tweens().Move(s, {1, 1, 0}, {.duration = 1, .onComplete = [&] { done = true; }});
    // The world lets go of the sprite, then the test drops its own handle. The count is read
    // before another frame, so the tween must stop counting at once.
    world.Remove(s);
    s.reset();
    EXPECT_EQ(app.Tweens().PlayingCount(), 0);
    app.Frame(2);
    EXPECT_FALSE(done);
}

// A small owner for the state machine rules.
struct Machine {
    enum class S { Setup, A, B, C, Wait };
    StateMachine<Machine, S> fsm{this};
    std::vector<std::string> log;
    double waitSeconds = 1;
    S afterWait = S::C;

    // A has plain handlers that finish within the call, while B enters and exits through routines
    // of 0.5 s each, so requests can arrive midway. Setup has no handlers and leaves nothing in
    // the log. Wait is the one interruptible state: a request need not wait for its enter routine.
    Machine() {
        fsm.State(S::Setup);
        fsm.State(S::A).Enter(&Machine::A_Enter).Update(&Machine::A_Update).Exit(&Machine::A_Exit);
        fsm.State(S::B).Enter(&Machine::B_Enter).Exit(&Machine::B_Exit);
        fsm.State(S::C).Enter(&Machine::C_Enter);
        fsm.State(S::Wait).Enter(&Machine::Wait_Enter).Interruptible();
    }
    void A_Enter() { log.push_back("A+"); }
    void A_Update() { log.push_back("A~"); }
    void A_Exit() { log.push_back("A-"); }
    Routine B_Enter() {
        log.push_back("B+");
        co_await WaitSeconds(0.5);
        log.push_back("B+done");
    }
    Routine B_Exit() {
        log.push_back("B-");
        co_await WaitSeconds(0.5);
        log.push_back("B-done");
    }
    void C_Enter() { log.push_back("C+"); }
    // waitSeconds is read on entry and afterWait only when the wait is over. An interrupted wait
    // must never reach the request, or it would override the outside one later.
    Routine Wait_Enter() {
        co_await WaitSeconds(waitSeconds);
        fsm.ChangeState(afterWait);
    }
};

TEST_F(TweenFixture, StateChangesFollowTheRules) {
    Machine m;
    m.fsm.Start(Machine::S::Setup);
    m.fsm.ChangeState(Machine::S::A);
    EXPECT_EQ(m.log, (std::vector<std::string>{"A+"}));
    m.fsm.ChangeState(Machine::S::A);  // already there: nothing
    m.fsm.Update();
    EXPECT_EQ(m.log.back(), "A~");

    // Into an enter routine: requests wait, the last wins, and it runs in a later frame.
    m.log.clear();
    m.fsm.ChangeState(Machine::S::B);
    EXPECT_EQ(m.log, (std::vector<std::string>{"A-", "B+"}));
    m.fsm.ChangeState(Machine::S::A);
    m.fsm.ChangeState(Machine::S::C);
    // 100 frames are about 1.67 s, enough for B's 0.5 s enter and then its 0.5 s exit. A is never
    // entered again, since the request for C replaced it.
    for (int i = 0; i < 100; ++i) {
        app.Frame(1.0 / 60);
        m.fsm.Update();
    }
    EXPECT_EQ(m.fsm.Current(), Machine::S::C);
    EXPECT_EQ(m.log, (std::vector<std::string>{"A-", "B+", "B+done", "B-", "B-done", "C+"}));
}

TEST_F(TweenFixture, ARequestDuringAnExitRoutineReplacesTheDestination) {
    Machine m;
    m.fsm.Start(Machine::S::Setup);
    m.fsm.ChangeState(Machine::S::C);
    m.fsm.ChangeState(Machine::S::B);
    // About 0.67 s lets B's enter finish; otherwise the next request would wait for that enter
    // instead of starting the exit.
    for (int i = 0; i < 40; ++i)
        app.Frame(1.0 / 60);
    m.log.clear();
    m.fsm.ChangeState(Machine::S::A);  // B's exit is a routine
    m.fsm.ChangeState(Machine::S::C);
    for (int i = 0; i < 40; ++i)
        app.Frame(1.0 / 60);
    EXPECT_EQ(m.fsm.Current(), Machine::S::C);
    EXPECT_EQ(m.log, (std::vector<std::string>{"B-", "B-done", "C+"}));
}

TEST_F(TweenFixture, ARequestFromOutsideEndsAWaitAndDropsItsNextState) {
    Machine m;
    m.fsm.Start(Machine::S::Setup);
    m.fsm.ChangeState(Machine::S::Wait);
    app.Frame(0.1);
    m.fsm.ChangeState(Machine::S::A);  // a quit confirmed during the wait
    EXPECT_EQ(m.fsm.Current(), Machine::S::A);
    for (int i = 0; i < 120; ++i) {
        app.Frame(1.0 / 60);
        m.fsm.Update();
    }
    EXPECT_EQ(m.fsm.Current(), Machine::S::A);  // the wait's own request never came

    // Left alone, the wait goes on to its stored state.
    m.fsm.ChangeState(Machine::S::Wait);
    for (int i = 0; i < 90; ++i) {
        app.Frame(1.0 / 60);
        m.fsm.Update();
    }
    EXPECT_EQ(m.fsm.Current(), Machine::S::C);
}

// Every order in which a state's own routine and the outside (a button, a dialog, a lost connection) can ask for a
// change: the last request wins, and nothing runs a state's exit while its enter is still running.
TEST_F(TweenFixture, TheLastRequestWinsInEveryOrder) {
    using S = Machine::S;
    struct Case {
        const char* name;
        std::function<void(Machine&, TweenFixture&)> script;
        S final;
        std::vector<std::string> log;  // from the first request on
    };
    // Frame comes before Update, so a request that a routine makes in the frame can be carried out
    // in the same turn.
    auto frames = [](Machine& m, TweenFixture& f, int n) {
        for (int i = 0; i < n; ++i) {
            f.app.Frame(1.0 / 60);
            m.fsm.Update();
        }
    };
    // Runs the app's frame only: the routines have run, the next update has not.
    auto routinesOnly = [](TweenFixture& f) { f.app.Frame(1.0 / 60); };
    const std::vector<Case> cases = {
        {"outside, in the frame the wait's own request is made",
         [&](Machine& m, TweenFixture& f) {
             // Seven frames are about 0.117 s, just past this wait. With no Update in between, the
             // request for C is still pending when A is asked for. The three A~ come from the
             // three turns after that.
             m.waitSeconds = 0.1;
             m.fsm.ChangeState(S::Wait);
             for (int i = 0; i < 7; ++i)
                 routinesOnly(f);  // the wait ends and asks for C, to be carried out at the next update
             m.fsm.ChangeState(S::A);
             frames(m, f, 3);
         },
         S::A,
         {"A+", "A~", "A~", "A~"}},
        {"outside, asking to stay, while the wait's own request waits",
         [&](Machine& m, TweenFixture& f) {
             m.fsm.ChangeState(S::A);
             // Clearing drops A+, so only A's exit is left to log. A C+ after it would mean that
             // the pending request had outlived the request to stay.
             m.log.clear();
             m.waitSeconds = 0;
             m.afterWait = S::C;
             m.fsm.ChangeState(S::Wait);  // asks for C in its first step
             m.fsm.ChangeState(S::Wait);  // staying is the last request
             frames(m, f, 2);
         },
         S::Wait,
         {"A-"}},
        {"outside, during an interruptible wait",
         [&](Machine& m, TweenFixture& f) {
             m.fsm.ChangeState(S::Wait);
             frames(m, f, 10);
             m.fsm.ChangeState(S::A);
             // These 1.33 s go past the moment when the 1 s wait would have asked for C, so a
             // request left behind would show as C+.
             frames(m, f, 80);
         },
         S::A,
         {"A+"}},
        {"outside, twice during an enter routine",
         [&](Machine& m, TweenFixture& f) {
             m.fsm.ChangeState(S::B);
             frames(m, f, 5);
             // B's enter is about 0.08 s into its 0.5 s. Neither request may cut it short, so
             // B+done comes before B-, and A is never entered.
             m.fsm.ChangeState(S::A);
             m.fsm.ChangeState(S::C);
             frames(m, f, 80);
         },
         S::C,
         {"B+", "B+done", "B-", "B-done", "C+"}},
        {"outside, during an exit routine",
         [&](Machine& m, TweenFixture& f) {
             m.fsm.ChangeState(S::B);
             frames(m, f, 40);
             m.fsm.ChangeState(S::A);  // B's exit runs
             frames(m, f, 5);
             m.fsm.ChangeState(S::C);
             frames(m, f, 40);
         },
         S::C,
         {"B+", "B+done", "B-", "B-done", "C+"}},
        {"a 0 s wait's own request into an enter routine",
         [&](Machine& m, TweenFixture& f) {
             m.waitSeconds = 0;
             m.afterWait = S::B;
             m.fsm.ChangeState(S::Wait);
             frames(m, f, 2);
             m.fsm.ChangeState(S::A);  // from outside while B's enter runs: waits for it
             frames(m, f, 80);
         },
         S::A,
         {"B+", "B+done", "B-", "B-done", "A+"}},
        {"outside, in the frame a 0 s wait was entered",
         [&](Machine& m, TweenFixture& f) {
             m.waitSeconds = 0;
             m.afterWait = S::B;
             m.fsm.ChangeState(S::Wait);
             // Replaces the wait's request for B before an update can act on it, so B logs
             // nothing.
             m.fsm.ChangeState(S::C);
             frames(m, f, 80);
         },
         S::C,
         {"C+"}},
        {"the state's own request, then outside in the same frame",
         [&](Machine& m, TweenFixture& f) {
             m.fsm.ChangeState(S::B);
             frames(m, f, 5);
             m.fsm.ChangeState(S::C);  // waits for B's enter
             frames(m, f, 40);         // B's enter ends; C is entered through B's exit routine
             // 45 frames or 0.75 s have passed. B's enter ended at about 0.5 s and its exit lasts
             // until about 1 s, so this request falls midway through the exit.
             m.fsm.ChangeState(S::A);  // during that exit: replaces C
             frames(m, f, 40);
         },
         S::A,
         {"B+", "B+done", "B-", "B-done", "A+", "A~"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Machine m;
        m.fsm.Start(S::Setup);
        c.script(m, *this);
        EXPECT_EQ(m.fsm.Current(), c.final);
        // How many A~ end the log depends on the frame count, so the extra ones are trimmed from a
        // copy. Trimming stops at the expected length: the last case keeps one A~ and so still
        // fails if A was never updated.
        std::vector<std::string> log = m.log;
        // Updates of the final state after it settled say nothing about the order.
        while (log.size() > c.log.size() && log.back() == "A~")
            log.pop_back();
        EXPECT_EQ(log, c.log);
    }
}

TEST_F(TweenFixture, RoutinesAwaitRoutinesAndDieWithTheirOwner) {
    std::vector<int> steps;
    // A lambda coroutine reaches its captures through the lambda object, so that object must
    // outlive the routine. Named locals do; a temporary would be gone when the routine resumes.
    auto inner = [&]() -> Routine {
        steps.push_back(2);
        co_await WaitSeconds(0.1);
        steps.push_back(3);
    };
    auto outer = [&]() -> Routine {
        steps.push_back(1);
        co_await inner();
        steps.push_back(4);
        co_await NextFrame();
        steps.push_back(5);
    };
    Lifetime owner;
    app.Routines().Start(outer(), owner);
    // Start runs outer at once and on into inner, up to the first wait, so 1 and 2 are there
    // before any frame.
    EXPECT_EQ(steps, (std::vector<int>{1, 2}));
    for (int i = 0; i < 10; ++i)
        app.Frame(1.0 / 60);
    EXPECT_EQ(steps, (std::vector<int>{1, 2, 3, 4, 5}));

    steps.clear();
    {
        // This owner ends while inner is suspended in its 0.1 s wait. The frames below must not
        // resume either routine, so 3, 4 and 5 never come.
        Lifetime shortLived;
        app.Routines().Start(outer(), shortLived);
    }
    for (int i = 0; i < 10; ++i)
        app.Frame(1.0 / 60);
    EXPECT_EQ(steps, (std::vector<int>{1, 2}));
}

TEST(Input, EachPhaseTakesAFrameAndMovesFold) {
    Input in;
    in.Queue({TouchPhase::Began, {10, 10}, false});
    in.Queue({TouchPhase::Moved, {20, 10}, false});
    // Overwrites the Moved at the back of the queue, leaving three events: Began, one Moved to
    // (30, 10), and Ended.
    in.Queue({TouchPhase::Moved, {30, 10}, false});
    in.Queue({TouchPhase::Ended, {30, 10}, false});
    std::vector<TouchPhase> phases;
    // Frames four and five find the queue empty. Ended has cleared the held flag, so the touch
    // resets to None instead of becoming Stationary.
    for (int i = 0; i < 5; ++i) {
        in.NextFrame();
        phases.push_back(in.Current().phase);
    }
    EXPECT_EQ(phases, (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended,
                                               TouchPhase::None, TouchPhase::None}));
}

TEST(ScreenFit, TallAndWideScreens) {
    auto tall = ScreenFit::For(720, 1280);
    // 1280 / 720 is about 1.778, just above the design's 1.775, so the width sets the scale and
    // the half height grows to about 568.89.
    EXPECT_NEAR(tall.halfHeight, 568 * (1280.0 / 720) / 1.775, 0.01);
    auto wide = ScreenFit::For(1536, 2048);
    // 2048 / 1536 is about 1.333, below 1.775, so the height sets the scale and the half height
    // stays at 568.
    EXPECT_FLOAT_EQ(wide.halfHeight, 568);
    EXPECT_FLOAT_EQ(wide.scale, 2048.0f / 1136);
    Vec2 w = wide.ScreenToWorld({768, 1024});
    EXPECT_NEAR(w.x, 0, 1e-4);
    EXPECT_NEAR(w.y, 0, 1e-4);
}

// Back to front by layer, then order, then creation; a child just above its parent, on its parent's layer; hidden
// and pictureless sprites not at all. The list a caller keeps comes out the same.
TEST(SpriteWorld, TheDrawListIsInDrawingOrder) {
    SpriteWorld world;
    auto make = [&world](const char* image, int layer, int order) {
        auto s = world.Create();
        s->image = image;
        s->layer = layer;
        s->order = order;
        return s;
    };
    auto top = make("top", 3, 0);
    auto tieFirst = make("tieFirst", 2, 4);
    auto low = make("low", 2, 0);
    auto tieSecond = make("tieSecond", 2, 4);
    // The frame's own layer 0 and order 99 must stop counting once it has a parent; by its own
    // layer it would come first.
    auto frame = make("frame", 0, 99);
    frame->parent = low.get();  // drawn at order 1 of layer 2
    auto mid = make("mid", 2, 2);
    make("hidden", 2, 3)->visible = false;
    make("", 2, 3);
    std::vector<std::string> names;
    std::vector<const Sprite*> kept = {top.get()};  // whatever it held goes
    world.DrawList(kept);
    for (const auto* s : world.DrawList())
        names.push_back(s->image);
    EXPECT_EQ(names, (std::vector<std::string>{"low", "frame", "mid", "tieFirst", "tieSecond", "top"}));
    EXPECT_EQ(kept, world.DrawList());
}

}  // namespace
}  // namespace Tavirone::Engine
