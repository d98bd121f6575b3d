#pragma once
// Concentration's settings and records in the preference store: the level, the rounds and the computer's speed,
// and for each level the games and rounds played and won, the most cards held at a round's end and the most pairs
// taken in one turn.

#include <string>

#include "core/saves/save_data_base.h"
#include "core/versus/level_game.h"
#include "games/concentration/rules.h"

namespace Tavirone::Concentration {

inline constexpr int DefaultGameSpeed = 5;
inline constexpr int MinGameSpeed = 1, MaxGameSpeed = 9;

class SaveData : public TableSaveData {
  public:
    static constexpr int GameLevelDefault = 1;
    static constexpr int RoundNumDefault = 3;
    static constexpr int LevelNum = LevelCount;

    explicit SaveData(std::string id = "concentration");

    int GameLevel = GameLevelDefault;
    int RoundNum = RoundNumDefault;
    int GameSpeed = DefaultGameSpeed;
    LevelCounter GamePlayNum, GameWinNum, RoundPlayNum, RoundWinNum, MaxGetNum, MaxSequenceNum;

    // The six counters of every level to 0; the settings stay.
    void ResetRecord();
    // A round scored at `level`: the cards the human held and whether the human won it; at the game's end the
    // game too.
    void RecordRound(int level, int humanCards, bool humanWonRound, bool isGameEnd, bool humanWonGame);
    // The pairs the human took in one turn.
    void RecordRun(int level, int pairs);
};

}  // namespace Tavirone::Concentration
