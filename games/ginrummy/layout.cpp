/*
 * Reads the table's positions from JSON and works out from them where hand cards and melds go.
 * ReadDrawPosition must succeed first; HandPlace and PlaceMelds then only calculate from the
 * DrawPosition they are given and keep no state. PlaceMelds tries the normal spacing and lays the
 * row a second time, closed up, when it would pass the right edge.
 */
#include "games/ginrummy/layout.h"

#include <algorithm>

#include "core/versus/versus_draw.h"

namespace Tavirone::GinRummy {

namespace {

constexpr float MeldGap = 8;  // between the last card of a meld and the first of the next

bool IsPoint(const Engine::Json& j) {
    return j.IsArray() && j.Size() == 2 && j[0].IsNumber() && j[1].IsNumber();
}

bool ReadSeats(const Engine::Json& list, std::array<Engine::Vec2, SeatCount>& into) {
    if (!list.IsArray()) return false;
    // Every entry's shape is checked before LayoutPoint reads any of them.
    for (size_t d = 0; d < list.Size(); ++d)
        if (!IsPoint(list[static_cast<int>(d)])) return false;
    return ReadLayoutSeats(list, into, LayoutPoint);
}

bool ReadPoint(const Engine::Json& j, Engine::Vec2& into) {
    if (!IsPoint(j)) return false;
    into = LayoutPoint(j);
    return true;
}

// Where the melds start when each may push the next along, at card step `step`; the last card's centre too.
float Lay(const DrawPosition& dp, int d, const std::array<int, MeldSlots>& lengths, float cardWidth, float step,
          bool packed, MeldRow& row) {
    // With no meld laid this stays far to the left, so an empty row passes any edge check.
    float reach = -1e9f;  // the centre of the last card laid
    bool any = false;
    for (int k = 0; k < MeldSlots; ++k) {
        const int n = lengths[static_cast<size_t>(k)];
        const float place = dp.Set[static_cast<size_t>(d)].x + (packed ? 0 : dp.IntervalSet * static_cast<float>(k));
        // The later of the meld's own place and the end of the one before wins. With places 190
        // apart from -250, step 30 and card width 86.4, seven cards reach -70, so the next meld
        // starts at 24.4, not -60. Packed rows ignore the places after the first meld.
        const float start = any ? std::max(packed ? -1e9f : place, reach + cardWidth + MeldGap) : place;
        row.startX[static_cast<size_t>(k)] = start;
        if (n <= 0) continue;
        reach = start + step * static_cast<float>(n - 1);
        any = true;
    }
    row.step = step;
    return reach;
}

}  // namespace

// Fills a local copy first, so a refused layout leaves the caller's positions as they were.
bool ReadDrawPosition(const Engine::Json& layout, DrawPosition& out) {
    DrawPosition dp;
    if (!ReadSeats(layout["CardBase"], dp.CardBase) || !ReadSeats(layout["IntervalCard"], dp.IntervalCard) ||
        !ReadSeats(layout["Set"], dp.Set) || !ReadSeats(layout["PlayerWindow"], dp.PlayerWindow) ||
        !ReadSeats(layout["PassKnock"], dp.PassKnock) || !ReadSeats(layout["DeadWood"], dp.DeadWood) ||
        !ReadPoint(layout["Pool"], dp.Pool) || !ReadPoint(layout["Discard"], dp.Discard) ||
        !ReadPoint(layout["RoundFinish"], dp.RoundFinish))
        return false;
    dp.IntervalSet = layout["IntervalSet"].AsFloat(-1);
    dp.IntervalSetCard = layout["IntervalSetCard"].AsFloat(-1);
    if (dp.IntervalSet <= 0 || dp.IntervalSetCard <= 0) return false;
    // A row step of 0 is allowed, for a hand that has only one row.
    for (const auto& step : dp.IntervalCard)
        if (step.x <= 0 || step.y < 0) return false;
    out = dp;
    return true;
}

Engine::Vec2 HandPlace(const DrawPosition& dp, int d, int a) {
    const auto i = static_cast<size_t>(d);
    const int m = RowLength(d);
    // Card 6 of the human's hand gives column 0 and row 1, back under the first card.
    return {dp.CardBase[i].x + dp.IntervalCard[i].x * static_cast<float>(a % m),
            dp.CardBase[i].y - dp.IntervalCard[i].y * static_cast<float>(a / m)};
}

MeldRow PlaceMelds(const DrawPosition& dp, int d, const std::array<int, MeldSlots>& lengths, float cardWidth,
                   float rightEdge) {
    MeldRow row;
    if (Lay(dp, d, lengths, cardWidth, dp.IntervalSetCard, false, row) <= rightEdge) return row;
    // Closed up: the melds one after the other from the first place, their cards as close as the table needs.
    int steps = 0, melds = 0;
    for (int n : lengths) {
        steps += std::max(n - 1, 0);
        melds += n > 0;
    }
    // What is left for card steps once the gaps between melds are taken off.
    const float room =
        rightEdge - dp.Set[static_cast<size_t>(d)].x - static_cast<float>(melds - 1) * (cardWidth + MeldGap);
    // Lengths 10, 4 and 4 have 15 steps; a room of 361.2 gives 24.08 each. Melds of one card have
    // no steps, hence the guard against dividing by zero.
    const float step =
        steps > 0 ? std::clamp(room / static_cast<float>(steps), 8.0f, dp.IntervalSetCard) : dp.IntervalSetCard;
    Lay(dp, d, lengths, cardWidth, step, true, row);
    return row;
}

}  // namespace Tavirone::GinRummy
