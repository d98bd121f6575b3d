/*
 * Builds the scene by adding the shared versus services, then the dialogs, game data and table
 * parts, the online services, and the game manager last.
 */
#include "core/versus/versus_scene.h"
#include "games/daifugo/game_manager.h"

namespace Tavirone::Daifugo {

void DaifugoScene::Build() {
    AddVersusServices(*this);
    Add<RecordDialog>();
    Add<SingleSettingsDialog>().rules.Add(*this, "");
    Add<OnlineSettingsDialog>().rules.Add(*this, "online");
    Add<ProcessDialog>();
    Add<SaveData>();
    Add<GameInfoComponent>();
    Add<CardsManager>();
    Add<PlayersManager>();
    Add<GameDraw>();
    AddOnlineServices(*this);
    Add<GameManager>();
}

}  // namespace Tavirone::Daifugo
