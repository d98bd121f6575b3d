#pragma once
// The seats' side of the turn contract: the flow calls a phase's Begin once, its Do every frame until it answers
// non-zero with the decision in its record, then its End. A computer seat thinks for the time the game speed
// gives and then asks its mind; the human and remote seats that the scene adds derive from it, so that the
// computer can play for them at any turn.

#include <functional>
#include <memory>
#include <string>

#include "core/versus/seats.h"
#include "games/hearts/ai.h"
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

class ComPlayer : public CommonPlayer {
  public:
    static constexpr int AltComType = 0;  // the mind of a human or remote seat
    static constexpr int AltComLevel = 2;

    // `now` is the frame clock in seconds; `thinkSeconds` the wait of each play (ThinkingSeconds of the speed).
    ComPlayer(const Table& table, int uid, int aiType, int aiLevel, std::function<double()> now,
              std::function<float()> thinkSeconds, std::string name = {});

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

  private:
    int _aiType;
    int _aiLevel;
    AIBase _ai;
    std::function<double()> _now;
    std::function<float()> _thinkSeconds;
    double _selectStartTime = 0;
    float _waitSecond = 0;
};

}  // namespace Tavirone::Hearts
