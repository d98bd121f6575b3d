#pragma once
// Gin Rummy's dialogs in the shared frames: the single-play settings (matches to win, the opponent, the
// computer's speed), the records of games, matches, rounds and gins, and the result table after every round.

#include "core/versus/match_settings.h"
#include "core/versus/versus_dialogs.h"
#include "games/ginrummy/save_data.h"

namespace Tavirone::GinRummy {

class PlayersManager;
class GameInfoComponent;

using SingleSettingsDialog = MatchSettingsDialog<SaveData, &SaveData::ComUid, SaveData::ComUidDefault>;

class RecordDialog : public RecordDialogBase<SaveData> {
  public:
    void ReflectRecord() override;
};

// One row a seat: its name, its match total with this round's points, its matches won; the title names the
// match and the round, the message the match's or the game's winner.
class ProcessDialog : public SeatsProcessDialog<PlayersManager, GameInfoComponent> {
  protected:
    void CreateProcess() override;
};

}  // namespace Tavirone::GinRummy
