#pragma once
// A card of a game against the computer on the screen. The table holds which card lies where by its id; this is
// the picture that id stands for (uid = CardID), drawn at the size those tables use, with the mark of whether the
// human may choose it now.

#include <vector>

#include "core/cards/card_base.h"

namespace Tavirone {

class SelectableCard : public CardBase {
  public:
    static constexpr float Scale = 0.6f;

    bool IsSelectable = true;

    void Reset() override {
        CardScale() = Scale;
        CardBase::Reset();
        IsSelectable = true;
    }
};

}  // namespace Tavirone
