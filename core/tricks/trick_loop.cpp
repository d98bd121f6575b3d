/*
 * Runs the tricks of a round: whose turn it is, which cards may be played, who takes the trick and
 * who leads next. BeginRound sets the leader, Play adds cards until the trick is complete,
 * JudgeTrick finds the taker and Gather clears the table for the next trick. The game supplies the
 * play rule and the judge, and the helpers here build the usual ones.
 */
#include "core/tricks/trick_loop.h"

#include <algorithm>

namespace Tavirone::Tricks {

const CardID* Trick::CardOf(int seat) const {
    for (const Play& p : _plays)
        if (p.Seat == seat) return &p.Card;
    return nullptr;
}

bool Trick::Contains(CardID card) const {
    return std::any_of(_plays.begin(), _plays.end(), [card](const Play& p) { return p.Card == card; });
}

// Works on a copy, so a play can be tried out without touching the real trick.
Trick Trick::With(int seat, CardID card) const {
    Trick t = *this;
    t.Add(seat, card);
    return t;
}

namespace {

// The strongest card of `suit` in the trick, by index; -1 when none is of that suit.
int StrongestOf(const Trick& trick, Suit suit, const PowerFn& power) {
    int best = -1;
    int bestPower = 0;
    const auto& plays = trick.Plays();
    for (int i = 0; i < static_cast<int>(plays.size()); ++i) {
        if (SuitOf(plays[i].Card) != suit) continue;
        const int p = power(plays[i].Card);
        // The first card of the suit is taken whatever its power, even 0; on equal power the
        // earlier play stays ahead.
        if (best < 0 || p > bestPower) {
            best = i;
            bestPower = p;
        }
    }
    return best;
}

}  // namespace

int HighestOfLedSuit(const Trick& trick, const PowerFn& power) {
    return StrongestOf(trick, trick.LedSuit(), power);
}

// Any trump beats every card of the led suit; with no trump in the trick, the led suit decides.
int HighestWithTrump(const Trick& trick, Suit trump, const PowerFn& power) {
    const int t = StrongestOf(trick, trump, power);
    return t >= 0 ? t : HighestOfLedSuit(trick, power);
}

// The judge keeps its own copy of the power function, so it may outlive the caller's.
Judge LedSuitJudge(PowerFn power) {
    return [power = std::move(power)](const Trick& t) { return HighestOfLedSuit(t, power); };
}

Judge TrumpJudge(Suit trump, PowerFn power) {
    return [trump, power = std::move(power)](const Trick& t) { return HighestWithTrump(t, trump, power); };
}

bool HoldsSuit(std::span<const CardID> hand, Suit suit) {
    return std::any_of(hand.begin(), hand.end(), [suit](CardID c) { return SuitOf(c) == suit; });
}

bool Holds(std::span<const CardID> hand, CardID card) {
    return std::find(hand.begin(), hand.end(), card) != hand.end();
}

// A card off the led suit passes only when the hand has none of that suit; with no suit led, any
// card passes.
bool FollowsSuit(std::span<const CardID> hand, CardID card, Suit led) {
    return led == Suit::Invalid || SuitOf(card) == led || !HoldsSuit(hand, led);
}

void TrickLoop::BeginRound(int leader) {
    _trickNumber = 1;
    _turnSeat = leader;
    _taker = -1;
    _judged = false;
    _trick.Clear();
}

std::vector<CardID> TrickLoop::PlayableCards(std::span<const CardID> hand, const PlayRule& rule) const {
    std::vector<CardID> out;
    for (CardID c : hand)
        if (rule(hand, c, _trick)) out.push_back(c);
    return out;
}

bool TrickLoop::IsPlayable(std::span<const CardID> hand, CardID card, const PlayRule& rule) const {
    return Holds(hand, card) && rule(hand, card, _trick);
}

// A refused play changes nothing. The hand is only read, so the caller must take the played card
// out of it.
bool TrickLoop::Play(int seat, CardID card, std::span<const CardID> hand, const PlayRule& rule) {
    if (IsRoundOver() || _turnSeat < 0 || seat != _turnSeat || !IsPlayable(hand, card, rule)) return false;
    _trick.Add(seat, card);
    // With the trick complete no seat has the turn, so Play refuses every card until Gather names
    // the next leader.
    _turnSeat = IsTrickComplete() ? -1 : NextSeat(seat);
    return true;
}

int TrickLoop::JudgeTrick(const Judge& judge) {
    if (!IsTrickComplete()) return -1;
    const int index = judge(_trick);
    // A judge that finds no winner leaves the trick unjudged, and Gather then returns nothing.
    if (index < 0 || index >= _trick.Size()) return -1;
    _taker = _trick.Plays()[index].Seat;
    _judged = true;
    return _taker;
}

std::vector<Tricks::Play> TrickLoop::Gather() {
    if (!_judged) return {};
    std::vector<Tricks::Play> cards = _trick.Plays();
    // Sorts the returned copy by seat, so the order of play is lost to the caller.
    std::stable_sort(cards.begin(), cards.end(),
                     [](const Tricks::Play& a, const Tricks::Play& b) { return a.Seat < b.Seat; });
    _trick.Clear();
    _judged = false;
    ++_trickNumber;
    // The taker leads the next trick; after the last one no seat has the turn.
    _turnSeat = IsRoundOver() ? -1 : _taker;
    return cards;
}

}  // namespace Tavirone::Tricks
