/*
 * Holds the course of play as a phase machine that refuses a step not fitting the current phase or
 * seat. BeginRound opens Select; an exchange leads to Declare or TurnEnd, a pass to TurnEnd, and
 * EndTurn back to Select for the next seat. A stop or call leads to RoundOver, then Judge and
 * EndRound bring the table to RoundScored, from which a new round can begin. A refused step
 * returns false or nullopt and leaves the table as it was.
 */
#include "games/fiftyone/table.h"

#include <algorithm>

#include "core/versus/round_game.h"

namespace Tavirone::Fiftyone {

void GameInfo::BeginGame(int initialTurnUid) {
    Round = 0;
    GameWinnerUid = -1;
    FillTurnRing(PlayerNum, 2);
    // Brings the value into 0 to PlayerNum - 1, negatives included: with four seats, -1 gives (-1
    // + 4) % 4 = 3.
    _initialTurnUid = ((initialTurnUid % PlayerNum) + PlayerNum) % PlayerNum;
}

void GameInfo::BeginRound() {
    TurnCount = 0;
    _turnPlayer = 0;
    ++Round;
    // The round starts one ring entry past the stored seat, and its starter is then stored, so the
    // first round opens after initialTurnUid and each later one moves on by one.
    TurnUid = TurnRing[static_cast<size_t>(_initialTurnUid) + 1];
    _initialTurnUid = TurnUid;
}

// TurnCount counts full laps: with four seats it goes up on the fourth call. IsPassAllowed relies
// on it to open the human's pass.
void GameInfo::CountTurn() {
    if (++_turnPlayer < PlayerNum) return;
    ++TurnCount;
    _turnPlayer = 0;
}

bool Table::BeginGame(int playerNum, int roundNum, int initialTurnUid, int manUid) {
    if (playerNum < MinPlayerNum || playerNum > MaxPlayerNum || roundNum < 1) return false;
    if (manUid < 0 || manUid >= playerNum) return false;
    Info.PlayerNum = playerNum;
    Info.RoundNum = roundNum;
    Info.BeginGame(initialTurnUid);
    ManUid = manUid;
    Seats.assign(static_cast<size_t>(playerNum), Seat{});
    Pool.clear();
    Field.clear();
    Discard.clear();
    // BeginRound accepts only this phase, so a new game starts as if a round had just been scored.
    _phase = Phase::RoundScored;
    return true;
}

bool Table::BeginRound(std::span<const int> order) {
    if (Seats.empty() || _phase != Phase::RoundScored || Info.IsGameEnd()) return false;
    if (!IsFullDeckOrder(order, DeckCardNum - CardsInDeck)) return false;
    Pool.clear();
    Field.clear();
    Discard.clear();
    for (Seat& s : Seats) {
        s.Cards.clear();
        s.Score = s.Ranking = s.PointTemp = 0;
        s.IsRelease = false;
        s.PassCount = 0;
    }
    // Cards go out in blocks: with four seats, places 0 to 19 fill the hands five at a time, 20 to
    // 24 the field and 25 to 52 the pool, 28 cards.
    const size_t dealt = Seats.size() * HandCardNum;
    for (size_t k = 0; k < order.size(); ++k) {
        const CardID card = static_cast<CardID>(order[k]);
        if (k < dealt)
            Seats[k / HandCardNum].Cards.push_back(card);
        else if (k < dealt + FieldCardNum)
            Field.push_back(card);
        else
            Pool.push_back(card);
    }
    Info.BeginRound();
    _phase = Phase::Select;
    return true;
}

bool Table::IsTurnSeat(int seat) const {
    return seat == Info.TurnUid && seat >= 0 && seat < static_cast<int>(Seats.size());
}

bool Table::IsExchangeAllowed(int seat) const {
    return IsTurnSeat(seat) && _phase == Phase::Select;
}

bool Table::IsPassAllowed(int seat) const {
    if (!IsExchangeAllowed(seat) || SeatOf(seat).IsRelease) return false;
    return seat != ManUid || Info.TurnCount > 0;
}

bool Table::IsReleaseAllowed(int seat) const {
    // The pool always holds five at a turn's start; the size test only guards a table set by hand.
    return IsExchangeAllowed(seat) && !SeatOf(seat).IsRelease && Pool.size() >= FieldCardNum;
}

StepReport Table::AfterExchange(StepReport report) {
    report.IsDeclarable = IsSameSuit(TurnSeat().Cards);
    _phase = report.IsDeclarable ? Phase::Declare : Phase::TurnEnd;
    return report;
}

std::optional<StepReport> Table::Change(int seat, int sendIndex, int getIndex) {
    if (!IsExchangeAllowed(seat)) return std::nullopt;
    if (sendIndex < 0 || sendIndex >= HandCardNum || getIndex < 0 || getIndex >= FieldCardNum) return std::nullopt;
    Hand& hand = TurnSeat().Cards;
    StepReport report;
    report.Action = ActionType::Change;
    // Both cards are noted before the swap, as afterwards the two places hold each other's card.
    report.Sent = hand[static_cast<size_t>(sendIndex)];
    report.Taken = Field[static_cast<size_t>(getIndex)];
    std::swap(hand[static_cast<size_t>(sendIndex)], Field[static_cast<size_t>(getIndex)]);
    return AfterExchange(report);
}

std::optional<StepReport> Table::ChangeAll(int seat) {
    if (!IsExchangeAllowed(seat)) return std::nullopt;
    std::swap(TurnSeat().Cards, Field);
    StepReport report;
    report.Action = ActionType::ChangeAll;
    return AfterExchange(report);
}

std::optional<StepReport> Table::Release(int seat) {
    if (!IsReleaseAllowed(seat)) return std::nullopt;
    StepReport report;
    report.Action = ActionType::Release;
    report.Discarded = Field;
    // The field joins the end of the pile, which makes its last card the top one that EndTurn
    // leaves behind.
    Discard.insert(Discard.end(), Field.begin(), Field.end());
    Field.clear();
    for (int k = 0; k < FieldCardNum; ++k) {
        Field.push_back(Pool.back());
        Pool.pop_back();
    }
    // The phase stays Select, so the same seat chooses again; this flag is what bars a second
    // release and a pass.
    TurnSeat().IsRelease = true;
    return report;
}

std::optional<StepReport> Table::Pass(int seat) {
    if (!IsPassAllowed(seat)) return std::nullopt;
    ++TurnSeat().PassCount;
    _phase = Phase::TurnEnd;
    return StepReport{};
}

std::optional<StepReport> Table::Apply(int seat, const ActionSelect& action) {
    switch (action.Action) {
        case ActionType::Change:
            return Change(seat, action.SendCardIndex, action.GetCardIndex);
        case ActionType::ChangeAll:
            return ChangeAll(seat);
        case ActionType::Release:
            return Release(seat);
        case ActionType::Pass:
            return Pass(seat);
    }
    return std::nullopt;
}

std::optional<StepReport> Table::Declare(int seat, DeclareAnswer answer) {
    if (!IsTurnSeat(seat) || _phase != Phase::Declare) return std::nullopt;
    StepReport report;
    if (answer == DeclareAnswer::Continue) {
        _phase = Phase::TurnEnd;
        return report;
    }
    const bool is51 = GetScore(HandOf(seat)) == TopScore;
    // A stop below 51 or a call at 51 is refused with the phase still at Declare, so the seat can
    // answer again.
    if ((answer == DeclareAnswer::Stop) != is51) return std::nullopt;
    report.IsRoundOver = true;
    _phase = Phase::RoundOver;
    return report;
}

std::optional<StepReport> Table::EndTurn(Engine::Random& rng) {
    if (_phase != Phase::TurnEnd) return std::nullopt;
    StepReport report;
    if (static_cast<int>(Pool.size()) <= RecycleThreshold) {
        // Every discard but the top one; with a pile of one card nothing moves, though the refill is reported so
        // that the scene turns the pool down and puts every card in its place.
        const Hand back(Discard.begin(), Discard.end() - (Discard.empty() ? 0 : 1));
        Discard.erase(Discard.begin(), Discard.begin() + static_cast<std::ptrdiff_t>(back.size()));
        // Release draws from the back of the pool, so recycled cards come out before the older
        // ones. From eight discards, seven move here and the eighth stays.
        for (int i : rng.ShuffledIndices(static_cast<int>(back.size())))
            Pool.push_back(back[static_cast<size_t>(i)]);
        report.IsRecycled = true;
    }
    Info.CountTurn();
    Info.TurnAround();
    // This has to follow TurnAround, so that the flag is cleared for the seat about to play.
    TurnSeat().IsRelease = false;
    _phase = Phase::Select;
    return report;
}

bool Table::Judge() {
    if (_phase != Phase::RoundOver) return false;
    std::vector<Hand> hands;
    hands.reserve(Seats.size());
    for (const Seat& s : Seats)
        hands.push_back(s.Cards);
    // No turn has ended since the declaration, so TurnUid is the declarer.
    const std::vector<Judgement> judged = JudgeAfterRound(hands, Info.TurnUid);
    for (size_t i = 0; i < Seats.size(); ++i) {
        Seats[i].Score = judged[i].Score;
        Seats[i].Ranking = judged[i].Ranking;
        Seats[i].PointTemp = judged[i].PointTemp;
    }
    _phase = Phase::RoundJudged;
    return true;
}

bool Table::EndRound() {
    if (_phase != Phase::RoundJudged) return false;
    std::vector<int> totals;
    for (Seat& s : Seats) {
        s.RoundPoint += s.PointTemp;
        s.PointProcess.push_back(s.PointTemp);
        totals.push_back(s.RoundPoint);
    }
    // The winner is set only at the game's last round, from totals that already include it.
    if (Info.IsGameEnd()) Info.GameWinnerUid = HighestTotalSeat(totals);
    _phase = Phase::RoundScored;
    return true;
}

}  // namespace Tavirone::Fiftyone
