#pragma once
// The keys of the texts Concentration shows: its own (terms.json), and those it shares with the other games
// against one computer chosen by level.

namespace Tavirone::Concentration::Term {

constexpr const char* Wins = "00059";        // after a number of rounds won
constexpr const char* PickPrompt = "01901";  // the message bar on the human's pick
constexpr const char* Won = "01903";         // before the winner's cards in a result cell
constexpr const char* Lost = "01904";        // before the loser's
constexpr const char* Title = "ConcentrationTitle";
constexpr const char* RecordMostCards = "ConcentrationRecordMostCards";
constexpr const char* RecordLongestRun = "ConcentrationRecordLongestRun";
constexpr const char* Level = "ConcentrationLevel";
constexpr const char* LevelNames[] = {"ConcentrationLevel0", "ConcentrationLevel1", "ConcentrationLevel2"};
// Short enough for a row beside three columns.
constexpr const char* RecordRounds = "ConcentrationRecordRounds";
constexpr const char* RecordRoundWins = "ConcentrationRecordRoundWins";
constexpr const char* RecordRoundWinRatio = "ConcentrationRecordRoundWinRatio";

constexpr const char* Own[] = {PickPrompt,    Title,           RecordMostCards,     RecordLongestRun,
                               RecordRounds,  RecordRoundWins, RecordRoundWinRatio, Level,
                               LevelNames[0], LevelNames[1],   LevelNames[2]};

}  // namespace Tavirone::Concentration::Term
