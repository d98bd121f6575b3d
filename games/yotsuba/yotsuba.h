#pragma once
// Yotsuba: the deck without its tens; sixteen face-up cards in a square of four by four, the rest in the stock.
// Cards of one suit that add up to fifteen, and the Jack, Queen and King of one suit, are taken away (rules in
// yotsuba_rules.h); every gap is filled again from the stock, column by column. The deal is won when the square
// and the stock are empty.

#include <array>

#include "core/patience/pairing_cards.h"
#include "engine/scene.h"
#include "games/yotsuba/yotsuba_rules.h"

namespace Tavirone::Yotsuba {

using Patience::Card;
using Patience::Pile;

using DrawPosition = Patience::GridPosition;

class CardsManager : public Patience::SetPickCards {
  public:
    static constexpr int Side = 4;
    static constexpr int DealtCards = 48;

    CardsManager() : SetPickCards(Yotsuba::Judge, {.cardScale = 0.6f}) {}

    std::array<std::array<Pile, Side>, Side> Fields;  // [column][row]

    void DealCards() override;
    void SetCardCoord() override;
    std::vector<Pile*> Places() override;
    using SetPickCards::Places;
    DrawPosition Layout() const;
};

class YotsubaScene : public Engine::Scene {
  public:
    explicit YotsubaScene(Engine::App& app) : Scene(app, "Yotsuba") {}
    void Build() override;
};

}  // namespace Tavirone::Yotsuba
