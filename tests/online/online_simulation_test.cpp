// One seeded simulation of online play: two to six real apps and the real rooms service in this process, with
// delays, stalls, late joiners, and any client (the master too) leaving or cut off at any moment. Everyone who
// stays applies the same deals and moves and ends with the same points, and while one seated human remains the
// game ends.
//
// TAVIRONE_ONLINE_SEEDS sets how many seeds run (a modest number by default), TAVIRONE_ONLINE_FIRST_SEED where
// they start.

#include <gtest/gtest.h>

#include "tests/online/sim.h"

namespace Tavirone::Testing {
namespace {

SimGame ToyGame() {
    SimGame g;
    g.scene = "Toy";
    g.registry = &Toy::Registry();
    g.minSeats = 2;
    g.maxSeats = 6;
    g.rounds = {2, 3};
    g.createRoom = [](OnlineTable& t, size_t i, int seats, int rounds) { return t.CreateRoom(i, seats, rounds); };
    g.prepare = [](OnlineTable& t, size_t i, Engine::Random& rng) {
        t.Game(i).maxHumanPause = 0.2 + rng.Value() * 1.5;
    };
    g.inGame = [](OnlineTable& t, size_t i) { return t.Game(i).inGame; };
    g.lostCause = [](OnlineTable& t, size_t i) { return t.Game(i).Room().LastLostCause(); };
    g.isMaster = [](OnlineTable& t, size_t i) { return t.Game(i).Client().IsMaster(); };
    g.justMovedOwn = [](OnlineTable& t, size_t i) {
        const auto& game = t.Game(i);
        const std::string own = " " + std::to_string(game.Client().MySeat()) + " ";
        return !game.log.empty() && game.log.back().find(own) != std::string::npos &&
               game.log.back().rfind("deal", 0) != 0;
    };
    g.gamesFinished = [](OnlineTable& t, size_t i) { return t.Game(i).gamesFinished; };
    g.history = [](OnlineTable& t, size_t i) { return t.Game(i).log; };
    g.finalPoints = [](OnlineTable& t, size_t i) { return t.Game(i).finalPoints; };
    return g;
}

TEST(OnlineSimulation, EveryoneWhoStaysPlaysTheSameGameToItsEnd) {
    RunOnlineSeeds(ToyGame(), 12,
                   [](int seed, const std::string& why) { ADD_FAILURE() << "seed " << seed << ": " << why; });
}

}  // namespace
}  // namespace Tavirone::Testing
