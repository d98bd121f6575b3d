#pragma once
// The keys of Gin Rummy's own texts (terms.json); the shared ones belong to the common terms.

namespace Tavirone::GinRummy::Term {

constexpr const char* Draw = "00067";       // the hand-finish panel after a drawn or void hand
constexpr const char* LayingOut = "01510";  // the message bar while the melds go down
constexpr const char* NoMoreLayoffs = "01511";
constexpr const char* TakeUpcardOrPass = "01512";
constexpr const char* DrawPrompt = "01513";
constexpr const char* DiscardPrompt = "01515";
constexpr const char* DiscardOrKnock = "01516";
constexpr const char* Points = "01529";  // follows a hand's points: "Genji wins (23 pts)"
constexpr const char* Title = "GinRummyTitle";
constexpr const char* PassButton = "GinRummyPass";
constexpr const char* KnockButton = "GinRummyKnock";
constexpr const char* KnockMark = "GinRummyMarkKnock";
constexpr const char* GinMark = "GinRummyMarkGin";
constexpr const char* MatchNum = "GinRummyMatchNum";
constexpr const char* Opponent = "GinRummyOpponent";
constexpr const char* ComEasy = "GinRummyComEasy";
constexpr const char* ComNormal1 = "GinRummyComNormal1";
constexpr const char* ComNormal2 = "GinRummyComNormal2";
constexpr const char* ComHard = "GinRummyComHard";
constexpr const char* ComRandom = "GinRummyComRandom";
constexpr const char* RecordGins = "GinRummyRecordGins";

constexpr const char* All[] = {
    Draw,     DrawPrompt, DiscardPrompt, DiscardOrKnock, LayingOut, NoMoreLayoffs, TakeUpcardOrPass,
    Points,   Title,      PassButton,    KnockButton,    KnockMark, GinMark,       MatchNum,
    Opponent, ComEasy,    ComNormal1,    ComNormal2,     ComHard,   ComRandom,     RecordGins};

}  // namespace Tavirone::GinRummy::Term
