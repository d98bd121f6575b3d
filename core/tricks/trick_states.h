#pragma once
// The states of the trick loop, as Hearts, Spades and Napoleon play it on the table:
//
//     Select       the turn seat decides (a human taps, a computer thinks, a remote seat's play arrives); the game
//                  applies the card and sends it flying; once it has landed, TurnManager, or after the trick's
//                  last card the pause before judging and then Judge
//     TurnManager  the next seat's turn is shown; Select
//     Judge        the taker is named and shown; after the judging pause the trick is gathered, and once it has
//                  landed the taker leads (Select), or after the round's last trick a pause and the round's end
//
// The game holds one and binds it; what a seat decides, what a play does on the table and on the screen, who takes
// a trick and where the cards go are the game's, given as the operations listed in TrickGame.

#include <concepts>
#include <optional>

#include "core/cards/card_types.h"
#include "engine/app.h"

namespace Tavirone::Tricks {

// The pauses, in seconds: after a trick's last card has landed (before the taker is named), while the named trick
// lies on the table, and after the round's last trick has been gathered.
struct TrickPauses {
    float beforeJudge = 0;
    double judge = 0;
    float afterRound = 0;
};

template <class G>
concept TrickGame = requires(G g, int seat, CardID card) {
    // The seat whose turn it is, once the table state is read.
    { g.TrickTurnSeat() } -> std::same_as<int>;
    g.TrickSelectBegin(seat);
    // The seat's card once it has decided; nothing while it has not.
    { g.TrickSelectDo(seat) } -> std::same_as<std::optional<CardID>>;
    g.TrickSelectEnd(seat);
    // The game still has its seats (a game ended from outside has none left to tell).
    { g.HasSeat(seat) } -> std::same_as<bool>;
    // Applies the play to the table and shows it; false (nothing changed) when the table refuses it.
    { g.ApplyTrickPlay(seat, card) } -> std::same_as<bool>;
    { g.IsTrickComplete() } -> std::same_as<bool>;
    g.ShowTurn(seat);
    // Names and shows the taker of the complete trick.
    { g.JudgeTrick() } -> std::same_as<int>;
    // The judged trick goes to its taker's pile.
    g.GatherTrick();
    { g.IsRoundOver() } -> std::same_as<bool>;
};

template <class Manager, class States>
class TrickStates {
  public:
    TrickStates(Manager& manager, TrickPauses pauses, States roundEnd)
        : _m(manager), _pauses(pauses), _roundEnd(roundEnd) {}

    template <class Machine>
    void Bind(Machine& fsm) {
        static_assert(TrickGame<Manager>);
        fsm.State(States::Select)
            .Enter(std::function<void()>([this] { Select_Enter(); }))
            .Update(std::function<void()>([this] { Select_Update(); }))
            .Exit(std::function<void()>([this] { Select_Exit(); }));
        fsm.State(States::TurnManager)
            .Enter(std::function<void()>([this] { _m.ShowTurn(_m.TrickTurnSeat()); }))
            .Update(std::function<void()>([this] { _m.ChangeState(States::Select); }));
        fsm.State(States::Judge)
            .Enter(std::function<void()>([this] { Judge_Enter(); }))
            .Update(std::function<void()>([this] { Judge_Update(); }));
    }

    // The seat deciding in Select; -1 outside it.
    int SelectingSeat() const { return _selectUid; }

  private:
    void Select_Enter() {
        _selectUid = _m.TrickTurnSeat();
        _m.TrickSelectBegin(_selectUid);
    }
    void Select_Update() {
        const auto card = _m.TrickSelectDo(_selectUid);
        if (!card || !_m.ApplyTrickPlay(_selectUid, *card)) return;
        if (_m.IsTrickComplete())
            _m.GoToCardAnimThenWait(States::Judge, _pauses.beforeJudge);
        else
            _m.GoToCardAnimState(States::TurnManager);
    }
    void Select_Exit() {
        if (_selectUid >= 0 && _m.HasSeat(_selectUid)) _m.TrickSelectEnd(_selectUid);
        _selectUid = -1;
    }
    void Judge_Enter() {
        _m.JudgeTrick();
        _judgeBegan = _m.GetApp().Time();
    }
    void Judge_Update() {
        if (_m.GetApp().Time() - _judgeBegan <= _pauses.judge) return;
        _m.GatherTrick();
        if (_m.IsRoundOver())
            _m.GoToCardAnimThenWait(_roundEnd, _pauses.afterRound);
        else
            _m.GoToCardAnimState(States::Select);
    }

    Manager& _m;
    TrickPauses _pauses;
    States _roundEnd;
    int _selectUid = -1;
    double _judgeBegan = 0;
};

}  // namespace Tavirone::Tricks
