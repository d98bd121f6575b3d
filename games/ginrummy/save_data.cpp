/*
 * Ties each setting and counter to its stored key and default, and books finished hands into the
 * counters.
 */
#include "games/ginrummy/save_data.h"

namespace Tavirone::GinRummy {

SaveData::SaveData(std::string id) : TableSaveData(std::move(id)) {
    _table.Int("MatchNum", MatchNum, MatchNumDefault);
    _table.Int("ComUid", ComUid, ComUidDefault);
    _table.Int("GameSpeed", GameSpeed, GameSpeedDefault);
    _table.Int("GamePlayNum", Records.GamePlayNum, 0);
    _table.Int("GameWinNum", Records.GameWinNum, 0);
    _table.Int("MatchPlayNum", Records.MatchPlayNum, 0);
    _table.Int("MatchWinNum", Records.MatchWinNum, 0);
    _table.Int("RoundPlayNum", Records.RoundPlayNum, 0);
    _table.Int("RoundWinNum", Records.RoundWinNum, 0);
    _table.Int("GinNum", Records.GinNum, 0);
}

// These strings must match the constructor's keys; a new counter belongs in both lists.
void SaveData::ResetRecord() {
    _table.Reset({"GamePlayNum", "GameWinNum", "MatchPlayNum", "MatchWinNum", "RoundPlayNum", "RoundWinNum", "GinNum"});
}

// Counts before the early return, so hands that end no match are recorded too. A winner equal to
// humanUid gives 8 experience and 1 coin.
std::optional<Reward> SaveData::RecordRound(const Table& table, int humanUid) {
    CountRound(Records, table, humanUid);
    if (table.Info.MatchWinnerUid < 0) return std::nullopt;
    return MatchReward(table.Info.MatchWinnerUid == humanUid);
}

}  // namespace Tavirone::GinRummy
