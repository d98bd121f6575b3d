#pragma once
// Dobon: four or five seats, one 52-card pack without jokers, five cards each. The rest is the draw pile, and its
// top card is turned up to start the discard pile. In turn each seat plays one card that matches the suit to
// follow or the top card's rank, or any 8, or passes and draws one; a drawn card that could be played may go down
// at once. A 2 makes the next seat play a 2 or draw two cards for every 2 in the run; an Ace skips the next seat;
// a Jack turns the direction of play round; an 8 names the suit to follow. A seat left with one card declares it
// or draws one as a penalty. The first seat to empty its hand wins the round, by its last card or by calling
// Dobon: at the start of its turn, a hand of two or more cards whose numbers (Ace 1 to King 13) add up to the top
// card's number goes down whole. Every other seat pays the winner the points of the cards it still holds (Ace, 2,
// 8 and Jack 20; 10, Queen and King 10; the rest their number). After the chosen number of rounds the best total
// wins.
//
// Where this table departs from the usual rules: only the seat whose turn is beginning may call Dobon, never out
// of turn on another seat's card, never with one card and never against a pending draw-two, but also on the first
// card of a round and on its own last discard; there is no return call. The seat whose card was called on pays
// no more than any other loser, and a call scores like going out. The first card of a round and a winning last
// card have no effect. A draw pile shorter than the cards due gives none at all and the draw-two lapses. At a
// turn's end a draw pile of nine or fewer cards takes the shuffled discards, all but the top one, on top of what
// it still holds. A tie for the game goes to the lowest seat, so the local player, at seat 0, wins every tie it is
// part of. All queens of a hand may go down together only under a rule switch that every game turns off.

#include <array>
#include <span>
#include <vector>

#include "core/cards/card_types.h"

namespace Tavirone::Dobon {

using Hand = std::vector<CardID>;

constexpr int DealCardNum = 5;
constexpr int MinPlayerNum = 4;
constexpr int MaxPlayerNum = 5;
constexpr Rank RankDrawTwo = Rank::R2;
constexpr Rank RankSkip = Rank::Ace;
constexpr Rank RankReverse = Rank::Jack;
constexpr Rank RankNameSuit = Rank::R8;
// At a turn's end a draw pile of this many cards or fewer is refilled from the discards.
constexpr int RecycleThreshold = 9;
// Each card of a draw-two run makes the seat that cannot answer it draw this many.
constexpr int DrawsPerTwo = 2;

// The settings' choices, in button order.
constexpr std::array<int, 2> PlayerNumList = {4, 5};
constexpr std::array<int, 4> RoundList = {3, 5, 7, 10};
constexpr int PlayerNumDefault = 4;
constexpr int RoundNumDefault = 3;

// Ace 1, 2 to 10 their number, Jack 11, Queen 12, King 13.
constexpr int RealNumber(CardID card) {
    return static_cast<int>(RankOf(card)) + 1;
}

// What a decision reads of the table: the discard pile's top card, the suit to follow (the top card's, or the
// suit named after an 8) and the number of 2s played in a row and not yet paid.
struct Lead {
    CardID Top = CardID::Joker;
    Suit LeadSuit = Suit::Invalid;
    int TwoSequence = 0;

    bool IsTwoPending() const { return TwoSequence > 0; }
};

// A card that may go on the discard pile: against a pending draw-two only a 2; otherwise the suit to follow, the
// top card's rank, or an 8 (or a joker, which this pack never holds).
bool IsSelectable(CardID card, const Lead& lead);
// The same test for a card just drawn by a pass, which is never playable against a draw-two.
bool CheckSelectableDrawCard(CardID card, const Lead& lead);
// Two or more cards whose numbers add up to the top card's, with no draw-two pending. It reads the hand only:
// which cards may be played stays as IsSelectable says.
bool IsDobonable(std::span<const CardID> hand, const Lead& lead);
// With the all-queens rule on: more than one queen, a queen of the suit to follow or a queen on top, and no
// draw-two pending.
bool IsMultiQueens(std::span<const CardID> hand, const Lead& lead, bool isAllowMultiQueen);
// The cards a pass draws: two for every pending 2, else one.
constexpr int DrawCountFor(int twoSequence) {
    return twoSequence >= 1 ? DrawsPerTwo * twoSequence : 1;
}

// The points a card left in a hand costs at the round's end.
int CardPoint(CardID card);
int HandPoint(std::span<const CardID> hand);

// Each seat's points for the round won by `winnerUid`: every other seat loses what its hand holds, and the winner
// gains the sum, so that a round adds up to 0.
std::vector<int> CalculatePoint(std::span<const Hand> hands, int winnerUid);
// The seat with the highest total; the lowest seat among equals; -1 for no seats.
int GetGameWinnerUid(std::span<const int> totals);

// Experience and coins for a finished game: twice the rounds and a coin for the winner, the rounds alone else.
struct Reward {
    int Exp = 0;
    int Coin = 0;
};
Reward RewardFor(bool isWinner, int roundNum);

}  // namespace Tavirone::Dobon
