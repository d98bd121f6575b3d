#pragma once
// The Speed table as a component of the scene: the rules' table, the round counter, the game's length and its
// winner.

#include <array>

#include "core/versus/seats.h"
#include "engine/scene.h"
#include "games/speed/rules.h"

namespace Tavirone::Speed {

inline constexpr std::array<int, 4> RoundList = {1, 3, 5, 9};

class GameInfo : public Engine::Component, public GameInfoBase {
  public:
    Table table;
    int RoundNum = 3;
    int GameWinnerUid = -1;

    bool IsGameEnd() const { return Round == RoundNum; }
    void BeginGame() {
        Round = 0;
        GameWinnerUid = -1;
        table.BeginGame();
    }
    void BeginRound() { ++Round; }
    void EndGame() {}
};

}  // namespace Tavirone::Speed
