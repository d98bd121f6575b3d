#pragma once
// The app-wide profile, kept once per app across scenes and written whole to profile.json after every change.
// Sums stop at the largest integer, negative stored amounts read as 0, and a design id that the store does not
// list reads as the default, since ids become resource paths.

#include <string>
#include <vector>

#include "core/saves/store_items.h"
#include "engine/app.h"

namespace Tavirone {

class SaveDataGlobal {
  public:
    static constexpr const char* DefaultCardID = "c011";
    static constexpr const char* DefaultReverseID = "r000";
    static const std::vector<std::string>& DefaultCardList();

    explicit SaveDataGlobal(Engine::App& app);

    // The profile of the current app, made and loaded (then saved at once) the first time it is asked for.
    static SaveDataGlobal& Instance();

    bool IsSeOn = true;
    int Volume = 100;
    std::string CardImageID = DefaultCardID;
    std::string ReverseImageID = DefaultReverseID;
    int Experience = 0;
    int Coin = 0;
    std::vector<std::string> Inventory;
    std::string DisplayName;
    bool IsCheckStoreExplanation = false;
    Engine::DateTime WatchAdDateTime{2009, 12, 1, 0, 0, 0};

    void Save();
    void Load();
    void AddExpAndCoin(int exp, int coin);
    void AddCoin(int coin);

    int GetLevel() const;
    static int ExperienceNeeded(int level);
    int GetExpForNextLevel(int currentLevel) const;
    int GetEarnExpForNextLevel(int currentLevel) const;

    const StoreItems& Items() const { return _items; }

  private:
    Engine::App& _app;
    StoreItems _items;
};

// Adds without passing the largest integer or going below 0.
int SaturatingAdd(int a, int b);

}  // namespace Tavirone
