#pragma once
// Sevens' dialogs in the shared frames: the single-play rules and speed, a room's rules, the records, and the
// round table.

#include <string>

#include "core/online/online_dialogs.h"
#include "core/versus/rule_dialogs.h"
#include "core/versus/versus_dialogs.h"
#include "games/sevens/save_data.h"

namespace Tavirone::Sevens {

class PlayersManager;
class GameInfoComponent;

// The seat count and the five rule switches, as both rule dialogs show them.
struct RuleSwitches {
    ButtonSwitch *playerNumSwitch = nullptr, *roundNumSwitch = nullptr, *passLimitSwitch = nullptr,
                 *userJokerSwitch = nullptr, *akSequenceSwitch = nullptr, *akRestrictionSwitch = nullptr;
    // The switches of the scene, named with `prefix` ("online" for the room-creation dialog's copy).
    void Add(Engine::Scene& scene, const std::string& prefix);
    void Show(const Rules& rules) const;
    Rules Read() const;
};

using SingleSettingsDialog = RuleSettingsDialog<SaveData, RuleSwitches, DefaultGameSpeed>;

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
  protected:
    void CreateProcess() override;
};

}  // namespace Tavirone::Sevens
