/*
 * Reads the table's layout from JSON and turns it into card centres. ReadDrawPosition checks and
 * fills a DrawPosition, from which LocalHandPlace works out the rows of the local hand and
 * ComHandPlace the single row of a computer hand, spaced by UpdateCardInterval.
 */
#include "games/dobon/layout.h"

#include <cmath>

namespace Tavirone::Dobon {

namespace {

template <class T, class Read>
bool ReadEach(const Engine::Json& list, std::array<T, MaxPlayerNum>& into, Read read) {
    if (!list.IsArray() || list.Size() != MaxPlayerNum) return false;
    for (int d = 0; d < MaxPlayerNum; ++d)
        into[static_cast<size_t>(d)] = read(list[d]);
    return true;
}

bool IsPoint(const Engine::Json& j) {
    return j.IsArray() && j.Size() == 2 && j[0].IsNumber() && j[1].IsNumber();
}

Engine::Vec2 Point(const Engine::Json& j) {
    return {j[0].AsFloat(), j[1].AsFloat()};
}

// Anything that is not a number becomes -1, which the check for positive intervals and spreads
// then refuses.
float Number(const Engine::Json& j) {
    return j.AsFloat(-1);
}

}  // namespace

bool ReadDrawPosition(const Engine::Json& layout, DrawPosition& out) {
    DrawPosition dp;
    // Point reads both coordinates without checking them, so the entries are tested before
    // ReadEach converts them.
    for (const char* key : {"CardBase", "PlayerWindow"}) {
        const Engine::Json list = layout[key];
        for (size_t d = 0; d < list.Size(); ++d)
            if (!IsPoint(list[d])) return false;
    }
    if (!ReadEach(layout["CardBase"], dp.CardBase, Point) ||
        !ReadEach(layout["PlayerWindow"], dp.PlayerWindow, Point) ||
        !ReadEach(layout["IntervalCard"], dp.IntervalCard, Number) ||
        !ReadEach(layout["MaxWidthCard"], dp.MaxWidthCard, Number) || !IsPoint(layout["Pool"]) ||
        !IsPoint(layout["Field"]) || !layout["HandTop"].IsNumber())
        return false;
    for (int d = 0; d < MaxPlayerNum; ++d)
        if (dp.IntervalCard[static_cast<size_t>(d)] <= 0 || dp.MaxWidthCard[static_cast<size_t>(d)] <= 0) return false;
    dp.Pool = Point(layout["Pool"]);
    dp.Field = Point(layout["Field"]);
    dp.HandTop = layout["HandTop"].AsFloat();
    if (dp.HandTop <= dp.CardBase[0].y) return false;
    out = dp;
    return true;
}

float UpdateCardInterval(const DrawPosition& dp, int d, int n) {
    const float interval = dp.IntervalCard[static_cast<size_t>(d)];
    const float widest = dp.MaxWidthCard[static_cast<size_t>(d)];
    // With an interval of 30 and a spread of 100, four cards need 90 and keep 30; five would need
    // 120 and close up to 100 / 4 = 25. The test for `n` also avoids dividing by zero.
    if (n <= 1 || widest > interval * static_cast<float>(n - 1)) return interval;
    return std::floor(widest / static_cast<float>(n - 1));
}

Engine::Vec2 LocalHandPlace(const DrawPosition& dp, int k, int n, float cardWidth, float cardHeight) {
    const int inRow = std::min(HandRowCards, n);
    // Rounds up: 10 cards make (10 + 6) / 7 = 2 rows. Card 8 then has column 1 and `fromLast` 0,
    // the bottom row. A short last row keeps the columns of a full one.
    const int rows = (n + HandRowCards - 1) / HandRowCards;
    const float last = dp.CardBase[0].y;
    float step = cardHeight;
    // Rows a card's height apart while the first stays under the top; closer beyond that, the first at the top.
    if (rows > 1 && last + cardHeight * static_cast<float>(rows - 1) > dp.HandTop)
        step = (dp.HandTop - last) / static_cast<float>(rows - 1);
    const float x =
        -cardWidth * static_cast<float>(inRow) * 0.5f + cardWidth * (static_cast<float>(k % HandRowCards) + 0.5f);
    const int fromLast = rows - 1 - k / HandRowCards;
    return {x, last + step * static_cast<float>(fromLast)};
}

Engine::Vec2 ComHandPlace(const DrawPosition& dp, int d, int k, int n) {
    const Engine::Vec2 first = dp.CardBase[static_cast<size_t>(d)];
    return {first.x + UpdateCardInterval(dp, d, n) * static_cast<float>(k), first.y};
}

}  // namespace Tavirone::Dobon
