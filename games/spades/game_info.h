#pragma once
// The Spades table as a component of the scene: the rules' `Table`, the mode, turn and round that every game
// against the computer shows (mirrored from the table after each step), and the human's buttons before and during
// the bidding: double nil or a look at the cards, then one button a bid (nil, 1 to 13). A press only records the
// choice; the human seat reads it in its turn.

#include <array>

#include "core/versus/seats.h"
#include "engine/controls.h"
#include "engine/scene.h"
#include "games/spades/table.h"

namespace Tavirone::Spades {

constexpr int BidButtonCount = MaxBid + 1;  // nil, then 1 to 13

class GameInfoComponent : public Engine::Component, public GameInfoBase {
  public:
    Table table;
    Engine::ButtonControl doubleNilButton, lookCardButton;
    Engine::Control bidPanel;
    std::array<Engine::ButtonControl, BidButtonCount> bidButtons;

    // The human's choices in the decision in play.
    bool IsDoubleNil = false;
    bool IsLookCard = false;
    int Bid = -1;  // -1 while none is picked

    void Awake() override {
        auto& controls = GetScene().Controls();
        doubleNilButton = controls.Find<Engine::ButtonControl>("doubleNilButton");
        lookCardButton = controls.Find<Engine::ButtonControl>("lookCardButton");
        bidPanel = controls.Find<Engine::Control>("bidPanel");
        doubleNilButton.OnClick([this] { OnClickDoubleNilButton(); });
        lookCardButton.OnClick([this] { OnClickLookCardButton(); });
        for (int b = 0; b < BidButtonCount; ++b) {
            auto& button = bidButtons[static_cast<size_t>(b)];
            button = controls.Find<Engine::ButtonControl>("bidButton[" + std::to_string(b) + "]", bidPanel.Id());
            button.OnClick([this, b] { OnClickSelectBid(b); });
        }
        EndGame();
    }

    void OnClickDoubleNilButton() { IsDoubleNil = true; }
    void OnClickLookCardButton() { IsLookCard = true; }
    void OnClickSelectBid(int bid) { Bid = bid; }

    void BeginGame() { FillTurnRing(SeatCount); }
    // After every step of the table: whose turn it is and which round.
    void Sync() {
        if (table.Info.TurnUid() >= 0) TurnUid = table.Info.TurnUid();
        Round = table.Info.Round;
    }
    void EndGame() {
        doubleNilButton.SetVisible(false);
        lookCardButton.SetVisible(false);
        bidPanel.SetVisible(false);
    }
};

}  // namespace Tavirone::Spades
