#pragma once
// A Gin Rummy card on the screen: the picture a table id stands for (uid = CardID).

#include <vector>

#include "core/versus/versus_cards.h"

namespace Tavirone::GinRummy {

using CardData = VersusCardData;
using CardList = std::vector<CardData*>;

}  // namespace Tavirone::GinRummy
