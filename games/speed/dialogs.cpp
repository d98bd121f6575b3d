/*
 * Fills Speed's dialogs from the saved data and the running game. The settings dialog copies
 * values into its switches and writes them back only in ReflectSettings; the record dialog turns
 * the stored counters into rows; the process dialog compares the two seats' points round by round
 * and adds a closing message once the game has ended.
 */
#include "games/speed/dialogs.h"

#include "core/util/math_util.h"
#include "engine/app.h"
#include "games/speed/game_info.h"
#include "games/speed/players_manager.h"
#include "games/speed/terms.h"

namespace Tavirone::Speed {

void SingleSettingsDialog::Show(int level, int roundNum) {
    gameLevelSwitch->Change(level);
    // The level is used directly as the switch's index, but the round count is a value to be
    // looked up in `RoundList`; ReflectSettings reads it back through the same list, so both must
    // use that one list.
    ShowListValue(*roundNumSwitch, RoundList, roundNum);
}

void SingleSettingsDialog::ShowSaved() {
    Show(_saveData->GameLevel, _saveData->RoundNum);
}

void SingleSettingsDialog::ShowDefaults() {
    Show(SaveData::GameLevelDefault, SaveData::RoundNumDefault);
}

void SingleSettingsDialog::ReflectSettings() {
    SaveData& s = *_saveData;
    // The index passes through CheckedLevel before it is stored, whereas the round count comes
    // from the list itself.
    s.GameLevel = CheckedLevel(gameLevelSwitch->SelectedIndex());
    s.RoundNum = ReadListValue(*roundNumSwitch, RoundList);
    s.Save();
}

void RecordDialog::ReflectRecord() {
    const SaveData& s = *_saveData;
    auto& t = GetApp().Texts();
    std::vector<std::string> levels;
    for (const char* name : Term::LevelNames)
        levels.push_back(t.Text(name));
    // Six captions go with four counters: the two ratios are not saved or passed on. The captions'
    // order must match the rows' order.
    ShowRowsWithColumns(LevelGameRecordRows(levels,
                                            {t.Text(Tavirone::Term::RecordGames), t.Text(Tavirone::Term::RecordWins),
                                             t.Text(Tavirone::Term::RecordWinRatio), t.Text(Term::RecordRounds),
                                             t.Text(Term::RecordRoundWins), t.Text(Term::RecordRoundWinRatio)},
                                            s.GamePlayNum, s.GameWinNum, s.RoundPlayNum, s.RoundWinNum));
}

void ProcessDialog::CreateProcess() {
    auto& t = GetApp().Texts();
    const Table& table = _gi->table;
    std::vector<LevelRound> rounds;
    const auto& p0 = table.Seats[0].PointProcess;
    const auto& p1 = table.Seats[1].PointProcess;
    // Stops at the shortest of both point lists and the current round, so neither list is read
    // past its end: three entries each in round 2 give two results.
    for (size_t r = 0; r < p0.size() && r < p1.size() && static_cast<int>(r) < _gi->Round; ++r)
        rounds.push_back({p0[r] > p1[r] ? 0 : p0[r] < p1[r] ? 1 : -1, {}});
    // Each result is the winning seat, or -1 for equal points: 5 against 3 gives 0, 3 against 5
    // gives 1.
    const auto rows = LevelResultRows(
        rounds, _gi->RoundNum, _pm->MyUid,
        {t.Text(Tavirone::Term::Round), t.Text(Term::RoundWon), t.Text(Term::RoundLost), "-", t.Text(Term::Wins)});
    std::vector<std::string> names;
    for (const auto& p : _pm->Players)
        names.push_back(p->Name);
    const bool isEnd = _gi->IsGameEnd();
    std::string message;
    if (isEnd) {
        const int winner = _gi->GameWinnerUid;
        if (winner == _pm->MyUid)
            message = t.Text(Tavirone::Term::YouWin);
        else if (winner < 0 || winner >= _pm->Count())
            message = t.Text(Term::DrawnGame);
        else
            message = _pm->At(winner).Name + t.Text(Tavirone::Term::WinsTheGame);
    }
    ShowLevelResult(isEnd, names, rows, message);
}

}  // namespace Tavirone::Speed
