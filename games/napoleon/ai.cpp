/*
 * Decides bids, widow discards and card plays for computer seats, reading the table through const
 * references and leaving it unchanged. A bid runs through GetCandidateSet, which values the hand
 * once for each trump suit, looks the best value up in a threshold table and picks the adjutant
 * card; DecideCandidate then compares that limit with what the table demands. Play rests on one
 * AIGame memory, which its caller feeds with BeginRound for a new round, RecordPlay after a card
 * and RecordTrick after a gathered trick. Select asks CreateScoreArray for the scores: it
 * forecasts the trick with each playable card and sums the Term list for the seat's role.
 */
#include "games/napoleon/ai.h"

#include <algorithm>

namespace Tavirone::Napoleon {

namespace TrickKit = ::Tavirone::Tricks;
using CardsUtil::IsPictureCard;
using CardsUtil::Power;

namespace {

int SuitIndex(Suit s) {
    return static_cast<int>(s);
}
bool IsTwo(CardID c) {
    return c != CardID::Joker && RankOf(c) == Rank::R2;
}
bool IsAce(CardID c) {
    return c != CardID::Joker && RankOf(c) == Rank::Ace;
}
CardID TwoOf(Suit s) {
    return ConvertSuitRankToID(s, Rank::R2);
}

}  // namespace

// ---- bidding ---------------------------------------------------------------------------------------------------

const AICandidate::Thresholds* AICandidate::ThresholdsFor(int aiType) {
    // Each table climbs by 10 a card; they differ in where they start.
    static constexpr auto From = [](int at10) {
        // Entry i belongs to a bid of 10 + i, so From(80) asks 80 for a bid of 10, 90 for 11 and
        // 180 for 20.
        Thresholds t{};
        for (int i = 0; i < 11; ++i)
            t[static_cast<size_t>(i)] = at10 + 10 * i;
        return t;
    };
    static constexpr Thresholds Plain = From(80), Keen = From(75), Wary = From(85), Boldest = From(70),
                                Careful = From(90);
    if (aiType < 3) return &Plain;
    switch (aiType) {
        case 3:
        case 4:
        case 9:
            return &Keen;
        case 5:
        case 8:
            return &Wary;
        case 6:
            return &Boldest;
        case 7:
            return &Careful;
        default:
            return nullptr;
    }
}

// Hearts as trump with the ace, jack and king and nothing else of value gives 24 + 28 + 22, plus 1
// + 2 + 3 for the count: 80, just enough for the plain table's bid of 10. Trumps are tested before
// the special cards, so a special card of the trump suit is valued once, inside the switch.
int AICandidate::GetCardsCandidatePoint(Suit trumpsuit) const {
    const Suit reverse = CardsUtil::GetReverseSuit(trumpsuit);
    int sum = 0;
    int trumps = 0;
    for (CardID c : _table.Seats[static_cast<size_t>(_uid)].Cards) {
        if (SuitOf(c) == trumpsuit) {
            // Every trump also adds its running count: n trumps add n(n + 1) / 2 in all.
            sum += ++trumps;
            switch (RankOf(c)) {
                case Rank::Ace:
                    sum += trumpsuit == Suit::Spade ? 30 : 24;
                    break;
                case Rank::Jack:
                    sum += 28;
                    break;
                case Rank::Queen:
                    sum += trumpsuit == Suit::Heart ? 26 : 21;
                    break;
                case Rank::King:
                    sum += 22;
                    break;
                default:
                    // Ranks count from the ace at 0, so a trump two adds 11 and a ten adds 19.
                    sum += static_cast<int>(RankOf(c)) + 10;
                    break;
            }
        } else if (c == CardID::Joker) {
            sum += 5;
        } else if (c == CardsUtil::JackOf(reverse)) {
            // Reached only by a side card. The jack of the other suit is worth almost as much as
            // the trump jack's 28, though it adds nothing to the trump count.
            sum += 26;
        } else if (c == CardsUtil::Almighty) {
            sum += 30;
        } else if (c == CardsUtil::Yoromeki) {
            sum += 10;
        } else if (IsTwo(c)) {
            sum += 5;
        }
    }
    return sum;
}

// The tests run from the strongest card down and the first one missing is named. When both the
// almighty and the trump jack are held, the jack of the other suit decides: if it is missing it is
// named, and if it is held the highest missing trump is asked for instead.
void AICandidate::AssignAdc(CandidateSet& cs, Suit trumpsuit) const {
    const Hand& hand = _table.Seats[static_cast<size_t>(_uid)].Cards;
    auto name = [&cs](Suit s, Rank r, Effect e) {
        cs.adcSuit = s;
        cs.adcRank = r;
        cs.adcEffect = e;
    };
    const Suit reverse = CardsUtil::GetReverseSuit(trumpsuit);
    if (!TrickKit::Holds(hand, CardsUtil::Almighty)) return name(Suit::Spade, Rank::Ace, Effect::Almighty);
    if (!TrickKit::Holds(hand, CardsUtil::JackOf(trumpsuit))) return name(trumpsuit, Rank::Jack, Effect::TrumpJack);
    if (TrickKit::Holds(hand, CardsUtil::JackOf(reverse))) {
        // The jack is left out because the test above has already established that it is in the
        // hand.
        static constexpr Rank Order[] = {Rank::Ace, Rank::King, Rank::Queen, Rank::R10, Rank::R9, Rank::R8,
                                         Rank::R7,  Rank::R6,   Rank::R5,    Rank::R4,  Rank::R3, Rank::R2};
        for (Rank r : Order)
            if (!TrickKit::Holds(hand, ConvertSuitRankToID(trumpsuit, r))) return name(trumpsuit, r, Effect::Trump);
    }
    name(reverse, Rank::Jack, Effect::ReverseJack);
}

CandidateSet AICandidate::GetCandidateSet() const {
    CandidateSet cs;
    // Spades set the first mark and are also the default of cs.suit. The comparison below is
    // strict, so on equal values the suit tried earlier stays: spades, then hearts, diamonds and
    // clubs.
    int best = GetCardsCandidatePoint(Suit::Spade);
    for (Suit s : {Suit::Heart, Suit::Diamond, Suit::Club}) {
        const int v = GetCardsCandidatePoint(s);
        if (v > best) {
            best = v;
            cs.suit = s;
        }
    }
    AssignAdc(cs, cs.suit);
    // Stands when the type has no table or the hand misses even the first threshold. The search
    // below runs from the top down, so the first threshold met gives the highest bid: 100 points
    // against the table from 75 meets 95 but not 105, hence 12. The index n - 10 needs
    // MaxCandidateNum to be at most 20, the table's last entry.
    cs.maxnum = NoBid;
    if (const Thresholds* t = ThresholdsFor(_aiType))
        for (int n = MaxCandidateNum; n >= 10; --n)
            if (best >= (*t)[static_cast<size_t>(n - 10)]) {
                cs.maxnum = n;
                break;
            }
    return cs;
}

// The rows share one scale, so cards of different suits compare directly: a trump three is worth
// 13, the same as a side king, while a side three is worth 3 and goes much sooner. Twos rank well
// above threes in each row, level with the ten of the same suit.
int AICandidate::DiscardValue(CardID card, Suit trump) {
    // By rank, Ace to King: low values go back to the widow first.
    static constexpr int TrumpRow[13] = {30, 20, 13, 14, 15, 16, 17, 18, 19, 20, 30, 22, 23};
    static constexpr int ReverseRow[13] = {20, 10, 3, 4, 5, 6, 7, 8, 9, 10, 30, 12, 13};
    static constexpr int OtherRow[13] = {20, 10, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
    // Answered before the rank is taken, because the rows have no entry for a Joker.
    if (card == CardID::Joker) return 20;
    const int r = static_cast<int>(RankOf(card));
    if (SuitOf(card) == trump) return TrumpRow[r];
    if (SuitOf(card) == CardsUtil::GetReverseSuit(trump)) return ReverseRow[r];
    return OtherRow[r];
}

Hand AICandidate::SelectDiscardCards() const {
    struct Slot {
        int value = 50;
        CardID card = CardID::Joker;
    };
    // Keeps the three lowest values in rising order. The starting value of 50 lies above every
    // value in the discard rows, whose highest is 30, so the first three cards of the hand always
    // replace the empty slots; a shorter hand would leave Jokers in the result.
    std::array<Slot, 3> low{};
    for (CardID c : _table.Seats[static_cast<size_t>(_uid)].Cards) {
        const Slot s{DiscardValue(c, _table.Trump), c};
        // Strict comparisons put a later equal card behind the earlier one. Values 5, 3, 5, 9, 3
        // end as 3, 3, 5: the last 3 is not below the first slot, so it enters the second and
        // pushes the later 5 out.
        if (s.value < low[0].value) {
            low = {s, low[0], low[1]};
        } else if (s.value < low[1].value) {
            low = {low[0], s, low[1]};
        } else if (s.value < low[2].value) {
            low[2] = s;
        }
    }
    return {low[0].card, low[1].card, low[2].card};
}

// ---- the memory ------------------------------------------------------------------------------------------------

void AIGame::BeginRound() {
    // Voids and run-down marks are only ever set while a round lasts, never taken back, so without
    // this reset they would mislead the seats in the next round.
    _fields.clear();
    _discards.clear();
    _leadNum.fill(0);
    _runDown.fill(false);
    for (auto& seat : _deadSuit)
        seat.fill(false);
}

void AIGame::ResetField() {
    _fields.clear();
}

void AIGame::AddLeadNum(Suit suit) {
    if (suit == Suit::Joker) suit = _table.Trump;
    // The plain-suit test keeps the index within the four counters; any other suit is silently not
    // counted.
    if (CardsUtil::IsPlainSuit(suit)) ++_leadNum[static_cast<size_t>(SuitIndex(suit))];
}

void AIGame::AddField(CardID card, int uid) {
    if (uid < 0 || uid >= SeatCount) return;
    // A card off the led suit shows a void, the Joker too; after a Joker lead nothing is shown.
    if (!_fields.empty() && _fields.front().card != CardID::Joker) {
        // The front entry is the lead, and the new card has not been added yet, so a lead finds
        // the field empty and shows no void.
        const Suit led = SuitOf(_fields.front().card);
        if (SuitOf(card) != led) _deadSuit[static_cast<size_t>(uid)][static_cast<size_t>(SuitIndex(led))] = true;
    }
    // The adjutant counts as allied until his card is seen.
    const Post post = uid == _table.Napoleon                     ? Post::Napoleon
                      : uid == _table.Adc && _table.IsExposedAdc ? Post::Adc
                                                                 : Post::Allied;
    // The role is stored with the card and not updated later. If the adjutant is exposed
    // afterwards, cards already in this trick keep the role they were given.
    _fields.push_back({card, uid, post});
    const CardID lead = _fields.front().card;
    // Here a Joker lead does stand for trumps, unlike in the void test above: a side card
    // following it marks trumps as run down although no seat is marked void.
    const Suit led = lead == CardID::Joker ? _table.Trump : SuitOf(lead);
    if (!CardsUtil::IsPlainSuit(led)) return;
    bool& runDown = _runDown[static_cast<size_t>(SuitIndex(led))];
    // Once set, the mark must survive later tricks. Without this test, a second lead of the suit
    // that everyone follows would overwrite it with false.
    if (!runDown)
        runDown = std::any_of(_fields.begin(), _fields.end(),
                              [led](const FieldSet& f) { return SuitOf(f.card) != led && f.card != CardID::Joker; });
}

void AIGame::AfterTrick() {
    for (size_t s = 0; s < 4; ++s)
        if (_leadNum[s] > 1) _runDown[s] = true;
}

void AIGame::AddDiscards(std::span<const CardID> cards) {
    _discards.insert(_discards.end(), cards.begin(), cards.end());
}

void AIGame::RecordPlay(int uid, CardID card, bool isLead) {
    if (isLead) AddLeadNum(SuitOf(card));
    AddField(card, uid);
}

void AIGame::RecordTrick(std::span<const CardID> cards) {
    // The lead counts judged here already include this trick, since RecordPlay counted its lead.
    // Emptying the field comes last and brings Order() back to 0, which is how the next seat to
    // choose knows it is leading.
    AfterTrick();
    AddDiscards(cards);
    ResetField();
}

// Knows gathered cards only. A card lying in the current trick is not a discard until RecordTrick
// has run.
bool AIGame::IsDiscard(CardID id) const {
    return std::find(_discards.begin(), _discards.end(), id) != _discards.end();
}

bool AIGame::EnableSameTwo() const {
    // Tricks count from 0, so the house rule switches the same-two off for the first trick alone.
    return !(_table.GameRules.IsFirstTurnNoEffectSameTwo && _table.Trick() == 0);
}

bool AIGame::IsRunDown(Suit suit) const {
    return CardsUtil::IsPlainSuit(suit) && _runDown[static_cast<size_t>(SuitIndex(suit))];
}

int AIGame::LeadNum(Suit suit) const {
    return CardsUtil::IsPlainSuit(suit) ? _leadNum[static_cast<size_t>(SuitIndex(suit))] : 0;
}

bool AIGame::IsDeadSuit(int uid, Suit suit) const {
    return uid >= 0 && uid < SeatCount && CardsUtil::IsPlainSuit(suit) &&
           _deadSuit[static_cast<size_t>(uid)][static_cast<size_t>(SuitIndex(suit))];
}

int AIGame::GetPointCardsNum() const {
    return static_cast<int>(
        std::count_if(_fields.begin(), _fields.end(), [](const FieldSet& f) { return IsPictureCard(f.card); }));
}

bool AIGame::IsNapoleonDeal() const {
    return std::any_of(_fields.begin(), _fields.end(), [](const FieldSet& f) { return f.post == Post::Napoleon; });
}

bool AIGame::IsAdcDeal() const {
    // Stays false when the adjutant has played while still hidden, because his card was then
    // stored as allied.
    return std::any_of(_fields.begin(), _fields.end(), [](const FieldSet& f) { return f.post == Post::Adc; });
}

Judgement AIGame::JudgeFieldsTempWinner(CardID card, int uid) const {
    // Cards go in by order of play, so positions in the trick match those in _fields and the tried
    // card sits at position Order(). CreateScoreArray relies on this to tell whether the card wins
    // and, if not, whose card does.
    TrickKit::Trick trick;
    for (const FieldSet& f : _fields)
        trick.Add(f.uid, f.card);
    trick.Add(uid, card);
    return JudgeTrick(trick, {_table.Trump, EnableSameTwo(), true});
}

int AIGame::GetCardPowerPoint(CardID card) const {
    // Special cards are tested before the trump suit, so the trump jack gets 27 and not its rank's
    // value. An ordinary trump stands 13 above what the same card would score off trumps.
    if (card == CardsUtil::Almighty) return 28;
    if (card == _table.TrumpJackID) return 27;
    if (card == _table.ReverseJackID) return 26;
    if (card == CardID::Joker) return 13;
    if (SuitOf(card) == _table.Trump) return Power(card) + 12;
    return Power(card) - 1;
}

// ---- play ------------------------------------------------------------------------------------------------------

namespace {

// What the scoring terms read at one decision: the table, the memory and the seat's own hand.
struct Mind {
    // Both are references, so a Mind is meant for a single decision and must not outlive the table
    // or the memory.
    const Table& t;
    const AIGame& g;
    int uid;

    const Seat& Me() const { return t.Seats[static_cast<size_t>(uid)]; }
    bool IsHave(CardID c) const { return TrickKit::Holds(Me().Cards, c); }
    bool HeldOrPlayed(CardID c) const { return IsHave(c) || g.IsDiscard(c); }
    bool HeldPlayedOrNamed(CardID c) const { return HeldOrPlayed(c) || c == t.AdcCardID; }
    // Led at most once and not run down.
    bool Early(Suit s) const { return CardsUtil::IsPlainSuit(s) && g.LeadNum(s) <= 1 && !g.IsRunDown(s); }
    // Nobody else can spring a same-two on this suit's ace.
    bool TwoSafe(Suit s) const { return CardsUtil::IsPlainSuit(s) && HeldOrPlayed(TwoOf(s)); }
    bool Hidden() const { return !t.IsExposedAdc; }
    bool NinthTrick() const { return t.Trick() == 8; }
    bool IsLone() const { return Me().IsNapoleon && Me().IsAdc; }
    bool IsTrump(CardID c) const { return SuitOf(c) == t.Trump; }
    bool IsEffect(CardID c) const { return c == CardsUtil::Almighty || c == t.TrumpJackID || c == t.ReverseJackID; }
    bool IsReverse(CardID c) const { return SuitOf(c) == CardsUtil::GetReverseSuit(t.Trump); }
    bool YoromekiOut() const { return !g.IsDiscard(CardsUtil::Yoromeki); }
    // Needs a card in the field. Term lists for leading must therefore not use a score that calls
    // this before testing something that is false on a lead.
    CardID Lead() const { return g.Fields().front().card; }

    // Every other seat is the exposed adjutant or has shown it holds no trump.
    bool IsDeadTrump() const {
        // Voids are marked only under a lead that is not a Joker, so a seat that failed to follow
        // a Joker lead still counts here as possibly holding trumps.
        for (int s = 0; s < SeatCount; ++s)
            if (s != uid && !(s == t.Adc && t.IsExposedAdc) && !g.IsDeadSuit(s, t.Trump)) return false;
        return true;
    }

    // No card still out of this hand beats `x` within trumps. With `adcflag` the named adjutant card counts as a
    // friend's.
    bool IsMostPowerfulInSuit(CardID x, bool adcflag) const {
        if (!IsTrump(x)) return false;
        auto accounted = [&](CardID c) { return HeldOrPlayed(c) || (adcflag && c == t.AdcCardID); };
        // The trump two may still ambush a high trump: the same-two is in force, trumps are not
        // run down, and the two is neither in this hand nor among the gathered cards.
        const bool twoFails = g.EnableSameTwo() && !g.IsRunDown(t.Trump) && !HeldOrPlayed(TwoOf(t.Trump));
        const CardID ace = ConvertSuitRankToID(t.Trump, Rank::Ace);
        const CardID jack = t.TrumpJackID;
        // The order of the tests follows what tops the suit. Outside spades the jack comes first
        // and the ace is open to the two; in spades the ace is the almighty, the jack comes next,
        // and both are judged before the two matters.
        if (t.Trump != Suit::Spade) {
            if (x == jack) return true;
            if (twoFails) return false;
            if (x == ace) return accounted(jack);
        } else {
            if (x == ace) return true;
            if (x == jack) return accounted(ace);
            if (twoFails) return false;
        }
        // Any other trump needs the ace, the jack and all ranks between itself and the king
        // accounted for. For the ten of hearts that means ace, jack, queen and king; the loop
        // skips the jack because it is checked here.
        if (!accounted(ace) || !accounted(jack)) return false;
        for (int r = static_cast<int>(RankOf(x)) + 1; r <= static_cast<int>(Rank::King); ++r)
            if (r != static_cast<int>(Rank::Jack) && !accounted(ConvertSuitRankToID(t.Trump, static_cast<Rank>(r))))
                return false;
        return true;
    }
};

// One playable card under scoring.
struct Card {
    CardID x;
    int rpp;     // reverse power points: high for weak cards
    int pp;      // power points
    int n;       // picture cards the trick would hold with x
    int o;       // cards already in the trick
    bool pic;    // x is a picture card
    bool wins;   // the forecast makes x the winner
    Post wPost;  // the role of the winning card's player when x loses
    CardID w;    // the winning card when x loses
};

// A named term adds to a card's score; a card's score is the sum of its role's terms.
struct Term {
    const char* name;
    int (*score)(const Mind&, const Card&);
};

template <size_t N>
int Sum(const Term (&terms)[N], const Mind& m, const Card& c) {
    // Every term runs for every card and returns 0 where it does not apply, so the order within a
    // list does not change the score.
    int s = 0;
    for (const Term& t : terms)
        s += t.score(m, c);
    return s;
}

// An ace other than the almighty whose suit's two cannot ambush it, the trump and the other jack's suit asking
// for their jacks out of the way.
bool SafeAce(const Mind& m, const Card& c, bool trumpJackMayBeNamed) {
    // The almighty is excluded, so it never collects the bonus for cashing an ace.
    if (!IsAce(c.x) || c.x == CardsUtil::Almighty || !m.TwoSafe(SuitOf(c.x))) return false;
    if (m.IsTrump(c.x))
        return trumpJackMayBeNamed ? m.HeldPlayedOrNamed(m.t.TrumpJackID) : m.HeldOrPlayed(m.t.TrumpJackID);
    if (m.IsReverse(c.x)) return m.HeldPlayedOrNamed(m.t.ReverseJackID);
    return true;
}

// Winning: cheap cards first, more for picture cards on the table, less for a picture card of one's own that
// is worth keeping out of a trick others may still take.
int WinTable(const Card& c, bool lightAtThree) {
    // c.n includes the card being tried. With two cards down, one of them a picture card, a plain
    // winner gets rpp + 20 but a picture card just rpp. With four down, the 10 taken off cancels
    // the winner's own picture card, so only those of the others pay.
    switch (c.o) {
        case 1:
            return c.pic ? c.rpp : c.rpp + 10;
        case 2:
            return c.pic ? c.rpp : c.rpp + 10 * c.n + 10;
        case 3:
            return lightAtThree && c.pic ? c.rpp + 5 * c.n : c.rpp + 10 * c.n;
        default:
            return c.pic ? c.rpp + 10 * c.n - 10 : c.rpp + 10 * c.n;
    }
}

int TwoPenalty(const Mind& m, const Card& c) {
    // Takes 8 points from a two thrown on another suit's lead while its own suit is still live, so
    // that another card of similar weakness goes first.
    return IsTwo(c.x) && SuitOf(c.x) != SuitOf(m.Lead()) && !m.g.IsRunDown(SuitOf(c.x)) ? -8 : 0;
}

int AlmightyInTheNinth(const Mind& m, const Card& c) {
    // On a heart lead the bonus waits until four cards are down, because the queen of hearts could
    // otherwise still follow. The test of c.wins comes first, which also keeps Lead() from being
    // called on an empty field.
    return c.wins && m.NinthTrick() && m.YoromekiOut() && (SuitOf(m.Lead()) != Suit::Heart || c.o == 4) &&
                   c.x == CardsUtil::Almighty
               ? 30
               : 0;
}

int HeartsWhileQueenOut(const Mind& m, const Card& c) {
    return m.IsHave(CardsUtil::Yoromeki) && m.YoromekiOut() && SuitOf(c.x) == Suit::Heart ? 2 : 0;
}

// In the ninth trick with the adjutant hidden, the last term turns the preference round: rpp falls
// as pp rises and the two add up to 28, so rpp + 2 * pp equals 28 + pp and the strong card now
// scores higher.
constexpr Term NapoleonLeadTerms[] = {
    {"lead a two of a fresh suit",
     [](const Mind& m, const Card& c) { return IsTwo(c.x) && m.Early(SuitOf(c.x)) ? 60 : 0; }},
    {"cash a side ace of a fresh suit",
     [](const Mind& m, const Card& c) {
         return !m.IsTrump(c.x) && m.Early(SuitOf(c.x)) && SafeAce(m, c, true) ? 80 : 0;
     }},
    {"keep off the hidden adjutant's suit",
     [](const Mind& m, const Card& c) { return m.Hidden() && SuitOf(c.x) != m.t.AdcSuit ? 3 : 0; }},
    {"lead weak side cards",
     [](const Mind& m, const Card& c) {
         // The Joker passes this test too. Its rpp is 15, so with the 10 from the next term it
         // reaches 25 while others may hold trumps.
         return !m.IsTrump(c.x) && c.x != CardsUtil::Almighty && c.x != m.t.ReverseJackID ? c.rpp : 0;
     }},
    {"draw trumps while the others hold them",
     [](const Mind& m, const Card& c) {
         // Once no opponent can hold a trump, trumps earn nothing here, and the side-card term
         // skips them as well, so side cards tend to be led instead.
         if (m.IsDeadTrump()) return 0;
         if (c.x == CardID::Joker) return 10;
         if (!m.IsTrump(c.x)) return 0;
         // The trump jack has an rpp of just 1, but as the top trump it reaches 41 and outscores
         // the Joker's 25. The adjutant's card counts as friendly, so it does not stop a trump
         // from being the highest.
         return c.rpp + (m.IsMostPowerfulInSuit(c.x, true) ? 40 : 0);
     }},
    {"lead hearts while the queen is out elsewhere",
     [](const Mind& m, const Card& c) {
         return m.YoromekiOut() && (!m.IsHave(CardsUtil::Yoromeki) || m.t.AdcCardID == CardsUtil::Yoromeki) &&
                        SuitOf(c.x) == Suit::Heart
                    ? 2
                    : 0;
     }},
    {"lead strong in the ninth trick to bring the adjutant out",
     [](const Mind& m, const Card& c) { return m.NinthTrick() && m.Hidden() && !m.IsLone() ? 2 * c.pp : 0; }},
};

// Winning and losing cards compete on one scale. With three cards down, two of them picture cards,
// a plain winner of rpp 10 scores 30 and beats a losing card of rpp 25; with no picture cards down
// it would score 10 and the low card would go.
constexpr Term NapoleonFollowTerms[] = {
    {"win, dearer for picture cards on the table",
     [](const Mind& m, const Card& c) {
         return c.wins ? WinTable(c, m.Hidden() || m.IsLone() || m.g.IsAdcDeal()) : 0;
     }},
    {"win the ninth trick strongly to bring the adjutant out",
     [](const Mind& m, const Card& c) { return c.wins && m.NinthTrick() && m.Hidden() && !m.IsLone() ? 2 * c.pp : 0; }},
    {"the almighty in the ninth trick, clear of the queen", AlmightyInTheNinth},
    {"a lost trick: throw low", [](const Mind&, const Card& c) { return c.wins ? 0 : c.rpp; }},
    {"keep twos of live suits", TwoPenalty},
};

constexpr Term AdcLeadTerms[] = {
    {"lead a two of a fresh suit",
     [](const Mind& m, const Card& c) { return IsTwo(c.x) && m.Early(SuitOf(c.x)) && m.g.EnableSameTwo() ? 40 : 0; }},
    {"cash an ace of a fresh suit",
     [](const Mind& m, const Card& c) { return m.Early(SuitOf(c.x)) && SafeAce(m, c, false) ? 60 : 0; }},
    {"stay hidden: away from the named card's suit",
     [](const Mind& m, const Card& c) {
         if (!m.Hidden()) return m.IsTrump(c.x) ? 5 : 0;
         // While hidden, leading the named card would give the adjutant away, so it loses 50. It
         // can still be led when nothing else is playable.
         return (SuitOf(c.x) != m.t.AdcSuit ? 10 : 0) + (m.IsTrump(c.x) ? 1 : 0) + (c.x == m.t.AdcCardID ? -50 : 0);
     }},
    {"lead hearts holding the queen", HeartsWhileQueenOut},
    {"lead low", [](const Mind&, const Card& c) { return c.rpp; }},
};

constexpr Term AdcFollowTerms[] = {
    {"win, dearer for picture cards on the table",
     [](const Mind& m, const Card& c) { return c.wins ? WinTable(c, m.g.IsNapoleonDeal()) : 0; }},
    {"a lost trick: throw low", [](const Mind&, const Card& c) { return c.wins ? 0 : c.rpp; }},
    {"keep twos of live suits", TwoPenalty},
    {"hold the named card back", [](const Mind& m, const Card& c) { return c.x == m.t.AdcCardID ? -10 : 0; }},
};

// Bonuses add up: while the adjutant is hidden, a side card of the named suit gets 10 + 20 on top
// of its rpp, unless the named suit is trumps, when its cards get the 20 alone.
constexpr Term AlliedLeadTerms[] = {
    {"lead a two of a fresh suit",
     [](const Mind& m, const Card& c) { return IsTwo(c.x) && m.Early(SuitOf(c.x)) && m.g.EnableSameTwo() ? 30 : 0; }},
    {"cash an ace", [](const Mind& m, const Card& c) { return SafeAce(m, c, true) ? 50 : 0; }},
    {"lead side suits", [](const Mind& m, const Card& c) { return !m.IsTrump(c.x) && c.x != CardID::Joker ? 10 : 0; }},
    {"lead the named card's suit to find the adjutant",
     [](const Mind& m, const Card& c) { return m.Hidden() && SuitOf(c.x) == m.t.AdcSuit ? 20 : 0; }},
    {"lead hearts holding the queen", HeartsWhileQueenOut},
    {"lead low", [](const Mind&, const Card& c) { return c.rpp; }},
};

// Winning against the Napoleon's side: more for picture cards won, less for one's own picture cards risked while
// the Napoleon may still come over the top.
int AlliedWin(const Mind& m, const Card& c) {
    const bool nap = m.g.IsNapoleonDeal();
    const bool adc = m.g.IsAdcDeal();
    // A picture card with no special power, the kind that is lost when a stronger card falls on it
    // later.
    const bool plainPic = c.pic && !m.IsEffect(c.x);
    switch (c.o) {
        case 1:
            if (!nap || !m.Hidden()) return c.rpp;
            return plainPic ? c.rpp + 20 : c.rpp + 15;
        case 2:
            // The Napoleon and the exposed adjutant have both played, so picture cards count in
            // full, the seat's own included.
            if (nap && adc) return c.rpp + 10 * c.n;
            if (!nap) return c.pic ? c.rpp + 5 * c.n : c.rpp + 10 * c.n;
            return plainPic ? c.rpp + 5 : c.rpp;
        case 3:
            if (nap && adc) return c.rpp + 10 * c.n;
            // The exposed adjutant or the Napoleon has not been seen in this trick, so winning
            // with a picture card is paid at half rate: with n at 2 it adds 10 where another card
            // would add 20.
            if (!nap || !m.Hidden()) return c.pic ? c.rpp + 5 * c.n : c.rpp + 10 * c.n;
            return m.IsEffect(c.x) || m.IsTrump(c.x) ? c.rpp + 5 * c.n : c.rpp + 10 * c.n;
        default:
            // With four cards down and two of them picture cards, a picture card wins rpp + 30 -
            // 10, the same 20 extra a plain card gets.
            return c.rpp + 10 * c.n - (c.pic ? 10 : 0);
    }
}

// A partner takes the trick: give him picture cards that are no trumps and no special cards.
int AlliedFeed(const Mind& m, const Card& c) {
    // A hidden adjutant's card is stored as allied, so the supposed partner may be him. This is
    // why the bonuses below depend on who has played and on whether the adjutant is exposed.
    const bool feed = c.pic && !m.IsTrump(c.x) && !m.IsEffect(c.x);
    if (c.o == 3) {
        // The gap of 30 between the two bonuses is wider than the whole range of rpp, 0 to 28, so
        // here a card fit for feeding outranks any other, however weak that other is. The pair of
        // 70 and 40 below works the same way.
        if (m.g.IsNapoleonDeal() && m.g.IsAdcDeal()) return c.rpp + (feed ? 60 : 30);
        if (m.g.IsNapoleonDeal() && m.Hidden() && feed) return c.rpp + 30;
        return c.rpp;
    }
    if (c.o == 4 && !m.Hidden()) return c.rpp + (feed ? 70 : 40);
    return c.rpp;
}

constexpr Term AlliedFollowTerms[] = {
    {"win against the Napoleon's side", [](const Mind& m, const Card& c) { return c.wins ? AlliedWin(m, c) : 0; }},
    {"the almighty in the ninth trick, clear of the queen", AlmightyInTheNinth},
    {"lost to the Napoleon's side: throw low, no picture cards under a special card",
     [](const Mind& m, const Card& c) {
         // The roles on losing cards split this term from the feeding term; a card with no known
         // winner has an Invalid role and gets neither.
         if (c.wins || (c.wPost != Post::Napoleon && c.wPost != Post::Adc)) return 0;
         // The 20 lifts all losing cards alike, so with four cards down the seat gives up a poor
         // trick more readily than it spends a winner. Since c.n counts the thrown card, a picture
         // card put under a special card costs 10 more than a plain one.
         return (c.o == 4 ? c.rpp + 20 : c.rpp) - (m.IsEffect(c.w) ? 10 * c.n : 0);
     }},
    {"a partner takes it: feed him picture cards",
     [](const Mind& m, const Card& c) { return !c.wins && c.wPost == Post::Allied ? AlliedFeed(m, c) : 0; }},
    {"keep twos of live suits", TwoPenalty},
    {"keep the queen of hearts", [](const Mind&, const Card& c) { return c.x == CardsUtil::Yoromeki ? -12 : 0; }},
};

}  // namespace

// The table and the memory are kept by reference and must outlive the seat's mind.
AIBase::AIBase(const Table& table, const AIGame& memory, int uid, int aiType)
    : _table(table), _memory(memory), _uid(uid), _candidate(table, uid, aiType) {}

std::optional<Declaration> AIBase::DecideCandidate() const {
    const CandidateSet cs = Candidate();
    const int needed = _table.GetCandidateMinNum(cs.suit);
    // The limit decides whether to bid, not how high: with a limit of 12 the seat bids 11 if 11 is
    // needed and passes if 13 is. The limit of 9 for no bid lies below the lowest bid of the
    // tables, 10.
    if (cs.maxnum < needed) return std::nullopt;
    return Declaration{_uid, cs.suit, needed, cs.adcSuit, cs.adcRank};
}

Declaration AIBase::ForceCandidate() const {
    const CandidateSet cs = Candidate();
    return {_uid, cs.suit, _table.GameRules.CandidateLine, cs.adcSuit, cs.adcRank};
}

std::vector<int> AIBase::CreateScoreArray() const {
    const Mind m{_table, _memory, _uid};
    const Seat& me = m.Me();
    // The memory must hold the current trick without this seat's card; recording the play first
    // would make a lead look like a follow.
    const bool lead = _memory.Order() == 0;
    std::vector<int> scores;
    for (CardID x : _table.SelectableCards(_uid)) {
        Card c{x,
               _memory.GetCardRPowerPoint(x),
               _memory.GetCardPowerPoint(x),
               0,
               _memory.Order(),
               IsPictureCard(x),
               false,
               Post::Invalid,
               CardID::Joker};
        c.n = _memory.GetPointCardsNum() + (c.pic ? 1 : 0);
        if (!lead) {
            const Judgement j = _memory.JudgeFieldsTempWinner(x, _uid);
            // The tried card was added last, so its position equals the number of cards already
            // down. On a lead the forecast is skipped and wins stays false.
            c.wins = j.Index == c.o;
            if (!c.wins && j.Index >= 0) {
                const FieldSet& w = _memory.Fields()[static_cast<size_t>(j.Index)];
                c.wPost = w.post;
                c.w = w.card;
            }
        }
        // The Napoleon's role is tested first, so a Napoleon who is his own adjutant plays by the
        // Napoleon's lists.
        const int s = me.IsNapoleon ? (lead ? Sum(NapoleonLeadTerms, m, c) : Sum(NapoleonFollowTerms, m, c))
                      : me.IsAdc    ? (lead ? Sum(AdcLeadTerms, m, c) : Sum(AdcFollowTerms, m, c))
                                    : (lead ? Sum(AlliedLeadTerms, m, c) : Sum(AlliedFollowTerms, m, c));
        scores.push_back(s);
    }
    return scores;
}

bool AIBase::IsMostPowerfulInSuit(CardID card, bool adcflag) const {
    return Mind{_table, _memory, _uid}.IsMostPowerfulInSuit(card, adcflag);
}

CardID AIBase::Select() const {
    // Scores are matched to cards by position, so this list and the one CreateScoreArray fetches
    // must come in the same order, with no change to the table in between.
    const std::vector<CardID> playable = _table.SelectableCards(_uid);
    const std::vector<int> scores = CreateScoreArray();
    // Lies below any total the penalties can produce, so the first playable card always takes the
    // lead, even the hidden named card with its 50 off.
    int best = -100;
    size_t pick = 0;
    for (size_t i = 0; i < scores.size(); ++i)
        if (scores[i] > best) {
            best = scores[i];
            pick = i;
        }
    // A seat with nothing to play answers the Joker, so the result alone does not prove that it
    // holds one.
    return playable.empty() ? CardID::Joker : playable[pick];
}

}  // namespace Tavirone::Napoleon
