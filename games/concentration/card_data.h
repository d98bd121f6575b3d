#pragma once
// A Concentration card on the screen: the picture of a table card (uid = CardID), with the mark of being turned up
// in the pick under way.

#include <vector>

#include "core/versus/versus_cards.h"

namespace Tavirone::Concentration {

class CardData : public VersusCardData {
  public:
    bool IsSelectedField = false;
    void Reset() override {
        VersusCardData::Reset();
        IsSelectedField = false;
    }
};

using CardList = std::vector<CardData*>;

}  // namespace Tavirone::Concentration
