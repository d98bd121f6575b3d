#pragma once
// The state machine every game runs, with the states all share: Setup moves on to Init in the next frame;
// GeneralWait waits a stored time and goes to a stored state; CardAnim waits until no tween plays.
//
//     class GameManager : public GameFlow<GameManager, States> { ... };

#include <string>

#include "core/cards/cards_manager_base.h"
#include "core/flow/game_manager_base.h"
#include "engine/app.h"
#include "engine/routine.h"
#include "engine/state_machine.h"

namespace Tavirone {

template <class Derived, class States>
class GameFlow : public GameManagerBase {
  public:
    using GameManagerBase::GameManagerBase;

    void Update() override { _fsm.Update(); }
    void ChangeState(States s) { _fsm.ChangeState(s); }
    States CurrentState() const { return _fsm.Current(); }

    void GoToGeneralWaitState(States next, float seconds) {
        _generalWaitTransition = next;
        _generalWaitSeconds = seconds;
        ChangeState(States::GeneralWait);
    }
    void GoToCardAnimState(States next) {
        _cardAnimTransition = next;
        ChangeState(States::CardAnim);
    }
    // Once no card moves, a wait of `seconds`, then `next`.
    void GoToCardAnimThenWait(States next, float seconds) {
        _generalWaitTransition = next;
        _generalWaitSeconds = seconds;
        GoToCardAnimState(States::GeneralWait);
    }

  protected:
    // Binds Setup, and GeneralWait and CardAnim where the game has them, then starts in Setup.
    void StartFlow() {
        _fsm.State(States::Setup).Update(&GameFlow::Setup_Update);
        if constexpr (requires { States::GeneralWait; })
            _fsm.State(States::GeneralWait).Enter(&GameFlow::GeneralWait_Enter).Interruptible();
        if constexpr (requires { States::CardAnim; })
            _fsm.State(States::CardAnim).Enter(&GameFlow::CardAnim_Enter).Update(&GameFlow::CardAnim_Update);
        GetScene().describeState = [this] { return std::string(Derived::StateName(_fsm.Current())); };
        _fsm.Start(States::Setup);
    }
    bool IsExistAnimation() const { return Tavirone::IsExistAnimation(GetApp()); }
    void BeginTimedState() { _stateBeginTime = GetApp().Time(); }
    double StateElapsed() const { return GetApp().Time() - _stateBeginTime; }
    // Before CardAnim waits: moving cards go onto the animation layers.
    virtual void OnCardAnim() {}

    // The manager is cast to the game's class only when a state runs, once it is whole.
    Engine::StateMachine<Derived, States> _fsm{[this] { return static_cast<Derived*>(this); }};
    float _generalWaitSeconds = 1;
    States _generalWaitTransition = States::Init;
    States _cardAnimTransition = States::Init;

  private:
    void Setup_Update() { ChangeState(States::Init); }
    Engine::Routine GeneralWait_Enter() {
        co_await Engine::WaitSeconds(_generalWaitSeconds);
        ChangeState(_generalWaitTransition);
    }
    void CardAnim_Enter() { OnCardAnim(); }
    void CardAnim_Update() {
        if (!IsExistAnimation()) ChangeState(_cardAnimTransition);
    }
};

}  // namespace Tavirone
