#pragma once
// A Hearts card on the screen: the shared trick card (uid = CardID, with the mark of whether the human may choose
// it now).

#include "core/tricks/trick_table_cards.h"

namespace Tavirone::Hearts {

using CardData = Tricks::TrickCard;
using CardList = Tricks::TrickCardList;

}  // namespace Tavirone::Hearts
