/*
 * Bids and plays for a computer seat at Spades. The bidding side adds up a hand's worth in
 * twentieths of a trick, or weighs its danger for a nil; the double-nil decision has to come
 * first, since it stores the bidding order and alert level that the ordinary bid reads. During
 * play, what the table reports feeds a memory of the other three seats. For a choice the situation
 * is read once, then the playable cards are scored by the first fitting row of a tactic list
 * picked by the seat's position in the trick, and the highest score is played.
 */
#include "games/spades/ai.h"

#include <algorithm>
#include <vector>

#include "core/util/math_util.h"

namespace Tavirone::Spades {

using CardsUtil::Power;

namespace {

constexpr std::array<Suit, 3> SideSuits{Suit::Heart, Suit::Diamond, Suit::Club};

// Power climbs from the two at 1 to the ace at 13, while ranks begin with the ace at 0; so 13
// turns into 0 and the other powers are their own rank.
CardID SpadeOfPower(int power) {
    return ConvertSuitRankToID(Suit::Spade, static_cast<Rank>(power == 13 ? 0 : power));
}
bool HoldsCard(std::span<const CardID> hand, Suit suit, Rank rank) {
    return Tricks::Holds(hand, ConvertSuitRankToID(suit, rank));
}

}  // namespace

// ---- the bidding estimate --------------------------------------------------------------------------------------

int AIComponentBid::GetSpadeBid(std::span<const CardID> hand) const {
    int top = 0;  // the unbroken run of top spades held, from the ace down
    while (top < 13 && Tricks::Holds(hand, SpadeOfPower(13 - top)))
        ++top;
    // Holding ace, queen, jack and five: the run is 1, three spades remain and the gap is the king
    // at 12. Queen and jack sit just below it, so the extra is 30 and the result 50, two and a
    // half tricks.
    const int rest = CardsUtil::CountSuit(hand, Suit::Spade) - top;
    const int gap = 13 - top;  // the power of the highest spade not held
    // Looks at the cards right under the gap. The bound keeps the power from dropping below the
    // two, as it would when the run is nearly the whole suit.
    auto holds = [&](int below) { return gap - below >= 1 && Tricks::Holds(hand, SpadeOfPower(gap - below)); };
    const bool b = holds(1), c = holds(2), d = holds(3);
    int extra = 0;  // in twentieths
    // From five cards beyond the run, length alone counts: three are written off and the others
    // are a trick apiece, so five give 40 whatever their ranks.
    if (rest >= 5)
        extra = (rest - 3) * TrickUnits;
    else if (rest == 4)
        extra = b && c ? 30 : 20;
    else if (rest == 3)
        extra = b && c && d ? 40 : b && c ? 30 : b ? 20 : c ? 10 : d ? 4 : 0;
    else if (rest == 2)
        extra = b && c ? 20 : b ? 4 : 0;
    return top * TrickUnits + extra;
}

int AIComponentBid::GetOthersBid(std::span<const CardID> hand) const {
    int sum = 0;
    for (Suit s : SideSuits) {
        const int n = CardsUtil::CountSuit(hand, s);
        const bool ace = HoldsCard(hand, s, Rank::Ace), king = HoldsCard(hand, s, Rank::King);
        const bool queen = HoldsCard(hand, s, Rank::Queen);
        // The highest honour picks the branch, so a queen beside a king adds nothing. Length
        // shifts the value: ace and king fall from 34 to 24 at six cards, and a king is worth 15
        // with one card beside it, 18 with four, and nothing when bare or in a suit of six.
        if (ace && king)
            sum += n < 6 ? 34 : 24;
        else if (ace)
            sum += 20;
        else if (king)
            sum += n >= 2 && n <= 5 ? 14 + (n - 1) : 0;
        else if (queen)
            sum += n == 3 ? 10 : n == 4 ? 6 : 0;
    }
    return sum;
}

int AIComponentBid::GetRuffBid(std::span<const CardID> hand, int spadeBid) const {
    int ruffs = 0;
    for (Suit s : SideSuits) {
        const int n = CardsUtil::CountSuit(hand, s);
        ruffs += n == 0 ? 30 : n == 1 ? TrickUnits : 0;
    }
    // Caps spades and ruffs together at one trick per spade held. Four spades already valued at 50
    // leave room for 30, so a void and a singleton, worth 50, count 30.
    return std::min(ruffs, CardsUtil::CountSuit(hand, Suit::Spade) * TrickUnits - spadeBid);
}

int AIComponentBid::SelectBid(std::span<const CardID> hand) const {
    const int spades = GetSpadeBid(hand);
    return spades + GetOthersBid(hand) + GetRuffBid(hand, spades);
}

// Danger points add up without an upper limit; 100 means no hope, which the ace of spades reaches
// by itself.
int AIComponentBid::GetNilDanger(std::span<const CardID> hand) const {
    int p = 0;
    constexpr std::array<std::pair<Rank, int>, 5> SpadeHonours{
        {{Rank::Ace, 100}, {Rank::King, 70}, {Rank::Queen, 60}, {Rank::Jack, 50}, {Rank::R10, 40}}};
    for (const auto& [rank, points] : SpadeHonours)
        if (HoldsCard(hand, Suit::Spade, rank)) p += points;
    const int spades = CardsUtil::CountSuit(hand, Suit::Spade);
    // Length in spades is a danger even without honours: four cards add 50, five add 55.
    if (spades >= 4) p += 5 * spades + 30;
    for (Suit s : SideSuits) {
        const int n = CardsUtil::CountSuit(hand, s);
        const bool ace = HoldsCard(hand, s, Rank::Ace), king = HoldsCard(hand, s, Rank::King);
        const bool queen = HoldsCard(hand, s, Rank::Queen);
        int honour = 0;
        // The fewer the cards beside an honour, the less chance to duck with them: a bare king
        // costs 70, one with two others 50. In a suit of five or more, honour stays 0 and the
        // low-card test below decides.
        if (n == 1 || n == 2)
            honour = ace || king || queen ? (n == 1 ? 70 : 60) : 0;
        else if (n == 3)
            honour = ace || king ? 50 : queen ? 40 : 0;
        else if (n == 4)
            honour = ace && (king || queen) ? 50 : 0;
        p += honour;
        // Once an honour has been charged, the suit is done; the low-card test would charge it a
        // second time.
        if (honour > 0) continue;
        const int low = CardsUtil::GetLowCardNum(hand, s), high = CardsUtil::GetHighCardNum(hand, s);
        // A void has no low and no high cards, passes neither test and adds nothing.
        if ((n >= 3 && low == 0) || low < high) p += 50;
    }
    return p;
}

float AIComponentBid::GetNilPoint(std::span<const CardID> hand) const {
    // Turns danger into a chance between 0 and 1: 30 points give 0.7, and from 100 upwards it
    // stays at 0.
    return 1.0f - static_cast<float>(std::min(GetNilDanger(hand), 100)) / 100.0f;
}

// ---- computer types --------------------------------------------------------------------------------------------

ComType ComType::ForType(int aiType) {
    static constexpr std::array<ComType, 12> Types{{{1, 1, 2.0f},
                                                    {2, 1, 2.0f},
                                                    {2, 1, 2.0f},
                                                    {2, 1, 1.5f},
                                                    {3, 1, 1.5f},
                                                    {3, 1, 1.5f},
                                                    {4, 2, 1.5f},
                                                    {4, 2, 1.5f},
                                                    {4, 2, 1.0f},
                                                    {5, 2, 1.0f},
                                                    {6, 2, 1.0f},
                                                    {6, 2, 1.0f}}};
    // An index outside the table gets the default type instead of reading past the array.
    if (aiType < 0 || aiType >= static_cast<int>(Types.size())) return {};
    return Types[static_cast<size_t>(aiType)];
}

// ---- memory ----------------------------------------------------------------------------------------------------

AIBase::AIBase(const Table& table, int uid) : _table(table), _uid(uid) {
    // The seats have to be known first, because BeginRound hands their uids to the memory.
    BeginGame();
    BeginRound();
}

void AIBase::BeginGame() {
    _others[0].uid = PartnerOf(_uid);
    // The first opponent is the next seat in turn and the second the seat before this one. The
    // position logic further down depends on that: the next seat is the opponent still to play
    // when this seat is second or third.
    _others[1].uid = (_uid + 1) % SeatCount;
    _others[2].uid = (_uid + 3) % SeatCount;
}

void AIBase::BeginRound() {
    const std::array<int, 3> seats{_others[0].uid, _others[1].uid, _others[2].uid};
    _memory.BeginRound(seats);
    for (auto& o : _others) {
        o.bid = 0;
        o.made = 0;
        o.isNilMode = false;
        o.isDoubleNil = false;
    }
}

void AIBase::FirstSetAIContext() {
    // Reads the hand from the table, so the cards must have been dealt by then.
    _memory.SeeOwnHand(Own().Cards);
}

const AIBase::OtherPlayerInfo* AIBase::GetOtherPlayerInfo(int uid) const {
    for (const auto& o : _others)
        if (o.uid == uid) return &o;
    return nullptr;
}

AIBase::OtherPlayerInfo* AIBase::FindOther(int uid) {
    for (auto& o : _others)
        if (o.uid == uid) return &o;
    return nullptr;
}

void AIBase::SetAIContextBid(int uid, int bid, bool isDoubleNil) {
    // A report about this seat itself finds no entry and is dropped; its own bid is read from the
    // table instead.
    if (auto* o = FindOther(uid)) {
        o->bid = bid;
        o->isDoubleNil = isDoubleNil;
    }
}

void AIBase::SetAIContext(int uid, CardID card) {
    // The led suit is read at the moment of the call, so a play has to be reported while its own
    // trick still sets that suit.
    _memory.SeePlay(uid, card, _table.Info.LeadSuit());
}

void AIBase::SetAIContext2(int uid, int made) {
    if (auto* o = FindOther(uid)) o->made = made;
}

int AIBase::GetCertainlyWinCardNum(std::span<const CardID> cards) const {
    // With the ace in another hand, no lower spade is certain.
    if (_memory.IsOut(CardID::SA)) return 0;
    int highestOut = 13;  // when no spade is out nothing passes this, so the count is 0
    for (int p = 12; p >= 1; --p)
        if (_memory.IsOut(SpadeOfPower(p))) {
            highestOut = p;
            break;
        }
    int onTable = -1;
    // A spade already in the trick is no longer out, yet a card must beat it too. Holding ace and
    // queen with the king played earlier and the jack out, both count; with the king lying in the
    // current trick, only the ace does.
    for (const auto& play : _table.Info.Tricks.Current().Plays())
        if (CardsUtil::IsSpade(play.Card)) onTable = std::max(onTable, Power(play.Card));
    return static_cast<int>(std::count_if(cards.begin(), cards.end(), [&](CardID c) {
        return CardsUtil::IsSpade(c) && Power(c) > highestOut && Power(c) > onTable;
    }));
}

// Returns a seat's uid, not a position. With a card given, the trick is judged as if that seat had
// added it; without one, as it lies.
int AIBase::GetWinnerCardIndex(int seat, std::optional<CardID> card) const {
    const Tricks::Trick& trick = _table.Info.Tricks.Current();
    return card ? GetWinnerUid(trick.With(seat, *card), _table.Info.LeadSuit())
                : GetWinnerUid(trick, _table.Info.LeadSuit());
}

float AIBase::GetWinExpected(CardID card, const OtherPlayerInfo& enemy) const {
    const Suit led = _table.Info.LeadSuit();
    const float ledHeld = led == Suit::Invalid ? 0 : HavingSuitNum(enemy, led);
    const bool enemyNoSpades = HavingSuitNum(enemy, Suit::Spade) <= 0;
    if (!CardsUtil::IsSpade(card)) {
        // An enemy expected to hold two or more of the led suit is taken to follow, so only a
        // higher card of the suit can beat this one. With fewer it may ruff, and the card stands
        // only if the enemy has no spades.
        if (ledHeld >= 2) return IsExistStrongSameSuit(card) ? 0.0f : 1.0f;
        return enemyNoSpades ? 1.0f : 0.0f;
    }
    // A ruff holds against an enemy expected to follow the side suit, and a spade with nothing
    // higher out holds anyway. Failing both, it depends on the enemy having no spades left.
    if ((led != Suit::Spade && ledHeld >= 2) || !IsExistStrongSameSuit(card)) return 1.0f;
    return enemyNoSpades ? 1.0f : 0.0f;
}

bool AIBase::IsRunOutSuitPartner(Suit suit) const {
    return HavingSuitNum(Partner(), suit) <= 0;
}

bool AIBase::IsRunOutSuitOpponent(Suit suit) const {
    // Asks about the opponents who play after this seat: both when leading, the next seat when
    // second or third, and none when last, where the answer is false.
    switch (_order) {
        case 0:
            return HavingSuitNum(Opponent1(), suit) <= 0 || HavingSuitNum(Opponent2(), suit) <= 0;
        case 1:
        case 2:
            return HavingSuitNum(Opponent1(), suit) <= 0;
        default:
            return false;
    }
}

float AIBase::GetSuitNumPerPlayer(Suit suit) const {
    // The first seat still expected to hold the suit speaks for the others, partner first.
    for (const auto& o : _others)
        if (HavingSuitNum(o, suit) > 0) return HavingSuitNum(o, suit);
    return 0;
}

bool AIBase::IsSettled() const {
    // In Bag mode sure spades count as tricks already made: two tricks lacking with two sure
    // spades is settled.
    return _battleMode == BattleMode::Set ? _isSetFixed : _lackMade - _certainlyWinCardNum <= 0;
}

void AIBase::ReadSituation() {
    const Hand& hand = Own().Cards;
    const TeamInfo& own = MyTeam();
    const TeamInfo& their = OpTeam();
    _order = _table.Info.Tricks.Current().Size();
    // Bids of 10 or less leave at least three of the 13 tricks unclaimed, so overtricks matter;
    // above that, the fight is over making or breaking the bids.
    _battleMode = own.Bid + their.Bid <= 10 ? BattleMode::Bag : BattleMode::Set;
    if (their.Made < their.Bid && own.Made >= their.Bid)
        _isSetFixed = their.Bid - their.Made > TricksPerRound - own.Made - their.Made;
    else
        _isSetFixed = own.Made >= own.Bid;
    // A nil counts until its first trick. After that the seat is treated like an ordinary one.
    for (auto& o : _others)
        o.isNilMode = o.bid == NilBid && o.made == 0;
    _lackMade = Partner().bid != NilBid ? own.Bid - own.Made : Own().Bid - own.Made;
    _certainlyWinCardNum = GetCertainlyWinCardNum(hand);
    // When leading, -1 matches no seat, so the tests for who is winning come out false.
    _interimWinnerUid = _order > 0 ? GetWinnerCardIndex() : -1;
    _havingSpadeNum = CardsUtil::CountSuit(hand, Suit::Spade);
    _nilBlockMode = false;
    if (Opponent1().bid == NilBid || Opponent2().bid == NilBid) {
        // Scores with the bids added as they stand, to see who is nearer the end.
        const int theirs = their.TotalScore + their.Bid;
        const int ours = own.TotalScore + own.Bid;
        // Near the end, blocking depends on whether a made nil would carry them past: 420 against
        // 510 blocks, since 520 is more, while 420 against 530 does not.
        if (theirs >= 400)
            _nilBlockMode = theirs + 100 > ours;
        else if (ours >= GameScore)
            _nilBlockMode = false;
        else
            _nilBlockMode = own.Bid < 7 || own.Made >= own.Bid;
    }
}

// ---- double nil and the bid ------------------------------------------------------------------------------------

namespace {

// The alert levels, first row that holds; a higher level means the other partnership is nearer to winning.
struct AlertRow {
    int level;
    bool (*holds)(const TeamInfo& own, const TeamInfo& their);
};
// Rows overlap, so their order matters. At 250 points against 460 with 5 bags, both level 5 and
// level 4 hold, and the first gives 5. The lambdas capture nothing, which lets them stand as plain
// function pointers.
constexpr AlertRow AlertRows[] = {
    {5, [](const TeamInfo& o,
           const TeamInfo& t) { return o.TotalScore <= 400 && t.TotalScore >= 450 && t.TotalBag <= 7; }},
    {4, [](const TeamInfo& o,
           const TeamInfo& t) { return o.TotalScore <= 300 && t.TotalScore >= 400 && t.TotalBag <= 6; }},
    {2, [](const TeamInfo& o,
           const TeamInfo& t) { return o.TotalScore >= 400 && o.TotalBag <= 6 && t.TotalScore <= 300; }},
    {1, [](const TeamInfo& o,
           const TeamInfo& t) { return o.TotalScore >= 450 && o.TotalBag <= 7 && t.TotalScore <= 400; }},
};
constexpr int DefaultAlertLevel = 3;

// When a double-nil type gambles: at an alert level in [levelFrom, levelTo], with the bids so far adding up to at
// least `afterThree` when three seats have bid, or `afterTwo` when two have. The first and second bidders never do.
struct DoubleNilRule {
    int dnType;
    int levelFrom, levelTo;
    int afterThree, afterTwo;
};
// Type 6 has two rows, bolder at levels 4 and 5 than at 3. A type without a row, such as 1, does
// not gamble.
constexpr DoubleNilRule DoubleNilRules[] = {
    {2, 5, 5, 10, 8}, {3, 5, 5, 9, 7}, {4, 4, 5, 10, 8}, {5, 4, 5, 9, 7}, {6, 3, 3, 11, 9}, {6, 4, 5, 9, 7},
};

// A nil is bid while the danger stays below this many points (nil safety strictly above 0.5, 0.4 or 0.3).
int NilDangerBound(int nilType, int alertLevel) {
    const bool alarmed = alertLevel >= 4;
    if (nilType == 1) return alarmed ? 60 : 50;
    if (nilType == 2) return alarmed ? 70 : 60;
    // The alert level makes no difference here: such a type refuses a nil only from 100 points on.
    return 100;
}

// Twentieths to whole tricks: to the nearest, a half to the even number.
int RoundHalfEven(int units) {
    const int whole = units / TrickUnits, rest = units % TrickUnits;
    // 50 units are two and a half tricks and stay 2; 70 are three and a half and become 4.
    if (rest * 2 > TrickUnits || (rest * 2 == TrickUnits && whole % 2 == 1)) return whole + 1;
    return whole;
}
int RoundUp(int units) {
    // 45 units become 3, where the nearest would be 2; 40 stay 2.
    return (units + TrickUnits - 1) / TrickUnits;
}

}  // namespace

AIAdvanced::AIAdvanced(const Table& table, int uid, int aiType) : AIBase(table, uid), _type(ComType::ForType(aiType)) {}

int AIAdvanced::WorkOutAlertLevel() const {
    for (const AlertRow& row : AlertRows)
        if (row.holds(MyTeam(), OpTeam())) return row.level;
    return DefaultAlertLevel;
}

bool AIAdvanced::SelectDoubleNil() {
    // SelectBid relies on the order and alert level set here, so this has to run first in the same
    // bidding turn.
    _order = _table.BidCount();
    _alertLevel = WorkOutAlertLevel();
    int sum = 0;
    // Seats yet to bid still hold the 0 from BeginRound and do not lift the sum.
    for (const auto& o : _others)
        sum += o.bid;
    for (const DoubleNilRule& r : DoubleNilRules) {
        if (r.dnType != _type.DnType || _alertLevel < r.levelFrom || _alertLevel > r.levelTo) continue;
        if ((_order == 3 && sum >= r.afterThree) || (_order == 2 && sum >= r.afterTwo)) return true;
    }
    return false;
}

int AIAdvanced::SelectBid() {
    const Hand& hand = Own().Cards;
    // The partner bids two seats later: below two bids it has not bid yet, so a nil cannot meet the partner's.
    const bool partnerAllowsNil = _order < 2 || Partner().bid != NilBid;
    if (_aiCmpBid.GetNilDanger(hand) < NilDangerBound(_type.NilType, _alertLevel) && partnerAllowsNil) return NilBid;
    const int estimate = _aiCmpBid.SelectBid(hand);
    // Beside a nil the partnership's tricks are this seat's alone: rather one too many.
    const int bid = _table.Seats[PartnerOf(_uid)].Bid != NilBid ? RoundHalfEven(estimate) : RoundUp(estimate);
    // The nil has been turned down by now, so an estimate that rounds to 0 still bids one trick.
    return std::max(bid, 1);
}

// ---- card play -------------------------------------------------------------------------------------------------

namespace {

// The seven terms' weights and the value of the Base term, as a tactic sets them.
struct Weights {
    // The tactics fill these by position: base value, its weight, then the six other weights in
    // this order, with trailing ones left at 0. Inserting or moving a field changes the meaning of
    // the rows without an error.
    float base = 0;
    int wBase = 0, wExistSuit = 0, wMinSuit = 0, wHighPower = 0, wLowPower = 0, wStrongCard = 0, wWeakCard = 0;
};

// One candidate card with the terms that do not depend on the tactic.
struct Candidate {
    CardID card;
    bool wins;     // it would take the trick as it stands
    bool follows;  // of the led suit
    int tempWinnerUid;
};

// The mind at one choice, as the tactics read it.
struct Mind {
    const AIBase& ai;
    const Table& table;
    int uid;
    // How many cards of a suit another seat must be expected to hold before a tactic counts on it
    // to follow.
    float threshold;

