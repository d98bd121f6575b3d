#pragma once
// Napoleon: five seats, one 52-card pack and a Joker. Each seat gets ten cards and three lie face down in the
// middle (the widow). The seats bid once round the table and on, each naming a trump suit and a number of picture
// cards (aces, kings, queens, jacks and tens: twenty in the pack) that its side will take; a bid beats the last by
// a higher number, or the same number in a stronger suit (spades, hearts, diamonds, clubs), and a pass is final.
// The last bidder standing is the Napoleon: he names a card, and whoever holds it is his secret adjutant. He takes
// the widow, puts three cards back and leads the first of ten tricks. Seats follow suit when they can; the highest
// trump, or else the highest card of the led suit, takes a trick, unless a special card falls: the Ace of spades
// (the almighty) beats everything but the Queen of hearts played beside it, then come the Jack of trumps, a two
// when every card of the trick is of one suit, and the Jack of the other suit of the trump's colour. The Napoleon
// and his adjutant win the round when they take at least the number bid; the points go by role, and double when
// the side takes all twenty.
//
// Where this table departs from the usual rules:
// - The Joker may be played on any lead, even by a seat that could follow; it takes a trick only when it leads and
//   no trump or special card falls. Led, it calls for trumps.
// - The same-two beats the Jack of the other suit but not the Jack of trumps; that other Jack keeps its printed
//   suit for following. After a Joker lead the two wins when every other card is of any one suit.
// - A Napoleon who names a card of his own hand or of the widow plays alone, for double points.
// - When every seat passes the rule chosen for the game decides: deal again, the holder of the Ace of spades must
//   bid, or the first widow card is turned up and the holder of the Jack of its suit must bid (dealing again when
//   nobody holds it). A forced bid names the lowest number allowed.
// - Picture cards put back into the widow count for nobody. With the twenty rule on, a side that takes all twenty
//   after bidding fewer loses, and loses double.
// - Equal game totals rank by seat order.

#include <array>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "core/cards/card_types.h"
#include "core/tricks/trick_cards.h"
#include "core/tricks/trick_loop.h"

namespace Tavirone::Napoleon {

constexpr int SeatCount = 5;
constexpr int HandSize = 10;
constexpr int WidowSize = 3;
constexpr int DeckSize = 53;  // the 52 suit cards and the Joker, uid = CardID
constexpr int TricksPerRound = 10;
constexpr int PictureCardCount = 20;
constexpr int MaxCandidateNum = 20;

using Hand = std::vector<CardID>;

// What happens when every seat passes.
enum class NoCandidateRule : int { ReDeal = 0, Almighty = 1, SameJ = 2 };

// Why a trick was taken. No judgement yields Joker: a led Joker wins by Lead.
enum class WinReason : int {
    Invalid = -1,
    Joker = 0,
    Yoromeki = 1,
    Almighty = 2,
    TrumpJack = 3,
    ReverseJack = 4,
    SameTwo = 5,
    Trump = 6,
    Lead = 7
};

// The kind of card a declaration names as the adjutant.
enum class Effect : int {
    Invalid = -1,
    Almighty = 0,
    TrumpJack = 1,
    ReverseJack = 2,
    Joker = 3,
    Yoromeki = 4,
    Trump = 5,
    Normal = 6
};

// The role a seat has in a round, as far as the table knows it.
enum class Post : int { Invalid = -1, Napoleon = 0, Adc = 1, Allied = 2 };

namespace CardsUtil {

using Tricks::CountSuit;

constexpr CardID Almighty = CardID::SA;
constexpr CardID Yoromeki = CardID::HQ;

// Strength within a suit: the two is 1, the king 12, the ace 13, the Joker 14.
constexpr int Power(CardID card) {
    return card == CardID::Joker ? 14 : Tricks::Power(card);
}
constexpr bool IsPictureCard(CardID card) {
    const Rank r = RankOf(card);
    return card != CardID::Joker &&
           (r == Rank::Ace || r == Rank::R10 || r == Rank::Jack || r == Rank::Queen || r == Rank::King);
}
// The other suit of the same colour; Joker for anything that is not a suit.
constexpr Suit GetReverseSuit(Suit suit) {
    switch (suit) {
        case Suit::Spade:
            return Suit::Club;
        case Suit::Heart:
            return Suit::Diamond;
        case Suit::Diamond:
            return Suit::Heart;
        case Suit::Club:
            return Suit::Spade;
        default:
            return Suit::Joker;
    }
}
constexpr bool IsPlainSuit(Suit suit) {
    return suit >= Suit::Spade && suit <= Suit::Club;
}
constexpr CardID JackOf(Suit suit) {
    return ConvertSuitRankToID(suit, Rank::Jack);
}
// A card that a declaration may name: a suit card or the Joker.
constexpr bool IsCardOfDeck(Suit suit, Rank rank) {
    return (IsPlainSuit(suit) && rank >= Rank::Ace && rank <= Rank::King) ||
           (suit == Suit::Joker && rank == Rank::Joker);
}
int CountPictureCards(std::span<const CardID> cards);
// By suit (spades, hearts, diamonds, clubs, the Joker last), then by Power.
void SortBySuitWithPower(Hand& cards);
// What kind of adjutant `card` is under `trump`.
Effect EffectOf(CardID card, Suit trump);
// The name of a card as the adjutant under `trump`: the almighty, the two jacks and the Joker by their own terms
// (`term` gives a term's text), any other card by its name in the player's language (CardWords).
std::string GetEffectString(Suit suit, Rank rank, Suit trump, const std::function<std::string(const char*)>& term);

}  // namespace CardsUtil

// The rule switches of one game; they stay fixed for the game.
struct Rules {
    static constexpr std::array<int, 4> RoundNums = {3, 5, 7, 10};
    static constexpr std::array<int, 2> CandidateLines = {12, 13};

