/*
 * Keeps the chosen rules and the player's record as fields tied to named entries of a save table,
 * and turns finished rounds into counts and rewards. Rules pass through SetRules both when loaded
 * and when changed, so a value the game doesn't offer falls back to its default. RecordRound adds
 * to the counters on each call, so it must run once per finished round.
 */
#include "games/napoleon/save_data.h"

namespace Tavirone::Napoleon {

// Experience grows with the length of the game, while the winner's coins are the same for any
// length.
Reward RewardFor(bool isWinner, int roundNum) {
    return isWinner ? Reward{WinExpPerRound * roundNum, WinCoin} : Reward{LoseExpPerRound * roundNum, 0};
}

SaveData::SaveData(std::string id) : TableSaveData(std::move(id)) {
    // ResetRecord names the counters by these same keys, so a key changed here must change there
    // too.
    _table.Int("RoundNum", RoundNum, RoundNumDefault);
    _table.Bool("IsFirstTurnNoEffectSameTwo", IsFirstTurnNoEffectSameTwo, IsFirstTurnNoEffectSameTwoDefault);
    _table.Int("NoCandidateRule", NoCandidate, static_cast<int>(NoCandidateRuleDefault));
    _table.Int("CandidateLine", CandidateLine, CandidateLineDefault);
    _table.Bool("IsNapoleon20Rule", IsNapoleon20Rule, IsNapoleon20RuleDefault);
    _table.Int("GameSpeed", GameSpeed, DefaultGameSpeed);
    _table.Int("GamePlayNum", GamePlayNum, 0);
    _table.Int("GameWinNum", GameWinNum, 0);
    _table.Int("RoundTotalNum", RoundTotalNum, 0);
    _table.Int("RoundWinNum", RoundWinNum, 0);
    _table.Int("TotalPoint", TotalPoint, 0);
    _table.Int("NapoleonNum", NapoleonNum, 0);
    _table.Int("NapoleonWin", NapoleonWin, 0);
    _table.Int("AdcNum", AdcNum, 0);
    _table.Int("AdcWin", AdcWin, 0);
    _table.Int("AlliedNum", AlliedNum, 0);
    _table.Int("AlliedWin", AlliedWin, 0);
}

void SaveData::Load() {
    TableSaveData::Load();
    // The round trip checks the loaded values one by one, so one bad entry costs only its own
    // default. It has to follow the base Load, which fills the fields.
    SetRules(GetRules());
}

void SaveData::ResetRecord() {
    // The rules and the game speed are left out, so they survive a reset.
    _table.Reset({"GamePlayNum", "GameWinNum", "RoundTotalNum", "RoundWinNum", "TotalPoint", "NapoleonNum",
                  "NapoleonWin", "AdcNum", "AdcWin", "AlliedNum", "AlliedWin"});
}

Rules SaveData::GetRules() const {
    // Filled by position: the order must match the fields of Rules.
    return {RoundNum, IsFirstTurnNoEffectSameTwo, static_cast<NoCandidateRule>(NoCandidate), CandidateLine,
            IsNapoleon20Rule};
}

void SaveData::SetRules(const Rules& r) {
    RoundNum = Rules::IsRoundNum(r.RoundNum) ? r.RoundNum : RoundNumDefault;
    IsFirstTurnNoEffectSameTwo = r.IsFirstTurnNoEffectSameTwo;
    const int rule = static_cast<int>(r.NoCandidate);
    NoCandidate = Rules::IsNoCandidateRule(rule) ? rule : static_cast<int>(NoCandidateRuleDefault);
    CandidateLine = Rules::IsCandidateLine(r.CandidateLine) ? r.CandidateLine : CandidateLineDefault;
    IsNapoleon20Rule = r.IsNapoleon20Rule;
}

void SaveData::UpdateRecordAfterRound(const Seat& mine, bool isNapoleonTeamWin) {
    ++RoundTotalNum;
    int* played = mine.IsNapoleon ? &NapoleonNum : mine.IsAdc ? &AdcNum : mine.IsAllied ? &AlliedNum : nullptr;
    int* won = mine.IsNapoleon ? &NapoleonWin : mine.IsAdc ? &AdcWin : mine.IsAllied ? &AlliedWin : nullptr;
    // A seat with no role adds to the round total only.
    if (!played) return;
    ++*played;
    // The allied side wins when the Napoleon's loses.
    if (isNapoleonTeamWin != mine.IsAllied) {
        ++*won;
        ++RoundWinNum;
    }
}

Reward SaveData::RecordRound(const Table& table) {
    const Seat& mine = table.Seats[static_cast<size_t>(table.MyUid)];
    // Comes before the test for the game's end, so rounds in mid-game are counted too; they return
    // an empty reward.
    UpdateRecordAfterRound(mine, table.IsNapoleonTeamWin);
    if (!table.IsGameEnd()) return {};
    ++GamePlayNum;
    const bool won = mine.TotalRanking == 1;
    if (won) ++GameWinNum;
    TotalPoint += mine.RoundPoint;
    return RewardFor(won, table.GameRules.RoundNum);
}

}  // namespace Tavirone::Napoleon
