#pragma once
// The keys of Hearts' own texts (terms.json); the shared ones belong to the common terms.

namespace Tavirone::Hearts::Term {

constexpr const char* PassTo = "02401";  // follows the receiver's name while choosing the cards to pass
constexpr const char* ShotTheMoon = "02402";
constexpr const char* Title = "HeartsTitle";
constexpr const char* PassButton = "HeartsPass";
constexpr const char* RuleAlwaysLeft = "HeartsRuleAlwaysLeft";
constexpr const char* RuleMoon = "HeartsRuleMoon";
constexpr const char* RuleClub2 = "HeartsRuleClub2";
constexpr const char* RuleLimit = "HeartsRuleLimit";
constexpr const char* MoonCount = "HeartsMoonCount";
constexpr const char* HeartsBroken = "HeartsMarkHeartsBroken";

constexpr const char* All[] = {PassTo,   ShotTheMoon, Title,     PassButton, RuleAlwaysLeft,
                               RuleMoon, RuleClub2,   RuleLimit, MoonCount,  HeartsBroken};

}  // namespace Tavirone::Hearts::Term
