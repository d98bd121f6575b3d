#pragma once
// Dobon's 52 cards on the screen: the table's piles and hands as lists of card objects, the deal of a shuffled
// order, and the drawing order (the discard pile's top card above the rest, the newest card of a hand on top).

#include "core/versus/versus_cards.h"
#include "games/dobon/card_data.h"
#include "games/dobon/table.h"

namespace Tavirone::Dobon {

class GameInfoComponent;

class CardsManager : public VersusCardsManager<CardData> {
  public:
    void Awake() override;
    void BeginGame() override {}
    // Every card reset and face down at the draw pile's place, the table dealt from a new shuffle.
    void BeginRound() override;
    void EndGame() override;
    void SetSortingOrderAll();

    CardList HandOf(int seat) const;
    CardList PoolCards() const;
    CardList FieldCards() const;

    // Where the deal starts: the draw pile's place, set by the drawing.
    float DeckX = 0, DeckY = 0;

  private:
    const Table& GetTable() const;
    GameInfoComponent* _gi = nullptr;
};

}  // namespace Tavirone::Dobon
