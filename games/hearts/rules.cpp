/*
 * Decides which cards may be played, who passes to whom and who has won, from the arguments alone
 * and without any table state. IsSelectable splits by situation: leading goes to MayLead,
 * following suit to MayFollow, and discarding is limited only on the first trick. Table reaches
 * these rules through PlayRuleFor and HeartsJudge.
 */
#include "games/hearts/rules.h"

#include <algorithm>

namespace Tavirone::Hearts {

namespace CardsUtil {

int GetCardsPoint(std::span<const CardID> cards) {
    int sum = 0;
    for (CardID c : cards)
        sum += PointOf(c);
    return sum;
}

}  // namespace CardsUtil

bool Rules::IsLimit(int limit) {
    return std::find(Limits.begin(), Limits.end(), limit) != Limits.end();
}

bool IsAllMinusCards(std::span<const CardID> hand) {
    return std::all_of(hand.begin(), hand.end(), CardsUtil::IsMinusCard);
}

bool IsAllHeart(std::span<const CardID> hand) {
    return std::all_of(hand.begin(), hand.end(), CardsUtil::IsHeart);
}

bool IsSQOnly(std::span<const CardID> hand) {
    return CardsUtil::CountSuit(hand, Suit::Spade) == 1 && Tricks::Holds(hand, CardID::SQ);
}

namespace {

// On the first trick no points are given away while the seat has anything else.
bool IsCleanOrForced(std::span<const CardID> hand, CardID card) {
    return !CardsUtil::IsMinusCard(card) || IsAllMinusCards(hand);
}

bool MayFollow(std::span<const CardID> hand, CardID card, const PlayContext& c) {
    // Asked only when the hand can follow suit, so for the queen the lead was a spade. Holding SQ
    // and S4 beside a diamond, the seat must play S4; with SQ as its one spade she is forced, or
    // no card would be playable.
    if (card == CardID::SQ && c.IsFirstTrick && !IsAllMinusCards(hand)) return IsSQOnly(hand);
    return true;
}

bool MayLead(std::span<const CardID> hand, CardID card, const PlayContext& c) {
    if (c.IsFirstTrick) return c.IsFirstLeadClub2 ? card == CardID::C2 : IsCleanOrForced(hand, card);
    // Hearts beside the queen are not an all-heart hand: with SQ and H5 left and hearts unbroken,
    // only SQ may be led.
    return !CardsUtil::IsHeart(card) || c.IsHeartBreak || IsAllHeart(hand);
}

}  // namespace

bool IsSelectable(std::span<const CardID> hand, CardID card, const Tricks::Trick& trick, const PlayContext& c) {
    const Suit led = trick.LedSuit();
    // Whether the hand holds the card is not checked here; Table::IsSelectable tests that first.
    if (led == Suit::Invalid) return MayLead(hand, card, c);
    if (Tricks::HoldsSuit(hand, led)) return SuitOf(card) == led && MayFollow(hand, card, c);
    return !c.IsFirstTrick || IsCleanOrForced(hand, card);
}

Tricks::PlayRule PlayRuleFor(const PlayContext& context) {
    // The context is copied into the rule, so a rule kept after a heart is played would still see
    // hearts as unbroken. Table builds a new one for each use.
    return [context](std::span<const CardID> hand, CardID card, const Tricks::Trick& trick) {
        return IsSelectable(hand, card, trick, context);
    };
}

const Tricks::Judge& HeartsJudge() {
    static const Tricks::Judge judge = Tricks::LedSuitJudge(CardsUtil::Power);
    return judge;
}

bool IsExistCardChange(int round, bool alwaysLeft) {
    return alwaysLeft || round % 4 != 0;
}

int GetPlayerSendTo(int from, int round, bool alwaysLeft) {
    if (!IsExistCardChange(round, alwaysLeft)) return -1;
    // Left is the next seat in the playing order.
    static constexpr int Steps[4] = {0, 1, 3, 2};  // by round mod 4: none, left, right, across
    // In round 2 the step is 3, so seat 3 passes to (3 + 3) % 4 = 2.
    const int step = alwaysLeft ? 1 : Steps[((round % 4) + 4) % 4];
    return (from + step) % SeatCount;
}

std::vector<int> GetGameWinnersUid(std::span<const int> totals, int limit) {
    // With limit -60, totals of -62, -10, -10 and -22 give seats 1 and 2; had the lowest been -59,
    // the list would be empty.
    if (std::none_of(totals.begin(), totals.end(), [limit](int t) { return t <= limit; })) return {};
    const int best = *std::max_element(totals.begin(), totals.end());
    std::vector<int> winners;
    for (int i = 0; i < static_cast<int>(totals.size()); ++i)
        if (totals[i] == best) winners.push_back(i);
    return winners;
}

int GetGameWinnerRepresentativeUid(std::span<const int> winners, int myUid) {
    if (winners.empty()) return -1;
    if (std::find(winners.begin(), winners.end(), myUid) != winners.end()) return myUid;
    return winners.front();
}

}  // namespace Tavirone::Hearts
