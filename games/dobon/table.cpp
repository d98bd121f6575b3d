/*
 * Runs a Dobon game as a state machine: each step checks the phase and its input, changes the
 * piles and hands, and sets the phase that allows the next step. A play goes through Judge, which
 * sets the suit and looks at the cards left, and Judge2, which applies the card's effect. Skip and
 * reverse are only noted there and take effect in EndTurn, while the draw-two run stays in Info
 * for the next seat. Recycle has to come before EndTurn, since both need the TurnEnd phase and
 * EndTurn leaves it.
 */
#include "games/dobon/table.h"

#include <algorithm>
#include <bitset>

namespace Tavirone::Dobon {

void GameInfo::BeginGame(int initialTurnUid) {
    Round = 0;
    GameWinnerUid = -1;
    FillTurnRing(PlayerNum, TurnRingTimes);
    // The second modulo brings a negative number into range: with four seats, -1 becomes 3.
    _initialTurnUid = ((initialTurnUid % PlayerNum) + PlayerNum) % PlayerNum;
}

void GameInfo::BeginRound() {
    TwoSequence = 0;
    IsReverse = false;
    ++Round;
    // The ring replaces a wrap: after seat 3 of four, entry 4 is seat 0. The result is kept as the
    // start for the following round.
    TurnUid = TurnRing[static_cast<size_t>(_initialTurnUid) + 1];
    _initialTurnUid = TurnUid;
}

void GameInfo::TurnAround(bool skip, bool reverse) {
    // Starting in the middle copy keeps every step inside the ring. With four seats, a forward
    // skip from seat 3 reads entry 4 + 3 + 2 = 9, which is seat 1.
    int index = PlayerNum + TurnUid;
    const int forward = IsReverse ? -1 : 1;
    if (skip) {
        index += 2 * forward;
    } else if (reverse) {
        // Moves against the old direction before flipping it: going forward, a Jack from seat 1
        // gives the turn to seat 0.
        index -= forward;
        IsReverse = !IsReverse;
    } else {
        index += forward;
    }
    TurnUid = TurnRing[static_cast<size_t>(index)];
}

bool Table::BeginGame(int playerNum, int roundNum, int initialTurnUid, bool isAutoDeclare) {
    if (playerNum < MinPlayerNum || playerNum > MaxPlayerNum || roundNum < 1) return false;
    Info.PlayerNum = playerNum;
    Info.RoundNum = roundNum;
    Info.IsAutoDeclare = isAutoDeclare;
    Info.IsAllowMultiQueen = false;
    Info.BeginGame(initialTurnUid);
    Seats.assign(static_cast<size_t>(playerNum), Seat{});
    Pool.clear();
    Field.clear();
    // Lets BeginRound accept the first deal. As Round is 0 and at least one round was asked for,
    // the game does not count as ended.
    _phase = Phase::RoundScored;
    return true;
}

bool Table::BeginRound(std::span<const int> order) {
    if (Seats.empty() || _phase != Phase::RoundScored || Info.IsGameEnd()) return false;
    if (order.size() != CardsInDeck) return false;
    // The right length, the range and no repeats together prove a permutation. The check ends
    // before anything is cleared, so a refused order leaves the last round intact.
    std::bitset<CardsInDeck> seen;
    for (int uid : order) {
        if (uid < 0 || uid >= CardsInDeck || seen.test(static_cast<size_t>(uid))) return false;
        seen.set(static_cast<size_t>(uid));
    }
    for (Seat& s : Seats) {
        s.Cards.clear();
        s.PointTemp = 0;
    }
    Pool.clear();
    Field.clear();
    // Four seats take 20 cards and leave 32 in the draw pile; five take 25 and leave 27. Card 7
    // goes to seat 7 / 5 = 1.
    const size_t dealt = Seats.size() * DealCardNum;
    for (size_t k = 0; k < order.size(); ++k) {
        const CardID card = static_cast<CardID>(order[k]);
        if (k < dealt)
            Seats[k / DealCardNum].Cards.push_back(card);
        else
            Pool.push_back(card);
    }
    Info.BeginRound();
    Info.LeadSuit = Suit::Invalid;
    _phase = Phase::Deal;
    return true;
}

std::optional<CardID> Table::TurnUpFirstCard() {
    if (_phase != Phase::Deal || Pool.empty()) return std::nullopt;
    const CardID first = Pool.back();
    Pool.pop_back();
    Field.push_back(first);
    // Judge is bypassed, so a 2 starts no run, and an 8 is followed by its own suit.
    Info.LeadSuit = SuitOf(first);
    BeginTurn();
    return first;
}

// Clears what belonged to the last turn only. TwoSequence is left alone, because the seat now
// starting has to answer it.
void Table::BeginTurn() {
    _skip = false;
    _reverse = false;
    _drawCard.reset();
    _phase = Phase::Select;
}

Lead Table::CurrentLead() const {
    return {Field.empty() ? CardID::Joker : Field.back(), Info.LeadSuit, Info.TwoSequence};
}

// The range test also guards HandOf, which indexes without a check; callers therefore ask this
// first.
bool Table::IsTurnSeat(int seat) const {
    return seat == Info.TurnUid && seat >= 0 && seat < static_cast<int>(Seats.size());
}

std::vector<CardID> Table::SelectableCards(int seat) const {
    std::vector<CardID> out;
    if (!IsTurnSeat(seat)) return out;
    if (_phase == Phase::AfterDraw) {
        // AfterDraw is entered only by Pass, right after it sets _drawCard, so the optional holds
        // a value here.
        out.push_back(*_drawCard);
    } else if (_phase == Phase::Select) {
        const Lead lead = CurrentLead();
        for (CardID c : HandOf(seat))
            if (Dobon::IsSelectable(c, lead)) out.push_back(c);
    }
    return out;
}

bool Table::IsSelectable(int seat, CardID card) const {
    const std::vector<CardID> cards = SelectableCards(seat);
    return std::find(cards.begin(), cards.end(), card) != cards.end();
}

bool Table::IsDobonable(int seat) const {
    return IsTurnSeat(seat) && _phase == Phase::Select && Dobon::IsDobonable(HandOf(seat), CurrentLead());
}

bool Table::IsMultiQueens(int seat) const {
    return IsTurnSeat(seat) && _phase == Phase::Select &&
           Dobon::IsMultiQueens(HandOf(seat), CurrentLead(), Info.IsAllowMultiQueen);
}

std::optional<StepReport> Table::CallDobon(int seat) {
    if (!IsDobonable(seat)) return std::nullopt;
    Hand& hand = TurnSeat().Cards;
    // The cards go down in hand order, so the most recently drawn one ends on top.
    Field.insert(Field.end(), hand.begin(), hand.end());
    hand.clear();
    StepReport report = Judge();
    // Set after Judge, which returns a fresh report.
    report.IsDobon = true;
    return report;
}

std::optional<StepReport> Table::Play(int seat, CardID card) {
    // The selectable cards are taken from the turn seat's hand, so this also proves that the seat
    // holds the card.
    if (!IsSelectable(seat, card)) return std::nullopt;
    TakeCard(TurnSeat().Cards, card);
    Field.push_back(card);
    return Judge();
}

std::optional<StepReport> Table::PlayQueens(int seat, CardID target) {
    if (!IsMultiQueens(seat) || RankOf(target) != Rank::Queen || !HoldsCard(HandOf(seat), target)) return std::nullopt;
    Hand& hand = TurnSeat().Cards;
    // Collected first because TakeCard changes the hand and must not run while the hand is being
    // looped over. The target goes last, so its suit is the one to follow.
    Hand queens;
    for (CardID c : hand)
        if (RankOf(c) == Rank::Queen && c != target) queens.push_back(c);
    queens.push_back(target);
    for (CardID q : queens) {
        TakeCard(hand, q);
        Field.push_back(q);
    }
    return Judge();
}

std::optional<StepReport> Table::Pass(int seat) {
    if (!IsTurnSeat(seat)) return std::nullopt;
    StepReport report;
    if (_phase == Phase::AfterDraw) {
        _phase = Phase::TurnEnd;
        return report;
    }
    if (_phase != Phase::Select) return std::nullopt;
    // A run of three 2s makes 6 cards due.
    const int due = DrawCountFor(Info.TwoSequence);
    if (static_cast<int>(Pool.size()) < due) {
        report.IsShortPile = true;
    } else {
        Hand& hand = TurnSeat().Cards;
        for (int i = 0; i < due; ++i) {
            report.Drawn.push_back(Pool.back());
            hand.push_back(Pool.back());
            Pool.pop_back();
        }
        // Tested while TwoSequence still holds the run, so a card drawn to pay for 2s cannot go
        // down. Clearing the run earlier would offer the last of them for play. Only the last card
        // drawn is looked at.
        if (CheckSelectableDrawCard(report.Drawn.back(), CurrentLead())) {
            _drawCard = report.Drawn.back();
            _phase = Phase::AfterDraw;
            return report;
        }
    }
    // Reached after a short pile too, so an unpaid run does not pass to the next seat.
    Info.TwoSequence = 0;
    _phase = Phase::TurnEnd;
    return report;
}

StepReport Table::Judge() {
    Info.LeadSuit = SuitOf(Field.back());
    _drawCard.reset();
    const size_t left = TurnSeat().Cards.size();
    if (left == 0) {
        // A winning last card has no effect.
        _phase = Phase::TurnEnd;
        StepReport report;
        report.IsRoundOver = true;
        return report;
    }
    if (left == 1) {
        // The effect waits for Declare: an 8 played as the second-last card is declared on first,
        // and its suit is named afterwards.
        _phase = Phase::Declare;
        return {};
    }
    return Judge2();
}

StepReport Table::Judge2() {
    StepReport report;
    // The default outcome; only an 8 replaces it below, because its suit must be named before the
    // turn can end.
    _phase = Phase::TurnEnd;
    const Rank rank = RankOf(Field.back());
    if (rank == RankDrawTwo) {
        ++Info.TwoSequence;
        report.CardEffect = Effect::DrawTwo;
    } else if (rank == RankSkip) {
        _skip = true;
        report.CardEffect = Effect::Skip;
    } else if (rank == RankReverse) {
        _reverse = true;
        report.CardEffect = Effect::Reverse;
    } else if (rank == RankNameSuit) {
        report.CardEffect = Effect::NameSuit;
        _phase = Phase::SelectSuit;
    }
    return report;
}

std::optional<StepReport> Table::Declare(int seat, bool isInTime) {
    if (!IsTurnSeat(seat) || _phase != Phase::Declare) return std::nullopt;
    CardID penalty = CardID::Joker;
    // With an empty pile the miss is still reported, but no card is drawn.
    const bool draws = !isInTime && !Pool.empty();
    if (draws) {
        penalty = Pool.back();
        Pool.pop_back();
        TurnSeat().Cards.push_back(penalty);
    }
    // The penalty went to the hand, not the discard pile, so the card just played is still the one
    // judged.
    StepReport report = Judge2();
    report.IsMissedDeclaration = !isInTime;
    if (draws) report.Drawn.push_back(penalty);
    return report;
}

std::optional<StepReport> Table::NameSuit(int seat, Suit suit) {
    if (!IsTurnSeat(seat) || _phase != Phase::SelectSuit) return std::nullopt;
    // Any other value, such as Suit::Invalid, would leave a suit that no ordinary card could
    // follow.
    if (suit != Suit::Spade && suit != Suit::Heart && suit != Suit::Diamond && suit != Suit::Club) return std::nullopt;
    Info.LeadSuit = suit;
    _phase = Phase::TurnEnd;
    return StepReport{};
}

std::optional<StepReport> Table::Apply(int seat, const ActionSelect& action) {
    // The flags are tested in this order, and TargetCard is ignored for a call or a pass.
    if (action.IsDobon) return CallDobon(seat);
    if (action.IsQueens) return PlayQueens(seat, action.TargetCard);
    if (action.IsPass) return Pass(seat);
    return Play(seat, action.TargetCard);
}

bool Table::Recycle(Engine::Random& rng) {
    if (_phase != Phase::TurnEnd || static_cast<int>(Pool.size()) > RecycleThreshold || Field.empty()) return false;
    // Copied before the erase that leaves just the top card. With 9 cards to draw and 12 discards,
    // the piles become 20 and 1.
    const Hand discards(Field.begin(), Field.end() - 1);
    Field.erase(Field.begin(), Field.end() - 1);
    // Added at the back, which is the top, so these are drawn before the cards already there.
    for (int i : rng.ShuffledIndices(static_cast<int>(discards.size())))
        Pool.push_back(discards[static_cast<size_t>(i)]);
    return true;
}

std::optional<StepReport> Table::EndTurn() {
    if (_phase != Phase::TurnEnd) return std::nullopt;
    StepReport report;
    if (TurnSeat().Cards.empty()) {
        // The turn stays on this seat, since EndRound takes TurnUid as the winner.
        _phase = Phase::RoundOver;
        report.IsRoundOver = true;
        return report;
    }
    // Must come before BeginTurn, which clears both flags.
    Info.TurnAround(_skip, _reverse);
    BeginTurn();
    return report;
}

bool Table::EndRound() {
    if (_phase != Phase::RoundOver) return false;
    std::vector<Hand> hands;
    hands.reserve(Seats.size());
    for (const Seat& s : Seats)
        hands.push_back(s.Cards);
    const std::vector<int> points = CalculatePoint(hands, Info.TurnUid);
    std::vector<int> totals;
    for (size_t i = 0; i < Seats.size(); ++i) {
        Seat& s = Seats[i];
        // PointTemp holds this round alone, RoundPoint the running total, and PointProcess gains
        // one entry per round.
        s.PointTemp = points[i];
        s.RoundPoint += s.PointTemp;
        s.PointProcess.push_back(s.PointTemp);
        totals.push_back(s.RoundPoint);
    }
    // BeginRound already counted this round, so the test holds during the scoring of the last one,
    // with its points included in the totals.
    if (Info.IsGameEnd()) Info.GameWinnerUid = GetGameWinnerUid(totals);
    _phase = Phase::RoundScored;
    return true;
}

}  // namespace Tavirone::Dobon
