#pragma once
// The keys of Casino's own texts (terms.json); the shared ones belong to the common terms.

namespace Tavirone::Casino::Term {

// The sweep count is followed by the shared "01412", as Sevens' pass counts are.

constexpr const char* CardsCount = "01411";      // after a count of cards, spades or aces
constexpr const char* PointsUnit = "01413";      // after points
constexpr const char* TakeBuildFirst = "01414";  // a press refused while a build is owed
constexpr const char* Title = "CasinoTitle";
constexpr const char* DiscardButton = "CasinoDiscard";
constexpr const char* TakeButton = "CasinoTake";
constexpr const char* BuildButton = "CasinoBuild";
constexpr const char* RowCards = "CasinoCards";
constexpr const char* RowSpades = "CasinoSpades";
constexpr const char* RowBigCasino = "CasinoBigCasino";
constexpr const char* RowLittleCasino = "CasinoLittleCasino";
constexpr const char* RowAces = "CasinoAces";
constexpr const char* RowSweeps = "CasinoSweeps";
constexpr const char* RowRoundScore = "CasinoRoundScore";
constexpr const char* Match = "CasinoMatch";  // followed by the match's number
constexpr const char* RuleMatchesToWin = "CasinoMatchesToWin";
constexpr const char* RuleOpponent = "CasinoOpponent";
constexpr const char* OpponentEasy = "CasinoEasy";
constexpr const char* OpponentNormal = "CasinoNormal";
constexpr const char* OpponentHard = "CasinoHard";
constexpr const char* OpponentRandom = "CasinoRandom";

constexpr const char* All[] = {
    CardsCount, PointsUnit,       TakeBuildFirst, Title,           DiscardButton,  TakeButton,   BuildButton,
    RowCards,   RowSpades,        RowBigCasino,   RowLittleCasino, RowAces,        RowSweeps,    RowRoundScore,
    Match,      RuleMatchesToWin, RuleOpponent,   OpponentEasy,    OpponentNormal, OpponentHard, OpponentRandom};

}  // namespace Tavirone::Casino::Term
