#include "games/sevenbridge/save_data.h"

#include "core/versus/match_table.h"

namespace Tavirone::SevenBridge {

SaveData::SaveData(std::string id) : TableSaveData(std::move(id)) {
    _table.Int("MatchNum", MatchNum, MatchNumDefault);
    _table.Int("PlayerNum", PlayerNum, PlayerNumDefault);
    _table.Bool("IsGoalByDiscard", IsGoalByDiscard, IsGoalByDiscardDefault);
    _table.Bool("IsJoker", IsJoker, IsJokerDefault);
    _table.Bool("IsRestrictPongChow1stTurn", IsRestrictPongChow1stTurn, IsRestrictPongChow1stTurnDefault);
    _table.Bool("IsAllowMeldAfterPongChow", IsAllowMeldAfterPongChow, IsAllowMeldAfterPongChowDefault);
    _table.Int("GameSpeed", GameSpeed, GameSpeedDefault);
    AddMatchRecords(_table, Records);
    _table.Int("CloseNum", Records.CloseNum, 0);
}

Rules SaveData::SavedRules() const {
    return {PlayerNum, MatchNum, IsGoalByDiscard, IsJoker, IsRestrictPongChow1stTurn, IsAllowMeldAfterPongChow};
}

Rules SaveData::DefaultRules() {
    return {PlayerNumDefault,
            1,
            IsGoalByDiscardDefault,
            IsJokerDefault,
            IsRestrictPongChow1stTurnDefault,
            IsAllowMeldAfterPongChowDefault};
}

void SaveData::ResetRecord() {
    auto names = MatchRecordNames();
    names.push_back("CloseNum");
    _table.Reset(names);
}

std::optional<Reward> SaveData::RecordRound(const Table& table, int humanUid) {
    CountRound(Records, table, humanUid);
    if (!table.Score.IsMatchOver()) return std::nullopt;
    return MatchReward(table.Score.MatchWinnerUid == humanUid);
}

}  // namespace Tavirone::SevenBridge
