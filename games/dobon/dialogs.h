#pragma once
// Dobon's dialogs in the shared frames: the single-play settings (seats, rounds, the automatic last-card call and
// the computer's speed), the records, the round table, and the suit to follow after the human's 8.

#include "core/dialogs/dialog_base.h"
#include "core/versus/versus_dialogs.h"
#include "core/widgets/button_switch.h"
#include "games/dobon/save_data.h"

namespace Tavirone::Dobon {

class PlayersManager;
class GameInfoComponent;

class SingleSettingsDialog : public VersusSettingsDialog<SaveData> {
  public:
    ButtonSwitch *playerNumSwitch = nullptr, *roundNumSwitch = nullptr, *autoDeclareSwitch = nullptr;

    void ReflectSettings() override;

  protected:
    void ShowSaved() override;
    void ShowDefaults() override;

  private:
    void Show(int playerNum, int roundNum, bool isAutoDeclare, int speed);
};

class RecordDialog : public RecordDialogBase<SaveData> {
  public:
    void ReflectRecord() override;
};

// One row a seat, in seat order: its name, the round's points and the game's total.
using ProcessDialog = SeatPointsProcessDialog<PlayersManager, GameInfoComponent>;

// Four suit buttons; the chosen suit goes to the table info and raises its flag.
class SelectSuitDialog : public DialogBase {
  public:
    SelectSuitDialog() : DialogBase("selectSuitDialog") {}
    void Start() override;
    void Open() override;
    void OnClickSelectSuit(Suit suit);

  protected:
    void SetUp() override;

  private:
    GameInfoComponent* _gi = nullptr;
};

}  // namespace Tavirone::Dobon
