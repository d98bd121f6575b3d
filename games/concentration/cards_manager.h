#pragma once
// Concentration's cards on the screen: 52 are made, and only the spades and hearts (uids 0 to 25) are ever shown.
// The table's 26 slots as card objects (null once taken), each seat's taken cards, the new table of a round and
// the drawing layers.

#include <array>

#include "core/cards/cards_manager_base.h"
#include "games/concentration/card_data.h"
#include "games/concentration/rules.h"

namespace Tavirone::Concentration {

class GameInfoComponent;

class CardsManager : public CardsManagerBase<CardData> {
  public:
    // Where the cards wait before the deal: off the table to the left.
    static constexpr float DealFromX = -600, DealFromY = 0;

    void Awake() override;
    void BeginGame() override {}
    // Every card reset, the table laid from a new shuffle, face down at the deal's start.
    void BeginRound() override;
    void EndGame() override;
    void SetSortingOrderAll();

    CardData* Of(CardID id) const { return AllCards[static_cast<size_t>(id)]; }
    // The table's slots in deal order, null where a pair was taken.
    std::array<CardData*, SlotCount> Field() const;
    CardList HandOf(int seat) const;
    // The cards of the table and the seats: the 26 of the round.
    CardList RoundCards() const;

  private:
    GameInfoComponent* _gi = nullptr;
};

}  // namespace Tavirone::Concentration
