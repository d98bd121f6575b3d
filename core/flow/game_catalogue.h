#pragma once
// The games of the collection as the home screen and the checks over every game see them. The app fills it once
// at start; nothing below the app knows the games by name.

#include <string>
#include <vector>

namespace Tavirone {

enum class GameFamily { Versus, Patience };

struct GameEntry {
    std::string id;     // "klondike"; also the save id and the rules page's name
    std::string scene;  // "Klondike"
    GameFamily family = GameFamily::Patience;
    bool online = false;
    std::string emblem;    // "Emblem/klondike"
    std::string nameTerm;  // the term of the game's name
};

class GameCatalogue {
  public:
    static const std::vector<GameEntry>& All();
    static void Set(std::vector<GameEntry> games);
    static const GameEntry* Find(const std::string& id);
};

}  // namespace Tavirone
