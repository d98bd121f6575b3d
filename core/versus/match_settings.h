#pragma once
// The single-play settings of a game of matches against one opponent of the player's choosing (Gin Rummy,
// Casino): the matches to win ("winConditionSwitch", one button a value of the game's list), the opponent
// ("comLevelSwitch", one button a choice, the last one random) and the computer's speed. The save data names
// its fields MatchNum and GameSpeed, and its list and defaults MatchNumList, MatchNumDefault, GameSpeedDefault;
// `Opponent` is its field of the opponent choice and `OpponentDefault` that field's default.

#include <algorithm>

#include "core/versus/versus_dialogs.h"
#include "core/widgets/button_switch.h"

namespace Tavirone {

template <class T, int T::*Opponent, int OpponentDefault>
class MatchSettingsDialog : public VersusSettingsDialog<T> {
  public:
    static constexpr int MinSpeed = 1, MaxSpeed = 9;

    ButtonSwitch *winConditionSwitch = nullptr, *comLevelSwitch = nullptr;

    void ReflectSettings() override {
        T& s = *this->_saveData;
        s.GameSpeed = std::clamp(this->Speed(), MinSpeed, MaxSpeed);
        s.MatchNum = ReadListValue(*winConditionSwitch, T::MatchNumList);
        s.*Opponent = std::max(comLevelSwitch->SelectedIndex(), 0);
        s.Save();
    }

  protected:
    // A stored value the switches cannot show opens on their first button; the switch alone decides that.
    void ShowSaved() override {
        const T& s = *this->_saveData;
        Show(s.MatchNum, s.*Opponent, s.GameSpeed);
    }
    void ShowDefaults() override { Show(T::MatchNumDefault, OpponentDefault, T::GameSpeedDefault); }

  private:
    void Show(int matchNum, int opponent, int speed) {
        this->SetSpeed(speed);
        ShowListValue(*winConditionSwitch, T::MatchNumList, matchNum);
        comLevelSwitch->Change(opponent);
    }
};

}  // namespace Tavirone
