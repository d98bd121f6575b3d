/*
 * Holds the state of a game and changes it step by step, refusing a step that does not fit. A
 * round runs from BeginRound through SetPass for each seat and ExchangePasses, when it has a pass,
 * to SetFirstLeader; then come Play, JudgeTrick and GatherTrick for each trick, and EndRound adds
 * up the totals. GameInfo keeps the rules, the round and the trick loop, while the seats keep
 * cards and points.
 */
#include "games/hearts/table.h"

#include <algorithm>

namespace Tavirone::Hearts {

void GameInfo::SetRules(const Rules& r) {
    IsChangeCardsAlwaysLeft = r.IsChangeCardsAlwaysLeft;
    IsShootTheMoon = r.IsShootTheMoon;
    IsFirstLeadClub2 = r.IsFirstLeadClub2;
    Limit = r.Limit;
}

Rules GameInfo::GetRules() const {
    return {IsChangeCardsAlwaysLeft, IsShootTheMoon, IsFirstLeadClub2, Limit};
}

void GameInfo::BeginGame() {
    GameWinnerUid = -1;
    Round = 0;
}

void GameInfo::BeginRound() {
    ++Round;
    // The deal moves on before the first round too. Round and dealer carry over from round to
    // round, while the trick loop is made afresh.
    DealerUid = Tricks.NextSeat(DealerUid);
    IsHeartBreak = false;
    WinnerUid = -1;
    ShootTheMoonPlayer = -1;
    Tricks = Tricks::TrickLoop(SeatCount, TricksPerRound);
}

void Table::BeginGame(int dealer, int myUid) {
    // Wraps any number to a seat, negative ones included: 6 becomes 2 and -1 becomes 3.
    Info.DealerUid = ((dealer % SeatCount) + SeatCount) % SeatCount;
    MyUid = myUid;
    for (Seat& s : Seats) {
        s.RoundPoint = 0;
        s.PointProcess.clear();
    }
    Info.BeginGame();
}

bool Table::BeginRound(std::span<const int> order) {
    // Checked before anything is cleared, so a refused order leaves the current round as it was.
    if (!IsFullDeckOrder(order)) return false;
    for (Seat& s : Seats) {
        s.Point = 0;
        s.Cards.clear();
        s.Havings.clear();
        s.ChangeCards.clear();
        s.ChangeFinishFlag = false;
        s.Changed.reset();
    }
    for (size_t i = 0; i < order.size(); ++i)
        Seats[i % SeatCount].Cards.push_back(static_cast<CardID>(order[i]));
    Info.BeginRound();
    return true;
}

bool Table::SetPass(int seat, std::span<const CardID> cards) {
    // All checks come before the first change, so a refused pass leaves an earlier one in place,
    // while an accepted one replaces it.
    if (seat < 0 || seat >= SeatCount || !Info.IsExistCardChange() || cards.size() != PassCount) return false;
    const Hand& hand = Seats[seat].Cards;
    for (size_t i = 0; i < cards.size(); ++i) {
        if (!Tricks::Holds(hand, cards[i])) return false;
        // Looks for the card among the earlier entries only: in H5, H5, D2 the second H5 is found
        // at index 0, and the pass is refused.
        if (std::find(cards.begin(), cards.begin() + static_cast<long>(i), cards[i]) !=
            cards.begin() + static_cast<long>(i))
            return false;
    }
    Seat& s = Seats[seat];
    s.Changed.reset();
    s.ChangeCards.assign(cards.begin(), cards.end());
    for (CardID c : cards)
        s.Changed.set(static_cast<size_t>(c));
    s.ChangeFinishFlag = true;
    return true;
}

bool Table::IsAllPassed() const {
    return std::all_of(Seats.begin(), Seats.end(), [](const Seat& s) { return s.ChangeFinishFlag; });
}

bool Table::ExchangePasses() {
    // This also keeps out rounds without a pass: SetPass accepts nothing then, so the receiver is
    // never -1 when it is used as an index below.
    if (!IsAllPassed()) return false;
    for (int from = 0; from < SeatCount; ++from) {
        Seat& to = Seats[Info.GetPlayerSendTo(from)];
        for (CardID c : Seats[from].ChangeCards) {
            to.Cards.push_back(c);
            to.Changed.set(static_cast<size_t>(c));
        }
    }
    // Only then does each seat give its own cards up: nobody passes on what it has just received.
    for (Seat& s : Seats) {
        for (CardID c : s.ChangeCards) {
            s.Cards.erase(std::find(s.Cards.begin(), s.Cards.end(), c));
            // Takes off the marks that SetPass made on the cards given away, so each seat is left
            // with marks on just the cards it received.
            s.Changed.reset(static_cast<size_t>(c));
        }
        s.ChangeFinishFlag = false;
    }
    return true;
}

void Table::ClearChangedMarks() {
    for (Seat& s : Seats)
        s.Changed.reset();
}

int Table::GetFirstLeadPlayerUid() const {
    for (int i = 0; i < SeatCount; ++i)
        if (Tricks::Holds(Seats[i].Cards, CardID::C2)) return i;
    return -1;
}

void Table::SetFirstLeader() {
    // Must come after ExchangePasses in a round with a pass, as the two of clubs may have changed
    // hands.
    const int leader = Info.IsFirstLeadClub2 ? GetFirstLeadPlayerUid() : Info.Tricks.NextSeat(Info.DealerUid);
    Info.Tricks.BeginRound(leader);
}

bool Table::IsSelectable(int seat, CardID card) const {
    if (seat < 0 || seat >= SeatCount) return false;
    const Hand& hand = Seats[seat].Cards;
    return Tricks::Holds(hand, card) && Hearts::IsSelectable(hand, card, Info.Tricks.Current(), Info.Context());
}

std::vector<CardID> Table::SelectableCards(int seat) const {
    if (seat < 0 || seat >= SeatCount) return {};
    return Info.Tricks.PlayableCards(Seats[seat].Cards, PlayRuleFor(Info.Context()));
}

std::optional<PlayEffects> Table::Play(int seat, CardID card) {
    if (seat < 0 || seat >= SeatCount) return std::nullopt;
    Hand& hand = Seats[seat].Cards;
    // The rule must see the hand with the card still in it: IsSQOnly, for one, counts the queen
    // among the spades. The card leaves the hand only once the play is accepted.
    if (!Info.Tricks.Play(seat, card, hand, PlayRuleFor(Info.Context()))) return std::nullopt;
    hand.erase(std::find(hand.begin(), hand.end(), card));
    PlayEffects effects;
    // Reported for the first heart of the round only; later hearts find the flag set.
    if (CardsUtil::IsHeart(card) && !Info.IsHeartBreak) {
        Info.IsHeartBreak = true;
        effects.IsHeartBreak = true;
    }
    effects.IsQueenOfSpades = card == CardID::SQ;
    return effects;
}

int Table::JudgeTrick() {
    const int taker = Info.Tricks.JudgeTrick(HeartsJudge());
    if (taker >= 0) Info.WinnerUid = taker;
    return taker;
}

bool Table::GatherTrick() {
    const int taker = Info.Tricks.Taker();
    std::vector<Tricks::Play> cards = Info.Tricks.Gather();
    // This return comes before the taker is used as an index, so an empty gather touches no seat.
    if (cards.empty()) return false;
    Hand& pile = Seats[taker].Havings;
    for (const auto& p : cards)
        pile.push_back(p.Card);
    CardsUtil::SortBySuitWithPower(pile);
    ScoreTrick(taker);
    return true;
}

void Table::ScoreTrick(int taker) {
    // Once the moon is shot, the round's points are settled.
    if (Info.ShootTheMoonPlayer >= 0) return;
    Seat& s = Seats[taker];
    // Counted from the whole pile, not added to the old value, so scoring the same pile twice
    // changes nothing.
    s.Point = CardsUtil::GetCardsPoint(s.Havings);
    if (Info.IsShootTheMoon && s.Point == AllPenaltyPoints) {
        for (int i = 0; i < SeatCount; ++i)
            Seats[i].Point = i == taker ? 0 : AllPenaltyPoints;
        Info.ShootTheMoonPlayer = taker;
    }
}

void Table::EndRound() {
    std::array<int, SeatCount> totals{};
    for (int i = 0; i < SeatCount; ++i) {
        Seat& s = Seats[i];
        // Call once per round, after the last trick is gathered, as each call adds Point again. A
        // total going from -58 to -62 passes a limit of -60 and sets the winner; until some total
        // gets there, GameWinnerUid stays -1.
        s.RoundPoint += s.Point;
        s.PointProcess.push_back(s.Point);
        totals[i] = s.RoundPoint;
    }
    Info.GameWinnerUid = GetGameWinnerRepresentativeUid(GetGameWinnersUid(totals, Info.Limit), MyUid);
}

}  // namespace Tavirone::Hearts
