/*
 * Carries values between Dobon's dialogs and the rest of the game. The settings and records work
 * on the save data, while the suit dialog hands its answer to the GameInfoComponent through a
 * value and a flag.
 */
#include "games/dobon/dialogs.h"

#include <algorithm>

#include "core/sound/sound_manager.h"
#include "engine/app.h"
#include "games/dobon/game_info.h"
#include "games/dobon/players_manager.h"
#include "games/dobon/terms.h"

namespace Tavirone::Dobon {

// Only fills the widgets; the save data stays untouched until ReflectSettings, so showing the
// defaults does not store them.
void SingleSettingsDialog::Show(int playerNum, int roundNum, bool isAutoDeclare, int speed) {
    SetSpeed(speed);
    ShowListValue(*playerNumSwitch, PlayerNumList, playerNum);
    ShowListValue(*roundNumSwitch, RoundList, roundNum);
    autoDeclareSwitch->SetIsOn(isAutoDeclare);
}

void SingleSettingsDialog::ShowSaved() {
    const SaveData& s = *_saveData;
    Show(s.PlayerNum, s.RoundNum, s.IsAutoDeclare, s.GameSpeed);
}

void SingleSettingsDialog::ShowDefaults() {
    Show(SaveData::PlayerNumDefault, SaveData::RoundNumDefault, SaveData::IsAutoDeclareDefault, DefaultGameSpeed);
}

void SingleSettingsDialog::ReflectSettings() {
    SaveData& s = *_saveData;
    // The speed is clamped to its limits before it is stored; the seat and round numbers are read
    // back through the same lists that Show used.
    s.GameSpeed = std::clamp(Speed(), MinGameSpeed, MaxGameSpeed);
    s.PlayerNum = ReadListValue(*playerNumSwitch, PlayerNumList);
    s.RoundNum = ReadListValue(*roundNumSwitch, RoundList);
    s.IsAutoDeclare = autoDeclareSwitch->IsOn();
    s.Save();
}

void RecordDialog::ReflectRecord() {
    const SaveData& s = *_saveData;
    auto& t = GetApp().Texts();
    auto rows = GameRecordRows(t, s.GamePlayNum, s.GameWinNum);
    const auto rounds = RoundRecordRows(t, {Term::RecordRounds, Term::RecordRoundWins, Term::RecordRoundWinRatio},
                                        s.RoundPlayNum, s.RoundWinNum);
    rows.insert(rows.end(), rounds.begin(), rounds.end());
    // The average goes in last, below the game and round rows.
    rows.push_back({t.Text(Term::RecordAverage), s.AverageScoreText()});
    ShowRows(rows);
}

void SelectSuitDialog::Start() {
    // Open and the suit buttons use this pointer, so Start has to run before either.
    _gi = GetScene().Get<GameInfoComponent>();
}

void SelectSuitDialog::SetUp() {
    static constexpr std::pair<const char*, Suit> Buttons[] = {{"suitSpadeButton", Suit::Spade},
                                                               {"suitHeartButton", Suit::Heart},
                                                               {"suitDiamondButton", Suit::Diamond},
                                                               {"suitClubButton", Suit::Club}};
    // The suit is copied into each handler, because the loop variable is gone by the time a button
    // is clicked.
    for (const auto& [name, suit] : Buttons)
        Bind(name, [this, s = suit] { OnClickSelectSuit(s); });
}

void SelectSuitDialog::Open() {
    // Lowered before the dialog appears, so that the answer to an earlier 8 is not taken for the
    // new one.
    _gi->IsSelectSuit = false;
    DialogBase::Open();
}

void SelectSuitDialog::OnClickSelectSuit(Suit suit) {
    // The suit is written before the flag is raised, so code that sees the flag finds the matching
    // suit.
    _gi->SelectedSuit = suit;
    _gi->IsSelectSuit = true;
    SoundManager::Instance().Play("button3");
    Close();
}

}  // namespace Tavirone::Dobon
