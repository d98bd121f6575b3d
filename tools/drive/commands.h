#pragma once
// The driver's commands: one line in, one line of JSON out. See docs/driver.md.

#include <string>

#include "tests/harness.h"

namespace Tavirone::Drive {

extern const char* const Usage;

// Runs one command line on the app and answers `{"ok":true,…}` or `{"ok":false,"error":"…"}`.
std::string Run(Testing::Harness& h, const std::string& line);

}  // namespace Tavirone::Drive
