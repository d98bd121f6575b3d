#pragma once
// Daifugo's three dialogs: the single-play rules, the records, and the result after each round.

#include <array>

#include "core/dialogs/game_dialogs.h"
#include "games/daifugo/save_data.h"

namespace Tavirone::Daifugo {

class PlayersManager;
class GameInfoComponent;

class SingleSettingsDialog : public SettingsDialogBase<SaveData> {
  public:
    static constexpr std::array<int, 4> RoundList{3, 5, 7, 10};
    static constexpr std::array<int, 3> TieDownCountList{2, 3, -1};

    ButtonSwitch *playerNumSwitch = nullptr, *roundNumSwitch = nullptr, *tieDownCountSwitch = nullptr,
                 *eightCutSwitch = nullptr, *elevenBackSwitch = nullptr, *miyakoochiSwitch = nullptr,
                 *spade3Switch = nullptr;
    std::function<void()> onStart, onClose;

    void Open() override;
    void ReflectSettings() override;
    void OnClickInitializeSettingsButton() override;

  protected:
    void SetUp() override;

  private:
    void Show(int speed, int players, int rounds, int tieDown, bool eight, bool eleven, bool miyako, bool spade3);
    Engine::SliderControl _gameSpeedSlider;
};

class RecordDialog : public RecordDialogBase<SaveData> {
  public:
    void ReflectRecord() override;
    void ResetRecord() override;
};

class ProcessDialog : public ProcessDialogBase {
  public:
    void Start() override;

  protected:
    void SetUp() override;
    void CreateProcess() override;

  private:
    Engine::TextControl _currentRoundText;
    Engine::ButtonControl _leaveRoomButton;
    PlayersManager* _pm = nullptr;
    GameInfoComponent* _gi = nullptr;
};

}  // namespace Tavirone::Daifugo
