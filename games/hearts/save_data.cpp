/*
 * Ties each setting and counter to its key in the preference store, keeps the limit to one that
 * the rules list, and counts rounds and games as they finish. The keys in ResetRecord must match
 * those in the constructor.
 */
#include "games/hearts/save_data.h"

namespace Tavirone::Hearts {

SaveData::SaveData(std::string id) : TableSaveData(std::move(id)) {
    _table.Bool("IsChangeCardsAlwaysLeft", IsChangeCardsAlwaysLeft, IsChangeCardsAlwaysLeftDefault);
    _table.Bool("IsShootTheMoon", IsShootTheMoon, IsShootTheMoonDefault);
    _table.Bool("IsFirstLeadClub2", IsFirstLeadClub2, IsFirstLeadClub2Default);
    _table.Int("Limit", Limit, LimitDefault);
    _table.Int("GameSpeed", GameSpeed, DefaultGameSpeed);
    _table.Int("GamePlayNum", GamePlayNum, 0);
    _table.Int("GameWinNum", GameWinNum, 0);
    _table.Int("ShootTheMoonNum", ShootTheMoonNum, 0);
}

void SaveData::Load() {
    TableSaveData::Load();
    // A limit the settings cannot show falls back to the default.
    if (!Rules::IsLimit(Limit)) Limit = LimitDefault;
}

void SaveData::ResetRecord() {
    _table.Reset({"GamePlayNum", "GameWinNum", "ShootTheMoonNum"});
}

void SaveData::SetRules(const Rules& r) {
    IsChangeCardsAlwaysLeft = r.IsChangeCardsAlwaysLeft;
    IsShootTheMoon = r.IsShootTheMoon;
    IsFirstLeadClub2 = r.IsFirstLeadClub2;
    // A limit of -65, for example, is not in Rules::Limits and becomes -60.
    Limit = Rules::IsLimit(r.Limit) ? r.Limit : LimitDefault;
}

Reward SaveData::RecordRound(const Table& table) {
    // Call once after Table::EndRound, which sets the winner; a second call would count the round
    // again. The moon is counted before the early return because it can happen in a round that
    // does not end the game.
    if (table.Info.ShootTheMoonPlayer >= 0 && table.Info.ShootTheMoonPlayer == table.MyUid) ++ShootTheMoonNum;
    if (!table.Info.IsGameEnd()) return {};
    ++GamePlayNum;
    const bool won = table.Info.GameWinnerUid == table.MyUid;
    if (won) ++GameWinNum;
    return won ? WinReward : LoseReward;
}

}  // namespace Tavirone::Hearts
