#pragma once
// Napoleon's 53 cards on the screen: a deal of the table's order onto the card objects, the hands, the widow, the
// trick and the taken cards as lists of those objects, and their drawing order.

#include <span>

#include "core/versus/versus_cards.h"
#include "games/napoleon/card_data.h"
#include "games/napoleon/table.h"

namespace Tavirone::Napoleon {

class GameInfoComponent;
class GameDraw;

class CardsManager : public VersusCardsManager<CardData> {
  public:
    static constexpr float DeckX = 0, DeckY = 60;

    void Awake() override;
    void BeginGame() override {}
    // The round's deal, or a new deal of the same round after nobody bid: every card reset and face down at the
    // deck, the table dealt from `order`, the targets set. False when the table refuses the order.
    bool Deal(std::span<const int> order, bool isReDeal);
    void BeginRound() override {}
    void EndGame() override;
    void SetSortingOrderAll();

    CardList HandOf(int seat) const;
    CardList PicturesOf(int seat) const;
    CardList DiscardsOf(int seat) const;
    CardData* FieldOf(int seat) const;
    CardList Central() const;

  private:
    const Table& GetTable() const;
    GameInfoComponent* _gi = nullptr;
    GameDraw* _gd = nullptr;
};

}  // namespace Tavirone::Napoleon
