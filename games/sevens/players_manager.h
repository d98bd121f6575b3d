#pragma once
// The seats of a Sevens game as a scene component, and the human on this device: a tap on a card that may be
// laid lays it (with the joker when that is how it goes), the pass button passes; the cards that may not be laid
// are greyed.

#include <memory>

#include "core/versus/seats.h"
#include "games/sevens/card_data.h"
#include "games/sevens/players.h"

namespace Tavirone {
class MouseInput;
}

namespace Tavirone::Sevens {

class CardsManager;
class GameDraw;
class GameInfoComponent;

class ManPlayer : public ComPlayer {
  public:
    static constexpr float OnlineLimitTimeSelect = 10;
    static constexpr int PlayPrompt = 105;

    ManPlayer(GameInfoComponent& gi, CardsManager& cm, MouseInput& mouse, int uid, std::string name, int playerId,
              std::function<double()> now, Engine::Random& rng, OnlineSeats* online = nullptr);

    void SelectBegin() override;
    int SelectDo(ActionSelect& action) override;
    void SelectEnd() override;

  private:
    CardList MyHand() const;
    CardData* GetMousePointed();
    GameInfoComponent& _gi;
    CardsManager& _cm;
    MouseInput& _mouse;
};

class PlayersManager : public PlayersManagerBase<CommonPlayer> {
  public:
    static constexpr int MaxPlayerNum = Sevens::MaxPlayerNum;

    void Awake() override;
    // The seats made (the human at seat 0 in single play; online from the room's seating) and the plates filled.
    void BeginGame() override;
    // Every plate: the seat's name and its passes of the round.
    void UpdatePlayersName() override;
    CommonPlayer& Turn() const;

    // The computer's wait for a turn.
    std::function<float()> thinkSeconds;
    // Online: the room the seats play in.
    OnlineSeats* online = nullptr;

  private:
    GameInfoComponent* _gi = nullptr;
    GameDraw* _gd = nullptr;
    CardsManager* _cm = nullptr;
};

}  // namespace Tavirone::Sevens
