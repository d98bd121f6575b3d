/*
 * Reads the table's layout from JSON into a DrawPosition and works out card and balloon centres
 * from it. The readers check a value before converting it and return false on a bad one, which
 * ReadDrawPosition passes up. The place functions check no index, so a seat index must lie in 0 to
 * MaxPlayerNum - 1.
 */
#include "games/fiftyone/layout.h"

namespace Tavirone::Fiftyone {

namespace {

bool IsPoint(const Engine::Json& j) {
    return j.IsArray() && j.Size() == 2 && j[0].IsNumber() && j[1].IsNumber();
}

Engine::Vec2 Point(const Engine::Json& j) {
    return {j[0].AsFloat(), j[1].AsFloat()};
}

template <class T, class Read>
bool ReadEach(const Engine::Json& list, std::array<T, MaxPlayerNum>& into, Read read) {
    // The size must match exactly, so a layout with three entries fails even for a three-seat
    // game.
    if (!list.IsArray() || list.Size() != MaxPlayerNum) return false;
    for (int d = 0; d < MaxPlayerNum; ++d)
        if (!read(list[d], into[static_cast<size_t>(d)])) return false;
    return true;
}

bool ReadPoint(const Engine::Json& j, Engine::Vec2& out) {
    if (!IsPoint(j)) return false;
    out = Point(j);
    return true;
}

bool ReadInterval(const Engine::Json& j, float& out) {
    if (!j.IsNumber() || j.AsFloat() <= 0) return false;
    out = j.AsFloat();
    return true;
}

}  // namespace

bool ReadDrawPosition(const Engine::Json& layout, DrawPosition& out) {
    DrawPosition dp;
    if (!ReadEach(layout["CardBase"], dp.CardBase, ReadPoint) ||
        !ReadEach(layout["PlayerWindow"], dp.PlayerWindow, ReadPoint) ||
        !ReadEach(layout["ScoreLabel"], dp.ScoreLabel, ReadPoint) ||
        !ReadEach(layout["IntervalCard"], dp.IntervalCard, ReadInterval) || !ReadPoint(layout["Pool"], dp.Pool) ||
        !ReadPoint(layout["Discard"], dp.Discard) || !ReadPoint(layout["FieldBase"], dp.FieldBase) ||
        !ReadInterval(layout["IntervalField"], dp.IntervalField))
        return false;
    // The values are gathered in a local and copied over only here, so a failure halfway leaves no
    // mix of old and new positions.
    out = dp;
    return true;
}

Engine::Vec2 HandCardPlace(const DrawPosition& dp, int d, int i) {
    const Engine::Vec2 first = dp.CardBase[static_cast<size_t>(d)];
    // With a first card at x = -100 and an interval of 50, card 3 lies at -100 + 50 * 3 = 50.
    return {first.x + dp.IntervalCard[static_cast<size_t>(d)] * static_cast<float>(i), first.y};
}

Engine::Vec2 FieldCardPlace(const DrawPosition& dp, int i) {
    return {dp.FieldBase.x + dp.IntervalField * static_cast<float>(i), dp.FieldBase.y};
}

Engine::Vec2 BalloonPlace(const DrawPosition& dp, int d) {
    const float y = dp.CardBase[static_cast<size_t>(d)].y;
    return {d == 0 ? 0.0f : dp.PlayerWindow[static_cast<size_t>(d)].x, y};
}

}  // namespace Tavirone::Fiftyone
