#pragma once
// The computer's mind for one Spades seat: whether to declare double nil (before it has seen its cards), what to
// bid, and which card to play. It remembers the cards still out and how many of each suit it expects every other
// seat to hold, and what each seat bid and has taken. Bidding counts sure tricks in spades, honours in the side
// suits and ruffs, and weighs the danger of a nil by the honours held; double nil is a gamble on the bids before it
// when the other partnership is close to winning. In play every legal card gets a value between 0 and 1, a weighted
// average of seven terms whose weights come from ordered lists of small named tactics, one list for each place in the
// trick; the first tactic that fits a card weighs it, and the best card is played, the first in hand order among
// equals. The tactics read whose nil is alive, whether the round's contest is settled, and who is winning the trick.
//
// Every seat has a mind, the human's too, so that it is told what happens like the others. It only reads the table;
// the flow applies what it decides.

#include <array>
#include <optional>
#include <span>

#include "core/tricks/card_memory.h"
#include "core/versus/seats.h"
#include "games/spades/table.h"

namespace Tavirone::Spades {

// Think times by the game speed: bidding has a slower table of its own, card play the one most games use, and the
// double-nil decision takes no time at all.
inline constexpr ThinkTable BidThinkTable{{1.0f, 1.0f, 1.0f, 1.0f, 0.7f, 0.7f, 0.7f, 0.4f, 0.4f}, 0.4f};
inline constexpr const ThinkTable& PlayThinkTable = StandardThinkTable;

// Tricks are estimated in twentieths, the finest step of the estimate's parts, so that 3.0 stays exactly 3.
constexpr int TrickUnits = 20;

// The bidding estimate of one hand; counts by suit are taken afresh at every call.
class AIComponentBid {
  public:
    // Sure tricks in spades, side-suit honours and ruffs, in twentieths of a trick.
    int SelectBid(std::span<const CardID> hand) const;
    int GetSpadeBid(std::span<const CardID> hand) const;
    int GetOthersBid(std::span<const CardID> hand) const;
    int GetRuffBid(std::span<const CardID> hand, int spadeBid) const;
    // How dangerous a nil is: honours and long spades add points; 100 or more is hopeless.
    int GetNilDanger(std::span<const CardID> hand) const;
    // How safe a nil is, from 0 (hopeless) to 1 (no danger found).
    float GetNilPoint(std::span<const CardID> hand) const;
};

// The computer types: how readily a seat declares double nil and bids nil, and how many cards of a suit it expects
// each other seat to hold before it counts on the suit being followed.
struct ComType {
    int DnType = 0;
    int NilType = 0;
    float ThresholdHavingSuit = 0;
    // Types 0 to 11; any other leaves every value at 0.
    static ComType ForType(int aiType);
};

enum class BattleMode { Set = 0, Bag = 1 };

class AIBase {
  public:
    // What the mind knows of another seat.
    struct OtherPlayerInfo {
        int uid = -1;
        int bid = 0;  // 0 until the seat has bid, and for nil
        bool isDoubleNil = false;
        int made = 0;
        bool isNilMode = false;  // bid 0 and no trick taken yet, as of the last choice
    };

    AIBase(const Table& table, int uid);

    int Uid() const { return _uid; }

    // Partner and opponents for this game.
    void BeginGame();
    void BeginRound();
    // After the deal: the own hand leaves the cards out.
    void FirstSetAIContext();
    void SetAIContextBid(int uid, int bid, bool isDoubleNil);
    // Seat `uid` played `card`; the flow has already set the led suit.
    void SetAIContext(int uid, CardID card);
    // Seat `uid` took a trick and has `made` now.
    void SetAIContext2(int uid, int made);

