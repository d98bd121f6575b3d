#pragma once
// The state of one Hearts game and the steps that change it, one decision at a time: deal, passes, plays, tricks
// judged and gathered, rounds scored. The scene only draws what this holds and plays what its seats decide; every
// move, from a finger, the computer or the network, goes through the same checked steps, and a step that its input
// does not allow is refused without changing anything.

#include <array>
#include <bitset>
#include <optional>
#include <span>
#include <vector>

#include "core/tricks/trick_loop.h"
#include "games/hearts/rules.h"

namespace Tavirone::Hearts {

// One seat's cards and points. Seat numbers are the playing order; the next seat is the one to the left.
struct Seat {
    Hand Cards;    // in the order dealt (the local hand is sorted by the scene), received cards at the end
    Hand Havings;  // taken in this round's tricks
    Hand ChangeCards;
    bool ChangeFinishFlag = false;
    std::bitset<CardsInDeck> Changed;  // the cards that changed hands in this round's pass
    int Point = 0;                     // this round, <= 0
    int RoundPoint = 0;                // the game total, <= 0
    std::vector<int> PointProcess;

    bool IsChanged(CardID card) const { return Changed.test(static_cast<size_t>(card)); }
};

// What a play did besides putting its card on the table.
struct PlayEffects {
    bool IsHeartBreak = false;  // this heart was the round's first
    bool IsQueenOfSpades = false;
};

// The table and rule state of a game and of its round.
class GameInfo {
  public:
    bool IsChangeCardsAlwaysLeft = false;
    bool IsShootTheMoon = true;
    bool IsFirstLeadClub2 = true;
    int Limit = Rules::DefaultLimit;

    int DealerUid = 0;
    int Round = 0;
    bool IsHeartBreak = false;
    int WinnerUid = -1;
    int GameWinnerUid = -1;
    int ShootTheMoonPlayer = -1;
    Tricks::TrickLoop Tricks{SeatCount, TricksPerRound};

    void SetRules(const Rules& rules);
    Rules GetRules() const;
    bool IsGameEnd() const { return GameWinnerUid >= 0; }
    Suit LeadSuit() const { return Tricks.LedSuit(); }
    int CurrentTrick() const { return Tricks.TrickNumber(); }
    int TurnUid() const { return Tricks.TurnSeat(); }
    bool IsExistCardChange() const { return Hearts::IsExistCardChange(Round, IsChangeCardsAlwaysLeft); }
    int GetPlayerSendTo(int from) const { return Hearts::GetPlayerSendTo(from, Round, IsChangeCardsAlwaysLeft); }
    PlayContext Context() const { return {Tricks.IsFirstTrick(), IsHeartBreak, IsFirstLeadClub2}; }

    void BeginGame();
    // Next round, dealer one seat on.
    void BeginRound();
};

class Table {
  public:
    GameInfo Info;
    std::array<Seat, SeatCount> Seats;
    int MyUid = 0;

    // Totals back to 0; `dealer` is the seat drawn at the start, so the first round's dealer is the next one.
    void BeginGame(int dealer, int myUid);
    // Deals the 52 uids of `order` one at a time from seat 0. Refused unless the order is a permutation of 0-51.
    bool BeginRound(std::span<const int> order);

    // A seat's three cards to pass: distinct cards of its hand, refused otherwise or when the round has no pass.
    bool SetPass(int seat, std::span<const CardID> cards);
    bool IsAllPassed() const;
    // Every seat's three cards to its receiver, all at once; false until every seat has passed.
    bool ExchangePasses();
    void ClearChangedMarks();
    // The holder of the two of clubs, or the seat after the dealer without that rule, leads the first trick.
    void SetFirstLeader();
    int GetFirstLeadPlayerUid() const;

    const CardID* Field(int seat) const { return Info.Tricks.Current().CardOf(seat); }
    bool IsSelectable(int seat, CardID card) const;
    std::vector<CardID> SelectableCards(int seat) const;
    // The turn seat plays; nullopt, with nothing changed, for a card that is not its to play.
    std::optional<PlayEffects> Play(int seat, CardID card);
    bool IsAllPlayerLead() const { return Info.Tricks.IsTrickComplete(); }
    // Names the trick's taker (WinnerUid); -1 until every seat has played.
    int JudgeTrick();
    // The taker gathers the judged trick and its points are counted; it leads the next.
    bool GatherTrick();
    // All thirteen tricks have been taken.
    bool IsRoundOver() const { return Info.Tricks.IsRoundOver(); }
    // The round's points into the totals; the game winner once a total is at or below the limit.
    void EndRound();

  private:
    void ScoreTrick(int taker);
};

}  // namespace Tavirone::Hearts
