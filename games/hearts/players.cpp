#include "games/hearts/players.h"

namespace Tavirone::Hearts {

ComPlayer::ComPlayer(const Table& table, int uid, int aiType, int aiLevel, std::function<double()> now,
                     std::function<float()> thinkSeconds, std::string name)
    : CommonPlayer(table, uid, std::move(name)),
      _aiType(aiType),
      _aiLevel(aiLevel),
      _ai(table, uid, aiType),
      _now(std::move(now)),
      _thinkSeconds(std::move(thinkSeconds)) {}

int ComPlayer::ChangeCardsDo() {
    ChangeAction.Action = ActionSelect::ActionType::Lead;
    ChangeAction.ChangeCards = _ai.ChangeCards();
    return 1;
}

void ComPlayer::SelectBegin() {
    _selectStartTime = _now();
    _waitSecond = _thinkSeconds();
}

int ComPlayer::SelectDo(ActionSelect& action) {
    if (_now() - _selectStartTime <= _waitSecond) return 0;
    action.Action = ActionSelect::ActionType::Lead;
    action.TargetCard = _ai.Select();
    return 1;
}

}  // namespace Tavirone::Hearts
