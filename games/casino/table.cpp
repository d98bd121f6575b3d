/*
 * Holds the rules of play as state changes on one table. BeginGame and then BeginRound set it up;
 * each Apply checks a move with IsLegal, changes hands, places and captured piles, recounts the
 * scores and asks Next what follows. When Next says so, ReDeal refills the hands or EndRound books
 * the result, and BeginNextRound prepares the following deal. ForceGetFieldIndex ties the moves
 * together: it marks the build a seat owes, and limits that seat's moves until the build is taken
 * or the other seat changes it.
 */
#include "games/casino/table.h"

#include <algorithm>

namespace Tavirone::Casino {

namespace {

bool Holds(const CardList& cards, CardID card) {
    return std::find(cards.begin(), cards.end(), card) != cards.end();
}

// The card must be present, since erasing at end() is undefined; Apply calls this only after
// IsLegal has found the card in the hand.
void Remove(CardList& cards, CardID card) {
    cards.erase(std::find(cards.begin(), cards.end(), card));
}

// Strictly ascending order also rules out naming a place twice, which would count its card twice
// in a sum. The range test must pass before the numbers index Field. An empty list passes, so
// callers test for that themselves.
bool InAscendingPlaces(std::span<const int> slots) {
    for (size_t i = 0; i < slots.size(); ++i) {
        if (slots[i] < 0 || slots[i] >= FieldMax) return false;
        if (i > 0 && slots[i] <= slots[i - 1]) return false;
    }
    return true;
}

// The cards of single-card places, one from each; false when a place is empty or holds a pile.
bool SingleCardsOf(const Table& table, std::span<const int> slots, CardList& out) {
    for (int s : slots) {
        if (!CardsUtil::IsSingle(table.Field[s])) return false;
        out.push_back(table.Field[s][0]);
    }
    return true;
}

// A lone place may hold a pile; with two or more, each must hold a single card. The places must
// already be checked for range.
bool IsTakeLegal(const Table& table, CardID card, std::span<const int> slots) {
    if (slots.size() == 1) return CardsUtil::IsTakeBuild1Field(card, table.Field[slots[0]]);
    CardList singles;
    return slots.size() >= 2 && SingleCardsOf(table, slots, singles) && CardsUtil::IsTakeBuild(card, singles);
}

}  // namespace

void Table::BeginGame(int drawnDealer, int matchNum, int myUid) {
    Info = {};
    Matches.BeginGame(SeatCount, matchNum);
    // The second modulo handles negative draws: -1 becomes 1, where % alone would leave -1.
    Info.DealerUid = ((drawnDealer % SeatCount) + SeatCount) % SeatCount;
    MyUid = myUid;
    for (Seat& s : Seats)
        s = {};
}

bool Table::BeginRound(std::span<const int> order) {
    // Checked before anything is touched, so a refused order leaves the running round intact.
    if (!IsFullDeckOrder(order)) return false;
    for (Seat& s : Seats) {
        s.Cards.clear();
        s.Havings.clear();
        s.ForceGetFieldIndex = -1;
        s.ScoreInfo.Initialize();
    }
    for (auto& slot : Field)
        slot.clear();
    Pool.clear();
    OffTable.reset();
    // One index runs through the whole order: 0 to 3 and 4 to 7 are the hands, 8 to 11 the table,
    // and the remaining 40 the stock, enough for five re-deals of eight.
    size_t p = 0;
    for (Seat& s : Seats)
        for (int i = 0; i < DealCardNum; ++i)
            s.Cards.push_back(static_cast<CardID>(order[p++]));
    for (int i = 0; i < FirstFieldCards; ++i)
        Field[i].push_back(static_cast<CardID>(order[p++]));
    while (p < order.size())
        Pool.push_back(static_cast<CardID>(order[p++]));
    Fm = FirstFieldCards - 1;
    ++Info.Round;
    // The dealer moves on first and the seat after the dealer leads, so with seat 0 drawn, seat 1
    // deals the first round and seat 0 plays first.
    Info.DealerUid = Info.NextSeat(Info.DealerUid);
    Info.TurnUid = Info.NextSeat(Info.DealerUid);
    Info.WinnerUid = -1;
    _roundEnded = false;
    return true;
}

int Table::OccupiedCount() const {
    return static_cast<int>(std::count_if(Field.begin(), Field.end(), [](const CardList& s) { return !s.empty(); }));
}

bool Table::IsLegal(int seat, const ActionSelect& move) const {
    // The seat is compared with the turn and the range before it indexes Seats.
    if (seat != Info.TurnUid || seat < 0 || seat >= SeatCount || Next() == AfterMove::RoundOver) return false;
    const Seat& me = Seats[seat];
    if (!Holds(me.Cards, move.hand)) return false;
    const std::span<const int> slots = move.fieldIndices;
    switch (move.action) {
        case ActionType::Discard:
            // An owing seat cannot discard, yet it is not stuck: IsLayoff required a second card
            // that takes the build, and until the debt ends the seat can play only at that place.
            return !me.OwesBuild();
        case ActionType::TakeBuild:
            if (slots.empty() || !InAscendingPlaces(slots)) return false;
            // The owed build has to be taken by itself, not together with other places.
            if (me.OwesBuild() && (slots.size() != 1 || slots[0] != me.ForceGetFieldIndex)) return false;
            return IsTakeLegal(*this, move.hand, slots);
        case ActionType::Layoff:
            if (slots.size() != 1 || !InAscendingPlaces(slots)) return false;
            // The owner may go on raising its own build, as long as yet another hand card takes
            // the new total.
            if (me.OwesBuild() && slots[0] != me.ForceGetFieldIndex) return false;
            return CardsUtil::IsLayoff(move.hand, Field[slots[0]], me.Cards);
        case ActionType::None:
            break;
    }
    return false;
}

// Fills the lowest free place, so a gap left by a take is used first; -1 means there was none.
int Table::PutDiscard(CardID card) {
    int placed = -1;
    for (int i = 0; i < FieldMax && placed < 0; ++i)
        if (Field[i].empty()) {
            Field[i].push_back(card);
            placed = i;
        }
    // Takes do not lower Fm; it is worked out again at each discard. With places 0 and 3 occupied,
    // a discard goes to 1 and Fm is 3.
    for (int i = FieldMax - 1; i >= 0; --i)
        if (!Field[i].empty()) {
            Fm = i;
            break;
        }
    return placed;
}

std::optional<MoveReport> Table::Apply(int seat, const ActionSelect& move) {
    if (!IsLegal(seat, move)) return std::nullopt;
    Seat& me = Seats[seat];
    Seat& other = Seats[1 - seat];
    MoveReport report;
    report.action = move.action;
    report.hand = move.hand;
    // Must be read before the move changes the field, because the sweep test compares it with the
    // count afterwards.
    report.occupiedBefore = OccupiedCount();
    Remove(me.Cards, move.hand);
    switch (move.action) {
        case ActionType::Discard:
            report.slot = PutDiscard(move.hand);
            // Setting OffTable is what makes Next report the round as over, even with cards still
            // in the hands or the stock.
            if (report.slot < 0) OffTable = move.hand;
            break;
        case ActionType::Layoff: {
            const int slot = move.fieldIndices[0];
            Field[slot].push_back(move.hand);
            // Laying a card on the opponent's build changes what takes it, so the opponent's debt
            // ends and this seat now owes the take.
            if (other.ForceGetFieldIndex == slot) {
                other.ForceGetFieldIndex = -1;
                report.ownerChangedFrom = 1 - seat;
            }
            me.ForceGetFieldIndex = slot;
            report.slot = slot;
            break;
        }
        case ActionType::TakeBuild: {
            const auto& slots = move.fieldIndices;
            if (other.OwesBuild() && std::find(slots.begin(), slots.end(), other.ForceGetFieldIndex) != slots.end()) {
                other.ForceGetFieldIndex = -1;
                report.ownerChangedFrom = 1 - seat;
            }
            // Any debt of this seat is settled here, since IsLegal lets an owing seat take nothing
            // but its build.
            me.ForceGetFieldIndex = -1;
            me.Havings.push_back(move.hand);
            // The captured pile gets the hand card first and then the table cards, while
            // report.taken lists only the table cards.
            for (int s : slots) {
                for (CardID c : Field[s]) {
                    me.Havings.push_back(c);
                    report.taken.push_back(c);
                }
                Field[s].clear();
            }
            report.slots = slots;
            // Counted after the places are cleared: taking all of three places is a sweep, taking
            // the only one is not. SweepNum has to rise before UpdateScores below, or the point
            // would be missing until the next recount.
            report.isSweep = CardsUtil::IsSweep(report.occupiedBefore, OccupiedCount());
            if (report.isSweep) ++me.ScoreInfo.SweepNum;
            break;
        }
        case ActionType::None:
            break;
    }
    UpdateScores();
    // When this move emptied both hands the turn stays with the seat that played last, and ReDeal
    // passes it on.
    if (Next() == AfterMove::NextTurn) TurnAround();
    return report;
}

AfterMove Table::Next() const {
    // Tested first, because after a discard onto a full table the hands may still hold cards and
    // would otherwise report another turn.
    if (OffTable) return AfterMove::RoundOver;
    for (const Seat& s : Seats)
        if (!s.Cards.empty()) return AfterMove::NextTurn;
    return Pool.empty() ? AfterMove::RoundOver : AfterMove::ReDeal;
}

bool Table::ReDeal() {
    if (Next() != AfterMove::ReDeal) return false;
    for (int i = 0; i < DealCardNum; ++i)
        for (Seat& s : Seats) {
            if (Pool.empty()) break;
            s.Cards.push_back(Pool.back());
            Pool.pop_back();
        }
    // TurnUid still names the seat that played last, so one step gives the lead to the other.
    TurnAround();
    return true;
}

void Table::UpdateScores() {
    // Working on copies of the records carries SweepNum into the new score, as it cannot be
    // counted from the cards.
    std::array<ScoreInfo, SeatCount> scores{Seats[0].ScoreInfo, Seats[1].ScoreInfo};
    ScoreRound(scores, {Seats[0].Havings, Seats[1].Havings});
    for (int s = 0; s < SeatCount; ++s)
        Seats[s].ScoreInfo = scores[s];
}

bool Table::EndRound() {
    // Without the flag a second call would add the same scores to the match totals again;
    // BeginRound resets it.
    if (_roundEnded || !IsRoundOver()) return false;
    _roundEnded = true;
    Info.WinnerUid = GetRoundWinnerUid({Seats[0].ScoreInfo, Seats[1].ScoreInfo});
    std::array<int, SeatCount> totals{};
    for (int s = 0; s < SeatCount; ++s) {
        // The round is added before the total is read, so 18 and a round of 5 are judged as 23.
        Matches.AddRound(s, Seats[s].ScoreInfo.Score);
        totals[s] = Matches.Seats[static_cast<size_t>(s)].RoundPoint;
    }
    const int matchWinner = GetMatchWinnerUid(totals);
    Matches.DecideMatch(matchWinner >= 0 ? std::vector<int>{matchWinner} : std::vector<int>{}, MyUid);
    return true;
}

void Table::BeginNextRound() {
    // Runs before BeginRound, which raises Round from 0 to 1 for the new match.
    if (Matches.BeginNextRound()) Info.Round = 0;
}

// Meant for the time between EndRound and BeginNextRound: WinnerUid is -1 from the deal until
// EndRound sets it. One round can raise the round, match and game counters together.
void CountRound(RecordCounts& records, const Table& table) {
    const int me = table.MyUid;
    ++records.RoundPlayNum;
    if (table.Info.WinnerUid == me) ++records.RoundWinNum;
    if (table.Matches.IsMatchOver()) {
        ++records.MatchPlayNum;
        if (table.Matches.MatchWinnerUid == me) ++records.MatchWinNum;
    }
    if (table.Matches.IsGameOver()) {
        ++records.GamePlayNum;
        if (table.Matches.GameWinnerUid == me) ++records.GameWinNum;
    }
}

MoveButtons ClickableButtons(const Table& table, int seat, std::optional<CardID> selected,
                             std::span<const int> selectedSlots) {
    MoveButtons b;
    if (!selected || seat < 0 || seat >= SeatCount) return b;
    const Seat& me = table.Seats[seat];
    // Only discard depends on the owed build here. Take and lay-off follow the cards alone, and
    // IsRefusedByOwedBuild turns down a press at the wrong place.
    b.discard = !me.OwesBuild();
    if (selectedSlots.empty() || !InAscendingPlaces(selectedSlots)) return b;
    if (selectedSlots.size() == 1) {
        const CardList& slot = table.Field[selectedSlots[0]];
        b.takeBuild = !slot.empty() && CardsUtil::IsTakeBuild1Field(*selected, slot);
        b.layoff = CardsUtil::IsLayoff(*selected, slot, me.Cards);
    } else {
        // With several places selected, layoff stays false, since a card is laid on exactly one.
        b.takeBuild = IsTakeLegal(table, *selected, selectedSlots);
    }
    return b;
}

// Mirrors the owed-build conditions of IsLegal for a press, without checking the rest of the move.
// `seat` must be a valid index.
bool IsRefusedByOwedBuild(const Table& table, int seat, ActionType pressed, std::span<const int> selectedSlots) {
    const Seat& me = table.Seats[seat];
    if (!me.OwesBuild()) return false;
    switch (pressed) {
        case ActionType::Discard:
            return true;
        case ActionType::TakeBuild:
            return selectedSlots.size() != 1 || selectedSlots[0] != me.ForceGetFieldIndex;
        case ActionType::Layoff:
            return selectedSlots.empty() || selectedSlots[0] != me.ForceGetFieldIndex;
        case ActionType::None:
            break;
    }
    return false;
}

}  // namespace Tavirone::Casino
