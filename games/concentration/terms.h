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
constexpr const char* Level = "LevelGameLevel";
constexpr const char* LevelNames[] = {"LevelGameEasy", "LevelGameNormal", "LevelGameHard"};
constexpr const char* RecordRounds = "VersusRecordRounds";
constexpr const char* RecordRoundWins = "VersusRecordRoundWins";
constexpr const char* RecordRoundWinRatio = "VersusRecordRoundWinRatio";

constexpr const char* Own[] = {PickPrompt, Title, RecordMostCards, RecordLongestRun};

}  // namespace Tavirone::Concentration::Term
