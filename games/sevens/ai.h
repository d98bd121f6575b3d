#pragma once
// The computer's mind for one Sevens seat. It does not look ahead and keeps nothing from turn to turn: it scores
// the pass and every card it may lay this turn, plainly or with the joker, from one of ten weight sets chosen by
// the seat's computer type, and takes the best, drawing lots among equal scores.
//
// A card is first sorted by what laying it does along its row, looking outward from the seven (the join of Ace and
// King is not considered): A, the seat can go on with its own next card, or nothing is left to open; B, it only
// opens the row for the others; C, the seat holds a later card that way and must wait for the cards between.
// Types 0 and 1 never pass while they can lay a card; types 7 to 9 rather pass than open a row for the others
// while passes remain; with fewer than four cards in hand every type gets rid of the joker first.

#include <array>
#include <vector>

#include "core/versus/seats.h"
#include "engine/random.h"
#include "games/sevens/table.h"

namespace Tavirone::Sevens {

// The computer's thinking time before each card or pass, by the saved game speed 1 (slow) to 9 (quick): 1 s down to
// 0.05 s, and 0.02 s for any other speed and on a room's master. These are the values most games use.
inline constexpr ThinkTable SevensThinkTable = StandardThinkTable;

constexpr int AITypeCount = 10;

class AIBase {
  public:
    enum class AICardType { A = 0, B = 1, C = 2 };

    // One choice of the turn.
    struct SelectableSet {
        bool pass = false;
        bool joker = false;
        int index = -1;  // position in the plain plays or the joker plays; -1 for the pass
        int point = 0;
        AICardType type = AICardType::A;
    };

    // The weights of each type, by AIType.
    static constexpr std::array<int, AITypeCount> PointTypeA = {20, 20, 20, 20, 40, 40, 30, 40, 40, 30};
    static constexpr std::array<int, AITypeCount> PointTypeB = {20, 20, 10, 10, 20, 20, 20, 10, 10, 10};
    static constexpr std::array<int, AITypeCount> PointTypeC = {20, 20, 10, 10, 30, 30, 40, 30, 30, 40};
    static constexpr std::array<int, AITypeCount> PointPass = {10, 10, 10, 10, 10, 10, 10, 20, 20, 20};
    static constexpr std::array<int, AITypeCount> PointJoker = {0, 1, -1, 1, -1, 1, 0, -1, 1, 0};
    // The joker's bonus in a short hand (fewer than four cards, the joker counted) and in one of four or five:
    // the first puts any joker play above every plain play.
    static constexpr int PointJokerShortHand = 31;
    static constexpr int PointJokerMiddleHand = 11;

    // `aiType` outside 0-9 plays as type 0.
    AIBase(const Table& table, int uid, int aiType);

    int Uid() const { return _uid; }
    int AIType() const { return _aiType; }

    // The turn's decision for the seat, which must have the turn: a pass or a card it may lay.
    ActionSelect Select(Engine::Random& rng);
    // Every choice of the turn, sorted, scored, in order: the pass, the plain plays, the joker plays.
    std::vector<SelectableSet> Candidates() const;
    // What laying this card does along its row, for a seat holding `hand`.
    static AICardType ScanSetType(const Hand& hand, const StatusRow& row, CardID card);
    // The bonus of a joker play for a hand of `handSize` cards (the joker counted).
    int GetJokerPoint(int handSize) const;
    // The position among `candidates` of the choice: the best score, lots drawn among equals.
    static int GetHighestScoreIndex(const std::vector<SelectableSet>& candidates, Engine::Random& rng);

  private:
    const Table& _table;
    int _uid;
    int _aiType;
};

}  // namespace Tavirone::Sevens
