#pragma once
// The loop that every trick-taking game runs. A leader opens the trick; each seat in turn plays one card that the
// game's rule allows; when every seat has played, the game's judge names the taker; the taker gathers the cards
// and leads the next trick, until the round's tricks are played. The loop knows seats and cards only: which cards
// a seat may play, who takes a trick (led suit, trumps, special cards) and what a gathered card is worth belong to
// the game, handed in as a predicate and a judge. It stops after every step, so that a game can wait for its
// cards to land, expose a card or ask something of a seat between any two of them.

#include <functional>
#include <span>
#include <vector>

#include "core/cards/card_types.h"

namespace Tavirone::Tricks {

struct Play {
    int Seat = -1;
    CardID Card = CardID::SA;
    bool operator==(const Play&) const = default;
};

// The cards on the table in the order they were played; the first is the lead.
class Trick {
  public:
    const std::vector<Play>& Plays() const { return _plays; }
    bool IsEmpty() const { return _plays.empty(); }
    int Size() const { return static_cast<int>(_plays.size()); }
    int Leader() const { return _plays.empty() ? -1 : _plays.front().Seat; }
    // Suit of the lead; Invalid while the trick is empty.
    Suit LedSuit() const { return _plays.empty() ? Suit::Invalid : SuitOf(_plays.front().Card); }
    // The card the seat played to this trick, or nullptr.
    const CardID* CardOf(int seat) const;
    bool Contains(CardID card) const;
    // This trick with one more card, for a player weighing what a card would do.
    Trick With(int seat, CardID card) const;

    void Add(int seat, CardID card) { _plays.push_back({seat, card}); }
    void Clear() { _plays.clear(); }

  private:
    std::vector<Play> _plays;
};

// A card's strength within its suit; the higher wins.
using PowerFn = std::function<int(CardID)>;
// Names the index in Trick::Plays() of the card that takes the trick; -1 for an empty trick.
using Judge = std::function<int(const Trick&)>;
// Whether a seat holding `hand` may play `card` to `trick`; the card is one of the hand.
using PlayRule = std::function<bool(std::span<const CardID> hand, CardID card, const Trick& trick)>;

// The strongest card of the led suit takes the trick; other suits never do.
int HighestOfLedSuit(const Trick& trick, const PowerFn& power);
// The strongest trump takes the trick; without a trump, the strongest card of the led suit.
int HighestWithTrump(const Trick& trick, Suit trump, const PowerFn& power);
Judge LedSuitJudge(PowerFn power);
Judge TrumpJudge(Suit trump, PowerFn power);

bool HoldsSuit(std::span<const CardID> hand, Suit suit);
bool Holds(std::span<const CardID> hand, CardID card);
// A seat must follow the led suit while it holds one; anything goes on a lead or once it is void.
bool FollowsSuit(std::span<const CardID> hand, CardID card, Suit led);

class TrickLoop {
  public:
    TrickLoop(int seatCount, int tricksPerRound) : _seatCount(seatCount), _tricksPerRound(tricksPerRound) {}

    int SeatCount() const { return _seatCount; }
    int TricksPerRound() const { return _tricksPerRound; }
    int NextSeat(int seat) const { return (seat + 1) % _seatCount; }

    // A new round whose first trick `leader` opens; trick numbers count from 1.
    void BeginRound(int leader);
    // Trick in progress, 1 to TricksPerRound; TricksPerRound + 1 once the round is over.
    int TrickNumber() const { return _trickNumber; }
    bool IsFirstTrick() const { return _trickNumber == 1; }
    const Trick& Current() const { return _trick; }
    Suit LedSuit() const { return _trick.LedSuit(); }
    // The seat to play; -1 while the trick waits for its judge, and before and after the round.
    int TurnSeat() const { return _turnSeat; }
    bool IsTrickComplete() const { return _trick.Size() == _seatCount; }
    bool IsRoundOver() const { return _trickNumber > _tricksPerRound; }
    // Taker of the last judged trick, -1 before the first.
    int Taker() const { return _taker; }

    // Every card of the hand the rule allows, in hand order.
    std::vector<CardID> PlayableCards(std::span<const CardID> hand, const PlayRule& rule) const;
    bool IsPlayable(std::span<const CardID> hand, CardID card, const PlayRule& rule) const;

    // The turn seat plays a card of its hand. Refused (false, nothing changes) when it is not that seat's turn, the
    // card is not in the hand, or the rule does not allow it. The hand stays the game's to update.
    bool Play(int seat, CardID card, std::span<const CardID> hand, const PlayRule& rule);
    // Names the taker of the complete trick; -1 when the trick is not complete.
    int JudgeTrick(const Judge& judge);
    // The judged trick's cards, in seat order, for the taker's pile; the taker then leads. Empty when the trick has
    // not been judged.
    std::vector<Tricks::Play> Gather();

  private:
    int _seatCount;
    int _tricksPerRound;
    int _trickNumber = 0;
    int _turnSeat = -1;
    int _taker = -1;
    bool _judged = false;
    Trick _trick;
};

}  // namespace Tavirone::Tricks
