#pragma once
// The state of one Spades game and the steps that change it, one decision at a time: the deal, each seat's bid (with
// its double-nil declaration), the plays, tricks judged and gathered, rounds scored. The scene only draws what this
// holds and plays what its seats decide; every move, from a finger or the computer, goes through the same checked
// steps, and a step that its input does not allow is refused without changing anything.

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "core/tricks/trick_loop.h"
#include "games/spades/rules.h"

namespace Tavirone::Spades {

// One seat's cards and bid. Seat numbers are the playing order; the next seat is the one to the left.
struct Seat {
    Hand Cards;    // in the order dealt, until the scene sorts the human's hand
    Hand Havings;  // the tricks taken this round, sorted by suit and power
    int Bid = -1;  // -1 until the seat has bid; 0 for nil and double nil
    bool IsDoubleNil = false;
    int Made = 0;         // tricks taken this round
    int SingleScore = 0;  // this seat's line of the last scored round

    bool HasBid() const { return Bid >= 0; }
};

// One partnership: seats `Member[0]` and `Member[1]` (0 and 2, or 1 and 3).
struct TeamInfo {
    std::array<int, 2> Member{};
    int TotalScore = 0;
    int TotalBag = 0;  // carried between rounds, 0 to 9
    int Bid = 0;       // both members' bids together
    int Made = 0;      // tricks of the members who bid 1 or more
    int Score = 0;     // the last scored round: contract, nils and bag penalty
    int Bag = 0;
    int BagBurst = 0;
    std::vector<int> ScoreProcess;  // TotalScore after each round
    std::vector<int> BagProcess;    // TotalBag after each round

    void BeginGame();
    void BeginRound();
    void SetBid(std::span<const Seat, SeatCount> seats);
    void SetMade(std::span<const Seat, SeatCount> seats);
    // Scores the round into the totals and writes each member's SingleScore.
    void CalculateScore(std::span<Seat, SeatCount> seats);
    // Either member bid nil or double nil: the sheet shows the partnership member by member.
    bool HasNilMember(std::span<const Seat, SeatCount> seats) const;
};

enum class RoundPhase { BeforeDeal, Bidding, Playing, RoundOver };

// The round in play.
class GameInfo {
  public:
    int DealerUid = 0;
    int Round = 0;
    bool IsSpadeBreak = false;
    int WinnerUid = -1;       // taker of the last trick
    int GameWinnerTeam = -1;  // set at every round's scoring; the winner once the game is over
    RoundPhase Phase = RoundPhase::BeforeDeal;
    int BidTurnUid = -1;  // the seat to bid; -1 outside the bidding
    Tricks::TrickLoop Tricks{SeatCount, TricksPerRound};

    bool IsGameEnd() const { return GameWinnerTeam >= 0; }
    Suit LeadSuit() const { return Tricks.LedSuit(); }
    int CurrentTrick() const { return Tricks.TrickNumber(); }
    // The seat to act: the bidder during the bidding, the seat to play during the tricks; -1 between.
    int TurnUid() const { return Phase == RoundPhase::Bidding ? BidTurnUid : Tricks.TurnSeat(); }
    // The seat after the dealer bids first and leads the first trick.
    int FirstTurnUid() const { return Tricks.NextSeat(DealerUid); }
};

// What a bid did, for the sounds and the seat windows.
struct BidEffects {
    bool IsNil = false;      // nil or double nil
    bool IsLastBid = false;  // the fourth bid: the tricks begin
};

// What a play did besides putting its card on the table.
struct PlayEffects {
    bool IsSpadeBreak = false;  // this spade was the round's first
};

class Table {
  public:
    static constexpr int MyUid = 0;  // the human always holds seat 0, in partnership 0
    static constexpr int MyTeamIndex = TeamOf(MyUid);

    GameInfo Info;
    std::array<Seat, SeatCount> Seats;
    std::array<TeamInfo, TeamCount> Teams;

    // Totals back to 0; `drawnDealer` is the seat drawn at random, so the first round's dealer is the next one.
    void BeginGame(int drawnDealer);
    // Deals the 52 uids of `order` one at a time from seat 0; the dealer moves one seat on and bidding begins.
    // Refused unless the order is a permutation of 0-51, or while a round is in play.
    bool BeginRound(std::span<const int> order);

    // The bid of the seat to bid: nil (0) or 1 to 13; a double nil bids 0. Refused for any other seat or value.
    std::optional<BidEffects> SetBid(int seat, int bid, bool isDoubleNil);
    // How many seats have bid this round.
    int BidCount() const;

    // Sorts a hand by suit and power, as the human's is shown.
    void SortHand(int seat);

    const CardID* Field(int seat) const { return Info.Tricks.Current().CardOf(seat); }
    bool IsSelectable(int seat, CardID card) const;
    std::vector<CardID> SelectableCards(int seat) const;
    // The turn seat plays; nullopt, with nothing changed, for a card that is not its to play.
    std::optional<PlayEffects> Play(int seat, CardID card);
    bool IsAllPlayerLead() const { return Info.Tricks.IsTrickComplete(); }
    // Names the trick's taker (WinnerUid) and counts its trick; -1 until every seat has played.
    int JudgeTrick();
    // The taker gathers the judged trick onto its pile and leads the next.
    bool GatherTrick();
    bool IsRoundOver() const { return Info.Phase == RoundPhase::Playing && Info.Tricks.IsRoundOver(); }
    // Both partnerships scored, then the game's winner, if any. Refused until the thirteenth trick is gathered.
    bool EndRound();

  private:
    std::span<const Seat, SeatCount> SeatsView() const { return Seats; }
    bool _trickJudged = false;  // the complete trick's taker is named and its trick counted
};

}  // namespace Tavirone::Spades
