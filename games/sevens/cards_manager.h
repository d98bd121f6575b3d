#pragma once
// Sevens' 52 cards and its joker on the screen: the deal of the table's order onto the card objects, the hands and
// the table's four rows as lists of those objects, and their drawing order.

#include "core/versus/versus_cards.h"
#include "games/sevens/card_data.h"
#include "games/sevens/table.h"

namespace Tavirone::Sevens {

class GameInfoComponent;
class GameDraw;

class CardsManager : public VersusCardsManager<CardData> {
  public:
    static constexpr float DeckX = 500, DeckY = -300;

    // Online, a guest deals the order the master sent; otherwise the cards are shuffled here.
    std::vector<int> ReceivedOrder;

    void Awake() override;
    void BeginGame() override {}
    // The deal: every card of the round's deck reset and face down at the deck, the table dealt, the targets set;
    // the joker stays hidden in a game without it.
    void BeginRound() override;
    void EndGame() override;
    void SetSortingOrderAll();

    CardList HandOf(int seat) const;
    // The cards on the table's rows, row by row.
    CardList FieldCards() const;

  private:
    const Table& GetTable() const;
    GameInfoComponent* _gi = nullptr;
    GameDraw* _gd = nullptr;
};

}  // namespace Tavirone::Sevens
