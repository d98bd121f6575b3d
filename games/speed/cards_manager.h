#pragma once
// Speed's 52 cards on the screen: each seat's stock, layout and the two lead piles as card objects read from the
// table, the deal of a shuffled order, whether a card fits a pile, and the drawing layers: stocks at the bottom,
// then the layouts, the lead piles, cards that move and the dragged or flying card on top.

#include "core/versus/versus_cards.h"
#include "games/speed/rules.h"

namespace Tavirone::Speed {

using CardData = VersusCardData;
using CardList = std::vector<CardData*>;

class GameInfo;
class GameDraw;

class CardsManager : public VersusCardsManager<CardData> {
  public:
    void Awake() override;
    void BeginGame() override {}
    // A new round: every card reset, face down and shown, dealt to its colour's stock in a new shuffle, put at
    // once where it lies.
    void BeginRound() override;
    // Every card reset and hidden, the table emptied.
    void EndGame() override;

    // Whether `card` may go on lead pile `leadIndex` now.
    bool IsSequence(int leadIndex, const CardData& card) const;

    CardList StockOf(int seat) const;
    // The occupied slots' cards of a seat, by slot; null for an empty slot.
    std::array<CardData*, SlotCount> FieldOf(int seat) const;
    CardList LeadOf(int lead) const;
    CardData* LeadTop(int lead) const;

    void SetSortingOrderAll();
    void SetSortingOrderLead();
    void SetSortingOrderField(int uid);

  private:
    const Table& GetTable() const;
    // The layer of a card that is not moving, or "Animation" while it moves.
    void Place(CardData& card, const char* layer, int order);
    GameInfo* _gi = nullptr;
    GameDraw* _gd = nullptr;
};

}  // namespace Tavirone::Speed
