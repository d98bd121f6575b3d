#pragma once
// What the scene's tests share: the scene's parts, a game started from the settings, and a table laid by hand in
// the middle of the human's turn.

#include <algorithm>
#include <vector>

#include "games/dobon/game_manager.h"
#include "tests/harness.h"
#include "tests/play.h"

namespace Tavirone::Dobon::SceneTest {

inline GameManager& Manager(Testing::Harness& h) {
    return *h.App().Scenes().Find("Dobon")->Get<GameManager>();
}
inline CardsManager& Cards(Testing::Harness& h) {
    return *h.App().Scenes().Find("Dobon")->Get<CardsManager>();
}
inline GameInfoComponent& Info(Testing::Harness& h) {
    return *h.App().Scenes().Find("Dobon")->Get<GameInfoComponent>();
}

// From the title: the settings' `choices` pressed, the game started, and the first turn under way.
inline bool StartGame(Testing::Harness& h, std::vector<std::string> choices = {}) {
    return Testing::StartSingleGame(h, std::move(choices));
}

// The table laid by hand, every card still once: seat s holds hands[s], the discard pile `field` (its last card on
// top, its suit the one to follow), the draw pile the rest; then the human's turn begins again. The human's cards
// and the discards lie face up, the others face down.
inline void LayTable(Testing::Harness& h, const std::vector<Hand>& hands, const Hand& field) {
    GameManager& gm = Manager(h);
    Table& table = gm.EditTable();
    std::vector<bool> placed(CardsInDeck, false);
    for (size_t s = 0; s < table.Seats.size(); ++s) {
        table.Seats[s].Cards = s < hands.size() ? hands[s] : Hand{};
        for (CardID c : table.Seats[s].Cards)
            placed[static_cast<size_t>(c)] = true;
    }
    table.Field = field;
    for (CardID c : field)
        placed[static_cast<size_t>(c)] = true;
    table.Pool.clear();
    for (int id = 0; id < CardsInDeck; ++id)
        if (!placed[static_cast<size_t>(id)]) table.Pool.push_back(static_cast<CardID>(id));
    table.Info.LeadSuit = SuitOf(field.back());
    table.Info.TwoSequence = 0;
    table.Info.TurnUid = 0;
    for (CardData* c : Cards(h).AllCards)
        c->SetIsHeads(false);
    for (const Hand* faceUp : {static_cast<const Hand*>(&table.Seats[0].Cards), &field})
        for (CardID c : *faceUp)
            Cards(h).Of(c)->SetIsHeads(true);
    gm.RedrawTable();
    gm.GoToGeneralWaitState(States::Select, 0);
}

}  // namespace Tavirone::Dobon::SceneTest
