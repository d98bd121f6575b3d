#pragma once
// The Dobon table as a component of the scene: the rules' `Table`, and the four buttons of play, which only raise
// flags for the human's seat to read and clear (pass, last-card call, Dobon, all queens), with the suit the suit
// dialog chose.

#include "engine/controls.h"
#include "engine/scene.h"
#include "games/dobon/table.h"

namespace Tavirone::Dobon {

class GameInfoComponent : public Engine::Component {
  public:
    Table table;
    Engine::ButtonControl passButton, declareButton, dobonButton, queenButton;
    bool IsPass = false, IsDeclare = false, IsDobon = false, IsQueen = false;
    // Raised by the suit dialog once it has chosen `SelectedSuit`.
    bool IsSelectSuit = false;
    Suit SelectedSuit = Suit::Invalid;

    void Awake() override {
        auto& controls = GetScene().Controls();
        passButton = controls.Find<Engine::ButtonControl>("passButton");
        declareButton = controls.Find<Engine::ButtonControl>("declareButton");
        dobonButton = controls.Find<Engine::ButtonControl>("dobonButton");
        queenButton = controls.Find<Engine::ButtonControl>("queenButton");
        passButton.OnClick([this] { IsPass = true; });
        declareButton.OnClick([this] { IsDeclare = true; });
        dobonButton.OnClick([this] { IsDobon = true; });
        queenButton.OnClick([this] { IsQueen = true; });
        EndGame();
    }
    void HideButtons() {
        for (auto* b : {&passButton, &declareButton, &dobonButton, &queenButton})
            b->SetVisible(false);
    }
    void EndGame() {
        HideButtons();
        IsPass = IsDeclare = IsDobon = IsQueen = IsSelectSuit = false;
    }
};

}  // namespace Tavirone::Dobon
