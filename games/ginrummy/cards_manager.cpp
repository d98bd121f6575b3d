/*
 * Turns the table's card ids into card objects and sets them out for a deal. The lists are rebuilt
 * from the table on each call, so they follow its current state. Awake must run first, since the
 * table is reached through the pointer it fetches.
 */
#include "games/ginrummy/cards_manager.h"

#include "engine/log.h"
#include "games/ginrummy/game_info.h"

namespace Tavirone::GinRummy {

void CardsManager::Awake() {
    _gi = GetScene().Get<GameInfoComponent>();
}

const Table& CardsManager::GetTable() const {
    return _gi->table;
}

CardList CardsManager::HandOf(int seat) const {
    return Objects(GetTable().Seats[static_cast<size_t>(seat)].Cards);
}

CardList CardsManager::MeldOf(int seat, int meld) const {
    return Objects(GetTable().Seats[static_cast<size_t>(seat)].SetCards[static_cast<size_t>(meld)]);
}

CardList CardsManager::PoolCards() const {
    return Objects(GetTable().Pool);
}

CardList CardsManager::DiscardCards() const {
    return Objects(GetTable().Discard);
}

// The top of a pile is the back of its list; an empty pile gives null, which callers must test
// for.
CardData* CardsManager::PoolTop() const {
    return GetTable().Pool.empty() ? nullptr : Of(GetTable().Pool.back());
}

CardData* CardsManager::DiscardTop() const {
    return GetTable().Discard.empty() ? nullptr : Of(GetTable().Discard.back());
}

void CardsManager::BeginRound() {
    for (CardData* c : AllCards)
        c->Reset();
    ShuffleIndices = GetApp().Rng().ShuffledIndices(CardsInDeck);
    // Dealing comes before SetSortingOrderAll, which reads the piles the deal fills. A refused
    // deal is only logged, and the cards are still laid out.
    if (!_gi->table.BeginRound(ShuffleIndices)) Engine::Log::Error("GinRummy: the table refused the deal");
    for (CardData* c : AllCards) {
        c->SetIsHeads(false);
        c->SetVisible(true);
        c->SetPosition(DeckX, DeckY);
    }
    SetSortingOrderAll();
}

void CardsManager::HidePoolAndDiscard() {
    for (CardData* c : PoolCards())
        c->SetVisible(false);
    for (CardData* c : DiscardCards())
        c->SetVisible(false);
}

void CardsManager::SetSortingOrderAll() {
    // Order counts within a card's own list, in steps of two: the third card gets 4, which leaves
    // odd numbers free between neighbours.
    auto layer = [this](CardData& c, const char* still, size_t position) {
        c.SetSortingLayer(IsAnim(c) ? (c.IsAnimationPriority ? "AnimationUp" : "Animation") : still);
        c.SetSortingOrder(static_cast<int>(position) * 2);
    };
    auto each = [&](const CardList& cards, const char* still) {
        for (size_t j = 0; j < cards.size(); ++j)
            layer(*cards[j], still, j);
    };
    each(PoolCards(), "Field");
    each(DiscardCards(), "Field");
    for (int s = 0; s < SeatCount; ++s) {
        each(HandOf(s), "Hand");
        for (int k = 0; k < MeldSlots; ++k)
            each(MeldOf(s, k), "Hand");
    }
}

}  // namespace Tavirone::GinRummy
