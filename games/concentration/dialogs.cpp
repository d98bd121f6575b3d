/*
 * Moves values between the save data, the game's state and Concentration's three dialogs. The
 * settings dialog fills its widgets from the saved values or the defaults through one shared path,
 * and writes them back to the save data only in ReflectSettings. The record dialog joins two
 * tables built over the same level names into one. The process dialog turns the card counts the
 * two seats keep by round into rows, and adds a closing message once the game is over.
 */
#include "games/concentration/dialogs.h"

#include <algorithm>

#include "engine/app.h"
#include "games/concentration/game_info.h"
#include "games/concentration/players_manager.h"
#include "games/concentration/terms.h"

namespace Tavirone::Concentration {

void SingleSettingsDialog::Show(int roundNum, int level, int speed) {
    SetSpeed(speed);
    ShowListValue(*roundNumSwitch, RoundList, roundNum);
    // A stored level the switch cannot show selects its first button.
    gameLevelSwitch->Change(level);
}

void SingleSettingsDialog::ShowSaved() {
    const SaveData& s = *_saveData;
    Show(s.RoundNum, s.GameLevel, s.GameSpeed);
}

void SingleSettingsDialog::ShowDefaults() {
    Show(SaveData::RoundNumDefault, SaveData::GameLevelDefault, DefaultGameSpeed);
}

void SingleSettingsDialog::ReflectSettings() {
    SaveData& s = *_saveData;
    // The speed is clamped and the level goes through CheckedLevel before anything is stored, so
    // what Save writes has passed both.
    s.GameSpeed = std::clamp(Speed(), MinGameSpeed, MaxGameSpeed);
    s.RoundNum = ReadListValue(*roundNumSwitch, RoundList);
    s.GameLevel = CheckedLevel(gameLevelSwitch->SelectedIndex());
    s.Save();
}

void RecordDialog::ReflectRecord() {
    const SaveData& s = *_saveData;
    auto& t = GetApp().Texts();
    std::vector<std::string> levels;
    for (const char* name : Term::LevelNames)
        levels.push_back(t.Text(name));
    auto rows = LevelGameRecordRows(levels,
                                    {t.Text(Tavirone::Term::RecordGames), t.Text(Tavirone::Term::RecordWins),
                                     t.Text(Tavirone::Term::RecordWinRatio), t.Text(Term::RecordRounds),
                                     t.Text(Term::RecordRoundWins), t.Text(Term::RecordRoundWinRatio)},
                                    s.GamePlayNum, s.GameWinNum, s.RoundPlayNum, s.RoundWinNum);
    const auto most = LevelRecordRows(
        levels, {{t.Text(Term::RecordMostCards), &s.MaxGetNum}, {t.Text(Term::RecordLongestRun), &s.MaxSequenceNum}});
    // The second table's first row is skipped, so its rows of values follow straight on from those
    // of the first.
    rows.insert(rows.end(), most.begin() + 1, most.end());
    ShowRowsWithColumns(rows);
}

void ProcessDialog::CreateProcess() {
    const GameInfo& info = _gi->Info;
    auto& t = GetApp().Texts();
    // With fewer than two seats there is no At(1) to read, so the dialog is left as it was.
    if (_pm->Count() < SeatCount) return;
    const CommonPlayer& human = _pm->At(0);
    const CommonPlayer& com = _pm->At(1);
    // Each cell names its cards: "Won 18".
    std::vector<LevelRound> rounds;
    // Stops at the shorter of the two lists, so a round is shown only when both seats have a count
    // for it. Counts of 18 and 8 mark seat 0 as the round's winner, 8 and 18 mark seat 1, and
    // equal counts give -1 for neither.
    for (size_t j = 0; j < human.PointProcess.size() && j < com.PointProcess.size(); ++j) {
        const int p0 = human.PointProcess[j], p1 = com.PointProcess[j];
        rounds.push_back({p0 > p1 ? 0 : p1 > p0 ? 1 : -1, {std::to_string(p0), std::to_string(p1)}});
    }
    const auto rows =
        LevelResultRows(rounds, info.RoundNum, 0,
                        {t.Text(Tavirone::Term::Round), t.Text(Term::Won), t.Text(Term::Lost), "", t.Text(Term::Wins)});
    const bool end = info.IsGameEnd();
    const int winner = info.GameWinnerUid;
    // At(winner) is reached only for a winner of 0 or more; a finished game with a negative winner
    // shows an empty message.
    const std::string message = !end                   ? ""
                                : winner == _pm->MyUid ? t.Text(Tavirone::Term::YouWin)
                                : winner >= 0          ? _pm->At(winner).Name + t.Text(Tavirone::Term::WinsTheGame)
                                                       : "";
    ShowLevelResult(end, {human.Name, com.Name}, rows, message);
}

}  // namespace Tavirone::Concentration
