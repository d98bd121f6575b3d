#pragma once
// Terms joined to names and numbers carry their own blanks, "{0}", "{1}" and so on, so that each language puts
// them where its sentence wants them.

#include <string>
#include <vector>

namespace Tavirone {

// The text with each blank "{i}" replaced by values[i]; a blank with no value stays as it is.
std::string FillBlanks(std::string text, const std::vector<std::string>& values);

}  // namespace Tavirone
