#pragma once
// The Gin Rummy table as a component of the scene: the rules' `Table`, the mode, turn and round every game
// against the computer shows (mirrored from the table after each step), and the human's pass, knock and sort
// buttons, which only raise a flag for the human's seat to read and clear.

#include "core/versus/seats.h"
#include "core/versus/sort_button.h"
#include "engine/controls.h"
#include "engine/scene.h"
#include "games/ginrummy/table.h"

namespace Tavirone::GinRummy {

class GameInfoComponent : public Engine::Component, public GameInfoBase {
  public:
    Table table;
    Engine::ButtonControl passButton, knockButton;
    SortButton sortButton;
    bool IsPass = false, IsKnock = false, IsSort = false;

    void Awake() override {
        auto& controls = GetScene().Controls();
        passButton = controls.Find<Engine::ButtonControl>("passButton");
        knockButton = controls.Find<Engine::ButtonControl>("knockButton");
        sortButton.Bind(controls);
        passButton.OnClick([this] { OnClickPassButton(); });
        knockButton.OnClick([this] { OnClickKnockButton(); });
        sortButton.OnClick([this] { OnClickSortButton(); });
        EndGame();
    }

    void OnClickPassButton() { IsPass = true; }
    void OnClickKnockButton() { IsKnock = true; }
    void OnClickSortButton() { IsSort = true; }
    void ClearFlags() { IsPass = IsKnock = IsSort = false; }

    void BeginGame() { FillTurnRing(SeatCount); }
    // After every step of the table: whose turn it is and which round.
    void Sync() {
        TurnUid = table.Info.TurnUid;
        Round = table.Info.Round;
    }
    void HideButtons() const {
        passButton.SetVisible(false);
        knockButton.SetVisible(false);
        sortButton.SetVisible(false);
    }
    void EndGame() {
        HideButtons();
        ClearFlags();
    }
};

}  // namespace Tavirone::GinRummy
