#pragma once
// Casino's dialogs in the shared frames: the single-play settings (the matches to win, the opponent and the
// computer's speed), the records of games, matches and rounds, and the result table after each round.

#include "core/versus/match_settings.h"
#include "core/versus/versus_dialogs.h"
#include "games/casino/save_data.h"

namespace Tavirone::Casino {

class PlayersManager;
class GameInfoComponent;

using SingleSettingsDialog = MatchSettingsDialog<SaveData, &SaveData::ComSettings, SaveData::ComSettingsDefault>;

class RecordDialog : public RecordDialogBase<SaveData> {
  public:
    void ReflectRecord() override;
};

// One row a seat: its name, its match total with the round's share, and its matches won; the title names the
// match and the round while the game goes on, and the message a match decided.
class ProcessDialog : public SeatsProcessDialog<PlayersManager, GameInfoComponent> {
  protected:
    void CreateProcess() override;
};

}  // namespace Tavirone::Casino
