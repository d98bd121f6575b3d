#pragma once
// Where Casino's cards lie, from the layout of the scene's data (design units, origin in the centre, y upward):
// each seat's hand from its first card by its step, its captured pile on one spot, the stock, and the table's
// sixteen places in one row. While few places are used they stand a card's width apart from `Field`; as the
// highest place used moves right the row starts further left, and from the eighth place on it fills the screen's
// width with cards drawn smaller to fit. A pile's later cards lie each `IntervalLayoff` lower.

#include <array>

#include "engine/geometry.h"
#include "engine/json.h"
#include "games/casino/rules.h"

namespace Tavirone::Casino {

struct DrawPosition {
    std::array<Engine::Vec2, SeatCount> CardBase{};  // by display index, 0 the local player
    std::array<float, SeatCount> IntervalCard{};
    std::array<Engine::Vec2, SeatCount> Havings{};
    Engine::Vec2 Pool;
    Engine::Vec2 Field;
    float IntervalField = 0;
    float IntervalLayoff = 0;
    std::array<Engine::Vec2, SeatCount> PlayerWindow{};
};

// The "layout" object of the data; false, with `out` untouched, unless every entry is there and the steps are
// positive.
bool ReadDrawPosition(const Engine::Json& layout, DrawPosition& out);

// The table row for `fm`, the highest place used as of the last discard: place 0's x, the step between places,
// and the cards' scale as a share of the card scale.
struct FieldRow {
    float x0 = 0;
    float step = 0;
    float scale = 1;
};
// The width the row fills once it must squeeze, and the step at which its cards keep their full size.
constexpr float FieldWidth = 640, FullStep = 90;
FieldRow FieldRowFor(const DrawPosition& dp, int fm, float cardScale);
// The centre of card `j` of place `i`.
Engine::Vec2 FieldPlace(const DrawPosition& dp, const FieldRow& row, int i, int j);

}  // namespace Tavirone::Casino
