/*
 * Shows the state of the Dobon table through card objects: the table decides where each card is,
 * and the lists here are built from it on every call. Awake must run first, since all access to
 * the table goes through the component it finds.
 */
#include "games/dobon/cards_manager.h"

#include "games/dobon/game_info.h"

namespace Tavirone::Dobon {

void CardsManager::Awake() {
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

void CardsManager::BeginRound() {
    for (CardData* c : AllCards)
        c->Reset();
    // The shuffle is kept in ShuffleIndices and the table deals from that same order.
    ShuffleIndices = GetApp().Rng().ShuffledIndices(CardsInDeck);
    _gi->table.BeginRound(ShuffleIndices);
    for (CardData* c : AllCards) {
        c->SetIsHeads(false);
        c->SetVisible(true);
        c->SetPosition(DeckX, DeckY);
        c->SetScaleX(CardBase::CardScale() * 0.5f);
        c->SetScaleY(CardBase::CardScale() * 0.5f);
    }
    // Must follow the table's deal, because the layers are read from the new piles and hands.
    SetSortingOrderAll();
}

void CardsManager::EndGame() {
    for (CardData* c : AllCards) {
        c->Reset();
        c->SetVisible(false);
    }
}

void CardsManager::SetSortingOrderAll() {
    auto layer = [this](CardData& c, const char* still, int order) {
        // A card in motion changes layer but keeps its order number.
        c.SetSortingLayer(IsAnim(c) ? "Animation" : still);
        c.SetSortingOrder(order);
    };
    const Table& table = GetTable();
    const CardList pool = PoolCards(), field = FieldCards();
    for (size_t j = 0; j < pool.size(); ++j)
        layer(*pool[j], "Field", static_cast<int>(j));
    // Pool and field share a layer; the offset of 100 puts every field card above the pool, whose
    // orders stay below 52.
    for (size_t j = 0; j < field.size(); ++j)
        layer(*field[j], "Field", 100 + static_cast<int>(j));
    for (int s = 0; s < static_cast<int>(table.Seats.size()); ++s) {
        const CardList hand = HandOf(s);
        for (size_t j = 0; j < hand.size(); ++j)
            layer(*hand[j], "Hand", static_cast<int>(j) * 2);
    }
}

}  // namespace Tavirone::Dobon
