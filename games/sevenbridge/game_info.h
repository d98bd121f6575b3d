#pragma once
// The Seven Bridge table as a component of the scene: the rules' `Table`, the mode, turn and round every game
// against the computer shows (mirrored from the table after each step), the rules the next game starts on, and
// the human's buttons: sort, pong, chow and skip, each raising its flag for the seat that reads it.

#include "core/versus/seats.h"
#include "core/versus/sort_button.h"
#include "engine/controls.h"
#include "engine/scene.h"
#include "games/sevenbridge/table.h"

namespace Tavirone::SevenBridge {

class GameInfoComponent : public Engine::Component, public GameInfoBase {
  public:
    Table table;
    // The rules of the next game: the single-play settings, or the room's.
    Rules rules = Rules{};
    SortButton sortButton;
    Engine::ButtonControl pongButton, chowButton, skipButton;
    bool IsSort = false, IsPong = false, IsChow = false, IsSkip = false;

    void Awake() override {
        auto& controls = GetScene().Controls();
        sortButton.Bind(controls);
        pongButton = controls.Find<Engine::ButtonControl>("pongButton");
        chowButton = controls.Find<Engine::ButtonControl>("chowButton");
        skipButton = controls.Find<Engine::ButtonControl>("skipButton");
        sortButton.OnClick([this] { IsSort = true; });
        pongButton.OnClick([this] { IsPong = true; });
        chowButton.OnClick([this] { IsChow = true; });
        skipButton.OnClick([this] { IsSkip = true; });
        EndGame();
    }
    void Sync() {
        TurnUid = table.Info.TurnUid;
        Round = table.Info.Round;
    }
    void HideClaimButtons() const {
        pongButton.SetVisible(false);
        chowButton.SetVisible(false);
        skipButton.SetVisible(false);
    }
    // Nothing of the game stays on the table.
    void EndGame() {
        table = Table{};
        HideClaimButtons();
        sortButton.SetVisible(false);
        IsSort = IsPong = IsChow = IsSkip = false;
    }
};

}  // namespace Tavirone::SevenBridge
