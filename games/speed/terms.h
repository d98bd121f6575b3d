#pragma once
// The keys of Speed's own texts (terms.json); the shared ones belong to the common terms.

namespace Tavirone::Speed::Term {

constexpr const char* Title = "SpeedTitle";
constexpr const char* Level = "SpeedLevel";
constexpr const char* LevelNames[] = {"SpeedLevel0", "SpeedLevel1", "SpeedLevel2"};
// The records' round rows, short enough for a column a level.
constexpr const char* RecordRounds = "SpeedRecordRounds";
constexpr const char* RecordRoundWins = "SpeedRecordRoundWins";
constexpr const char* RecordRoundWinRatio = "SpeedRecordRoundWinRatio";
// The shared texts the game uses.
constexpr const char* DrawnGame = "00053";
constexpr const char* Wins = "00059";
constexpr const char* RoundWon = "01903";
constexpr const char* RoundLost = "01904";

constexpr const char* All[] = {Title,         Level,        LevelNames[0],   LevelNames[1],
                               LevelNames[2], RecordRounds, RecordRoundWins, RecordRoundWinRatio};

}  // namespace Tavirone::Speed::Term
