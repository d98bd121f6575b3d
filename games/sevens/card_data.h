#pragma once
// A Sevens card on the screen. The table holds which card lies where by its id; this is the picture that id
// stands for (uid = CardID, the joker 52), with what the human may do with it this turn.

#include <vector>

#include "core/cards/card_base.h"
#include "core/cards/card_types.h"

namespace Tavirone::Sevens {

class CardData : public CardBase {
  public:
    static constexpr float Scale = 0.6f;

    bool IsSelectable = true;                               // may be laid plainly
    bool WithJoker = false;                                 // may be laid together with the joker
    Tavirone::Rank JokerAltRank = Tavirone::Rank::Invalid;  // with WithJoker: where the joker goes in the card's row

    // The human may choose the card this turn, plainly or with the joker.
    bool MayBeChosen() const { return IsSelectable || WithJoker; }

    void Reset() override {
        CardScale() = Scale;
        CardBase::Reset();
        IsSelectable = true;
        WithJoker = false;
        JokerAltRank = Tavirone::Rank::Invalid;
    }
};

using CardList = std::vector<CardData*>;

}  // namespace Tavirone::Sevens
