#pragma once
// The seats' side of the turn contract: the flow calls a phase's Begin once, its Do every frame until it answers
// non-zero with the decision in its record, then its End. A computer seat thinks for the time the game speed
// gives and then asks its mind; the human and remote seats that the scene adds derive from it, so that the
// computer can play for them at any turn.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/versus/online_seat.h"
#include "core/versus/seats.h"
#include "games/hearts/ai.h"
#include "games/hearts/events.h"
#include "games/hearts/table.h"

namespace Tavirone::Hearts {

// One decision of a seat: the card to play, or the three to pass.
struct ActionSelect {
    enum class ActionType { Lead = 0 };
    ActionType Action = ActionType::Lead;
    CardID TargetCard = CardID::SA;
    Hand ChangeCards;
};

// A seat as the table and the screen see it (kind, name, screen place: PlayerBase) and as the flow drives it.
class CommonPlayer : public PlayerBase {
  public:
    CommonPlayer(const Table& table, int uid, std::string name = {})
        : PlayerBase(uid, std::move(name)), _table(table) {}

    ActionSelect ChangeAction;

    virtual void ChangeCardsBegin() = 0;
    // 1 once the pass is decided, in ChangeAction.
    virtual int ChangeCardsDo() = 0;
    virtual void ChangeCardsEnd() = 0;
    virtual void SelectBegin() = 0;
    // 1 once the play is decided, in `action`.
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
    virtual std::optional<PassMove> TakePass(int uid) = 0;
    virtual std::optional<PlayMove> TakePlay(int uid) = 0;
    // A play decided here goes to the other devices; the passes go out from the flow, all seats at once.
    virtual void SendPlay(int uid, CardID card) = 0;
};

class ComPlayer : public CommonPlayer {
  public:
    static constexpr int AltComType = 0;  // the mind of a human or remote seat
    static constexpr int AltComLevel = 2;

    // `now` is the frame clock in seconds; `thinkSeconds` the wait of each play (ThinkingSeconds of the speed).
    ComPlayer(const Table& table, int uid, int aiType, int aiLevel, std::function<double()> now,
              std::function<float()> thinkSeconds, std::string name = {}, OnlineSeats* online = nullptr);

    int AIType() const { return _aiType; }
    int AILevel() const { return _aiLevel; }
    AIBase& AI() { return _ai; }
    const AIBase& AI() const { return _ai; }

    void BeginRound() override { _ai.BeginRound(); }
    void FirstSetAIContext() { _ai.FirstSetAIContext(); }
    void SetAIContext(int uid, CardID card) { _ai.SetAIContext(uid, card); }

    void ChangeCardsBegin() override {}
    // Decides at once: passing takes no think time.
    int ChangeCardsDo() override;
    void ChangeCardsEnd() override {}
    void SelectBegin() override;
    int SelectDo(ActionSelect& action) override;
    void SelectEnd() override {}

  protected:
    // Online: the room this seat plays in; null in single play.
    OnlineSeats* _online;
    // The brain's play, sent to the others online.
    CardID DecidePlay();

  private:
    int _aiType;
    int _aiLevel;
    AIBase _ai;
    std::function<double()> _now;
    std::function<float()> _thinkSeconds;
    double _selectStartTime = 0;
    float _waitSecond = 0;
};

// Online, every seat that is not this device's human: a player elsewhere, or a computer seat. It plays what
// arrived for it; where this device decides it (the master's computer seats and the seats of players who left)
// and nothing has arrived, its brain decides and the play is sent.
class NetPlayer : public ComPlayer {
  public:
    using ComPlayer::ComPlayer;
    int ChangeCardsDo() override;
    int SelectDo(ActionSelect& action) override;
};

}  // namespace Tavirone::Hearts
