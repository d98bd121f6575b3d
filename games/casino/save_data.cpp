/*
 * Registers settings and counters under their keys with defaults, and updates the counters from a
 * finished round.
 */
#include "games/casino/save_data.h"

#include "core/versus/match_table.h"

namespace Tavirone::Casino {

SaveData::SaveData(std::string id) : TableSaveData(std::move(id)) {
    _table.Int("MatchNum", MatchNum, MatchNumDefault);
    _table.Int("ComSettings", ComSettings, ComSettingsDefault);
    _table.Int("GameSpeed", GameSpeed, GameSpeedDefault);
    AddMatchRecords(_table, Records);
}

void SaveData::ResetRecord() {
    _table.Reset(MatchRecordNames());
}

// Needs the winners that EndRound sets; calling it twice for one round counts that round twice.
MatchReward SaveData::RecordRound(const Table& table) {
    CountRound(Records, table);
    return RewardForMatch(table.Matches.MatchWinnerUid, table.MyUid);
}

}  // namespace Tavirone::Casino
