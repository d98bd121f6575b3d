#pragma once
// The installed data files (profiles, layouts, terms, rules pages) as the tests read them.

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace Tavirone::Testing {

// The file at `path` under the data folder the test runner names; empty when there is none.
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
