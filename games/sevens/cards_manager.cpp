/*
 * Puts the rules' table on the screen as card objects: the table stores ids, and the lists built
 * here hold the objects for them. BeginRound settles the order, has the table deal it, puts the
 * cards at the deck and then asks GameDraw for their targets, which depend on the hands just
 * dealt. SetSortingOrderAll reads the same table, so it has to run again after a hand or a row
 * changes.
 */
#include "games/sevens/cards_manager.h"

#include "games/sevens/game_draw.h"
#include "games/sevens/game_info.h"

namespace Tavirone::Sevens {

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

CardList CardsManager::FieldCards() const {
    CardList out;
    const GameInfo& info = GetTable().Info;
    for (int row = 0; row < SuitCount; ++row)
        for (int col = 0; col < RankCount; ++col)
            if (info.Fields[static_cast<size_t>(row)][static_cast<size_t>(col)])
                out.push_back(Of(ConvertSuitRankToID(SuitAt(row), static_cast<Rank>(col))));
    return out;
}

void CardsManager::BeginRound() {
    const int deck = GetTable().Info.DeckSize();
    for (CardData* c : AllCards)
        c->Reset();
    // A received order is used only when its length is the deck's, 52 or 53; otherwise a fresh
    // shuffle is made. It is cleared below so that it cannot serve a second round.
    ShuffleIndices =
        static_cast<int>(ReceivedOrder.size()) == deck ? ReceivedOrder : GetApp().Rng().ShuffledIndices(deck);
    ReceivedOrder.clear();
    _gi->table.BeginRound(ShuffleIndices);
    for (CardData* c : AllCards) {
        c->SetIsHeads(false);
        // The joker's Uid is 52, so it fails this test with a deck of 52 and passes it with 53.
        c->SetVisible(c->Uid < deck);
        c->SetPosition(DeckX, DeckY);
    }
    SetSortingOrderAll();
    _gd->SetCardCoord(true);
}

void CardsManager::EndGame() {
    HideAllCards();
    ReceivedOrder.clear();
}

// Hands above the table's rows; a card on its way lies above both, a card just laid above every other moving one.
void CardsManager::SetSortingOrderAll() {
    auto layer = [this](CardData& c, const char* still, int order) {
        c.SetSortingLayer(IsAnim(c) ? (c.IsAnimationPriority ? "AnimationUp" : "Animation") : still);
        c.SetSortingOrder(order);
    };
    const Table& table = GetTable();
    for (int s = 0; s < table.PlayerNum(); ++s) {
        const CardList hand = HandOf(s);
        for (size_t j = 0; j < hand.size(); ++j)
            layer(*hand[j], "Hand", static_cast<int>(j) * 2);
    }
    const CardList field = FieldCards();
    for (size_t j = 0; j < field.size(); ++j)
        layer(*field[j], "Field", static_cast<int>(j));
    // Row cards take orders 0 to 51 at most, so 100 keeps the joker above them within the layer.
    if (table.Info.FieldJoker) layer(*Of(CardID::Joker), "Field", 100);
}

}  // namespace Tavirone::Sevens
