#pragma once
// Fifty-one: three to five seats, one 52-card pack and a joker. Each seat holds five cards, five more lie face up
// as the field and the rest are the face-down pool. On its turn a seat changes one hand card for one field card,
// changes its whole hand for the whole field, releases the field (it goes to the discard pile, five new cards
// come from the pool and the seat chooses again) or passes. The aim is five cards of one suit worth as much as
// possible: an Ace or the joker 11, a picture card 10, the others their number, the joker standing in for any
// suit. When an exchange leaves the hand of one suit the seat may declare: a stop at exactly 51, a call below it.
// The declaration ends the round at once. A call wins when no other seat scores as much; a stop always wins.
// After the chosen number of rounds the best total wins.
//
// Where this table departs from the usual rules: a declaration is offered only straight after an exchange, never
// on a dealt hand or one kept by passing, and nobody gets a last turn after it. One release a turn, and no pass
// after it; the human may not pass in the first lap of a round, a computer seat may. A one-suit total of 52 (the
// joker with an Ace and three ten-point cards) counts as 51. Every seat scores its one-suit hand (a mixed hand
// scores 0), the round's winner 5 more, a stop 10 more; a beaten or tied call costs 51. Among seats tied on their
// hand, the joker's holder takes the bottom place of the group. A tie for the game goes to the lowest seat, so
// the local player, at seat 0, wins every tie it is part of. When the pool is down to six cards at a turn's end,
// every discard but the top one is shuffled back on top of it.

#include <array>
#include <span>
#include <vector>

#include "core/cards/card_types.h"

namespace Tavirone::Fiftyone {

using Hand = std::vector<CardID>;

constexpr int HandCardNum = 5;
constexpr int FieldCardNum = 5;
constexpr int DeckCardNum = CardsInDeck + 1;  // with the joker
constexpr int MinPlayerNum = 3;
constexpr int MaxPlayerNum = 5;
constexpr int TopScore = 51;
// At a turn's end a pool of this many cards or fewer takes the discards back.
constexpr int RecycleThreshold = 6;

constexpr int PointWinner = 5;
constexpr int Point51 = 10;
constexpr int PointCallFail = -51;

// The settings' choices, in button order.
constexpr std::array<int, 3> PlayerNumList = {3, 4, 5};
constexpr std::array<int, 4> RoundList = {3, 5, 7, 10};
constexpr int PlayerNumDefault = 4;
constexpr int RoundNumDefault = 5;

// Ace and joker 11, Jack, Queen and King 10, the others their number.
int CardScore(CardID card);
// Every card of one suit, the joker counting as any; the suit is the first card's that is not the joker.
bool IsSameSuit(std::span<const CardID> cards);
// The cards' total, 52 counted as 51.
int GetScore(std::span<const CardID> cards);
// A hand's value at the round's end: its total when it is of one suit, else 0.
int HandValue(std::span<const CardID> hand);
bool HoldsJoker(std::span<const CardID> hand);

// One seat's part in a judged round.
struct Judgement {
    int Score = 0;    // HandValue
    int Ranking = 0;  // 1 best; tied seats share a place, except the joker's holder
    int PointTemp = 0;
};

// The round ended by `declarerUid`'s declaration: the declarer is first, or last when its call was matched;
// the others by their scores; then the points.
std::vector<Judgement> JudgeAfterRound(std::span<const Hand> hands, int declarerUid);

}  // namespace Tavirone::Fiftyone
