#pragma once
// The seats of a Daifugo game as a scene component: the weights of the computer styles, the seating of a game,
// the human's seat, and the end-of-game questions.

#include <memory>

#include "core/versus/seats.h"
#include "engine/controls.h"
#include "games/daifugo/com_player.h"
#include "games/daifugo/referee.h"

namespace Tavirone {
class MouseInput;
}

namespace Tavirone::Daifugo {

class CardsManager;
class GameDraw;

// The table state as a component of the scene.
class GameInfoComponent : public Engine::Component {
  public:
    GameInfo Info;
    Engine::ButtonControl changeButton, sendButton, passButton;
    void Awake() override;
    void EndGame();
};

// The human on this device: taps on the own cards and the exchange, play and pass buttons.
class ManPlayer : public ComPlayer {
  public:
    static constexpr float OnlineLimitTimeChange = 20;
    static constexpr float OnlineLimitTimeSelect = 10;
    enum Message { ChooseTwo = 101, ChooseOne = 102, StrongestChosen = 103, NoExchange = 104, YourTurn = 105 };

    ManPlayer(int uid, std::string name, int playerId, GameInfoComponent& gi, const AITypes* params, CardsManager& cm,
              MouseInput& mouse)
        : ComPlayer(uid, std::move(name), gi.Info, params, AltComType, AltComLevel, 0),
          _gic(gi),
          _cm(cm),
          _mouse(mouse) {
        PlayerId = playerId;
        Type = PlayerCategory::Man;
    }

    void ChangeCardsBegin() override;
    int ChangeCardsDo() override;
    void ChangeCardsEnd() override;
    void SelectBegin() override;
    int SelectDo(ActionSelect& action) override;
    void SelectEnd() override;

    bool IsOnlyPass() const { return _onlyPass; }

  private:
    // Online the brain decides for the human who stepped away or whose time ran out.
    bool IsBrainsTurn();
    CardData* GetMousePointed();
    void ToggleSelection(CardData& card);
    GameInfoComponent& _gic;
    CardsManager& _cm;
    MouseInput& _mouse;
    bool _onlyPass = false;
};

class PlayersManager : public PlayersManagerBase<CommonPlayer> {
  public:
    static constexpr int MaxPlayerNum = 6;

    void Awake() override;
    bool LoadWeights(const std::string& json, std::string& error);
    const AITypes& Weights() const { return _weights; }

    void BeginGame() override;
    void EndGame() override;
    void UpdatePlayersName() override;
    const Seats& View() const { return _view; }

    bool IsGameWinner(int uid) const;
    CommonPlayer* GetGameWinner() const;
    bool IsPlayerLowest(const CommonPlayer& player) const;
    bool IsManPlayerGoal() const { return Mine().IsGoal; }

    SeatServices* services = nullptr;

  private:
    AITypes _weights;
    Seats _view;
    GameInfoComponent* _gi = nullptr;
    GameDraw* _gd = nullptr;
    CardsManager* _cm = nullptr;
};

}  // namespace Tavirone::Daifugo
