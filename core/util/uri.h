#pragma once

#include <string>

namespace Tavirone::Uri {

// Percent-encodes every byte outside the unreserved set (letters, digits, "-", ".", "_", "~").
std::string Escape(const std::string& text);

}  // namespace Tavirone::Uri
