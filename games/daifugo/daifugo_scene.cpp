#include "core/cards/sprite_manager.h"
#include "core/dialogs/common_dialogs.h"
#include "core/input/mouse_input.h"
#include "core/widgets/information_window.h"
#include "games/daifugo/game_manager.h"

namespace Tavirone::Daifugo {

void DaifugoScene::Build() {
    Add<MouseInput>();
    Add<SpriteManager>();
    Add<InformationWindow>();
    Add<CommonSimpleDialog>();
    Add<CommonYesNoDialog>();
    Add<MainMenuDialog>();
    auto& sound = Add<SoundSettingsDialog>();
    sound.seSwitch = &Add<ButtonSwitch>("seSwitch");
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
