#pragma once
// The seats of a Fifty-one game as a scene component, and the human on this device: two taps make an exchange,
// one hand card and one field card in either order; the buttons change all, release the field or pass, each only
// when the turn allows it; after an exchange to one suit the declare button stops or calls and the other plays on.

#include <functional>
#include <memory>

#include "core/versus/seats.h"
#include "games/fiftyone/card_data.h"
#include "games/fiftyone/players.h"

namespace Tavirone {
class MouseInput;
}

namespace Tavirone::Fiftyone {

class CardsManager;
class GameDraw;
class GameInfoComponent;

class ManPlayer : public ComPlayer {
  public:
    static constexpr int PlayPrompt = 105;

    ManPlayer(GameInfoComponent& gi, CardsManager& cm, MouseInput& mouse, int uid, std::string name,
              std::function<double()> now);

    void Select1Begin() override;
    int Select1Do(ActionSelect& action) override;
    void Select2Begin() override;
    int Select2Do() override;

  private:
    // The card under the finger, the hand looked at from its top card down, then the field: its index in its
    // row (-1 for none) is written, and it is marked pointed.
    void FindPointed(int& handIndex, int& fieldIndex);
    // The selected card drawn as the picker holds it.
    void ShowSelection();
    int Finish();
    GameInfoComponent& _gi;
    CardsManager& _cm;
    MouseInput& _mouse;
    ExchangePicker _picker;
};

class PlayersManager : public PlayersManagerBase<CommonPlayer> {
  public:
    static constexpr int MaxPlayerNum = Fiftyone::MaxPlayerNum;

    void Awake() override;
    // The human at seat 0, PlayerNum − 1 computer seats drawn from the profiles; the plates filled.
    void BeginGame() override;
    void UpdatePlayersName() override;

    // The saved game speed, which sets the computer's think time.
    std::function<int()> gameSpeed;

  private:
    GameInfoComponent* _gi = nullptr;
    GameDraw* _gd = nullptr;
    CardsManager* _cm = nullptr;
};

}  // namespace Tavirone::Fiftyone
