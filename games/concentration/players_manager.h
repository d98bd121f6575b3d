#pragma once
// The two seats of a Concentration game as a scene component: the human in seat 0, the computer of the chosen
// level in seat 1. It is also the seats' way to the scene: the table, the clock, the think time by the saved speed,
// a card turned up with its flip and sound, the human's tap on a face-down card and the prompt in the message bar.

#include "core/versus/seats.h"
#include "games/concentration/card_data.h"
#include "games/concentration/players.h"

namespace Tavirone {
class MouseInput;
}

namespace Tavirone::Concentration {

class CardsManager;
class GameDraw;
class GameInfoComponent;
class SaveData;

class PlayersManager : public PlayersManagerBase<CommonPlayer>, public SeatServices {
  public:
    static constexpr int MaxPlayerNum = SeatCount;
    static constexpr int PickPrompt = 1901;

    void Awake() override;
    // The human at seat 0, the level's computer at seat 1, their plates filled.
    void BeginGame() override;
    void UpdatePlayersName() override;
    ComPlayer& Com() const { return static_cast<ComPlayer&>(At(1)); }

    const Table& GetTable() const override;
    Engine::Random& Rng() override;
    double Now() const override;
    float ThinkSeconds() const override;
    bool TurnUp(int seat, int slot) override;
    int TappedSlot() override;
    void ShowPickPrompt(bool shown) override;

  private:
    // The slot of the face-down card under the finger, pointed; -1, and nothing pointed, when there is none.
    int GetMousePointedIndex();
    GameInfoComponent* _gi = nullptr;
    GameDraw* _gd = nullptr;
    CardsManager* _cm = nullptr;
    SaveData* _saveData = nullptr;
    MouseInput* _mouseInput = nullptr;
};

}  // namespace Tavirone::Concentration
