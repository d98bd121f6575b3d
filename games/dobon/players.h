#pragma once
// The seats' side of the turn contract: the flow calls a phase's Begin once, its Do every frame until it answers
// true with the decision in its record, then its End where the phase has one. Four phases: select (a Dobon call,
// a card, every queen, or a pass), after a draw (the drawn card or a pass), the one-card declaration, and the suit
// after an 8. A computer seat waits its think time and then asks its mind; it always declares in time. The human
// seat that the scene adds derives from it.

#include <functional>
#include <string>

#include "core/versus/seats.h"
#include "games/dobon/ai.h"
#include "games/dobon/table.h"

namespace Tavirone::Dobon {

// A seat as the table and the screen see it (kind, name, screen place: PlayerBase) and as the flow drives it.
class CommonPlayer : public PlayerBase {
  public:
    CommonPlayer(const Table& table, int uid, std::string name = {})
        : PlayerBase(uid, std::move(name)), _table(table) {}

    virtual void SelectBegin() = 0;
    virtual void SelectBegin2() = 0;
    // True once the turn is decided, in `action`.
    virtual bool SelectDo(ActionSelect& action) = 0;
    virtual void SelectEnd() = 0;
    virtual void DeclareBegin() = 0;
    // True once the last card is declared; the flow's time limit ends the phase otherwise.
    virtual bool DeclareDo() = 0;
    virtual void DeterminSuitBegin() = 0;
    // True once the suit is named, in `suit`.
    virtual bool DeterminSuitDo(Suit& suit) = 0;

  protected:
    const Table& _table;
};

class ComPlayer : public CommonPlayer {
  public:
    // `now` is the frame clock in seconds; `thinkSeconds` the wait of a select phase (by the game speed).
    ComPlayer(const Table& table, int uid, int aiType, int aiLevel, Engine::Random& rng, std::function<double()> now,
              std::function<float()> thinkSeconds, std::string name = {});

    int AIType() const { return _aiType; }
    int AILevel() const { return _aiLevel; }
    AIBase& AI() { return _ai; }
    // Which begin opened the current decision: the select phase's or the after-draw choice's.
    bool IsAfterDraw() const { return _isAfterDraw; }

    void SelectBegin() override;
    void SelectBegin2() override;
    bool SelectDo(ActionSelect& action) override;
    void SelectEnd() override {}
    void DeclareBegin() override {}
    bool DeclareDo() override { return true; }
    void DeterminSuitBegin() override;
    bool DeterminSuitDo(Suit& suit) override;

  private:
    void BeginWait(float seconds);
    bool IsWaiting() const { return _now() - _phaseStart <= _wait; }

    int _aiType;
    int _aiLevel;
    AIBase _ai;
    std::function<double()> _now;
    std::function<float()> _thinkSeconds;
    double _phaseStart = 0;
    float _wait = 0;
    bool _isAfterDraw = false;
};

}  // namespace Tavirone::Dobon
