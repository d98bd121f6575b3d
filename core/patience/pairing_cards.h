#pragma once
// The table the four pairing games share (Pyramid, Couple, Ten, Yotsuba). Each place of their tables holds one
// card or none, and is kept as a pile of at most one card, so that the piles' layout, layers and deal serve it as
// they serve a column. The removed cards go to `Havings` and shrink away where they lay. The cards chosen for a
// pair or a set are kept in the order they were chosen; the games that remove sets refill their gaps from the
// stock, a tenth of a second apart.
//
// These games have no undo and no replay of a deal.

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "core/patience/patience_cards.h"
#include "engine/tween.h"

namespace Tavirone::Patience {

class PairingCards : public PatienceCards {
  public:
    static constexpr float ShrinkSec = 0.5f;
    static constexpr float RefillSec = 0.5f, RefillStep = 0.1f;

    explicit PairingCards(Tuning tuning = {}) : PatienceCards(tuning) {}
    void Awake() override;
    // A new deal and the way back to the title forget the choice, so that no card of an old deal is still
    // counted as chosen in the next.
    void BeginGame() override;
    void EndGame() override;

    Pile Havings;  // removed this deal, in order of removal

    bool CanUndo() const override { return false; }
    void Undo() override {}

    // The chosen cards, first chosen first.
    const std::vector<Card*>& SelectedCards() const { return _selectedCards; }
    Card* FirstSelected() const { return _selectedCards.empty() ? nullptr : _selectedCards.front(); }
    // Selecting keeps the cards chosen before; a game that keeps one releases every selection first.
    void SetSelected(Card& card) override;
    void ReleaseSelected(Card& card) override;
    // Releases every selection, then selects the card.
    void SelectOnly(Card& card);
    void ReleaseSelectedAll() override;

    // What is wrong with the piles, or nothing: every card in play lies in exactly one of them, those that
    // `inPlay` leaves out in none. Nothing is checked before the first deal.
    std::string EachCardOnce(const std::function<bool(int uid)>& inPlay = {}) const;

  protected:
    static Card* At(const Pile& place) { return place.empty() ? nullptr : place.front(); }
    // The card's place becomes empty at once; the card goes to `Havings` and shrinks to nothing where it lies,
    // hidden when the shrink ends. The caller counts the play.
    void Remove(Pile& place, Card& card, Engine::Ease ease);
    // The card shrinks to nothing on its own centre over ShrinkSec, and is hidden at the end.
    void ShrinkAway(Card& card, Engine::Ease ease);
    // Every empty place of `places`, in the order given, takes the stock's top card face up while the stock
    // lasts; they move out one RefillStep apart, with one "card_kubaru". Answers whether a card was dealt.
    bool Refill(Pile& pool, std::span<Pile* const> places);
    // The first card of `candidates` under the touch is pointed, and the pointed card released when there is
    // none; answers that card or null. `hit` tells whether a card is under the touch.
    Card* PointFirst(const std::vector<Card*>& candidates, const std::function<bool(const Card&)>& hit);

  private:
    std::vector<Card*> _selectedCards;
};

// What a tap on an unchosen card does to the cards chosen so far.
enum class Pick {
    Restart,  // the choice starts again with the tapped card alone
    Add,      // the tapped card joins the choice
    Take,     // the chosen cards and the tapped one make a set and go
};

// Where a table of places in rows and columns lies: the first place (top left), the step from place to place, and
// the stock.
struct GridPosition {
    Engine::Vec2 Field, IntervalField, Pool;
};

// The games that take sets from a table kept full from the stock (Ten, Yotsuba). Each frame: the gaps are refilled
// first, and while the new cards fly nothing is read; then a tap on a chosen card lets it go, and a tap on another
// asks the game's rule what it does. A tap beside the cards keeps the choice. The table is won when it and the
// stock are empty.
class SetPickCards : public PairingCards {
  public:
    // The game's rule: what a tap on `tapped` does to the cards chosen so far.
    using Rule = Pick (*)(const std::vector<CardID>& chosen, CardID tapped);

    explicit SetPickCards(Rule rule, Tuning tuning = {}) : PairingCards(tuning), _rule(rule) {}

    Pile Pool;  // the stock; the last card is the top

    DoState Do() override;
    bool JudgeClear() const override;
    void SetSortingOrderAll() override;
    // The table's places in the order they are searched, refilled and dealt.
    virtual std::vector<Pile*> Places() = 0;
    std::vector<const Pile*> Places() const;

  protected:
    void Awake() override;
    // The deal: `order` onto the stock face down (the last on top), then each place from the top, face up.
    void DealFromStock(const std::vector<int>& order);
    // A grid `columns` places wide, centred, `interval` apart (its height scaled to the screen's tallness), its top
    // `topGap` under the header; the stock in the middle, `stockGap` above the floor, near the thumb.
    GridPosition GridLayout(int columns, Engine::Vec2 interval, float topGap, float stockGap) const;
    // The place at `column` and `row` of the grid (fractions shift a short row), and the stock, slanted a little.
    void LayOutPlace(Pile& place, const GridPosition& dp, float column, float row);
    void LayOutStock(const GridPosition& dp);

  private:
    Rule _rule;

    bool FieldUpdate();
    bool DetectMouseClicked(Card* tapped);
    bool SelectedJudge(Card& card);
};

}  // namespace Tavirone::Patience
