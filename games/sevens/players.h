#pragma once
// The seats' side of the turn contract: the flow calls SelectBegin once, SelectDo every frame until it answers 1
// with the decision in its record, then SelectEnd. A computer seat thinks for the time the game speed gives and
// then asks its mind; the human and remote seats derive from it, so that the computer can play for them at any
// turn.

#include <functional>
#include <optional>
#include <string>

#include "core/versus/online_seat.h"
#include "core/versus/seats.h"
#include "games/sevens/ai.h"
#include "games/sevens/events.h"
#include "games/sevens/table.h"

namespace Tavirone::Sevens {

// A seat as the table and the screen see it (kind, name, screen place: PlayerBase) and as the flow drives it.
class CommonPlayer : public PlayerBase {
  public:
    CommonPlayer(const Table& table, int uid, std::string name = {})
        : PlayerBase(uid, std::move(name)), _table(table) {}

    virtual void SelectBegin() = 0;
    // 1 once the card or the pass is decided, in `action`.
    virtual int SelectDo(ActionSelect& action) = 0;
    virtual void SelectEnd() = 0;

  protected:
    const Table& _table;
};

// What the seats of an online table ask of the room around them, beside the shared services; absent in single play
// and in the simulation of the rules, where every seat is decided where it sits.
class OnlineSeats : public virtual OnlineSeatServices {
  public:
    // What arrived for a seat played elsewhere, checked against the table (nothing yet, or nothing that fits).
    virtual std::optional<ActionSelect> TakeSelect(int uid) = 0;
    // A decision made here goes to the other devices.
    virtual void SendSelect(int uid, const ActionSelect& action) = 0;
};

class ComPlayer : public CommonPlayer {
  public:
    static constexpr int AltComType = 0;  // the mind of a human or remote seat
    static constexpr int AltComLevel = 0;

    // `now` is the frame clock in seconds; `thinkSeconds` the wait of each turn (ThinkingSeconds of the speed).
    ComPlayer(const Table& table, int uid, int aiType, int aiLevel, std::function<double()> now,
              std::function<float()> thinkSeconds, Engine::Random& rng, std::string name = {},
              OnlineSeats* online = nullptr);

    int AIType() const { return _aiType; }
    int AILevel() const { return _aiLevel; }

    void SelectBegin() override;
    int SelectDo(ActionSelect& action) override;
    void SelectEnd() override {}

  protected:
    // Online: the room this seat plays in; null in single play.
    OnlineSeats* _online;
    // The brain's decision, sent to the others online.
    ActionSelect Decide();

  private:
    int _aiType;
    int _aiLevel;
    AIBase _ai;
    std::function<double()> _now;
    std::function<float()> _thinkSeconds;
    Engine::Random& _rng;
    double _selectStartTime = 0;
    float _waitSecond = 0;
};

// Online, every seat that is not this device's human: a player elsewhere, or a computer seat. It plays what
// arrived for it; where this device decides it (the master's computer seats and the seats of players who left)
// and nothing has arrived, its brain decides and the decision is sent.
class NetPlayer : public ComPlayer {
  public:
    using ComPlayer::ComPlayer;
    int SelectDo(ActionSelect& action) override;
};

}  // namespace Tavirone::Sevens
