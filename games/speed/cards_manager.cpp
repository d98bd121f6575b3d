/*
 * Links the card objects on the screen to the table, which alone decides where each card lies.
 * BeginRound shuffles, deals into the table and has GameDraw place the cards; the getters turn the
 * table's card ids back into objects, and the sorting methods read those getters to layer what is
 * drawn. Since nothing here keeps its own copy of the piles, the table must be changed before the
 * orders or coordinates are refreshed.
 */
#include "games/speed/cards_manager.h"

#include <algorithm>

#include "engine/app.h"
#include "games/speed/game_draw.h"
#include "games/speed/game_info.h"

namespace Tavirone::Speed {

void CardsManager::Awake() {
    _gi = GetScene().Get<GameInfo>();
    _gd = GetScene().Get<GameDraw>();
}

const Table& CardsManager::GetTable() const {
    return _gi->table;
}

void CardsManager::BeginRound() {
    for (CardData* c : AllCards)
        c->Reset();
    // One random value an index; the indices in the order of their values.
    auto& rng = GetApp().Rng();
    std::vector<std::pair<float, int>> keyed;
    for (int i = 0; i < static_cast<int>(AllCards.size()); ++i)
        keyed.emplace_back(rng.Value(), i);
    // Values of 0.7, 0.2 and 0.5 give the indices 1, 2, 0. Equal values keep their index order, so
    // the same random values always give the same shuffle.
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    ShuffleIndices.clear();
    for (const auto& k : keyed)
        ShuffleIndices.push_back(AllCards[static_cast<size_t>(k.second)]->Uid);
    // The deal comes before the sorting and the coordinates, as both read the stocks, layouts and
    // piles from the table.
    _gi->table.Deal(ShuffleIndices);
    for (CardData* c : AllCards) {
        c->SetIsHeads(false);
        c->SetVisible(true);
    }
    SetSortingOrderAll();
    _gd->SetCardCoord();
    // SetCardCoord only sets targets; this call then puts the cards on them, so the new deal does
    // not fly in from the old places.
    _gd->FixCardCoord();
}

void CardsManager::EndGame() {
    HideAllCards();
    _gi->table.BeginGame();
}

bool CardsManager::IsSequence(int leadIndex, const CardData& card) const {
    return GetTable().Fits(leadIndex, static_cast<CardID>(card.Uid));
}

CardList CardsManager::StockOf(int seat) const {
    return Objects(GetTable().Seats[static_cast<size_t>(seat)].Cards);
}

std::array<CardData*, SlotCount> CardsManager::FieldOf(int seat) const {
    std::array<CardData*, SlotCount> out{};
    const auto& field = GetTable().Seats[static_cast<size_t>(seat)].Field;
    // An empty slot stays null instead of closing up, so the array index remains the slot number.
    for (size_t s = 0; s < SlotCount; ++s)
        if (field[s]) out[s] = Of(*field[s]);
    return out;
}

CardList CardsManager::LeadOf(int lead) const {
    return Objects(GetTable().Lead[static_cast<size_t>(lead)]);
}

CardData* CardsManager::LeadTop(int lead) const {
    const Hand& pile = GetTable().Lead[static_cast<size_t>(lead)];
    return pile.empty() ? nullptr : Of(pile.back());
}

void CardsManager::Place(CardData& card, const char* layer, int order) {
    // A moving card changes layer but keeps the order it is given, so it needs another call after
    // it lands to return to its own layer.
    card.SetSortingLayer(IsAnim(card) ? "Animation" : layer);
    card.SetSortingOrder(order);
}

void CardsManager::SetSortingOrderAll() {
    for (int s = 0; s < SeatCount; ++s) {
        const CardList stock = StockOf(s);
        // Later cards get higher orders and lie on top: the stock's third card has order 4.
        for (size_t k = 0; k < stock.size(); ++k)
            Place(*stock[k], "Field", 2 * static_cast<int>(k));
        const auto field = FieldOf(s);
        for (int slot = 0; slot < SlotCount; ++slot)
            if (field[static_cast<size_t>(slot)]) Place(*field[static_cast<size_t>(slot)], "Hand", 2 * slot);
    }
    for (int l = 0; l < LeadCount; ++l) {
        const CardList pile = LeadOf(l);
        for (size_t k = 0; k < pile.size(); ++k)
            Place(*pile[k], "FieldUp", 2 * static_cast<int>(k));
    }
}

void CardsManager::SetSortingOrderLead() {
    for (int l = 0; l < LeadCount; ++l) {
        const CardList pile = LeadOf(l);
        for (size_t k = 0; k < pile.size(); ++k) {
            // Set directly and not through Place, so a pile card that is still moving also goes to
            // the piles' layer, ordered by its depth in the pile.
            pile[k]->SetSortingLayer("FieldUp");
            pile[k]->SetSortingOrder(static_cast<int>(k));
        }
    }
}

void CardsManager::SetSortingOrderField(int uid) {
    // `uid` is a seat. Its cards all get order 0, unlike the rising orders of SetSortingOrderAll.
    for (CardData* c : FieldOf(uid))
        if (c) Place(*c, "Hand", 0);
}

}  // namespace Tavirone::Speed
