/*
 * Collects the texts of all term files into one table by key and language, then answers look-ups
 * in the single language fixed at load. A look-up by number is turned into its padded key first
 * and takes the same path.
 */
#include "engine/terms.h"

#include <cstdio>

#include "engine/json.h"
#include "engine/log.h"

namespace Tavirone::Engine {

void Terms::Load(const IResources& resources, const std::string& language) {
    _language = language == "ja" ? "ja" : "en";
    _all.clear();
    _missing.clear();
    for (const auto& file : resources.List("terms")) {
        std::string text;
        if (!resources.ReadText("terms/" + file + ".json", text)) continue;
        Json json = Json::Parse(text);
        if (!json.IsObject()) {
            Log::Error("terms/" + file + ".json is not a JSON object");
            continue;
        }
        for (const auto& key : json.Keys()) {
            Json entry = json[key];
            // A key that occurs in two files keeps the text read last, separately for each
            // language.
            for (const char* lang : Languages)
                if (entry[lang].IsString()) _all[key][lang] = entry[lang].AsString();
        }
    }
}

bool Terms::Has(const std::string& key) const {
    auto it = _all.find(key);
    return it != _all.end() && it->second.count(_language) > 0;
}

std::string Terms::Text(const std::string& key) const {
    auto it = _all.find(key);
    if (it != _all.end()) {
        auto t = it->second.find(_language);
        if (t != it->second.end()) return t->second;
    }
    // The insert succeeds the first time alone, so a term asked for on every frame logs one
    // warning.
    if (_missing.insert(key).second) Log::Warning("No text for term " + key);
    return key;
}

std::string Terms::Key(int id) {
    char buf[16];
    // Five is a minimum width: 7 gives "00007", while 123456 keeps its six digits.
    std::snprintf(buf, sizeof buf, "%05d", id);
    return buf;
}

std::string Terms::Text(int id) const {
    return Text(Key(id));
}

}  // namespace Tavirone::Engine
