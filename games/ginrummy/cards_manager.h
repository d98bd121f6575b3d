#pragma once
// Gin Rummy's 52 cards on the screen: the table's hands, melds, stock and discard pile as lists of card objects,
// the deal of a shuffled order, and the drawing layers (hands and melds over the stock and pile, a moving card
// over every card at rest, the card just thrown over the other moving ones).

#include "core/versus/versus_cards.h"
#include "games/ginrummy/card_data.h"
#include "games/ginrummy/table.h"

namespace Tavirone::GinRummy {

class GameInfoComponent;

class CardsManager : public VersusCardsManager<CardData> {
  public:
    void Awake() override;
    void BeginGame() override {}
    // Every card reset and face down at the stock's place, the table dealt from a new shuffle.
    void BeginRound() override;
    void EndGame() override { HideAllCards(); }
    void SetSortingOrderAll();
    // The showdown: the stock and the pile leave the table.
    void HidePoolAndDiscard();

    CardList HandOf(int seat) const;
    CardList MeldOf(int seat, int meld) const;
    CardList PoolCards() const;
    CardList DiscardCards() const;
    CardData* PoolTop() const;
    CardData* DiscardTop() const;

    // Where the deal starts: the stock's place, set by the drawing.
    float DeckX = 0, DeckY = 0;

  private:
    const Table& GetTable() const;
    GameInfoComponent* _gi = nullptr;
};

}  // namespace Tavirone::GinRummy
