#pragma once
// Seven Bridge: a rummy game for two to four seats round the seven. Each seat is dealt seven cards; the seat after
// the dealer begins. A turn draws the top card of the pool, then puts down any number of melds and lay-offs, then
// discards one card. A seat whose hand is empty goes out and wins the round; the others pay what their hands are
// worth. Right after a discard any other seat may claim it: a pong makes a set with two cards of the claimer's
// hand, a chow (the next seat only) a run. The claimer lays the three cards down and goes on without drawing.
//
// Cards are worth their face value, the court cards 10, a seven 15 and the joker 20. A meld is a run of three or
// more cards of one suit (the ace is low only, no wrap-around), a set of three or more of one rank, or one of the
// seven's own melds: a lone seven, two sevens, a seven with its six or eight of the same suit, or a seven with the
// joker. The joker fills one gap of a run, or one place of a set, and stays on the table once laid down.
//
// Where this table departs from the usual rules: a lay-off needs a meld of one's own on the table first; the
// discard pile is turned into a new pool once, and when that runs dry too the round is drawn and nobody pays; a
// discarded joker is never claimed. A seat that goes out on a turn it began with all seven cards and not by a claim
// wins close, and every other seat pays double. A match ends in the round a total falls to -100 or below, and the
// seats with the best total win it; the game goes to the first seats to win the chosen number of matches. Four
// rules can be switched: going out only by a discard (on by default), the joker, no claims in the first lap, and
// melds and lay-offs after a claim.

#include <array>
#include <span>
#include <vector>

#include "core/cards/card_types.h"
#include "core/melds/meld_search.h"

namespace Tavirone::SevenBridge {

constexpr int MaxPlayerNum = 4;
constexpr int MinPlayerNum = 2;
constexpr int DealCardNum = 7;
constexpr int MeldMax = 17;          // meld places on the table
constexpr int PongChowMax = 10;      // claim pairs a hand can hold, with room to spare
constexpr int DwSetCardsMax = 5;     // melds one split can hold
constexpr int MatchEndPoint = -100;  // a match ends in the round a total reaches this or less
constexpr int DryupDrawCount = 2;    // the pool may run dry this often; the second time the round is drawn
using Hand = std::vector<CardID>;
using Melds::CardMask;

constexpr CardMask JokerBit = Melds::Bit(CardID::Joker);

using ::Tavirone::SortType;

// What the split of a hand found: the points of the cards outside its melds (sevens left over at 15 each), how many
// cards lie outside every meld once left-over sevens are set down alone, and how many melds it holds.
struct DeadWoodInfo {
    int point = 0;
    int num = 0;
    int setnum = 0;
    bool operator==(const DeadWoodInfo&) const = default;
};

// Two hand cards that claim the discard together.
using ClaimPair = std::array<CardID, 2>;

namespace CardsUtil {

// A seven 15, the joker 20, ace to nine their face value, ten to king 10.
constexpr int PointOf(CardID card) {
    if (card == CardID::Joker) return 20;
    const int rank = static_cast<int>(RankOf(card));
    return rank == 6 ? 15 : rank < 9 ? rank + 1 : 10;
}
int CardsPoint(std::span<const CardID> cards);
int CardsPoint(CardMask cards);

// The hand orders of the sort button (core/cards).
using ::Tavirone::SortByRank;
using ::Tavirone::SortBySuit;
// A table meld as it is shown: by rank, and in a run the joker moved into the gap it fills.
void SortMeldByRank(Hand& cards);

bool IsMeld(std::span<const CardID> cards);
bool IsRunMeld(std::span<const CardID> cards);
bool IsSetMeld(std::span<const CardID> cards);
// The meld grown by `cards` is still a meld; false for no cards.
bool IsLayoff(std::span<const CardID> cards, std::span<const CardID> meld);
bool IsLayoff2(CardID card, std::span<const CardID> meld);

// The pairs of `hand` (positions j < k, in hand order) that make a set (pong) or a run (chow) with the discard;
// none for a discarded joker.
std::vector<ClaimPair> DetectPong(std::span<const CardID> hand, CardID discard);
std::vector<ClaimPair> DetectChow(std::span<const CardID> hand, CardID discard);

// The split of a hand into melds and dead wood that the computer judges hands by. `melds` gets the melds, one a
// slot in the order they were found, then every left-over seven alone from the last back; `rest` the cards outside
// the search's melds, sevens taken out, in suit order.
struct Split {
    DeadWoodInfo info;
    std::vector<Hand> melds;
    Hand rest;
};
Split GetDeadWood(std::span<const CardID> cards);
// The same figures for a mask, without the lists: what the computer needs for each card it weighs.
DeadWoodInfo GetDeadWoodInfo(CardMask cards);

}  // namespace CardsUtil

// The round's points of each seat: 0 for the winner, minus its hand's worth for a loser, twice that after a close.
// No winner (-1): nobody pays.
std::vector<int> RoundPoints(std::span<const Hand> hands, int winnerUid, bool isClose);

// The seats that win the match after a round: none while every total is above MatchEndPoint, else every seat at the
// highest total, in seat order.
std::vector<int> GetMatchWinnersUid(std::span<const int> roundPoints);

// How far the trailing seat is from the end of the match: the smallest of 100 and total + 100 over the seats.
int GetLimitPoint(std::span<const int> roundPoints);
// How many seats stand strictly above `uid`: 0 for the leader, tied seats share a place.
int GetOrder(std::span<const int> roundPoints, int uid);

// What the human earns when a match ends: 15 experience and a coin for a match won, 5 experience for one lost.
struct Reward {
    int exp = 0;
    int coin = 0;
};
Reward MatchReward(bool humanWon);

}  // namespace Tavirone::SevenBridge
