#pragma once
// Where every Speed card belongs on the screen, and the table's furniture: a name plate a seat with its rounds
// won, the round counter, the count-down picture and the round's banner. Display index 0 is the human at the
// bottom, 1 the computer across; each seat's layout runs in a row with its stock beside it, the two lead piles lie
// side by side in the middle.

#include <array>

#include "core/versus/versus_draw.h"
#include "engine/json.h"
#include "games/speed/rules.h"

namespace Tavirone::Speed {

class CardsManager;
class PlayersManager;
class GameInfo;

inline constexpr int MaxPlayerNum = SeatCount;

// The table positions, by display index (the piles by number).
struct DrawPosition {
    std::array<Engine::Vec2, MaxPlayerNum> CardBase{};  // layout slot 0
    std::array<float, MaxPlayerNum> IntervalCard{};     // from one slot to the next
    std::array<Engine::Vec2, MaxPlayerNum> Hand{};      // the stock
    std::array<Engine::Vec2, LeadCount> Lead{};
    std::array<Engine::Vec2, MaxPlayerNum> PlayerWindow{};
};
// Reads the layout of the game's data; false when an entry is missing.
bool ReadDrawPosition(const Engine::Json& layout, DrawPosition& into);

// The plates show the rounds won, with the unit after the number.
using PlayerWindow = PointsPlayerWindow;

class GameDraw : public VersusDraw<PlayerWindow, MaxPlayerNum> {
  public:
    // The count-down's pictures, for the counts 2, 1 and 0.
    static constexpr const char* CountDownSprite[] = {"Speed/count_2", "Speed/count_1", "Speed/count_go"};

    void Awake() override;
    bool ReadLayout(const Engine::Json& layout);
    const DrawPosition& Positions() const { return _dp; }

    void BeginGame();
    void BeginRound();
    void EndGame();

    // Every card's target from where it lies; nothing moves.
    void SetCardCoord();
    // Every card at its target at once.
    void FixCardCoord();
    Engine::Vec2 SlotPosition(int dispIndex, int slot) const;
    Engine::Vec2 LeadPosition(int lead) const { return _dp.Lead[static_cast<size_t>(lead)]; }

    void DispCountDown(int count) const;
    void HideCountDown() const { _countDownImage.SetVisible(false); }
    bool IsCountDownShown() const { return _countDownImage.IsVisible(); }

  private:
    void Respread() override;
    void SetDrawPosition() override;
    DrawPosition _layout, _dp;
    Engine::ImageControl _countDownImage;
    CardsManager* _cm = nullptr;
    PlayersManager* _pm = nullptr;
    GameInfo* _gi = nullptr;
};

}  // namespace Tavirone::Speed
