#pragma once
// The texts of the installed terms files as a game's words are looked up, for the tests of what a player reads.

#include <functional>
#include <initializer_list>
#include <map>
#include <string>

#include "engine/json.h"
#include "tests/data_files.h"

namespace Tavirone::Testing {

// The texts in `language` of the terms files `names` ("core" for terms/core.json), by key; a key that none of them
// holds comes back as "<key>", which no expected text is.
inline std::function<std::string(const char*)> InstalledTerms(const std::string& language,
                                                              std::initializer_list<const char*> names) {
    std::map<std::string, std::string> texts;
    for (const char* name : names) {
        const auto json = Engine::Json::Parse(ReadDataFile(std::string("terms/") + name + ".json"));
        for (const auto& key : json.Keys())
            if (json[key][language].IsString()) texts[key] = json[key][language].AsString();
    }
    return [texts = std::move(texts)](const char* key) {
        const auto it = texts.find(key);
        return it != texts.end() ? it->second : "<" + std::string(key) + ">";
    };
}

}  // namespace Tavirone::Testing
