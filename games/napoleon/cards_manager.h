#pragma once
// Napoleon's 53 cards on the screen: the shared trick cards with the Joker, and besides the hands, the trick and the
// taken picture cards, the other cards taken and the widow; a deal of the table's order onto the card objects.

#include <span>
#include <vector>

#include "core/tricks/trick_table_cards.h"
#include "games/napoleon/card_data.h"
#include "games/napoleon/table.h"

namespace Tavirone::Napoleon {

class GameInfoComponent;
class GameDraw;

class CardsManager : public Tricks::TrickCardsManager<Table, SeatCount> {
  public:
    static constexpr int FieldOrder = 200, CentralOrder = 100;

    // The order of the round's deal, as the flow received or drew it.
    std::vector<int> ReceivedOrder;

    CardsManager() : TrickCardsManager(FieldOrder) {}
    void Awake() override;
    void BeginGame() override {}
    // The round's deal, or a new deal of the same round after nobody bid: every card reset and face down at the
    // deck, the table dealt from `order`, the targets set. False when the table refuses the order.
    bool Deal(std::span<const int> order, bool isReDeal);
    // The round's first deal, from ReceivedOrder.
    void BeginRound() override;
    // The trick cards' layers, and the other taken cards with the picture cards, the widow under the trick.
    void SetSortingOrderAll();

    // The picture cards a seat took; the other cards it took; the widow.
    CardList PicturesOf(int seat) const { return HavingsOf(seat); }
    CardList DiscardsOf(int seat) const;
    CardList Central() const;
    // Every card in exactly one place, the widow and the other taken cards too; nothing between games.
    std::string EveryCardOnce() const;

  protected:
    const Table& GetTable() const override;

  private:
    GameInfoComponent* _gi = nullptr;
    GameDraw* _gd = nullptr;
};

}  // namespace Tavirone::Napoleon
