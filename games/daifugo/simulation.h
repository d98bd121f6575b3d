#pragma once
// Whole Daifugo games with no scene, for the checks over many seeded games and for measuring the computer styles.
// Each seat is played by a brain of some type, by a player who picks any legal move at random, or by one who
// always plays its weakest legal combination.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/random.h"
#include "games/daifugo/com_player.h"
#include "games/daifugo/referee.h"

namespace Tavirone::Daifugo {

enum class SimPolicy { Brain, Random, Weakest };

struct SimSeat {
    SimPolicy policy = SimPolicy::Brain;
    int aiType = 0;
};

struct SimOptions {
    Rules rules;
    std::vector<SimSeat> seats;  // 4 to 6
    bool check = true;           // collect every broken invariant
    int maxTurnsPerRound = 5000;
};

struct SimResult {
    std::vector<int> totals;                 // points of each seat over the game
    std::vector<std::vector<int>> rankings;  // per round, each seat's place
    std::vector<std::string> violations;     // invariants that did not hold, with the round
    int rounds = 0, turns = 0, plays = 0, checkedPlays = 0;
    int revolutions = 0, eightCuts = 0, elevenBacks = 0, tieDowns = 0, spade3s = 0, fouls = 0, miyakoOchis = 0;
};

// The 53 cards of one pack, made once and reused by every game.
class Pack {
  public:
    Pack();
    const CardList& All() const { return _all; }

  private:
    std::vector<std::unique_ptr<CardData>> _owned;
    CardList _all;
};

SimResult SimulateGame(const Pack& pack, const AITypes& params, const SimOptions& options, Engine::Random& rng);

}  // namespace Tavirone::Daifugo
