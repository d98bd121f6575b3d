/*
 * Chooses the cards a computer seat passes and plays in a four-seat trick game. The caller reports
 * the seat's own hand and the plays, which feed _memory, and asks for decisions through
 * ChangeCards and Select. Select rates each legal card: TacticValue refreshes the per-decision
 * fields, picks a table by seat position and by _stmMode, and takes the value of the first row
 * that fits. Outside that mode the value is blended with the worth of the cards left in the hand.
 * Passing instead rates whole kept hands, or follows MoonPass when _stmMode is set.
 */
#include "games/hearts/ai.h"

#include <algorithm>
#include <span>

#include "core/util/math_util.h"

namespace Tavirone::Hearts {

using CardsUtil::Power;

namespace {

bool IsDiamondOrClub(CardID c) {
    return SuitOf(c) == Suit::Diamond || SuitOf(c) == Suit::Club;
}
// 1 for a two, 0 for an ace.
float Low(CardID c) {
    return static_cast<float>(13 - Power(c)) / 12.0f;
}
// 0 for a two, 1 for an ace.
float High(CardID c) {
    return static_cast<float>(Power(c) - 1) / 12.0f;
}
// Averages 1 with Low in equal parts, so the result runs from 1 for a two down to 0.5 for an ace;
// an eight gives 0.75.
float Half(CardID c) {
    return MathUtil::WeightedAverage({1.0f, 50.0f, Low(c), 50.0f});
}
Hand Without(const Hand& hand, size_t index) {
    Hand rest;
    rest.reserve(hand.size());
    for (size_t i = 0; i < hand.size(); ++i)
        if (i != index) rest.push_back(hand[i]);
    return rest;
}
int SuitsPresent(const Hand& cards) {
    int n = 0;
    for (int s = 0; s < 4; ++s)
        n += CardsUtil::CountSuit(cards, static_cast<Suit>(s)) > 0;
    return n;
}
int ShortestPresentSuit(const Hand& cards) {
    // Voids are skipped, so the hand size is a safe upper bound to start from; a hand of a single
    // suit returns its own size.
    int shortest = static_cast<int>(cards.size());
    for (int s = 0; s < 4; ++s) {
        const int n = CardsUtil::CountSuit(cards, static_cast<Suit>(s));
        if (n > 0) shortest = std::min(shortest, n);
    }
    return shortest;
}
int LongestSuit(const Hand& cards) {
    int longest = 0;
    for (int s = 0; s < 4; ++s)
        longest = std::max(longest, CardsUtil::CountSuit(cards, static_cast<Suit>(s)));
    return longest;
}
float Voids(const Hand& cards) {
    return static_cast<float>(4 - SuitsPresent(cards)) / 4.0f;
}
float ShortSuit(const Hand& cards) {
    // The hand must not be empty, as n is the divisor. Ten cards whose shortest suit has two give
    // (10 - 2) / 10 = 0.8.
    const float n = static_cast<float>(cards.size());
    return (n - static_cast<float>(ShortestPresentSuit(cards))) / n;
}
int PenaltyCardCount(const Hand& cards) {
    return static_cast<int>(std::count_if(cards.begin(), cards.end(), CardsUtil::IsMinusCard));
}

}  // namespace

// ---- parameters and memory -------------------------------------------------------------------------------------

AIBase::Params AIBase::Params::ForType(int aiType) {
    // One number packs three switches: types above 5 use the second weight set for passing, odd
    // types rate spades by their share alone, and types 5 and 11 never try to take all the points.
    // Type 11 therefore sets all three to 1.
    Params p;
    p.TypeChangeCards = aiType > 5 ? 1 : 0;
    p.TypeChangeSpades = aiType & 1;
    p.TypeShootTheMoon = aiType == 5 || aiType == 11 ? 1 : 0;
    return p;
}

AIBase::AIBase(const Table& table, int uid, int aiType) : _table(table), _uid(uid), _params(Params::ForType(aiType)) {
    BeginRound();
}

void AIBase::BeginRound() {
    // The others are listed in the order they play after this seat: for seat 2 that is 3, 0, 1.
    // The estimates are indexed the same way, so the first Followers() entries are the seats still
    // to play when this one decides.
    const std::array<int, SeatCount - 1> others{(_uid + 1) % SeatCount, (_uid + 2) % SeatCount, (_uid + 3) % SeatCount};
    _memory.BeginRound(others);
}

void AIBase::FirstSetAIContext() {
    _memory.SeeOwnHand(_table.Seats[_uid].Cards);
}

void AIBase::SetAIContext(int uid, CardID card) {
    // The led suit is read from the table at this moment, so a play has to be reported while its
    // trick is still the current one.
    _memory.SeePlay(uid, card, _table.Info.LeadSuit());
}

// These fields describe the hand passed in and are not kept up to date by themselves. SpadeValue
// and SpadeSafe read them, so this has to run before either is used for a new hand.
void AIBase::SetHandSummary(const Hand& hand) {
    _hasSQ = Tricks::Holds(hand, CardID::SQ);
    _hasSK = Tricks::Holds(hand, CardID::SK);
    _hasSA = Tricks::Holds(hand, CardID::SA);
    _spadeNum = CardsUtil::CountSuit(hand, Suit::Spade);
    // Power 10 is the jack, so this counts the spades from the two up to and including the jack,
    // those below the queen.
    _underSJNum = static_cast<int>(
        std::count_if(hand.begin(), hand.end(), [](CardID c) { return SuitOf(c) == Suit::Spade && Power(c) <= 10; }));
}

// ---- shooting the moon -----------------------------------------------------------------------------------------

bool AIBase::StmConditions(const Hand& hand, bool afterChange) const {
    // The ace of hearts is required in any case, and with king and queen beside it the hand
    // qualifies at once.
    if (!_table.Info.IsShootTheMoon || _params.TypeShootTheMoon != 0 || !Tricks::Holds(hand, CardID::HA)) return false;
    if (Tricks::Holds(hand, CardID::HK) && Tricks::Holds(hand, CardID::HQ)) return true;
    const int hearts = CardsUtil::CountSuit(hand, Suit::Heart);
    // Before the pass up to four hearts are accepted, since some can still be given away.
    // Afterwards the ace must be the only heart and the long suit must have grown to seven. With
    // so few hearts, the long suit is never hearts itself.
    return afterChange ? hearts == 1 && LongestSuit(hand) >= 7 : hearts <= 4 && LongestSuit(hand) >= 6;
}

void AIBase::JudgeShootTheMoonModeBeforeChange() {
    _stmMode = StmConditions(_table.Seats[_uid].Cards, false);
}

void AIBase::JudgeShootTheMoonModeAfterChange() {
    _stmMode = StmConditions(_table.Seats[_uid].Cards, true);
}

// This only ever clears the mode: once another seat has a penalty card, taking all of them is out
// of reach for the rest of the hand.
void AIBase::JudgeStmOtherPlayerHasPenaltyCard() {
    if (!_stmMode) return;
    for (int i = 0; i < SeatCount; ++i)
        if (i != _uid && PenaltyCardCount(_table.Seats[i].Havings) > 0) _stmMode = false;
}

void AIBase::SetStmAlertLevel() {
    if (!_table.Info.IsShootTheMoon || !_table.Info.IsHeartBreak) {
        _stmAlertLevel = 0;
        return;
    }
    std::array<int, SeatCount> taken{};
    for (int i = 0; i < SeatCount; ++i)
        taken[i] = PenaltyCardCount(_table.Seats[i].Havings);
    // With a penalty card in this seat's own tricks nobody else can take them all, so there is
    // nothing to guard against.
    if (taken[_uid] > 0) {
        _stmAlertLevel = 0;
        return;
    }
    const auto takers = std::count_if(taken.begin(), taken.end(), [](int n) { return n > 0; });
    if (takers != 1) {
        // Level 0 switches the alert off whoever _stmAlertPlayer names, because AlertApplies is
        // asked with thresholds of 1 or more.
        _stmAlertLevel = 0;
        _stmAlertPlayer = -1;
        return;
    }
    _stmAlertPlayer =
        static_cast<int>(std::find_if(taken.begin(), taken.end(), [](int n) { return n > 0; }) - taken.begin());
    const int n = taken[_stmAlertPlayer];
    // The level grows with the penalty cards the single taker holds: 1 to 3 give level 1, 4 to 7
    // level 2, 8 to 11 level 3 and 12 or more level 4.
    _stmAlertLevel = n >= 12 ? 4 : n >= 8 ? 3 : n >= 4 ? 2 : 1;
}

// ---- what the tactics read -------------------------------------------------------------------------------------

// The mind at one decision, as the tactics read it.
struct AIBase::Snapshot {
    // A reference, not a copy: the answers follow the fields of the mind, so those must be
    // refreshed before a tactic is asked.
    const AIBase& ai;

