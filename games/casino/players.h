#pragma once
// The seats' side of the turn: the flow calls SelectBegin once, SelectDo every frame until it answers 1 with the
// move in its record, then SelectEnd. A computer seat waits its think time and then asks its mind once; the human
// seat that the scene adds derives from it.

#include <functional>
#include <string>

#include "core/versus/seats.h"
#include "games/casino/ai.h"
#include "games/casino/table.h"

namespace Tavirone::Casino {

// A seat as the table and the screen see it (kind, name, screen place: PlayerBase) and as the flow drives it.
class CommonPlayer : public PlayerBase {
  public:
    CommonPlayer(const Table& table, int uid, std::string name) : PlayerBase(uid, std::move(name)), _table(table) {}

    virtual void SelectBegin() = 0;
    // 1 once the move is decided, in `action`; 0 while the seat is still choosing.
    virtual int SelectDo(ActionSelect& action) = 0;
    virtual void SelectEnd() = 0;

  protected:
    const Table& _table;
};

class ComPlayer : public CommonPlayer {
  public:
    // `now` is the frame clock in seconds; `gameSpeed` the saved speed that sets the think time.
    ComPlayer(const Table& table, int uid, std::string name, int aiType, int aiLevel, Engine::Random& rng,
              std::function<double()> now, std::function<int()> gameSpeed);

    int AIType() const { return _aiType; }
    int AILevel() const { return _aiLevel; }

    void SelectBegin() override { _seat.SelectBegin(_now(), _gameSpeed()); }
    int SelectDo(ActionSelect& action) override { return _seat.SelectDo(_now(), _table, _rng, action); }
    void SelectEnd() override {}

  private:
    std::function<double()> _now;
    int _aiType;
    int _aiLevel;
    ComSeat _seat;
    Engine::Random& _rng;
    std::function<int()> _gameSpeed;
};

}  // namespace Tavirone::Casino
