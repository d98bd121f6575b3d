#pragma once
// Speed's rules on plain cards: the two seats race to shed their 26 cards of one colour onto two shared lead piles.
// A card goes on a lead pile when its rank is next to the top's on the ring of thirteen ranks (King and Ace next to
// each other), whatever its suit. Each seat keeps a face-down stock and four face-up layout slots refilled from it;
// when neither seat can lay a card, each lays a new lead card from its stock (or, with none left, from its layout).
// The table applies one step at a time and refuses a step that its state does not allow.

#include <array>
#include <optional>
#include <vector>

#include "core/cards/card_types.h"

namespace Tavirone::Speed {

using Hand = std::vector<CardID>;

inline constexpr int SeatCount = 2;
inline constexpr int SlotCount = 4;
inline constexpr int LeadCount = 2;
inline constexpr int CardsPerSeat = 26;

// The rank of a card, Ace 1 to King 13.
int RankNumber(CardID card);
// Whether `card` may be laid on `top`: ranks one apart on the ring, so the same rank never fits.
bool IsSequence(CardID top, CardID card);
// The seat a card is dealt to: the red cards to seat 0, the black cards to seat 1.
int SeatOfCard(CardID card);

// What the battle step learns of a seat in a frame.
enum class Standing { Clear = 1, Playing = 0, Stuck = -1 };

struct Seat {
    Hand Cards;  // the stock, face down; the last card is its top
    std::array<std::optional<CardID>, SlotCount> Field{};
    int RoundPoint = 0;
    std::vector<int> PointProcess;  // a round each: 1 won, 0 lost, -1 drawn

    bool IsClear() const;
    int CardCount() const;
};

// Where a card lies on the table.
struct Place {
    enum Kind { Stock, Field, Lead, Nowhere } kind = Nowhere;
    int owner = -1;  // the seat of a stock or a slot, the pile of a lead
    int index = -1;  // the position in the stock or pile, the slot
};

class Table {
  public:
    std::array<Seat, SeatCount> Seats;
    std::array<Hand, LeadCount> Lead;

    // A new round: every card to its colour's stock in `order` (the 52 card ids, each once), nothing else on the
    // table. False, with nothing changed, for an order that is not a whole deck.
    bool Deal(const std::vector<int>& order);
    // The first lead: each seat's top card starts the lead pile of its number, then slots 3, 2, 1, 0 take the
    // next cards of its stock. False when it has already been laid.
    bool FirstLead();
    // After a stalemate, each seat's new lead card on the pile of its number: the stock's top, or with an empty
    // stock the first occupied slot's card. The cards laid, by seat (none for a seat with no card left).
    std::array<std::optional<CardID>, SeatCount> NewLeads();

    // Whether `card` may go on lead pile `lead` now (false on an empty pile).
    bool Fits(int lead, CardID card) const;
    // Whether seat `seat` holds a layout card that fits either pile.
    bool HasFit(int seat) const;
    // The first slot and pile, in slot order and pile 0 first, where the seat's card fits.
    struct Play {
        int slot = -1, lead = -1;
    };
    std::optional<Play> FirstFit(int seat) const;
    // Lays the card of `slot` on `lead`; refused when the slot is empty or the card does not fit.
    bool Lay(int seat, int slot, int lead);
    // Every empty slot, in order, takes the stock's top while the stock has cards; the slots filled.
    std::vector<int> Restock(int seat);
    // Whether a stalemate holds: no layout card of either seat fits.
    bool IsStalemate() const { return !HasFit(0) && !HasFit(1); }

    // A seat's answer of a battle frame: clear when its stock and layout are empty, playing while it moves a card
    // (`isMoving`) or has a card that fits, stuck otherwise.
    Standing StandingOf(int seat, bool isMoving) const;

    Place Find(CardID card) const;
    // Every card of the table once each, in stocks, slots and piles (for the checks).
    std::vector<CardID> AllCards() const;

    // One round scored: a round point to the winner (-1 for a drawn round) and each seat's entry of the round.
    void Score(int winnerUid);
    // The game's winner by round points, -1 when they are equal.
    int GameWinner() const;
    // A new game: no round points, no rounds.
    void BeginGame();

  private:
    // The slots are dealt the first time only once a round.
    bool _firstLeadLaid = false;
};

// The round's winner from the two answers of the frame in which one seat cleared: -1 when both did.
int RoundWinner(Standing seat0, Standing seat1);

}  // namespace Tavirone::Speed
