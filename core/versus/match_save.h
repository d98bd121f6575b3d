#pragma once
// The six counters of a game of matches in a game's preference table, under the keys every such game uses.

#include <string>
#include <vector>

#include "core/saves/save_data_base.h"
#include "core/versus/match.h"

namespace Tavirone {

inline void AddMatchRecords(SaveTable& table, MatchRecords& r) {
    table.Int("GamePlayNum", r.GamePlayNum, 0);
    table.Int("GameWinNum", r.GameWinNum, 0);
    table.Int("MatchPlayNum", r.MatchPlayNum, 0);
    table.Int("MatchWinNum", r.MatchWinNum, 0);
    table.Int("RoundPlayNum", r.RoundPlayNum, 0);
    table.Int("RoundWinNum", r.RoundWinNum, 0);
}
// Their keys, with a game's own counters after them: what the records' reset empties.
inline std::vector<std::string> MatchRecordKeys(std::vector<std::string> own = {}) {
    std::vector<std::string> keys{"GamePlayNum", "GameWinNum",   "MatchPlayNum",
                                  "MatchWinNum", "RoundPlayNum", "RoundWinNum"};
    keys.insert(keys.end(), own.begin(), own.end());
    return keys;
}

}  // namespace Tavirone
