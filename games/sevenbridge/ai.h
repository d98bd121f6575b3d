#pragma once
// The computer's mind for one Seven Bridge seat: in its turn whether to put down a meld, lay cards off or discard,
// and which cards; after another seat's discard whether to claim it, and with which pair. There are three levels.
// The beginner melds and lays off whatever it can, claims whenever it can and throws a random card outside its
// melds. The other two weigh every discard by the hand it leaves, averaged over every card still unseen, and may
// hold their melds back to go out close in one turn; the advanced mind weighs the points left in hand as well,
// avoids throwing a card that fits a table meld, and reads the standing of the match before it aims for a close.
// Each decision runs down a short ordered list of named tactics, and the first that fits decides.
//
// A mind remembers which cards it has seen in this round (its own, every discard and every card laid down) and
// forgets those that go back into the pool with a reshuffle. It only reads the table; the flow applies what it
// decides, one step at a time: the select phase comes round again after every meld and lay-off.

#include <optional>

#include "core/versus/seats.h"
#include "engine/random.h"
#include "games/sevenbridge/table.h"

namespace Tavirone::SevenBridge {

// The computer's think time by the saved game speed, for the turn and the claim alike: 1.0 s at speed 1 down to
// 0.05 s at 9, 0.02 s for any other speed, and 0.02 s on an online master.
inline constexpr ThinkTable PlayThinkTable = StandardThinkTable;
float ThinkSeconds(int gameSpeed, bool isOnlineMaster = false);

enum class AILevel { Beginner = 0, Intermediate = 1, Advanced = 2 };
enum class AIType {
    BeginnerA = 0,
    IntermediateA = 2,
    IntermediateB = 3,
    IntermediateC = 4,
    AdvancedA = 7,
    AdvancedB = 8,
    AdvancedC = 9
};
// The (level, type) pairs a computer profile may name.
bool IsValidProfile(int aiLevel, int aiType);

// The stand-in that plays a human seat whose player is away or out of time.
constexpr int AltComLevel = 0;
constexpr int AltComType = 0;

class AIBase {
  public:
    struct Weights {
        int DiscardDwn = 1;      // the cards left outside melds
        int DiscardDwp = 0;      // the points they are worth
        int DiscardRemain = 1;   // the hand a discard leaves
        int DiscardDiscard = 0;  // the discard itself: better not a card that fits a table meld
        static Weights For(AILevel level);
    };
    static constexpr int WeightCloseMin = 5;  // the other seats' progress
    static constexpr int WeightCloseDwn = 5;  // the own cards still outside melds

    // A level out of range plays as the beginner.
    AIBase(const Table& table, int uid, int aiLevel, int aiType, Engine::Random& rng);

    AILevel Level() const { return _level; }
    AIType Type() const { return _type; }
    const Weights& Weight() const { return _w; }
    int Uid() const { return _uid; }

    // Every card unseen again, and the readiness to aim for a close drawn for the round.
    void BeginRound();
    // A card that became visible (false) or went back into the pool (true).
    void RecordRemain(CardID card, bool isRemain);

    ActionSelect Select();
    // Unable when the seat holds no pair for the discard.
    ActionPongChow PongChow();

    // The parts of a decision, for the tests and the tactics.
    std::optional<Hand> GetMeld() const;
    // The meld a lay-off goes onto and its cards; nullopt when no card fits anywhere.
    std::optional<std::pair<int, Hand>> GetLayoff() const;
    float DiscardValue(const Hand& cards, size_t index, bool isAimClose) const;
    CardID EvaluateDiscard(const Hand& cards, bool isAimClose);
    // The pair to claim with, and whether it is a pong.
    std::pair<bool, int> EvaluatePongChow() const;
    struct CloseApproach {
        bool canGoOut = false;
        int left = 0;  // cards that neither meld nor lay off
    };
    CloseApproach GetCloseApproach() const;
    bool IsAimClose() const;

    float CloseMind() const { return _closeMind; }
    void SetCloseMind(float value) { _closeMind = value; }
    bool IsRemaining(CardID card) const { return card != CardID::Joker && (_remaining & Melds::Bit(card)) != 0; }
    const Hand& MyHand() const { return _table.HandOf(_uid); }
    const Seat& MySeat() const { return _table.Seats[static_cast<size_t>(_uid)]; }
    const Table& TableState() const { return _table; }
    Engine::Random& Rng() { return _rng; }
    // The own hand marked seen: the first step of every turn decision.
    void SeeOwnHand();

  private:
    const Table& _table;
    int _uid;
    AILevel _level;
    AIType _type;
    Weights _w;
    Engine::Random& _rng;
    CardMask _remaining = 0;  // the cards this mind has not seen in this round; never the joker
    float _closeMind = 0;
};

}  // namespace Tavirone::SevenBridge
