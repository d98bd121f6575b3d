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

CardList CardsManager::HandOf(int seat) const {
    return Objects(GetTable().Seats[static_cast<size_t>(seat)].Cards);
}

CardList CardsManager::HavingsOf(int seat) const {
    return Objects(GetTable().Seats[static_cast<size_t>(seat)].Havings);
}

CardData* CardsManager::FieldOf(int seat) const {
    const CardID* c = GetTable().Field(seat);
    return c ? Of(*c) : nullptr;
}

void CardsManager::BeginRound() {
    for (CardData* c : AllCards)
        c->Reset();
    ShuffleIndices = ReceivedOrder.size() == CardsInDeck ? ReceivedOrder : GetApp().Rng().ShuffledIndices(CardsInDeck);
    ReceivedOrder.clear();
    _gi->table.BeginRound(ShuffleIndices);
    for (CardData* c : AllCards) {
        c->SetIsHeads(false);
        c->SetVisible(true);
        c->SetPosition(DeckX, DeckY);
    }
    SetSortingOrderAll();
    _gd->SetCardCoord(true);
}

void CardsManager::EndGame() {
    for (CardData* c : AllCards) {
        c->Reset();
        c->SetVisible(false);
    }
    ReceivedOrder.clear();
}

void CardsManager::SetSortingOrderAll() {
    auto layer = [this](CardData& c, const char* still, int order) {
        c.SetSortingLayer(IsAnim(c) ? "Animation" : still);
        c.SetSortingOrder(order);
    };
    for (int s = 0; s < SeatCount; ++s) {
        const CardList hand = HandOf(s), havings = HavingsOf(s);
        for (size_t j = 0; j < hand.size(); ++j)
            layer(*hand[j], "Hand", static_cast<int>(j) * 2);
        if (CardData* f = FieldOf(s)) layer(*f, "Field", 200);
        for (size_t j = 0; j < havings.size(); ++j)
            layer(*havings[j], "Field", static_cast<int>(j) * 2);
    }
}

}  // namespace Tavirone::Hearts
