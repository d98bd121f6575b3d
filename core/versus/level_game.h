#pragma once
// What the games against one computer chosen by level share (Speed, Concentration): the opponent of the chosen
// level, counters kept for every level under "<name>_<level>", the record table with a column a level, the result
// table of a game round by round, and the reward, which grows with the level. A game adds its own counters, round
// choices and cells.

#include <array>
#include <string>
#include <vector>

#include "core/saves/save_data_base.h"
#include "core/versus/seats.h"

namespace Tavirone {

inline constexpr int LevelCount = 3;

// A stored level the settings cannot show (a file from elsewhere, an older version) reads as the first.
inline int CheckedLevel(int level) {
    return level >= 0 && level < LevelCount ? level : 0;
}

// The opponent of a level: the profile at that place of the scene's list; null when the list is too short.
inline const ComInfo* OpponentOfLevel(const std::vector<ComInfo>& comInfo, int level) {
    const int l = CheckedLevel(level);
    return l < static_cast<int>(comInfo.size()) ? &comInfo[static_cast<size_t>(l)] : nullptr;
}

// A game's end: a win brings rounds × (level + 2) experience and 2 coins; a loss or a drawn game the rounds and none.
struct LevelReward {
    int exp = 0;
    int coin = 0;
};
inline LevelReward RewardForLevel(bool humanWon, int rounds, int level) {
    if (humanWon) return {rounds * (CheckedLevel(level) + 2), 2};
    return {rounds, 0};
}

// One counter for each level, saved as "<name>_0", "<name>_1", "<name>_2".
struct LevelCounter {
    std::array<int, LevelCount> byLevel{};
    void AddTo(SaveTable& table, const std::string& name) {
        for (int l = 0; l < LevelCount; ++l)
            table.Int(name + "_" + std::to_string(l), byLevel[static_cast<size_t>(l)], 0);
    }
    int& operator[](int level) { return byLevel[static_cast<size_t>(CheckedLevel(level))]; }
    int operator[](int level) const { return byLevel[static_cast<size_t>(CheckedLevel(level))]; }
};

// The record table: a header of the level names, then a row a counter with its value at every level.
std::vector<std::vector<std::string>> LevelRecordRows(
    const std::vector<std::string>& levelNames, const std::vector<std::pair<std::string, const LevelCounter*>>& rows);

// One round of the result table: who won it (-1 drawn), and what each seat's cell adds (Concentration's cards).
struct LevelRound {
    int winner = -1;
    std::array<std::string, 2> extra{};
};
// The texts the table uses: "Round r", the cells of a won and a lost round, a drawn round's mark, the unit after
// the totals.
struct LevelResultTexts {
    std::string round, win, lose, drawn = "-", winsUnit;
};
// Up to ten rows "Round r" with a cell a seat (the human's first), rounds not played left empty, then the totals of
// rounds won by each seat.
std::vector<std::vector<std::string>> LevelResultRows(const std::vector<LevelRound>& rounds, int roundNum,
                                                      int humanSeat, const LevelResultTexts& texts);

}  // namespace Tavirone
