/*
 * Runs a game of Spades as steps that move `Info.Phase` round a cycle: BeginGame, BeginRound, a
 * SetBid from each seat, then Play by each seat, JudgeTrick and GatherTrick for every trick, and
 * EndRound. BeginRound, SetBid, Play, JudgeTrick and EndRound test the phase first and answer
 * false, nullopt or -1 before writing anything. The partnerships' figures are derived from the
 * seats, so a seat's bid or count is stored before its team is updated. EndRound leads back to
 * BeginRound unless a partnership has won; then only BeginGame starts play again.
 */
#include "games/spades/table.h"

#include <algorithm>
#include <bitset>

namespace Tavirone::Spades {

void TeamInfo::BeginGame() {
    TotalScore = 0;
    TotalBag = 0;
    Score = Bag = BagBurst = 0;
    ScoreProcess.clear();
    BagProcess.clear();
}

void TeamInfo::BeginRound() {
    Bid = 0;
    Made = 0;
}

void TeamInfo::SetBid(std::span<const Seat, SeatCount> seats) {
    // A nil adds 0, but a seat that has not bid holds -1 and would lower the sum, so this is
    // called only once all bids are in.
    Bid = seats[Member[0]].Bid + seats[Member[1]].Bid;
}

void TeamInfo::SetMade(std::span<const Seat, SeatCount> seats) {
    // Counted afresh from the seats, so it can run after every trick without counting one twice.
    // Tricks of a nil bidder stay out: bids of 4 and 0 that took 5 and 1 give 5.
    Made = 0;
    for (int m : Member)
        if (seats[m].Bid > NilBid) Made += seats[m].Made;
}

void TeamInfo::CalculateScore(std::span<Seat, SeatCount> seats) {
    Seat& a = seats[Member[0]];
    Seat& b = seats[Member[1]];
    // `TotalBag` goes in as the bags carried from earlier rounds and comes back as the new carry,
    // so it is replaced below, while `Score` is added to the running total.
    const RoundScore r = ScoreRound({a.Bid, a.IsDoubleNil, a.Made}, {b.Bid, b.IsDoubleNil, b.Made}, TotalBag);
    Score = r.Score;
    Bag = r.Bag;
    BagBurst = r.BagBurst;
    TotalBag = r.TotalBag;
    a.SingleScore = r.SingleScore[0];
    b.SingleScore = r.SingleScore[1];
    TotalScore += Score;
    ScoreProcess.push_back(TotalScore);
    BagProcess.push_back(TotalBag);
}

bool TeamInfo::HasNilMember(std::span<const Seat, SeatCount> seats) const {
    return seats[Member[0]].Bid == NilBid || seats[Member[1]].Bid == NilBid;
}

void Table::BeginGame(int drawnDealer) {
    Info = GameInfo{};
    _trickJudged = false;
    // The double remainder keeps a negative draw in range: with four seats, -1 gives -1, then 3,
    // then 3.
    Info.DealerUid = ((drawnDealer % SeatCount) + SeatCount) % SeatCount;
    for (int t = 0; t < TeamCount; ++t) {
        Teams[t].Member = {t, t + TeamCount};
        Teams[t].BeginGame();
    }
    for (Seat& s : Seats)
        s = Seat{};
}

bool Table::BeginRound(std::span<const int> order) {
    // A round starts only after the deal of a new game or after the last round was scored, and never after the end.
    if ((Info.Phase != RoundPhase::BeforeDeal && Info.Phase != RoundPhase::RoundOver) || Info.IsGameEnd()) return false;
    if (order.size() != CardsInDeck) return false;
    // The right length, every uid in range and no repeats together prove that each card appears
    // exactly once. All of it is checked before the first change, so a refused order leaves the
    // last round intact.
    std::bitset<CardsInDeck> seen;
    for (int uid : order) {
        if (uid < 0 || uid >= CardsInDeck || seen.test(static_cast<size_t>(uid))) return false;
        seen.set(static_cast<size_t>(uid));
    }
    for (Seat& s : Seats) {
        s.Cards.clear();
        s.Havings.clear();
        s.Bid = -1;
        s.IsDoubleNil = false;
        s.Made = 0;
    }
    for (TeamInfo& t : Teams)
        t.BeginRound();
    for (size_t i = 0; i < order.size(); ++i)
        Seats[i % SeatCount].Cards.push_back(static_cast<CardID>(order[i]));
    ++Info.Round;
    // The dealer moves on before the first turn is derived from it: a draw of 3 makes seat 0 the
    // dealer and seat 1 the first bidder.
    Info.DealerUid = Info.Tricks.NextSeat(Info.DealerUid);
    Info.IsSpadeBreak = false;
    Info.WinnerUid = -1;
    Info.Tricks = Tricks::TrickLoop(SeatCount, TricksPerRound);
    _trickJudged = false;
    Info.Phase = RoundPhase::Bidding;
    Info.BidTurnUid = Info.FirstTurnUid();
    return true;
}

int Table::BidCount() const {
    return static_cast<int>(std::count_if(Seats.begin(), Seats.end(), [](const Seat& s) { return s.HasBid(); }));
}

std::optional<BidEffects> Table::SetBid(int seat, int bid, bool isDoubleNil) {
    if (Info.Phase != RoundPhase::Bidding || seat != Info.BidTurnUid) return std::nullopt;
    if (bid < NilBid || bid > MaxBid || (isDoubleNil && bid != NilBid)) return std::nullopt;
    Seat& s = Seats[seat];
    s.Bid = bid;
    s.IsDoubleNil = isDoubleNil;
    BidEffects effects;
    effects.IsNil = bid == NilBid;
    // The count already includes the bid just stored, so it reaches SeatCount on the last one.
    if (BidCount() < SeatCount) {
        Info.BidTurnUid = Info.Tricks.NextSeat(seat);
        return effects;
    }
    effects.IsLastBid = true;
    for (TeamInfo& t : Teams)
        t.SetBid(SeatsView());
    Info.BidTurnUid = -1;
    Info.Phase = RoundPhase::Playing;
    Info.Tricks.BeginRound(Info.FirstTurnUid());
    return effects;
}

void Table::SortHand(int seat) {
    if (seat >= 0 && seat < SeatCount) CardsUtil::SortBySuitWithPower(Seats[seat].Cards);
}

bool Table::IsSelectable(int seat, CardID card) const {
    if (seat < 0 || seat >= SeatCount) return false;
    const Hand& hand = Seats[seat].Cards;
    // Phase and turn are not compared here; Play makes its own checks before a card leaves the
    // hand.
    return Tricks::Holds(hand, card) && Spades::IsSelectable(hand, card, Info.Tricks.Current(), Info.IsSpadeBreak);
}

std::vector<CardID> Table::SelectableCards(int seat) const {
    if (seat < 0 || seat >= SeatCount) return {};
    return Info.Tricks.PlayableCards(Seats[seat].Cards, PlayRuleFor(Info.IsSpadeBreak));
}

std::optional<PlayEffects> Table::Play(int seat, CardID card) {
    if (Info.Phase != RoundPhase::Playing || seat < 0 || seat >= SeatCount) return std::nullopt;
    Hand& hand = Seats[seat].Cards;
    // The rule is built from the spade state before this card, so the spade that breaks the suit
    // is itself judged as unbroken. The hand stays whole until the loop has accepted the card.
    if (!Info.Tricks.Play(seat, card, hand, PlayRuleFor(Info.IsSpadeBreak))) return std::nullopt;
    hand.erase(std::find(hand.begin(), hand.end(), card));
    PlayEffects effects;
    if (CardsUtil::IsSpade(card) && !Info.IsSpadeBreak) {
        Info.IsSpadeBreak = true;
        effects.IsSpadeBreak = true;
    }
    return effects;
}

int Table::JudgeTrick() {
    // A judged trick stays complete until it is gathered; the flag stops a second call from
    // counting it again.
    if (Info.Phase != RoundPhase::Playing || !Info.Tricks.IsTrickComplete() || _trickJudged) return -1;
    const Suit led = Info.LeadSuit();
    const int taker = Info.Tricks.JudgeTrick([led](const Tricks::Trick& t) {
        // GetWinnerUid names a seat, but the loop wants an index into the plays: if seat 2 led,
        // the plays run 2, 3, 0, 1, and a win by seat 0 is index 2.
        const int seat = GetWinnerUid(t, led);
        for (int i = 0; i < t.Size(); ++i)
            if (t.Plays()[static_cast<size_t>(i)].Seat == seat) return i;
        return -1;
    });
    if (taker < 0) return -1;
    _trickJudged = true;
    Info.WinnerUid = taker;
    ++Seats[taker].Made;
    Teams[TeamOf(taker)].SetMade(SeatsView());
    return taker;
}

bool Table::GatherTrick() {
    const int taker = Info.Tricks.Taker();
    std::vector<Tricks::Play> cards = Info.Tricks.Gather();
    // Nothing gathered means no change, and `taker` is not used as an index until this has passed.
    if (cards.empty()) return false;
    _trickJudged = false;
    Hand& pile = Seats[taker].Havings;
    for (const auto& p : cards)
        pile.push_back(p.Card);
    CardsUtil::SortBySuitWithPower(pile);
    return true;
}

bool Table::EndRound() {
    if (!IsRoundOver()) return false;
    for (TeamInfo& t : Teams)
        t.CalculateScore(Seats);
    // Compared only after both partnerships are scored, so the order of the teams gives neither an
    // advantage.
    Info.GameWinnerTeam = GetGameWinnerTeam(Teams[0].TotalScore, Teams[1].TotalScore);
    // Leaving Playing makes IsRoundOver false, so the same round cannot be scored twice.
    Info.Phase = RoundPhase::RoundOver;
    return true;
}

}  // namespace Tavirone::Spades
