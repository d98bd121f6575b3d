#pragma once
// A Hearts card on the screen. The table holds which card lies where by its id; this is the picture that id
// stands for (uid = CardID), with the mark of whether the human may choose it now.

#include <vector>

#include "core/cards/card_base.h"

namespace Tavirone::Hearts {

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

}  // namespace Tavirone::Hearts
