#pragma once
// A Fifty-one card on the screen: the picture that a table id stands for (uid = CardID, the joker 52). Its worth
// is the rules' CardScore.

#include <vector>

#include "core/versus/versus_cards.h"

namespace Tavirone::Fiftyone {

using CardData = VersusCardData;
using CardList = std::vector<CardData*>;

}  // namespace Tavirone::Fiftyone
