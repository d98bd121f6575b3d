#pragma once
// The seats of a Hearts game as a scene component, and the human on this device: choosing the three cards to pass
// by touch and confirming them with the pass button, and playing a card with one tap on it, the cards that may not
// be played greyed.

#include <memory>

#include "core/versus/seats.h"
#include "games/hearts/card_data.h"
#include "games/hearts/players.h"

namespace Tavirone {
class MouseInput;
}

namespace Tavirone::Hearts {

class CardsManager;
class GameDraw;
class GameInfoComponent;
class PlayersManager;

class ManPlayer : public ComPlayer {
  public:
    static constexpr float OnlineLimitTimeChange = 20;
    static constexpr float OnlineLimitTimeSelect = 10;
    static constexpr int PlayPrompt = 105;

    ManPlayer(GameInfoComponent& gi, CardsManager& cm, const PlayersManager& pm, MouseInput& mouse, int uid,
              std::string name, int playerId, std::function<double()> now, OnlineSeats* online = nullptr);

    void ChangeCardsBegin() override;
    int ChangeCardsDo() override;
    void ChangeCardsEnd() override;
    void SelectBegin() override;
    int SelectDo(ActionSelect& action) override;
    void SelectEnd() override;

  private:
    CardList MyHand() const;
    // Online, the brain decides for the human who stepped away or whose time ran out.
    bool IsBrainsTurn() const;
    GameInfoComponent& _gi;
    CardsManager& _cm;
    const PlayersManager& _pm;
    MouseInput& _mouse;
};

class PlayersManager : public PlayersManagerBase<CommonPlayer> {
  public:
    static constexpr int MaxPlayerNum = SeatCount;

    void Awake() override;
    // The dealer drawn, the seats made (the human at seat 0 in single play; online from the room's seating), the
    // plates filled.
    void BeginGame() override;
    void UpdatePlayersName() override;
    ComPlayer& Com(int uid) const { return static_cast<ComPlayer&>(At(uid)); }

    // The computer's wait for a play.
    std::function<float()> thinkSeconds;
    // Online: the room the seats play in, and the first dealer of the seating (drawn by the master as it seats).
    OnlineSeats* online = nullptr;
    int onlineDealer = 0;

  private:
    GameInfoComponent* _gi = nullptr;
    GameDraw* _gd = nullptr;
    CardsManager* _cm = nullptr;
};

}  // namespace Tavirone::Hearts
