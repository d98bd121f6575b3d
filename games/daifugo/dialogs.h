#pragma once
// Daifugo's three dialogs: the single-play rules, the records, and the result after each round.

#include <array>

#include "core/versus/versus_dialogs.h"
#include "games/daifugo/save_data.h"

namespace Tavirone::Daifugo {

class PlayersManager;
class GameInfoComponent;

class SingleSettingsDialog : public VersusSettingsDialog<SaveData> {
  public:
    static constexpr std::array<int, 4> RoundList{3, 5, 7, 10};
    static constexpr std::array<int, 3> TieDownCountList{2, 3, -1};

    ButtonSwitch *playerNumSwitch = nullptr, *roundNumSwitch = nullptr, *tieDownCountSwitch = nullptr,
                 *eightCutSwitch = nullptr, *elevenBackSwitch = nullptr, *miyakoochiSwitch = nullptr,
                 *spade3Switch = nullptr;

    void Open() override;
    void ReflectSettings() override;

  protected:
    void ShowDefaults() override;

  private:
    void Show(int speed, int players, int rounds, int tieDown, bool eight, bool eleven, bool miyako, bool spade3);
};

class RecordDialog : public RecordDialogBase<SaveData> {
  public:
    void ReflectRecord() override;
    void ResetRecord() override;
};

class ProcessDialog : public VersusProcessDialog {
  public:
    void Start() override;

  protected:
    void CreateProcess() override;

  private:
    PlayersManager* _pm = nullptr;
    GameInfoComponent* _gi = nullptr;
};

}  // namespace Tavirone::Daifugo
