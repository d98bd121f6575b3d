#pragma once
// Dobon's settings and records in the preference store, listed once as a table of key, field and default.

#include <string>

#include "core/saves/save_data_base.h"
#include "games/dobon/table.h"

namespace Tavirone::Dobon {

constexpr int DefaultGameSpeed = 5;
constexpr int MinGameSpeed = 1, MaxGameSpeed = 9;

class SaveData : public TableSaveData {
  public:
    static constexpr int PlayerNumDefault = Dobon::PlayerNumDefault;
    static constexpr int RoundNumDefault = Dobon::RoundNumDefault;
    static constexpr bool IsAutoDeclareDefault = false;

    explicit SaveData(std::string id = "dobon");

    int PlayerNum = PlayerNumDefault;
    int RoundNum = RoundNumDefault;
    bool IsAutoDeclare = IsAutoDeclareDefault;
    int GameSpeed = DefaultGameSpeed;
    int GamePlayNum = 0;
    int GameWinNum = 0;
    int RoundPlayNum = 0;
    int RoundWinNum = 0;
    int TotalScore = 0;  // the local player's round points over every round; may be negative

    // A seat count or a round count that the settings cannot show falls back to its default.
    void Load() override;
    // The five counters to 0; the settings stay.
    void ResetRecord();

    // After each round's scoring, for the local player at `myUid`: the round, its points and, at the game's end,
    // the game. Returns the reward to pay when the game has ended, else nothing to pay.
    Reward RecordRound(const Table& table, int myUid = 0);
    // The average round points, "0.00" while no round was played.
    std::string AverageScoreText() const;
};

}  // namespace Tavirone::Dobon
