#pragma once
// Casino's 52 cards on the screen: the hands, the captured piles, the sixteen table places and the stock as lists
// of card objects read from the table; the deal of a shuffled order; the drawing layers; and the marks with which
// the human chooses table places (many at once, each with its frame), apart from the one hand card selected.

#include <array>
#include <string>

#include "core/versus/versus_cards.h"
#include "games/casino/card_data.h"
#include "games/casino/table.h"

namespace Tavirone::Casino {

class GameInfoComponent;

class CardsManager : public VersusCardsManager<CardData> {
  public:
    // The places the human has selected this turn.
    std::array<bool, FieldMax> FieldIsSelected{};
    // Where the deal starts: the stock's place, set by the drawing.
    float DeckX = 0, DeckY = 0;

    void Awake() override;
    void BeginGame() override {}
    // Every card reset and face down at the stock, the table dealt from a new shuffle.
    void BeginRound() override;
    // Every card reset and hidden.
    void EndGame() override { HideAllCards(); }
    // One hand card selected at a time: selecting another lets the first go.
    void SetSelected(CardData& card) override { CardsManagerBase<CardData>::SetSelected(card); }
    void SetSortingOrderAll();

    CardObjects HandOf(int seat) const { return Objects(GetTable().Seats[static_cast<size_t>(seat)].Cards); }
    CardObjects HavingsOf(int seat) const { return Objects(GetTable().Seats[static_cast<size_t>(seat)].Havings); }
    CardObjects SlotOf(int slot) const { return Objects(GetTable().Field[static_cast<size_t>(slot)]); }
    CardObjects PoolCards() const { return Objects(GetTable().Pool); }

    void SetSelectedField(CardData& card);
    void ReleaseSelectedField(CardData& card);
    void ReleaseSelectedFieldAll();
    void SetPointedField(CardData& card);
    void ReleasePointedField(CardData& card) { card.IsPointedField = false; }
    void ReleasePointedFieldAll();
    void ClearFieldSelection() { FieldIsSelected.fill(false); }

    // Every card once in a hand, a captured pile, a place, the stock or off the table; empty when all holds.
    std::string EveryCardOnce() const;

  private:
    const Table& GetTable() const;
    GameInfoComponent* _gi = nullptr;
};

}  // namespace Tavirone::Casino
