#pragma once
// The seats of a Casino game as a scene component, and the human on this device: a tap on a hand card selects it
// (one at a time), a tap on a table place selects or lets go of it (any number), and the three buttons become
// pressable as the rules allow the selection; a press that the owed build forbids is refused with a word in the
// message bar, and the turn goes on with the selection as it was.

#include <memory>
#include <optional>
#include <vector>

#include "core/versus/seats.h"
#include "games/casino/card_data.h"
#include "games/casino/players.h"

namespace Tavirone {
class MouseInput;
}

namespace Tavirone::Casino {

class CardsManager;
class GameDraw;
class GameInfoComponent;

// The opponent choices in the order of the settings' switch; the first three seat the profile at that position.
enum class ComSettings { Easy = 0, Normal = 1, Hard = 2, Random = 3 };

class ManPlayer : public ComPlayer {
  public:
    static constexpr int PlayPrompt = 105;
    static constexpr float RefusedSeconds = 3;
    enum class PointedType { Hand = 0, Field = 1, None = 2 };

    ManPlayer(GameInfoComponent& gi, CardsManager& cm, MouseInput& mouse, int uid, std::string name,
              Engine::Random& rng, std::function<double()> now);

    void SelectBegin() override;
    int SelectDo(ActionSelect& action) override;
    void SelectEnd() override;

    // The hand card selected, as the buttons judge it.
    std::optional<CardID> SelectedHand() const;

  private:
    PointedType GetMousePointed();
    // The pressed button's move, or None when no button was pressed or the owed build refused the press.
    ActionType PressedAction();
    void Toggle(PointedType pointed);
    void Reselect();

    GameInfoComponent& _gi;
    CardsManager& _cm;
    MouseInput& _mouse;
    CardData* _pointedCard = nullptr;
    int _pointedSlot = -1;
    CardData* _selectedCard = nullptr;
    std::vector<int> _selectedSlots;
};

class PlayersManager : public PlayersManagerBase<CommonPlayer> {
  public:
    static constexpr int MaxPlayerNum = SeatCount;

    ComSettings Com = ComSettings::Random;
    std::function<int()> gameSpeed;

    void Awake() override;
    // The human at seat 0 and the chosen opponent at seat 1, the plates named.
    void BeginGame() override;
    // Each seat's plate shows its round emptied.
    void BeginRound() override;
    // Both seats' round scores from their captured piles, on their plates.
    void GetPlayerScore();
    void UpdatePlayersName() override;

  private:
    GameInfoComponent* _gi = nullptr;
    GameDraw* _gd = nullptr;
    CardsManager* _cm = nullptr;
};

}  // namespace Tavirone::Casino
