#pragma once
// Spades: four seats in two fixed partnerships (seats 0 and 2 against seats 1 and 3), one 52-card pack, thirteen
// cards each, thirteen tricks a round, spades always trumps. Before the play every seat, from the one after the
// dealer to the dealer, first may declare double nil without looking at its cards, then bids: nil (no trick at all)
// or the number of tricks it means to take. A partnership whose members bid must take at least the sum of their
// bids: made, it scores ten a trick bid and one a trick over (a "bag"); set, it loses ten a trick bid. A nil scores
// 100 when its bidder takes no trick and loses 100 otherwise; a double nil twice that. Every ten bags carried cost
// 100 points. The highest spade takes a trick, else the highest card of the led suit; a spade may not be led until
// one has been played in the round, unless the hand holds nothing else. The game ends after the first round that
// brings a total to 500 or more, and the higher total wins.
//
// Where this table departs from the usual rules: a double nil is declared before the hand is seen, at any score; a
// nil bidder's tricks count neither for its partner's contract nor as bags; a partnership's bids may add up to more
// than thirteen; a spade may be played on the very first trick by a seat that cannot follow; ten bags or more in one
// scoring cost 100, twenty or more 200, and the rest over the tens is carried; equal totals at 500 or more go to
// partnership 0, the human's; a low total never ends the game.

#include <array>
#include <span>
#include <vector>

#include "core/cards/card_types.h"
#include "core/tricks/trick_cards.h"
#include "core/tricks/trick_loop.h"

namespace Tavirone::Spades {

constexpr int SeatCount = 4;
constexpr int TeamCount = 2;
constexpr int HandSize = 13;
constexpr int TricksPerRound = 13;
constexpr int MaxBid = 13;
constexpr int NilBid = 0;
constexpr int PointsPerTrick = 10;
constexpr int NilPoints = 100;  // twice that for a double nil
constexpr int BagsPerPenalty = 10;
constexpr int BagPenalty = -100;        // ten to nineteen bags in one scoring
constexpr int DoubleBagPenalty = -200;  // twenty or more
constexpr int GameScore = 500;

using Hand = std::vector<CardID>;

namespace CardsUtil {

using Tricks::CountSuit;
using Tricks::Power;
using Tricks::SortBySuitWithPower;

constexpr bool IsSpade(CardID card) {
    return SuitOf(card) == Suit::Spade;
}
// Jacks to aces, sixes to tens, twos to fives of a suit: the bidding counts them.
int GetHighCardNum(std::span<const CardID> cards, Suit suit);
int GetMiddleCardNum(std::span<const CardID> cards, Suit suit);
int GetLowCardNum(std::span<const CardID> cards, Suit suit);

}  // namespace CardsUtil

// The partnership of a seat, its partner across the table, and the opponents on either side.
constexpr int TeamOf(int seat) {
    return seat % TeamCount;
}
constexpr int PartnerOf(int seat) {
    return (seat + 2) % SeatCount;
}

bool IsAllSpades(std::span<const CardID> hand);
// A seat leading may open with a spade only once spades are broken, or when it holds nothing but spades.
bool MayLead(std::span<const CardID> hand, CardID card, bool isSpadeBreak);
// Whether a seat holding `hand` may play `card` (one of the hand) to `trick`: follow suit while it can, and lead
// spades only as MayLead allows. Every hand that is not empty has a playable card.
bool IsSelectable(std::span<const CardID> hand, CardID card, const Tricks::Trick& trick, bool isSpadeBreak);
Tricks::PlayRule PlayRuleFor(bool isSpadeBreak);

// The seat whose card takes `trick` (any number of cards): the highest spade, else the highest card of `leadSuit`.
// -1 for an empty trick, and for a side-suit card alone on the table while `leadSuit` is still Invalid, as the
// computer sees its own lead before it is played.
int GetWinnerUid(const Tricks::Trick& trick, Suit leadSuit);

// One member's part in a round's scoring.
struct MemberRound {
    int Bid = -1;
    bool IsDoubleNil = false;
    int Made = 0;
};

// What one partnership's round comes to, as the score sheet shows it.
struct RoundScore {
    int Score = 0;                     // contract, nils and bag penalty together
    int Bag = 0;                       // overtricks of the contract
    int BagBurst = 0;                  // 0, BagPenalty or DoubleBagPenalty
    int TotalBag = 0;                  // bags carried after this round, 0 to 9
    std::array<int, 2> SingleScore{};  // each member's line: the contract result, or its own nil result
};

// Scores a partnership's round from its two members and the bags it carried in.
RoundScore ScoreRound(const MemberRound& first, const MemberRound& second, int totalBagBefore);

// -1 while neither total is GameScore or more; else the higher total's partnership, partnership 0 on equal totals.
int GetGameWinnerTeam(int total0, int total1);

// Experience and coins paid when a game ends, by whether the human's partnership won.
struct Reward {
    int Exp = 0;
    int Coin = 0;
};
constexpr Reward WinReward{50, 5};
constexpr Reward LoseReward{10, 0};

}  // namespace Tavirone::Spades
