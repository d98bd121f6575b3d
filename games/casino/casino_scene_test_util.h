#pragma once
// What the scene's tests share: the scene's parts, a game started from the settings, a table laid by hand in the
// middle of the human's turn, and a card tapped where it is drawn.

#include <initializer_list>
#include <string>
#include <vector>

#include "games/casino/casino_test_util.h"
#include "games/casino/game_manager.h"
#include "tests/harness.h"
#include "tests/table_look.h"

namespace Tavirone::Casino::SceneTest {

inline Engine::Scene& Scene(Tavirone::Testing::Harness& h) {
    return *h.App().Scenes().Find("Casino");
}
inline GameManager& Manager(Tavirone::Testing::Harness& h) {
    return *Scene(h).Get<GameManager>();
}
inline CardsManager& Cards(Tavirone::Testing::Harness& h) {
    return *Scene(h).Get<CardsManager>();
}

// From the title: the settings' `choices` pressed, the game started, and the first turn under way.
inline bool StartGame(Tavirone::Testing::Harness& h, std::vector<std::string> choices = {}) {
    if (!h.StepUntil([&] { return h.TakeLook().state == "Title"; })) return false;
    choices.insert(choices.begin(), "singleButton");
    choices.push_back("singleSettingsGameStartButton");
    for (const auto& b : choices) {
        if (!h.Press(b).empty()) return false;
        h.Step(0.3);
    }
    return h.StepUntil([&] { return h.TakeLook().state == "Select"; }, 20);
}

// The hands, places and stock of `laid` onto the running table, the cards it leaves out into the human's captured
// pile so that every card is still once somewhere; then the human's turn begins again.
inline void LayTable(Tavirone::Testing::Harness& h, const Table& laid) {
    GameManager& gm = Manager(h);
    Table& table = gm.EditTable();
    std::vector<bool> placed(CardsInDeck, false);
    auto mark = [&](const CardList& cards) {
        for (CardID c : cards)
            placed[static_cast<size_t>(c)] = true;
    };
    for (int s = 0; s < SeatCount; ++s) {
        table.Seats[s].Cards = laid.Seats[s].Cards;
        table.Seats[s].Havings = laid.Seats[s].Havings;
        table.Seats[s].ForceGetFieldIndex = laid.Seats[s].ForceGetFieldIndex;
        table.Seats[s].ScoreInfo = {};
        mark(laid.Seats[s].Cards);
        mark(laid.Seats[s].Havings);
    }
    table.Field = laid.Field;
    for (const CardList& slot : laid.Field)
        mark(slot);
    table.Pool = laid.Pool;
    mark(laid.Pool);
    for (int id = 0; id < CardsInDeck; ++id)
        if (!placed[static_cast<size_t>(id)]) table.Seats[0].Havings.push_back(static_cast<CardID>(id));
    table.Fm = laid.Fm;
    table.OffTable.reset();
    table.Info.TurnUid = 0;
    CardsManager& cm = Cards(h);
    cm.ReleaseSelectedAll();
    cm.ReleaseSelectedFieldAll();
    for (CardData* c : cm.AllCards)
        c->SetIsHeads(true);
    for (CardData* c : cm.HandOf(1))
        c->SetIsHeads(false);
    for (CardData* c : cm.PoolCards())
        c->SetIsHeads(false);
    gm.RedrawTable();
    gm.GoToGeneralWaitState(States::Select, 0);
    h.StepUntil([&] { return h.TakeLook().state == "Select"; });
}

// The places of a table of single cards, one a name: "SA | HA | DA".
inline std::string Singles(std::initializer_list<const char*> names) {
    std::string places;
    for (const char* c : names)
        places += std::string(places.empty() ? "" : " | ") + c;
    return places;
}
// All sixteen places used, by the aces to fours.
inline std::string SixteenPlaces() {
    return Singles({"SA", "HA", "DA", "CA", "S2", "H2", "D2", "C2", "S3", "H3", "D3", "C3", "S4", "H4", "D4", "C4"});
}

// Taps a card in the middle of its upper half, which no later card of its pile covers.
inline void TapCard(Tavirone::Testing::Harness& h, CardID card) {
    const auto look = h.TakeLook();
    const Tavirone::Testing::Rect r = Tavirone::Testing::CardRect(look, static_cast<int>(card));
    EXPECT_FALSE(r.Empty()) << "card " << static_cast<int>(card) << " is not drawn";
    h.Tap(r.x + r.w / 2, r.y + std::min(r.h / 4, 14.0));
    h.Step(0.05);
}

inline bool Enabled(Tavirone::Testing::Harness& h, const std::string& button) {
    const auto c = h.TakeLook().Control(button);
    return c && c->enabled;
}

}  // namespace Tavirone::Casino::SceneTest
