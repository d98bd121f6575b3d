#include "engine/state_machine.h"

#include "engine/app.h"

namespace Tavirone::Engine {

StateMachineCore::StateMachineCore() = default;
StateMachineCore::~StateMachineCore() {
    Halt();
}

void StateMachineCore::Start(int initial) {
    _started = true;
    _current = -1;
    Change(initial);
}

void StateMachineCore::Halt() {
    if (_inTransition && App::HasCurrent()) App::Current().Routines().Stop(_transitionId);
    _inTransition = false;
    _pending.reset();
    _life.Renew();
}

void StateMachineCore::Change(int state) {
    if (!_started) return;
    if (_inTransition) {
        if (_exiting) {
            _dest = state;
            return;
        }
        const bool fromOwnRoutine = App::Current().Routines().Running() == _transitionId;
        if (!_ops[_current].interruptible || fromOwnRoutine) {
            _pending = state;
            return;
        }
        App::Current().Routines().Stop(_transitionId);
        _inTransition = false;
    }
    // Outside a change in progress this request is the last one: a change still waiting for the next update is
    // dropped, whether this one moves or stays.
    _pending.reset();
    if (state == _current) return;
    const Ops* from = _current >= 0 ? &_ops[_current] : nullptr;
    const Ops& to = _ops[state];
    if ((!from || !from->exitRoutine) && !to.enterRoutine) {
        if (from && from->exit) from->exit();
        _current = state;
        if (to.enter) to.enter();
        return;
    }
    _inTransition = true;
    _exiting = true;
    _dest = state;
    App::Current().Routines().Start(Transition(), _life, "state-change");
}

Routine StateMachineCore::Transition() {
    // Known before the first step, which runs inside Start: a 0 s wait that changes state in that step is the
    // state's own routine asking, not a request from outside.
    _transitionId = App::Current().Routines().Running();
    if (_current >= 0) {
        Ops& from = _ops[_current];
        if (from.exitRoutine)
            co_await from.exitRoutine();
        else if (from.exit)
            from.exit();
    }
    _exiting = false;
    _current = _dest;
    Ops& to = _ops[_current];
    if (to.enterRoutine)
        co_await to.enterRoutine();
    else if (to.enter)
        to.enter();
    _inTransition = false;
}

void StateMachineCore::Update() {
    if (!_started || _inTransition) return;
    if (_pending) {
        int next = *_pending;
        _pending.reset();
        Change(next);
        return;
    }
    if (_current >= 0)
        if (auto& update = _ops[_current].update) update();
}

}  // namespace Tavirone::Engine
