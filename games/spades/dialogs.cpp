/*
 * Fills three dialogs from data kept elsewhere. The settings and the records read the saved data,
 * and only the settings write it back; the score sheet is built anew from the table each time.
 * Every row of the sheet has a label and then one cell a partnership, in the same order as the
 * names in the header.
 */
#include "games/spades/dialogs.h"

#include <algorithm>

#include "core/util/math_util.h"
#include "engine/app.h"
#include "games/spades/game_info.h"
#include "games/spades/players_manager.h"
#include "games/spades/score_sheet.h"
#include "games/spades/terms.h"

namespace Tavirone::Spades {

void SingleSettingsDialog::ShowSaved() {
    SetSpeed(_saveData->GameSpeed);
}

void SingleSettingsDialog::ReflectSettings() {
    // The speed is held between MinGameSpeed and MaxGameSpeed before it is stored, so ShowSaved
    // gets back a value in that range after a save.
    _saveData->GameSpeed = std::clamp(Speed(), MinGameSpeed, MaxGameSpeed);
    _saveData->Save();
}

void RecordDialog::ReflectRecord() {
    const SaveData& s = *_saveData;
    auto& t = GetApp().Texts();
    ShowRows({
        {t.Text(Tavirone::Term::RecordGames), std::to_string(s.GamePlayNum)},
        {t.Text(Tavirone::Term::RecordWins), std::to_string(s.GameWinNum)},
        {t.Text(Tavirone::Term::RecordWinRatio), MathUtil::GetRatioText(s.GameWinNum, s.GamePlayNum, true)},
    });
}

void ProcessDialog::CreateProcess() {
    auto& t = GetApp().Texts();
    const ScoreSheet sheet = MakeScoreSheet(_gi->table, [&t](const char* key) { return t.Text(key); });
    // The partners' names one above the other; the table fits a long one to its column.
    auto names = [this](const TeamSheet& team) {
        std::string out;
        // The line break goes in only before a second name, so a name alone has no blank line. A
        // seat number at or past Count() has no player and is skipped.
        for (int seat : team.Members)
            if (seat < _pm->Count()) out += (out.empty() ? "" : "\n") + _pm->At(seat).Name;
        return out;
    };
    const auto& [a, b] = sheet.Teams;
    auto row = [](std::string label, const std::string& x, const std::string& y, bool mine = false) {
        return ResultLine{{std::move(label), SheetCell(x), SheetCell(y)}, mine};
    };
    // Six rows are fixed and the round totals follow: seven rows without a previous round, eight
    // with one.
    std::vector<ResultLine> lines{
        row(t.Text(Term::SheetBid), a.Bid, b.Bid),
        row(t.Text(Term::SheetMade), a.Made, b.Made),
        row(t.Text(Term::SheetScore), a.Score, b.Score),
        row(t.Text(Term::SheetBagPenalty), a.BagPenalty, b.BagPenalty),
        row(t.Text(Term::SheetRoundScore), a.RoundScore, b.RoundScore),
        row(t.Text(Term::SheetRoundBags), a.RoundBag, b.RoundBag),
    };
    // The first round has no previous one to show, and no empty row in its place.
    if (sheet.PrevRound > 0) lines.push_back(row(RoundLabel(t, sheet.PrevRound), a.PrevRoundResult, b.PrevRoundResult));
    // This row alone is marked `mine`; the others take the default false.
    lines.push_back(row(RoundLabel(t, sheet.CurrentRound), a.CurrentRoundResult, b.CurrentRoundResult, true));
    // The sheet's last rows name the rounds.
    ShowResult(_gi->table.Info.IsGameEnd(), false, 0, {"", names(a), names(b)}, lines, t.Text(sheet.TitleTerm),
               sheet.MessageTerm ? t.Text(sheet.MessageTerm) : std::string());
}

}  // namespace Tavirone::Spades
