#pragma once
// A Concentration card on the screen: the picture of a table card (uid = CardID), with the mark of being turned up
// in the pick under way.

#include <vector>

#include "core/cards/card_base.h"

namespace Tavirone::Concentration {

class CardData : public CardBase {
  public:
    static constexpr float Scale = 0.6f;
    bool IsSelectedField = false;
    void Reset() override {
        CardScale() = Scale;
        CardBase::Reset();
        IsSelectedField = false;
    }
};

using CardList = std::vector<CardData*>;

}  // namespace Tavirone::Concentration
