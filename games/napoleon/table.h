#pragma once
// The state of one Napoleon game and the steps that change it, one at a time: the deal, each bid or pass, a bid
// forced when everybody passed, the nomination, the widow taken and three cards put back, each play, each trick
// judged and gathered, and the round's points. The scene draws what this holds and plays what its seats decide;
// every move, from a finger, the computer or the network, is a plain value that goes through the same checked
// step, and a step that its input or the moment does not allow is refused without changing anything.

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "core/tricks/trick_loop.h"
#include "games/napoleon/rules.h"

namespace Tavirone::Napoleon {

// Where a seat stands in the bidding: its latest answer. A pass is final for the round's bidding.
enum class CandidateStates : int { None = 0, Done = 1, Pass = 2, End = 3 };

// One bid: the trump it names, the number of picture cards its side will take and the adjutant card.
struct Declaration {
    int Seat = -1;
    Suit CandidateSuit = Suit::Spade;
    int CandidateNum = 0;
    Suit AdcSuit = Suit::Spade;
    Rank AdcRank = Rank::Ace;
    bool operator==(const Declaration&) const = default;
};

struct Seat {
    Hand Cards;          // in the order dealt; the Napoleon's widow cards at the end
    Hand Havings;        // picture cards taken in this round's tricks
    Hand Discards;       // the other cards taken
    int RoundPoint = 0;  // the game total
    std::vector<int> PointProcess;
    int TotalRanking = 0;  // 1 = best, set when the game ends

    CandidateStates CandidateState = CandidateStates::None;
    Suit CandidateSuit = Suit::Spade;
    int CandidateNum = 0;
    Suit AdcSuit = Suit::Spade;
    Rank AdcRank = Rank::Ace;
    Effect AdcEffect = Effect::Invalid;
    bool ForceCandidateFlag = false;
    bool OneCandidate = false;

    bool IsNapoleon = false;
    bool IsAdc = false;  // also set on a Napoleon who named his own card or one of the widow
    bool IsAllied = false;

    Role GetRole() const { return {IsNapoleon, IsAdc}; }
};

// Where the round stands: which step the table waits for.
enum class Phase : int {
    None,            // before the first deal
    Candidate,       // the seat at TurnUid bids or passes
    NoCandidate,     // every seat passed; the rule decides
    ReDeal,          // a new deal of the same round
    ForceCandidate,  // the seat at TurnUid must bid
    DispADC,         // the Napoleon is named; the widow still lies in the middle
    ChangeCards,     // the Napoleon puts three cards back
    Tricks,          // the ten tricks
    RoundEnd         // the round is scored
};

// What a play did besides putting its card on the table.
struct PlayReport {
    bool IsLead = false;
    bool IsExposedAdc = false;  // the adjutant card has just been played
    bool IsTrickComplete = false;
};

class Table {
  public:
    Rules GameRules;

    int Round = 0;
    int FirstCandidatePlayer = 0;
    int TurnUid = -1;
    Phase RoundPhase = Phase::None;

    bool IsExistCandidate = false;
    Suit NowCandidateSuit = Suit::Spade;
    int NowCandidateNum = 0;
    int CandidatePlayerUid = -1;

    int Napoleon = -1;
    int Adc = -1;  // equal to Napoleon when he plays alone
    bool IsExposedAdc = false;
    int DeclaredNum = 0;
    Suit Trump = Suit::Spade;
    Suit AdcSuit = Suit::Spade;
    Rank AdcRank = Rank::Ace;
    CardID AdcCardID = CardID::SA;
    CardID TrumpJackID = CardID::SJ;
    CardID ReverseJackID = CardID::CJ;

    // The widow, in widow order; after the exchange the three cards the Napoleon put back.
    std::vector<CardID> CentralCards;
    bool IsCentralOpen = false;  // the first widow card is turned up to find the seat that must bid
    CardID LeadCard = CardID::Joker;
    int LeadPlayer = -1;
    int TrickWinner = -1;
    WinReason TrickWinReason = WinReason::Invalid;
    int NapoleonTeamGet = 0;
    bool IsNapoleonTeamWin = false;
    Tricks::TrickLoop Tricks{SeatCount, TricksPerRound};

    std::array<Seat, SeatCount> Seats;
    int MyUid = 0;

    // Totals back to 0. `firstCandidatePlayer` is the seat drawn at the start; each round's bidding opens one
    // seat after the last round's.
    void BeginGame(int firstCandidatePlayer, int myUid);
    // The next round, dealt from the 53 uids of `order`: seat 0 gets the last ten, seat 1 the ten before, and so
    // on; the widow the first three. Refused unless the order is a permutation of 0-52, or before a game starts.
    bool BeginRound(std::span<const int> order);
    // A new deal of the same round after nobody bid, opened by the same seat. Refused outside that moment.
    bool ReDeal(std::span<const int> order);

    int GetCandidateMinNum(Suit suit) const;
    // The bid of the seat whose turn it is: a suit, a number from GetCandidateMinNum to 20 and a card of the pack.
    bool Declare(const Declaration& declaration);
    // Refused in a forced bid.
    bool Pass(int seat);
    // Every seat passed: the holder of the card the rule names must bid (its seat), or -1 and the round is dealt
    // again. Under the same-jack rule the first widow card is turned up.
    int ResolveNoCandidate();
    // The widow joins the Napoleon's hand.
    bool TakeWidow();
    // The Napoleon puts three different cards of his hand back as the widow; he then leads the first trick.
    bool ChangeCards(int seat, std::span<const CardID> cards);

    bool IsSelectable(int seat, CardID card) const;
    std::vector<CardID> SelectableCards(int seat) const;
    // The turn seat plays; nullopt, with nothing changed, for a card that is not its to play.
    std::optional<PlayReport> Play(int seat, CardID card);
    // Names the taker of the complete trick and why; -1 until every seat has played.
    int JudgeTrick();
    // The taker gathers the judged trick, picture cards apart, and leads the next.
    bool GatherTrick();
    bool IsRoundOver() const { return Tricks.IsRoundOver(); }
    // After the tenth trick: the side's picture cards, the result and every seat's points; after the last round
    // the places too.
    bool EndRound();

    // The trick being played, 0 to 9.
    int Trick() const { return Tricks.TrickNumber() - 1; }
    // The seat's card in the current trick, or null.
    const CardID* Field(int seat) const { return Tricks.Current().CardOf(seat); }
    // The round now being played is the game's last.
    bool IsGameEnd() const { return Round == GameRules.RoundNum; }
    JudgeContext Judging() const;
    int CountState(CandidateStates state) const;

  private:
    void Deal(std::span<const int> order);
    void InitCandidateState();
    void TurnAroundCandidate();
    // After every answer: the bidding goes on, has a Napoleon, or nobody bid.
    void JudgeCandidate();
    void NominateNapoleon();
};

// The 52 cards and the Joker, each once: a shuffled pack to deal from.
inline bool IsDealOrder(std::span<const int> order) {
    return IsPermutation(order, DeckSize);
}

}  // namespace Tavirone::Napoleon
