#pragma once
// The computer's mind for one Fifty-one seat. It collects the suit of which its hand holds most cards (the joker
// counts for every suit): it takes the field's best card of that suit, or the joker, for its weakest card that
// does not fit. Its turn is an ordered list of small tactics, the first that fits decides:
//
//   1. change all when the field's best suit is another one and beats the hand's in both count and total;
//   2. when the field holds nothing of the hand's suit: keep a hand of one suit (pass, in any lap), else release;
//      after a release, take the first field card;
//   3. from the second lap on, keep a hand of one suit whose weakest card outscores the field's best of its suit;
//   4. else change the weakest card that does not fit (the weakest of all when every card fits) for that best card.
//
// Best suits are chosen by count, then total, then in the order spades, hearts, diamonds, clubs; among cards of
// equal score the first in hand or field order is taken. The mind reads only its own hand, the field, its own
// release and passes and the laps of the round. Its declaration stops at 51 and calls from the threshold of the
// profile's aiType, or at any score once it has passed twice in the round:
//
//   aiType      1   2   3   4   other
//   threshold  50  45  35  20   40
//
// It only reads the table; the seat applies what it decides.

#include <array>

#include "core/versus/seats.h"
#include "games/fiftyone/table.h"

namespace Tavirone::Fiftyone {

// How long the computer waits before its choice, by the saved game speed 1 (slow) to 9; any other speed takes
// the fallback. The declaration waits the same whatever the speed.
inline constexpr ThinkTable SelectThinkTable{{1.5f, 1.3f, 0.9f, 0.7f, 0.5f, 0.3f, 0.2f, 0.1f, 0.05f}, 0.02f};
constexpr float DeclareThinkSeconds = 0.2f;

// The calling threshold of a profile's aiType.
int CallThreshold(int aiType);

// The best suit of some cards: the most cards counting for it, then the highest total of them.
struct MaxNumSuit {
    Suit suit = Suit::Invalid;
    int num = -1;
    int score = -1;
};

class AIBase {
  public:
    AIBase(const Table& table, int uid, int aiType);

    int Uid() const { return _uid; }
    int AIType() const { return _aiType; }
    const Hand& MyHand() const { return _table.HandOf(_uid); }
    const Table& TableState() const { return _table; }

    // The turn seat's choice.
    ActionSelect Select1() const;
    // After an exchange: stop, call or play on.
    DeclareAnswer Select2() const;

    // Cards of `cards` that count for `suit`, and their total.
    static int GetCardNum(const Hand& cards, Suit suit);
    static int GetScore(const Hand& cards, Suit suit);
    static MaxNumSuit GetMaxNumSuit(const Hand& cards);
    // The field card with the highest score among those that count for `suit`; -1 for none.
    static int GetFieldIndexMaxScore(const Hand& field, Suit suit);
    // The hand card with the lowest score among those that do not count for `suit`, or of the whole hand when
    // every card counts.
    static int GetIndexLowScore(const Hand& hand, Suit suit);

  private:
    const Table& _table;
    int _uid;
    int _aiType;
};

}  // namespace Tavirone::Fiftyone
