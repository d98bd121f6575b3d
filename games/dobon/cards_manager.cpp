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
    DealShuffled(CardsInDeck, {DeckX, DeckY}, 0.5f,
                 [this](const std::vector<int>& order) { _gi->table.BeginRound(order); });
    SetSortingOrderAll();
}

void CardsManager::EndGame() {
    for (CardData* c : AllCards) {
        c->Reset();
        c->SetVisible(false);
    }
}

void CardsManager::SetSortingOrderAll() {
    const Table& table = GetTable();
    const CardList pool = PoolCards(), field = FieldCards();
    for (size_t j = 0; j < pool.size(); ++j)
        SetLayer(*pool[j], "Field", static_cast<int>(j));
    for (size_t j = 0; j < field.size(); ++j)
        SetLayer(*field[j], "Field", 100 + static_cast<int>(j));
    for (int s = 0; s < static_cast<int>(table.Seats.size()); ++s) {
        const CardList hand = HandOf(s);
        for (size_t j = 0; j < hand.size(); ++j)
            SetLayer(*hand[j], "Hand", static_cast<int>(j) * 2);
    }
}

}  // namespace Tavirone::Dobon
