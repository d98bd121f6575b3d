#pragma once
// Spades' 52 cards on the screen: the table's deal laid onto the card objects, and where they are drawn.

#include "core/tricks/trick_table_cards.h"
#include "games/spades/table.h"

namespace Tavirone::Spades {

class GameInfoComponent;
class GameDraw;

using CardData = Tricks::TrickCard;
using CardList = Tricks::TrickCardList;

class CardsManager : public Tricks::TrickCardsManager<Table, SeatCount> {
  public:
    static constexpr int FieldOrder = 100;

    CardsManager() : TrickCardsManager(FieldOrder) {}
    void Awake() override;
    void BeginGame() override {}
    // The deal: every card reset, the table dealt a shuffled order, the cards face down at the deck with their
    // targets set.
    void BeginRound() override;

  protected:
    const Table& GetTable() const override;

  private:
    GameInfoComponent* _gi = nullptr;
    GameDraw* _gd = nullptr;
};

}  // namespace Tavirone::Spades
