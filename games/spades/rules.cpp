/*
 * Decides which cards may be played, who takes a trick, and what a round and a game come to. The
 * functions work on their arguments alone, so the caller passes in the broken-spades flag, the led
 * suit and the carried bags. ScoreRound settles the contract, then the nils, and the bag penalty
 * last, because that needs the contract's overtricks.
 */
#include "games/spades/rules.h"

#include <algorithm>

namespace Tavirone::Spades {

namespace CardsUtil {

namespace {
int CountPower(std::span<const CardID> cards, Suit suit, int low, int high) {
    return static_cast<int>(std::count_if(cards.begin(), cards.end(), [=](CardID c) {
        return SuitOf(c) == suit && Power(c) >= low && Power(c) <= high;
    }));
}
}  // namespace

int GetHighCardNum(std::span<const CardID> cards, Suit suit) {
    return CountPower(cards, suit, 10, 13);
}
int GetMiddleCardNum(std::span<const CardID> cards, Suit suit) {
    return CountPower(cards, suit, 5, 9);
}
int GetLowCardNum(std::span<const CardID> cards, Suit suit) {
    return CountPower(cards, suit, 1, 4);
}

}  // namespace CardsUtil

bool IsAllSpades(std::span<const CardID> hand) {
    return std::all_of(hand.begin(), hand.end(), CardsUtil::IsSpade);
}

bool MayLead(std::span<const CardID> hand, CardID card, bool isSpadeBreak) {
    // The all-spades case keeps such a hand from having no legal lead while spades are unbroken.
    return !CardsUtil::IsSpade(card) || isSpadeBreak || IsAllSpades(hand);
}

bool IsSelectable(std::span<const CardID> hand, CardID card, const Tricks::Trick& trick, bool isSpadeBreak) {
    // The lead is settled first, so the led suit is read only from a trick that has a card.
    if (trick.IsEmpty()) return MayLead(hand, card, isSpadeBreak);
    return Tricks::FollowsSuit(hand, card, trick.LedSuit());
}

Tricks::PlayRule PlayRuleFor(bool isSpadeBreak) {
    // The flag is copied into the rule. One made before spades were broken goes on refusing spade
    // leads, so a new rule is needed afterwards.
    return [isSpadeBreak](std::span<const CardID> hand, CardID card, const Tricks::Trick& trick) {
        return IsSelectable(hand, card, trick, isSpadeBreak);
    };
}

int GetWinnerUid(const Tricks::Trick& trick, Suit leadSuit) {
    // leadSuit plays no part in this search; it is read below only to tell whether the lead is
    // set.
    const int index = Tricks::HighestWithTrump(trick, Suit::Spade, CardsUtil::Power);
    if (index < 0) return -1;
    const Tricks::Play& play = trick.Plays()[static_cast<size_t>(index)];
    // Before the lead is set a side-suit card takes nothing yet: only a spade is sure to be on top.
    if (leadSuit == Suit::Invalid && !CardsUtil::IsSpade(play.Card)) return -1;
    return play.Seat;
}

RoundScore ScoreRound(const MemberRound& first, const MemberRound& second, int totalBagBefore) {
    RoundScore r;
    const std::array<const MemberRound*, 2> members{&first, &second};
    int contract = 0, tricks = 0;
    bool hasContract = false;
    for (const MemberRound* m : members) {
        // Bids of 0 and 4 with 1 and 5 tricks make a contract of 4 against 5 tricks: 41 points and
        // one bag. The failed nil then takes 100, which leaves -59.
        if (m->Bid <= NilBid) continue;
        hasContract = true;
        contract += m->Bid;
        tricks += m->Made;
    }
    if (hasContract) {
        const int result =
            tricks < contract ? -PointsPerTrick * contract : PointsPerTrick * contract + tricks - contract;
        r.Score = result;
        r.Bag = tricks < contract ? 0 : tricks - contract;
        // Each bidder's line holds the whole contract result, not a share, so two such lines must
        // not be added up.
        for (size_t i = 0; i < members.size(); ++i)
            if (members[i]->Bid != NilBid) r.SingleScore[i] = result;
    }
    for (size_t i = 0; i < members.size(); ++i) {
        if (members[i]->Bid != NilBid) continue;
        const int nil = (members[i]->Made == 0 ? NilPoints : -NilPoints) * (members[i]->IsDoubleNil ? 2 : 1);
        r.Score += nil;
        r.SingleScore[i] = nil;
    }
    r.TotalBag = totalBagBefore + r.Bag;
    // With 8 bags carried in and 3 made, the total of 11 costs 100 points and leaves 1. The
    // penalty goes into Score but into neither member's line.
    if (r.TotalBag >= BagsPerPenalty) {
        r.BagBurst = r.TotalBag < 2 * BagsPerPenalty ? BagPenalty : DoubleBagPenalty;
        r.Score += r.BagBurst;
        r.TotalBag %= BagsPerPenalty;
    }
    return r;
}

int GetGameWinnerTeam(int total0, int total1) {
    if (total0 < GameScore && total1 < GameScore) return -1;
    return total1 > total0 ? 1 : 0;
}

}  // namespace Tavirone::Spades
