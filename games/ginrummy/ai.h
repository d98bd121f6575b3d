#pragma once
// The computer's mind for one Gin Rummy seat: whether to take the upcard, draw from the stock or pass the first
// upcard, and which card to throw. There are four minds in two families. The beginner tosses a coin between the
// upcard and the stock and throws whatever leaves the least dead wood, never the card it has just drawn. The other
// three rate a hand by its dead wood and by how many unseen cards would improve its unmatched cards, and differ in
// their weights; the strongest also looks one draw ahead over every unseen card. Each decision runs down a short
// ordered list of named tactics, and the first that fits decides. Every mind knocks as soon as it may.
//
// A mind remembers the cards it has seen in this hand (its own and every discard) and forgets them at the next
// deal. It only reads the table; the flow applies what it decides.

#include <array>
#include <cstdint>

#include "core/versus/seats.h"
#include "engine/random.h"
#include "games/ginrummy/table.h"

namespace Tavirone::GinRummy {

// The computer's think time by the saved game speed, for the draw and the throw alike: the common table, 1.0 s at
// speed 1 down to 0.05 s at 9, and 0.02 s for any other speed.
inline constexpr ThinkTable PlayThinkTable = StandardThinkTable;
float ThinkSeconds(int gameSpeed);

// The kind of mind a computer profile names.
enum class AIType { Advanced = 0, Intermediate_A = 1, Intermediate_B = 2, Beginner = 3 };
bool IsAIType(int aiType);

struct AIEvaluateResult {
    float score = 0;
    int index = -1;  // in the rated list
};

class AIBase {
  public:
    struct Weights {
        int DrawCardDwp = 0;  // the upcard's dead-wood saving
        int DrawCardEup = 0;  // the upcard's rating gain
        float ThresholdDrawFromDiscard = 0;
        int Discard = 0;
        int Remain = 0;
        int RemainDwp = 0;       // a hand's rating: its dead wood
        int RemainDeadWood = 0;  // and its live improving cards
        bool Prediction = false;
        static Weights For(AIType type);
    };

    AIBase(const Table& table, int uid, AIType type, Engine::Random& rng);

    AIType Type() const { return _type; }
    const Weights& Weight() const { return _w; }
    int Uid() const { return _uid; }

    // Every card unseen again, and no hand rated yet.
    void BeginRound();
    // A card that went to the discard pile where this mind could see it.
    void RecordDiscard(CardID card);

    ActionDrawCard::ActionType DrawCard();
    ActionSelect Select();

    // The parts of a decision, for the tests.
    int GetSelectableActionDrawCard() const;
    bool EvaluateDrawCard(const Hand& cards);
    float EvaluateDrawCardFromDiscard(const Hand& cards);   // the rating gain of taking the upcard
    float EvaluateDrawCardFromDiscard2(const Hand& cards);  // the dead wood it saves, over 100
    AIEvaluateResult EvaluateSelect(const Hand& cards);
    AIEvaluateResult EvaluateSelectWithPrediction(const Hand& cards);
    float EvaluateSelectHand(CardMask cards, CardMask remain) const;
    // How many unseen cards would pair or link the unmatched cards.
    static int EvaluateSelectHandSub1(CardMask dead, CardMask remain);
    // The beginner's throw: what leaves the least dead wood, the last card of the list never.
    static CardID GetMinDeadWoodPointIndex(const Hand& cards);
    AIEvaluateResult Rate(const Hand& cards) {
        return _w.Prediction ? EvaluateSelectWithPrediction(cards) : EvaluateSelect(cards);
    }

    bool IsRemaining(CardID card) const { return (remainingFlag & Melds::Bit(card)) != 0; }
    float CurrentEp() const { return current_ep; }
    const Hand& MyHand() const { return _table.Seats[static_cast<size_t>(_uid)].Cards; }
    const Table& TableState() const { return _table; }
    float CoinToss() { return _rng.Value(); }
    void KeepRating(float score) { current_ep = score; }

  private:
    void SeeOwnHand();

    const Table& _table;
    int _uid;
    AIType _type;
    Weights _w;
    Engine::Random& _rng;
    CardMask remainingFlag = 0;  // the cards this mind has not seen in this hand
    float current_ep = -1;       // the rating of the hand kept with the last discard; -1 before the first
};

}  // namespace Tavirone::GinRummy
