#pragma once
// The games' state machine. A state may have an enter, an update and an exit operation; enter and exit may be
// routines. The rules the games rely on:
//  - asking for the current state does nothing;
//  - with no routine involved, a change runs the old exit and the new enter at once;
//  - while an enter routine runs, a request waits until it ends and is carried out in a later frame; while an exit
//    routine runs, a request replaces the destination; either way the last request wins, and a request made after
//    the routine ended but before the waiting one was carried out drops it;
//  - a request that the entered state's own routine makes, in its first step too (a wait of 0 s), waits like one
//    from outside a non-interruptible state: no state's exit runs while its enter is still running;
//  - no update runs while a change is in progress;
//  - an interruptible state (a plain timed wait) is ended by a request from outside its own enter routine, and
//    whatever it meant to do next is dropped, so that a quit or a lost connection is never overridden by a wait.

#include <functional>
#include <optional>
#include <unordered_map>

#include "engine/lifetime.h"
#include "engine/routine.h"

namespace Tavirone::Engine {

class StateMachineCore {
  public:
    struct Ops {
        std::function<void()> enter, update, exit;
        std::function<Routine()> enterRoutine, exitRoutine;
        bool interruptible = false;
    };

    StateMachineCore();
    ~StateMachineCore();
    StateMachineCore(const StateMachineCore&) = delete;
    StateMachineCore& operator=(const StateMachineCore&) = delete;

    Ops& OpsOf(int state) { return _ops[state]; }
    void Start(int initial);
    void Change(int state);
    void Update();
    int Current() const { return _current; }
    bool InTransition() const { return _inTransition; }
    // Ends a change in progress without running the rest of it.
    void Halt();

  private:
    Routine Transition();
    std::unordered_map<int, Ops> _ops;
    int _current = -1;
    int _dest = -1;
    bool _started = false;
    bool _inTransition = false;
    bool _exiting = false;
    std::optional<int> _pending;
    uint64_t _transitionId = 0;
    Lifetime _life;
};

template <class Owner, class States>
class StateMachine {
  public:
    class Binder {
      public:
        Binder(std::function<Owner*()> owner, StateMachineCore::Ops& ops) : _o(std::move(owner)), _ops(ops) {}
        Binder& Enter(void (Owner::*f)()) { return _ops.enter = Bind(f), *this; }
        Binder& Enter(Routine (Owner::*f)()) { return _ops.enterRoutine = BindR(f), *this; }
        Binder& Update(void (Owner::*f)()) { return _ops.update = Bind(f), *this; }
        Binder& Exit(void (Owner::*f)()) { return _ops.exit = Bind(f), *this; }
        Binder& Exit(Routine (Owner::*f)()) { return _ops.exitRoutine = BindR(f), *this; }
        // Operations of another part of the owner (a part that a game holds binds its states so).
        Binder& Enter(std::function<void()> f) { return _ops.enter = std::move(f), *this; }
        Binder& Update(std::function<void()> f) { return _ops.update = std::move(f), *this; }
        Binder& Exit(std::function<void()> f) { return _ops.exit = std::move(f), *this; }
        Binder& Interruptible() { return _ops.interruptible = true, *this; }

      private:
        std::function<void()> Bind(void (Owner::*f)()) {
            return [o = _o, f] { (o()->*f)(); };
        }
        std::function<Routine()> BindR(Routine (Owner::*f)()) {
            return [o = _o, f] { return (o()->*f)(); };
        }
        std::function<Owner*()> _o;
        StateMachineCore::Ops& _ops;
    };

    explicit StateMachine(Owner* owner) : _owner([owner] { return owner; }) {}
    // For an owner that is still being made: the getter is called only when a state's operation runs.
    explicit StateMachine(std::function<Owner*()> owner) : _owner(std::move(owner)) {}
    Binder State(States s) { return Binder(_owner, _core.OpsOf(static_cast<int>(s))); }
    void Start(States s) { _core.Start(static_cast<int>(s)); }
    void ChangeState(States s) { _core.Change(static_cast<int>(s)); }
    void Update() { _core.Update(); }
    States Current() const { return static_cast<States>(_core.Current()); }
    bool InTransition() const { return _core.InTransition(); }
    void Halt() { _core.Halt(); }

  private:
    std::function<Owner*()> _owner;
    StateMachineCore _core;
};

}  // namespace Tavirone::Engine
