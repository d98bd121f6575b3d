#include "games/napoleon/cards_manager.h"

#include "games/napoleon/game_draw.h"
#include "games/napoleon/game_info.h"

namespace Tavirone::Napoleon {

void CardsManager::Awake() {
    _createJokerNum = 1;
    _gi = GetScene().Get<GameInfoComponent>();
    _gd = GetScene().Get<GameDraw>();
}

const Table& CardsManager::GetTable() const {
    return _gi->table;
}

CardList CardsManager::HandOf(int seat) const {
    return Objects(GetTable().Seats[static_cast<size_t>(seat)].Cards);
}

CardList CardsManager::PicturesOf(int seat) const {
    return Objects(GetTable().Seats[static_cast<size_t>(seat)].Havings);
}

CardList CardsManager::DiscardsOf(int seat) const {
    return Objects(GetTable().Seats[static_cast<size_t>(seat)].Discards);
}

CardData* CardsManager::FieldOf(int seat) const {
    for (const auto& p : GetTable().Tricks.Current().Plays())
        if (p.Seat == seat) return Of(p.Card);
    return nullptr;
}

CardList CardsManager::Central() const {
    return Objects(GetTable().CentralCards);
}

bool CardsManager::Deal(std::span<const int> order, bool isReDeal) {
    Table& table = _gi->table;
    if (!(isReDeal ? table.ReDeal(order) : table.BeginRound(order))) return false;
    ShuffleIndices.assign(order.begin(), order.end());
    for (CardData* c : AllCards) {
        c->Reset();
        c->SetIsHeads(false);
        c->SetVisible(true);
        c->SetPosition(DeckX, DeckY);
    }
    SetSortingOrderAll();
    _gd->SetCardCoord(true);
    return true;
}

void CardsManager::EndGame() {
    for (CardData* c : AllCards) {
        c->Reset();
        c->SetVisible(false);
    }
}

void CardsManager::SetSortingOrderAll() {
    auto layer = [this](CardData& c, const char* still, int order) {
        c.SetSortingLayer(IsAnim(c) ? "Animation" : still);
        c.SetSortingOrder(order);
    };
    for (int s = 0; s < SeatCount; ++s) {
        const CardList hand = HandOf(s), pictures = PicturesOf(s), discards = DiscardsOf(s);
        for (size_t j = 0; j < hand.size(); ++j)
            layer(*hand[j], "Hand", static_cast<int>(j) * 2);
        for (size_t j = 0; j < pictures.size(); ++j)
            layer(*pictures[j], "Field", static_cast<int>(j) * 2);
        for (size_t j = 0; j < discards.size(); ++j)
            layer(*discards[j], "Field", static_cast<int>(j) * 2);
    }
    const auto& plays = GetTable().Tricks.Current().Plays();
    for (size_t k = 0; k < plays.size(); ++k)
        layer(*Of(plays[k].Card), "Field", 200 + static_cast<int>(k) * 2);
    const CardList central = Central();
    for (size_t k = 0; k < central.size(); ++k)
        layer(*central[k], "Field", 100 + static_cast<int>(k) * 2);
}

}  // namespace Tavirone::Napoleon
