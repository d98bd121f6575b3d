#pragma once
// The Sevens table as a component of the scene: the rules' `Table`, the mode, turn and round that every game
// against the computer shows (mirrored from the table after each step), the rules the next game starts on, and
// the human's pass button.

#include "core/versus/seats.h"
#include "engine/controls.h"
#include "engine/scene.h"
#include "games/sevens/table.h"

namespace Tavirone::Sevens {

class GameInfoComponent : public Engine::Component, public GameInfoBase {
  public:
    Table table;
    // The rules of the next game: the single-play settings, or the room's.
    Rules rules;
    Engine::ButtonControl passButton;
    bool IsPass = false;

    void Awake() override {
        passButton = GetScene().Controls().Find<Engine::ButtonControl>("passButton");
        passButton.OnClick([this] { IsPass = true; });
        EndGame();
    }
    // After every step of the table: whose turn it is and which round.
    void Sync() {
        if (table.Info.TurnUid >= 0) TurnUid = table.Info.TurnUid;
        Round = table.Info.Round;
    }
    // Nothing of the game stays on the table.
    void EndGame() {
        table = Table{};
        passButton.SetVisible(false);
        IsPass = false;
    }
};

}  // namespace Tavirone::Sevens
