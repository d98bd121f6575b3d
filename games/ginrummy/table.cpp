/*
 * Runs a two-seat card game as a state machine: a game step is refused unless _phase matches, and
 * once accepted it moves cards between the hands and piles and sets the next phase. A hand goes
 * from BeginRound through alternating Draw and DiscardCard calls to either a void discard, which
 * leads straight to Judge, or Knock, OpenKnocker, OpenDefender and repeated Stick calls.
 * DispResult and BeforeNextRound then settle the totals and reopen the table for a deal.
 * Info.TurnUid stops moving at the knock or the void discard, and the showdown steps derive both
 * knocker and defender from it.
 */
#include "games/ginrummy/table.h"

#include <algorithm>
#include <bitset>

namespace Tavirone::GinRummy {

void Table::BeginGame(int dealer, int matchNum, int myUid) {
    Info = GameInfo{};
    // The second modulo folds negative input into range: with two seats, -1 gives (-1 + 2) % 2 =
    // 1.
    Info.DealerUid = ((dealer % SeatCount) + SeatCount) % SeatCount;
    Info.MatchNum = matchNum;
    MyUid = myUid;
    for (int i = 0; i < SeatCount; ++i) {
        Seats[i] = Seat{};
        Seats[i].KeepSorted = i == myUid;
    }
    Pool.clear();
    Discard.clear();
    remain2draw = false;
    _phase = Phase::BeforeRound;
}

bool Table::BeginRound(std::span<const int> order) {
    // All checks, the loop below included, run before anything is cleared, so a refused order
    // leaves the table as it was.
    if (_phase != Phase::BeforeRound || Info.IsGameEnd() || order.size() != CardsInDeck) return false;
    std::bitset<CardsInDeck> seen;
    for (int uid : order) {
        // The size is already known to be 52, so 52 values in range without a repeat must be a
        // full permutation.
        if (uid < 0 || uid >= CardsInDeck || seen.test(static_cast<size_t>(uid))) return false;
        seen.set(static_cast<size_t>(uid));
    }
    for (Seat& s : Seats) {
        s.Cards.clear();
        for (Hand& m : s.SetCards)
            m.clear();
        s.Point = 0;
        s.DeadWoodPoint = 0;
        s.KnockableDiscardIndex = -1;
    }
    Pool.clear();
    Discard.clear();
    size_t next = 0;
    for (Seat& s : Seats)
        for (int i = 0; i < DealCardNum; ++i)
            s.Cards.push_back(static_cast<CardID>(order[next++]));
    // With ten cards dealt to each seat, next is 20 here: order[20] becomes the upcard and
    // order[21] to order[51] the 31 cards of the stock.
    Discard.push_back(static_cast<CardID>(order[next++]));
    while (next < order.size())
        Pool.push_back(static_cast<CardID>(order[next++]));
    ++Info.Round;
    // The deal alternates, and the seat that does not deal moves first. After BeginGame with
    // dealer 0, the first hand is dealt by seat 1 and opened by seat 0.
    Info.DealerUid = GameInfo::Other(Info.DealerUid);
    Info.TurnUid = GameInfo::Other(Info.DealerUid);
    Info.FirstDiscardFlag = false;
    remain2draw = false;
    _phase = Phase::DrawCard;
    return true;
}

void Table::FirstSort() {
    for (Seat& s : Seats) {
        if (s.KeepSorted) SortCards(s.Cards, s.Sort);
        s.DeadWoodPoint = CardsUtil::GetDeadWood(s.Cards);
    }
}

// The result is a bit mask. With the upcard still untaken the non-dealer gets Discard | Pass = 6
// and the dealer gets 2; once it is taken, a filled stock and pile give Pool | Discard = 3.
int Table::SelectableDraws(int seat) const {
    using A = ActionDrawCard::ActionType;
    if (_phase != Phase::DrawCard || seat != Info.TurnUid) return 0;
    const int discard = Discard.empty() ? 0 : Bits(A::Discard);
    if (Info.FirstDiscardFlag) return (Pool.empty() ? 0 : Bits(A::Pool)) | discard;
    // The stock stays closed until the first upcard is taken: the non-dealer may pass it, the dealer must take it.
    return seat == Info.DealerUid ? discard : discard | Bits(A::Pass);
}

std::optional<DrawReport> Table::Draw(int seat, ActionDrawCard::ActionType action) {
    using A = ActionDrawCard::ActionType;
    // The mask is 0 for the wrong seat or phase, so this one test covers turn, phase and choice
    // before any card moves.
    if (action == A::None || action == A::Sort || (SelectableDraws(seat) & Bits(action)) == 0) return std::nullopt;
    if (action == A::Pass) {
        // The stock is full at a pass, so the turn always moves on.
        Info.TurnUid = GameInfo::Other(seat);
        // The phase stays DrawCard after a pass. The other seat is the dealer, whose mask has no
        // Pass bit, so two passes cannot follow each other.
        return DrawReport{action, CardID::SA};
    }
    Hand& from = action == A::Pool ? Pool : Discard;
    const CardID card = from.back();
    from.pop_back();
    if (action == A::Discard) Info.FirstDiscardFlag = true;
    Seat& s = Seats[static_cast<size_t>(seat)];
    s.Cards.push_back(card);
    // Sorting has to come before the next line, because KnockableDiscardIndex is a position in
    // s.Cards and describes the order the hand has when it is computed.
    AfterHandChange(seat);
    s.KnockableDiscardIndex = CardsUtil::GetKnockableDiscardIndex(s.Cards);
    s.DeadWoodPoint = CardsUtil::GetDeadWood(s.Cards);
    _phase = Phase::Select;
    return DrawReport{action, card};
}

std::optional<DiscardReport> Table::DiscardCard(int seat, CardID card) {
    if (_phase != Phase::Select || seat != Info.TurnUid) return std::nullopt;
    Seat& s = Seats[static_cast<size_t>(seat)];
    if (!HoldsCard(s.Cards, card)) return std::nullopt;
    TakeCard(s.Cards, card);
    Discard.push_back(card);
    AfterHandChange(seat);
    s.DeadWoodPoint = CardsUtil::GetDeadWood(s.Cards);
    // The test looks at the stock after the discard: with 3 cards left the other seat draws next,
    // with 2 the hand ends void.
    if (static_cast<int>(Pool.size()) > StockLeftForVoid) {
        Info.TurnUid = GameInfo::Other(seat);
        _phase = Phase::DrawCard;
        return DiscardReport{card, false};
    }
    // The last two cards of the stock are never drawn; the turn stays with the seat that discarded.
    remain2draw = true;
    _phase = Phase::Judge;
    return DiscardReport{card, true};
}

bool Table::CanKnock(int seat) const {
    return _phase == Phase::Select && seat == Info.TurnUid &&
           Seats[static_cast<size_t>(seat)].KnockableDiscardIndex >= 0;
}

std::optional<CardID> Table::Knock(int seat) {
    // CanKnock also guarantees an index of 0 or more, which the subscript below depends on.
    if (!CanKnock(seat)) return std::nullopt;
    Seat& s = Seats[static_cast<size_t>(seat)];
    const CardID card = s.Cards[static_cast<size_t>(s.KnockableDiscardIndex)];
    TakeCard(s.Cards, card);
    Discard.push_back(card);
    _phase = Phase::OpenKnocker;
    return card;
}

void Table::SortHand(int seat) {
    Seat& s = Seats[static_cast<size_t>(seat)];
    SortCards(s.Cards, s.Sort);
}

void Table::ToggleSort(int seat) {
    Seat& s = Seats[static_cast<size_t>(seat)];
    s.Sort = s.Sort == SortType::Suit ? SortType::Rank : SortType::Suit;
    SortHand(seat);
}

void Table::AfterHandChange(int seat) {
    if (Seats[static_cast<size_t>(seat)].KeepSorted) SortHand(seat);
}

// Moves one seat's melds from its hand into SetCards, leaving only unmatched cards in Cards. The
// slots are appended to, so they have to be empty beforehand; BeginRound clears them. The dead
// wood is reported but not stored, which is left to the caller.
std::optional<OpenReport> Table::LayOut(int seat) {
    Seat& s = Seats[static_cast<size_t>(seat)];
    // A computer lays its hand open in rank order before its melds go down; that order is the layoffs' order.
    if (!s.KeepSorted) CardsUtil::SortByRank(s.Cards);
    MeldLists melds;
    const int deadWood = CardsUtil::GetDeadWood(s.Cards, &melds);
    int count = 0;
    for (int i = 0; i < MeldSlots; ++i) {
        Hand& slot = s.SetCards[static_cast<size_t>(i)];
        // The loop walks the separate meld lists, so taking cards out of s.Cards does not disturb
        // the iteration.
        for (CardID c : melds[static_cast<size_t>(i)]) {
            TakeCard(s.Cards, c);
            slot.push_back(c);
        }
        CardsUtil::SortByRank(slot);
        count += !slot.empty();
    }
    return OpenReport{seat, deadWood, count};
}

std::optional<OpenReport> Table::OpenKnocker() {
    if (_phase != Phase::OpenKnocker) return std::nullopt;
    auto report = LayOut(KnockerUid());
    // Knock leaves the dead wood of the eleven-card hand in place. The figure for the remaining
    // ten replaces it here, since OpenDefender tests it for gin and Judge scores with it.
    Seats[static_cast<size_t>(KnockerUid())].DeadWoodPoint = report->deadWood;
    _phase = Phase::OpenDefender;
    return report;
}

std::optional<OpenReport> Table::OpenDefender() {
    if (_phase != Phase::OpenDefender) return std::nullopt;
    auto report = LayOut(DefenderUid());
    // Nothing is laid off on gin.
    _phase = Seats[static_cast<size_t>(KnockerUid())].DeadWoodPoint == 0 ? Phase::Judge : Phase::Stick;
    return report;
}

// Call it until it returns nullopt. Each success moves one card and keeps the phase, and the call
// that finds no fit stores the defender's final dead wood and opens Judge.
std::optional<CardsUtil::Layoff> Table::Stick() {
    if (_phase != Phase::Stick) return std::nullopt;
    Seat& knocker = Seats[static_cast<size_t>(KnockerUid())];
    Seat& defender = Seats[static_cast<size_t>(DefenderUid())];
    const auto layoff = CardsUtil::FindLayoff(knocker.SetCards, defender.Cards);
    if (!layoff) {
        defender.DeadWoodPoint = CardsUtil::CardsPoint(defender.Cards);
        _phase = Phase::Judge;
        return std::nullopt;
    }
    TakeCard(defender.Cards, layoff->card);
    Hand& meld = knocker.SetCards[static_cast<size_t>(layoff->meldIndex)];
    // The card joins the end that the layoff names, and the next call searches the meld as it has
    // grown.
    if (layoff->atFront)
        meld.insert(meld.begin(), layoff->card);
    else
        meld.push_back(layoff->card);
    return layoff;
}

std::optional<HandScore> Table::Judge() {
    if (_phase != Phase::Judge) return std::nullopt;
    for (Seat& s : Seats)
        s.Point = 0;
    Seat& defender = Seats[static_cast<size_t>(DefenderUid())];
    // On gin the layoffs are skipped, so this is where the defender's figure becomes the points of
    // the cards left outside its melds.
    defender.DeadWoodPoint = CardsUtil::CardsPoint(defender.Cards);
    _score = JudgeHand(Seats[static_cast<size_t>(KnockerUid())].DeadWoodPoint, defender.DeadWoodPoint, remain2draw);
    // A hand without a winner stores -1. Both Points were zeroed above, so nobody scores and
    // DispResult adds nothing to a total.
    Info.WinnerUid = !_score.HasWinner() ? -1 : _score.knockerWins ? KnockerUid() : DefenderUid();
    if (Info.WinnerUid >= 0) Seats[static_cast<size_t>(Info.WinnerUid)].Point = _score.point;
    _phase = Phase::DispResult;
    return _score;
}

// The order matters: the hand's points enter RoundPoint before the match winner is decided, and
// the match win is counted before the game winner is.
std::optional<ResultReport> Table::DispResult() {
    if (_phase != Phase::DispResult) return std::nullopt;
    if (Info.WinnerUid >= 0) {
        Seat& w = Seats[static_cast<size_t>(Info.WinnerUid)];
        w.RoundPoint += w.Point;
    }
    std::array<int, SeatCount> totals{}, wins{};
    for (int i = 0; i < SeatCount; ++i) {
        Seat& s = Seats[static_cast<size_t>(i)];
        // Both seats get an entry for each hand, 0 for a loser and for a void hand, so the two
        // lists stay equally long.
        s.PointProcess.push_back(s.Point);
        totals[static_cast<size_t>(i)] = s.RoundPoint;
    }
    Info.MatchWinnerUid = GetMatchWinnerUid(totals);
    if (Info.MatchWinnerUid >= 0) ++Seats[static_cast<size_t>(Info.MatchWinnerUid)].WinMatch;
    // The wins are collected only now so that they include the match that this hand may just have
    // decided.
    for (int i = 0; i < SeatCount; ++i)
        wins[static_cast<size_t>(i)] = Seats[static_cast<size_t>(i)].WinMatch;
    Info.GameWinnerUid = GetGameWinnerUid(wins, Info.MatchNum);
    _phase = Phase::BeforeNextRound;
    return ResultReport{Info.MatchWinnerUid >= 0, Info.IsGameEnd()};
}

bool Table::BeforeNextRound() {
    if (_phase != Phase::BeforeNextRound || Info.IsGameEnd()) return false;
    if (Info.MatchWinnerUid >= 0) {
        // BeginRound raises Round to 1 for the new match. WinMatch is kept, as it decides the
        // game, and the dealer goes on alternating across matches.
        Info.Round = 0;
        ++Info.Match;
        for (Seat& s : Seats) {
            s.PointProcess.clear();
            s.RoundPoint = 0;
        }
    }
    _phase = Phase::BeforeRound;
    return true;
}

bool Table::HoldsEveryCardOnce() const {
    std::bitset<CardsInDeck> seen;
    size_t count = 0;
    auto add = [&](const Hand& cards) {
        for (CardID c : cards) {
            const int i = static_cast<int>(c);
            if (i < 0 || i >= CardsInDeck || seen.test(static_cast<size_t>(i))) return false;
            seen.set(static_cast<size_t>(i));
            ++count;
        }
        return true;
    };
    bool ok = add(Pool) && add(Discard);
    for (const Seat& s : Seats) {
        ok = ok && add(s.Cards);
        for (const Hand& m : s.SetCards)
            ok = ok && add(m);
    }
    // Repeats are rejected while adding, so a count of 52 also proves that no card is missing.
    return ok && count == CardsInDeck;
}

void CountRound(RecordCounts& r, const Table& table, int humanUid) {
    const GameInfo& info = table.Info;
    CountMatchRound(r, info.WinnerUid, info.MatchWinnerUid, info.GameWinnerUid, humanUid);
    // The check for 0 or more matters when humanUid is -1: a void hand has WinnerUid -1 too, and
    // the match would index Seats with -1.
    if (info.WinnerUid >= 0 && info.WinnerUid == humanUid &&
        table.Seats[static_cast<size_t>(humanUid)].DeadWoodPoint == 0)
        ++r.GinNum;
}

}  // namespace Tavirone::GinRummy
