/*
 * Names the text keys as constants, so that a misspelt name stops the build while the wording
 * stays in terms.json. All gathers the same keys for code that has to go through the whole set.
 * The constants are plain pointers to characters, so compare keys by their text and not with ==.
 */
#pragma once
// The keys of Seven Bridge's own texts (terms.json); the shared ones belong to the common terms.

namespace Tavirone::SevenBridge::Term {

constexpr const char* DiscardAfterClaim = "02112";  // the message bar when only a discard is allowed
// The digits are text: the leading zero is part of the key. The numbers have gaps, so do not work
// out one key from another.
constexpr const char* KeepLastCard = "02114";
constexpr const char* NoMeldAfterClaim = "02115";
constexpr const char* NotAMeld = "02116";
constexpr const char* MeldBeforeLayoff = "02117";
constexpr const char* NoLayoffAfterClaim = "02118";
constexpr const char* DoesNotFit = "02119";
constexpr const char* ChoosePongPair = "02120";
constexpr const char* ChooseChowPair = "02121";
constexpr const char* SelectPrompt = "02122";
// From here on the keys are words instead of digits; both kinds are used in the same way.
constexpr const char* PongButton = "SevenBridgePong";
constexpr const char* ChowButton = "SevenBridgeChow";
constexpr const char* PassButton = "SevenBridgePass";
constexpr const char* GoalByDiscard = "SevenBridgeGoalByDiscard";
constexpr const char* Joker = "SevenBridgeJoker";
constexpr const char* RestrictFirstLap = "SevenBridgeRestrictFirstLap";
constexpr const char* MeldAfterClaim = "SevenBridgeMeldAfterClaim";
constexpr const char* RecordCloses = "SevenBridgeRecordCloses";
constexpr const char* Title = "SevenBridgeTitle";
constexpr const char* PlayerNum = "SevenBridgePlayerNum";
constexpr const char* MatchNum = "SevenBridgeMatchNum";

// Nothing ties this list to the constants above, so a new key has to be added in both places.
constexpr const char* All[] = {DiscardAfterClaim,
                               KeepLastCard,
                               NoMeldAfterClaim,
                               NotAMeld,
                               MeldBeforeLayoff,
                               NoLayoffAfterClaim,
                               DoesNotFit,
                               ChoosePongPair,
                               ChooseChowPair,
                               SelectPrompt,
                               PongButton,
                               ChowButton,
                               PassButton,
                               GoalByDiscard,
                               Joker,
                               RestrictFirstLap,
                               MeldAfterClaim,
                               RecordCloses,
                               Title,
                               PlayerNum,
                               MatchNum};

}  // namespace Tavirone::SevenBridge::Term
