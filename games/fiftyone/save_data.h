#pragma once
// Fifty-one's settings and records in the preference store, listed once as a table of key, field and default.
// A stored seat or round count that the settings cannot show is left as it is: the settings' switches open on
// their first choice for it, and only what they confirm reaches a game.

#include <string>

#include "core/saves/save_data_base.h"
#include "core/versus/round_game.h"
#include "games/fiftyone/table.h"

namespace Tavirone::Fiftyone {

constexpr int DefaultGameSpeed = 5;

class SaveData : public TableSaveData {
  public:
    static constexpr int PlayerNumDefault = Fiftyone::PlayerNumDefault;
    static constexpr int RoundNumDefault = Fiftyone::RoundNumDefault;

    explicit SaveData(std::string id = "fiftyone");

    int PlayerNum = PlayerNumDefault;
    int RoundNum = RoundNumDefault;
    int GameSpeed = DefaultGameSpeed;
    int GamePlayNum = 0;
    int GameWinNum = 0;
    int RoundPlayNum = 0;
    int RoundWinNum = 0;
    int FiftyoneSuccessNum = 0;  // rounds won by the local player's own stop
    int CallSuccessNum = 0;      // rounds won by its own call

    // The six counters to 0; the settings stay.
    void ResetRecord();

    // After each round's totals, for the local player at `myUid`: the round, a winning declaration of its own
    // and, at the game's end, the game. Returns the reward to pay when the game has ended, else nothing to pay.
    GameReward RecordRound(const Table& table, int myUid = 0);
};

}  // namespace Tavirone::Fiftyone
