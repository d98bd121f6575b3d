/*
 * Ties the settings and counters to their stored keys, repairs loaded settings and books each
 * scored round. RecordRound reads results that Table::EndRound leaves behind, so it belongs after
 * that call and before the next BeginRound, once per round.
 */
#include "games/dobon/save_data.h"

#include <algorithm>

#include "core/util/math_util.h"

namespace Tavirone::Dobon {

SaveData::SaveData(std::string id) : TableSaveData(std::move(id)) {
    _table.Int("PlayerNum", PlayerNum, PlayerNumDefault);
    _table.Int("RoundNum", RoundNum, RoundNumDefault);
    _table.Bool("IsAutoDeclare", IsAutoDeclare, IsAutoDeclareDefault);
    _table.Int("GameSpeed", GameSpeed, DefaultGameSpeed);
    _table.Int("GamePlayNum", GamePlayNum, 0);
    _table.Int("GameWinNum", GameWinNum, 0);
    _table.Int("RoundPlayNum", RoundPlayNum, 0);
    _table.Int("RoundWinNum", RoundWinNum, 0);
    _table.Int("TotalScore", TotalScore, 0);
}

void SaveData::Load() {
    TableSaveData::Load();
    // Runs after the base load because it checks the loaded value: a stored 6 becomes 4.
    if (std::find(PlayerNumList.begin(), PlayerNumList.end(), PlayerNum) == PlayerNumList.end())
        PlayerNum = PlayerNumDefault;
    if (std::find(RoundList.begin(), RoundList.end(), RoundNum) == RoundList.end()) RoundNum = RoundNumDefault;
}

void SaveData::ResetRecord() {
    // These names must match the keys given in the constructor.
    _table.Reset({"GamePlayNum", "GameWinNum", "RoundPlayNum", "RoundWinNum", "TotalScore"});
}

Reward SaveData::RecordRound(const Table& table, int myUid) {
    ++RoundPlayNum;
    TotalScore += table.Seats[static_cast<size_t>(myUid)].PointTemp;
    // Scoring does not move the turn, so the turn seat is still the one that emptied its hand.
    if (table.TurnUid() == myUid) ++RoundWinNum;
    if (!table.Info.IsGameEnd()) return {};
    ++GamePlayNum;
    const bool won = table.Info.GameWinnerUid == myUid;
    if (won) ++GameWinNum;
    return RewardFor(won, table.Info.RoundNum);
}

std::string SaveData::AverageScoreText() const {
    return MathUtil::GetRatioText(TotalScore, RoundPlayNum, false);
}

}  // namespace Tavirone::Dobon