    const Hand& HandNow() const { return ai._table.Seats[ai._uid].Cards; }
    // The leader has three seats behind it and the last seat none.
    int Followers() const { return SeatCount - 1 - ai._order; }
    // The last follower's estimate for the suit; 0 when any follower is void in it or nobody follows.
    float P(Suit s) const {
        const int n = Followers();
        // The last seat stops here, which also keeps the index n - 1 below from becoming -1.
        if (n <= 0) return 0;
        for (int i = 0; i < n; ++i)
            if (ai._memory.ExpectedAt(i, s) <= 0) return 0;
        return ai._memory.ExpectedAt(n - 1, s);
    }
    // The estimate of the first follower that may hold the suit; 0 when none may.
    float P2(Suit s) const {
        for (int i = 0; i < Followers(); ++i)
            if (ai._memory.ExpectedAt(i, s) > 0) return ai._memory.ExpectedAt(i, s);
        return 0;
    }
    bool StrongerOut(CardID x) const { return ai._memory.IsHigherOut(x); }
    bool WeakerOut(CardID x) const { return ai._memory.IsLowerOut(x); }
    // Twos to fives of the suit in the hand, the candidate included.
    int LowCount(Suit s) const {
        const Hand& h = HandNow();
        return static_cast<int>(
            std::count_if(h.begin(), h.end(), [s](CardID c) { return SuitOf(c) == s && Power(c) <= 4; }));
    }
    bool AllPlayableSpades() const {
        return std::all_of(ai._selectableCards.begin(), ai._selectableCards.end(),
                           [](CardID c) { return SuitOf(c) == Suit::Spade; });
    }
    // Leading spades cannot force the queen onto the mind's own king or ace.
    bool SpadeSafe() const {
        // With the king or ace in hand, three spades below the queen are enough cover, and two
        // suffice only while the next follower that may hold spades is thought to have at most
        // two.
        return (!ai._hasSA && !ai._hasSK) || ai._underSJNum > 2 || (ai._underSJNum == 2 && P2(Suit::Spade) <= 2);
    }
    bool AlertApplies(int threshold) const {
        // _tempWinnerUid is the taker with the candidate already played, so the alert counts only
        // when the suspected seat would win this trick. TacticValue has to set it first.
        return ai._stmAlertLevel >= threshold && ai._stmAlertPlayer == ai._tempWinnerUid;
    }
    bool IsFirstTrick() const { return ai._table.Info.Tricks.IsFirstTrick(); }
    bool QueenOut() const { return ai._remainSQ; }
    bool HasSQ() const { return ai._hasSQ; }
    bool FieldSQ() const { return ai._fieldSQ; }
    int FieldHearts() const { return ai._fieldHeartNum; }
    bool IsHeartBreak() const { return ai._table.Info.IsHeartBreak; }

