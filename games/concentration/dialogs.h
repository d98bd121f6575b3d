#pragma once
// Concentration's dialogs in the shared frames: the single-play settings (rounds, the computer's level and speed),
// the records with a column a level, and the result table of the game round by round.

#include "core/versus/versus_dialogs.h"
#include "core/widgets/button_switch.h"
#include "games/concentration/save_data.h"

namespace Tavirone::Concentration {

class PlayersManager;
class GameInfoComponent;

class SingleSettingsDialog : public VersusSettingsDialog<SaveData> {
  public:
    ButtonSwitch *roundNumSwitch = nullptr, *gameLevelSwitch = nullptr;

    void ReflectSettings() override;

  protected:
    void ShowSaved() override;
    void ShowDefaults() override;

  private:
    void Show(int roundNum, int level, int speed);
};

class RecordDialog : public RecordDialogBase<SaveData> {
  public:
    void ReflectRecord() override;
};

// A row a round with each seat's cards, the winner's marked, and the rounds won below.
class ProcessDialog : public SeatsProcessDialog<PlayersManager, GameInfoComponent> {
  protected:
    void CreateProcess() override;
};

}  // namespace Tavirone::Concentration
