#pragma once
// Speed's settings and records in the preference store: the computer's level, the rounds of a game, and for every
// level the games and rounds played and won.

#include <string>

#include "core/saves/save_data_base.h"
#include "core/versus/level_game.h"

namespace Tavirone::Speed {

class SaveData : public TableSaveData {
  public:
    static constexpr int GameLevelDefault = 1;
    static constexpr int RoundNumDefault = 3;
    static constexpr int LevelNum = LevelCount;

    explicit SaveData(std::string id = "speed");

    int GameLevel = GameLevelDefault;
    int RoundNum = RoundNumDefault;
    LevelCounter GamePlayNum, GameWinNum, RoundPlayNum, RoundWinNum;

    // The four counters of every level to 0; the settings stay.
    void ResetRecord();
    // A round scored at `level`: played, and won when `humanWonRound`; after the game's last round the game too.
    void RecordRound(int level, bool humanWonRound, bool isGameEnd, bool humanWonGame);
};

}  // namespace Tavirone::Speed
