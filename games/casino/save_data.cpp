#include "games/casino/save_data.h"

namespace Tavirone::Casino {

SaveData::SaveData(std::string id) : TableSaveData(std::move(id)) {
    _table.Int("MatchNum", MatchNum, MatchNumDefault);
    _table.Int("ComSettings", ComSettings, ComSettingsDefault);
    _table.Int("GameSpeed", GameSpeed, GameSpeedDefault);
    _table.Int("GamePlayNum", Records.GamePlayNum, 0);
    _table.Int("GameWinNum", Records.GameWinNum, 0);
    _table.Int("MatchPlayNum", Records.MatchPlayNum, 0);
    _table.Int("MatchWinNum", Records.MatchWinNum, 0);
    _table.Int("RoundPlayNum", Records.RoundPlayNum, 0);
    _table.Int("RoundWinNum", Records.RoundWinNum, 0);
}

void SaveData::ResetRecord() {
    _table.Reset({"GamePlayNum", "GameWinNum", "MatchPlayNum", "MatchWinNum", "RoundPlayNum", "RoundWinNum"});
}

MatchReward SaveData::RecordRound(const Table& table) {
    CountRound(Records, table);
    return RewardForMatch(table.Matches.MatchWinnerUid, table.MyUid);
}

}  // namespace Tavirone::Casino
