#pragma once
// Where Fifty-one's cards lie, from the layout of the scene's data (design units, origin in the centre, y
// upward): each seat's hand as a row by display index (0 the local player at the bottom, the others after it
// round the table), the field's row, the pool and the discard pile. The other seats' cards are drawn at
// ComCardScale of the local player's size; name plates and balloons take the plate's x and the hand's y. A seat's
// score label at the round's end stands beside its cards, never over them, so that the hands can be read with
// their scores: at the outer side of a computer's hand, and beside the local player's plate. One set of five
// places serves three, four and five seats.

#include <array>

#include "engine/geometry.h"
#include "engine/json.h"
#include "games/fiftyone/rules.h"

namespace Tavirone::Fiftyone {

struct DrawPosition {
    std::array<Engine::Vec2, MaxPlayerNum> CardBase{};  // a seat's first card
    std::array<float, MaxPlayerNum> IntervalCard{};     // between the centres of its neighbouring cards
    std::array<Engine::Vec2, MaxPlayerNum> PlayerWindow{};
    std::array<Engine::Vec2, MaxPlayerNum> ScoreLabel{};  // the centre of a seat's score label
    Engine::Vec2 Pool;
    Engine::Vec2 Discard;
    Engine::Vec2 FieldBase;  // the first field card
    float IntervalField = 0;
};

// The local player's and the field's cards, and the other seats' (ComCardScale of them).
constexpr Engine::Vec2 CardSize{86, 120};
constexpr float ComCardScale = 0.4167f;

// The "layout" object of the data; false, with `out` untouched, unless every array has five entries and every
// interval is positive.
bool ReadDrawPosition(const Engine::Json& layout, DrawPosition& out);

// The centre of card `i` of the hand at display index `d`, and its scale of the local player's card.
Engine::Vec2 HandCardPlace(const DrawPosition& dp, int d, int i);
constexpr float HandCardScale(int d) {
    return d == 0 ? 1.0f : ComCardScale;
}
Engine::Vec2 FieldCardPlace(const DrawPosition& dp, int i);
// Where a seat's balloon and score label go: over its hand at its plate's x, and at x = 0 for the local player.
Engine::Vec2 BalloonPlace(const DrawPosition& dp, int d);

}  // namespace Tavirone::Fiftyone
