#pragma once
// A Hearts card on the screen: the shared card of the games against the computer.

#include <vector>

#include "core/versus/selectable_card.h"

namespace Tavirone::Hearts {

using CardData = SelectableCard;
using CardList = std::vector<CardData*>;

}  // namespace Tavirone::Hearts
