/*
 * Gives each text key of the game a constant, so that a misspelt name stops the build where a
 * misspelt string would only fail to match at run time. The keys come in two forms, five-digit
 * numbers and words that start with "Napoleon", and both are plain strings to whoever looks them
 * up. The array at the end repeats the constants in the order of their declaration, so that code
 * can walk through the whole set.
 */
#pragma once
// The keys of Napoleon's own texts (terms.json); the shared ones belong to the common terms.

namespace Tavirone::Napoleon::Term {

// Within this namespace the bare name Napoleon means this string and hides the enclosing
// namespace. Words such as Pass, Joker and Trump are also names elsewhere in the game, so write
// them with Term:: from outside.
constexpr const char* Napoleon = "02300";
constexpr const char* Adjutant = "02301";
constexpr const char* Allied = "02302";
constexpr const char* AdjutantPrefix = "02303";  // before the adjutant card's name
// The numbers have gaps: 02304 and 02305 are not used here, nor are 02320 to 02331 further down. A
// key therefore cannot be reached by counting on from the first one; each is spelled out, leading
// zero included.
constexpr const char* Almighty = "02306";
constexpr const char* TrumpJack = "02307";
constexpr const char* ReverseJack = "02308";
constexpr const char* Joker = "02309";
constexpr const char* Yoromeki = "02310";
constexpr const char* SameTwo = "02311";
constexpr const char* Trump = "02312";
constexpr const char* Lead = "02313";
constexpr const char* DeclareOrPass = "02314";
constexpr const char* MustDeclare = "02315";
constexpr const char* ChooseDiscards = "02316";
constexpr const char* DealAgain = "02317";
constexpr const char* CardDecides = "02318";
constexpr const char* IsTheNapoleon = "02319";  // follows a seat's name
constexpr const char* Cards = "02332";  // follows a number of picture cards; no digits, the number stands before it
// From here on a key is "Napoleon" followed by the constant's own name, so Title gives
// "NapoleonTitle". The prefix keeps common words such as Title, Pass and Cancel apart from other
// keys; keep to the pattern when adding one.
constexpr const char* Title = "NapoleonTitle";
constexpr const char* Declare = "NapoleonDeclare";
constexpr const char* Pass = "NapoleonPass";
constexpr const char* Discard = "NapoleonDiscard";
constexpr const char* DialogTitle = "NapoleonDialogTitle";
constexpr const char* DialogNumber = "NapoleonDialogNumber";
constexpr const char* DialogAdjutant = "NapoleonDialogAdjutant";
constexpr const char* DialogSuit = "NapoleonDialogSuit";
constexpr const char* DialogRank = "NapoleonDialogRank";
constexpr const char* AdcOther = "NapoleonAdcOther";
constexpr const char* SuitSpade = "NapoleonSuitSpade";
constexpr const char* SuitHeart = "NapoleonSuitHeart";
constexpr const char* SuitDiamond = "NapoleonSuitDiamond";
constexpr const char* SuitClub = "NapoleonSuitClub";
constexpr const char* RuleRounds = "NapoleonRuleRounds";
constexpr const char* RuleTwenty = "NapoleonRuleTwenty";
constexpr const char* RuleNoCandidate = "NapoleonRuleNoCandidate";
// These three match the ways Table::ResolveNoCandidate can go: a new deal, a forced bid by the
// holder of the Almighty, or one by the holder of the jack in the turned card's suit.
constexpr const char* NoCandidateReDeal = "NapoleonNoCandidateReDeal";
constexpr const char* NoCandidateAlmighty = "NapoleonNoCandidateAlmighty";
constexpr const char* NoCandidateSameJ = "NapoleonNoCandidateSameJ";
constexpr const char* RuleLine = "NapoleonRuleLine";
constexpr const char* RuleFirstTwo = "NapoleonRuleFirstTwo";
constexpr const char* RecordRounds = "NapoleonRecordRounds";
constexpr const char* RecordRoundWins = "NapoleonRecordRoundWins";
// SaveData keeps counts and a point total but no ratio or average, so those have to be worked out
// from them, and with an empty record the divisor is 0.
constexpr const char* RecordRoundWinRatio = "NapoleonRecordRoundWinRatio";
constexpr const char* RecordPointAverage = "NapoleonRecordPointAverage";
constexpr const char* RecordPlayed = "NapoleonRecordPlayed";
constexpr const char* RecordWon = "NapoleonRecordWon";
constexpr const char* RecordWinRatio = "NapoleonRecordWinRatio";
constexpr const char* SideWins = "NapoleonSideWins";
constexpr const char* SideLoses = "NapoleonSideLoses";
constexpr const char* AdcRevealed = "NapoleonAdcRevealed";
constexpr const char* ResultRole = "NapoleonResultRole";
constexpr const char* DialogTrump = "NapoleonDialogTrump";
constexpr const char* Cancel = "NapoleonCancel";
constexpr const char* RecordJoin = "NapoleonRecordJoin";  // between a role and what is counted of it

// A new constant must be added here by hand. The build does not notice a missing one, and a loop
// over All would pass it by. The entries are pointers, so compare them as text and not with ==.
constexpr const char* All[] = {Napoleon,
                               Adjutant,
                               Allied,
                               AdjutantPrefix,
                               Almighty,
                               TrumpJack,
                               ReverseJack,
                               Joker,
                               Yoromeki,
                               SameTwo,
                               Trump,
                               Lead,
                               DeclareOrPass,
                               MustDeclare,
                               ChooseDiscards,
                               DealAgain,
                               CardDecides,
                               IsTheNapoleon,
                               Cards,
                               Title,
                               Declare,
                               Pass,
                               Discard,
                               DialogTitle,
                               DialogNumber,
                               DialogAdjutant,
                               DialogSuit,
                               DialogRank,
                               AdcOther,
                               SuitSpade,
                               SuitHeart,
                               SuitDiamond,
                               SuitClub,
                               RuleRounds,
                               RuleTwenty,
                               RuleNoCandidate,
                               NoCandidateReDeal,
                               NoCandidateAlmighty,
                               NoCandidateSameJ,
                               RuleLine,
                               RuleFirstTwo,
                               RecordRounds,
                               RecordRoundWins,
                               RecordRoundWinRatio,
                               RecordPointAverage,
                               RecordPlayed,
                               RecordWon,
                               RecordWinRatio,
                               SideWins,
                               SideLoses,
                               AdcRevealed,
                               ResultRole,
                               DialogTrump,
                               Cancel,
                               RecordJoin};

}  // namespace Tavirone::Napoleon::Term
