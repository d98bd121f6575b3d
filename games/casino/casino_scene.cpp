/*
 * Assembles the casino scene from its dialogs, saved data, managers and drawing, and adds an
 * invariant that asks the cards manager whether each card is present once.
 */
#include "core/flow/card_invariant.h"
#include "core/versus/versus_scene.h"
#include "games/casino/game_manager.h"

namespace Tavirone::Casino {

void CasinoScene::Build() {
    AddVersusServices(*this);
    Add<RecordDialog>();
    auto& settings = Add<SingleSettingsDialog>();
    settings.winConditionSwitch = &Add<ButtonSwitch>("winConditionSwitch");
    settings.comLevelSwitch = &Add<ButtonSwitch>("comLevelSwitch");
    Add<ProcessDialog>();
    Add<SaveData>();
    Add<GameInfoComponent>();
    auto& cards = Add<CardsManager>();
    Add<PlayersManager>();
    Add<GameDraw>();
    Add<GameManager>();
    // The check keeps a reference to the manager, so it must not run after that manager is gone.
    Add<CardInvariant>([&cards] { return cards.EveryCardOnce(); });
}

}  // namespace Tavirone::Casino
