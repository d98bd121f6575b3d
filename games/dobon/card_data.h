#pragma once
// A Dobon card on the screen: the picture that a table id stands for (uid = CardID), with the mark of whether the
// human may play it now.

#include <vector>

#include "core/versus/versus_cards.h"

namespace Tavirone::Dobon {

using CardData = VersusCardData;
using CardList = std::vector<CardData*>;

}  // namespace Tavirone::Dobon
