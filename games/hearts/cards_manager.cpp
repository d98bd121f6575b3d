/*
 * Deals a round from a single order of indices, either received or shuffled here, and gives it to
 * the rules' table before the cards are placed.
 */
#include "games/hearts/cards_manager.h"

#include "games/hearts/game_draw.h"
#include "games/hearts/game_info.h"

namespace Tavirone::Hearts {

void CardsManager::Awake() {
    _gi = GetScene().Get<GameInfoComponent>();
    _gd = GetScene().Get<GameDraw>();
}

const Table& CardsManager::GetTable() const {
    return _gi->table;
}

void CardsManager::BeginRound() {
    ResetAll();
    // An order of any length but 52 counts as none and is replaced by a shuffle.
    ShuffleIndices = ReceivedOrder.size() == CardsInDeck ? ReceivedOrder : GetApp().Rng().ShuffledIndices(CardsInDeck);
    ReceivedOrder.clear();
    _gi->table.BeginRound(ShuffleIndices);
    StackAtDeck();
    _gd->SetCardCoord(true);
}

void CardsManager::EndGame() {
    TrickCardsManager::EndGame();
    ReceivedOrder.clear();
}

}  // namespace Tavirone::Hearts
