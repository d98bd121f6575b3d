#pragma once
// For the data tests of the games: a game's rules pages in every language, phone-sized and on the shared
// stylesheet only.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/terms.h"
#include "tests/data_files.h"

namespace Tavirone::Testing {

// The installed `rules/<lang>/<id>_rules.html` of every language, checked; the pages' texts for further checks.
inline std::vector<std::string> CheckedRulesPages(const std::string& id) {
    std::vector<std::string> pages;
    for (const char* lang : Engine::Terms::Languages) {
        const std::string page = ReadDataFile(std::string("rules/") + lang + "/" + id + "_rules.html");
        EXPECT_NE(page.find("name=\"viewport\""), std::string::npos) << id << " " << lang;
        EXPECT_NE(page.find(std::string("lang=\"") + lang + "\""), std::string::npos) << id << " " << lang;
        EXPECT_NE(page.find("href=\"../rules.css\""), std::string::npos) << "the shared stylesheet, " << lang;
        EXPECT_EQ(page.find("<style"), std::string::npos) << "no stylesheet of its own, " << lang;
        pages.push_back(page);
    }
    return pages;
}

}  // namespace Tavirone::Testing
