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

void SingleSettingsDialog::Open() {
    const SaveData& s = *_saveData;
    Show(s.RoundNum, s.GameLevel, s.GameSpeed);
    VersusSettingsDialog::Open();
}

void SingleSettingsDialog::ShowDefaults() {
    Show(SaveData::RoundNumDefault, SaveData::GameLevelDefault, DefaultGameSpeed);
}

void SingleSettingsDialog::ReflectSettings() {
    SaveData& s = *_saveData;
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
    auto rows = LevelRecordRows(levels, {{t.Text(Tavirone::Term::RecordGames), &s.GamePlayNum},
                                         {t.Text(Tavirone::Term::RecordWins), &s.GameWinNum}});
    rows.push_back(LevelRatioRow(t.Text(Tavirone::Term::RecordWinRatio), s.GameWinNum, s.GamePlayNum));
    const auto rounds = LevelRecordRows(
        levels, {{t.Text(Term::RecordRounds), &s.RoundPlayNum}, {t.Text(Term::RecordRoundWins), &s.RoundWinNum}});
    rows.insert(rows.end(), rounds.begin() + 1, rounds.end());
    rows.push_back(LevelRatioRow(t.Text(Term::RecordRoundWinRatio), s.RoundWinNum, s.RoundPlayNum));
    const auto most = LevelRecordRows(
        levels, {{t.Text(Term::RecordMostCards), &s.MaxGetNum}, {t.Text(Term::RecordLongestRun), &s.MaxSequenceNum}});
    rows.insert(rows.end(), most.begin() + 1, most.end());
    ShowRowsWithColumns(rows);
}

void ProcessDialog::Start() {
    _pm = GetScene().Get<PlayersManager>();
    _gi = GetScene().Get<GameInfoComponent>();
}

void ProcessDialog::CreateProcess() {
    const GameInfo& info = _gi->Info;
    auto& t = GetApp().Texts();
    if (_pm->Count() < SeatCount) return;
    const CommonPlayer& human = _pm->At(0);
    const CommonPlayer& com = _pm->At(1);
    std::vector<LevelRound> rounds;
    for (size_t j = 0; j < human.PointProcess.size() && j < com.PointProcess.size(); ++j) {
        const int p0 = human.PointProcess[j], p1 = com.PointProcess[j];
        rounds.push_back({p0 > p1 ? 0 : p1 > p0 ? 1 : -1, {std::to_string(p0), std::to_string(p1)}});
    }
    const auto rows =
        LevelResultRows(rounds, info.RoundNum, 0,
                        {t.Text(Tavirone::Term::Round), t.Text(Term::Won), t.Text(Term::Lost), "", t.Text(Term::Wins)});
    std::vector<ResultLine> lines;
    for (const auto& row : rows)
        lines.push_back({row, false});
    const bool end = info.IsGameEnd();
    const int winner = info.GameWinnerUid;
    const std::string message = !end                   ? ""
                                : winner == _pm->MyUid ? t.Text(Tavirone::Term::YouWin)
                                : winner >= 0          ? _pm->At(winner).Name + t.Text(Tavirone::Term::WinsTheGame)
                                                       : "";
    ShowResult(end, false, info.Round, {"", human.Name, com.Name}, lines,
               t.Text(end ? Tavirone::Term::GameResult : Tavirone::Term::RoundResult), message);
}

}  // namespace Tavirone::Concentration
