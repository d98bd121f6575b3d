#pragma once
// Fifty-one's 53 cards on the screen: the table's hands and piles as lists of card objects, the deal of a shuffled
// order, and the drawing order (a hand's later cards over its earlier ones, the discard pile's top card above the
// rest). Only one card is selected at a time: the hand or field card of an exchange half made.

#include "games/fiftyone/card_data.h"
#include "games/fiftyone/table.h"

namespace Tavirone::Fiftyone {

class GameInfoComponent;

class CardsManager : public VersusCardsManager<CardData> {
  public:
    void Awake() override;
    void BeginGame() override {}
    // Every card reset and face down on the pool's place, the table dealt from a new shuffle of the 53.
    void BeginRound() override;
    void EndGame() override { HideAllCards(); }
    void SetSortingOrderAll();
    // One selected card, as the base keeps it.
    void SetSelected(CardData& card) override { CardsManagerBase<CardData>::SetSelected(card); }

    CardList HandOf(int seat) const;
    CardList PoolCards() const;
    CardList FieldCards() const;
    CardList DiscardCards() const;

    // Where the deal starts: the pool's place, set by the drawing.
    float DeckX = 0, DeckY = 0;

  private:
    const Table& GetTable() const;
    GameInfoComponent* _gi = nullptr;
};

}  // namespace Tavirone::Fiftyone
