#pragma once
// Hearts' settings and records in the preference store, listed once as a table of key, field and default.

#include <vector>

#include "core/saves/save_data_base.h"
#include "games/hearts/table.h"

namespace Tavirone::Hearts {

constexpr int DefaultGameSpeed = 5;
constexpr int MinGameSpeed = 1, MaxGameSpeed = 9;

// Experience and coins paid when a game ends.
struct Reward {
    int Exp = 0;
    int Coin = 0;
};
constexpr Reward WinReward{15, 2};
constexpr Reward LoseReward{5, 0};

class SaveData : public TableSaveData {
  public:
    static constexpr bool IsChangeCardsAlwaysLeftDefault = false;
    static constexpr bool IsShootTheMoonDefault = true;
    static constexpr bool IsFirstLeadClub2Default = true;
    static constexpr int LimitDefault = Rules::DefaultLimit;

    explicit SaveData(std::string id = "hearts");

    bool IsChangeCardsAlwaysLeft = IsChangeCardsAlwaysLeftDefault;
    bool IsShootTheMoon = IsShootTheMoonDefault;
    bool IsFirstLeadClub2 = IsFirstLeadClub2Default;
    int Limit = LimitDefault;
    int GameSpeed = DefaultGameSpeed;
    int GamePlayNum = 0;
    int GameWinNum = 0;
    int ShootTheMoonNum = 0;

    void Load() override;
    // Counters to 0; the rules and the speed stay.
    void ResetRecord();
    Rules GetRules() const { return {IsChangeCardsAlwaysLeft, IsShootTheMoon, IsFirstLeadClub2, Limit}; }
    void SetRules(const Rules& rules);
    static Rules DefaultRules() { return {}; }

    // After each round's scoring: the local player's moons, and at the game's end the game and its winner.
    // Returns the reward to pay when the game has ended, else nothing to pay.
    Reward RecordRound(const Table& table);
};

}  // namespace Tavirone::Hearts
