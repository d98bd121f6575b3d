#pragma once
// Where the table puts things, read from the game's data: for each screen place (0 the human at the bottom, then the
// seats in playing order round the table) the first card of its hand, the step between its cards, its card in the
// trick, its pile of won tricks and its window. Design units, origin in the centre, y upward.

#include <array>

#include "engine/geometry.h"
#include "engine/json.h"
#include "games/spades/rules.h"

namespace Tavirone::Spades {

constexpr int OwnRowLength = 7;  // the human's hand lies in rows of seven; a computer's drops after seven too

struct DrawPosition {
    std::array<Engine::Vec2, SeatCount> CardBase{};
    std::array<Engine::Vec2, SeatCount> IntervalCard{};  // x to the right, y downward between rows
    std::array<Engine::Vec2, SeatCount> Field{};
    std::array<Engine::Vec2, SeatCount> Havings{};
    std::array<Engine::Vec2, SeatCount> PlayerWindow{};
};

// False, leaving `into` partly read, unless every field holds four points.
bool ReadDrawPosition(const Engine::Json& layout, DrawPosition& into);

// The target of card `index` of the hand shown at place `dispIndex`: the human's in rows of seven side by side, a
// computer's along one line that drops a row after every seven cards.
Engine::Vec2 HandCardTarget(const DrawPosition& dp, int dispIndex, int index);

}  // namespace Tavirone::Spades
