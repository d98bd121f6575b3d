#pragma once
// The theme's colours (ui/Tavirone/Ui/Theme.qml) that the C++ gives the table's texts, where what a text says sets
// its colour: a winner, a side, a loss.

#include "engine/geometry.h"

namespace Tavirone::Palette {

inline constexpr Engine::Color Gold = Engine::Color::Rgb(0xFFD700);       // turn, coins, a winner, a round's end
inline constexpr Engine::Color OnFelt = Engine::Color::Rgb(0xF4F1E6);     // plain words on the felt and the dark band
inline constexpr Engine::Color RedOnDark = Engine::Color::Rgb(0xFF8A80);  // the theme's red, as it reads on the band

}  // namespace Tavirone::Palette
