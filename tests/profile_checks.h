#pragma once
// For the data tests of the games against the computer: the computer profiles of a game's data, checked in every
// language.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/versus/seats.h"
#include "engine/terms.h"
#include "tests/data_files.h"

namespace Tavirone::Testing {

// The aiTypes of the `count` profiles in `dataFile` (of the built data folder), once it is checked in every
// language that there are that many, that each uid is its list position and that every profile has a name of
// its own.
inline std::set<int> CheckedProfileTypes(const std::string& dataFile, size_t count) {
    const auto data = Engine::Json::Parse(ReadDataFile(dataFile));
    std::set<int> types;
    for (const char* lang : Engine::Terms::Languages) {
        const auto profiles = ReadComInfos(data["comInfo"], lang);
        EXPECT_EQ(profiles.size(), count) << lang;
        std::set<std::string> names;
        for (size_t i = 0; i < profiles.size(); ++i) {
            EXPECT_EQ(profiles[i].uid, static_cast<int>(i));
            types.insert(profiles[i].aiType);
            names.insert(profiles[i].label);
        }
        EXPECT_EQ(names.size(), count) << "every profile has its own name in " << lang;
        EXPECT_EQ(names.count(""), 0u) << lang;
    }
    return types;
}

}  // namespace Tavirone::Testing
