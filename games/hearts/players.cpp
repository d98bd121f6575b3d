#include "games/hearts/players.h"

namespace Tavirone::Hearts {

float ThinkSeconds(int gameSpeed) {
    static constexpr float Seconds[9] = {1.0f, 0.8f, 0.5f, 0.3f, 0.2f, 0.15f, 0.1f, 0.08f, 0.05f};
    return gameSpeed >= 1 && gameSpeed <= 9 ? Seconds[gameSpeed - 1] : 0.02f;
}

ComPlayer::ComPlayer(const Table& table, int uid, int aiType, int aiLevel, std::function<double()> now,
                     std::function<float()> thinkSeconds)
    : CommonPlayer(table, uid),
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
