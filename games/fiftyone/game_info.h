#pragma once
// The Fifty-one table as a component of the scene: the rules' `Table`, and the human's five buttons, which only
// raise flags for the human's seat to read and clear (change all, release, pass, declare, play on), with the
// declare button's caption.

#include "engine/controls.h"
#include "engine/scene.h"
#include "games/fiftyone/table.h"

namespace Tavirone::Fiftyone {

class GameInfoComponent : public Engine::Component {
  public:
    Table table;
    Engine::ButtonControl changeAllButton, releaseButton, passButton, declareButton, nextButton;
    bool IsChangeAll = false, IsRelease = false, IsPass = false, IsDeclare = false, IsNext = false;

    void Awake() override {
        auto& controls = GetScene().Controls();
        changeAllButton = controls.Find<Engine::ButtonControl>("changeAllButton");
        releaseButton = controls.Find<Engine::ButtonControl>("releaseButton");
        passButton = controls.Find<Engine::ButtonControl>("passButton");
        declareButton = controls.Find<Engine::ButtonControl>("declareButton");
        nextButton = controls.Find<Engine::ButtonControl>("nextButton");
        changeAllButton.OnClick([this] { IsChangeAll = true; });
        releaseButton.OnClick([this] { IsRelease = true; });
        passButton.OnClick([this] { IsPass = true; });
        declareButton.OnClick([this] { IsDeclare = true; });
        nextButton.OnClick([this] { IsNext = true; });
        EndGame();
    }
    void SetDeclareButtonText(const std::string& text) const { declareButton.SetText(text); }
    void HideSelectButtons() const {
        for (const auto* b : {&changeAllButton, &releaseButton, &passButton})
            b->SetVisible(false);
    }
    void HideDeclareButtons() const {
        declareButton.SetVisible(false);
        nextButton.SetVisible(false);
    }
    void EndGame() {
        HideSelectButtons();
        HideDeclareButtons();
        IsChangeAll = IsRelease = IsPass = IsDeclare = IsNext = false;
    }
};

}  // namespace Tavirone::Fiftyone
