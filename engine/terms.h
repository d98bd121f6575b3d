#pragma once
// The texts shown to players, by key, in English and Japanese. Every file in the data folder "terms" is read:
// { "00011": { "en": "…", "ja": "…" }, … }. A key without a text shows as itself and is recorded, so that a test
// can fail on it; a player should never see one.

#include <map>
#include <set>
#include <string>

#include "engine/services.h"

namespace Tavirone::Engine {

class Terms {
  public:
    static constexpr const char* Languages[] = {"en", "ja"};

    void Load(const IResources& resources, const std::string& language);
    const std::string& Language() const { return _language; }
    bool Has(const std::string& key) const;
    std::string Text(const std::string& key) const;
    // The term whose key is `id` written with five digits: 105 is "00105".
    std::string Text(int id) const;
    static std::string Key(int id);
    const std::set<std::string>& Missing() const { return _missing; }
    // Every key with the languages it has a text in.
    const std::map<std::string, std::map<std::string, std::string>>& All() const { return _all; }

  private:
    std::string _language = "en";
    std::map<std::string, std::map<std::string, std::string>> _all;
    mutable std::set<std::string> _missing;
};

}  // namespace Tavirone::Engine
