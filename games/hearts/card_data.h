#pragma once
// A Hearts card on the screen. The table holds which card lies where by its id; this is the picture that id
// stands for (uid = CardID), with the mark of whether the human may choose it now.

#include <vector>

#include "core/versus/versus_cards.h"

namespace Tavirone::Hearts {

using CardData = VersusCardData;
using CardList = std::vector<CardData*>;

}  // namespace Tavirone::Hearts
