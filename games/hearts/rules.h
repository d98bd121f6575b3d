#pragma once
// Hearts: four seats, one 52-card pack, thirteen cards each, thirteen tricks a round, no trumps. Before the play
// each seat passes three cards: to the left, the right, across, then no pass, in turn (or to the left in every
// round with the always-left rule). The highest card of the led suit takes a trick. Every heart a seat takes counts
// -1 and the queen of spades -13; points are negative, so a total nearer 0 is better. A seat that takes all 26
// penalty points "shoots the moon" (with that rule on): it scores 0 and the other three -26 each. The game ends
// after the first round that brings some total to the limit or below, and the best total wins.
//
// Where this table departs from the usual rules: the queen of spades does not break hearts, only a heart does; a
// follower may discard a heart on the first trick only when it holds nothing but penalty cards; the queen of spades
// may follow a spade lead on the first trick only when it is the seat's one spade; without the two-of-clubs rule
// the seat after the dealer leads the first trick with any card that carries no penalty. A tie for the best total
// is the local player's win when the local player is among the best.

#include <array>
#include <span>
#include <vector>

#include "core/cards/card_types.h"
#include "core/tricks/trick_cards.h"
#include "core/tricks/trick_loop.h"

namespace Tavirone::Hearts {

constexpr int SeatCount = 4;
constexpr int HandSize = 13;
constexpr int TricksPerRound = 13;
constexpr int PassCount = 3;
constexpr int HeartPoint = -1;
constexpr int QueenOfSpadesPoint = -13;
constexpr int AllPenaltyPoints = -26;

using Hand = std::vector<CardID>;

namespace CardsUtil {

using Tricks::CountSuit;
using Tricks::Power;
using Tricks::SortBySuitWithPower;

constexpr bool IsHeart(CardID card) {
    return SuitOf(card) == Suit::Heart;
}
// The cards that carry points: every heart and the queen of spades.
constexpr bool IsMinusCard(CardID card) {
    return IsHeart(card) || card == CardID::SQ;
}
constexpr int PointOf(CardID card) {
    return card == CardID::SQ ? QueenOfSpadesPoint : IsHeart(card) ? HeartPoint : 0;
}
int GetCardsPoint(std::span<const CardID> cards);

}  // namespace CardsUtil

// The rule switches of one game; they stay fixed for the game.
struct Rules {
    static constexpr std::array<int, 7> Limits = {-40, -50, -60, -70, -80, -90, -100};
    static constexpr int DefaultLimit = -60;

    bool IsChangeCardsAlwaysLeft = false;
    bool IsShootTheMoon = true;
    bool IsFirstLeadClub2 = true;
    int Limit = DefaultLimit;

    static bool IsLimit(int limit);
    bool operator==(const Rules&) const = default;
};

// What the legal-play rule reads of the table besides the hand and the trick.
struct PlayContext {
    bool IsFirstTrick = true;
    bool IsHeartBreak = false;
    bool IsFirstLeadClub2 = true;
};

bool IsAllMinusCards(std::span<const CardID> hand);
bool IsAllHeart(std::span<const CardID> hand);
// The queen is the hand's only spade.
bool IsSQOnly(std::span<const CardID> hand);

// Whether a seat holding `hand` may play `card` to `trick`. Every hand that is not empty has a playable card.
bool IsSelectable(std::span<const CardID> hand, CardID card, const Tricks::Trick& trick, const PlayContext& context);
Tricks::PlayRule PlayRuleFor(const PlayContext& context);
// The highest card of the led suit takes the trick.
const Tricks::Judge& HeartsJudge();

// Whether round `round` (from 1) has a pass, and to whom seat `from` passes; -1 without a pass.
bool IsExistCardChange(int round, bool alwaysLeft);
int GetPlayerSendTo(int from, int round, bool alwaysLeft);

// The seats with the best total once some total is at or below the limit, in seat order; empty while the game
// goes on. Reaching the limit exactly ends the game.
std::vector<int> GetGameWinnersUid(std::span<const int> totals, int limit);
// -1 for no winner; the local seat when it shares the best total; else the first of the best.
int GetGameWinnerRepresentativeUid(std::span<const int> winners, int myUid);

}  // namespace Tavirone::Hearts