    Suit Led() const { return table.Info.LeadSuit(); }
    const Spades::Hand& Cards() const { return table.Seats[uid].Cards; }
    // Once this seat has taken a trick the nil is lost, and the rows for it stop fitting.
    bool OwnNil() const { return table.Seats[uid].Bid == NilBid && table.Seats[uid].Made == 0; }
    bool PartnerNil() const { return ai.Partner().isNilMode; }
    bool Opp1Nil() const { return ai.Opponent1().isNilMode; }
    bool Opp2Nil() const { return ai.Opponent2().isNilMode; }
    bool Block() const { return ai.IsNilBlockMode(); }
    bool Settled() const { return ai.IsSettled(); }
    bool Winning(const AIBase::OtherPlayerInfo& o) const { return ai.InterimWinnerUid() == o.uid; }
    bool PartnerWinning() const { return Winning(ai.Partner()); }
    const CardID* LeadCard() const {
        const auto& plays = table.Info.Tricks.Current().Plays();
        return plays.empty() ? nullptr : &plays.front().Card;
    }
    // Can be null, so callers test it before reading the card.
    const CardID* WinningCard() const { return table.Field(ai.InterimWinnerUid()); }
    bool HigherOut(CardID c) const { return ai.IsExistStrongSameSuit(c); }
    bool HigherOutOfLead() const { return LeadCard() && HigherOut(*LeadCard()); }
    float Expected(const AIBase::OtherPlayerInfo& o, Suit s) const {
        return s == Suit::Invalid ? 0 : ai.HavingSuitNum(o, s);
    }
    bool Void(const AIBase::OtherPlayerInfo& o, Suit s) const { return Expected(o, s) <= 0; }
    // Tricks still to find beyond the sure spades.
    int Missing() const { return ai.LackMade() - ai.CertainlyWinCardNum(); }
};

using Rule = Weights (*)(const Mind&, const Candidate&);
// The test sees the candidate as well as the situation, so two cards of one hand can be weighed by
// different rows; their scores are still compared, and the rows' base values have to be in
// proportion.
struct Tactic {
    const char* name;
    bool (*fits)(const Mind&, const Candidate&);
    Rule weigh;
};

bool Always(const Mind&, const Candidate&) {
    return true;
}
float OneIf(bool b) {
    return b ? 1.0f : 0.0f;
}

// Playing a nil after the lead: the highest card that still loses, and rid of the suit that is dangerous.
constexpr Tactic OwnNilFollowing = {
    "own nil: play the highest card that still loses, else the lowest",
    [](const Mind& m, const Candidate&) { return m.OwnNil(); },
    [](const Mind& m, const Candidate& c) -> Weights {
        // The base keeps losers ahead of winners. Out of 100, a losing queen gets 50 plus 50 times
        // 10/12, about 92, while a winning king gets 50 times 1/12, about 4.
        if (c.follows) return c.wins ? Weights{0, 50, 0, 0, 0, 50} : Weights{1, 50, 0, 0, 50};
        if (c.wins) return {0, 100, 0, 0, 0, 50};
        // A suit with no low card left cannot be ducked later, so its cards go first.
        return {CardsUtil::GetLowCardNum(m.Cards(), SuitOf(c.card)) == 0 ? 1.0f : 0.5f, 100, 20, 5, 25};
    }};

// Earlier rows take precedence: a nil in play outranks a settled bid, and cashing winners is what
// remains.
constexpr Tactic LeadTactics[] = {
    {"own nil: lead the lowest card", [](const Mind& m, const Candidate&) { return m.OwnNil(); },
     [](const Mind&, const Candidate&) { return Weights{0, 0, 0, 0, 0, 100}; }},
    {"partner's nil: lead high into a suit the partner is void in",
     [](const Mind& m, const Candidate&) { return m.PartnerNil(); },
     [](const Mind& m, const Candidate& c) {
         // Base and height weigh the same: a two in a suit the partner is out of gets 50, level
         // with an ace elsewhere.
         return Weights{OneIf(m.ai.IsRunOutSuitPartner(SuitOf(c.card))), 50, 0, 0, 50};
     }},
    {"an opponent's nil to break: lead low",
     [](const Mind& m, const Candidate&) { return (m.Opp1Nil() || m.Opp2Nil()) && m.Block(); },
     [](const Mind&, const Candidate&) { return Weights{0, 0, 30, 10, 0, 60}; }},
    {"settled: shorten the side suits, low", [](const Mind& m, const Candidate&) { return m.Settled(); },
     [](const Mind&, const Candidate&) { return Weights{0, 0, 60, 30, 0, 10}; }},
    {"cash a master card of a suit the others still follow", Always,
     [](const Mind& m, const Candidate& c) {
         const Suit s = SuitOf(c.card);
         const bool sideWinner =
             !m.ai.IsRunOutSuitOpponent(s) && m.ai.GetSuitNumPerPlayer(s) >= m.threshold && !m.HigherOut(c.card);
         // A top spade needs no test of the others' length, since nothing can ruff it.
         const bool topSpade = CardsUtil::IsSpade(c.card) && !m.HigherOut(c.card);
         return Weights{OneIf(sideWinner || topSpade), 50, 30, 15, 0, 5};
     }},
};

// The partner plays last here, so its nil can still be protected. The two rows that ask for a
// following card come before the two for a hand out of the suit.
constexpr Tactic SecondTactics[] = {
    OwnNilFollowing,
    {"partner's nil, a higher card out: cover it",
     [](const Mind& m, const Candidate& c) { return m.PartnerNil() && c.follows && m.HigherOutOfLead(); },
     [](const Mind&, const Candidate& c) {
         return c.wins ? Weights{1, 50, 0, 0, 50} : Weights{0, 50, 0, 0, 0, 50};
     }},
    {"partner's nil, nothing higher out: follow low",
     [](const Mind& m, const Candidate& c) { return m.PartnerNil() && c.follows; },
     [](const Mind&, const Candidate&) { return Weights{0, 0, 0, 0, 0, 100}; }},
    {"partner's nil, a higher card out: ruff to cover it",
     [](const Mind& m, const Candidate&) { return m.PartnerNil() && m.HigherOutOfLead(); },
     [](const Mind&, const Candidate& c) { return Weights{OneIf(c.wins), 50, 20, 10, 0, 20}; }},
    {"partner's nil, nothing higher out: discard low", [](const Mind& m, const Candidate&) { return m.PartnerNil(); },
     [](const Mind&, const Candidate&) { return Weights{0, 0, 60, 10, 0, 30}; }},
    {"next opponent's nil to break: take the trick only where it must follow under",
     [](const Mind& m, const Candidate&) { return m.Opp1Nil() && m.Block(); },
     [](const Mind& m, const Candidate& c) {
         // If nothing above the lead is out, or the next opponent is out of the suit, that seat
         // cannot be made to overtake the lead, so winning spoils no chance; it is also wanted
         // only while a trick is missing. Otherwise the base is 0 for winners and losers alike,
         // and shape and weakness decide.
         const bool cover = (!m.HigherOutOfLead() || m.Void(m.ai.Opponent1(), m.Led())) && m.Missing() >= 1;
         return Weights{cover ? OneIf(c.wins) : 0.0f, 50, 30, 5, 0, 0, 0, 15};
     }},
    {"leader's nil: stay low", [](const Mind& m, const Candidate&) { return m.Opp2Nil(); },
     [](const Mind&, const Candidate&) { return Weights{0, 0, 60, 10, 0, 0, 0, 30}; }},
    {"settled, winning: cheaply", [](const Mind& m, const Candidate& c) { return m.Settled() && c.wins; },
     [](const Mind&, const Candidate&) { return Weights{0, 50, 30, 5, 0, 0, 0, 15}; }},
    {"settled, losing: rid of strong cards", [](const Mind& m, const Candidate&) { return m.Settled(); },
     [](const Mind&, const Candidate&) { return Weights{1, 50, 30, 5, 0, 0, 15}; }},
    {"take the trick where it is likely to hold", Always,
     [](const Mind& m, const Candidate& c) {
         const Suit led = m.Led();
         const bool oppFollows = !m.ai.IsRunOutSuitOpponent(led);
         // A following winner needs the suit to go round and nothing higher out. A ruff gets 1 if
         // the next opponent should follow or no higher spade is out, and 0.5 if it may be
         // overruffed but three spades are held. With a threshold of 1.5, an expected 1.0 and only
         // two spades, it gets 0.
         float base = 0;
         if (c.follows && c.wins && oppFollows && m.ai.GetSuitNumPerPlayer(led) >= m.threshold && !m.HigherOut(c.card))
             base = 1;
         else if (!c.follows && c.wins && oppFollows)
             base = m.Expected(m.ai.Opponent1(), led) >= m.threshold || !m.HigherOut(c.card) ? 1.0f
                    : m.ai.HavingSpadeNum() >= 3                                             ? 0.5f
                                                                                             : 0.0f;
         return Weights{base, 100, 30, 10, 0, 0, 0, 30};
     }},
};

constexpr Tactic ThirdTactics[] = {
    OwnNilFollowing,
    {"partner's nil on top: overtake it",
     [](const Mind& m, const Candidate&) { return m.PartnerNil() && m.PartnerWinning(); },
     [](const Mind&, const Candidate& c) { return Weights{OneIf(c.wins), 50, 20, 5, 0, 0, 0, 25}; }},
    {"second seat's nil on top: leave it there",
     [](const Mind& m, const Candidate&) { return m.Opp2Nil() && m.Winning(m.ai.Opponent2()) && m.Block(); },
     [](const Mind&, const Candidate& c) { return Weights{OneIf(!c.wins), 50, 20, 5, 0, 0, 0, 25}; }},
    {"last seat's nil to break: win only where it must follow under",
     [](const Mind& m, const Candidate&) { return m.Opp1Nil() && m.Block(); },
     [](const Mind& m, const Candidate& c) {
         const CardID* w = m.WinningCard();
         // The card on top is sure to stay there if the last seat cannot beat it in the suit. Then
         // the nil cannot be broken on this trick, and winning is worthwhile if the bid lacks one.
         const bool holds = w && ((SuitOf(*w) == m.Led() && !m.HigherOut(*w)) || m.Void(m.ai.Opponent1(), SuitOf(*w)));
         return Weights{holds && m.Missing() >= 1 ? OneIf(c.wins) : 0.0f, 50, 30, 5, 0, 0, 0, 15};
     }},
    {"settled: rid of strong cards unless winning", [](const Mind& m, const Candidate&) { return m.Settled(); },
     [](const Mind& m, const Candidate& c) {
         // Ranks who would hold the trick after this card: best the opponent before, then the
         // partner, and last this seat, since further tricks are unwanted.
         if (c.tempWinnerUid == m.ai.Opponent2().uid) return Weights{1, 100, 30, 5, 0, 0, 15};
         if (c.tempWinnerUid == m.ai.Partner().uid) return Weights{0.5f, 100, 30, 5, 0, 0, 15};
         return Weights{0, 100, 30, 5, 0, 0, 0, 15};
     }},
    {"partner's card will hold: stay low",
     [](const Mind& m, const Candidate&) {
         const CardID* w = m.WinningCard();
         return m.PartnerWinning() && w && m.ai.GetWinExpected(*w, m.ai.Opponent1()) > 0.5f;
     },
     [](const Mind&, const Candidate&) { return Weights{0, 50, 30, 5, 0, 0, 0, 15}; }},
    {"win the trick", [](const Mind&, const Candidate& c) { return c.wins; },
     [](const Mind& m, const Candidate& c) {
         const bool ruff = CardsUtil::IsSpade(c.card) && m.Led() != Suit::Spade;
         const bool lastFollows = m.Expected(m.ai.Opponent1(), m.Led()) >= m.threshold;
         // When the last seat should follow suit, a low ruff is enough, so the final weight
         // favours weak cards. Otherwise it goes to strong ones, which are harder to beat.
         return ruff && lastFollows ? Weights{1, 50, 30, 5, 0, 0, 0, 15} : Weights{1, 50, 30, 5, 0, 0, 15};
     }},
    {"cannot win: stay low", Always, [](const Mind&, const Candidate&) { return Weights{0, 50, 30, 5, 0, 0, 0, 15}; }},
};

// Nobody plays after this seat, so a winning candidate really takes the trick and no row needs an
// estimate of the others' cards.
constexpr Tactic FourthTactics[] = {
    OwnNilFollowing,
    {"partner's nil on top: overtake it",
     [](const Mind& m, const Candidate&) { return m.PartnerNil() && m.PartnerWinning(); },
     [](const Mind&, const Candidate& c) { return Weights{OneIf(c.wins), 50, 20, 5, 0, 0, 0, 25}; }},
    {"an opponent's nil on top: leave it there",
     [](const Mind& m, const Candidate&) {
         return (m.Opp1Nil() && m.Winning(m.ai.Opponent1())) || (m.Opp2Nil() && m.Winning(m.ai.Opponent2()));
     },
     [](const Mind&, const Candidate& c) { return Weights{OneIf(!c.wins), 50, 20, 5, 0, 0, 0, 25}; }},
    {"settled: rid of strong cards, win only for the partner's sake",
     [](const Mind& m, const Candidate&) { return m.Settled(); },
     [](const Mind& m, const Candidate& c) {
         // With the partner on top the trick is the partnership's either way, so the base is equal
         // for the whole hand and the strongest card goes. Otherwise losing cards come first.
         return Weights{m.PartnerWinning() ? 1.0f : OneIf(!c.wins), 80, 0, 0, 0, 0, 20};
     }},
    {"win the trick cheaply unless the partner has it", Always,
     [](const Mind& m, const Candidate& c) {
         return Weights{m.PartnerWinning() ? OneIf(!c.wins) : OneIf(c.wins), 50, 30, 5, 0, 0, 0, 15};
     }},
};

template <size_t N>
Weights FirstFit(const Tactic (&tactics)[N], const Mind& m, const Candidate& c) {
    // Row order is priority. The four lists end with a row that fits any card, so the empty
    // weights after the loop are just a fallback.
    for (const Tactic& t : tactics)
        if (t.fits(m, c)) return t.weigh(m, c);
    return {};
}

// Side suits, hearts, diamonds and clubs, still held after the play.
int SideSuitsPresent(std::span<const CardID> cards) {
    int n = 0;
    for (Suit s : SideSuits)
        n += Tricks::HoldsSuit(cards, s);
    return n;
}
float EvaluateSuitNum(std::span<const CardID> remain) {
    // A third for each side suit gone: with hearts and clubs left, 1/3.
    return static_cast<float>(3 - SideSuitsPresent(remain)) / 3.0f;
}
float EvaluateMinSuitNum(std::span<const CardID> remain) {
    int all = 0, shortest = 0;
    for (Suit s : SideSuits) {
        const int n = CardsUtil::CountSuit(remain, s);
        all += n;
        if (n > 0 && (shortest == 0 || n < shortest)) shortest = n;
    }
    // Grows as the shortest suit still held shrinks against the rest. One heart, four diamonds and
    // three clubs give 7/8; a single remaining suit gives 0.
    return all == 0 ? 1.0f : static_cast<float>(all - shortest) / static_cast<float>(all);
}
int SpadeBonus(CardID c) {
    // Lifts spades over the side suits: the two of spades comes to 14, above a side ace at 13.
    return CardsUtil::IsSpade(c) ? 13 : 0;
}
float EvaluateHighPower(CardID c) {
    return static_cast<float>(Power(c) - 1) / 12.0f;
}
float EvaluateLowPower(CardID c) {
    return static_cast<float>(13 - Power(c)) / 12.0f;
}
float EvaluateStrongCard(CardID c) {
    // Runs from 0 for a side two to 1 for the ace of spades; EvaluateWeakCard is its mirror, and
    // the two add up to 1.
    return static_cast<float>(Power(c) + SpadeBonus(c) - 1) / 25.0f;
}
float EvaluateWeakCard(CardID c) {
    return static_cast<float>(26 - Power(c) - SpadeBonus(c)) / 25.0f;
}

}  // namespace

// Depends on ReadSituation having been run for this trick, since the position and spade count come
// from there.
float AIAdvanced::GetEvaluatedValue(CardID card) const {
    const Hand& hand = Own().Cards;
    Hand remain;
    remain.reserve(hand.size());
    for (CardID c : hand)
        if (c != card) remain.push_back(c);
    const int temp = GetWinnerCardIndex(_uid, card);
    const Candidate c{card, temp == _uid, SuitOf(card) == _table.Info.LeadSuit(), temp};
    const Mind m{*this, _table, _uid, _type.ThresholdHavingSuit};
    Weights w;
    switch (_order) {
        case 0:
            w = FirstFit(LeadTactics, m, c);
            break;
        case 1:
            w = FirstFit(SecondTactics, m, c);
            break;
        case 2:
            w = FirstFit(ThirdTactics, m, c);
            break;
        case 3:
            w = FirstFit(FourthTactics, m, c);
            break;
        default:
            return 0;
    }
    // Short side suits pay off through ruffing, so without a spade both shape values drop to 0
    // while their weights stay.
    const bool shape = _havingSpadeNum > 0;
    // The list alternates a value with its weight; the pairs must stay together.
    return MathUtil::WeightedAverage(
        {w.base, static_cast<float>(w.wBase), shape ? EvaluateSuitNum(remain) : 0.0f, static_cast<float>(w.wExistSuit),
         shape ? EvaluateMinSuitNum(remain) : 0.0f, static_cast<float>(w.wMinSuit), EvaluateHighPower(card),
         static_cast<float>(w.wHighPower), EvaluateLowPower(card), static_cast<float>(w.wLowPower),
         EvaluateStrongCard(card), static_cast<float>(w.wStrongCard), EvaluateWeakCard(card),
         static_cast<float>(w.wWeakCard)});
}

CardID AIAdvanced::Select() {
    ReadSituation();
    // In hand order: a computer's hand keeps the order it was dealt in.
    const std::vector<CardID> playable = _table.SelectableCards(_uid);
    return Tricks::FirstHighestValued(playable, [this](CardID card) { return GetEvaluatedValue(card); });
}

}  // namespace Tavirone::Spades
