#pragma once
// The seats of a Dobon game as a scene component, and the human on this device: a tap plays a card that may go
// down (the others greyed), the pass button draws, the Dobon button calls when the hand allows it, the last-card
// button declares, and the suit dialog names the suit after an 8.

#include <memory>

#include "core/versus/seats.h"
#include "games/dobon/card_data.h"
#include "games/dobon/players.h"

namespace Tavirone {
class MouseInput;
}

namespace Tavirone::Dobon {

class CardsManager;
class GameDraw;
class GameInfoComponent;
class SelectSuitDialog;

class ManPlayer : public ComPlayer {
  public:
    static constexpr int PlayPrompt = 105;

    ManPlayer(GameInfoComponent& gi, CardsManager& cm, MouseInput& mouse, SelectSuitDialog& suitDialog, int uid,
              std::string name, Engine::Random& rng, std::function<double()> now);

    void SelectBegin() override;
    void SelectBegin2() override;
    bool SelectDo(ActionSelect& action) override;
    void SelectEnd() override;
    void DeclareBegin() override;
    bool DeclareDo() override;
    void DeterminSuitBegin() override;
    bool DeterminSuitDo(Suit& suit) override;

  private:
    CardList MyHand() const;
    // Marks the cards the table lets go down now and greys the rest.
    void MarkPlayable();
    GameInfoComponent& _gi;
    CardsManager& _cm;
    MouseInput& _mouse;
    SelectSuitDialog& _suitDialog;
    bool _isQueensMode = false;
};

class PlayersManager : public PlayersManagerBase<CommonPlayer> {
  public:
    static constexpr int MaxPlayerNum = Dobon::MaxPlayerNum;

    void Awake() override;
    // The seats made (the human at seat 0, PlayerNum − 1 opponents drawn from the profiles), the table begun on a
    // random first seat, the plates filled.
    void BeginGame() override;
    void UpdatePlayersName() override;
    ComPlayer& Com(int uid) const { return static_cast<ComPlayer&>(At(uid)); }

    // The computer's wait in its select phase.
    std::function<float()> thinkSeconds;

  private:
    GameInfoComponent* _gi = nullptr;
    GameDraw* _gd = nullptr;
    CardsManager* _cm = nullptr;
};

}  // namespace Tavirone::Dobon
