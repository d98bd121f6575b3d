/*
 * Binds the settings and counters to their stored keys and updates the counters as rounds finish.
 */
#include "games/fiftyone/save_data.h"

namespace Tavirone::Fiftyone {

SaveData::SaveData(std::string id) : TableSaveData(std::move(id)) {
    _table.Int("PlayerNum", PlayerNum, PlayerNumDefault);
    _table.Int("RoundNum", RoundNum, RoundNumDefault);
    _table.Int("GameSpeed", GameSpeed, DefaultGameSpeed);
    _table.Int("GamePlayNum", GamePlayNum, 0);
    _table.Int("GameWinNum", GameWinNum, 0);
    _table.Int("RoundPlayNum", RoundPlayNum, 0);
    _table.Int("RoundWinNum", RoundWinNum, 0);
    _table.Int("FiftyoneSuccessNum", FiftyoneSuccessNum, 0);
    _table.Int("CallSuccessNum", CallSuccessNum, 0);
}

void SaveData::ResetRecord() {
    _table.Reset({"GamePlayNum", "GameWinNum", "RoundPlayNum", "RoundWinNum", "FiftyoneSuccessNum", "CallSuccessNum"});
}

// Call it once a round, after Table::EndRound has added the totals and set the game's winner, as
// each call counts a round.
GameReward SaveData::RecordRound(const Table& table, int myUid) {
    const Seat& mine = table.SeatOf(myUid);
    ++RoundPlayNum;
    if (mine.Ranking == 1) {
        ++RoundWinNum;
        // A declaration keeps the turn where it is, so TurnUid still names the declarer. A round
        // won because another seat's call failed adds to neither counter.
        if (table.TurnUid() == myUid) ++(mine.Score == TopScore ? FiftyoneSuccessNum : CallSuccessNum);
    }
    if (!table.Info.IsGameEnd()) return {};
    ++GamePlayNum;
    const bool won = table.Info.GameWinnerUid == myUid;
    if (won) ++GameWinNum;
    return RoundGameReward(won, table.Info.RoundNum);
}

}  // namespace Tavirone::Fiftyone
