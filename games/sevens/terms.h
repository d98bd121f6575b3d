#pragma once
// The keys of Sevens' own texts (terms.json); the shared ones belong to the common terms.

namespace Tavirone::Sevens::Term {

constexpr const char* PassLimit =
    "01801";  // the settings' label; before ": ", the limit and the times counter in the info window
constexpr const char* Title = "SevensTitle";
constexpr const char* PassButton = "SevensPass";
constexpr const char* Players = "SevensPlayers";
constexpr const char* Rounds = "SevensRounds";
constexpr const char* RuleJoker = "SevensRuleJoker";
constexpr const char* RuleAkSequence = "SevensRuleAkSequence";
constexpr const char* RuleAkRestriction = "SevensRuleAkRestriction";
constexpr const char* MarkGoal = "SevensMarkGoal";
constexpr const char* MarkFoul = "SevensMarkFoul";
constexpr const char* RecordRounds = "SevensRecordRounds";
constexpr const char* RecordRoundWins = "SevensRecordRoundWins";
constexpr const char* RecordRoundWinRatio = "SevensRecordRoundWinRatio";

// Shared with the other games of the collection.
constexpr const char* PassCount = "00044";  // a plate's passes, before ": "
constexpr const char* Times = "01412";      // the counter after a number of times

constexpr const char* All[] = {
    PassLimit,         Title,    Players,  Rounds,       PassButton,      RuleJoker,          RuleAkSequence,
    RuleAkRestriction, MarkGoal, MarkFoul, RecordRounds, RecordRoundWins, RecordRoundWinRatio};

}  // namespace Tavirone::Sevens::Term
