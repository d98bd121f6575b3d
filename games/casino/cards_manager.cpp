/*
 * Draws the card objects from the rules table, which stays the one record of where a card lies:
 * the piles are read from it on each call and not stored here. Awake must run first, since it
 * finds the component that holds the table. BeginRound has the table deal a new shuffle and
 * gathers the objects at the stock. SetSortingOrderAll turns pile and position into layer and
 * order, so it has to run again once cards have moved.
 */
#include "games/casino/cards_manager.h"

#include <cmath>

#include "core/flow/card_invariant.h"
#include "engine/app.h"
#include "engine/log.h"
#include "games/casino/game_info.h"

namespace Tavirone::Casino {

void CardsManager::Awake() {
    _gi = GetScene().Get<GameInfoComponent>();
}

const Table& CardsManager::GetTable() const {
    return _gi->table;
}

void CardsManager::BeginRound() {
    for (CardData* c : AllCards)
        c->Reset();
    // Reset clears the marks on the cards; the flags by place are a separate record and would
    // otherwise carry last round's choice into this one.
    ClearFieldSelection();
    ShuffleIndices = GetApp().Rng().ShuffledIndices(CardsInDeck);
    if (!_gi->table.BeginRound(ShuffleIndices)) Engine::Log::Error("Casino: the table refused the deal");
    for (CardData* c : AllCards) {
        c->SetIsHeads(false);
        c->SetVisible(true);
        c->SetPosition(DeckX, DeckY);
        c->SetScaleX(CardBase::CardScale());
        c->SetScaleY(CardBase::CardScale());
    }
    SetSortingOrderAll();
}

// A moving card flies above the table, the one just played above the rest; the captured piles always lie on the
// flying layers, so that a card gathered onto them never slips under the table.
void CardsManager::SetSortingOrderAll() {
    auto flying = [](const CardData& c) { return c.IsAnimationPriority ? "AnimationUp" : "Animation"; };
    auto layer = [&](CardData& c, const char* still, int order) {
        c.SetSortingLayer(IsAnim(c) ? flying(c) : still);
        c.SetSortingOrder(order);
    };
    const Table& table = GetTable();
    for (int s = 0; s < SeatCount; ++s) {
        const CardObjects hand = HandOf(s);
        for (size_t j = 0; j < hand.size(); ++j)
            layer(*hand[j], "Hand", static_cast<int>(2 * j));
        const CardObjects havings = HavingsOf(s);
        for (size_t k = 0; k < havings.size(); ++k) {
            havings[k]->SetSortingLayer(flying(*havings[k]));
            havings[k]->SetSortingOrder(static_cast<int>(2 * k));
        }
    }
    for (int i = 0; i < FieldMax; ++i) {
        const CardObjects slot = SlotOf(i);
        // Further right and later in the pile means higher: the second card (j = 1) of a place at
        // x = -267 gets 320 + 2 - 267 = 55.
        for (size_t j = 0; j < slot.size(); ++j)
            layer(*slot[j], "Field", 320 + static_cast<int>(2 * j) + static_cast<int>(std::floor(slot[j]->X())));
    }
    const CardObjects pool = PoolCards();
    for (size_t l = 0; l < pool.size(); ++l)
        layer(*pool[l], "Field", static_cast<int>(2 * l));
    // 2 * 52 = 104 lies above the stock, whose last possible card gets 2 * 51 = 102.
    if (table.OffTable) layer(*Of(*table.OffTable), "Field", 2 * CardsInDeck);
}

void CardsManager::SetSelectedField(CardData& card) {
    if (card.IsSelectedField) return;
    card.SetFrameSelected();
    card.IsSelectedField = true;
}

void CardsManager::ReleaseSelectedField(CardData& card) {
    // Without this check ReleaseSelectedFieldAll, which goes through the whole deck, would also
    // reset the frames of cards that carry no table mark.
    if (!card.IsSelectedField) return;
    card.SetFrameNormal();
    card.IsSelectedField = false;
}

void CardsManager::ReleaseSelectedFieldAll() {
    for (CardData* c : AllCards)
        ReleaseSelectedField(*c);
}

void CardsManager::SetPointedField(CardData& card) {
    if (card.IsPointedField || card.IsSelectedField) return;
    card.IsPointedField = true;
}

void CardsManager::ReleasePointedFieldAll() {
    for (CardData* c : AllCards)
        c->IsPointedField = false;
}

std::string CardsManager::EveryCardOnce() const {
    const Table& table = GetTable();
    // Before the first round no card is dealt, so an empty answer here means that there is nothing
    // to check.
    if (table.Info.Round == 0) return {};
    std::vector<CardObjects> piles;
    for (int s = 0; s < SeatCount; ++s) {
        piles.push_back(HandOf(s));
        piles.push_back(HavingsOf(s));
    }
    for (int i = 0; i < FieldMax; ++i)
        piles.push_back(SlotOf(i));
    piles.push_back(PoolCards());
    // A card discarded onto a full table ended the round and lies in a list of its own.
    if (table.OffTable) piles.push_back({Of(*table.OffTable)});
    return EachCardOnce(piles, CardsInDeck);
}

}  // namespace Tavirone::Casino
