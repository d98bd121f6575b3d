#pragma once
// Hearts' three dialogs in the shared frames: the single-play rules and speed, the records, and the round table.

#include "core/versus/versus_dialogs.h"
#include "games/hearts/save_data.h"

namespace Tavirone::Hearts {

class PlayersManager;
class GameInfoComponent;

class SingleSettingsDialog : public VersusSettingsDialog<SaveData> {
  public:
    ButtonSwitch *limitSwitch = nullptr, *shootTheMoonSwitch = nullptr, *club2Switch = nullptr,
                 *changeWaySwitch = nullptr;

    void Open() override;
    void ReflectSettings() override;

  protected:
    void ShowDefaults() override;

  private:
    void Show(int speed, const Rules& rules);
};

class RecordDialog : public RecordDialogBase<SaveData> {
  public:
    void ReflectRecord() override;
    void ResetRecord() override { _saveData->ResetRecord(); }
};

class ProcessDialog : public VersusProcessDialog {
  public:
    ProcessDialog() { _leaveRoomClicks = false; }
    void Start() override;

  protected:
    void CreateProcess() override;

  private:
    PlayersManager* _pm = nullptr;
    GameInfoComponent* _gi = nullptr;
};

}  // namespace Tavirone::Hearts
