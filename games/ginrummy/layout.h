#pragma once
// Where Gin Rummy's cards and marks lie, from the layout of the scene's data (design units, origin in the
// centre, y upward), each seat by display index (0 the human at the bottom, 1 the computer): the first card of
// its hand and the steps between its cards and rows, its three meld places, its plate, its pass or knock mark
// and its dead-wood panel; the stock, the discard pile and the round's closing words. The human's hand lies in
// rows of six, the computer's in one row.

#include <array>

#include "engine/geometry.h"
#include "engine/json.h"
#include "games/ginrummy/rules.h"

namespace Tavirone::GinRummy {

struct DrawPosition {
    std::array<Engine::Vec2, SeatCount> CardBase{};
    std::array<Engine::Vec2, SeatCount> IntervalCard{};  // x between the cards of a row, y between rows (downward)
    std::array<Engine::Vec2, SeatCount> Set{};           // the first card of the first meld
    float IntervalSet = 0;                               // from one meld place to the next
    float IntervalSetCard = 0;                           // between the cards of a meld
    Engine::Vec2 Pool, Discard;
    std::array<Engine::Vec2, SeatCount> PlayerWindow{};
    std::array<Engine::Vec2, SeatCount> PassKnock{};
    std::array<Engine::Vec2, SeatCount> DeadWood{};
    Engine::Vec2 RoundFinish;
};

// False unless every entry is there: two points a seat, positive steps.
bool ReadDrawPosition(const Engine::Json& layout, DrawPosition& out);

// Cards a row of the hand at display index `d` holds.
constexpr int RowLength(int d) {
    return d == 0 ? 6 : 100;
}
// The target of card `a` of the hand at display index `d`.
Engine::Vec2 HandPlace(const DrawPosition& dp, int d, int a);

// The first card's x of each of a seat's melds and the step between a meld's cards, for melds of these lengths
// (0 for an empty place). Each meld starts at its place, or further right when the meld before reaches that far
// (a long run, a meld lengthened by layoffs); when the row would leave the table, `rightEdge` being the furthest
// centre its last card may take, the cards of every meld close up alike.
struct MeldRow {
    std::array<float, MeldSlots> startX{};
    float step = 0;
};
MeldRow PlaceMelds(const DrawPosition& dp, int d, const std::array<int, MeldSlots>& lengths, float cardWidth,
                   float rightEdge);

}  // namespace Tavirone::GinRummy
