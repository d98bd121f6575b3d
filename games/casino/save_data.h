#pragma once
// Casino's settings and records in the preference store, listed once as a table of key, field and default.

#include "core/saves/save_data_base.h"
#include "games/casino/players_manager.h"
#include "games/casino/table.h"

namespace Tavirone::Casino {

class SaveData : public TableSaveData {
  public:
    static constexpr const auto& MatchNumList = Casino::MatchNums;
    static constexpr int MatchNumDefault = Casino::MatchNumDefault;
    static constexpr int ComSettingsDefault = static_cast<int>(Casino::ComSettings::Random);
    static constexpr int GameSpeedDefault = 5;

    explicit SaveData(std::string id = "casino");

    int MatchNum = MatchNumDefault;
    int ComSettings = ComSettingsDefault;  // a ComSettings value
    int GameSpeed = GameSpeedDefault;
    RecordCounts Records;

    // The six counters to 0; the settings stay.
    void ResetRecord();
    // After each round's result: the counters, and what the match it decided pays the human (nothing while the
    // match goes on).
    MatchReward RecordRound(const Table& table);
};

}  // namespace Tavirone::Casino
