/*
 * Answers the questions of the rules from its arguments alone and keeps no state: what a bid must
 * name, which cards may be played, who takes a trick, who wins a round and what it pays.
 * JudgeTrick tries the special cards from strongest to weakest and falls back on trumps and the
 * led suit. NapoleonJudge and PlayRuleFor bind the round's trump into callables for the shared
 * trick code.
 */
#include "games/napoleon/rules.h"

#include "core/cards/card_words.h"
#include "games/napoleon/terms.h"

#include <algorithm>
#include <numeric>

namespace Tavirone::Napoleon {

namespace CardsUtil {

int CountPictureCards(std::span<const CardID> cards) {
    return static_cast<int>(std::count_if(cards.begin(), cards.end(), IsPictureCard));
}

void SortBySuitWithPower(Hand& cards) {
    std::stable_sort(cards.begin(), cards.end(), [](CardID a, CardID b) {
        if (SuitOf(a) != SuitOf(b)) return SuitOf(a) < SuitOf(b);
        return Power(a) < Power(b);
    });
}

// Never gives Yoromeki: the Queen of hearts comes out as Trump when hearts are trumps, and as
// Normal otherwise. The jacks are tested before the plain suit test, which would call the trump
// jack a mere Trump.
Effect EffectOf(CardID card, Suit trump) {
    if (card == Almighty) return Effect::Almighty;
    if (card == CardID::Joker) return Effect::Joker;
    if (card == JackOf(trump)) return Effect::TrumpJack;
    if (card == JackOf(GetReverseSuit(trump))) return Effect::ReverseJack;
    return SuitOf(card) == trump ? Effect::Trump : Effect::Normal;
}

std::string GetEffectString(Suit suit, Rank rank, Suit trump, const std::function<std::string(const char*)>& term) {
    const CardID card = ConvertSuitRankToID(suit, rank);
    if (card == Almighty) return term(Term::Almighty);
    if (card == JackOf(trump)) return term(Term::TrumpJack);
    if (card == JackOf(GetReverseSuit(trump))) return term(Term::ReverseJack);
    if (card == CardID::Joker) return term(Term::Joker);
    return CardWords(suit, rank, term);
}

}  // namespace CardsUtil

bool Rules::IsRoundNum(int n) {
    return std::find(RoundNums.begin(), RoundNums.end(), n) != RoundNums.end();
}

bool Rules::IsCandidateLine(int n) {
    return std::find(CandidateLines.begin(), CandidateLines.end(), n) != CandidateLines.end();
}

bool Rules::IsNoCandidateRule(int n) {
    // Relies on the enum's values running without a gap from ReDeal to SameJ.
    return n >= static_cast<int>(NoCandidateRule::ReDeal) && n <= static_cast<int>(NoCandidateRule::SameJ);
}

bool Rules::IsValid() const {
    return IsRoundNum(RoundNum) && IsCandidateLine(CandidateLine) && IsNoCandidateRule(static_cast<int>(NoCandidate));
}

int GetCandidateMinNum(Suit suit, bool isExistCandidate, Suit nowSuit, int nowNum, int candidateLine) {
    if (!isExistCandidate) return candidateLine;
    // A lower Suit value is the stronger suit. Over 14 hearts, spades may name 14, while hearts,
    // diamonds and clubs need 15.
    return suit < nowSuit ? nowNum : nowNum + 1;
}

namespace {

int IndexOf(const std::vector<Tricks::Play>& plays, CardID card) {
    for (int i = 0; i < static_cast<int>(plays.size()); ++i)
        if (plays[i].Card == card) return i;
    return -1;
}

// The two that takes a trick of one suit, or -1. The Joker counts as that suit.
int SameTwoWinner(const std::vector<Tricks::Play>& plays, const JudgeContext& c) {
    Suit one = Suit::Invalid;
    // A forecast fixes the suit to trumps here. With spades as trumps, Joker, H5, H2, H9, HK gives
    // index 2 at the table but -1 in a forecast.
    if (plays.front().Card == CardID::Joker && c.IsForecast) one = c.Trump;
    for (const Tricks::Play& p : plays) {
        if (p.Card == CardID::Joker) continue;
        if (one == Suit::Invalid) one = SuitOf(p.Card);
        if (SuitOf(p.Card) != one) return -1;
    }
    // A Joker alone at the table leaves no suit to look for, hence the test.
    return one == Suit::Invalid ? -1 : IndexOf(plays, ConvertSuitRankToID(one, Rank::R2));
}

}  // namespace

Judgement JudgeTrick(const Tricks::Trick& trick, const JudgeContext& c) {
    const auto& plays = trick.Plays();
    if (plays.empty()) return {};
    // The Queen of hearts is looked for only once the Ace of spades is found; without it she is an
    // ordinary heart.
    if (const int almighty = IndexOf(plays, CardsUtil::Almighty); almighty >= 0) {
        const int yoromeki = IndexOf(plays, CardsUtil::Yoromeki);
        return yoromeki >= 0 ? Judgement{yoromeki, WinReason::Yoromeki} : Judgement{almighty, WinReason::Almighty};
    }
    if (const int jack = IndexOf(plays, CardsUtil::JackOf(c.Trump)); jack >= 0) return {jack, WinReason::TrumpJack};
    // The place of this step is the rule: with clubs as trumps, a trick all of spades goes to S2
    // even over SJ, the reverse jack, but the club jack has already returned above.
    if (c.IsSameTwoEffective)
        if (const int two = SameTwoWinner(plays, c); two >= 0) return {two, WinReason::SameTwo};
    if (const int jack = IndexOf(plays, CardsUtil::JackOf(CardsUtil::GetReverseSuit(c.Trump))); jack >= 0)
        return {jack, WinReason::ReverseJack};
    const int best = Tricks::HighestWithTrump(trick, c.Trump, CardsUtil::Power);
    return {best, SuitOf(plays[best].Card) == c.Trump ? WinReason::Trump : WinReason::Lead};
}

Tricks::Judge NapoleonJudge(const JudgeContext& context) {
    // The context is copied into the judge, so a change of trump or of the same-two switch needs a
    // new judge.
    return [context](const Tricks::Trick& t) { return JudgeTrick(t, context).Index; };
}

bool IsSelectable(std::span<const CardID> hand, CardID card, const Tricks::Trick& trick, Suit trump) {
    if (trick.IsEmpty()) return true;
    const CardID lead = trick.Plays().front().Card;
    // Special cards get no exemption: with hearts as trumps, a seat holding a heart may not answer
    // a led Joker with the Ace of spades.
    if (lead == CardID::Joker) return !Tricks::HoldsSuit(hand, trump) || SuitOf(card) == trump;
    return card == CardID::Joker || Tricks::FollowsSuit(hand, card, SuitOf(lead));
}

Tricks::PlayRule PlayRuleFor(Suit trump) {
    return [trump](std::span<const CardID> hand, CardID card, const Tricks::Trick& trick) {
        return IsSelectable(hand, card, trick, trump);
    };
}

bool IsNapoleonTeamWin(int napoleonTeamGet, int declaredNum, bool isNapoleon20Rule) {
    // With the rule on and 15 declared, taking 19 wins but taking 20 loses.
    if (isNapoleon20Rule && napoleonTeamGet == PictureCardCount && declaredNum != PictureCardCount) return false;
    return napoleonTeamGet >= declaredNum;
}

int RoundPointOf(const Role& role, bool isNapoleonTeamWin, int napoleonTeamGet) {
    // The shares of a round cancel out: 2 + 1 - 3 with an adjutant, 4 - 4 for a Napoleon alone.
    // The sign and the doubling keep that. Under the twenty rule a lost twenty gives the Napoleon
    // -4, the adjutant -2 and the others +2 each.
    const int share = role.IsNapoleon && role.IsAdc ? 4 : role.IsNapoleon ? 2 : role.IsAdc ? 1 : -1;
    const int sign = isNapoleonTeamWin ? 1 : -1;
    const int times = napoleonTeamGet == PictureCardCount ? 2 : 1;
    return share * sign * times;
}

// `totals` must hold at least SeatCount entries, in seat order. Totals 5, 9, 5, 1, 0 sort the
// seats as 1, 0, 2, 3, 4, and so rank them 2, 1, 3, 4, 5.
std::array<int, SeatCount> TotalRankingOf(std::span<const int> totals) {
    std::array<int, SeatCount> order{};
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return totals[a] > totals[b]; });
    std::array<int, SeatCount> ranking{};
    for (int k = 0; k < SeatCount; ++k)
        ranking[order[k]] = k + 1;
    return ranking;
}

}  // namespace Tavirone::Napoleon
