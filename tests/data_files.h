#pragma once
// The installed data files (profiles, layouts, terms, rules pages) as the tests read them.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "core/versus/seats.h"
#include "engine/json.h"
#include "engine/terms.h"

namespace Tavirone::Testing {

// The file at `path` under the data folder the test runner names; empty when there is none.
inline std::string ReadDataFile(const std::string& path) {
    const char* dir = std::getenv("TAVIRONE_DATA_DIR");
    std::ifstream in(std::string(dir ? dir : ".") + "/" + path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// `count` computer profiles in every language, each uid its place in the list and each with a name of its own;
// returns the computer types they use.
inline std::set<int> ExpectComputerProfiles(const Engine::Json& list, size_t count) {
    std::set<int> types;
    for (const char* lang : Engine::Terms::Languages) {
        const auto profiles = ReadComInfos(list, lang);
        EXPECT_EQ(profiles.size(), count) << lang;
        std::set<std::string> names;
        for (size_t i = 0; i < profiles.size(); ++i) {
            EXPECT_EQ(profiles[i].uid, static_cast<int>(i));
            types.insert(profiles[i].aiType);
            names.insert(profiles[i].label);
        }
        EXPECT_EQ(names.size(), profiles.size()) << "every profile has its own name in " << lang;
        EXPECT_EQ(names.count(""), 0u);
    }
    return types;
}

}  // namespace Tavirone::Testing
