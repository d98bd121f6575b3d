#pragma once
// The two rule dialogs of a game whose rules are one value, shown on and read from its rule controls (`Switches`:
// `Show(rules)`, `Read()`): the single-play settings, which open on the saved rules and speed and save both as the
// game starts; and a room's, which open on the defaults and hand their rules to the table for that room only,
// never to the saved single-play choices.

#include <algorithm>
#include <functional>

#include "core/online/online_dialogs.h"
#include "core/versus/versus_dialogs.h"

namespace Tavirone {

// `SaveData` has GameSpeed, GetRules, SetRules, Save and a static DefaultRules.
template <class SaveData, class Switches, int DefaultSpeed, int MinSpeed = 1, int MaxSpeed = 9>
class RuleSettingsDialog : public VersusSettingsDialog<SaveData>, public Switches {
  public:
    void ReflectSettings() override {
        SaveData& s = *this->_saveData;
        s.GameSpeed = std::clamp(this->Speed(), MinSpeed, MaxSpeed);
        s.SetRules(this->Read());
        s.Save();
    }

  protected:
    void ShowSaved() override {
        this->SetSpeed(this->_saveData->GameSpeed);
        this->Show(this->_saveData->GetRules());
    }
    void ShowDefaults() override {
        this->SetSpeed(DefaultSpeed);
        this->Show(SaveData::DefaultRules());
    }
};

template <class SaveData, class Switches>
class RuleOnlineSettingsDialog : public OnlineSettingsDialogBase, public Switches {
  public:
    using Rules = decltype(SaveData::DefaultRules());

    // Set by the game when its table is found: the rules of the room about to be made go there.
    std::function<void(const Rules&)> applyRules;

    void OnClickSettingsFinished() override {
        if (applyRules) applyRules(this->Read());
        OnlineSettingsDialogBase::OnClickSettingsFinished();
    }
    void OnClickInitializeSettingsButton() override {
        this->Show(SaveData::DefaultRules());
        OnlineSettingsDialogBase::OnClickInitializeSettingsButton();
    }

  protected:
    void ShowRules() override { this->Show(SaveData::DefaultRules()); }
};

}  // namespace Tavirone
