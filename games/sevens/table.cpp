/*
 * Runs a Sevens game as a phase machine: a round's step checks the phase it belongs to, works on
 * Info, Seats and Finish, and sets the phase that lets the next one in. A round goes from the deal
 * to the sevens, then loops through move, judgement and turn until one seat is left; scoring then
 * reopens the deal or ends the game. Legal moves are read from FieldStatus, so a step that lays
 * cards recomputes it before it ends.
 */
#include "games/sevens/table.h"

#include <algorithm>

namespace Tavirone::Sevens {

bool GameInfo::IsOnField(CardID card) const {
    const Suit suit = SuitOf(card);
    return IsPlainSuit(suit) && Fields[static_cast<int>(suit)][static_cast<int>(RankOf(card))];
}

void GameInfo::AddField(CardID card) {
    const Suit suit = SuitOf(card);
    if (IsPlainSuit(suit)) Fields[static_cast<int>(suit)][static_cast<int>(RankOf(card))] = true;
}

bool Table::BeginGame(const Rules& rules) {
    if (!rules.IsValid()) return false;
    // Assigning through the base copies the rule switches alone; the field is cleared by the next
    // deal. The phase is not asked, so this also drops a game in progress.
    static_cast<Rules&>(Info) = rules;
    Info.Round = 0;
    Info.TurnUid = 0;
    Seats.assign(static_cast<size_t>(rules.PlayerNum), Seat{});
    Finish.BeginRound(rules.PlayerNum);
    _firstDealUid = 0;
    _phase = Phase::Deal;
    return true;
}

bool Table::BeginRound(std::span<const int> order) {
    if (_phase != Phase::Deal) return false;
    const int deckSize = Info.DeckSize();
    if (static_cast<int>(order.size()) != deckSize) return false;
    std::vector<bool> seen(static_cast<size_t>(deckSize), false);
    for (int uid : order) {
        // With the size already equal to the deck's, no uid out of range and none twice leaves
        // exactly a permutation. The checks finish before the first change, so a refused order
        // alters nothing.
        if (uid < 0 || uid >= deckSize || seen[uid]) return false;
        seen[uid] = true;
    }
    Info.Fields = {};
    Info.FieldStatus = {};
    Info.FieldJoker = false;
    Info.JokerAltSuit = Suit::Invalid;
    Info.JokerAltRank = Rank::Invalid;
    for (Seat& s : Seats) {
        s.Cards.clear();
        s.PassNum = 0;
    }
    Finish.BeginRound(PlayerNum());
    int seat = _firstDealUid;
    for (int uid : order) {
        Seats[seat].Cards.push_back(static_cast<CardID>(uid));
        // With 53 cards, four seats and a first seat of 1, the one card over goes to seat 1, which
        // starts with 14 against 13.
        seat = (seat + 1) % PlayerNum();
    }
    _firstDealUid = (_firstDealUid + 1) % PlayerNum();
    ++Info.Round;
    _phase = Phase::Send7;
    return true;
}

std::optional<Send7Report> Table::Send7() {
    if (_phase != Phase::Send7) return std::nullopt;
    Send7Report report;
    for (int s = 0; s < PlayerNum(); ++s) {
        Hand& hand = Seats[s].Cards;
        // Loops over a copy, because LayFromHand erases from the hand itself and would invalidate
        // the iterators.
        for (CardID c : Hand(hand))
            if (RankOf(c) == Rank::R7) {
                LayFromHand(s, c);
                report.Sevens.emplace_back(s, c);
                if (c == CardID::D7) report.FirstUid = s;
            }
    }
    Info.TurnUid = report.FirstUid;
    Info.UpdateFieldStatus();
    _phase = Phase::Select;
    return report;
}

HandMarks Table::Marks(int seat) const {
    if (seat < 0 || seat >= PlayerNum()) return {};
    return CheckSelectableCards(Seats[seat].Cards, Info.FieldStatus, Info.AkSequence);
}

bool Table::IsLegal(int seat, const ActionSelect& action) const {
    if (_phase != Phase::Select || seat != Info.TurnUid || !Finish.IsInPlay(seat)) return false;
    if (action.IsPass) return true;
    const Hand& hand = Seats[seat].Cards;
    const auto at = std::find(hand.begin(), hand.end(), action.TargetCard);
    if (at == hand.end() || action.TargetCard == CardID::Joker) return false;
    // The marks run parallel to the hand, so the card's position there picks its mark.
    const CardMarks mark = Marks(seat).Cards[static_cast<size_t>(at - hand.begin())];
    return action.WithJoker ? mark.WithJoker : mark.IsSelectable;
}

// The card must be in the hand, since erasing at the end iterator is undefined. FieldStatus is
// left stale for the caller to update, once, after the last card it lays.
void Table::LayFromHand(int seat, CardID card) {
    Hand& hand = Seats[seat].Cards;
    hand.erase(std::find(hand.begin(), hand.end(), card));
    Info.AddField(card);
}

std::optional<SelectReport> Table::Select(int seat, const ActionSelect& action) {
    if (!IsLegal(seat, action)) return std::nullopt;
    SelectReport report{seat, action};
    Seat& s = Seats[seat];
    if (action.IsPass) {
        // A pass may arrive with a card or the joker flag still set; the report carries the bare
        // pass.
        report.Action = ActionSelect::Pass();
        ++s.PassNum;
    } else {
        if (action.WithJoker) {
            // Has to come before the target is laid: the rank is worked out from the field as it
            // was when the move was found legal.
            report.JokerAltRank = CheckFieldJoker(Info.FieldStatus, action.TargetCard, Info.AkSequence);
            s.Cards.erase(std::find(s.Cards.begin(), s.Cards.end(), CardID::Joker));
            Info.FieldJoker = true;
            Info.JokerAltSuit = SuitOf(action.TargetCard);
            Info.JokerAltRank = report.JokerAltRank;
        }
        LayFromHand(seat, action.TargetCard);
        Info.UpdateFieldStatus();
    }
    report.PassNum = s.PassNum;
    _phase = Phase::Judge;
    return report;
}

std::optional<JudgeReport> Table::Judge() {
    if (_phase != Phase::Judge) return std::nullopt;
    JudgeReport report;
    const int turn = Info.TurnUid;
    if (Info.FieldJoker) {
        // The card the joker stands for is in exactly one hand, never the one that played the joker.
        report.JokerCard = ConvertSuitRankToID(Info.JokerAltSuit, Info.JokerAltRank);
        for (int s = 0; s < PlayerNum() && report.JokerTakerUid < 0; ++s)
            if (Holds(Seats[s].Cards, report.JokerCard)) report.JokerTakerUid = s;
        // Without a holder the joker goes back to the seat that played it. A taker loses one card
        // and gains the joker, so its hand cannot run empty here and judging the turn's seat is
        // enough.
        const int taker = report.JokerTakerUid >= 0 ? report.JokerTakerUid : turn;
        if (report.JokerTakerUid >= 0) LayFromHand(taker, report.JokerCard);
        Seats[taker].Cards.push_back(CardID::Joker);
        Info.FieldJoker = false;
        Info.UpdateFieldStatus();
    }
    // The foul comes first: a seat it puts out may have laid its whole hand and must not count as
    // gone out.
    if (!JudgeFoul(turn, report)) JudgeGoal(turn, report);
    _phase = Phase::TurnManager;
    return report;
}

bool Table::JudgeFoul(int seat, JudgeReport& report) {
    Seat& s = Seats[seat];
    // A limit of 3 lets three passes stand; the fourth makes PassNum 4 and puts the seat out.
    if (s.PassNum <= Info.PassLimit || !Finish.IsInPlay(seat)) return false;
    report.IsFoul = true;
    report.Ranking = Finish.Foul(seat);
    // Everything but the joker goes onto its own cell; the joker stays with the seat to the round's end.
    for (CardID c : Hand(s.Cards))
        if (c != CardID::Joker) {
            LayFromHand(seat, c);
            report.LaidOut.push_back(c);
        }
    Info.UpdateFieldStatus();
    return true;
}

bool Table::JudgeGoal(int seat, JudgeReport& report) {
    if (!Seats[seat].Cards.empty() || !Finish.IsInPlay(seat)) return false;
    report.IsGoal = true;
    report.Ranking = Finish.Goal(seat);
    return true;
}

std::optional<TurnReport> Table::TurnManager() {
    if (_phase != Phase::TurnManager) return std::nullopt;
    TurnReport report;
    // The turn moves before the count is read, so with one seat left TurnUid already names it.
    TurnAround();
    report.TurnUid = Info.TurnUid;
    if (Finish.InPlayCount() == 1) {
        report.IsRoundOver = true;
        report.LastUid = Info.TurnUid;
        report.LastRanking = Finish.PlaceLast();
        _phase = Phase::RoundOver;
    } else {
        _phase = Phase::Select;
    }
    return report;
}

std::optional<TurnReport> Table::Apply(int seat, const ActionSelect& action) {
    if (!Select(seat, action)) return std::nullopt;
    // Select has left the phase at Judge, and Judge leaves it at TurnManager, so neither remaining
    // step can refuse.
    Judge();
    return TurnManager();
}

bool Table::EndRound() {
    if (_phase != Phase::RoundOver) return false;
    AddPoint();
    // BeginRound has already counted this round, so the last one compares equal here.
    if (Info.IsGameEnd()) {
        SetTotalRanking();
        _phase = Phase::GameOver;
    } else {
        _phase = Phase::Deal;
    }
    return true;
}

void Table::AddPoint() {
    for (int s = 0; s < PlayerNum(); ++s) {
        const int points = RoundPointOf(Finish[s].Ranking);
        Seats[s].PointProcess.push_back(points);
        Seats[s].RoundPoint += points;
    }
}

void Table::SetTotalRanking() {
    std::vector<int> totals;
    for (const Seat& s : Seats)
        totals.push_back(s.RoundPoint);
    const std::vector<int> places = TotalRankings(totals);
    for (int s = 0; s < PlayerNum(); ++s)
        Seats[s].TotalRanking = places[s];
}

}  // namespace Tavirone::Sevens
