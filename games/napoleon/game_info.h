#pragma once
// The Napoleon table as a component of the scene: the rules' `Table`, the mode, turn and round that every game
// against the computer shows (mirrored from the table after each step), and the human's table buttons: declare
// (which opens the declaration dialog), pass and discard, with the answer they leave for the human's seat.

#include <functional>
#include <optional>

#include "core/versus/seats.h"
#include "engine/controls.h"
#include "engine/scene.h"
#include "games/napoleon/table.h"

namespace Tavirone::Napoleon {

// The human's answer in a bidding turn: a declaration, or a pass.
struct ActionCandidate {
    bool IsPass = false;
    Declaration declaration;
};

class GameInfoComponent : public Engine::Component, public GameInfoBase {
  public:
    Table table;
    Engine::ButtonControl candidateButton, passButton, discardButton;
    // The local human's bidding turn is open (and whether it is a forced one): only then does an answer count.
    bool IsManCandidateTurn = false;
    bool ForceCandidateFlag = false;
    std::optional<ActionCandidate> ManCandidate;
    bool IsDiscardCards = false;
    // The declare button's action: the declaration dialog opens; and the dialog closed, when a bidding turn ends
    // or the game does, so that nothing is confirmed into a turn that is over.
    std::function<void()> onDeclare, closeDeclaration;

    void Awake() override {
        auto& controls = GetScene().Controls();
        candidateButton = controls.Find<Engine::ButtonControl>("candidateButton");
        passButton = controls.Find<Engine::ButtonControl>("passButton");
        discardButton = controls.Find<Engine::ButtonControl>("discardButton");
        candidateButton.OnClick([this] {
            if (IsManCandidateTurn && onDeclare) onDeclare();
        });
        passButton.OnClick([this] {
            if (IsManCandidateTurn && !ForceCandidateFlag) ManCandidate = ActionCandidate{true, {}};
        });
        discardButton.OnClick([this] { IsDiscardCards = true; });
        EndGame();
    }
    void BeginGame() { FillTurnRing(SeatCount); }
    // After every step of the table: whose turn it is and which round.
    void Sync() {
        if (table.TurnUid >= 0) TurnUid = table.TurnUid;
        Round = table.Round;
    }
    // The dialog's confirmation, for the seat whose turn it is: it counts only in the local human's own turn.
    void Answer(const Declaration& d) {
        if (!IsManCandidateTurn || d.Seat != table.TurnUid || d.Seat != table.MyUid) return;
        ManCandidate = ActionCandidate{false, d};
    }
    void HideButtons() {
        candidateButton.SetVisible(false);
        passButton.SetVisible(false);
        discardButton.SetVisible(false);
    }
    void EndBidding() {
        IsManCandidateTurn = ForceCandidateFlag = false;
        ManCandidate.reset();
        candidateButton.SetVisible(false);
        passButton.SetVisible(false);
        if (closeDeclaration) closeDeclaration();
    }
    void EndGame() {
        EndBidding();
        HideButtons();
        IsManCandidateTurn = ForceCandidateFlag = IsDiscardCards = false;
        ManCandidate.reset();
    }
};

}  // namespace Tavirone::Napoleon
