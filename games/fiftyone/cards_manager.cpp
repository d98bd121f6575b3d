/*
 * Turns the table's hands and piles into lists of card objects, and deals and layers those
 * objects. The table is reached through the game info that Awake looks up, so Awake must run
 * before the other methods. The lists are built anew at each call and show the table as it stands
 * then.
 */
#include "games/fiftyone/cards_manager.h"

#include "games/fiftyone/game_info.h"

namespace Tavirone::Fiftyone {

void CardsManager::Awake() {
    _createJokerNum = DeckCardNum - CardsInDeck;
    _gi = GetScene().Get<GameInfoComponent>();
}

const Table& CardsManager::GetTable() const {
    return _gi->table;
}

CardList CardsManager::HandOf(int seat) const {
    return Objects(GetTable().HandOf(seat));
}

CardList CardsManager::PoolCards() const {
    return Objects(GetTable().Pool);
}

CardList CardsManager::FieldCards() const {
    return Objects(GetTable().Field);
}

CardList CardsManager::DiscardCards() const {
    return Objects(GetTable().Discard);
}

void CardsManager::BeginRound() {
    DealShuffled(DeckCardNum, {DeckX, DeckY}, 1,
                 [this](const std::vector<int>& order) { _gi->table.BeginRound(order); });
    // The layers come from the table's piles and hands, so they can be set only once the deal has
    // filled them.
    SetSortingOrderAll();
}

void CardsManager::SetSortingOrderAll() {
    const Table& table = GetTable();
    const CardList pool = PoolCards(), discard = DiscardCards();
    // Layers go up in twos, so cards 0, 1 and 2 get 0, 2 and 4, and the last card of the pile lies
    // on top.
    for (size_t k = 0; k < pool.size(); ++k)
        SetLayer(*pool[k], "Field", static_cast<int>(k) * 2);
    for (size_t k = 0; k < discard.size(); ++k)
        SetLayer(*discard[k], "Field", static_cast<int>(k) * 2);
    for (CardData* c : FieldCards())
        SetLayer(*c, "Field", 0);
    for (int s = 0; s < static_cast<int>(table.Seats.size()); ++s) {
        const CardList hand = HandOf(s);
        for (size_t j = 0; j < hand.size(); ++j)
            SetLayer(*hand[j], "Hand", static_cast<int>(j) * 2);
    }
}

}  // namespace Tavirone::Fiftyone
