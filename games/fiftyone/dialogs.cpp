/*
 * Carries values between the dialogs' controls and the save data. Saved or default settings are
 * put on the controls through the same Show, and the save data changes only when ReflectSettings
 * reads the controls back and stores them. The record dialog just reads the counters and turns
 * them into rows.
 */
#include "games/fiftyone/dialogs.h"

#include <algorithm>

#include "engine/app.h"
#include "games/fiftyone/game_info.h"
#include "games/fiftyone/players_manager.h"
#include "games/fiftyone/terms.h"

namespace Tavirone::Fiftyone {

void SingleSettingsDialog::Show(int playerNum, int roundNum, int speed) {
    SetSpeed(speed);
    ShowListValue(*playerNumSwitch, PlayerNumList, playerNum);
    ShowListValue(*roundNumSwitch, RoundList, roundNum);
}

void SingleSettingsDialog::ShowSaved() {
    const SaveData& s = *_saveData;
    Show(s.PlayerNum, s.RoundNum, s.GameSpeed);
}

void SingleSettingsDialog::ShowDefaults() {
    // The defaults go to the controls alone; the stored settings stay until ReflectSettings runs.
    Show(SaveData::PlayerNumDefault, SaveData::RoundNumDefault, DefaultGameSpeed);
}

void SingleSettingsDialog::ReflectSettings() {
    SaveData& s = *_saveData;
    // The speed is held within its limits here, while the seats and rounds are read back through
    // their lists of choices.
    s.GameSpeed = std::clamp(Speed(), MinGameSpeed, MaxGameSpeed);
    s.PlayerNum = ReadListValue(*playerNumSwitch, PlayerNumList);
    s.RoundNum = ReadListValue(*roundNumSwitch, RoundList);
    s.Save();
}

void RecordDialog::ReflectRecord() {
    const SaveData& s = *_saveData;
    auto& t = GetApp().Texts();
    auto rows = GameRecordRows(t, s.GamePlayNum, s.GameWinNum);
    const auto rounds = RoundRecordRows(t, {Term::RecordRounds, Term::RecordRoundWins, Term::RecordRoundWinRatio},
                                        s.RoundPlayNum, s.RoundWinNum);
    // The round rows follow the game rows, and the two declaration counts come last.
    rows.insert(rows.end(), rounds.begin(), rounds.end());
    rows.insert(rows.end(), {{t.Text(Term::RecordStops), std::to_string(s.FiftyoneSuccessNum)},
                             {t.Text(Term::RecordCalls), std::to_string(s.CallSuccessNum)}});
    ShowRows(rows);
}

}  // namespace Tavirone::Fiftyone
