/*
 * Binds each setting and counter to its key in the preference store, builds a game's rules from
 * the settings, and turns a finished round into counts and, at the end of a match, a reward.
 */
#include "games/sevenbridge/save_data.h"

namespace Tavirone::SevenBridge {

SaveData::SaveData(std::string id) : TableSaveData(std::move(id)) {
    _table.Int("MatchNum", MatchNum, MatchNumDefault);
    _table.Int("PlayerNum", PlayerNum, PlayerNumDefault);
    _table.Bool("IsGoalByDiscard", IsGoalByDiscard, IsGoalByDiscardDefault);
    _table.Bool("IsJoker", IsJoker, IsJokerDefault);
    _table.Bool("IsRestrictPongChow1stTurn", IsRestrictPongChow1stTurn, IsRestrictPongChow1stTurnDefault);
    _table.Bool("IsAllowMeldAfterPongChow", IsAllowMeldAfterPongChow, IsAllowMeldAfterPongChowDefault);
    _table.Int("GameSpeed", GameSpeed, GameSpeedDefault);
    _table.Int("GamePlayNum", Records.GamePlayNum, 0);
    _table.Int("GameWinNum", Records.GameWinNum, 0);
    _table.Int("MatchPlayNum", Records.MatchPlayNum, 0);
    _table.Int("MatchWinNum", Records.MatchWinNum, 0);
    _table.Int("RoundPlayNum", Records.RoundPlayNum, 0);
    _table.Int("RoundWinNum", Records.RoundWinNum, 0);
    _table.Int("CloseNum", Records.CloseNum, 0);
}

Rules SaveData::SavedRules() const {
    // Filled by position, seats before matches although the keys above go the other way; two
    // swapped numbers or flags would still compile.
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
    // These names must match the keys bound in the constructor; a counter left out here would
    // survive the reset.
    _table.Reset(
        {"GamePlayNum", "GameWinNum", "MatchPlayNum", "MatchWinNum", "RoundPlayNum", "RoundWinNum", "CloseNum"});
}

std::optional<Reward> SaveData::RecordRound(const Table& table, int humanUid) {
    // Counting comes before the match test, so a round that ends no match is still counted.
    CountRound(Records, table, humanUid);
    if (!table.Score.IsMatchOver()) return std::nullopt;
    return MatchReward(table.Score.MatchWinnerUid == humanUid);
}

}  // namespace Tavirone::SevenBridge
