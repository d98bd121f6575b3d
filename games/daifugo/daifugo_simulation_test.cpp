/*
 * Plays seeded computer games through SimulateGame for each mix of rule switches, tie-down setting
 * and seat count, and stops at the first game that reports a violation. The counts of each game
 * are summed, and at the end the special events must each have happened at least once.
 */
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "games/daifugo/daifugo_test_util.h"
#include "games/daifugo/simulation.h"

namespace Tavirone::Daifugo {
namespace {

using namespace Testing;

class Simulation : public DaifugoTest {};

// Seeded games over every seat count and rule switch, the six styles and both simple players mixed in: the pack
// stays whole, every play of a computer passes the human's test, each round ends, places are a permutation and
// the points of a round sum to 0.
TEST_F(Simulation, EveryRuleAndSeatCountKeepsTheInvariants) {
    const AITypes& weights = ShippedWeights();
    // TAVIRONE_SEEDS sets the games per combination. Text that is no number reads as 0 and is
    // raised to 1; without the variable there are 3, which makes 32 * 3 * 3 * 3 = 864 games.
    const char* env = std::getenv("TAVIRONE_SEEDS");
    const int seeds = env ? std::max(1, std::atoi(env)) : 3;
    SimResult total;
    int games = 0;
    for (int mask = 0; mask < 32; ++mask)
        for (int tie : {-1, 2, 3})
            for (int n = 4; n <= 6; ++n)
                for (int seed = 0; seed < seeds; ++seed) {
                    // Each bit of mask is one switch: 19 is 16 + 2 + 1, so eight-cut and
                    // eleven-back are on and the game has 3 rounds.
                    SimOptions o;
                    o.rules.IsEightCut = mask & 1;
                    o.rules.IsElevenBack = mask & 2;
                    o.rules.IsMiyakoOchi = mask & 4;
                    o.rules.IsSpade3WinJoker = mask & 8;
                    o.rules.RoundNum = (mask & 16) ? 3 : 5;
                    o.rules.TieDownCount = tie;
                    for (int s = 0; s < n; ++s) {
                        // Neighbouring seats get neighbouring picks out of 8, and only 6 and 7 are
                        // simple players, so at least n - 2 seats use the brain. Seat 2 with seed
                        // 1 and mask 4 picks 7: Weakest, with style 1.
                        const int pick = (s + seed + mask) % 8;
                        o.seats.push_back({pick < 6    ? SimPolicy::Brain
                                           : pick == 6 ? SimPolicy::Random
                                                       : SimPolicy::Weakest,
                                           pick % 6});
                    }
                    // Depends only on the loop values, so the seed in a failure message repeats
                    // that game. The sum can be negative, as 1 - 17 + 4 = -12 for the first game,
                    // and then wraps to a large unsigned value.
                    const uint32_t rngSeed = static_cast<uint32_t>(1 + seed * 7919 + mask * 131 + tie * 17 + n);
                    Engine::Random rng(rngSeed);
                    const SimResult r = SimulateGame(TheWorld().pack, weights, o, rng);
                    // The message is built only on failure, when violations is not empty, so
                    // front() has an element to read.
                    ASSERT_TRUE(r.violations.empty()) << "seed " << rngSeed << " rules " << mask << " tie-down " << tie
                                                      << " seats " << n << ": " << r.violations.front();
                    ++games;
                    total.rounds += r.rounds;
                    total.plays += r.plays;
                    total.checkedPlays += r.checkedPlays;
                    total.revolutions += r.revolutions;
                    total.eightCuts += r.eightCuts;
                    total.elevenBacks += r.elevenBacks;
                    total.tieDowns += r.tieDowns;
                    total.spade3s += r.spade3s;
                    total.fouls += r.fouls;
                    total.miyakoOchis += r.miyakoOchis;
                }
    // Every rule was reached, so the invariants were checked across all of them.
    EXPECT_GT(total.revolutions, 0);
    EXPECT_GT(total.eightCuts, 0);
    EXPECT_GT(total.elevenBacks, 0);
    EXPECT_GT(total.tieDowns, 0);
    EXPECT_GT(total.spade3s, 0);
    EXPECT_GT(total.fouls, 0);
    EXPECT_GT(total.miyakoOchis, 0);
    // The checks above do not end the test when they fail, so the counts are printed even if one
    // of them is 0.
    std::cout << games << " games, " << total.rounds << " rounds, " << total.checkedPlays << " plays checked; "
              << total.revolutions << " revolutions, " << total.eightCuts << " eight-cuts, " << total.elevenBacks
              << " eleven-backs, " << total.tieDowns << " tie-downs, " << total.spade3s << " spade 3s, " << total.fouls
              << " fouls, " << total.miyakoOchis << " miyako-ochi\n";
}

}  // namespace
}  // namespace Tavirone::Daifugo
