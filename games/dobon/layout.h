#pragma once
// Where Dobon's cards lie, from the layout of the scene's data (design units, origin in the centre, y upward):
// each seat's hand by display index (0 the local player at the bottom), the draw pile drawn at half size and the
// discard pile. The local hand lies in centred rows of up to seven cards, each row one card's height below the
// last, and the last row rests at the local seat's `CardBase`, just above its plate and buttons, under the thumb:
// a longer hand grows upward, and once its first row would rise past `HandTop` the rows close up instead, so that
// the hand keeps clear of the piles. A computer hand is one row from its first card, its cards `IntervalCard`
// apart until the row would pass `MaxWidthCard`, and closer from then on.

#include <array>

#include "engine/geometry.h"
#include "engine/json.h"
#include "games/dobon/rules.h"

namespace Tavirone::Dobon {

struct DrawPosition {
    std::array<Engine::Vec2, MaxPlayerNum> CardBase{};  // a seat's first card; the local hand's last row's y
    std::array<float, MaxPlayerNum> IntervalCard{};     // a computer hand's preferred distance between cards
    std::array<float, MaxPlayerNum> MaxWidthCard{};     // its widest spread, first card's centre to last's
    std::array<Engine::Vec2, MaxPlayerNum> PlayerWindow{};
    Engine::Vec2 Pool;
    Engine::Vec2 Field;
    float HandTop = 0;  // the highest centre the first row of the local hand may take
};

// The "layout" object of the data; false, with `out` untouched, unless every array has five entries, every
// interval and spread is positive and the top lies above the local hand's last row.
bool ReadDrawPosition(const Engine::Json& layout, DrawPosition& out);

constexpr int HandRowCards = 7;
constexpr float PoolScale = 0.5f;  // of the card scale

// The interval of a computer hand of `n` cards at display index `d`, rounded down to a whole unit once the hand
// has to close up.
float UpdateCardInterval(const DrawPosition& dp, int d, int n);
// The centre of card `k` of the local hand of `n` cards, for cards `cardWidth` × `cardHeight`.
Engine::Vec2 LocalHandPlace(const DrawPosition& dp, int k, int n, float cardWidth, float cardHeight);
// The centre of card `k` of a computer hand of `n` cards at display index `d`.
Engine::Vec2 ComHandPlace(const DrawPosition& dp, int d, int k, int n);

}  // namespace Tavirone::Dobon
