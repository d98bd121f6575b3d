#pragma once
// The 53 cards of a Daifugo game: the deal, the discard pile, selecting several cards of a hand at once, and the
// drawing order of hands and table.

#include "core/versus/versus_cards.h"
#include "games/daifugo/card_data.h"

namespace Tavirone::Daifugo {

class PlayersManager;
class GameDraw;
class GameInfoComponent;

class CardsManager : public VersusCardsManager<CardData> {
  public:
    static constexpr int PackSize = 53;
    static constexpr float DeckX = 600;

    CardList Discard;

    void Awake() override;
    void BeginGame() override {}
    // Deals `order` (the shuffle, or one received), starting with the turn seat.
    void BeginRound() override;
    void EndRound() override;
    void EndGame() override;
    void SetSortingOrderAll();
    // Single play and a room's master shuffle; other devices deal what they received.
    std::vector<int> ReceivedOrder;

  private:
    PlayersManager* _pm = nullptr;
    GameDraw* _gd = nullptr;
    GameInfoComponent* _gi = nullptr;
};

}  // namespace Tavirone::Daifugo
