#include "games/ginrummy/save_data.h"

#include "core/versus/match_table.h"

namespace Tavirone::GinRummy {

SaveData::SaveData(std::string id) : TableSaveData(std::move(id)) {
    _table.Int("MatchNum", MatchNum, MatchNumDefault);
    _table.Int("ComUid", ComUid, ComUidDefault);
    _table.Int("GameSpeed", GameSpeed, GameSpeedDefault);
    AddMatchRecords(_table, Records);
    _table.Int("GinNum", Records.GinNum, 0);
}

void SaveData::ResetRecord() {
    auto names = MatchRecordNames();
    names.push_back("GinNum");
    _table.Reset(names);
}

std::optional<Reward> SaveData::RecordRound(const Table& table, int humanUid) {
    CountRound(Records, table, humanUid);
    if (table.Info.MatchWinnerUid < 0) return std::nullopt;
    return MatchReward(table.Info.MatchWinnerUid == humanUid);
}

}  // namespace Tavirone::GinRummy
