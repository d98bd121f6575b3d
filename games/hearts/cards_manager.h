#pragma once
// Hearts' 52 cards on the screen: the deal of the table's order onto the card objects, and where they are drawn.

#include "core/tricks/trick_table_cards.h"
#include "games/hearts/card_data.h"
#include "games/hearts/table.h"

namespace Tavirone::Hearts {

class GameInfoComponent;
class GameDraw;

class CardsManager : public Tricks::TrickCardsManager<Table, SeatCount> {
  public:
    static constexpr int FieldOrder = 200;

    // Online, a guest deals the order the master sent; otherwise the cards are shuffled here.
    std::vector<int> ReceivedOrder;

    CardsManager() : TrickCardsManager(FieldOrder) {}
    void Awake() override;
    void BeginGame() override {}
    // The deal: every card reset and face down at the deck, the table dealt, the targets set.
    void BeginRound() override;
    void EndGame() override;

  protected:
    const Table& GetTable() const override;

  private:
    GameInfoComponent* _gi = nullptr;
    GameDraw* _gd = nullptr;
};

}  // namespace Tavirone::Hearts
