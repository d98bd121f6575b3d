#pragma once
// Napoleon's settings and records in the preference store, listed once as a table of key, field and default.

#include "core/saves/save_data_base.h"
#include "games/napoleon/table.h"

namespace Tavirone::Napoleon {

constexpr int DefaultGameSpeed = 5, MinGameSpeed = 1, MaxGameSpeed = 9;

// Experience and coins paid when a game ends: more for the game's winner, by the number of rounds.
struct Reward {
    int Exp = 0;
    int Coin = 0;
};
constexpr int WinExpPerRound = 3, WinCoin = 2, LoseExpPerRound = 1;
Reward RewardFor(bool isWinner, int roundNum);

class SaveData : public TableSaveData {
  public:
    static constexpr int RoundNumDefault = 5;
    static constexpr bool IsFirstTurnNoEffectSameTwoDefault = false;
    static constexpr NoCandidateRule NoCandidateRuleDefault = NoCandidateRule::SameJ;
    static constexpr int CandidateLineDefault = 13;
    static constexpr bool IsNapoleon20RuleDefault = false;

    explicit SaveData(std::string id = "napoleon");

    int RoundNum = RoundNumDefault;
    bool IsFirstTurnNoEffectSameTwo = IsFirstTurnNoEffectSameTwoDefault;
    int NoCandidate = static_cast<int>(NoCandidateRuleDefault);
    int CandidateLine = CandidateLineDefault;
    bool IsNapoleon20Rule = IsNapoleon20RuleDefault;
    int GameSpeed = DefaultGameSpeed;
    int GamePlayNum = 0;
    int GameWinNum = 0;
    int RoundTotalNum = 0;
    int RoundWinNum = 0;
    int TotalPoint = 0;
    int NapoleonNum = 0;
    int NapoleonWin = 0;
    int AdcNum = 0;
    int AdcWin = 0;
    int AlliedNum = 0;
    int AlliedWin = 0;

    // A stored rule the settings cannot show falls back to its default.
    void Load() override;
    // Counters to 0; the rules and the speed stay.
    void ResetRecord();
    Rules GetRules() const;
    void SetRules(const Rules& rules);
    static Rules DefaultRules() { return {}; }

    // One round for the local seat, by its role: a Napoleon who holds the named card counts as Napoleon only.
    void UpdateRecordAfterRound(const Seat& mine, bool isNapoleonTeamWin);
    // After the round's record: at the game's end the game, its win and the seat's total; returns what to pay,
    // nothing while the game goes on.
    Reward RecordRound(const Table& table);
};

}  // namespace Tavirone::Napoleon
