#pragma once
// The seats of a Spades game as a scene component: the human at seat 0 and three computer players, the partner
// across at seat 2; and the human's side of the turn contract: double nil or a look at the cards by the two
// buttons, the bid by the bid panel, a card by one tap on it, the cards that may not be played greyed.

#include "games/spades/cards_manager.h"
#include "games/spades/players.h"
#include "games/spades/save_data.h"

namespace Tavirone {
class MouseInput;
}

namespace Tavirone::Spades {

class GameDraw;
class GameInfoComponent;

class ManPlayer : public ComPlayer {
  public:
    static constexpr int PlayPrompt = 105;

    ManPlayer(GameInfoComponent& gi, CardsManager& cm, MouseInput& mouse, int uid, std::string name,
              std::function<double()> now);

    void SelectDoubleNilBegin() override;
    int SelectDoubleNilDo() override;
    void SelectDoubleNilEnd() override;
    void SelectBidBegin() override;
    int SelectBidDo() override;
    void SelectBidEnd() override;
    void SelectBegin() override;
    int SelectDo(ActionSelect& action) override;
    void SelectEnd() override;

  private:
    CardList MyHand() const;
    GameInfoComponent& _gi;
    CardsManager& _cm;
    MouseInput& _mouse;
};

class PlayersManager : public PlayersManagerBase<ComPlayer> {
  public:
    static constexpr int MaxPlayerNum = SeatCount;

    void Awake() override;
    // The seats made from three profiles drawn at random, the dealer drawn, the plates named.
    void BeginGame() override;
    void UpdatePlayersName() override;
    int MyTeamIndex() const { return Table::MyTeamIndex; }

    // The saved game speed, read as each computer decision begins.
    std::function<int()> gameSpeed;

  private:
    GameInfoComponent* _gi = nullptr;
    GameDraw* _gd = nullptr;
    CardsManager* _cm = nullptr;
};

}  // namespace Tavirone::Spades
