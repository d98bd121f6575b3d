/*
 * Finds the table and the drawing once, then at every deal turns a single shuffled order into the
 * table's hands and the cards' places on the screen.
 */
#include "games/spades/cards_manager.h"

#include "engine/app.h"
#include "engine/log.h"
#include "games/spades/game_draw.h"
#include "games/spades/game_info.h"

namespace Tavirone::Spades {

void CardsManager::Awake() {
    _gi = GetScene().Get<GameInfoComponent>();
    _gd = GetScene().Get<GameDraw>();
}

const Table& CardsManager::GetTable() const {
    return _gi->table;
}

void CardsManager::BeginRound() {
    ResetAll();
    ShuffleIndices = GetApp().Rng().ShuffledIndices(CardsInDeck);
    if (!_gi->table.BeginRound(ShuffleIndices)) Engine::Log::Error("Spades: the table refused the deal");
    StackAtDeck();
    // The targets follow the new hands, so the table must have dealt first.
    _gd->SetCardCoord(true);
}

}  // namespace Tavirone::Spades
