#pragma once
// The computer's mind for one Dobon seat. Its turn is an ordered list of small tactics, the first that fits
// decides: call Dobon whenever the hand allows it, play every queen under the all-queens rule, play a card when
// one is playable, else pass. So it never passes with a playable card, and after a draw it always plays the drawn
// card, the only one it may play then. Which card, and which suit after an 8, depends on the profile's aiType:
//
//   aiType   card                     suit after an 8
//   0        scored, table 1          most cards in hand
//   1        scored, table 2          most cards in hand
//   2        a random playable card   most cards in hand
//   3        scored, table 1          a random suit
//   4        scored, table 2          a random suit
//   other    a random playable card   a random suit
//
// A scored card is worth 6 for each card of its suit in the hand, played or not, plus its own value by rank:
// table 1 keeps the special cards (2, Ace, Jack below every plain card) and sheds high plain cards first; table 2
// plays the special cards first. Both play an 8 last. The first of equal scores in hand order is played. The mind
// only reads the table; the seat applies what it decides.

#include "core/versus/seats.h"
#include "engine/random.h"
#include "games/dobon/table.h"

namespace Tavirone::Dobon {

// How long the computer waits before a decision of its select phase, by the saved game speed 1 (slow) to 9;
// any other speed takes the fallback. Dobon's computer takes longer than most at the slow end.
inline constexpr ThinkTable SelectThinkTable{{1.5f, 1.3f, 0.9f, 0.7f, 0.5f, 0.3f, 0.2f, 0.1f, 0.05f}, 0.02f};
constexpr float SelectThinkSecondsFallback = SelectThinkTable.fallback;
// The waits of the after-draw choice and of naming a suit, whatever the speed.
constexpr float AfterDrawThinkSeconds = 0.2f;
constexpr float SelectSuitThinkSeconds = 0.3f;

inline float SelectThinkSecondsFor(int gameSpeed) {
    return ThinkingSeconds(SelectThinkTable, gameSpeed);
}

class AIBase {
  public:
    // `rng` is the generator of the seat's random choices; it outlives the mind.
    AIBase(const Table& table, int uid, int aiType, Engine::Random& rng);

    int Uid() const { return _uid; }
    int AIType() const { return _aiType; }

    // The turn seat's decision in its select phase or after a draw.
    ActionSelect SelectDo();
    // A card among the playable ones by the profile's rule; the seat must have one.
    ActionSelect Select();
    ActionSelect SelectQueens() const;
    // The suit to follow after this seat's 8.
    Suit SelectSuit();

    // The playable card with the best score by table `scoreType` (0 or 1; any other adds no card value).
    CardID Select_Basic(int scoreType) const;
    CardID Select_Random();
    Suit SuitSelect_Basic();
    Suit SuitSelect_Random();

    static int ScoreSameSuit(int num) { return num * 6; }
    static int ScoreYakufuda1(CardID card);
    static int ScoreYakufuda2(CardID card);

  private:
    const Table& _table;
    int _uid;
    int _aiType;
    Engine::Random& _rng;
};

}  // namespace Tavirone::Dobon
