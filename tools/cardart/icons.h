#pragma once
// Small interface icons (96 × 96, ivory line work for the felt and the green buttons), the games' emblems
// (256 × 256 tiles) and the app icon.

#include <string>
#include <vector>

#include "tools/cardart/svg.h"

namespace Tavirone::Tools {

const std::vector<std::string>& IconNames();
// An empty picture for a name that has no icon.
Svg Icon(const std::string& name);
Svg AppIcon();

const std::vector<std::string>& GameIds();
Svg Emblem(const std::string& gameId);

}  // namespace Tavirone::Tools
