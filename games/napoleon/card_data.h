#pragma once
// A Napoleon card on the screen. The table holds which card lies where by its id; this is the picture that id
// stands for (uid = CardID, the Joker 52), with the mark of whether the human may choose it now.

#include <vector>

#include "core/cards/card_base.h"

namespace Tavirone::Napoleon {

class CardData : public CardBase {
  public:
    static constexpr float Scale = 0.6f;

    bool IsSelectable = true;

    void Reset() override {
        CardScale() = Scale;
        CardBase::Reset();
        IsSelectable = true;
    }
};

using CardList = std::vector<CardData*>;

}  // namespace Tavirone::Napoleon