    int RoundNum = 5;
    bool IsFirstTurnNoEffectSameTwo = false;
    NoCandidateRule NoCandidate = NoCandidateRule::SameJ;
    int CandidateLine = 13;
    bool IsNapoleon20Rule = false;

    // Values the settings offer.
    static bool IsRoundNum(int n);
    static bool IsCandidateLine(int n);
    static bool IsNoCandidateRule(int n);
    bool IsValid() const;
    bool operator==(const Rules&) const = default;
};

// The lowest number a declaration in `suit` may name now. The first may name the declaration line; a later one
// beats the best so far by naming more, or as many in a stronger suit (a lower Suit value). Above 20 none can.
int GetCandidateMinNum(Suit suit, bool isExistCandidate, Suit nowSuit, int nowNum, int candidateLine);

// What the trick judgement reads of the round.
struct JudgeContext {
    Suit Trump = Suit::Spade;
    bool IsSameTwoEffective = true;  // false in the first trick under the first-trick exemption
    // After a Joker lead the table's judgement lets a two win when every other card is of one suit, whichever; the
    // computer's forecast looks for that in trumps only.
    bool IsForecast = false;
};

// The index in the trick of the card that takes it, and why. The trick may be short of five cards (a forecast):
// the same steps apply to what is there. -1 for an empty trick.
struct Judgement {
    int Index = -1;
    WinReason Reason = WinReason::Invalid;
};
Judgement JudgeTrick(const Tricks::Trick& trick, const JudgeContext& context);
Tricks::Judge NapoleonJudge(const JudgeContext& context);

// Whether a seat holding `hand` may play `card` to `trick`, with `trump` the round's trump. The leader plays
// anything; after a Joker lead a seat with trumps must play one; after another lead a seat with the led suit plays
// that suit or the Joker; a void seat plays anything.
bool IsSelectable(std::span<const CardID> hand, CardID card, const Tricks::Trick& trick, Suit trump);
Tricks::PlayRule PlayRuleFor(Suit trump);

// The Napoleon's side wins with at least the number declared; under the twenty rule, taking all twenty after
// declaring fewer loses.
bool IsNapoleonTeamWin(int napoleonTeamGet, int declaredNum, bool isNapoleon20Rule);

// A seat's role in a round.
struct Role {
    bool IsNapoleon = false;
    bool IsAdc = false;
};
// A round's points for one seat by its role and the result; doubled when the Napoleon's side took all twenty.
int RoundPointOf(const Role& role, bool isNapoleonTeamWin, int napoleonTeamGet);

// Places 1 to 5 by game total, highest first; equal totals keep seat order.
std::array<int, SeatCount> TotalRankingOf(std::span<const int> totals);

}  // namespace Tavirone::Napoleon
