/*
 * Builds the text rows of two dialogs, the saved records and the table after a hand, and passes
 * them to the shared frames without changing the data they come from.
 */
#include "games/ginrummy/dialogs.h"

#include "core/versus/match_table.h"
#include "engine/app.h"
#include "games/ginrummy/game_info.h"
#include "games/ginrummy/players_manager.h"
#include "games/ginrummy/terms.h"

namespace Tavirone::GinRummy {

void RecordDialog::ReflectRecord() {
    const SaveData& s = *_saveData;
    auto& t = GetApp().Texts();
    auto rows = MatchRecordRows(t, s.Records);
    rows.push_back({t.Text(Term::RecordGins), std::to_string(s.Records.GinNum)});
    ShowRows(rows);
}

void ProcessDialog::CreateProcess() {
    const Table& table = _gi->table;
    const GameInfo& info = table.Info;
    auto& t = GetApp().Texts();
    std::vector<ResultLine> lines;
    for (const auto& p : _pm->Players) {
        const Seat& s = table.Seats[static_cast<size_t>(p->Uid)];
        lines.push_back(
            {{p->Name, MatchPointsText(s.RoundPoint, s.Point), std::to_string(s.WinMatch)}, p->Uid == _pm->MyUid});
    }
    // A uid of -1 gives an empty name instead of indexing the players, so the message can be built
    // while a match or the game has no winner.
    auto nameOf = [this](int uid) { return uid >= 0 && uid < _pm->Count() ? _pm->At(uid).Name : std::string(); };
    // The same guard is needed here: cast to size_t, -1 would become a huge index into Seats.
    const int matchWins = info.MatchWinnerUid >= 0 ? table.Seats[static_cast<size_t>(info.MatchWinnerUid)].WinMatch : 0;
    // The title names the round.
    ShowResult(info.IsGameEnd(), false, 0, MatchResultHeader(t), lines,
               MatchResultTitle(t, info.Match, info.Round, info.IsGameEnd()),
               MatchResultMessage(t, info.GameWinnerUid, info.MatchWinnerUid, _pm->MyUid, nameOf(info.GameWinnerUid),
                                  nameOf(info.MatchWinnerUid), matchWins));
}

}  // namespace Tavirone::GinRummy
