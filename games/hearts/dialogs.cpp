#include "games/hearts/dialogs.h"

#include <algorithm>

#include "core/util/math_util.h"
#include "engine/app.h"
#include "games/hearts/game_info.h"
#include "games/hearts/players_manager.h"
#include "games/hearts/terms.h"

namespace Tavirone::Hearts {

namespace {

int LimitIndex(int limit) {
    const auto it = std::find(Rules::Limits.begin(), Rules::Limits.end(), limit);
    return it == Rules::Limits.end() ? -1 : static_cast<int>(it - Rules::Limits.begin());
}

}  // namespace

void RuleSwitches::Show(const Rules& rules) const {
    limitSwitch->Change(LimitIndex(rules.Limit));
    shootTheMoonSwitch->SetIsOn(rules.IsShootTheMoon);
    club2Switch->SetIsOn(rules.IsFirstLeadClub2);
    changeWaySwitch->SetIsOn(rules.IsChangeCardsAlwaysLeft);
}

Rules RuleSwitches::Read() const {
    const int limit = std::clamp(limitSwitch->SelectedIndex(), 0, static_cast<int>(Rules::Limits.size()) - 1);
    return {changeWaySwitch->IsOn(), shootTheMoonSwitch->IsOn(), club2Switch->IsOn(),
            Rules::Limits[static_cast<size_t>(limit)]};
}

void OnlineSettingsDialog::Start() {
    OnlineSettingsDialogBase::Start();
    auto* gi = GetScene().Get<GameInfoComponent>();
    applyRules = [gi](const Rules& rules) { gi->table.Info.SetRules(rules); };
}

void RecordDialog::ReflectRecord() {
    const SaveData& s = *_saveData;
    auto& t = GetApp().Texts();
    ShowRows({
        {t.Text(Tavirone::Term::RecordGames), std::to_string(s.GamePlayNum)},
        {t.Text(Tavirone::Term::RecordWins), std::to_string(s.GameWinNum)},
        {t.Text(Tavirone::Term::RecordWinRatio), MathUtil::GetRatioText(s.GameWinNum, s.GamePlayNum, true)},
        {t.Text(Term::MoonCount), std::to_string(s.ShootTheMoonNum)},
    });
}

void ProcessDialog::Start() {
    _pm = GetScene().Get<PlayersManager>();
    _gi = GetScene().Get<GameInfoComponent>();
}

void ProcessDialog::CreateProcess() {
    const Table& table = _gi->table;
    const GameInfo& info = table.Info;
    auto& t = GetApp().Texts();
    std::vector<ResultLine> lines;
    for (const auto& p : _pm->Players) {
        const Seat& seat = table.Seats[static_cast<size_t>(p->Uid)];
        const int round = info.Round >= 1 && static_cast<int>(seat.PointProcess.size()) >= info.Round
                              ? seat.PointProcess[static_cast<size_t>(info.Round - 1)]
                              : 0;
        lines.push_back({{p->Name, std::to_string(round), std::to_string(seat.RoundPoint)}, p->Uid == _pm->MyUid});
    }
    const int winner = info.GameWinnerUid;
    ShowResult(info.IsGameEnd(), _gi->IsOnline(), info.Round,
               {t.Text(Tavirone::Term::ResultPlayer), t.Text(Tavirone::Term::ResultRound),
                t.Text(Tavirone::Term::ResultTotal)},
               lines, winner == _pm->MyUid,
               winner >= 0 && winner < _pm->Count() ? _pm->At(winner).Name : std::string());
}

}  // namespace Tavirone::Hearts
