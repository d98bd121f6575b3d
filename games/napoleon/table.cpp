/*
 * Runs the game as a state machine on RoundPhase: after BeginGame, each step that changes the
 * table checks the phase first and moves it on when its part is done. A round goes from BeginRound
 * through Declare and Pass to NominateNapoleon, then TakeWidow, ChangeCards, ten tricks of Play,
 * JudgeTrick and GatherTrick, and EndRound. When every seat passes, ResolveNoCandidate leads to a
 * forced Declare or to ReDeal. Bids live in the seats until NominateNapoleon copies the standing
 * one into the table's own fields, which play and scoring read.
 */
#include "games/napoleon/table.h"

#include <algorithm>

namespace Tavirone::Napoleon {

namespace TrickKit = ::Tavirone::Tricks;
namespace Game = ::Tavirone::Napoleon;

void Table::BeginGame(int firstCandidatePlayer, int myUid) {
    // The second remainder brings a negative number into range: with five seats, -1 gives (-1 + 5)
    // % 5 = 4.
    FirstCandidatePlayer = ((firstCandidatePlayer % SeatCount) + SeatCount) % SeatCount;
    MyUid = myUid;
    Round = 0;
    for (Seat& s : Seats) {
        s.RoundPoint = 0;
        s.PointProcess.clear();
        s.TotalRanking = 0;
    }
    // RoundEnd is the phase BeginRound accepts. Hands and roles of an earlier game stay until Deal
    // clears them.
    RoundPhase = Phase::RoundEnd;
}

bool Table::BeginRound(std::span<const int> order) {
    // After the last round Round equals RoundNum, so no further round starts until BeginGame puts
    // it back to 0.
    if (RoundPhase != Phase::RoundEnd || IsGameEnd() || !IsDealOrder(order)) return false;
    ++Round;
    // Moved on before the deal, because Deal copies this seat into TurnUid. The first round
    // therefore opens one seat after the one given to BeginGame.
    FirstCandidatePlayer = Tricks.NextSeat(FirstCandidatePlayer);
    Deal(order);
    return true;
}

bool Table::ReDeal(std::span<const int> order) {
    if (RoundPhase != Phase::ReDeal || !IsDealOrder(order)) return false;
    Deal(order);
    return true;
}

// Clears what belongs to one round and leaves RoundPoint and PointProcess, which run through the
// game. Trump, DeclaredNum and the adjutant card keep their old values until NominateNapoleon sets
// them, so they say nothing about the round during its bidding.
void Table::Deal(std::span<const int> order) {
    for (Seat& s : Seats) {
        s.Cards.clear();
        s.Havings.clear();
        s.Discards.clear();
        s.CandidateState = CandidateStates::None;
        s.OneCandidate = false;
        s.ForceCandidateFlag = false;
        s.AdcEffect = Effect::Invalid;
        s.IsNapoleon = s.IsAdc = s.IsAllied = false;
    }
    // The pool is dealt from its end: ten to each seat in seat order, then the widow.
    int next = DeckSize - 1;
    for (Seat& s : Seats)
        for (int i = 0; i < HandSize; ++i)
            s.Cards.push_back(static_cast<CardID>(order[static_cast<size_t>(next--)]));
    // The five hands use order[52] down to order[3], so the widow is order[2], order[1], order[0];
    // its front, order[2], is the card ResolveNoCandidate turns up.
    CentralCards.clear();
    for (int k = 0; k < WidowSize; ++k)
        CentralCards.push_back(static_cast<CardID>(order[static_cast<size_t>(next--)]));
    IsCentralOpen = false;
    Napoleon = Adc = -1;
    IsExposedAdc = false;
    LeadPlayer = TrickWinner = -1;
    TrickWinReason = WinReason::Invalid;
    NapoleonTeamGet = 0;
    IsNapoleonTeamWin = false;
    Tricks = TrickKit::TrickLoop(SeatCount, TricksPerRound);
    TurnUid = FirstCandidatePlayer;
    InitCandidateState();
    RoundPhase = Phase::Candidate;
}

void Table::InitCandidateState() {
    IsExistCandidate = false;
    NowCandidateSuit = Suit::Spade;
    // With the line at 13 the standing number starts at 12, and IsExistCandidate tells that no
    // seat stands behind it.
    NowCandidateNum = GameRules.CandidateLine - 1;
    CandidatePlayerUid = -1;
}

int Table::GetCandidateMinNum(Suit suit) const {
    // Inside the class the plain name would find this method itself; Game:: reaches the free
    // function of the same name.
    return Game::GetCandidateMinNum(suit, IsExistCandidate, NowCandidateSuit, NowCandidateNum, GameRules.CandidateLine);
}

int Table::CountState(CandidateStates state) const {
    return static_cast<int>(
        std::count_if(Seats.begin(), Seats.end(), [state](const Seat& s) { return s.CandidateState == state; }));
}

bool Table::Declare(const Declaration& d) {
    const bool forced = RoundPhase == Phase::ForceCandidate;
    if ((RoundPhase != Phase::Candidate && !forced) || d.Seat != TurnUid) return false;
    if (!CardsUtil::IsPlainSuit(d.CandidateSuit) || !CardsUtil::IsCardOfDeck(d.AdcSuit, d.AdcRank)) return false;
    if (d.CandidateNum < GetCandidateMinNum(d.CandidateSuit) || d.CandidateNum > MaxCandidateNum) return false;
    Seat& s = Seats[static_cast<size_t>(d.Seat)];
    s.CandidateState = CandidateStates::Done;
    s.CandidateSuit = d.CandidateSuit;
    s.CandidateNum = d.CandidateNum;
    s.AdcSuit = d.AdcSuit;
    s.AdcRank = d.AdcRank;
    // Worked out against the suit of this bid, since Trump is not set until the nomination.
    s.AdcEffect = CardsUtil::EffectOf(ConvertSuitRankToID(d.AdcSuit, d.AdcRank), d.CandidateSuit);
    s.OneCandidate = true;
    IsExistCandidate = true;
    NowCandidateSuit = d.CandidateSuit;
    NowCandidateNum = d.CandidateNum;
    CandidatePlayerUid = d.Seat;
    // A forced bid always stands.
    if (forced) {
        s.ForceCandidateFlag = false;
        NominateNapoleon();
    } else {
        JudgeCandidate();
    }
    return true;
}

bool Table::Pass(int seat) {
    if (RoundPhase != Phase::Candidate || seat != TurnUid) return false;
    Seats[static_cast<size_t>(seat)].CandidateState = CandidateStates::Pass;
    JudgeCandidate();
    return true;
}

// Four passes alone do not end the bidding, as the fifth seat may not have answered yet. If it is
// still at None it gets its turn, and either bids and is nominated or makes the fifth pass.
void Table::JudgeCandidate() {
    const int passes = CountState(CandidateStates::Pass);
    if (passes == SeatCount - 1 && CountState(CandidateStates::Done) == 1) {
        NominateNapoleon();
    } else if (passes == SeatCount) {
        RoundPhase = Phase::NoCandidate;
    } else {
        TurnAroundCandidate();
    }
}

// Seats that bid earlier are still asked, so they can answer a higher bid. JudgeCandidate calls
// this only while another seat has not passed, so the loop finds one: from seat 3, with 4 and 0
// passed, step 3 gives (3 + 3) % 5 = 1.
void Table::TurnAroundCandidate() {
    for (int step = 1; step < SeatCount; ++step) {
        const int seat = (TurnUid + step) % SeatCount;
        if (Seats[static_cast<size_t>(seat)].CandidateState != CandidateStates::Pass) {
            TurnUid = seat;
            return;
        }
    }
}

int Table::ResolveNoCandidate() {
    if (RoundPhase != Phase::NoCandidate) return -1;
    // The Joker stands here for "no card wanted". It stays when the rule is neither of the two
    // below, or when the turned widow card is the Joker, and the round is then dealt again.
    CardID wanted = CardID::Joker;
    if (GameRules.NoCandidate == NoCandidateRule::Almighty) wanted = CardsUtil::Almighty;
    if (GameRules.NoCandidate == NoCandidateRule::SameJ) {
        IsCentralOpen = true;
        const CardID turned = CentralCards.front();
        if (turned != CardID::Joker) wanted = CardsUtil::JackOf(SuitOf(turned));
    }
    int holder = -1;
    if (wanted != CardID::Joker)
        for (int s = 0; s < SeatCount && holder < 0; ++s)
            if (TrickKit::Holds(Seats[static_cast<size_t>(s)].Cards, wanted)) holder = s;
    // The wanted card can lie in the widow. If the turned card is itself a jack, it is the very
    // card sought, so no seat holds it and a new deal follows.
    if (holder < 0) {
        RoundPhase = Phase::ReDeal;
        return -1;
    }
    TurnUid = holder;
    Seats[static_cast<size_t>(holder)].ForceCandidateFlag = true;
    RoundPhase = Phase::ForceCandidate;
    return holder;
}

// Fixes the contract from the bidder's seat and gives out the roles. With the Napoleon at seat 2
// and the named card at seat 4, seats 0, 1 and 3 are allied; if Adc stays 2, seat 2 has both flags
// and the other four are allied.
void Table::NominateNapoleon() {
    Napoleon = CandidatePlayerUid;
    const Seat& n = Seats[static_cast<size_t>(Napoleon)];
    DeclaredNum = n.CandidateNum;
    Trump = n.CandidateSuit;
    AdcSuit = n.AdcSuit;
    AdcRank = n.AdcRank;
    AdcCardID = ConvertSuitRankToID(AdcSuit, AdcRank);
    // Nobody else holds a card of the widow, nor the Napoleon's own: then he is his own adjutant.
    Adc = Napoleon;
    for (int s = 0; s < SeatCount; ++s)
        if (TrickKit::Holds(Seats[static_cast<size_t>(s)].Cards, AdcCardID)) Adc = s;
    IsExposedAdc = false;
    TrumpJackID = CardsUtil::JackOf(Trump);
    ReverseJackID = CardsUtil::JackOf(CardsUtil::GetReverseSuit(Trump));
    for (int s = 0; s < SeatCount; ++s) {
        Seat& seat = Seats[static_cast<size_t>(s)];
        seat.IsNapoleon = s == Napoleon;
        seat.IsAdc = s == Adc;
        seat.IsAllied = !seat.IsNapoleon && !seat.IsAdc;
    }
    TurnUid = Napoleon;
    RoundPhase = Phase::DispADC;
}

// The hand grows to thirteen cards here; ChangeCards brings it back to ten, one for each trick.
bool Table::TakeWidow() {
    if (RoundPhase != Phase::DispADC) return false;
    Hand& hand = Seats[static_cast<size_t>(Napoleon)].Cards;
    hand.insert(hand.end(), CentralCards.begin(), CentralCards.end());
    CentralCards.clear();
    IsCentralOpen = false;
    RoundPhase = Phase::ChangeCards;
    return true;
}

bool Table::ChangeCards(int seat, std::span<const CardID> cards) {
    if (RoundPhase != Phase::ChangeCards || seat != Napoleon || cards.size() != WidowSize) return false;
    Hand& hand = Seats[static_cast<size_t>(seat)].Cards;
    for (size_t i = 0; i < cards.size(); ++i) {
        if (!TrickKit::Holds(hand, cards[i])) return false;
        // A card named twice would pass Holds both times, so the repeat is caught here. Otherwise
        // the second erase below would look for a card already gone and be given end().
        if (std::find(cards.begin(), cards.begin() + static_cast<long>(i), cards[i]) !=
            cards.begin() + static_cast<long>(i))
            return false;
    }
    for (CardID c : cards)
        hand.erase(std::find(hand.begin(), hand.end(), c));
    // Cards put back enter no seat's Havings, so picture cards among them count for neither side
    // in EndRound.
    CentralCards.assign(cards.begin(), cards.end());
    Tricks.BeginRound(Napoleon);
    LeadPlayer = TurnUid = Napoleon;
    RoundPhase = Phase::Tricks;
    return true;
}

// Looks at the hand and the current trick, not at whose turn it is, so it can be asked for a seat
// that is still waiting.
bool Table::IsSelectable(int seat, CardID card) const {
    if (RoundPhase != Phase::Tricks || seat < 0 || seat >= SeatCount) return false;
    const Hand& hand = Seats[static_cast<size_t>(seat)].Cards;
    return TrickKit::Holds(hand, card) && Game::IsSelectable(hand, card, Tricks.Current(), Trump);
}

std::vector<CardID> Table::SelectableCards(int seat) const {
    if (RoundPhase != Phase::Tricks || seat < 0 || seat >= SeatCount) return {};
    return Tricks.PlayableCards(Seats[static_cast<size_t>(seat)].Cards, PlayRuleFor(Trump));
}

std::optional<PlayReport> Table::Play(int seat, CardID card) {
    if (RoundPhase != Phase::Tricks || seat < 0 || seat >= SeatCount) return std::nullopt;
    Hand& hand = Seats[static_cast<size_t>(seat)].Cards;
    if (!Tricks.Play(seat, card, hand, PlayRuleFor(Trump))) return std::nullopt;
    // Removed only once the loop has accepted the card, so a refused play leaves the hand as it
    // was.
    hand.erase(std::find(hand.begin(), hand.end(), card));
    PlayReport report;
    report.IsLead = Tricks.Current().Size() == 1;
    if (report.IsLead) LeadCard = card;
    // Whoever plays the named card exposes it, a Napoleon who holds it himself too.
    if (card == AdcCardID) {
        IsExposedAdc = true;
        report.IsExposedAdc = true;
    }
    report.IsTrickComplete = Tricks.IsTrickComplete();
    // After the fifth card TurnUid stays with the last player until GatherTrick hands the turn to
    // the taker.
    if (!report.IsTrickComplete) TurnUid = Tricks.TurnSeat();
    return report;
}

JudgeContext Table::Judging() const {
    // The second value is false only in the first trick with the rule on; in tricks 1 to 9, or
    // with the rule off, it is true.
    return {Trump, !(GameRules.IsFirstTurnNoEffectSameTwo && Trick() == 0), false};
}

int Table::JudgeTrick() {
    if (RoundPhase != Phase::Tricks) return -1;
    const Judgement j = Game::JudgeTrick(Tricks.Current(), Judging());
    // The rules answer with a position in the trick, not a seat. The lambda passes that index to
    // the loop, which returns the seat, or a negative number that leaves the last winner and
    // reason as they were.
    const int taker = Tricks.JudgeTrick([index = j.Index](const TrickKit::Trick&) { return index; });
    if (taker < 0) return -1;
    TrickWinner = taker;
    TrickWinReason = j.Reason;
    return taker;
}

bool Table::GatherTrick() {
    if (RoundPhase != Phase::Tricks) return false;
    const int taker = Tricks.Taker();
    const std::vector<TrickKit::Play> cards = Tricks.Gather();
    // Nothing gathered means no judged trick, so this returns before taker is used as an index.
    if (cards.empty()) return false;
    Seat& s = Seats[static_cast<size_t>(taker)];
    for (const TrickKit::Play& p : cards)
        (CardsUtil::IsPictureCard(p.Card) ? s.Havings : s.Discards).push_back(p.Card);
    // After the tenth trick there is no next lead, and the phase stays at Tricks for EndRound.
    if (!Tricks.IsRoundOver()) LeadPlayer = TurnUid = taker;
    return true;
}

bool Table::EndRound() {
    if (RoundPhase != Phase::Tricks || !Tricks.IsRoundOver()) return false;
    NapoleonTeamGet = static_cast<int>(Seats[static_cast<size_t>(Napoleon)].Havings.size());
    // A Napoleon who is his own adjutant is counted once: 12 picture cards make 12, not 24.
    if (Adc != Napoleon) NapoleonTeamGet += static_cast<int>(Seats[static_cast<size_t>(Adc)].Havings.size());
    IsNapoleonTeamWin = Game::IsNapoleonTeamWin(NapoleonTeamGet, DeclaredNum, GameRules.IsNapoleon20Rule);
    std::array<int, SeatCount> totals{};
    for (int i = 0; i < SeatCount; ++i) {
        Seat& s = Seats[static_cast<size_t>(i)];
        const int point = RoundPointOf(s.GetRole(), IsNapoleonTeamWin, NapoleonTeamGet);
        s.PointProcess.push_back(point);
        s.RoundPoint += point;
        totals[static_cast<size_t>(i)] = s.RoundPoint;
    }
    if (IsGameEnd()) {
        const auto ranking = TotalRankingOf(totals);
        for (int i = 0; i < SeatCount; ++i)
            Seats[static_cast<size_t>(i)].TotalRanking = ranking[static_cast<size_t>(i)];
    }
    // Leaving the Tricks phase makes a second call fail, so a round's points cannot be added
    // twice.
    RoundPhase = Phase::RoundEnd;
    return true;
}

}  // namespace Tavirone::Napoleon
