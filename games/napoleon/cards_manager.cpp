/*
 * Puts a deal on the screen and finds the card objects that match the table's lists. The table,
 * held by the game info, is the one source of where a card is; this code turns its lists into
 * objects, layers and draw orders. Deal resets, lets the table accept the order, then stacks,
 * sorts and sets targets.
 */
#include "games/napoleon/cards_manager.h"

#include "engine/log.h"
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

CardList CardsManager::DiscardsOf(int seat) const {
    return Objects(GetTable().Seats[static_cast<size_t>(seat)].Discards);
}

CardList CardsManager::Central() const {
    return Objects(GetTable().CentralCards);
}

std::string CardsManager::EveryCardOnce() const {
    std::vector<CardList> more{Central()};
    for (int s = 0; s < SeatCount; ++s)
        more.push_back(DiscardsOf(s));
    // Between games, when Round is 0, the base check is told that no cards are out.
    return TrickCardsManager::EveryCardOnce(GetTable().Round != 0, std::move(more));
}

bool CardsManager::Deal(std::span<const int> order, bool isReDeal) {
    Table& table = _gi->table;
    ResetAll();
    // A refusal returns before anything is stacked or sorted, and ShuffleIndices keeps its former
    // order.
    if (!(isReDeal ? table.ReDeal(order) : table.BeginRound(order))) return false;
    ShuffleIndices.assign(order.begin(), order.end());
    StackAtDeck();
    SetSortingOrderAll();
    _gd->SetCardCoord(true);
    return true;
}

void CardsManager::BeginRound() {
    if (!Deal(ReceivedOrder, false)) Engine::Log::Error("Napoleon: a deal the table refuses");
    ReceivedOrder.clear();
}

void CardsManager::SetSortingOrderAll() {
    TrickCardsManager::SetSortingOrderAll();
    auto layer = [this](CardData& c, int order) {
        c.SetSortingLayer(IsAnim(c) ? "Animation" : "Field");
        c.SetSortingOrder(order);
    };
    for (int s = 0; s < SeatCount; ++s) {
        const CardList discards = DiscardsOf(s);
        for (size_t j = 0; j < discards.size(); ++j)
            layer(*discards[j], static_cast<int>(j) * 2);
    }
    const CardList central = Central();
    // The widow gets 100, 102 and 104, below the trick's 200.
    for (size_t k = 0; k < central.size(); ++k)
        layer(*central[k], CentralOrder + static_cast<int>(k) * 2);
}

}  // namespace Tavirone::Napoleon
