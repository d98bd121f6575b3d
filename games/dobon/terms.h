#pragma once
// The keys of Dobon's own texts (terms.json); the shared ones belong to the common terms.

namespace Tavirone::Dobon::Term {

constexpr const char* DrawTwoFirst = "02210";  // + the cards due + DrawTwoLast, joined without spaces
constexpr const char* DrawTwoLast = "02211";
constexpr const char* AfterDraw = "02212";
constexpr const char* ChooseQueen = "02213";  // the all-queens play, which no game switches on
constexpr const char* Title = "DobonTitle";
constexpr const char* PassButton = "DobonPass";
constexpr const char* DeclareButton = "DobonDeclare";
constexpr const char* DobonButton = "DobonCall";
constexpr const char* QueenButton = "DobonQueens";
constexpr const char* AutoDeclare = "DobonAutoDeclare";
constexpr const char* SelectSuitTitle = "DobonSelectSuit";
constexpr const char* CutInTwo = "DobonCutInTwo";  // + the cards due + CutInTwoLast
constexpr const char* CutInTwoLast = "DobonCutInTwoLast";
constexpr const char* CutInEight = "DobonCutInEight";
constexpr const char* CutInReverse = "DobonCutInReverse";
constexpr const char* CutInSkip = "DobonCutInSkip";
constexpr const char* CutInForget = "DobonCutInForget";
constexpr const char* CutInDobon = "DobonCutInDobon";
constexpr const char* RecordRounds = "DobonRecordRounds";
constexpr const char* RecordRoundWins = "DobonRecordRoundWins";
constexpr const char* RecordRoundWinRatio = "DobonRecordRoundWinRatio";
constexpr const char* RecordAverage = "DobonRecordAverage";

constexpr const char* All[] = {DrawTwoFirst,        DrawTwoLast,   AfterDraw,    ChooseQueen,  Title,
                               PassButton,          DeclareButton, DobonButton,  QueenButton,  AutoDeclare,
                               SelectSuitTitle,     CutInTwo,      CutInTwoLast, CutInEight,   CutInReverse,
                               CutInSkip,           CutInForget,   CutInDobon,   RecordRounds, RecordRoundWins,
                               RecordRoundWinRatio, RecordAverage};

}  // namespace Tavirone::Dobon::Term
