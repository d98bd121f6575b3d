#pragma once
// The Casino table as a component of the scene: the rules' `Table`, and the human's three move buttons (trail,
// take, build), which only raise flags for the human's seat to read and clear.

#include "core/versus/seats.h"
#include "engine/controls.h"
#include "engine/scene.h"
#include "games/casino/table.h"

namespace Tavirone::Casino {

class GameInfoComponent : public Engine::Component {
  public:
    Table table;
    GameInfoBase Info;  // the mode of play: single play always
    Engine::ButtonControl discardButton, takebuildButton, layoffButton;
    bool IsDiscard = false, IsTakeBuild = false, IsLayoff = false;

    void Awake() override {
        auto& controls = GetScene().Controls();
        discardButton = controls.Find<Engine::ButtonControl>("discardButton");
        takebuildButton = controls.Find<Engine::ButtonControl>("takebuildButton");
        layoffButton = controls.Find<Engine::ButtonControl>("layoffButton");
        discardButton.OnClick([this] { IsDiscard = true; });
        takebuildButton.OnClick([this] { IsTakeBuild = true; });
        layoffButton.OnClick([this] { IsLayoff = true; });
        EndGame();
    }
    void ShowButtons(bool shown) const {
        for (const auto* b : {&discardButton, &takebuildButton, &layoffButton})
            b->SetVisible(shown);
    }
    void SetClickable(const MoveButtons& b) const {
        discardButton.SetInteractable(b.discard);
        takebuildButton.SetInteractable(b.takeBuild);
        layoffButton.SetInteractable(b.layoff);
    }
    void ClearPressed() { IsDiscard = IsTakeBuild = IsLayoff = false; }
    void EndGame() {
        ShowButtons(false);
        ClearPressed();
    }
};

}  // namespace Tavirone::Casino
