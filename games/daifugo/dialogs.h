#pragma once
// Daifugo's dialogs: the single-play rules, the room's rules, the records, and the result after each round.

#include <array>

#include "core/online/online_dialogs.h"
#include "core/versus/versus_dialogs.h"
#include "games/daifugo/save_data.h"

namespace Tavirone::Daifugo {

class PlayersManager;
class GameInfoComponent;

// The seat count and the rule switches, as both settings dialogs show them.
struct RuleSwitches {
    static constexpr std::array<int, 4> RoundList{3, 5, 7, 10};
    static constexpr std::array<int, 3> TieDownCountList{2, 3, -1};

    ButtonSwitch *playerNumSwitch = nullptr, *roundNumSwitch = nullptr, *tieDownCountSwitch = nullptr,
                 *eightCutSwitch = nullptr, *elevenBackSwitch = nullptr, *miyakoochiSwitch = nullptr,
                 *spade3Switch = nullptr;

    // Adds the switches to the scene, named with the prefix.
    void Add(Engine::Scene& scene, const std::string& prefix);
    void Show(int players, const Rules& rules) const;
    // The seat count and the rules chosen, the three foul rules on.
    int Players() const;
    Rules Read() const;
};

class SingleSettingsDialog : public VersusSettingsDialog<SaveData> {
  public:
    RuleSwitches rules;

    void ReflectSettings() override;

  protected:
    void ShowSaved() override;
    void ShowDefaults() override;
};

// The room about to be made: the seat count and the rules, always from the defaults, never saved.
class OnlineSettingsDialog : public OnlineSettingsDialogBase {
  public:
    RuleSwitches rules;

    void Start() override;
    void OnClickSettingsFinished() override;
    void OnClickInitializeSettingsButton() override;

  protected:
    void ShowRules() override;

  private:
    void ShowDefaults();
    PlayersManager* _pm = nullptr;
    GameInfoComponent* _gi = nullptr;
};

class RecordDialog : public RecordDialogBase<SaveData> {
  public:
    void ReflectRecord() override;
};

class ProcessDialog : public SeatsProcessDialog<PlayersManager, GameInfoComponent> {
  protected:
    void CreateProcess() override;
};

}  // namespace Tavirone::Daifugo
