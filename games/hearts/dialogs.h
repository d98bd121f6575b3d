#pragma once
// Hearts' dialogs in the shared frames: the single-play rules and speed, a room's rules, the records, and the
// round table.

#include "core/online/online_dialogs.h"
#include "core/versus/rule_dialogs.h"
#include "core/versus/versus_dialogs.h"
#include "games/hearts/save_data.h"

namespace Tavirone::Hearts {

class PlayersManager;
class GameInfoComponent;

// The four rule switches, as both rule dialogs show them.
struct RuleSwitches {
    ButtonSwitch *limitSwitch = nullptr, *shootTheMoonSwitch = nullptr, *club2Switch = nullptr,
                 *changeWaySwitch = nullptr;
    void Show(const Rules& rules) const;
    Rules Read() const;
};

using SingleSettingsDialog = RuleSettingsDialog<SaveData, RuleSwitches, DefaultGameSpeed, MinGameSpeed, MaxGameSpeed>;

// The rules of a room about to be made.
class OnlineSettingsDialog : public RuleOnlineSettingsDialog<SaveData, RuleSwitches> {
  public:
    void Start() override;
};

class RecordDialog : public RecordDialogBase<SaveData> {
  public:
    void ReflectRecord() override;
};

class ProcessDialog : public SeatsProcessDialog<PlayersManager, GameInfoComponent> {
  public:
    ProcessDialog() { _leaveRoomClicks = false; }

  protected:
    void CreateProcess() override;
};

}  // namespace Tavirone::Hearts