    // The records in the order partner, opponent 1 (the next seat), opponent 2 (the seat before).
    const std::array<OtherPlayerInfo, 3>& Others() const { return _others; }
    const OtherPlayerInfo& Partner() const { return _others[0]; }
    const OtherPlayerInfo& Opponent1() const { return _others[1]; }
    const OtherPlayerInfo& Opponent2() const { return _others[2]; }
    const OtherPlayerInfo* GetOtherPlayerInfo(int uid) const;
    const Tricks::CardMemory& Memory() const { return _memory; }
    // Expected cards of `suit` held by another seat; -1 once it is known void.
    float HavingSuitNum(const OtherPlayerInfo& other, Suit suit) const { return _memory.Expected(other.uid, suit); }

    // The hand's spades that no card still out or on the table can beat; 0 while the ace of spades is out, and 0
    // once no spade is out at all.
    int GetCertainlyWinCardNum(std::span<const CardID> cards) const;
    // The seat whose card takes the table's trick with `seat` adding `card` (no card: as it stands); -1 while no card
    // is sure to take it (a side-suit card led, or nothing on the table).
    int GetWinnerCardIndex(int seat = -1, std::optional<CardID> card = std::nullopt) const;
    // Whether `card`, winning the trick so far, is expected to hold against `enemy`: 1 or 0.
    float GetWinExpected(CardID card, const OtherPlayerInfo& enemy) const;
    bool IsRunOutSuitPartner(Suit suit) const;
    bool IsRunOutSuitOpponent(Suit suit) const;
    float GetSuitNumPerPlayer(Suit suit) const;
    bool IsExistStrongSameSuit(CardID card) const { return _memory.IsHigherOut(card); }
    bool IsExistWeakSameSuit(CardID card) const { return _memory.IsLowerOut(card); }

    // The situation of the trick and the round, as of the last choice.
    int Order() const { return _order; }
    BattleMode GetBattleMode() const { return _battleMode; }
    bool IsSetFixed() const { return _isSetFixed; }
    int LackMade() const { return _lackMade; }
    int CertainlyWinCardNum() const { return _certainlyWinCardNum; }
    int InterimWinnerUid() const { return _interimWinnerUid; }
    bool IsNilBlockMode() const { return _nilBlockMode; }
    int HavingSpadeNum() const { return _havingSpadeNum; }
    // The round's contest is decided: the contract is made, or cannot be helped by more tricks.
    bool IsSettled() const;
    // Works out the situation for the seat's choice of a card.
    void ReadSituation();

  protected:
    OtherPlayerInfo* FindOther(int uid);
    const Seat& Own() const { return _table.Seats[_uid]; }
    const TeamInfo& MyTeam() const { return _table.Teams[TeamOf(_uid)]; }
    const TeamInfo& OpTeam() const { return _table.Teams[1 - TeamOf(_uid)]; }

    const Table& _table;
    int _uid;
    int _order = 0;
    Tricks::CardMemory _memory;
    std::array<OtherPlayerInfo, 3> _others{};

    BattleMode _battleMode = BattleMode::Set;
    bool _isSetFixed = false;
    int _lackMade = 0;
    int _certainlyWinCardNum = 0;
    int _interimWinnerUid = -1;
    int _havingSpadeNum = 0;
    bool _nilBlockMode = false;
};

class AIAdvanced : public AIBase {
  public:
    AIAdvanced(const Table& table, int uid, int aiType);

    const ComType& Type() const { return _type; }
    int AlertLevel() const { return _alertLevel; }

    // Before the seat has seen its cards: counts the bids made so far and how close the other partnership is.
    bool SelectDoubleNil();
    // Nil (0) or a number of tricks, at least 1; after SelectDoubleNil of the same turn.
    int SelectBid();
    // The card to play: the best value among the playable cards, the first in hand order among equals.
    CardID Select();
    // The value of playing `card` now, between 0 and 1, after ReadSituation.
    float GetEvaluatedValue(CardID card) const;

    const AIComponentBid& BidEstimate() const { return _aiCmpBid; }

  private:
    int WorkOutAlertLevel() const;

    AIComponentBid _aiCmpBid;
    ComType _type;
    int _alertLevel = 3;
};

}  // namespace Tavirone::Spades
