#pragma once
// Hearts' 52 cards on the screen: the deal of the table's order onto the card objects, the hands, tricks and taken
// piles as lists of those objects, and their drawing order.

#include "core/versus/versus_cards.h"
#include "games/hearts/card_data.h"
#include "games/hearts/table.h"

namespace Tavirone::Hearts {

class GameInfoComponent;
class GameDraw;

class CardsManager : public VersusCardsManager<CardData> {
  public:
    static constexpr float DeckX = 500, DeckY = -300;

    // Online, a guest deals the order the master sent; otherwise the cards are shuffled here.
    std::vector<int> ReceivedOrder;

    void Awake() override;
    void BeginGame() override {}
    // The deal: every card reset and face down at the deck, the table dealt, the targets set.
    void BeginRound() override;
    void EndGame() override;
    void SetSortingOrderAll();

    CardList HandOf(int seat) const;
    CardList HavingsOf(int seat) const;
    CardData* FieldOf(int seat) const;

  private:
    const Table& GetTable() const;
    GameInfoComponent* _gi = nullptr;
    GameDraw* _gd = nullptr;
};

}  // namespace Tavirone::Hearts
