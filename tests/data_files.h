#pragma once
// The installed data files (TAVIRONE_DATA_DIR, set by CTest) as text, for tests that check a game's data.

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace Tavirone::Testing {

// The file at `path` under the data folder; empty when it cannot be read.
inline std::string ReadDataFile(const std::string& path) {
    const char* dir = std::getenv("TAVIRONE_DATA_DIR");
    std::ifstream in(std::string(dir ? dir : ".") + "/" + path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace Tavirone::Testing
