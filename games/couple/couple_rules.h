#pragma once
// Couple's rules on plain cards and grid places. Two cards of one rank, of any suits, go together when they touch
// in the grid: side by side in a row, above each other, or corner to corner. The last place of a row and the first
// of the next follow each other in reading order but do not touch.

#include <cstdlib>

#include "core/cards/card_types.h"

namespace Tavirone::Couple {

constexpr int Columns = 4;
constexpr int GridRows = 13;

struct Place {
    int column = 0, row = 0;
};

constexpr bool AreNeighbours(Place a, Place b) {
    const int dc = a.column > b.column ? a.column - b.column : b.column - a.column;
    const int dr = a.row > b.row ? a.row - b.row : b.row - a.row;
    return (dr == 1 && dc <= 1) || (dr == 0 && dc == 1);
}
constexpr bool ArePair(CardID a, Place pa, CardID b, Place pb) {
    return RankOf(a) == RankOf(b) && AreNeighbours(pa, pb);
}
// The place `back` places before `p` in reading order, row by row, each row from column 0.
constexpr Place Before(Place p, int back) {
    const int n = p.row * Columns + p.column - back;
    return {n % Columns, n / Columns};
}

}  // namespace Tavirone::Couple
