/*
 * Ties the settings and counters of Sevens to keys in the preference store and holds the rule
 * values to what the settings offer. Stored and newly chosen rules both pass through SetRules, the
 * one place where they are checked. RecordRound changes the fields in memory and leaves saving to
 * its caller.
 */
#include "games/sevens/save_data.h"

#include <algorithm>

namespace Tavirone::Sevens {

namespace {

// A value off the list becomes the first entry, not the nearest: 9 seats turn into 4, although 7
// is offered. The list must not be empty, since front() is read.
template <size_t N>
int Offered(const std::array<int, N>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end() ? value : list.front();
}

}  // namespace

SaveData::SaveData(std::string id) : TableSaveData(std::move(id)) {
    _table.Int("PlayerNum", PlayerNum, Rules::PlayerNumDefault);
    _table.Int("RoundNum", RoundNum, Rules::RoundNumDefault);
    _table.Bool("UseJoker", UseJoker, Rules::UseJokerDefault);
    _table.Bool("AkSequence", AkSequence, Rules::AkSequenceDefault);
    _table.Bool("AkRestriction", AkRestriction, Rules::AkRestrictionDefault);
    _table.Int("PassLimit", PassLimit, Rules::PassLimitDefault);
    _table.Int("GameSpeed", GameSpeed, DefaultGameSpeed);
    _table.Int("GamePlayNum", GamePlayNum, 0);
    _table.Int("GameWinNum", GameWinNum, 0);
    _table.Int("RoundPlayNum", RoundPlayNum, 0);
    _table.Int("RoundWinNum", RoundWinNum, 0);
}

void SaveData::Load() {
    TableSaveData::Load();
    // GameSpeed is no part of Rules, so it stays as loaded.
    SetRules(GetRules());
}

void SaveData::ResetRecord() {
    _table.Reset({"GamePlayNum", "GameWinNum", "RoundPlayNum", "RoundWinNum"});
}

Rules SaveData::GetRules() const {
    Rules r;
    r.PlayerNum = PlayerNum;
    r.RoundNum = RoundNum;
    r.UseJoker = UseJoker;
    r.AkSequence = AkSequence;
    r.AkRestriction = AkRestriction;
    r.PassLimit = PassLimit;
    return r;
}

void SaveData::SetRules(const Rules& r) {
    PlayerNum = Offered(Rules::PlayerNumList, r.PlayerNum);
    RoundNum = Offered(Rules::RoundList, r.RoundNum);
    UseJoker = r.UseJoker;
    AkSequence = r.AkSequence;
    AkRestriction = r.AkRestriction;
    PassLimit = Offered(Rules::PassLimitList, r.PassLimit);
}

Reward SaveData::RecordRound(const Table& table, int myUid) {
    // Must come before Finish and Seats are indexed; a refused seat changes no counter.
    if (myUid < 0 || myUid >= table.PlayerNum()) return {};
    ++RoundPlayNum;
    if (table.Finish[myUid].Ranking == 1) ++RoundWinNum;
    // The round is already counted here. Nothing remembers it, so a second call for the same round
    // counts it again.
    if (table.CurrentPhase() != Table::Phase::GameOver) return {};
    ++GamePlayNum;
    const int rounds = table.Info.RoundNum;
    // Equal best totals share the first place, and each counts as a win.
    if (table.Seats[myUid].TotalRanking == 1) {
        ++GameWinNum;
        return {WinExpPerRound * rounds, WinCoins};
    }
    // After three rounds a winner gets 6 experience and 1 coin, another seat 3 and none.
    return {LoseExpPerRound * rounds, LoseCoins};
}

}  // namespace Tavirone::Sevens
