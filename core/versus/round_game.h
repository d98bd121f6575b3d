#pragma once
// What the games of a fixed number of rounds share at a game's end: the seat with the best total, and the
// experience and coins it pays.

#include <algorithm>
#include <span>

namespace Tavirone {

// Experience and coins for a finished game.
struct GameReward {
    int Exp = 0;
    int Coin = 0;
    bool operator==(const GameReward&) const = default;
};

// Twice the rounds and a coin for the winner, the rounds alone otherwise.
constexpr GameReward RoundGameReward(bool isWinner, int roundNum) {
    return isWinner ? GameReward{2 * roundNum, 1} : GameReward{roundNum, 0};
}

// The seat with the highest total; the lowest seat among equals; -1 for no seats.
inline int HighestTotalSeat(std::span<const int> totals) {
    if (totals.empty()) return -1;
    // max_element keeps the first of equals.
    return static_cast<int>(std::max_element(totals.begin(), totals.end()) - totals.begin());
}

}  // namespace Tavirone
