/*
 * Turns the round's table, which the game info component holds, into card objects on the screen.
 * The card lists are rebuilt from that table at each call, so there is no second copy to keep in
 * step. A new round resets the cards, lays the table, places the cards found there and sets the
 * drawing order last.
 */
#include "games/concentration/cards_manager.h"

#include "games/concentration/game_info.h"

namespace Tavirone::Concentration {

void CardsManager::Awake() {
    _gi = GetScene().Get<GameInfoComponent>();
}

std::array<CardData*, SlotCount> CardsManager::Field() const {
    std::array<CardData*, SlotCount> out{};
    const auto& field = _gi->table.GetField();
    for (size_t i = 0; i < SlotCount; ++i)
        out[i] = field[i] ? Of(*field[i]) : nullptr;
    return out;
}

CardList CardsManager::HandOf(int seat) const {
    CardList out;
    for (CardID c : _gi->table.Taken(seat))
        out.push_back(Of(c));
    return out;
}

CardList CardsManager::RoundCards() const {
    CardList out;
    for (CardData* c : Field())
        if (c) out.push_back(c);
    for (int s = 0; s < SeatCount; ++s)
        for (CardData* c : HandOf(s))
            out.push_back(c);
    return out;
}

void CardsManager::BeginRound() {
    for (CardData* c : AllCards)
        c->Reset();
    ShuffleIndices = GetApp().Rng().ShuffledIndices(SlotCount);
    _gi->table.Lay(ShuffleIndices, _gi->Info.TurnUid);
    // Field() reads the table, so this must follow Lay, which has just filled the slots; hence no
    // null test.
    for (CardData* c : Field()) {
        c->SetIsHeads(false);
        c->SetVisible(true);
        c->SetPosition(DealFromX, DealFromY);
    }
    SetSortingOrderAll();
}

void CardsManager::EndGame() {
    for (CardData* c : AllCards) {
        c->Reset();
        c->SetVisible(false);
    }
    _gi->table = Table();
}

// A taken card above the one taken before it; a moving card above the table.
void CardsManager::SetSortingOrderAll() {
    for (int s = 0; s < SeatCount; ++s) {
        const CardList hand = HandOf(s);
        for (size_t k = 0; k < hand.size(); ++k) {
            // IsAnim is sampled now, so call this again once a card starts or stops moving.
            hand[k]->SetSortingLayer(IsAnim(*hand[k]) ? "Animation" : "Hand");
            // Orders go up in twos: the third card taken, k = 2, gets 4.
            hand[k]->SetSortingOrder(static_cast<int>(k) * 2);
        }
    }
    for (CardData* c : Field()) {
        if (!c) continue;
        c->SetSortingLayer(IsAnim(*c) ? "Animation" : "Field");
        c->SetSortingOrder(0);
    }
}

}  // namespace Tavirone::Concentration
