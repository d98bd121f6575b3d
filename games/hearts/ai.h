#pragma once
// The computer's mind for one Hearts seat: which three cards to pass and which card to play. It remembers which
// cards are still out, estimates how many of each suit every other seat holds (a seat that fails to follow is
// known to be void), and scores each playable card by ordered lists of small named tactics, one list for each
// place in the trick (leading, in the middle, last). The first tactic that fits a card gives its value; the card
// with the best value is played, the first in hand order among equals. With the moon rule on it may try to take
// every penalty card itself (moon mode), and it watches for an opponent trying the same.
//
// Every seat has a mind, human seats included, so that the computer can take a seat over at any turn. It only reads
// the table; the flow applies what it decides.

#include <array>
#include <vector>

#include "core/tricks/card_memory.h"
#include "games/hearts/table.h"

namespace Tavirone::Hearts {

class AIBase {
  public:
    // Set by the computer profile's aiType.
    struct Params {
        int TypeChangeCards = 0;             // 0: first weight set of the pass, 1: second
        int TypeChangeSpades = 0;            // 0: queen-aware, 1: keep spades
        int TypeShootTheMoon = 0;            // 1: never tries the moon
        float ThresholdRemainJudge = 4.0f;   // a side-suit lead while the queen is out needs at least this many
        float ThresholdRemainJudge2 = 3.0f;  // otherwise more than this many
        bool TypeLowcardChallenge = true;
        static Params ForType(int aiType);
    };

    AIBase(const Table& table, int uid, int aiType);

    int Uid() const { return _uid; }
    const Params& Parameters() const { return _params; }

    // Memory back to a full pack at every round start.
    void BeginRound();
    // The final hand (after the pass) leaves the memory; first estimates.
    void FirstSetAIContext();
    // Seat `uid` played `card`; the flow has already set the led suit.
    void SetAIContext(int uid, CardID card);

    void JudgeShootTheMoonModeBeforeChange();
    void JudgeShootTheMoonModeAfterChange();
    void JudgeStmOtherPlayerHasPenaltyCard();

    // Three distinct cards of the hand to pass.
    Hand ChangeCards();
    // A playable card of the hand; the seat must have one.
    CardID Select();

    // For tests and the tactics: what the mind believes.
    bool IsStmMode() const { return _stmMode; }
    int StmAlertLevel() const { return _stmAlertLevel; }
    int StmAlertPlayer() const { return _stmAlertPlayer; }
    // The other seats in playing order from this one: expected suits ExpectedAt(0 to 2, suit).
    const Tricks::CardMemory& Memory() const { return _memory; }
    bool IsRemaining(CardID card) const { return _memory.IsOut(card); }
    int RemainingSuitNum(Suit suit) const { return _memory.OutCount(suit); }
    // The value of keeping `kept` after passing, with the seat's whole hand as the one passed from.
    float EvaluateKeptHand(const Hand& kept);
    // The value of playing `card` now (after the decision's snapshot); between 0 and 1.
    float EvaluateCard(CardID card);
    // The value the seat's first fitting tactic gives the card, before the rest of the hand is counted in.
    float TacticValue(CardID card);
    void SetStmModeForTest(bool on) { _stmMode = on; }

    struct Snapshot;
    struct Candidate;

  private:
    friend struct Snapshot;
    void SetHandSummary(const Hand& hand);
    void SetStmAlertLevel();
    void TakeSnapshot();
    bool StmConditions(const Hand& hand, bool afterChange) const;
    Hand MoonPass(const Hand& hand) const;
    Hand BestKeptHandPass(const Hand& hand);
    float KeptHandValue(const Hand& kept) const;

    const Table& _table;
    int _uid;
    Params _params;

    bool _hasSQ = false, _hasSK = false, _hasSA = false;
    int _spadeNum = 0;
    int _underSJNum = 0;

    std::vector<CardID> _selectableCards;
    int _order = 0;
    bool _fieldSQ = false;
    int _fieldHeartNum = 0;
    bool _remainSQ = true;
    int _tempWinnerUid = -1;

    Tricks::CardMemory _memory;

    bool _stmMode = false;
    int _stmAlertLevel = 0;
    int _stmAlertPlayer = -1;
};

}  // namespace Tavirone::Hearts
