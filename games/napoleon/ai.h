#pragma once
// The computer's mind for one Napoleon seat.
//
// Bidding: the hand is valued with each suit as trump (special cards, trumps and their count, the Jack of the
// other suit); the best suit's value, against the seat's threshold table, gives the most it will bid. It only ever
// bids the least that outbids the table, and names as adjutant the strongest card it lacks: the almighty, the Jack
// of trumps, then the highest trump. As Napoleon it puts back the three cards it values least.
//
// Play: every playable card gets a score from an ordered list of small named terms, one list for each role
// (Napoleon, adjutant, allied player) when leading and one when following; the highest score is played, the first
// in hand order among equals. The terms read a shared memory of the round (cards played and by whom, leads, shown
// voids, run-down suits) and a forecast of the trick with the card added.
//
// Every seat has a mind, human seats included, so that the computer can take a seat over at any turn. It only reads
// the table; the flow applies what it decides.

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "core/versus/seats.h"
#include "games/napoleon/table.h"

namespace Tavirone::Napoleon {

// Seconds a computer seat thinks over a bid, by game speed 1 to 9; the fallback for any other speed, and the fixed
// wait of the online master. A play takes the table most games use (StandardThinkTable).
inline constexpr ThinkTable CandidateThinkTable{{3.0f, 2.5f, 2.0f, 1.7f, 1.5f, 1.3f, 1.2f, 1.0f, 0.8f}, 0.5f, 0.1f};

// The computer type used when the computer plays for a human seat.
constexpr int AltComType = 0;

// One answer to a bidding question.
struct CandidateSet {
    Suit suit = Suit::Spade;
    int maxnum = 9;  // the most the seat will bid; 9 for none
    Suit adcSuit = Suit::Spade;
    Rank adcRank = Rank::Ace;
    Effect adcEffect = Effect::Almighty;
};

class AICandidate {
  public:
    static constexpr int NoBid = 9;
    // The least hand value that bids 10, 11, ... 20.
    using Thresholds = std::array<int, 11>;

    AICandidate(const Table& table, int uid, int aiType) : _table(table), _uid(uid), _aiType(aiType) {}

    // nullptr for a type that has no table (10 and above): such a seat never bids of its own accord.
    static const Thresholds* ThresholdsFor(int aiType);
    CandidateSet GetCandidateSet() const;
    // Three cards of the Napoleon's hand for the widow: the lowest discard values, the first met among equals.
    Hand SelectDiscardCards() const;
    // The hand's value if `trumpsuit` were trump.
    int GetCardsCandidatePoint(Suit trumpsuit) const;
    static int DiscardValue(CardID card, Suit trump);

  private:
    void AssignAdc(CandidateSet& cs, Suit trumpsuit) const;

    const Table& _table;
    int _uid;
    int _aiType;
};

// One card of the current trick, with the role its player had as the table knew it then.
struct FieldSet {
    CardID card = CardID::Joker;
    int uid = -1;
    Post post = Post::Invalid;
};

// What every computer seat remembers of the round: public knowledge only. The flow tells it each play and each
// gathered trick.
class AIGame {
  public:
    explicit AIGame(const Table& table) : _table(table) {}

    void BeginRound();
    void ResetField();
    // A Joker lead counts for trumps.
    void AddLeadNum(Suit suit);
    // After the play is on the table (and an adjutant card just played marked exposed).
    void AddField(CardID card, int uid);
    void AfterTrick();
    void AddDiscards(std::span<const CardID> cards);
    // AddLeadNum for a lead, then AddField: what the flow calls for every play.
    void RecordPlay(int uid, CardID card, bool isLead);
    // AfterTrick, the gathered cards into the discards and an empty field: what the flow calls for every trick.
    void RecordTrick(std::span<const CardID> cards);

    const std::vector<FieldSet>& Fields() const { return _fields; }
    int Order() const { return static_cast<int>(_fields.size()); }
    bool IsDiscard(CardID id) const;
    bool EnableSameTwo() const;
    bool IsRunDown(Suit suit) const;
    int LeadNum(Suit suit) const;
    bool IsDeadSuit(int uid, Suit suit) const;
    int GetPointCardsNum() const;
    bool IsNapoleonDeal() const;
    bool IsAdcDeal() const;
    // The current trick with `card` added, as the computer forecasts it.
    Judgement JudgeFieldsTempWinner(CardID card, int uid) const;
    // 0 (weakest) to 28 (the almighty).
    int GetCardPowerPoint(CardID card) const;
    int GetCardRPowerPoint(CardID card) const { return 28 - GetCardPowerPoint(card); }

    const Table& GetTable() const { return _table; }

  private:
    const Table& _table;
    std::vector<FieldSet> _fields;
    std::array<int, 4> _leadNum{};
    std::array<bool, 4> _runDown{};
    std::vector<CardID> _discards;
    std::array<std::array<bool, 4>, SeatCount> _deadSuit{};
};

class AIBase {
  public:
    AIBase(const Table& table, const AIGame& memory, int uid, int aiType);

    int Uid() const { return _uid; }
    CandidateSet Candidate() const { return _candidate.GetCandidateSet(); }
    // The seat's answer in its bidding turn: the least bid that outbids the table in its suit, or nullopt to pass.
    std::optional<Declaration> DecideCandidate() const;
    // Its suit and adjutant at the declaration line, whatever its hand is worth.
    Declaration ForceCandidate() const;
    Hand ChangeCards() const { return _candidate.SelectDiscardCards(); }
    // One score for each playable card, in hand order.
    std::vector<int> CreateScoreArray() const;
    CardID Select() const;
    // No card still out of this hand beats `card` within trumps; with `adcflag` the named card counts as held.
    bool IsMostPowerfulInSuit(CardID card, bool adcflag) const;

  private:
    const Table& _table;
    const AIGame& _memory;
    int _uid;
    AICandidate _candidate;
};

}  // namespace Tavirone::Napoleon
