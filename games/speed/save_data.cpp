/*
 * Ties the settings and the per-level counters to named entries of the preference table and counts
 * finished rounds and games; counting and resetting change the members only, and Save stores them.
 */
#include "games/speed/save_data.h"

namespace Tavirone::Speed {

SaveData::SaveData(std::string id) : TableSaveData(std::move(id)) {
    _table.Int("GameLevel", GameLevel, GameLevelDefault);
    _table.Int("RoundNum", RoundNum, RoundNumDefault);
    for (int l = 0; l < LevelNum; ++l) {
        // Level 2 gets the suffix "_2", as in GamePlayNum_2.
        const std::string n = "_" + std::to_string(l);
        _table.Int("GamePlayNum" + n, GamePlayNum[l], 0);
        _table.Int("GameWinNum" + n, GameWinNum[l], 0);
        _table.Int("RoundPlayNum" + n, RoundPlayNum[l], 0);
        _table.Int("RoundWinNum" + n, RoundWinNum[l], 0);
    }
}

void SaveData::ResetRecord() {
    GamePlayNum = GameWinNum = RoundPlayNum = RoundWinNum = LevelCounter{};
}

void SaveData::RecordRound(int level, bool humanWonRound, bool isGameEnd, bool humanWonGame) {
    ++RoundPlayNum[level];
    if (humanWonRound) ++RoundWinNum[level];
    // A round in mid-game stops here, so humanWonGame is not read for it.
    if (!isGameEnd) return;
    ++GamePlayNum[level];
    if (humanWonGame) ++GameWinNum[level];
}

}  // namespace Tavirone::Speed
