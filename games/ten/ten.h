#pragma once
// Ten: thirteen face-up cards in rows of five, five and three, the rest of the deck in the stock. Pairs of number
// cards that make ten, and the ten, Jack, Queen and King of one suit, are taken away (rules in ten_rules.h); every
// gap is filled again from the stock. The deal is won when the table and the stock are empty.

#include <array>

#include "core/patience/pairing_cards.h"
#include "engine/scene.h"
#include "games/ten/ten_rules.h"

namespace Tavirone::Ten {

using Patience::Card;
using Patience::Pile;

using DrawPosition = Patience::GridPosition;

class CardsManager : public Patience::SetPickCards {
  public:
    static constexpr int RowLength[] = {5, 5, 3};
    static constexpr int PlacesNum = 13;

    CardsManager() : SetPickCards(Ten::Judge, {.cardScale = 0.6f}) {}

    std::array<Pile, PlacesNum> Fields;  // row by row, each left to right

    void DealCards() override;
    void SetCardCoord() override;
    std::vector<Pile*> Places() override;
    using SetPickCards::Places;
    DrawPosition Layout() const;
};

class TenScene : public Engine::Scene {
  public:
    explicit TenScene(Engine::App& app) : Scene(app, "Ten") {}
    void Build() override;
};

}  // namespace Tavirone::Ten
