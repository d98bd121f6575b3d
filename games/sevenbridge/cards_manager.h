#pragma once
// Seven Bridge's 52 cards and its joker on the screen: the deal of the table's order onto the card objects, the
// hands, the pool, the discard pile and the table's melds as lists of those objects, and their drawing order.

#include "core/versus/versus_cards.h"
#include "games/sevenbridge/table.h"

namespace Tavirone::SevenBridge {

using CardData = VersusCardData;
using CardList = std::vector<CardData*>;

class GameInfoComponent;
class GameDraw;

class CardsManager : public VersusCardsManager<CardData> {
  public:
    // Online, a guest deals the order the master sent; otherwise the cards are shuffled here.
    std::vector<int> ReceivedOrder;

    void Awake() override;
    void BeginGame() override {}
    // The deal: every card of the round reset, face down in the pool, the table dealt and the targets set; the
    // joker stays hidden in a game without it.
    void BeginRound() override;
    void EndGame() override;
    // Hands above the melds, the melds above the piles; a card on its way above them all.
    void SetSortingOrderAll();

    CardList HandOf(int seat) const;
    CardList PoolCards() const;
    CardList DiscardCards() const;
    CardList MeldCards(int meld) const;
    // The just-drawn mark on `drawn` alone of the seat's hand (none: every mark off).
    void MarkDrawn(int seat, const CardData* drawn);

  private:
    const Table& GetTable() const;
    GameInfoComponent* _gi = nullptr;
    GameDraw* _gd = nullptr;
};

}  // namespace Tavirone::SevenBridge
