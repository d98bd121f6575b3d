#include "core/versus/versus_scene.h"
#include "games/daifugo/game_manager.h"

namespace Tavirone::Daifugo {

void DaifugoScene::Build() {
    AddVersusServices(*this);
    Add<RecordDialog>();
    auto& settings = Add<SingleSettingsDialog>();
    settings.playerNumSwitch = &Add<ButtonSwitch>("playerNumSwitch");
    settings.roundNumSwitch = &Add<ButtonSwitch>("roundNumSwitch");
    settings.tieDownCountSwitch = &Add<ButtonSwitch>("tieDownCountSwitch");
    settings.eightCutSwitch = &Add<ButtonSwitch>("eightCutSwitch");
    settings.elevenBackSwitch = &Add<ButtonSwitch>("elevenBackSwitch");
    settings.miyakoochiSwitch = &Add<ButtonSwitch>("miyakoochiSwitch");
    settings.spade3Switch = &Add<ButtonSwitch>("spade3Switch");
    Add<ProcessDialog>();
    Add<SaveData>();
    Add<GameInfoComponent>();
    Add<CardsManager>();
    Add<PlayersManager>();
    Add<GameDraw>();
    Add<GameManager>();
}

}  // namespace Tavirone::Daifugo
