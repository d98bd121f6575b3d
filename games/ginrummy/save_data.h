#pragma once
// Gin Rummy's settings and records in the preference store, listed once as a table of key, field and default.

#include <optional>

#include "core/saves/save_data_base.h"
#include "games/ginrummy/table.h"

namespace Tavirone::GinRummy {

// The opponent choices in the order of the settings' switch; the first four seat the profile at that position.
enum class ComSettings { Easy = 0, Normal1 = 1, Normal2 = 2, Hard = 3, Random = 4 };

class SaveData : public TableSaveData {
  public:
    static constexpr int MatchNumDefault = GinRummy::MatchNumDefault;
    static constexpr int ComUidDefault = static_cast<int>(ComSettings::Random);
    static constexpr int GameSpeedDefault = 5;

    explicit SaveData(std::string id = "ginrummy");

    int MatchNum = MatchNumDefault;
    int ComUid = ComUidDefault;  // a ComSettings value
    int GameSpeed = GameSpeedDefault;
    RecordCounts Records;

    // The counters to 0; the settings stay.
    void ResetRecord();
    // After each hand's accounting: the counters, and the human's reward when the hand ended a match.
    std::optional<Reward> RecordRound(const Table& table, int humanUid);
};

}  // namespace Tavirone::GinRummy
