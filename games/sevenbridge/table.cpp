/*
 * Runs a Seven Bridge game as a state machine: each public step first tests _phase, refuses by
 * returning false or nullopt without changing anything, and otherwise applies the move and sets
 * the phase that allows the next step. A turn goes from DrawCard to Select, and its discard leads
 * either to the claim question or straight to AfterTurnEnds, which picks the next draw, a
 * reshuffle or a drawn round. An emptied hand or a dry pool leads to Judge, then DispResult, then
 * a new round or the end. Cards only move between pool, hands, discard pile and melds, so
 * HoldsEveryCardOnce can check the whole table.
 */
#include "games/sevenbridge/table.h"

#include <algorithm>
#include <bitset>

namespace Tavirone::SevenBridge {

namespace {

using Act = ActionSelect::ActionType;
using Claim = ActionPongChow::ActionType;

// The order is a permutation of 0 to n - 1.
bool IsPermutation(std::span<const int> order, int n) {
    // With exactly n entries, all in range and none repeated, no value can be left out. An empty
    // order passes for n = 0, which Reshuffle relies on when the discard pile holds only its top.
    if (static_cast<int>(order.size()) != n) return false;
    std::vector<bool> seen(static_cast<size_t>(n), false);
    for (int v : order) {
        if (v < 0 || v >= n || seen[static_cast<size_t>(v)]) return false;
        seen[static_cast<size_t>(v)] = true;
    }
    return true;
}

// The two cards may come in either order, so an answer need not repeat the order in which the pair
// was detected.
bool IsPairOf(const std::vector<ClaimPair>& pairs, const Hand& cards) {
    if (cards.size() != 2) return false;
    return std::any_of(pairs.begin(), pairs.end(), [&](const ClaimPair& p) {
        return (p[0] == cards[0] && p[1] == cards[1]) || (p[0] == cards[1] && p[1] == cards[0]);
    });
}

}  // namespace

// The dealer moves before the turn is set from it: with four seats and DealerUid 3, seat 0 deals
// and seat 1 plays first.
void GameInfo::BeginRound() {
    ++Round;
    DealerUid = Next(DealerUid);
    TurnUid = Next(DealerUid);
    WinnerUid = -1;
    // The first turn does not come through AfterTurnEnds, which works this out for later turns;
    // the seat starts with its full deal, so the answer is true.
    IsCloseGoal = true;
    IsForceDiscard = false;
    Is1stTurn = true;
    TurnPlayerNum = 1;
}

void GameInfo::TurnAround() {
    TurnUid = Next(TurnUid);
    IsForceDiscard = false;
    // The count starts at 1 for the opening turn. With four players the fourth change of turn
    // makes it 5, and the first lap is over.
    if (++TurnPlayerNum > Rule.PlayerNum) Is1stTurn = false;
}

// Gives the turn to a claimer, passing over any seats in between. TurnPlayerNum stays as it is,
// and the forced discard lasts until the next TurnAround.
void GameInfo::SetTurnForce(int uid) {
    TurnUid = uid;
    IsForceDiscard = !Rule.IsAllowMeldAfterPongChow;
}

bool Table::BeginGame(const Rules& rules, int dealer, int myUid) {
    if (rules.PlayerNum < MinPlayerNum || rules.PlayerNum > MaxPlayerNum || rules.MatchNum < 1) return false;
    Info = GameInfo{};
    Info.Rule = rules;
    // Brings any dealer number into range, negative ones too: with four players -1 becomes 3, so
    // the first round is dealt by seat 0.
    Info.DealerUid = ((dealer % rules.PlayerNum) + rules.PlayerNum) % rules.PlayerNum;
    Score.BeginGame(rules.PlayerNum, rules.MatchNum);
    MyUid = myUid;
    Seats.assign(static_cast<size_t>(rules.PlayerNum), Seat{});
    for (int i = 0; i < rules.PlayerNum; ++i)
        Seats[static_cast<size_t>(i)].KeepSorted = i == myUid;
    Pool.clear();
    Discard.clear();
    Meld.clear();
    _phase = Phase::BeforeRound;
    return true;
}

bool Table::BeginRound(std::span<const int> order) {
    if (_phase != Phase::BeforeRound || !IsPermutation(order, CardsInPlay())) return false;
    for (Seat& s : Seats) {
        s.Cards.clear();
        s.Sort = SortType::Rank;
        s.IsNoMeldLayoff = true;
        s.IsMeld = false;
        s.Point = 0;
        s.PongSet.clear();
        s.ChowSet.clear();
    }
    Pool.clear();
    Discard.clear();
    Meld.clear();
    size_t next = 0;
    // Each seat takes a block of the order: with seven cards a seat, seat 1 gets order[7] to
    // order[13].
    for (Seat& s : Seats)
        for (int i = 0; i < DealCardNum; ++i)
            s.Cards.push_back(static_cast<CardID>(order[next++]));
    while (next < order.size())
        Pool.push_back(static_cast<CardID>(order[next++]));
    Info.BeginRound();
    PoolDryUpCounter = 0;
    DrawFlag = false;
    _judge = {};
    _phase = Phase::DrawCard;
    return true;
}

void Table::FirstSort() {
    for (Seat& s : Seats)
        if (s.KeepSorted) SortCards(s.Cards, s.Sort);
}

std::optional<CardID> Table::DrawCard() {
    // Taking the last pool card is not handled here; AfterTurnEnds notices the empty pool once
    // this turn is finished.
    if (_phase != Phase::DrawCard || Pool.empty()) return std::nullopt;
    const CardID card = Pool.back();
    Pool.pop_back();
    Seat& s = Seats[static_cast<size_t>(Info.TurnUid)];
    s.Cards.push_back(card);
    if (s.KeepSorted) SortCards(s.Cards, s.Sort);
    _phase = Phase::Select;
    return card;
}

int Table::ReshuffleCount() const {
    return std::max(0, static_cast<int>(Discard.size()) - 1);
}

std::optional<Hand> Table::Reshuffle(std::span<const int> order) {
    if (_phase != Phase::Reshuffle || !IsPermutation(order, ReshuffleCount())) return std::nullopt;
    // The pile has at least its top here, because this phase is only entered after a discard
    // nobody claimed. The copy keeps the old pile order, so with order 2, 0, 1 the pool gets cards
    // 2, 0, 1 from the bottom and card 1 is drawn first.
    const Hand working(Discard.begin(), Discard.end() - 1);
    Discard.erase(Discard.begin(), Discard.end() - 1);
    for (int k : order)
        Pool.push_back(working[static_cast<size_t>(k)]);
    ++PoolDryUpCounter;
    if (Pool.empty()) {
        // Nothing came back: the pool has run dry for good.
        DrawFlag = true;
        _phase = Phase::Judge;
    } else {
        _phase = Phase::DrawCard;
    }
    return working;
}

// Each card must be in the hand and named only once; without the bitset, one held card listed
// twice would pass.
bool Table::IsHeld(int seat, std::span<const CardID> cards) const {
    std::bitset<CardsInDeck + 1> seen;
    for (CardID c : cards) {
        const auto i = static_cast<size_t>(c);
        if (seen.test(i) || !HoldsCard(HandOf(seat), c)) return false;
        seen.set(i);
    }
    return true;
}

// The cards must be known to be in the hand: Select has checked them with IsHeld, and ResolveClaim
// takes a pair that matched one detected from that hand.
void Table::TakeFromHand(int seat, std::span<const CardID> cards) {
    for (CardID c : cards)
        TakeCard(Seats[static_cast<size_t>(seat)].Cards, c);
}

bool Table::IsSelectable(int seat, const ActionSelect& action) const {
    if (_phase != Phase::Select || seat != Info.TurnUid) return false;
    const Seat& s = Seats[static_cast<size_t>(seat)];
    // When a seat may go out only by discarding, a meld or lay-off has to leave a card: from four
    // cards three may be melded, from three they may not.
    const bool wholeHand = action.Cards.size() == s.Cards.size();
    switch (action.Action) {
        case Act::Discard:
            return action.Cards.size() == 1 && IsHeld(seat, action.Cards);
        case Act::Meld:
            return !Info.IsForceDiscard && MeldNum() < MeldMax && IsHeld(seat, action.Cards) &&
                   CardsUtil::IsMeld(action.Cards) && !(Info.Rule.IsGoalByDiscard && wholeHand);
        case Act::Layoff:
            // The index is tested before it is used to reach into Meld, so the order of these
            // conditions matters.
            return !Info.IsForceDiscard && s.IsMeld && action.LayoffMeldIndex >= 0 &&
                   action.LayoffMeldIndex < MeldNum() && IsHeld(seat, action.Cards) &&
                   CardsUtil::IsLayoff(action.Cards, Meld[static_cast<size_t>(action.LayoffMeldIndex)]) &&
                   !(Info.Rule.IsGoalByDiscard && wholeHand);
        // Allowed even under a forced discard; the cards and the meld index are ignored.
        case Act::Sort:
            return true;
    }
    return false;
}

// Sorting, and a meld or lay-off that leaves cards, keep the phase at Select so the seat goes on.
// A discard that leaves cards ends the turn or opens the claims, and an emptied hand goes to
// Judge.
std::optional<SelectReport> Table::Select(int seat, const ActionSelect& action) {
    if (!IsSelectable(seat, action)) return std::nullopt;
    Seat& s = Seats[static_cast<size_t>(seat)];
    SelectReport report{action.Action};
    switch (action.Action) {
        case Act::Sort:
            s.Sort = s.Sort == SortType::Rank ? SortType::Suit : SortType::Rank;
            SortCards(s.Cards, s.Sort);
            return report;
        case Act::Meld:
            TakeFromHand(seat, action.Cards);
            Meld.push_back(action.Cards);
            CardsUtil::SortMeldByRank(Meld.back());
            s.IsMeld = true;
            s.IsNoMeldLayoff = false;
            // Melds are only added during a round, so this index stays good until the next deal.
            report.meldIndex = MeldNum() - 1;
            break;
        case Act::Layoff: {
            TakeFromHand(seat, action.Cards);
            Hand& meld = Meld[static_cast<size_t>(action.LayoffMeldIndex)];
            meld.insert(meld.end(), action.Cards.begin(), action.Cards.end());
            CardsUtil::SortMeldByRank(meld);
            s.IsNoMeldLayoff = false;
            report.meldIndex = action.LayoffMeldIndex;
            break;
        }
        case Act::Discard:
            TakeFromHand(seat, action.Cards);
            Discard.push_back(action.Cards[0]);
            // A discard that empties the hand wins at once, and nobody is asked to claim it.
            if (s.Cards.empty()) break;
            // Is1stTurn is read before AfterTurnEnds advances the lap, so the last seat's discard
            // in the first lap is still covered.
            if (Info.Rule.IsRestrictPongChow1stTurn && Info.Is1stTurn) {
                AfterTurnEnds();
            } else {
                AskClaims();
                report.asked = true;
            }
            return report;
    }
    if (s.Cards.empty()) {
        report.goal = true;
        _phase = Phase::Judge;
    }
    return report;
}

// The turn moves first, so the hand measured is that of the seat about to play, before its draw. A
// seat that melded three cards earlier starts with fewer than seven and cannot win close.
void Table::AfterTurnEnds() {
    Info.TurnAround();
    Info.IsCloseGoal = static_cast<int>(HandOf(Info.TurnUid).size()) == DealCardNum;
    if (!Pool.empty()) {
        _phase = Phase::DrawCard;
    } else if (PoolDryUpCounter < DryupDrawCount - 1) {
        _phase = Phase::Reshuffle;
    } else {
        DrawFlag = true;
        _phase = Phase::Judge;
    }
}

bool Table::IsAsked(int seat) const {
    // TurnUid is still the discarder while claims are open. Seats with nothing to claim are asked
    // too and must answer Unable.
    return _phase == Phase::PongChow && seat >= 0 && seat < PlayerNum() && seat != Info.TurnUid;
}

void Table::AskClaims() {
    const CardID top = Discard.back();
    for (int i = 0; i < PlayerNum(); ++i) {
        Seat& s = Seats[static_cast<size_t>(i)];
        // Cleared for every seat, the discarder included, so no pair or answer from an earlier
        // discard survives.
        s.PongSet.clear();
        s.ChowSet.clear();
        _answered[static_cast<size_t>(i)] = false;
        _answers[static_cast<size_t>(i)] = {};
        if (i == Info.TurnUid) continue;
        // A claim with fewer than three cards would leave no card for the final discard; and the table has room
        // for only so many melds.
        if ((Info.Rule.IsGoalByDiscard && s.Cards.size() < 3) || MeldNum() >= MeldMax) continue;
        // Any asked seat may pong, but only the one right after the discarder may chow.
        s.PongSet = CardsUtil::DetectPong(s.Cards, top);
        if (Info.IsNextTurn(i)) s.ChowSet = CardsUtil::DetectChow(s.Cards, top);
    }
    _phase = Phase::PongChow;
}

bool Table::CanClaim(int seat) const {
    if (!IsAsked(seat)) return false;
    const Seat& s = Seats[static_cast<size_t>(seat)];
    return !s.PongSet.empty() || !s.ChowSet.empty();
}

bool Table::IsAnswerable(int seat, const ActionPongChow& answer) const {
    // IsAsked comes first because it bounds the seat number that HasAnswered uses as an index. An
    // accepted answer is final, as a second one is refused.
    if (!IsAsked(seat) || HasAnswered(seat)) return false;
    const Seat& s = Seats[static_cast<size_t>(seat)];
    switch (answer.Action) {
        // Unable and Skip exclude each other: a seat holding a possible claim has to decline it
        // with Skip.
        case Claim::Unable:
            return !CanClaim(seat);
        case Claim::Skip:
            return CanClaim(seat);
        case Claim::Pong:
            return IsPairOf(s.PongSet, answer.Cards);
        case Claim::Chow:
            return IsPairOf(s.ChowSet, answer.Cards);
    }
    return false;
}

bool Table::Answer(int seat, const ActionPongChow& answer) {
    if (!IsAnswerable(seat, answer)) return false;
    _answered[static_cast<size_t>(seat)] = true;
    _answers[static_cast<size_t>(seat)] = answer;
    return true;
}

// Ranks the answers: a pong without the joker, then one with it, then a chow, with the lowest seat
// number first among equals. If seat 0 discards, seat 1 chows and seat 3 pongs with the joker,
// seat 3 claims, unless seat 2 pongs with two natural cards.
std::optional<ClaimReport> Table::ResolveClaim(bool early) {
    if (_phase != Phase::PongChow) return std::nullopt;
    bool all = true;
    int naturalPong = -1, pong = -1, chow = -1;
    for (int i = 0; i < PlayerNum(); ++i) {
        if (i == Info.TurnUid) continue;
        if (!HasAnswered(i)) {
            all = false;
            continue;
        }
        const ActionPongChow& a = _answers[static_cast<size_t>(i)];
        if (a.Action == Claim::Pong) {
            if (pong < 0) pong = i;
            if (naturalPong < 0 && !HoldsCard(a.Cards, CardID::Joker)) naturalPong = i;
        } else if (a.Action == Claim::Chow && chow < 0) {
            chow = i;
        }
    }
    int claimer = -1;
    if (naturalPong >= 0 && (early || all))
        claimer = naturalPong;
    else if (!all)
        return std::nullopt;
    else
        claimer = pong >= 0 ? pong : chow;
    ClaimReport report;
    if (claimer < 0) {
        AfterTurnEnds();
        return report;
    }
    const ActionPongChow& a = _answers[static_cast<size_t>(claimer)];
    report.claimer = claimer;
    report.action = a.Action;
    Info.SetTurnForce(claimer);
    Seat& s = Seats[static_cast<size_t>(claimer)];
    TakeFromHand(claimer, a.Cards);
    Hand meld = a.Cards;
    // The claimed card leaves the pile as it joins the meld, so it is still on the table only
    // once.
    meld.push_back(Discard.back());
    Discard.pop_back();
    CardsUtil::SortMeldByRank(meld);
    Meld.push_back(std::move(meld));
    s.IsNoMeldLayoff = false;
    s.IsMeld = true;
    // The flag was worked out for the discarder's turn and must not carry over to the claimer.
    Info.IsCloseGoal = false;
    report.meldIndex = MeldNum() - 1;
    for (Seat& other : Seats) {
        other.PongSet.clear();
        other.ChowSet.clear();
    }
    // Only possible when going out without a discard is allowed; otherwise AskClaims offers
    // nothing to hands under three cards.
    if (s.Cards.empty()) {
        report.goal = true;
        _phase = Phase::Judge;
    } else {
        // The claimed discard takes the place of a draw, so the claimer goes straight to Select.
        _phase = Phase::Select;
    }
    return report;
}

std::optional<JudgeReport> Table::Judge() {
    if (_phase != Phase::Judge) return std::nullopt;
    JudgeReport report;
    // Whoever empties a hand holds the turn at that moment, a claimer included, so TurnUid names
    // the winner.
    report.winnerUid = DrawFlag ? -1 : Info.TurnUid;
    report.isClose = report.winnerUid >= 0 && Info.IsCloseGoal;
    std::vector<Hand> hands;
    for (const Seat& s : Seats)
        hands.push_back(s.Cards);
    report.points = RoundPoints(hands, report.winnerUid, report.isClose);
    for (int i = 0; i < PlayerNum(); ++i)
        Seats[static_cast<size_t>(i)].Point = report.points[static_cast<size_t>(i)];
    Info.WinnerUid = report.winnerUid;
    _judge = report;
    _phase = Phase::DispResult;
    return report;
}

std::optional<ResultReport> Table::DispResult() {
    if (_phase != Phase::DispResult) return std::nullopt;
    std::vector<int> totals;
    for (int i = 0; i < PlayerNum(); ++i) {
        Score.AddRound(i, Seats[static_cast<size_t>(i)].Point);
        totals.push_back(Score.Seats[static_cast<size_t>(i)].RoundPoint);
    }
    const std::vector<int> winners = GetMatchWinnersUid(totals);
    // No winners means the match goes on, and the totals carry into the next round.
    if (!winners.empty()) Score.DecideMatch(winners, MyUid);
    _phase = Score.IsGameOver() ? Phase::GameEnd : Phase::BeforeNextRound;
    return ResultReport{Score.IsMatchOver(), Score.IsGameOver()};
}

bool Table::BeforeNextRound() {
    if (_phase != Phase::BeforeNextRound) return false;
    // BeginRound adds one before play, so 0 makes the next deal round 1. The dealer is not reset
    // and keeps moving round.
    if (Score.BeginNextRound()) Info.Round = 0;
    _phase = Phase::BeforeRound;
    return true;
}

bool Table::HoldsEveryCardOnce() const {
    std::vector<int> count(static_cast<size_t>(CardsInDeck + 1), 0);
    auto add = [&](const Hand& h) {
        for (CardID c : h)
            ++count[static_cast<size_t>(c)];
    };
    add(Pool);
    add(Discard);
    for (const Seat& s : Seats)
        add(s.Cards);
    for (const Hand& m : Meld)
        add(m);
    // The joker's slot is counted as well and must be 0 when the joker is not in play.
    for (int c = 0; c <= CardsInDeck; ++c)
        if (count[static_cast<size_t>(c)] != (c < CardsInPlay() ? 1 : 0)) return false;
    return true;
}

// Call it after DispResult, which settles the match, and before the next BeginRound, which clears
// the judgement.
void CountRound(RecordCounts& records, const Table& table, int humanUid) {
    const int winner = table.LastJudge().winnerUid;
    CountMatchRound(records, winner, table.Score.MatchWinnerUid, table.Score.GameWinnerUid, humanUid);
    // The test for 0 or more keeps a drawn round, with winner -1, from matching a humanUid of -1.
    if (winner >= 0 && winner == humanUid && table.LastJudge().isClose) ++records.CloseNum;
}

}  // namespace Tavirone::SevenBridge
