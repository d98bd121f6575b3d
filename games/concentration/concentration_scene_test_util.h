#pragma once
// What the scene's tests share: the scene's parts, a game started from the settings, and pairs handed to the seats
// by hand.

#include <string>
#include <vector>

#include "games/concentration/game_manager.h"
#include "tests/harness.h"

namespace Tavirone::Concentration::SceneTest {

inline GameManager& Manager(Testing::Harness& h) {
    return *h.App().Scenes().Find("Concentration")->Get<GameManager>();
}
inline CardsManager& Cards(Testing::Harness& h) {
    return *h.App().Scenes().Find("Concentration")->Get<CardsManager>();
}

inline bool InState(Testing::Harness& h, const std::string& state) {
    return h.TakeLook().state == state;
}

// From the title: the settings' `choices` pressed, the game started, and the deal landed.
inline bool StartGame(Testing::Harness& h, std::vector<std::string> choices = {}) {
    if (!h.StepUntil([&] { return InState(h, "Title"); })) return false;
    choices.insert(choices.begin(), "singleButton");
    choices.push_back("singleSettingsGameStartButton");
    for (const auto& b : choices) {
        if (!h.Press(b).empty()) return false;
        h.Step(0.3);
    }
    return h.StepUntil([&] { return InState(h, "Select"); }, 20);
}

// The places of the pair of `rank` still on the table; empty when it is gone.
inline std::vector<int> SlotsOf(const Table& table, Rank rank) {
    std::vector<int> out;
    for (int i = 0; i < SlotCount; ++i)
        if (const Slot& s = table.GetField()[static_cast<size_t>(i)]; s && RankOf(*s) == rank) out.push_back(i);
    return out;
}

// Seat `seat` takes the pairs of `ranks` through the table's own moves (a miss passes the turn to it first, and
// with no ranks that is all), the
// table is drawn as it now lies, and after `holdSeconds` the turn seat picks again, or the round ends when the table
// is empty. Call it while the human picks.
inline void GivePairs(Testing::Harness& h, int seat, const std::vector<Rank>& ranks, float holdSeconds = 0) {
    GameManager& gm = Manager(h);
    Table& table = gm.EditTable();
    // The computer sees every pick, as in play.
    auto judge = [&] {
        if (const auto pick = table.Judge()) gm.EditSeats().Com().AI().Observe(*pick, h.App().Rng());
    };
    auto miss = [&] {
        std::vector<int> two;
        for (int i = 0; i < SlotCount && two.size() < 2; ++i)
            if (table.GetField()[static_cast<size_t>(i)] &&
                (two.empty() || RankOf(*table.GetField()[static_cast<size_t>(i)]) !=
                                    RankOf(*table.GetField()[static_cast<size_t>(two[0])])))
                two.push_back(i);
        table.Turn(table.TurnUid(), two[0]);
        table.Turn(table.TurnUid(), two[1]);
        judge();
    };
    if (table.TurnUid() != seat && !table.IsEmpty()) miss();
    for (Rank r : ranks) {
        if (table.TurnUid() != seat) miss();
        const auto places = SlotsOf(table, r);
        if (places.size() != 2) continue;
        table.Turn(seat, places[0]);
        table.Turn(seat, places[1]);
        judge();
    }
    gm.RedrawTable();
    gm.GoToGeneralWaitState(table.IsEmpty() ? States::FinishCheck : States::BeforeSelect, holdSeconds);
}

}  // namespace Tavirone::Concentration::SceneTest
