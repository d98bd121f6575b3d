#pragma once
// The Hearts table as a component of the scene: the rules' `Table`, the mode, turn and round that every game
// against the computer shows (mirrored from the table after each step), and the human's pass button.

#include "core/versus/seats.h"
#include "engine/controls.h"
#include "engine/scene.h"
#include "games/hearts/table.h"

namespace Tavirone::Hearts {

class GameInfoComponent : public Engine::Component, public GameInfoBase {
  public:
    Table table;
    Engine::ButtonControl changeButton;
    bool IsChangeCards = false;

    void Awake() override {
        changeButton = GetScene().Controls().Find<Engine::ButtonControl>("changeButton");
        changeButton.OnClick([this] { IsChangeCards = true; });
        EndGame();
    }
    void BeginGame() { FillTurnRing(SeatCount); }
    // After every step of the table: whose turn it is and which round.
    void Sync() {
        if (table.Info.TurnUid() >= 0) TurnUid = table.Info.TurnUid();
        Round = table.Info.Round;
    }
    void EndGame() { changeButton.SetVisible(false); }
};

}  // namespace Tavirone::Hearts
