#pragma once
// Bowling's placing rules on plain card values (Ace 1 to King 13, 0 for an empty slot or a pile's count): which
// pin slot takes a card, and which ball pile.

#include <array>

namespace Tavirone::Bowling {

inline constexpr int PinCount = 10;
inline constexpr int BallMax = 3;
using PinValues = std::array<int, PinCount>;  // 0: the slot is empty

// An empty slot takes a card when no filled slot before it holds a higher value and none after it a lower one,
// so that the filled slots read non-decreasing from the head pin to the back row.
bool FitsPin(const PinValues& pins, int index, int value);
// Pile 0 takes cards until it holds three; pile 1 only once pile 0 is full, until it holds three itself.
bool BallTakes(int ball, int firstPile, int secondPile);

}  // namespace Tavirone::Bowling
