#pragma once
// Spades' dialogs in the shared frames: the computer's speed before a game, the records, and the score sheet of
// the two partnerships after every round.

#include "core/versus/versus_dialogs.h"
#include "games/spades/save_data.h"

namespace Tavirone::Spades {

class PlayersManager;
class GameInfoComponent;

class SingleSettingsDialog : public VersusSettingsDialog<SaveData> {
  public:
    void ReflectSettings() override;

  protected:
    void ShowSaved() override;
    void ShowDefaults() override { SetSpeed(DefaultGameSpeed); }
};

class RecordDialog : public RecordDialogBase<SaveData> {
  public:
    void ReflectRecord() override;
};

// The sheet: a header of both partnerships' names, then one row a line of the round's scoring, then the totals
// after the previous round and after this one.
class ProcessDialog : public SeatsProcessDialog<PlayersManager, GameInfoComponent> {
  protected:
    void CreateProcess() override;
};

}  // namespace Tavirone::Spades
