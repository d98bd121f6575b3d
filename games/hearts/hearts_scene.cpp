/*
 * Assembles the Hearts scene. Build adds the shared versus and online services, both settings
 * dialogs with their own separately named switches, then the save data, cards, players, drawing
 * and game manager.
 */
#include "core/flow/card_invariant.h"
#include "core/versus/versus_scene.h"
#include "games/hearts/game_manager.h"

namespace Tavirone::Hearts {

void HeartsScene::Build() {
    AddVersusServices(*this);
    AddOnlineServices(*this);
    Add<RecordDialog>();
    auto& settings = Add<SingleSettingsDialog>();
    settings.limitSwitch = &Add<ButtonSwitch>("limitSwitch");
    settings.shootTheMoonSwitch = &Add<ButtonSwitch>("shootTheMoonSwitch");
    settings.club2Switch = &Add<ButtonSwitch>("club2Switch");
    settings.changeWaySwitch = &Add<ButtonSwitch>("changeWaySwitch");
    auto& online = Add<OnlineSettingsDialog>();
    online.limitSwitch = &Add<ButtonSwitch>("onlineLimitSwitch");
    online.shootTheMoonSwitch = &Add<ButtonSwitch>("onlineShootTheMoonSwitch");
    online.club2Switch = &Add<ButtonSwitch>("onlineClub2Switch");
    online.changeWaySwitch = &Add<ButtonSwitch>("onlineChangeWaySwitch");
    Add<ProcessDialog>();
    Add<SaveData>();
    auto& info = Add<GameInfoComponent>();
    auto& cards = Add<CardsManager>();
    Add<PlayersManager>();
    Add<GameDraw>();
    Add<GameManager>();
    // The lambda keeps references to the two components added above, so they must live as long as
    // this check. While Round is 0, EveryCardOnce receives false.
    Add<CardInvariant>([&cards, &info] { return cards.EveryCardOnce(info.table.Info.Round > 0); });
}

}  // namespace Tavirone::Hearts
