/*
 * Keeps the app's settings as a map of texts, laid down in layers. Defaults gives the base, and
 * each Merge reads a JSON file over it, passing every entry through Check before storing it. The
 * table of defaults is also the list of allowed keys, so a setting exists only if it has a default
 * here. Failures come back as false with a one-line reason and do not throw.
 */
#include "app/settings.h"

#include <QCoreApplication>
#include <QDir>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace Tavirone::AppShell {

namespace {
// A new setting starts with a line in this table; without it Check refuses the key wherever it is
// given.
const std::map<std::string, std::string>& DefaultValues() {
    static const std::map<std::string, std::string> values = {
        // Empty: a rooms server on loopback, started by the app when none listens.
        {"roomsAddress", ""},
        // Empty: the rules pages installed with the app, in the player's language.
        {"rulesBaseAddress", ""},
        {"supportAddress", "support@tavirone.example.com"},
        {"adAppId", "tavirone-house"},
        {"adBannerUnit", "house-banner"},
        {"adInterstitialUnit", "house-interstitial"},
        {"adRewardedUnit", "house-rewarded"},
        {"firstScene", "Launcher"},
        // Empty: the system's language when it is Japanese, else English.
        {"language", ""},
    };
    return values;
}
}  // namespace

Settings Settings::Defaults() {
    // The map is copied, so merging into one Settings does not touch the shared defaults.
    return Settings{DefaultValues()};
}

bool Settings::Known(const std::string& key) {
    return DefaultValues().count(key) > 0;
}

// Writes error only when it returns false. Keys without a rule below accept any text, the empty
// one included.
bool Settings::Check(const std::string& key, const std::string& value, std::string& error) {
    if (!Known(key)) {
        error = "unknown setting \"" + key + "\"";
        return false;
    }
    if (key == "language" && !value.empty() && value != "en" && value != "ja") {
        error = "setting language must be en or ja, not \"" + value + "\"";
        return false;
    }
    if (key == "roomsAddress" && !value.empty() && value.rfind("ws://", 0) != 0 && value.rfind("wss://", 0) != 0) {
        error = "setting roomsAddress must start with ws:// or wss://";
        return false;
    }
    if (key == "firstScene" && value.empty()) {
        error = "setting firstScene must name a scene";
        return false;
    }
    return true;
}

// Stops at the first bad entry. Those before it are already stored by then, so after a false
// return the values are a mixture and should be dropped, as main does by ending.
bool Settings::Merge(const std::string& path, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = "cannot read settings file " + path;
        return false;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    // The last two arguments turn exceptions off and let the file hold comments. Malformed text
    // therefore comes back as a discarded value, which the next test catches.
    auto json = nlohmann::json::parse(ss.str(), nullptr, false, true);
    if (json.is_discarded() || !json.is_object()) {
        error = "settings file " + path + " is not a JSON object";
        return false;
    }
    for (auto it = json.begin(); it != json.end(); ++it) {
        // Numbers and true or false are refused even where they would make sense; they must be
        // written as quoted text.
        if (!it->is_string()) {
            error = "setting \"" + it.key() + "\" must be text";
            return false;
        }
        if (!Check(it.key(), it->get<std::string>(), error)) return false;
        values[it.key()] = it->get<std::string>();
    }
    return true;
}

QString DefaultDataRoot() {
    // The program's own folder, found without an application object so that flags are checked before a window.
    std::error_code ec;
    // This link is Linux's path to the running program. With the error code passed in, a failure
    // sets ec instead of throwing, and Qt's own answer is used.
    auto exe = std::filesystem::canonical("/proc/self/exe", ec);
    QString dir = ec ? QCoreApplication::applicationDirPath() : QString::fromStdString(exe.parent_path().string());
    // absolutePath also resolves the "..": a program in /opt/app/bin gives
    // /opt/app/share/tavirone.
    return QDir(dir + "/../share/tavirone").absolutePath();
}

}  // namespace Tavirone::AppShell
