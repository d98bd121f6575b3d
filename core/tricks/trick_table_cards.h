#pragma once
// The 52 cards of a trick-taking game on the screen. The table holds which card lies where by its id; these are the
// pictures those ids stand for (uid = CardID), with the mark of whether the human may choose one now, the hands,
// trick and won piles as lists of them, the deal onto them and their drawing order.
//
// TableT has Seats[seat].Cards, Seats[seat].Havings (lists of CardID) and Field(seat) (the seat's card in the trick,
// or null).

#include <string>
#include <vector>

#include "core/cards/card_base.h"
#include "core/flow/card_invariant.h"
#include "core/versus/versus_cards.h"

namespace Tavirone::Tricks {

// A card of a trick game is the versus card with its playable mark.
using TrickCard = VersusCardData;
using TrickCardList = std::vector<TrickCard*>;

template <class TableT, int SeatCount>
class TrickCardsManager : public VersusCardsManager<TrickCard> {
  public:
    // Where the deck stands while it is dealt: off the table's right edge.
    static constexpr float DeckX = 500, DeckY = -300;

    TrickCardList HandOf(int seat) const { return Objects(GetTable().Seats[static_cast<size_t>(seat)].Cards); }
    TrickCardList HavingsOf(int seat) const { return Objects(GetTable().Seats[static_cast<size_t>(seat)].Havings); }
    TrickCard* FieldOf(int seat) const {
        const CardID* c = GetTable().Field(seat);
        return c ? Of(*c) : nullptr;
    }

    // A moving card is drawn over everything still; at rest the hands lie on "Hand", the trick and the piles on
    // "Field", each in its list's order, the trick above the piles.
    void SetSortingOrderAll() {
        for (int s = 0; s < SeatCount; ++s) {
            const TrickCardList hand = HandOf(s), havings = HavingsOf(s);
            for (size_t j = 0; j < hand.size(); ++j)
                this->SetLayer(*hand[j], "Hand", static_cast<int>(j) * 2);
            if (TrickCard* f = FieldOf(s)) this->SetLayer(*f, "Field", _fieldOrder);
            for (size_t j = 0; j < havings.size(); ++j)
                this->SetLayer(*havings[j], "Field", static_cast<int>(j) * 2);
        }
    }

    // Every card, jokers too, lies in exactly one hand, trick, pile of taken tricks or one of the game's `more`
    // places: an empty text, or what is wrong. Only while a round is dealt (`dealt`); between games no card is
    // anywhere.
    std::string EveryCardOnce(bool dealt, std::vector<TrickCardList> more = {}) const {
        const size_t deck = CardsInDeck + static_cast<size_t>(_createJokerNum);
        if (!dealt || AllCards.size() != deck) return {};
        std::vector<TrickCardList> piles = std::move(more);
        for (int s = 0; s < SeatCount; ++s) {
            piles.push_back(HandOf(s));
            piles.push_back(HavingsOf(s));
            if (TrickCard* f = FieldOf(s)) piles.push_back({f});
        }
        std::vector<const TrickCardList*> refs;
        for (const auto& p : piles)
            refs.push_back(&p);
        return EachCardOnce(refs, static_cast<int>(deck));
    }

    void EndGame() override { this->HideAllCards(); }

  protected:
    // `fieldOrder` is the trick's order on "Field": above any pile.
    explicit TrickCardsManager(int fieldOrder) : _fieldOrder(fieldOrder) {}
    virtual const TableT& GetTable() const = 0;

    // Before the table deals: every card reset. After it: every card face down and shown at the deck.
    void ResetAll() {
        for (TrickCard* c : AllCards)
            c->Reset();
    }
    void StackAtDeck() {
        for (TrickCard* c : AllCards) {
            c->SetIsHeads(false);
            c->SetVisible(true);
            c->SetPosition(DeckX, DeckY);
        }
        SetSortingOrderAll();
    }

  private:
    int _fieldOrder;
};

}  // namespace Tavirone::Tricks
