/*
 * Runs a computer seat's choices and turns the human's taps into an exchange. Each Begin method
 * stamps the clock and sets a wait length, and the matching Do method answers 0 until that wait
 * has passed, then asks the AI. Begin must therefore come before Do, or the wait is measured from
 * an older start.
 */
#include "games/fiftyone/players.h"

namespace Tavirone::Fiftyone {

ComPlayer::ComPlayer(const Table& table, int uid, int aiType, int aiLevel, std::function<double()> now,
                     std::function<int()> gameSpeed, std::string name)
    : CommonPlayer(table, uid, std::move(name)),
      _ai(table, uid, aiType),
      _aiLevel(aiLevel),
      _now(std::move(now)),
      _gameSpeed(std::move(gameSpeed)) {
    Type = PlayerCategory::Com;
}

void ComPlayer::BeginWait(float seconds) {
    _selectStartTime = _now();
    _waitSecond = seconds;
}

void ComPlayer::Select1Begin() {
    BeginWait(ThinkingSeconds(SelectThinkTable, _gameSpeed()));
}

int ComPlayer::Select1Do(ActionSelect& action) {
    if (IsWaiting()) return 0;
    action = _ai.Select1();
    return 1;
}

void ComPlayer::Select2Begin() {
    BeginWait(DeclareThinkSeconds);
}

int ComPlayer::Select2Do() {
    if (IsWaiting()) return 0;
    return static_cast<int>(_ai.Select2());
}

std::optional<ActionSelect> ExchangePicker::Push(int handIndex, int fieldIndex) {
    auto change = [](int send, int get) {
        ActionSelect a;
        a.Action = ActionType::Change;
        a.SendCardIndex = send;
        a.GetCardIndex = get;
        return a;
    };
    // Push(2, -1) stores hand card 2 and returns nothing; Push(-1, 4) then returns a Change with
    // send 2 and get 4 and clears both picks.
    if (handIndex >= 0) {
        if (_selectedField >= 0) {
            const ActionSelect a = change(handIndex, _selectedField);
            Reset();
            return a;
        }
        _selectedHand = _selectedHand == handIndex ? -1 : handIndex;
        _selectedField = -1;
    }
    // This runs after the hand branch, so one push carrying both indices completes the exchange at
    // once, unless it has just deselected the hand card.
    if (fieldIndex >= 0) {
        if (_selectedHand >= 0) {
            const ActionSelect a = change(_selectedHand, fieldIndex);
            Reset();
            return a;
        }
        _selectedField = _selectedField == fieldIndex ? -1 : fieldIndex;
        _selectedHand = -1;
    }
    return std::nullopt;
}

}  // namespace Tavirone::Fiftyone
