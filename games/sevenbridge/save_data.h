#pragma once
// Seven Bridge's settings and records in the preference store, listed once as a table of key, field and default.

#include <optional>

#include "core/saves/save_data_base.h"
#include "games/sevenbridge/table.h"

namespace Tavirone::SevenBridge {

class SaveData : public TableSaveData {
  public:
    static constexpr int MatchNumDefault = 1;
    static constexpr int PlayerNumDefault = 4;
    static constexpr bool IsGoalByDiscardDefault = true;
    static constexpr bool IsJokerDefault = false;
    static constexpr bool IsRestrictPongChow1stTurnDefault = false;
    static constexpr bool IsAllowMeldAfterPongChowDefault = false;
    static constexpr int GameSpeedDefault = 5;

    explicit SaveData(std::string id = "sevenbridge");

    int MatchNum = MatchNumDefault;
    int PlayerNum = PlayerNumDefault;
    bool IsGoalByDiscard = IsGoalByDiscardDefault;
    bool IsJoker = IsJokerDefault;
    bool IsRestrictPongChow1stTurn = IsRestrictPongChow1stTurnDefault;
    bool IsAllowMeldAfterPongChow = IsAllowMeldAfterPongChowDefault;
    int GameSpeed = GameSpeedDefault;
    RecordCounts Records;

    // The rules of a single game from the saved settings; the rules a room starts from.
    Rules SavedRules() const;
    static Rules DefaultRules();

    // The counters to 0; the settings stay.
    void ResetRecord();
    // After each round's accounting: the counters, and the human's reward when the round ended a match.
    std::optional<Reward> RecordRound(const Table& table, int humanUid);
};

}  // namespace Tavirone::SevenBridge
