#include "games/casino/dialogs.h"

#include <algorithm>

#include "core/versus/match_texts.h"
#include "engine/app.h"
#include "games/casino/game_info.h"
#include "games/casino/players_manager.h"

namespace Tavirone::Casino {

void SingleSettingsDialog::Show(int matchNum, int comSettings, int speed) {
    SetSpeed(speed);
    ShowListValue(*winConditionSwitch, MatchNums, matchNum);
    comLevelSwitch->Change(comSettings);
}

void SingleSettingsDialog::Open() {
    const SaveData& s = *_saveData;
    Show(s.MatchNum, s.ComSettings, s.GameSpeed);
    VersusSettingsDialog::Open();
}

void SingleSettingsDialog::ShowDefaults() {
    Show(MatchNumDefault, SaveData::ComSettingsDefault, SaveData::GameSpeedDefault);
}

void SingleSettingsDialog::ReflectSettings() {
    SaveData& s = *_saveData;
    s.GameSpeed = std::clamp(Speed(), SaveData::MinGameSpeed, SaveData::MaxGameSpeed);
    s.MatchNum = ReadListValue(*winConditionSwitch, MatchNums);
    s.ComSettings = std::clamp(comLevelSwitch->SelectedIndex(), 0, static_cast<int>(Casino::ComSettings::Random));
    s.Save();
}

void RecordDialog::ReflectRecord() {
    ShowRows(MatchRecordRows(GetApp().Texts(), _saveData->Records));
}

void ProcessDialog::Start() {
    _pm = GetScene().Get<PlayersManager>();
    _gi = GetScene().Get<GameInfoComponent>();
}

void ProcessDialog::CreateProcess() {
    const auto& t = GetApp().Texts();
    const Table& table = _gi->table;
    const MatchScore& m = table.Matches;
    std::vector<ResultLine> lines;
    for (const auto& p : _pm->Players) {
        const MatchSeat& seat = m.Seats[static_cast<size_t>(p->Uid)];
        lines.push_back({{p->Name, MatchPointsCell(seat), std::to_string(seat.WinMatch)}, p->Uid == _pm->MyUid});
    }
    const bool over = m.IsGameOver();
    std::string message;
    if (over && m.GameWinnerUid == _pm->MyUid)
        message = t.Text(Term::YouWin);
    else if (over)
        message = _pm->At(m.GameWinnerUid).Name + t.Text(Term::WinsTheGame);
    else if (m.IsMatchOver())
        message =
            MatchWonMessage(t, _pm->At(m.MatchWinnerUid).Name, m.Seats[static_cast<size_t>(m.MatchWinnerUid)].WinMatch);
    const std::string title = over ? t.Text(Term::GameResult) : MatchRoundTitle(t, m.Match + 1, table.Info.Round);
    ShowResult(over, false, table.Info.Round,
               {t.Text(Term::ResultPlayer), t.Text(Term::ResultTotal), t.Text(Term::ResultMatchWins)}, lines, title,
               message);
}

}  // namespace Tavirone::Casino
