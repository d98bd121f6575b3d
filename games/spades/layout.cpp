/*
 * Loads the table's layout points and works out from them where a card of a hand lies.
 * HandCardTarget reads the points that ReadDrawPosition filled in, so its result means something
 * only after a read that returned true.
 */
#include "games/spades/layout.h"

namespace Tavirone::Spades {

namespace {

bool ReadPoints(const Engine::Json& list, std::array<Engine::Vec2, SeatCount>& into) {
    if (!list.IsArray() || list.Size() != SeatCount) return false;
    for (int d = 0; d < SeatCount; ++d) {
        const Engine::Json p = list[d];
        if (!p.IsArray() || p.Size() != 2 || !p[0].IsNumber() || !p[1].IsNumber()) return false;
        into[static_cast<size_t>(d)] = {p[0].AsFloat(), p[1].AsFloat()};
    }
    return true;
}

}  // namespace

bool ReadDrawPosition(const Engine::Json& layout, DrawPosition& into) {
    // The first list that fails stops the chain, so the fields after it keep their old values.
    return ReadPoints(layout["CardBase"], into.CardBase) && ReadPoints(layout["IntervalCard"], into.IntervalCard) &&
           ReadPoints(layout["Field"], into.Field) && ReadPoints(layout["Havings"], into.Havings) &&
           ReadPoints(layout["PlayerWindow"], into.PlayerWindow);
}

Engine::Vec2 HandCardTarget(const DrawPosition& dp, int dispIndex, int index) {
    const auto d = static_cast<size_t>(dispIndex);
    // Card 9 is in row 1 for everyone, but the human's goes back to column 2 while a computer's
    // keeps all nine steps.
    const int along = dispIndex == 0 ? index % OwnRowLength : index;
    const int row = index / OwnRowLength;
    return {dp.CardBase[d].x + dp.IntervalCard[d].x * static_cast<float>(along),
            dp.CardBase[d].y - dp.IntervalCard[d].y * static_cast<float>(row)};
}

}  // namespace Tavirone::Spades
