#pragma once
// Spades' setting and records in the preference store, listed once as a table of key, field and default.

#include "core/saves/save_data_base.h"
#include "games/spades/table.h"

namespace Tavirone::Spades {

constexpr int DefaultGameSpeed = 5;
constexpr int MinGameSpeed = 1, MaxGameSpeed = 9;

class SaveData : public TableSaveData {
  public:
    explicit SaveData(std::string id = "spades");

    int GameSpeed = DefaultGameSpeed;
    int GamePlayNum = 0;
    int GameWinNum = 0;

    // Both counters to 0; the speed stays.
    void ResetRecord();
    // After each round's scoring: once the game is over it counts, and the reward of the human's partnership's win
    // or loss is returned; while it goes on nothing changes and there is nothing to pay.
    Reward RecordRound(const Table& table);
};

}  // namespace Tavirone::Spades
