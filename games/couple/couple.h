#pragma once
// Couple: the whole deck starts in the stock. Each tap on the stock deals its top card face up into the next free
// place of a grid four cards wide, in reading order; two touching cards of one rank are taken away (rules in
// couple_rules.h), and the cards after them slide back to close the gaps. The grid is taller than the screen and
// scrolls by dragging; it follows a card dealt below the fifth row. The deal is won when the stock and the grid
// are empty.

#include <array>
#include <optional>

#include "core/patience/pairing_cards.h"
#include "engine/scene.h"
#include "games/couple/couple_rules.h"

namespace Tavirone::Couple {

using Patience::Card;
using Patience::Pile;

struct DrawPosition {
    Engine::Vec2 Field, IntervalField{100, 130}, Pool;
};

class CardsManager : public Patience::PairingCards {
  public:
    static constexpr float ScrollVolume = 15;  // how far the drawn scroll moves a frame towards its target
    static constexpr float DragThreshold = 3;  // pixels a frame a drag must move to scroll
    static constexpr float DealSec = 0.5f, MoveSec = 0.5f;

    CardsManager() : PairingCards({.cardScale = 0.6f}) {}
    void Awake() override;

    std::array<std::array<Pile, GridRows>, Columns> Fields;  // [column][row], each a place of one card or none
    Pile Pool;
    float ScreenOffsetY = 0;  // 0 shows row 0 at the top; the grid moves up as it goes negative
    float TargetScreenOffsetY() const { return _targetScreenOffsetY; }

    void DealCards() override;
    DoState Do() override;
    void SetSortingOrderAll() override;
    void SetCardCoord() override;
    bool JudgeClear() const override;
    DrawPosition Layout() const;
    // The row before the first empty row, at least 0; the last row when none is empty.
    int GetFieldHeight() const;
    // Where the card lies in the grid, or nothing.
    std::optional<Place> PlaceOf(const Card& card) const;

  private:
    Card* DetectMousePointed();
    bool DetectMouseClicked(Card* tapped);
    void AddField();
    void GetCard(Card& card);
    bool UpdateField();
    void ScrollControl(float scroll);
    void ScrollManagement();
    Pile& PileAt(Place p) { return Fields[p.column][p.row]; }
    float _targetScreenOffsetY = 0;
};

class CoupleScene : public Engine::Scene {
  public:
    explicit CoupleScene(Engine::App& app) : Scene(app, "Couple") {}
    void Build() override;
};

}  // namespace Tavirone::Couple
