#pragma once
// The seats' side of the turn contract. In a turn the flow calls SelectBegin once, SelectDo every frame until it
// answers 1 with the decision in its record, then SelectEnd; after a discard it asks every other seat the same
// way with PongChowBegin, PongChowDo and PongChowEnd. A computer seat thinks for the time the game speed gives and
// then asks its mind; the human and remote seats derive from it, so that the computer can play for them at any
// moment.

#include <functional>
#include <optional>
#include <string>

#include "core/versus/online_seat.h"
#include "core/versus/seats.h"
#include "games/sevenbridge/ai.h"
#include "games/sevenbridge/table.h"

namespace Tavirone::SevenBridge {

class CommonPlayer : public PlayerBase {
  public:
    CommonPlayer(const Table& table, int uid, std::string name = {})
        : PlayerBase(uid, std::move(name)), _table(table) {}

    virtual void SelectBegin() = 0;
    // 1 once the turn's step is decided, in `action`.
    virtual int SelectDo(ActionSelect& action) = 0;
    virtual void SelectEnd() {}
    virtual void PongChowBegin() = 0;
    // 1 once the answer to the claim question is decided, in `action`.
    virtual int PongChowDo(ActionPongChow& action) = 0;
    virtual void PongChowEnd() {}
    // A card became visible to all (false) or went back into the pool (true).
    virtual void RecordRemain(CardID card, bool isRemain) = 0;

  protected:
    const Table& _table;
};

// What the seats of an online table ask of the room around them beside the shared services; absent in single play.
class OnlineSeats : public virtual OnlineSeatServices {
  public:
    // What arrived for a seat played elsewhere, checked against the table (nothing yet, or nothing that fits).
    virtual std::optional<ActionSelect> TakeSelect(int uid) = 0;
    virtual std::optional<ActionPongChow> TakePongChow(int uid) = 0;
    // A decision made here goes to the other devices.
    virtual void SendSelect(int uid, const ActionSelect& action) = 0;
    virtual void SendPongChow(int uid, const ActionPongChow& action) = 0;
};

class ComPlayer : public CommonPlayer {
  public:
    // `now` is the frame clock in seconds; `thinkSeconds` the wait of each decision (the game speed's).
    ComPlayer(const Table& table, int uid, int aiType, int aiLevel, std::function<double()> now,
              std::function<float()> thinkSeconds, Engine::Random& rng, std::string name = {},
              OnlineSeats* online = nullptr);

    int AIType() const { return _aiType; }
    int AILevel() const { return _aiLevel; }

    void BeginRound() override { _ai.BeginRound(); }
    void SelectBegin() override;
    int SelectDo(ActionSelect& action) override;
    void PongChowBegin() override;
    int PongChowDo(ActionPongChow& action) override;
    void RecordRemain(CardID card, bool isRemain) override { _ai.RecordRemain(card, isRemain); }

  protected:
    OnlineSeats* _online;
    // The mind's decisions, sent to the others online.
    ActionSelect DecideSelect();
    ActionPongChow DecidePongChow();
    bool IsThought() const { return _now() - _startTime > _waitSecond; }

  private:
    int _aiType;
    int _aiLevel;
    AIBase _ai;
    std::function<double()> _now;
    std::function<float()> _thinkSeconds;
    double _startTime = 0;
    float _waitSecond = 0;
};

// Online, every seat that is not this device's human: it plays what arrived for it; where this device decides it
// (the master's computer seats and the seats of players who left) and nothing has arrived, its mind decides and
// the decision is sent.
class NetPlayer : public ComPlayer {
  public:
    using ComPlayer::ComPlayer;
    int SelectDo(ActionSelect& action) override;
    int PongChowDo(ActionPongChow& action) override;
};

}  // namespace Tavirone::SevenBridge
