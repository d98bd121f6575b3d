#pragma once
// Seven Bridge's dialogs in the shared frames: the single-play rules, matches and speed, a room's rules, the
// records, and the score table after every round.

#include <array>
#include <string>

#include "core/online/online_dialogs.h"
#include "core/versus/rule_dialogs.h"
#include "core/versus/versus_dialogs.h"
#include "games/sevenbridge/save_data.h"

namespace Tavirone::SevenBridge {

class PlayersManager;
class GameInfoComponent;

inline constexpr std::array<int, 3> PlayerNumList{2, 3, 4};
inline constexpr std::array<int, 5> MatchNumList{1, 2, 3, 4, 5};  // the match switch: button i wins at i + 1

// The seat count and the four rule switches, as both rule dialogs show them.
struct RuleSwitches {
    ButtonSwitch *playerNumSwitch = nullptr, *goalByDiscardSwitch = nullptr, *jokerSwitch = nullptr,
                 *restrictPongChowSwitch = nullptr, *allowMeldSwitch = nullptr;
    // The switches of the scene, named with `prefix` ("online" for the room-creation dialog's copy).
    void Add(Engine::Scene& scene, const std::string& prefix);
    void Show(const Rules& rules) const;
    // The rules shown; the match count stays as in `base`, or as in the defaults.
    Rules Read(Rules base) const;
    Rules Read() const { return Read(SaveData::DefaultRules()); }
};

class SingleSettingsDialog : public VersusSettingsDialog<SaveData> {
  public:
    RuleSwitches rules;
    ButtonSwitch* winNumSwitch = nullptr;
    void ReflectSettings() override;

  protected:
    void ShowSaved() override;
    void ShowDefaults() override;
};

// The rules of a room about to be made. A room plays one match.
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

}  // namespace Tavirone::SevenBridge
