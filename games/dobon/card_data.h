#pragma once
// A Dobon card on the screen: the picture that a table id stands for (uid = CardID), with the mark of whether the
// human may play it now.

#include <vector>

#include "core/cards/card_base.h"

namespace Tavirone::Dobon {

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

}  // namespace Tavirone::Dobon
