#pragma once
// Speed's dialogs in the shared frames: the settings (the computer's level and the rounds; no speed, the game runs
// in real time), the records with a column a level, and the result table round by round.

#include "core/versus/versus_dialogs.h"
#include "core/widgets/button_switch.h"
#include "games/speed/save_data.h"

namespace Tavirone::Speed {

class PlayersManager;
class GameInfo;

class SingleSettingsDialog : public VersusSettingsDialog<SaveData> {
  public:
    SingleSettingsDialog() : VersusSettingsDialog(Slider::None) {}
    ButtonSwitch *gameLevelSwitch = nullptr, *roundNumSwitch = nullptr;

    void ReflectSettings() override;

  protected:
    void ShowSaved() override;
    void ShowDefaults() override;

  private:
    void Show(int level, int roundNum);
};

class RecordDialog : public RecordDialogBase<SaveData> {
  public:
    void ReflectRecord() override;
};

// Ten rows "Round r" with the round's result for each seat, the rounds won, and at the game's end who won it.
class ProcessDialog : public SeatsProcessDialog<PlayersManager, GameInfo> {
  protected:
    void CreateProcess() override;
};

}  // namespace Tavirone::Speed
