#pragma once
// What rules-level tests read of the built data folder and of the environment, without a window.

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace Tavirone::Testing {

// A file of the data folder (TAVIRONE_DATA_DIR, which CTest sets), by its path inside it; empty when missing.
inline std::string ReadDataFile(const std::string& path) {
    const char* dir = std::getenv("TAVIRONE_DATA_DIR");
    std::ifstream in(std::string(dir ? dir : ".") + "/" + path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// A count from the environment for a long run, or `fallback` when it is unset or not a positive number.
inline int EnvCountOr(const char* name, int fallback) {
    const char* env = std::getenv(name);
    const int n = env ? std::atoi(env) : 0;
    return n > 0 ? n : fallback;
}

}  // namespace Tavirone::Testing
