#pragma once
// The seats' side of the turn contract: the flow calls Select1Begin once when a choice starts and Select1Do every
// frame until it answers 1 with the choice in its record (again after a release); when an exchange left the hand
// of one suit, Select2Begin and then Select2Do every frame until it answers 1 stop, 2 call or 3 play on. A
// computer seat waits its think time and then asks its mind. The human seat that the scene adds derives from
// CommonPlayer and picks its exchange with an ExchangePicker.

#include <functional>
#include <optional>
#include <string>

#include "core/versus/seats.h"
#include "games/fiftyone/ai.h"
#include "games/fiftyone/table.h"

namespace Tavirone::Fiftyone {

class CommonPlayer : public PlayerBase {
  public:
    CommonPlayer(const Table& table, int uid, std::string name = {})
        : PlayerBase(uid, std::move(name)), _table(table) {}

    virtual void Select1Begin() = 0;
    // 1 once the choice is in `action`, 0 while deciding.
    virtual int Select1Do(ActionSelect& action) = 0;
    virtual void Select2Begin() = 0;
    // 0 while deciding, then the answer: 1 stop, 2 call, 3 play on.
    virtual int Select2Do() = 0;

  protected:
    const Table& _table;
};

class ComPlayer : public CommonPlayer {
  public:
    // `now` is the frame clock in seconds; `gameSpeed` the saved speed that sets the think time of a choice.
    ComPlayer(const Table& table, int uid, int aiType, int aiLevel, std::function<double()> now,
              std::function<int()> gameSpeed, std::string name = {});

    int AIType() const { return _ai.AIType(); }
    int AILevel() const { return _aiLevel; }
    const AIBase& AI() const { return _ai; }

    void Select1Begin() override;
    int Select1Do(ActionSelect& action) override;
    void Select2Begin() override;
    int Select2Do() override;

  private:
    void BeginWait(float seconds);
    bool IsWaiting() const { return _now() - _selectStartTime <= _waitSecond; }

    AIBase _ai;
    int _aiLevel;
    std::function<double()> _now;
    std::function<int()> _gameSpeed;
    double _selectStartTime = 0;
    float _waitSecond = 0;
};

// The human's exchange by taps: one hand card and one field card, in either order; the exchange is made on the
// second pick. Tapping the selected card again deselects it, tapping another card of the same row moves the
// selection there.
class ExchangePicker {
  public:
    void Reset() { _selectedHand = _selectedField = -1; }
    int SelectedHand() const { return _selectedHand; }
    int SelectedField() const { return _selectedField; }

    // A touch began over hand card `handIndex` and/or field card `fieldIndex` (-1 for none); the hand is looked
    // at first. The change, once both are picked.
    std::optional<ActionSelect> Push(int handIndex, int fieldIndex);

  private:
    int _selectedHand = -1;
    int _selectedField = -1;
};

}  // namespace Tavirone::Fiftyone
