/*
 * Keeps the player's profile in memory, mirrors it to the app's save file and turns experience
 * into levels. Instance makes the profile on first use and loads it; Load repairs out-of-range
 * values and design ids the store does not list. The reward methods add and then save, while code
 * that sets a field directly has to call Save itself. The level methods share one curve:
 * ExperienceNeeded gives the total at which a level starts, and GetLevel inverts it.
 */
#include "core/saves/save_data_global.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>

namespace Tavirone {

const std::vector<std::string>& SaveDataGlobal::DefaultCardList() {
    static const std::vector<std::string> list = {"c000", "c011", "r000"};
    return list;
}

SaveDataGlobal::SaveDataGlobal(Engine::App& app) : _app(app), _items(StoreItems::Load(app.Resources())) {}

SaveDataGlobal& SaveDataGlobal::Instance() {
    Engine::App& app = Engine::App::Current();
    if (auto* existing = app.Global<SaveDataGlobal>()) return *existing;
    auto& profile = app.SetGlobal(std::make_shared<SaveDataGlobal>(app));
    profile.Load();
    // Load draws a random player name when none is stored, so saving at once keeps that name for
    // the next start.
    profile.Save();
    return profile;
}

// The sum is taken in 64 bits so it cannot wrap before the checks: INT_MAX + 1 gives INT_MAX, and
// 5 + (-8) gives 0.
int SaturatingAdd(int a, int b) {
    long long sum = static_cast<long long>(a) + b;
    if (sum > INT_MAX) return INT_MAX;
    if (sum < 0) return 0;
    return static_cast<int>(sum);
}

void SaveDataGlobal::Save() {
    auto& f = _app.SaveFile();
    f.SetBool("IsSeOn", IsSeOn);
    f.SetInt("Volume", Volume);
    f.SetString("CardImageID", CardImageID);
    f.SetString("ReverseImageID", ReverseImageID);
    f.SetInt("Experience", Experience);
    f.SetInt("Coin", Coin);
    f.SetStringList("Inventory", Inventory);
    f.SetString("DisplayName", DisplayName);
    f.SetBool("IsCheckStoreExplanation", IsCheckStoreExplanation);
    f.SetDateTime("WatchAdDateTime", WatchAdDateTime);
    f.Save();
}

void SaveDataGlobal::Load() {
    const auto& f = _app.SaveFile();
    IsSeOn = f.GetBool("IsSeOn", true);
    Volume = std::clamp(f.GetInt("Volume", 100), 0, 100);
    CardImageID = f.GetString("CardImageID", DefaultCardID);
    if (!_items.Lists(CardImageID, ItemClass::Card)) CardImageID = DefaultCardID;
    ReverseImageID = f.GetString("ReverseImageID", DefaultReverseID);
    if (ReverseImageID != DefaultReverseID && !_items.Lists(ReverseImageID, ItemClass::Reverse))
        ReverseImageID = DefaultReverseID;
    Experience = std::max(0, f.GetInt("Experience", 0));
    Coin = std::max(0, f.GetInt("Coin", 0));
    Inventory = f.GetStringList("Inventory", DefaultCardList());
    char name[16];
    // Six letters, up to seven digits and the terminator take 14 of the 16 bytes. The number is
    // drawn even when a stored name then replaces it.
    std::snprintf(name, sizeof name, "Player%06d", _app.Rng().Range(0, 1000000));
    DisplayName = f.GetString("DisplayName", name);
    IsCheckStoreExplanation = f.GetBool("IsCheckStoreExplanation", false);
    WatchAdDateTime = f.GetDateTime("WatchAdDateTime", {2009, 12, 1, 0, 0, 0});
}

void SaveDataGlobal::AddExpAndCoin(int exp, int coin) {
    Experience = SaturatingAdd(Experience, exp);
    Coin = SaturatingAdd(Coin, coin);
    Save();
}

void SaveDataGlobal::AddCoin(int coin) {
    AddExpAndCoin(0, coin);
}

// Quadratic up to level 41, then 20000 per level. Level 2 starts at 500, and both formulas give
// 410000 at level 41, so the curve has no jump there.
int SaveDataGlobal::ExperienceNeeded(int level) {
    const long long l = level;
    const long long need = l <= 41 ? 250 * l * (l - 1) : 20000 * l - 410000;
    return static_cast<int>(std::min<long long>(need, INT_MAX));
}

// Must stay the inverse of ExperienceNeeded: 500 gives 0.5 + 0.5 * sqrt(9) = 2, 410000 gives 0.5 +
// 0.5 * 81 = 41, and 430000 gives 21.5 + 20.5 = 42.
int SaveDataGlobal::GetLevel() const {
    const int e = Experience;
    if (e > 410000) return static_cast<int>(std::floor(static_cast<float>(e) / 20000.0f + 20.5f));
    const long long twoE = 2LL * e;
    return static_cast<int>(std::floor(0.5f + 0.5f * std::sqrt(1.0f + static_cast<float>(twoE) / 125.0f)));
}

int SaveDataGlobal::GetExpForNextLevel(int currentLevel) const {
    return ExperienceNeeded(currentLevel + 1) - ExperienceNeeded(currentLevel);
}

// Progress inside the level: 700 experience at level 2 gives 700 - 500 = 200. A level not yet
// reached gives a negative number.
int SaveDataGlobal::GetEarnExpForNextLevel(int currentLevel) const {
    return Experience - ExperienceNeeded(currentLevel);
}

}  // namespace Tavirone
