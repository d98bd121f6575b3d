#pragma once
// The two seats of a Speed game: the human at seat 0 and the computer of the chosen level at seat 1, their plates,
// and the score of each round.

#include <memory>

#include "core/versus/seats.h"
#include "games/speed/players.h"

namespace Tavirone::Speed {

class PlayersManager : public PlayersManagerBase<CommonPlayer> {
  public:
    static constexpr int MaxPlayerNum = SeatCount;

    void Awake() override;
    // The human and the computer of AIBase::ComLevel seated, their plates filled, their scores cleared.
    void BeginGame() override;
    void UpdatePlayersName() override;

    // The round's score: a round point to `winnerUid` (none for a drawn round, -1), the entries of the round, the
    // plates.
    void CalculatePoint(int winnerUid);
    int GetGameWinnerUid() const;

    // The computer's card is back in its slot.
    void BackComplete(ComPlayer& comPlayer);

    ComPlayer& Com() const { return static_cast<ComPlayer&>(At(1)); }

  private:
    // The human at seat 0, the computer of the chosen level at seat 1.
    void CreatePlayers();
    GameInfo* _gi = nullptr;
    GameDraw* _gd = nullptr;
    CardsManager* _cm = nullptr;
    MouseInput* _mouse = nullptr;
};

}  // namespace Tavirone::Speed
