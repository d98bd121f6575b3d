#pragma once
// A Napoleon card on the screen: the shared card of the games against the computer (uid = CardID, the Joker 52).

#include <vector>

#include "core/versus/versus_cards.h"

namespace Tavirone::Napoleon {

using CardData = VersusCardData;
using CardList = std::vector<CardData*>;

}  // namespace Tavirone::Napoleon
