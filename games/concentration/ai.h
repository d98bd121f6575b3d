#pragma once
// The computer's memory of the table and its choice of two cards. Every card either player turns up may be
// remembered, with a chance and for a number of the computer's own picks that grow with the level; the human's
// picks age nothing. Its choice is a list of small tactics, tried in order:
//   1. forget what has run out of count;
//   2. take a pair it knows of;
//   3. look at a card it does not know (and know it until the card leaves the table, unless a later memory draw
//      gives it a count like any other);
//   4. its partner, when remembered;
//   5. else a second card it does not know.
// It never turns a remembered card of another rank, and it chooses both cards before it turns the first.

#include <array>
#include <optional>
#include <vector>

#include "engine/random.h"
#include "games/concentration/rules.h"

namespace Tavirone::Concentration {

// One slot as the computer remembers it.
struct FieldMemory {
    bool isActive = true;       // the slot's card is still on the table
    Rank rank = Rank::Invalid;  // what it remembers there
    int memoryCount = -1;       // own picks left before it forgets; -1 while no count runs
    bool IsKnown() const { return rank != Rank::Invalid; }
};

// How well a level remembers: the chance of keeping a turned card, and the count it then gets.
struct LevelMemory {
    float chance;
    int count;
};
inline constexpr std::array<LevelMemory, 3> LevelMemories = {{{0.15f, 4}, {0.45f, 6}, {1.0f, 100}}};
// The levels' memory; a level past the list remembers like the last.
LevelMemory MemoryOfLevel(int level);

struct PickChoice {
    int first = -1, second = -1;
};

class AIBase {
  public:
    explicit AIBase(int level = 0) : _level(level) {}
    void SetLevel(int level) { _level = level; }
    int Level() const { return _level; }

    // A new round: `fieldNum` slots on the table, none remembered.
    void ResetFieldMemory(int fieldNum);
    // The memory draw after any judged pick, before it is resolved: each card is kept by chance with a new count;
    // a card not kept stays as it was remembered before.
    void SetFieldMemory(int index1, Rank rank1, int index2, Rank rank2, Engine::Random& rng);
    // A taken pair leaves the table.
    void MarkTaken(int index1, int index2);
    // The memory draw and, for a pair, the two cards off the table.
    void Observe(const Pick& pick, Engine::Random& rng);

    // The two slots to turn, first and second, for the table `field` (one computer pick: counts age by one).
    PickChoice SelectBest(const Field& field, Engine::Random& rng);

    const std::vector<FieldMemory>& Memory() const { return _memory; }
    std::vector<FieldMemory>& EditMemory() { return _memory; }

  private:
    void Forget();
    std::optional<PickChoice> KnownPair() const;
    int LookAtUnknown(const Field& field, Engine::Random& rng);
    std::optional<int> PartnerOf(int k) const;
    int BlindSecond(int k, Engine::Random& rng) const;
    // The slots on the table that it does not remember, but `except`.
    std::vector<int> Unknown(int except = -1) const;

    int _level;
    std::vector<FieldMemory> _memory;
};

}  // namespace Tavirone::Concentration
