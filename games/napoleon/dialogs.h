#pragma once
// Napoleon's dialogs: the single-play rules and speed, a room's rules, the records by role, the round table with
// each seat's role, and the declaration dialog in which the human names a trump, a number and the adjutant card.

#include <vector>

#include "core/online/online_dialogs.h"
#include "core/versus/rule_dialogs.h"
#include "core/versus/versus_dialogs.h"
#include "games/napoleon/save_data.h"

namespace Tavirone::Napoleon {

class PlayersManager;
class GameInfoComponent;

// The five rule controls, as both rule dialogs show them.
struct RuleSwitches {
    ButtonSwitch *roundNumSwitch = nullptr, *napoleon20WinSwitch = nullptr, *candidateLineSwitch = nullptr,
                 *firstTurnSameTwoSwitch = nullptr;
    Engine::DropDownControl noCandidateDropdown;
    void Show(const Rules& rules) const;
    Rules Read() const;
};

class SingleSettingsDialog
    : public RuleSettingsDialog<SaveData, RuleSwitches, DefaultGameSpeed, MinGameSpeed, MaxGameSpeed> {
  protected:
    void SetUp() override;
};

// The rules of a room about to be made.
class OnlineSettingsDialog : public RuleOnlineSettingsDialog<SaveData, RuleSwitches> {
  public:
    void Start() override;

  protected:
    void SetUp() override;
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

// The human's declaration for the seat whose turn it is: the suits and numbers that outbid the table, and the
// adjutant by kind (the almighty, either jack, the Joker) or as another card by suit and rank.
class CandidateDialog : public DialogBase {
  public:
    static constexpr int OtherAdc = 4;  // the adjutant kind that names a card by suit and rank

    CandidateDialog() : DialogBase("candidateDialog") {}
    void Start() override;
    void Open() override;
    void OnClickCandidateButton();
    void OnClickCancelButton();
    void OnChangeCandidateSuit();
    void OnChangeAdc();

    // What the lists offer now, for the tests.
    const std::vector<Suit>& OfferedSuits() const { return _suits; }
    const std::vector<int>& OfferedNums() const { return _nums; }

  protected:
    void SetUp() override;

  private:
    std::vector<std::string> SuitNames(const std::vector<Suit>& suits) const;
    Suit ChosenSuit() const;
    GameInfoComponent* _gi = nullptr;
    Engine::DropDownControl _suitDropdown, _numDropdown, _adcDropdown, _adcSuitDropdown, _adcRankDropdown;
    Engine::ButtonControl _cancelButton;
    std::vector<Suit> _suits;
    std::vector<int> _nums;
};

}  // namespace Tavirone::Napoleon
