/*
 * Carries rules, records and points between the game's data and the dialogs' controls. Show and
 * Read mirror each other, with the limit travelling as its index in Rules::Limits.
 */
#include "games/hearts/dialogs.h"

#include <algorithm>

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
    // An index below 0 becomes 0 and one past the end becomes the last, so with seven limits the
    // lookup stays within 0 to 6.
    const int limit = std::clamp(limitSwitch->SelectedIndex(), 0, static_cast<int>(Rules::Limits.size()) - 1);
    // The values are matched by position, so they must stay in the order Rules takes them.
    return {changeWaySwitch->IsOn(), shootTheMoonSwitch->IsOn(), club2Switch->IsOn(),
            Rules::Limits[static_cast<size_t>(limit)]};
}

void OnlineSettingsDialog::Start() {
    OnlineSettingsDialogBase::Start();
    auto* gi = GetScene().Get<GameInfoComponent>();
    // The component is captured by pointer and must outlive every call of this function.
    applyRules = [gi](const Rules& rules) { gi->table.Info.SetRules(rules); };
}

void RecordDialog::ReflectRecord() {
    const SaveData& s = *_saveData;
    auto& t = GetApp().Texts();
    auto rows = GameRecordRows(t, s.GamePlayNum, s.GameWinNum);
    rows.push_back({t.Text(Term::MoonCount), std::to_string(s.ShootTheMoonNum)});
    ShowRows(rows);
}

void ProcessDialog::CreateProcess() {
    const Table& table = _gi->table;
    ShowSeatPoints(*_pm, table.Seats, table.Info.Round, table.Info.IsGameEnd(), _gi->IsOnline(),
                   table.Info.GameWinnerUid);
}

}  // namespace Tavirone::Hearts