    float SpadeValue(const Hand& kept) const {
        // The share of spades among the kept cards: four in ten give 0.4. kept must not be empty.
        const float share =
            static_cast<float>(CardsUtil::CountSuit(kept, Suit::Spade)) / static_cast<float>(kept.size());
        if (ai._params.TypeChangeSpades == 1) return share;
        // The holdings tested here come from the hand before the pass, while the value looks at
        // the kept cards. A queen with too few spades around her makes it all or nothing: 1 when
        // queen, king and ace all go, else 0.
        if (ai._hasSQ && ai._underSJNum <= 2 && ai._spadeNum < 3)
            return HoldsNone(kept, {CardID::SQ, CardID::SK, CardID::SA});
        // With more than three spades and no queen, length and the absence of king and ace count
        // equally: five spades in ten without either give (0.5 + 1) / 2 = 0.75.
        if (!ai._hasSQ && ai._spadeNum > 3) return (share + HoldsNone(kept, {CardID::SK, CardID::SA})) / 2.0f;
        return share;
    }
    static float HoldsNone(const Hand& cards, std::initializer_list<CardID> these) {
        return std::none_of(these.begin(), these.end(), [&](CardID c) { return Tricks::Holds(cards, c); }) ? 1.0f
                                                                                                           : 0.0f;
    }

