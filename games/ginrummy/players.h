#pragma once
// The seats' side of the turn contract: the flow calls a phase's Begin once, its Do every frame until it answers 1
// with the decision in its record, then its End. A computer seat thinks for the time the game speed gives, read
// afresh at every phase, and then asks its mind. The human seat that the scene adds derives from it, and owns a
// mind too, which only keeps count of the discards.

#include <functional>
#include <string>

#include "core/versus/seats.h"
#include "games/ginrummy/ai.h"

namespace Tavirone::GinRummy {

class ComPlayer : public PlayerBase {
  public:
    static constexpr int AltComType = 0;  // the mind of the human seat
    static constexpr int AltComLevel = 0;

    // `now` is the frame clock in seconds; `gameSpeed` the saved speed, read at each phase start.
    ComPlayer(const Table& table, int uid, int aiType, int aiLevel, Engine::Random& rng, std::function<double()> now,
              std::function<int()> gameSpeed, std::string name = {}, int comUid = 0);

    int AIType() const { return static_cast<int>(_ai.Type()); }
    int AILevel() const { return _aiLevel; }
    AIBase& AI() { return _ai; }

    void BeginRound() override { _ai.BeginRound(); }
    void RecordDiscard(CardID card) { _ai.RecordDiscard(card); }

    virtual void DrawCardBegin();
    virtual int DrawCardDo(ActionDrawCard& action);
    virtual void DrawCardEnd() {}
    virtual void SelectBegin();
    virtual int SelectDo(ActionSelect& action);
    virtual void SelectEnd() {}

  private:
    bool Thought() const;

    int _aiLevel;
    AIBase _ai;
    std::function<double()> _now;
    std::function<int()> _gameSpeed;
    double _thinkStart = 0;
    float _thinkSeconds = 0;
};

}  // namespace Tavirone::GinRummy
