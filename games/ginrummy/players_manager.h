#pragma once
// The seats of a Gin Rummy game as a scene component, and the human on this device: a tap on the stock or the
// discard pile draws (the stock only once the first upcard is taken), the pass button refuses the first upcard,
// a tap on a hand card throws it, the knock button knocks when the hand may, and the sort button switches the
// hand's order. A dealer whose opponent passed takes the upcard without a tap.

#include <memory>

#include "core/versus/seats.h"
#include "games/ginrummy/card_data.h"
#include "games/ginrummy/players.h"
#include "games/ginrummy/save_data.h"

namespace Tavirone {
class MouseInput;
}

namespace Tavirone::GinRummy {

class CardsManager;
class GameDraw;
class GameInfoComponent;

class ManPlayer : public ComPlayer {
  public:
    ManPlayer(GameInfoComponent& gi, CardsManager& cm, MouseInput& mouse, int uid, std::string name,
              Engine::Random& rng, std::function<double()> now);

    void DrawCardBegin() override;
    int DrawCardDo(ActionDrawCard& action) override;
    void DrawCardEnd() override;
    void SelectBegin() override;
    int SelectDo(ActionSelect& action) override;
    void SelectEnd() override;

  private:
    void EndPhase();
    GameInfoComponent& _gi;
    CardsManager& _cm;
    MouseInput& _mouse;
    bool _forceGetDiscard = false;
};

class PlayersManager : public PlayersManagerBase<ComPlayer> {
  public:
    static constexpr int MaxPlayerNum = SeatCount;

    // The opponent choice, copied from the settings before a game.
    ComSettings Com = ComSettings::Random;
    // The saved game speed, read at every computer phase.
    std::function<int()> gameSpeed;

    void Awake() override;
    // The human at seat 0 and the chosen opponent at seat 1, the plates filled.
    void BeginGame() override;
    void UpdatePlayersName() override;

  private:
    GameInfoComponent* _gi = nullptr;
    GameDraw* _gd = nullptr;
    CardsManager* _cm = nullptr;
};

}  // namespace Tavirone::GinRummy
