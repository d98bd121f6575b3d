/*
 * Deals the pack at the start of a round, hides it at the end and decides which card is drawn over
 * which. BeginRound uses the components that Awake looks up, and empties hands and tables before
 * dealing so that nothing carries over. Sorting orders are set after the deal because they follow
 * positions in the hands.
 */
#include "games/daifugo/cards_manager.h"

#include "games/daifugo/game_draw.h"
#include "games/daifugo/players.h"
#include "games/daifugo/referee.h"

namespace Tavirone::Daifugo {

void CardsManager::Awake() {
    _pm = GetScene().Get<PlayersManager>();
    _gd = GetScene().Get<GameDraw>();
    _gi = GetScene().Get<GameInfoComponent>();
    _createJokerNum = 1;
}

void CardsManager::BeginRound() {
    for (CardData* c : AllCards)
        c->Reset();
    Discard.clear();
    for (auto& p : _pm->Players) {
        p->Cards.clear();
        p->Fields.clear();
    }
    // An order of exactly 53 indices is dealt as received; otherwise a new shuffle is drawn.
    // Clearing it afterwards keeps the next round from dealing it again.
    ShuffleIndices = ReceivedOrder.size() == PackSize ? ReceivedOrder : GetApp().Rng().ShuffledIndices(PackSize);
    ReceivedOrder.clear();
    Deal(AllCards, ShuffleIndices, _pm->View(), _gi->Info.TurnUid);
    for (int index : ShuffleIndices) {
        CardData* c = AllCards[static_cast<size_t>(index)];
        c->SetIsHeads(false);
        c->SetVisible(true);
        c->SetPosition(DeckX, 0);
    }
    SetSortingOrderAll();
    _gd->SetCardCoord(true);
}

void CardsManager::EndRound() {
    for (CardData* c : AllCards)
        c->SetVisible(false);
}

void CardsManager::EndGame() {
    HideAllCards();
    Discard.clear();
    // Until Awake has run, _pm is null and there are no seats to empty.
    if (_pm)
        for (auto& p : _pm->Players) {
            p->Cards.clear();
            p->Fields.clear();
        }
}

void CardsManager::SetSortingOrderAll() {
    for (auto& p : _pm->Players)
        for (size_t j = 0; j < p->Cards.size(); ++j) {
            CardData* c = p->Cards[j];
            c->SetSortingLayer(IsAnim(*c) ? "Animation" : "Hand");
            c->SetSortingOrder(static_cast<int>(j) * 2);
        }
    const auto& set = _gi->Info.FieldSet;
    for (size_t p = 0; p < set.size(); ++p)
        for (size_t k = 0; k < set[p].size(); ++k) {
            CardData* c = set[p][k];
            c->SetSortingLayer(IsAnim(*c) ? "Animation" : "Field");
            // Later plays lie over earlier ones: the second card of the third play gets 100 + 20 +
            // 2 = 122.
            c->SetSortingOrder(100 + 10 * static_cast<int>(p) + 2 * static_cast<int>(k));
        }
}

}  // namespace Tavirone::Daifugo
