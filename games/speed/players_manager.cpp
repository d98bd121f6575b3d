/*
 * Seats the two players for a game and carries the table's scores to their plates. Points are not
 * kept here: they are written by the table and read back through each player. A seat's Uid is also
 * its index in the table, so the human has to be 0 and the computer 1.
 */
#include "games/speed/players_manager.h"

#include "core/input/mouse_input.h"
#include "core/versus/level_game.h"
#include "engine/log.h"
#include "games/speed/game_draw.h"
#include "games/speed/game_info.h"

namespace Tavirone::Speed {

void PlayersManager::Awake() {
    _gi = GetScene().Get<GameInfo>();
    _gd = GetScene().Get<GameDraw>();
    _cm = GetScene().Get<CardsManager>();
    _mouse = GetScene().Get<MouseInput>();
    PlayerNum = MaxPlayerNum;
}

void PlayersManager::BeginGame() {
    CreatePlayers();
    PlayerNum = MaxPlayerNum;
    // The display indices must be set before the names, which are written to the plate of each
    // DispIndex.
    FixDisplayIndices();
    UpdatePlayersName();
}

void PlayersManager::CreatePlayers() {
    const SeatServices services{*_gi, *_cm, *_gd, *this};
    Players.clear();
    Players.push_back(std::make_unique<ManPlayer>(services, *_mouse, 0, PlayerName, -1));
    if (const ComInfo* info = OpponentOfLevel(comInfo, AIBase::ComLevel))
        Players.push_back(
            std::make_unique<ComPlayer>(services, 1, info->label, info->aiType, info->aiLevel, info->uid));
    else
        Engine::Log::Error("Speed: no computer player for level " + std::to_string(AIBase::ComLevel));
}

void PlayersManager::UpdatePlayersName() {
    for (const auto& p : Players)
        _gd->SetPlayerName(p->DispIndex, p->Name);
    for (const auto& p : Players) {
        _gd->SetPlayerTextColor(p->DispIndex, GameDraw::White());
        _gd->SetRoundPoint(p->DispIndex, p->RoundPoint());
    }
}

void PlayersManager::CalculatePoint(int winnerUid) {
    // Score comes first, or the plates would show the points from before this round.
    _gi->table.Score(winnerUid);
    for (const auto& p : Players)
        _gd->SetRoundPoint(p->DispIndex, p->RoundPoint());
}

int PlayersManager::GetGameWinnerUid() const {
    return _gi->table.GameWinner();
}

// Called when the return flight ends. Clearing IsDrag and IsDragReverse together lets the seat
// choose and refill again.
void PlayersManager::BackComplete(ComPlayer& comPlayer) {
    comPlayer.IsDrag = false;
    comPlayer.DragCard = nullptr;
    comPlayer.IsDragReverse = false;
    _cm->SetSortingOrderField(comPlayer.Uid);
}

}  // namespace Tavirone::Speed
