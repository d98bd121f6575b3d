/*
 * Keeps one list of games for the whole program behind static calls.
 */
#include "core/flow/game_catalogue.h"

namespace Tavirone {

namespace {
// Built at the first call, so it is ready whenever it is asked for.
std::vector<GameEntry>& Games() {
    static std::vector<GameEntry> games;
    return games;
}
}  // namespace

const std::vector<GameEntry>& GameCatalogue::All() {
    return Games();
}
void GameCatalogue::Set(std::vector<GameEntry> games) {
    Games() = std::move(games);
}
// The pointer leads into the list, so a later Set makes it invalid. An unknown id gives nullptr.
const GameEntry* GameCatalogue::Find(const std::string& id) {
    for (const auto& g : Games())
        if (g.id == id) return &g;
    return nullptr;
}

}  // namespace Tavirone
