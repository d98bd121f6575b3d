/*
 * Turns the saved counts into the rows of the record list, and the table's match scores into the
 * result shown after a round, one line a player with the human's marked.
 */
#include "games/casino/dialogs.h"

#include "core/versus/match_table.h"
#include "engine/app.h"
#include "games/casino/game_info.h"
#include "games/casino/players_manager.h"

namespace Tavirone::Casino {

void RecordDialog::ReflectRecord() {
    ShowRows(MatchRecordRows(GetApp().Texts(), _saveData->Records));
}

void ProcessDialog::CreateProcess() {
    const auto& t = GetApp().Texts();
    const Table& table = _gi->table;
    const MatchScore& m = table.Matches;
    std::vector<ResultLine> lines;
    for (const auto& p : _pm->Players) {
        const MatchSeat& seat = m.Seats[static_cast<size_t>(p->Uid)];
        // The last entry is the share of the round just added, and an empty list counts as 0.
        const int round = seat.PointProcess.empty() ? 0 : seat.PointProcess.back();
        lines.push_back(
            {{p->Name, MatchPointsText(seat.RoundPoint, round), std::to_string(seat.WinMatch)}, p->Uid == _pm->MyUid});
    }
    // A uid that is no seat, such as -1 for no winner, gives an empty name.
    auto nameOf = [this](int uid) { return uid >= 0 && uid < _pm->Count() ? _pm->At(uid).Name : std::string(); };
    // The winner is used as an index only once the match is decided.
    const int matchWins = m.IsMatchOver() ? m.Seats[static_cast<size_t>(m.MatchWinnerUid)].WinMatch : 0;
    // The match counts from 0 on the table, from 1 on the screen. The title names the round.
    ShowResult(m.IsGameOver(), false, 0, MatchResultHeader(t), lines,
               MatchResultTitle(t, m.Match + 1, table.Info.Round, m.IsGameOver()),
               MatchResultMessage(t, m.GameWinnerUid, m.MatchWinnerUid, _pm->MyUid, nameOf(m.GameWinnerUid),
                                  nameOf(m.MatchWinnerUid), matchWins));
}

}  // namespace Tavirone::Casino
