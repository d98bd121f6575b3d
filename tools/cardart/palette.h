#pragma once
// The app's own colours, shared by the interface pictures so they sit on the felt and the ivory dialogs.

#include <string>

namespace Tavirone::Tools::Palette {

inline const std::string Felt = "#17603F";
inline const std::string FeltEdge = "#0B3524";
inline const std::string Ivory = "#FAF6EC";
inline const std::string Ink = "#1E2A26";
inline const std::string Action = "#2C685A";
inline const std::string Gold = "#FFD700";
inline const std::string GoldDark = "#B8860B";
inline const std::string Red = "#C62828";

}  // namespace Tavirone::Tools::Palette
