#pragma once
// The computer's mind for the Casino seat. It lists every legal move of its hand as a candidate: the takes (a pile
// alone, the single cards of the hand card's rank together, then every group of two or more single cards the hand
// card can take, in the order of their places), the lay-offs and one discard for each hand card; it counts what
// each brings home and scores it with its level's weights. A discard is valued by how readily the card is given
// up and by the best move it leaves for the same seat's next turn on the table as it then stands. It does not
// look at the opponent's replies or at the cards already played. Among equal best scores it draws at random.
//
// The three levels are ordered lists of small named tactics: the first that applies decides. The beginner takes a
// build it owes, else builds, else takes, each drawn at random, else discards at random; the intermediate takes a
// build it owes, else plays the best-scored move counting only cards; the advanced scores spades, aces and both
// casinos as well, and while it owes a build it picks the best of taking it or building on it again.
//
// A crowded table of single cards has tens of thousands of groups to try. The mind walks them in their order
// without listing them, skips every group holding a card above the hand card's value, refuses a total that is no
// multiple of that value before any search, and remembers each answer by the hand card's value and the values in
// the group. Where only the best groups matter, it reckons for each branch of the walk the most any group in it
// could score (from what the branch holds and what its total leaves over) and leaves out the branches that cannot
// reach the best already found, or the best some other hand card surely has; so the moves it picks from, and
// their order, are exactly those of trying every group.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "core/versus/seats.h"
#include "engine/random.h"
#include "games/casino/table.h"

namespace Tavirone::Casino {

enum class AILevel { Beginner = 0, Intermediate = 1, Advanced = 2 };
// An opponent profile's type; stored with the seat, not read by the mind.
enum class AIType {
    Beginner_A = 0,
    Intermediate_A = 2,
    Intermediate_B = 3,
    Intermediate_C = 4,
    Advanced_A = 7,
    Advanced_B = 8,
    Advanced_C = 9
};

// The computer's thinking time by the saved speed 1 (slow) to 9 (quick): the common table, 0.02 s for any other
// speed.
inline constexpr ThinkTable CasinoThinkTable = StandardThinkTable;
inline float ThinkSeconds(int gameSpeed) {
    return ThinkingSeconds(CasinoThinkTable, gameSpeed);
}

// What a move brings home is worth these, and each kind of move this much.
struct Weights {
    int card = 0;
    int spade = 0;
    int bigCasino = 0;
    int littleCasino = 0;
    int ace = 0;
    float takeBuild = 0;
    float layoff = 0;
    float discard = 0;
    int discardNext = 0;     // the move a discard leaves for the next turn
    int discardDiscard = 0;  // how readily the card is given up
    static Weights ForLevel(AILevel level);
};

// One candidate move and what it brings home: the hand card, every card of the places named, and for a lay-off
// the hand card that will take the build.
struct AIPattern {
    ActionType action = ActionType::None;
    CardID hand = CardID::Joker;
    std::vector<int> fieldIndices;
    int getCardNum = 0;
    int getAceNum = 0;
    int getSpadeNum = 0;
    int bigCasinoNum = 0;
    int littleCasinoNum = 0;
    float discard_ev = 0;
    float score = 0;
};

// How readily a card is discarded: 0 for the ten of diamonds up to 1 for a picture card of hearts, diamonds or
// clubs.
float GetDiscardEvaluateValue(CardID card);
// A candidate's score with these weights; never called with the beginner's, which are all 0.
float Evaluate(const AIPattern& pattern, const Weights& weights);

// The candidates of `hand` on `field`, in the order the mind considers them.
std::vector<AIPattern> DetectTakeBuild(std::span<const CardID> hand, const std::array<CardList, FieldMax>& field);
std::vector<AIPattern> DetectLayoff(std::span<const CardID> hand, const std::array<CardList, FieldMax>& field);
std::vector<AIPattern> DetectDiscard(std::span<const CardID> hand, const std::array<CardList, FieldMax>& field,
                                     const Weights& weights);
// The scores of the candidates and the indices of the best; the running best starts at 0.
void SetEvaluateValue(std::vector<AIPattern>& patterns, const Weights& weights, std::vector<int>& maxIndices);

class Brain {
  public:
    // Nullptr for a level that has no mind.
    static std::unique_ptr<Brain> ForLevel(int level);

    AILevel Level() const { return _level; }
    const Weights& GetWeights() const { return _weights; }
    // The move of `seat`, whose turn it is and whose hand holds cards; the random draws come from `rng`.
    ActionSelect Select(const Table& table, int seat, Engine::Random& rng) const;

    struct Decision;
    using Tactic = std::optional<ActionSelect> (*)(Decision&);

  private:
    Brain(AILevel level, std::span<const Tactic> tactics);
    AILevel _level;
    Weights _weights;
    std::span<const Tactic> _tactics;
};

// A computer seat's turn: it thinks for the speed's time, then asks its mind once.
class ComSeat {
  public:
    ComSeat(int uid, int aiLevel) : Uid(uid), _brain(Brain::ForLevel(aiLevel)) {}
    int Uid;
    bool HasBrain() const { return _brain != nullptr; }
    const Brain* GetBrain() const { return _brain.get(); }

    void SelectBegin(double now, int gameSpeed);
    // 1 once the think time has passed and `action` is filled; 0 while thinking.
    int SelectDo(double now, const Table& table, Engine::Random& rng, ActionSelect& action) const;

  private:
    std::unique_ptr<Brain> _brain;
    double _began = 0;
    float _think = 0;
};

}  // namespace Tavirone::Casino
