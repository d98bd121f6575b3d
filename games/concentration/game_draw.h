#pragma once
// Where every Concentration card belongs on the screen, and the plates: the computer's plate and its pairs at the
// top, the table's four rows in the middle, the human's pairs and plate at the bottom. The two cards of a pair lie
// on one spot, the later above; pairs are spread in the order taken. On a taller screen each seat moves out with
// its edge and the table spreads its rows in the middle.

#include <array>

#include "core/versus/versus_draw.h"
#include "engine/json.h"
#include "games/concentration/rules.h"

namespace Tavirone::Concentration {

class CardsManager;
class PlayersManager;
class GameInfoComponent;

// A seat's plate: its name, its rounds won and the cards it holds.
class PlayerWindow : public PlayerWindowBase {
  public:
    void SetWinNum(const std::string& text) const { _roundPointText.SetText(text); }
    void SetPoint(int point) const { _pointText.SetText(std::to_string(point)); }

  protected:
    void BindTexts(Engine::ControlSet& controls, int root) override {
        _roundPointText = controls.Find<Engine::TextControl>("roundPointText", root);
        _pointText = controls.Find<Engine::TextControl>("pointText", root);
    }

  private:
    Engine::TextControl _roundPointText, _pointText;
};

// The table's layout in design units, origin in the middle, y upward; seats by display index.
struct DrawPosition {
    std::array<Engine::Vec2, SeatCount> CardBase{};  // a seat's first pair
    Engine::Vec2 IntervalCard;                       // x: from one pair to the next
    Engine::Vec2 FieldBase;                          // slot 0: first row, first column
    Engine::Vec2 IntervalField;                      // x: a column to the next; y: a row to the next, downward
    std::array<Engine::Vec2, SeatCount> PlayerWindow{};
};

// The "layout" object of the data; false, with `out` untouched, unless every point is there and the steps are
// positive.
bool ReadDrawPosition(const Engine::Json& layout, DrawPosition& out);
// Where a table slot lies, and the k-th taken card of the seat at display index d.
Engine::Vec2 SlotPlace(const DrawPosition& dp, int slot);
Engine::Vec2 TakenPlace(const DrawPosition& dp, int d, int k);

class GameDraw : public VersusDraw<PlayerWindow, SeatCount> {
  public:
    void Awake() override;
    bool ReadLayout(const Engine::Json& layout);
    const DrawPosition& Layout() const { return _dp; }

    void BeginGame();
    void BeginRound();
    void EndGame() { HideTable(); }

    void SetPoint(int d, int point) const { _playerWindow[static_cast<size_t>(d)].SetPoint(point); }
    // Rounds won, with their unit.
    void SetWinNum(int d, int win) const;
    // The targets of every card on the table and with a seat; nothing moves.
    void SetCardCoord();
    void FixCardCoord();

  private:
    void Respread() override;
    void SetDrawPosition() override;
    DrawPosition _layout, _dp;
    CardsManager* _cm = nullptr;
    PlayersManager* _pm = nullptr;
    GameInfoComponent* _gi = nullptr;
};

}  // namespace Tavirone::Concentration