    // The value of getting rid of x.
    float Toss(CardID x, const Hand& rest) const {
        if (x == CardID::SQ) return 1.0f;
        if (x == CardID::SA && QueenOut()) return 0.9f;
        if (x == CardID::SK && QueenOut()) return 0.8f;
        // Holds back a heart while hearts are unbroken and the rest has only hearts above the
        // five. At 0.3 it ranks below the 0.5 of an ordinary card.
        if (CardsUtil::IsHeart(x) && !IsHeartBreak() && !HasSQ() && HoldsHeart(rest, true) && !HoldsHeart(rest, false))
            return 0.3f;
        return 0.5f;
    }
    // Getting rid of x while an opponent may be taking every point: hearts are kept back to stop the moon.
    float AlertToss(CardID x, bool isFieldHeart) const {
        if (x == CardID::SQ) return 1.0f;
        if (x == CardID::SA && QueenOut()) return 0.9f;
        if (x == CardID::SK && QueenOut()) return 0.8f;
        // A heart is worth at most 0.1 here, and the high ones least, so the hearts that could
        // later win a trick are the last to go.
        if (CardsUtil::IsHeart(x)) return 0.1f * Low(x);
        return isFieldHeart ? 0.1f : 0.5f;
    }
    static bool HoldsHeart(const Hand& cards, bool aboveFive) {
        return std::any_of(cards.begin(), cards.end(),
                           [aboveFive](CardID c) { return CardsUtil::IsHeart(c) && (Power(c) > 4) == aboveFive; });
    }
    // A side-suit lead is safe while the last follower is thought to hold enough of it.
    float SideSuitLead(CardID x, bool queenOut) const {
        const float p = P(SuitOf(x));
        const bool enough = queenOut ? p >= ai._params.ThresholdRemainJudge : p > ai._params.ThresholdRemainJudge2;
        if (enough) return 1.0f;
        // When the others may be short of the suit, a card that can still be beaten scores 0.5 to
        // 1, and one that nobody can beat at most 0.5, since it would take the trick.
        return StrongerOut(x) ? Half(x) : Low(x) / 2.0f;
    }
};

// One candidate card under evaluation.
struct AIBase::Candidate {
    CardID x;
    // Refers to a local hand in TacticValue, so a Candidate must not outlive that call.
    const Hand& rest;
    bool wins;
};

namespace {

using Mind = AIBase::Snapshot;
using Card = AIBase::Candidate;

// A tactic fits a candidate or not, and gives it a value between 0 and 1.
struct Tactic {
    // The rows use plain function pointers, so their lambdas must capture nothing; all they know
    // comes through the two arguments.
    const char* name;
    bool (*fits)(const Mind&, const Card&);
    float (*value)(const Mind&, const Card&);
};

// Row order is part of the rules: a later row may rely on the earlier ones having refused the
// card. Each play table ends in a row that fits whatever is left, so the final 0 is only a
// fallback.
template <size_t N>
float FirstFit(const Tactic (&tactics)[N], const Mind& m, const Card& c) {
    for (const Tactic& t : tactics)
        if (t.fits(m, c)) return t.value(m, c);
    return 0;
}

bool Always(const Mind&, const Card&) {
    return true;
}
bool IsSpade(CardID x) {
    return SuitOf(x) == Suit::Spade;
}

// The fourth row means unsafe spades only because the third has already claimed the safe ones.
// Side suits reach the last row once the queen is no longer out, and so do spades when this seat
// does not hold her either.
constexpr Tactic LeadTactics[] = {
    {"queen out: lead a side suit the others still hold",
     [](const Mind& m, const Card& c) { return m.QueenOut() && IsDiamondOrClub(c.x); },
     [](const Mind& m, const Card& c) { return m.SideSuitLead(c.x, true); }},
    {"lead hearts only halfway", [](const Mind&, const Card& c) { return CardsUtil::IsHeart(c.x); },
     [](const Mind&, const Card& c) { return Half(c.x); }},
    {"queen out, spades safe: smoke her out with low spades",
     [](const Mind& m, const Card& c) { return m.QueenOut() && IsSpade(c.x) && m.SpadeSafe(); },
     [](const Mind&, const Card& c) { return Power(c.x) <= 10 ? 1.0f : 0.0f; }},
    {"queen out, spades unsafe: spades only when nothing else",
     [](const Mind& m, const Card& c) { return m.QueenOut() && IsSpade(c.x); },
     [](const Mind& m, const Card& c) { return m.AllPlayableSpades() ? Low(c.x) : 0.0f; }},
    {"holding the queen: spades only when nothing else, never the queen",
     [](const Mind& m, const Card& c) { return m.HasSQ() && IsSpade(c.x); },
     [](const Mind& m, const Card& c) {
         // The two scores 1.0 and the ace 0.1, so even the worst other spade beats the 0 of the
         // queen.
         return m.AllPlayableSpades() && c.x != CardID::SQ ? 0.9f * Low(c.x) + 0.1f : 0.0f;
     }},
    {"lead a suit the others still hold", Always,
     [](const Mind& m, const Card& c) { return m.SideSuitLead(c.x, false); }},
};

// Rates winning a trick without points while others still play. The values stay at or below 0.3,
// under the 0.5 that Toss gives an ordinary card, so ducking is usually preferred.
float WinCleanTrickInMiddle(const Mind& m, const Card& c) {
    if (c.x == CardID::SQ) return 0;
    if ((c.x == CardID::SA || c.x == CardID::SK) && m.QueenOut()) return 0;
    // Here no follower is thought to be void. If a weaker card is still out the value is 0.2 to
    // 0.3, higher for lower cards; if none is, a flat 0.3.
    if (m.P(SuitOf(c.x)) > 0) return m.WeakerOut(c.x) ? Low(c.x) / 10.0f + 0.2f : 0.3f;
    // Some follower may be void and could throw points on the trick. When none is thought to hold
    // the suit, the value drops to 0.01; otherwise it is 0.1 to 0.2.
    return m.P2(SuitOf(c.x)) == 0 ? 0.01f : 0.1f * Low(c.x) + 0.1f;
}

// The rows that a middle seat and the last seat share.
constexpr Tactic NeverTakeTheQueen = {"never take the queen",
                                      [](const Mind& m, const Card& c) { return m.FieldSQ() && c.wins; },
                                      [](const Mind&, const Card&) { return 0.0f; }};
// Has to stand after NeverTakeTheQueen, which has already claimed the cards that would win; only
// losing cards arrive here.
constexpr Tactic TossUnderTheQueen = {"queen on the table: toss",
                                      [](const Mind& m, const Card&) { return m.FieldSQ(); },
                                      [](const Mind& m, const Card& c) { return m.Toss(c.x, c.rest); }};
constexpr Tactic TossUnderHearts = {"hearts on the table: toss, and give no hearts to a moon shooter",
                                    [](const Mind& m, const Card&) { return m.FieldHearts() >= 1; },
                                    [](const Mind& m, const Card& c) {
                                        // The number of hearts on the table is the threshold
                                        // itself: one heart is withheld from a taker at level 1,
                                        // while three hearts need level 3, that is eight penalty
                                        // cards or more.
                                        return m.AlertApplies(m.FieldHearts()) ? m.AlertToss(c.x, true)
                                                                               : m.Toss(c.x, c.rest);
                                    }};

// Points are dealt with first, so the rows from the first trick onwards see only tricks without
// hearts or the queen of spades. Winning a trick with hearts scores 0.1 to 0.2, more for a lower
// card.
constexpr Tactic BetweenTactics[] = {
    NeverTakeTheQueen,
    TossUnderTheQueen,
    {"hearts on the table: take them only with a low card",
     [](const Mind& m, const Card& c) { return m.FieldHearts() >= 1 && c.wins; },
     [](const Mind&, const Card& c) { return c.x == CardID::SQ ? 0.0f : Low(c.x) / 10.0f + 0.1f; }},
    TossUnderHearts,
    {"the first trick carries no points: take it",
     [](const Mind& m, const Card& c) { return c.wins && m.IsFirstTrick(); },
     [](const Mind&, const Card&) { return 0.5f; }},
    {"take a clean trick when followers can still go under", [](const Mind&, const Card& c) { return c.wins; },
     WinCleanTrickInMiddle},
    {"duck a clean trick", Always,
     [](const Mind& m, const Card& c) { return m.AlertApplies(2) ? m.AlertToss(c.x, false) : m.Toss(c.x, c.rest); }},
};

// Nobody plays after this seat, so the outcome is known and the values hardly depend on rank.
// Where tactics tie, the worth of the rest, added in EvaluateCard, separates the cards. A winning
// card scores 0.4 instead of 0.5 when the hand has two or more cards up to the five in its suit.
constexpr Tactic RearTactics[] = {
    NeverTakeTheQueen,
    TossUnderTheQueen,
    {"hearts on the table: take them only if it must",
     [](const Mind& m, const Card& c) { return m.FieldHearts() >= 1 && c.wins; },
     [](const Mind&, const Card& c) { return c.x == CardID::SQ ? 0.0f : 0.1f; }},
    TossUnderHearts,
    {"take a clean last trick, keeping low cards of the suit", [](const Mind&, const Card& c) { return c.wins; },
     [](const Mind& m, const Card& c) { return c.x == CardID::SQ             ? 0.0f
                                               : m.LowCount(SuitOf(c.x)) < 2 ? 0.5f
                                                                             : 0.4f; }},
    {"duck a clean trick", Always,
     [](const Mind& m, const Card& c) { return m.AlertApplies(2) ? m.AlertToss(c.x, true) : m.Toss(c.x, c.rest); }},
};

// The side-suit row needs an estimate of at least three in the last follower and scores 0.5 to 1,
// which puts it level with or above the other two rows, whose values end at 0.5.
constexpr Tactic MoonLeadTactics[] = {
    {"run a long side suit from the bottom",
     [](const Mind& m, const Card& c) { return IsDiamondOrClub(c.x) && m.P(SuitOf(c.x)) >= 3; },
     [](const Mind&, const Card& c) { return 0.5f + 0.5f * Low(c.x); }},
    {"lead high into a suit with a stronger card out", [](const Mind& m, const Card& c) { return m.StrongerOut(c.x); },
     [](const Mind&, const Card& c) { return 0.5f * High(c.x); }},
    {"cash a master card", Always, [](const Mind&, const Card&) { return 0.5f; }},
};

// Losing cards score 0 and winning ones at least 0.1, so any winner is preferred. A high card is
// used while some follower may hold the suit, a low one when none is thought to.
constexpr Tactic MoonBetweenTactics[] = {
    {"every trick must be won", [](const Mind&, const Card& c) { return !c.wins; },
     [](const Mind&, const Card&) { return 0.0f; }},
    {"win high while others follow, else cheaply", Always,
     [](const Mind& m, const Card& c) { return 0.9f * (m.P2(SuitOf(c.x)) != 0 ? High(c.x) : Low(c.x)) + 0.1f; }},
};

// The first row ignores whether the card wins: without points at stake the lowest card goes and
// the strong ones are saved. After it, each remaining trick has points on it.
constexpr Tactic MoonRearTactics[] = {
    {"a clean trick is not needed: go low",
     [](const Mind& m, const Card&) { return m.FieldHearts() == 0 && !m.FieldSQ(); },
     [](const Mind&, const Card& c) { return Low(c.x); }},
    {"take the points as cheaply as possible", [](const Mind&, const Card& c) { return c.wins; },
     [](const Mind&, const Card& c) { return 0.9f * Low(c.x) + 0.1f; }},
    {"cannot take them", Always, [](const Mind&, const Card&) { return 0.0f; }},
};

// What the rest of the hand is worth for later tricks: voids, a short suit and low cards.
float RestValue(const Hand& rest) {
    // Playing the last card leaves nothing to rate, and the divisions by the hand size below would
    // fail.
    if (rest.empty()) return 0;
    const size_t n = rest.size();
    float low = 0;
    for (CardID c : rest)
        low += static_cast<float>(13 - Power(c));
    low /= 12.0f * static_cast<float>(n);
    const float w[3][3] = {{10, 0, 90}, {45, 5, 30}, {60, 10, 30}};
    // The weights stand for voids, short suit and low cards. With up to three cards left low cards
    // dominate at 90 to 10; with six or more, voids lead at 60.
    const auto& weights = n <= 3 ? w[0] : n <= 5 ? w[1] : w[2];
    return MathUtil::WeightedAverage({Voids(rest), weights[0], ShortSuit(rest), weights[1], low, weights[2]});
}

// One term of the kept hand's value after a pass, with its weight in each of the two weight sets.
struct KeptHandTerm {
    const char* name;
    float (*value)(const Mind&, const Hand& kept);
    // The first weight serves types 0 to 5 and the second those above; TypeChangeCards selects
    // between them.
    float weight[2];
};

// Each of the two weight columns adds up to 100, so a weight reads as a percentage; keep it that
// way when changing one.
constexpr KeptHandTerm KeptHandTerms[] = {
    {"spades as the spade rule wants them", [](const Mind& m, const Hand& k) { return m.SpadeValue(k); }, {50, 50}},
    {"voids", [](const Mind&, const Hand& k) { return Voids(k); }, {5, 15}},
    {"a short suit", [](const Mind&, const Hand& k) { return ShortSuit(k); }, {10, 25}},
    {"low cards, low hearts best",
     [](const Mind&, const Hand& k) {
         float sum = 0;
         for (CardID c : k)
             sum += CardsUtil::IsHeart(c) && Power(c) <= 4 ? 12.0f : static_cast<float>(13 - Power(c));
         // Each card adds at most 12, so the result stays between 0 and 1. A heart up to the five
         // counts the full 12, as much as a two.
         return sum / (12.0f * static_cast<float>(k.size()));
     },
     {35, 10}},
};

}  // namespace

// ---- passing ---------------------------------------------------------------------------------------------------

float AIBase::EvaluateKeptHand(const Hand& kept) {
    // KeptHandValue reads the summary of the full hand but cannot refresh it, being const.
    // ChangeCards does the same before its search.
    SetHandSummary(_table.Seats[_uid].Cards);
    return KeptHandValue(kept);
}

float AIBase::KeptHandValue(const Hand& kept) const {
    const Snapshot mind{*this};
    const int set = _params.TypeChangeCards == 1 ? 1 : 0;
    std::vector<float> pairs;
    pairs.reserve(2 * std::size(KeptHandTerms));
    for (const KeptHandTerm& t : KeptHandTerms) {
        pairs.push_back(t.value(mind, kept));
        pairs.push_back(t.weight[set]);
    }
    return MathUtil::WeightedAverage(pairs);
}

// Every set of three by indices i > j > k, from the top; the first best set wins.
Hand AIBase::BestKeptHandPass(const Hand& hand) {
    const int n = static_cast<int>(hand.size());
    // Lies below any real value, so the first set tried is always accepted. The strict comparison
    // then keeps the earlier set on a tie. Thirteen cards give 286 sets.
    float best = -1;
    int bi = -1, bj = -1, bk = -1;
    Hand kept;
    for (int i = n - 1; i >= 2; --i)
        for (int j = i - 1; j >= 1; --j)
            for (int k = j - 1; k >= 0; --k) {
                kept.clear();
                for (int x = 0; x < n; ++x)
                    if (x != i && x != j && x != k) kept.push_back(hand[x]);
                const float v = KeptHandValue(kept);
                if (v > best) {
                    best = v;
                    bi = i, bj = j, bk = k;
                }
            }
    if (bi < 0) return {};
    return {hand[bi], hand[bj], hand[bk]};
}

// Low hearts go when the king of hearts is missing, then the lowest cards outside hearts and the long suit.
Hand AIBase::MoonPass(const Hand& hand) const {
    // Hearts are not considered for the long suit. On equal length spades win over both others,
    // and diamonds over clubs.
    Suit longSuit = Suit::Spade;
    for (Suit s : {Suit::Diamond, Suit::Club})
        if (CardsUtil::CountSuit(hand, s) > CardsUtil::CountSuit(hand, longSuit)) longSuit = s;
    Hand out;
    auto take = [&](CardID c) {
        // The loops below can offer the same card twice and do not stop at three, so both limits
        // are kept here.
        if (out.size() < PassCount && !Tricks::Holds(out, c)) out.push_back(c);
    };
    // Without the king, StmConditions accepts the hand after the pass only if the ace is its
    // single heart, so the other hearts go first.
    if (Tricks::Holds(hand, CardID::HA) && !Tricks::Holds(hand, CardID::HK))
        for (CardID c : hand)
            if (CardsUtil::IsHeart(c) && c != CardID::HA) take(c);
    // Cards outside hearts and the long suit are offered first, lowest to highest. The keepers
    // follow only to fill up the pass when too few others were found.
    for (bool keepers : {false, true})
        for (int power = 1; power <= 13; ++power)
            for (CardID c : hand) {
                const bool isKeeper = CardsUtil::IsHeart(c) || SuitOf(c) == longSuit;
                if (Power(c) == power && isKeeper == keepers) take(c);
            }
    return out;
}

namespace {

// The two ways to choose a pass, in order; the first that fits chooses.
struct PassTactic {
    const char* name;
    bool (*fits)(const AIBase&);
};
constexpr PassTactic PassTactics[] = {
    {"shooting the moon: keep hearts and the long suit", [](const AIBase& ai) { return ai.IsStmMode(); }},
    {"keep the best ten cards", [](const AIBase&) { return true; }},
};

}  // namespace

Hand AIBase::ChangeCards() {
    const Hand& hand = _table.Seats[_uid].Cards;
    SetHandSummary(hand);
    // _stmMode must have been judged for this hand before the call. The second row fits every
    // hand, so falling through to the search needs no test.
    if (PassTactics[0].fits(*this)) return MoonPass(hand);
    return BestKeptHandPass(hand);
}

// ---- play ------------------------------------------------------------------------------------------------------

void AIBase::TakeSnapshot() {
    const Hand& hand = _table.Seats[_uid].Cards;
    _selectableCards = _table.SelectableCards(_uid);
    const Tricks::Trick& trick = _table.Info.Tricks.Current();
    // The number of cards already on the table is also this seat's position: 0 leads and 3 plays
    // last.
    _order = trick.Size();
    SetHandSummary(hand);
    _fieldSQ = trick.Contains(CardID::SQ);
    _fieldHeartNum = static_cast<int>(std::count_if(trick.Plays().begin(), trick.Plays().end(),
                                                    [](const Tricks::Play& p) { return CardsUtil::IsHeart(p.Card); }));
    _remainSQ = IsRemaining(CardID::SQ);
}

float AIBase::TacticValue(CardID x) {
    // Runs again for each candidate, so a value never rests on fields left over from an earlier
    // trick.
    TakeSnapshot();
    SetStmAlertLevel();
    const Hand& hand = _table.Seats[_uid].Cards;
    const auto at = std::find(hand.begin(), hand.end(), x);
    if (at == hand.end()) return 0;
    const Hand rest = Without(hand, static_cast<size_t>(at - hand.begin()));
    const Tricks::Trick& trick = _table.Info.Tricks.Current();
    // While leading the led suit is not yet set, so nobody is the taker.
    _tempWinnerUid = -1;
    if (_order > 0) {
        // The card is tried in a separate trick and the table's own stays untouched. The judge
        // returns the position of the winning play, which is then turned into a seat.
        const Tricks::Trick with = trick.With(_uid, x);
        _tempWinnerUid = with.Plays()[HeartsJudge()(with)].Seat;
    }
    const Snapshot mind{*this};
    const Candidate card{x, rest, _tempWinnerUid == _uid};
    const bool lead = _order == 0, rear = _order == SeatCount - 1;
    if (_stmMode)
        return lead   ? FirstFit(MoonLeadTactics, mind, card)
               : rear ? FirstFit(MoonRearTactics, mind, card)
                      : FirstFit(MoonBetweenTactics, mind, card);
    return lead   ? FirstFit(LeadTactics, mind, card)
           : rear ? FirstFit(RearTactics, mind, card)
                  : FirstFit(BetweenTactics, mind, card);
}

float AIBase::EvaluateCard(CardID x) {
    const float a = TacticValue(x);
    // While going for all the points, only the tactics count; voids and low cards in the rest
    // would pull the other way.
    if (_stmMode) return a;
    const Hand& hand = _table.Seats[_uid].Cards;
    const auto at = std::find(hand.begin(), hand.end(), x);
    if (at == hand.end()) return 0;
    // The tactic weighs 80 and the rest 20: 0.5 with a rest of 0.6 gives 0.52. As both lie between
    // 0 and 1, the rest can overturn a tactic gap of less than 0.25 but not a larger one.
    return MathUtil::WeightedAverage(
        {a, 80.0f, RestValue(Without(hand, static_cast<size_t>(at - hand.begin()))), 20.0f});
}

CardID AIBase::Select() {
    // Comes before any card is rated, because it may end the mode and so change which tables are
    // used.
    JudgeStmOtherPlayerHasPenaltyCard();
    const std::vector<CardID> selectable = _table.SelectableCards(_uid);
    return Tricks::FirstHighestValued(selectable, [this](CardID x) { return EvaluateCard(x); });
}

}  // namespace Tavirone::Hearts
