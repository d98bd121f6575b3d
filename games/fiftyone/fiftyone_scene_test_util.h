#pragma once
// What the scene's tests share: the scene's parts, a game started from the settings, a table laid by hand at the
// start of the human's turn, and taps on the cards the table holds.

#include <vector>

#include "games/fiftyone/game_manager.h"
#include "tests/harness.h"
#include "tests/play.h"

namespace Tavirone::Fiftyone::SceneTest {

inline GameManager& Manager(Testing::Harness& h) {
    return *h.App().Scenes().Find("Fiftyone")->Get<GameManager>();
}
inline CardsManager& Cards(Testing::Harness& h) {
    return *h.App().Scenes().Find("Fiftyone")->Get<CardsManager>();
}

// From the title: the settings' `choices` pressed, the game started, and the first turn under way.
inline bool StartGame(Testing::Harness& h, std::vector<std::string> choices = {}) {
    return Testing::StartSingleGame(h, std::move(choices));
}

// The table laid by hand while a seat chooses, every card still once: seat s holds hands[s], the field `field`,
// the discard pile `discard`, the pool the rest; then the human's turn begins again in lap `lap`. The human's
// cards, the field and the discards lie face up, the others face down.
inline void LayTable(Testing::Harness& h, const std::vector<Hand>& hands, const Hand& field, int lap = 0,
                     const Hand& discard = {}) {
    GameManager& gm = Manager(h);
    Table& table = gm.EditTable();
    std::vector<bool> placed(DeckCardNum, false);
    auto place = [&](const Hand& cards) {
        for (CardID c : cards)
            placed[static_cast<size_t>(c)] = true;
    };
    for (size_t s = 0; s < table.Seats.size(); ++s) {
        table.Seats[s].Cards = hands[s];
        table.Seats[s].IsRelease = false;
        place(hands[s]);
    }
    table.Field = field;
    table.Discard = discard;
    place(field);
    place(discard);
    table.Pool.clear();
    for (int id = 0; id < DeckCardNum; ++id)
        if (!placed[static_cast<size_t>(id)]) table.Pool.push_back(static_cast<CardID>(id));
    table.Info.TurnUid = 0;
    table.Info.TurnCount = lap;
    for (CardData* c : Cards(h).AllCards)
        c->SetIsHeads(false);
    for (const Hand* faceUp : {&table.Seats[0].Cards, &table.Field, &table.Discard})
        for (CardID c : *faceUp)
            Cards(h).Of(c)->SetIsHeads(true);
    gm.RedrawTable();
    // The buttons of a turn already begun go, so that a wait for them sees the new turn's.
    h.App().Scenes().Find("Fiftyone")->Get<GameInfoComponent>()->EndGame();
    gm.GoToGeneralWaitState(States::Select, 0);
}

// A tap on the middle of a card as it is drawn.
inline void TapCard(Testing::Harness& h, CardID card) {
    for (const auto& c : h.TakeLook().cards)
        if (c.uid == static_cast<int>(card)) {
            h.Tap(c.rect[0] + c.rect[2] / 2, c.rect[1] + c.rect[3] / 2);
            return;
        }
    ADD_FAILURE() << "card " << static_cast<int>(card) << " is not drawn";
}

}  // namespace Tavirone::Fiftyone::SceneTest
