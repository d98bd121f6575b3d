#pragma once
// Pyramid: 28 cards in seven rows, each row overlapping the one above, the bottom row face up; a stock of the
// other 24, drawn one at a time onto the hand with the previous hand card going onto the waste; and four jokers
// beside them. Uncovered cards, the hand card, the waste's top and the jokers are removed in pairs (rules in
// pyramid_rules.h), Kings alone. The stock is gone through once. The deal is won when the pyramid is empty.
//
// Play goes on while removed and drawn cards are still moving: no move makes the game wait.

#include <array>

#include "core/patience/pairing_cards.h"
#include "engine/scene.h"
#include "games/pyramid/pyramid_rules.h"

namespace Tavirone::Pyramid {

using Patience::Card;
using Patience::Pile;

struct DrawPosition {
    Engine::Vec2 Interval{4, 62}, Center, Top, Pool, Hand, Discard;
    std::array<Engine::Vec2, 4> JokerZone;
};

class CardsManager : public Patience::PairingCards {
  public:
    static constexpr int JokerMaxNum = 4;
    static constexpr float DrawSec = 0.5f;

    CardsManager();
    void Awake() override;

    std::array<Pile, PyramidSlots> Pyramid;  // each slot a pile of one card or none, rows from the apex
    Pile Pool, Hand, Discard;
    std::array<Pile, JokerMaxNum> JokerZone;

    Pile& Slot(int row, int i) { return Pyramid[SlotIndex(row, i)]; }
    const Pile& Slot(int row, int i) const { return Pyramid[SlotIndex(row, i)]; }

    void DealCards() override;
    DoState Do() override;
    void SetSortingOrderAll() override;
    void SetCardCoord() override;
    bool JudgeClear() const override;
    DrawPosition Layout() const;
    // The cards a tap may act on, in the order they are looked for under the touch.
    std::vector<Card*> Pointable() const;

  private:
    Card* DetectMousePointed();
    bool DetectMouseClicked(Card* pointed);
    void HandUpdate();
    void GetCard(Card& card);
    void UpdatePyramid();
};

class PyramidScene : public Engine::Scene {
  public:
    explicit PyramidScene(Engine::App& app) : Scene(app, "Pyramid") {}
    void Build() override;
};

}  // namespace Tavirone::Pyramid
