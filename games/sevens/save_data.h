#pragma once
// Sevens' settings and records in the preference store, listed once as a table of key, field and default.

#include "core/saves/save_data_base.h"
#include "games/sevens/table.h"

namespace Tavirone::Sevens {

constexpr int DefaultGameSpeed = 5;

// Experience and coins paid when a game ends.
struct Reward {
    int Exp = 0;
    int Coin = 0;
    bool operator==(const Reward&) const = default;
};

class SaveData : public TableSaveData {
  public:
    explicit SaveData(std::string id = "sevens");

    int PlayerNum = Rules::PlayerNumDefault;
    int RoundNum = Rules::RoundNumDefault;
    bool UseJoker = Rules::UseJokerDefault;
    bool AkSequence = Rules::AkSequenceDefault;
    bool AkRestriction = Rules::AkRestrictionDefault;
    int PassLimit = Rules::PassLimitDefault;
    int GameSpeed = DefaultGameSpeed;
    int GamePlayNum = 0;
    int GameWinNum = 0;
    int RoundPlayNum = 0;
    int RoundWinNum = 0;

    // A stored rule value the settings cannot show reads as the first the settings offer.
    void Load() override;
    // Counters to 0; the rules and the speed stay.
    void ResetRecord();
    Rules GetRules() const;
    void SetRules(const Rules& rules);
    static Rules DefaultRules() { return Rules{}; }

    // After each round's points (and, after the last, the game's places): the local seat's round, and at the
    // game's end its game. Returns the reward to pay once the game has ended, else nothing.
    Reward RecordRound(const Table& table, int myUid);
};

}  // namespace Tavirone::Sevens
