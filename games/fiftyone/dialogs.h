#pragma once
// Fifty-one's dialogs in the shared frames: the single-play settings (seats, rounds and the computer's speed),
// the records, and the round table of each seat's points.

#include "core/versus/versus_dialogs.h"
#include "core/widgets/button_switch.h"
#include "games/fiftyone/save_data.h"

namespace Tavirone::Fiftyone {

class PlayersManager;
class GameInfoComponent;

class SingleSettingsDialog : public VersusSettingsDialog<SaveData> {
  public:
    ButtonSwitch *playerNumSwitch = nullptr, *roundNumSwitch = nullptr;

    void ReflectSettings() override;

  protected:
    void ShowSaved() override;
    void ShowDefaults() override;

  private:
    void Show(int playerNum, int roundNum, int speed);
};

class RecordDialog : public RecordDialogBase<SaveData> {
  public:
    void ReflectRecord() override;
};

// One row a seat, in seat order: its name, the round's points and the game's total.
using ProcessDialog = SeatPointsProcessDialog<PlayersManager, GameInfoComponent>;

}  // namespace Tavirone::Fiftyone
