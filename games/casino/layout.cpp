/*
 * Turns the scene's layout data into checked card positions, and works out the table row from the
 * highest place in use. The reader tests shapes first and steps afterwards, and the row it feeds
 * is then handed to the place function, so one row serves a whole layout pass.
 */
#include "games/casino/layout.h"

#include "core/cards/card_base.h"
#include "core/versus/versus_draw.h"

namespace Tavirone::Casino {

namespace {

bool IsPoint(const Engine::Json& j) {
    return j.IsArray() && j.Size() == 2 && j[0].IsNumber() && j[1].IsNumber();
}

bool ArePoints(const Engine::Json& list) {
    // The size is tested before the loop, so each index below is in range.
    if (!list.IsArray() || list.Size() != SeatCount) return false;
    for (int d = 0; d < SeatCount; ++d)
        if (!IsPoint(list[d])) return false;
    return true;
}

}  // namespace

bool ReadDrawPosition(const Engine::Json& layout, DrawPosition& out) {
    DrawPosition dp;
    for (const char* key : {"CardBase", "Havings", "PlayerWindow"})
        if (!ArePoints(layout[key])) return false;
    if (!IsPoint(layout["Pool"]) || !IsPoint(layout["Field"]) || !layout["IntervalField"].IsNumber() ||
        !layout["IntervalLayoff"].IsNumber())
        return false;
    // IntervalCard has no shape test above; the -1 given here falls to the positive-step test
    // below.
    auto number = [](const Engine::Json& j) { return j.AsFloat(-1); };
    if (!ReadLayoutSeats(layout["CardBase"], dp.CardBase, LayoutPoint) ||
        !ReadLayoutSeats(layout["Havings"], dp.Havings, LayoutPoint) ||
        !ReadLayoutSeats(layout["PlayerWindow"], dp.PlayerWindow, LayoutPoint) ||
        !ReadLayoutSeats(layout["IntervalCard"], dp.IntervalCard, number))
        return false;
    for (float step : dp.IntervalCard)
        if (step <= 0) return false;
    dp.Pool = LayoutPoint(layout["Pool"]);
    dp.Field = LayoutPoint(layout["Field"]);
    dp.IntervalField = layout["IntervalField"].AsFloat();
    dp.IntervalLayoff = layout["IntervalLayoff"].AsFloat();
    if (dp.IntervalField <= 0 || dp.IntervalLayoff <= 0) return false;
    // Copied only once all tests have passed, so a failed read leaves the caller's layout as it
    // was.
    out = dp;
    return true;
}

FieldRow FieldRowFor(const DrawPosition& dp, int fm, float cardScale) {
    if (fm <= 4) return {dp.Field.x, dp.IntervalField, 1};
    if (fm == 5) return {dp.Field.x - dp.IntervalField, dp.IntervalField, 1};
    if (fm == 6) return {-267, FullStep, 1};
    // Real division: the row fills the width exactly.
    const float step = FieldWidth / static_cast<float>(fm + 1);
    const float share = step / FullStep;
    // Place 0 sits half a drawn card in from the left edge at -320. For fm 7 the step is 640 / 8 =
    // 80 and the share 80 / 90, about 0.89.
    return {cardScale * share * CardBase::ImageWidth * 0.5f - FieldWidth / 2, step, share};
}

Engine::Vec2 FieldPlace(const DrawPosition& dp, const FieldRow& row, int i, int j) {
    return {row.x0 + row.step * static_cast<float>(i), dp.Field.y - dp.IntervalLayoff * static_cast<float>(j)};
}

}  // namespace Tavirone::Casino
