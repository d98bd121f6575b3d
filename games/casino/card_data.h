#pragma once
// A Casino card on the screen: the picture that a table id stands for (uid = CardID), its value for taking and
// building, and the two marks of the human's choice of table places: part of a selected place, and under the
// finger on the table.

#include <vector>

#include "core/versus/versus_cards.h"
#include "games/casino/rules.h"

namespace Tavirone::Casino {

class CardData : public VersusCardData {
  public:
    bool IsSelectedField = false;
    bool IsPointedField = false;

    int Point() const { return Uid >= 0 ? Casino::Point(static_cast<Tavirone::CardID>(Uid)) : 0; }
    void Reset() override {
        VersusCardData::Reset();
        IsSelectedField = IsPointedField = false;
    }
};

using CardObjects = std::vector<CardData*>;

}  // namespace Tavirone::Casino
