#pragma once
// Plays a patience game's real scene through the harness, by touch: start buttons, taps, double taps and drags
// on the cards and cells, waits until the table is quiet, and the checks every deal must pass.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <set>
#include <string>

#include "core/patience/patience_cards.h"
#include "core/patience/patience_flow.h"
#include "tests/harness.h"

namespace Tavirone::Patience::Testing {

class Rig {
  public:
    explicit Rig(const std::string& scene, uint32_t seed = 1, const std::string& language = "en", int width = 640,
                 int height = 1136);
    // The same game reached as a player does: from its tile on the home screen.
    struct FromHomeTile {};
    Rig(FromHomeTile, const std::string& scene, uint32_t seed = 1, const std::string& language = "en");

    Tavirone::Testing::Harness h;
    std::string sceneName;

    Engine::Scene& Scene();
    PatienceManager& Manager();
    PatienceSaveData& Save();
    template <class CM>
    CM& Cards() {
        return *Scene().Get<CM>();
    }
    PatienceCards& Table() { return *Scene().Get<PatienceCards>(); }
    std::string State() { return h.TakeLook().state; }

    // Presses a title button and waits for the deal.
    void Start(const std::string& startButton);
    // Until the flow reads touches again.
    bool WaitQuiet(double maxSeconds = 20);

    Engine::Vec2 Window(const Card& card) const;
    Engine::Vec2 Window(const TableCell& cell) const;
    void Tap(const Card& card);
    void Tap(const TableCell& cell);
    void DoubleTap(const Card& card);
    // Grabs the card (at `grabWorld`, else near its top edge) and moves the finger until the card's centre would
    // lie at `toWorld`, then lifts it; `eachMove` sees every frame of the move, with the finger in window pixels.
    // A finger's pace is a small first step and then about twenty pixels a frame; a flick's first step is longer
    // than a card, and it takes three steps in all.
    enum class Pace { Finger, Flick };
    void Drag(const Card& card, Engine::Vec2 toWorld, const std::function<void(Engine::Vec2 finger)>& eachMove = {},
              std::optional<Engine::Vec2> grabWorld = {}, Pace pace = Pace::Finger);
    void Press(const std::string& control);
    const TableCell& Cell(const std::string& name);

    // Every card of the deal lies in exactly one pile.
    ::testing::AssertionResult EveryCardOnce(size_t cardCount);
    // After the win: the overlay, a touch, the advert, the next deal; the win counted once.
    void FinishWonDeal();
};

// The piles of the table as uids, for comparing positions.
std::vector<std::vector<int>> PileUids(const PatienceCards& table);

}  // namespace Tavirone::Patience::Testing
