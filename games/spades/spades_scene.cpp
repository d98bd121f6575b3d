/*
 * Puts the spades scene together from its dialogs, save data, table state, card and player
 * managers, drawing and game manager, plus a running check on the cards.
 */
#include "core/flow/card_invariant.h"
#include "core/versus/versus_scene.h"
#include "games/spades/game_manager.h"

namespace Tavirone::Spades {

void SpadesScene::Build() {
    AddVersusServices(*this);
    Add<RecordDialog>();
    Add<SingleSettingsDialog>();
    Add<ProcessDialog>();
    Add<SaveData>();
    auto& info = Add<GameInfoComponent>();
    auto& cards = Add<CardsManager>();
    Add<PlayersManager>();
    Add<GameDraw>();
    Add<GameManager>();
    // The check keeps references to both components, and is told whether a round has begun, as
    // Round is 0 before the first.
    Add<CardInvariant>([&cards, &info] { return cards.EveryCardOnce(info.table.Info.Round > 0); });
}

}  // namespace Tavirone::Spades
