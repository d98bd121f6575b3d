/*
 * Binds the settings and the per-level counters to named entries of the preference table, and
 * updates the counters as rounds and runs are reported. The constructor and ResetRecord build the
 * counter names in the same way, counter name plus level, as in "GameWinNum_2", so a reset reaches
 * the entries that were registered.
 */
#include "games/concentration/save_data.h"

#include <algorithm>

namespace Tavirone::Concentration {

namespace {

// Same order and length as `counters` in the constructor, which pairs the two by index; a swap in
// one alone would store a counter under another's name.
constexpr const char* Counters[] = {"GamePlayNum", "GameWinNum", "RoundPlayNum",
                                    "RoundWinNum", "MaxGetNum",  "MaxSequenceNum"};

}  // namespace

SaveData::SaveData(std::string id) : TableSaveData(std::move(id)) {
    _table.Int("GameLevel", GameLevel, GameLevelDefault);
    _table.Int("RoundNum", RoundNum, RoundNumDefault);
    _table.Int("GameSpeed", GameSpeed, DefaultGameSpeed);
    // The six of level 0, then of level 1, then of level 2.
    LevelCounter* counters[] = {&GamePlayNum, &GameWinNum, &RoundPlayNum, &RoundWinNum, &MaxGetNum, &MaxSequenceNum};
    for (int l = 0; l < LevelNum; ++l)
        for (size_t c = 0; c < std::size(counters); ++c)
            _table.Int(std::string(Counters[c]) + "_" + std::to_string(l), counters[c]->byLevel[static_cast<size_t>(l)],
                       0);
}

void SaveData::ResetRecord() {
    std::vector<std::string> names;
    for (int l = 0; l < LevelNum; ++l)
        for (const char* c : Counters)
            names.push_back(std::string(c) + "_" + std::to_string(l));
    _table.Reset(names);
}

void SaveData::RecordRound(int level, int humanCards, bool humanWonRound, bool isGameEnd, bool humanWonGame) {
    MaxGetNum[level] = std::max(MaxGetNum[level], humanCards);
    ++RoundPlayNum[level];
    if (humanWonRound) ++RoundWinNum[level];
    // The round's figures are already counted here; the game's are added only after its last
    // round.
    if (!isGameEnd) return;
    ++GamePlayNum[level];
    if (humanWonGame) ++GameWinNum[level];
}

void SaveData::RecordRun(int level, int pairs) {
    // A run of 3 after a best of 5 leaves 5.
    MaxSequenceNum[level] = std::max(MaxSequenceNum[level], pairs);
}

}  // namespace Tavirone::Concentration
