/*
 * Binds the setting and the two counters to their stored keys, and counts a finished game.
 */
#include "games/spades/save_data.h"

namespace Tavirone::Spades {

SaveData::SaveData(std::string id) : TableSaveData(std::move(id)) {
    _table.Int("GameSpeed", GameSpeed, DefaultGameSpeed);
    _table.Int("GamePlayNum", GamePlayNum, 0);
    _table.Int("GameWinNum", GameWinNum, 0);
}

void SaveData::ResetRecord() {
    // These keys must match the ones registered in the constructor.
    _table.Reset({"GamePlayNum", "GameWinNum"});
}

Reward SaveData::RecordRound(const Table& table) {
    if (!table.Info.IsGameEnd()) return {};
    // Nothing here remembers a counted game, so a second call after the same game end would count
    // it again.
    ++GamePlayNum;
    const bool won = table.Info.GameWinnerTeam == Table::MyTeamIndex;
    if (won) ++GameWinNum;
    return won ? WinReward : LoseReward;
}

}  // namespace Tavirone::Spades
