#pragma once
// The keys of Sevens' own texts (terms.json); the shared ones belong to the common terms.

namespace Tavirone::Sevens::Term {

constexpr const char* PassLimit =
    "01801";  // the settings' label; before ": ", the limit and the times counter in the info window
constexpr const char* Title = "SevensTitle";
constexpr const char* PassButton = "SevensPass";
constexpr const char* RuleJoker = "SevensRuleJoker";
constexpr const char* RuleAkSequence = "SevensRuleAkSequence";
constexpr const char* RuleAkRestriction = "SevensRuleAkRestriction";
constexpr const char* RecordRoundWins = "SevensRecordRoundWins";
constexpr const char* RecordRoundWinRatio = "SevensRecordRoundWinRatio";

constexpr const char* All[] = {PassLimit,         Title,           PassButton,         RuleJoker, RuleAkSequence,
                               RuleAkRestriction, RecordRoundWins, RecordRoundWinRatio};

}  // namespace Tavirone::Sevens::Term
