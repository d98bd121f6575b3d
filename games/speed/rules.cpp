/*
 * Holds the cards of a round and the rules for moving them, with no clock and no pictures. Each
 * stock and lead pile is a list whose back is the top card, and a layout slot is either filled or
 * empty. Deal splits the deck, FirstLead opens the round, Lay and Restock serve the race, and
 * NewLeads breaks a stalemate. The moves that can be refused check everything first and leave the
 * table unchanged when they answer false.
 */
#include "games/speed/rules.h"

#include <algorithm>

namespace Tavirone::Speed {

int RankNumber(CardID card) {
    return static_cast<int>(RankOf(card)) + 1;
}

// Ranks run in a ring, so one step up is gap 1 and one step down is gap 12. Rank 13 on 1 gives (13
// - 1 + 13) % 13 = 12 and 1 on 13 gives 1, so both fit; equal ranks give 0 and do not.
bool IsSequence(CardID top, CardID card) {
    const int gap = (RankNumber(card) - RankNumber(top) + 13) % 13;
    return gap == 1 || gap == 12;
}

int SeatOfCard(CardID card) {
    return ColorOf(SuitOf(card)) == CardColor::Red ? 0 : 1;
}

bool Seat::IsClear() const {
    return Cards.empty() && std::none_of(Field.begin(), Field.end(), [](const auto& c) { return c.has_value(); });
}

int Seat::CardCount() const {
    return static_cast<int>(Cards.size()) +
           static_cast<int>(std::count_if(Field.begin(), Field.end(), [](const auto& c) { return c.has_value(); }));
}

// Clears cards only: RoundPoint and PointProcess live on through the rounds of a game. A later
// card in the order lies nearer the top of its stock, so the last red card becomes seat 0's first
// lead.
bool Table::Deal(const std::vector<int>& order) {
    if (!IsFullDeckOrder(order)) return false;
    for (Seat& s : Seats) {
        s.Cards.clear();
        s.Field = {};
    }
    for (Hand& pile : Lead)
        pile.clear();
    for (int id : order) {
        const auto card = static_cast<CardID>(id);
        Seats[static_cast<size_t>(SeatOfCard(card))].Cards.push_back(card);
    }
    _firstLeadLaid = false;
    return true;
}

bool Table::FirstLead() {
    if (_firstLeadLaid) return false;
    // Both stocks are checked before either is touched, so a refusal cannot leave one seat opened
    // and the other not.
    for (int s = 0; s < SeatCount; ++s)
        if (Seats[static_cast<size_t>(s)].Cards.size() < SlotCount + 1) return false;
    for (int s = 0; s < SeatCount; ++s) {
        Seat& seat = Seats[static_cast<size_t>(s)];
        Lead[static_cast<size_t>(s)].push_back(seat.Cards.back());
        seat.Cards.pop_back();
        // Filled from the last slot down, so the card right under the lead goes to the highest
        // slot and the deepest of them to slot 0.
        for (int slot = SlotCount - 1; slot >= 0; --slot) {
            seat.Field[static_cast<size_t>(slot)] = seat.Cards.back();
            seat.Cards.pop_back();
        }
    }
    _firstLeadLaid = true;
    return true;
}

// Each seat adds to the pile of its own number, whatever the rank. With an empty stock it gives up
// the card in its lowest filled slot, which can be its last card and so make the seat clear.
std::array<std::optional<CardID>, SeatCount> Table::NewLeads() {
    std::array<std::optional<CardID>, SeatCount> laid{};
    for (int s = 0; s < SeatCount; ++s) {
        Seat& seat = Seats[static_cast<size_t>(s)];
        std::optional<CardID> card;
        if (!seat.Cards.empty()) {
            card = seat.Cards.back();
            seat.Cards.pop_back();
        } else {
            for (auto& slot : seat.Field)
                if (slot) {
                    card = slot;
                    slot.reset();
                    break;
                }
        }
        if (!card) continue;
        Lead[static_cast<size_t>(s)].push_back(*card);
        laid[static_cast<size_t>(s)] = card;
    }
    return laid;
}

bool Table::Fits(int lead, CardID card) const {
    if (lead < 0 || lead >= LeadCount) return false;
    const Hand& pile = Lead[static_cast<size_t>(lead)];
    return !pile.empty() && IsSequence(pile.back(), card);
}

bool Table::HasFit(int seat) const {
    return FirstFit(seat).has_value();
}

// Slots are searched before piles: a card in slot 0 that fits pile 1 is chosen over one in slot 1
// that fits pile 0.
std::optional<Table::Play> Table::FirstFit(int seat) const {
    if (seat < 0 || seat >= SeatCount) return std::nullopt;
    const Seat& s = Seats[static_cast<size_t>(seat)];
    for (int slot = 0; slot < SlotCount; ++slot) {
        const auto& card = s.Field[static_cast<size_t>(slot)];
        if (!card) continue;
        for (int lead = 0; lead < LeadCount; ++lead)
            if (Fits(lead, *card)) return Play{slot, lead};
    }
    return std::nullopt;
}

// The pile number is checked inside Fits. The card is copied to the pile before its slot is reset,
// since card refers to the slot itself.
bool Table::Lay(int seat, int slot, int lead) {
    if (seat < 0 || seat >= SeatCount || slot < 0 || slot >= SlotCount) return false;
    auto& card = Seats[static_cast<size_t>(seat)].Field[static_cast<size_t>(slot)];
    if (!card || !Fits(lead, *card)) return false;
    Lead[static_cast<size_t>(lead)].push_back(*card);
    card.reset();
    return true;
}

// Fills gaps from slot 0 up until the stock runs out, and returns the slots filled so that the
// caller can move those cards. With slots 0 and 1 empty and one card in stock, it returns just 0.
std::vector<int> Table::Restock(int seat) {
    std::vector<int> filled;
    if (seat < 0 || seat >= SeatCount) return filled;
    Seat& s = Seats[static_cast<size_t>(seat)];
    for (int slot = 0; slot < SlotCount && !s.Cards.empty(); ++slot) {
        auto& place = s.Field[static_cast<size_t>(slot)];
        if (place) continue;
        place = s.Cards.back();
        s.Cards.pop_back();
        filled.push_back(slot);
    }
    return filled;
}

// Clear comes first, so a seat without cards is never reported as playing or stuck. A moving card
// counts as play even if nothing fits.
Standing Table::StandingOf(int seat, bool isMoving) const {
    if (Seats[static_cast<size_t>(seat)].IsClear()) return Standing::Clear;
    if (isMoving || HasFit(seat)) return Standing::Playing;
    return Standing::Stuck;
}

// The index in a stock or pile counts from the bottom, so the top card has the highest.
Place Table::Find(CardID card) const {
    for (int s = 0; s < SeatCount; ++s) {
        const Seat& seat = Seats[static_cast<size_t>(s)];
        for (size_t k = 0; k < seat.Cards.size(); ++k)
            if (seat.Cards[k] == card) return {Place::Stock, s, static_cast<int>(k)};
        for (int slot = 0; slot < SlotCount; ++slot)
            if (seat.Field[static_cast<size_t>(slot)] == card) return {Place::Field, s, slot};
    }
    for (int l = 0; l < LeadCount; ++l) {
        const Hand& pile = Lead[static_cast<size_t>(l)];
        for (size_t k = 0; k < pile.size(); ++k)
            if (pile[k] == card) return {Place::Lead, l, static_cast<int>(k)};
    }
    return {};
}

std::vector<CardID> Table::AllCards() const {
    std::vector<CardID> all;
    for (const Seat& seat : Seats) {
        all.insert(all.end(), seat.Cards.begin(), seat.Cards.end());
        for (const auto& c : seat.Field)
            if (c) all.push_back(*c);
    }
    for (const Hand& pile : Lead)
        all.insert(all.end(), pile.begin(), pile.end());
    return all;
}

// Every round adds one entry to both seats. After a win, a draw and a loss, seat 0 has 1, -1, 0
// and seat 1 has 0, -1, 1, with one round point each, which GameWinner reports as -1.
void Table::Score(int winnerUid) {
    for (int s = 0; s < SeatCount; ++s) {
        Seat& seat = Seats[static_cast<size_t>(s)];
        if (winnerUid < 0) {
            seat.PointProcess.push_back(-1);
        } else if (winnerUid == s) {
            ++seat.RoundPoint;
            seat.PointProcess.push_back(1);
        } else {
            seat.PointProcess.push_back(0);
        }
    }
}

int Table::GameWinner() const {
    const int a = Seats[0].RoundPoint, b = Seats[1].RoundPoint;
    return a > b ? 0 : a < b ? 1 : -1;
}

// Unlike Deal, this replaces the seats whole, so points and round entries go too.
void Table::BeginGame() {
    for (Seat& s : Seats) {
        s = Seat{};
    }
    for (Hand& pile : Lead)
        pile.clear();
    _firstLeadLaid = false;
}

// Returns -1 both when the two seats finish together and when neither has, so the caller must
// first see that at least one is clear.
int RoundWinner(Standing seat0, Standing seat1) {
    const bool a = seat0 == Standing::Clear, b = seat1 == Standing::Clear;
    if (a && b) return -1;
    if (a) return 0;
    if (b) return 1;
    return -1;
}

}  // namespace Tavirone::Speed
