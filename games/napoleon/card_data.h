#pragma once
// A Napoleon card on the screen: the shared card of the games against the computer.

#include <vector>

#include "core/versus/selectable_card.h"

namespace Tavirone::Napoleon {

using CardData = SelectableCard;
using CardList = std::vector<CardData*>;

}  // namespace Tavirone::Napoleon
