#pragma once
// The app's settings: one JSON file of texts, documented in docs/settings.md. The defaults ship with the app
// (share/tavirone/settings.json); a file named with --settings, or settings.json in the user's configuration
// folder, overrides any of them.

#include <QString>
#include <map>
#include <string>

namespace Tavirone::AppShell {

struct Settings {
    std::map<std::string, std::string> values;

    static Settings Defaults();
    // Reads a file over the current values. False with a one-line reason on a bad file or value.
    bool Merge(const std::string& path, std::string& error);
    static bool Known(const std::string& key);
    static bool Check(const std::string& key, const std::string& value, std::string& error);
};

// <folder of the program>/../share/tavirone
QString DefaultDataRoot();

}  // namespace Tavirone::AppShell
