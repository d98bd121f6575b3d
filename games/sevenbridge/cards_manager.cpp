/*
 * Turns the table's card lists into card objects for drawing, keeping no copy of the piles: each
 * list is built anew from the table on request. A round start resets the objects, picks an order,
 * deals the table with it, and only then places and sorts the cards, since sorting reads the dealt
 * piles.
 */
#include "games/sevenbridge/cards_manager.h"

#include "games/sevenbridge/game_draw.h"
#include "games/sevenbridge/game_info.h"

namespace Tavirone::SevenBridge {

void CardsManager::Awake() {
    _createJokerNum = 1;
    _gi = GetScene().Get<GameInfoComponent>();
    _gd = GetScene().Get<GameDraw>();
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
CardList CardsManager::DiscardCards() const {
    return Objects(GetTable().Discard);
}
CardList CardsManager::MeldCards(int meld) const {
    // `meld` must lie in 0 to MeldNum() - 1.
    return Objects(GetTable().Meld[static_cast<size_t>(meld)]);
}

void CardsManager::MarkDrawn(int seat, const CardData* drawn) {
    for (CardData* c : HandOf(seat))
        c->IsNowDraw = c == drawn;
}

void CardsManager::BeginRound() {
    const int deck = GetTable().CardsInPlay();
    for (CardData* c : AllCards)
        c->Reset();
    // A received order counts only if its length matches the cards in play; an empty or 52-long
    // one with 53 in play gives way to a local shuffle.
    ShuffleIndices =
        static_cast<int>(ReceivedOrder.size()) == deck ? ReceivedOrder : GetApp().Rng().ShuffledIndices(deck);
    // Used once, so the next round cannot repeat this deal.
    ReceivedOrder.clear();
    _gi->table.BeginRound(ShuffleIndices);
    const Engine::Vec2 pool = _gd->PoolPlace();
    for (CardData* c : AllCards) {
        c->SetIsHeads(false);
        c->SetVisible(c->Uid < deck);
        c->SetPosition(pool.x, pool.y);
    }
    _gd->SetCardCoord();
    SetSortingOrderAll();
}

void CardsManager::EndGame() {
    HideAllCards();
    ReceivedOrder.clear();
}

void CardsManager::SetSortingOrderAll() {
    auto layer = [this](CardData& c, const char* still, int order) {
        c.SetSortingLayer(IsAnim(c) ? (c.IsAnimationPriority ? "AnimationUp" : "Animation") : still);
        c.SetSortingOrder(order);
    };
    const Table& table = GetTable();
    // Pool, discards and melds share one running count: after 30 pool cards the first discard gets
    // 30.
    int order = 0;
    for (CardData* c : PoolCards())
        layer(*c, "Field", order++);
    for (CardData* c : DiscardCards())
        layer(*c, "Field", order++);
    for (int m = 0; m < table.MeldNum(); ++m)
        for (CardData* c : MeldCards(m))
            layer(*c, "Field", order++);
    for (int s = 0; s < table.PlayerNum(); ++s) {
        const CardList hand = HandOf(s);
        // Every hand restarts at 0 in steps of two, so its third card gets 4.
        for (size_t j = 0; j < hand.size(); ++j)
            layer(*hand[j], "Hand", static_cast<int>(j) * 2);
    }
}

}  // namespace Tavirone::SevenBridge
