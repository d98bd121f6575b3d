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
    for (CardData* c : AllCards)
        c->Reset();
    ShuffleIndices = GetApp().Rng().ShuffledIndices(DeckCardNum);
    _gi->table.BeginRound(ShuffleIndices);
    for (CardData* c : AllCards) {
        c->SetIsHeads(false);
        c->SetVisible(true);
        c->SetPosition(DeckX, DeckY);
    }
    SetSortingOrderAll();
}

void CardsManager::SetSortingOrderAll() {
    auto layer = [this](CardData& c, const char* still, int order) {
        c.SetSortingLayer(IsAnim(c) ? "Animation" : still);
        c.SetSortingOrder(order);
    };
    const Table& table = GetTable();
    const CardList pool = PoolCards(), discard = DiscardCards();
    for (size_t k = 0; k < pool.size(); ++k)
        layer(*pool[k], "Field", static_cast<int>(k) * 2);
    for (size_t k = 0; k < discard.size(); ++k)
        layer(*discard[k], "Field", static_cast<int>(k) * 2);
    for (CardData* c : FieldCards())
        layer(*c, "Field", 0);
    for (int s = 0; s < static_cast<int>(table.Seats.size()); ++s) {
        const CardList hand = HandOf(s);
        for (size_t j = 0; j < hand.size(); ++j)
            layer(*hand[j], "Hand", static_cast<int>(j) * 2);
    }
}

}  // namespace Tavirone::Fiftyone
