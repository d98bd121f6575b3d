#pragma once
// The table machinery the patience games share: piles of cards, a snapshot of every pile after each change and
// unlimited undo, the seeded and replayable deal, the one selection, dragging with its drop test and fly-back,
// the cells that take taps and drops on empty places, the squeezed column step, the peek at a covered card, the
// play clock and the first move that counts a play. A game's cards manager derives from it, lists its piles
// once, and keeps only its rules, its detectors and its layout.
//
// Fixed here once for all six: a drag whose touch ends over a control or is taken away ends with no drop;
// a double tap takes only a face-up card; the replay of a won deal counts as a new play.

#include <deque>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "core/cards/card_drag.h"
#include "core/cards/cards_manager_base.h"
#include "core/input/mouse_input.h"
#include "core/patience/patience_flow.h"

namespace Tavirone::Patience {

// A card of a patience game. The waste fan slot is Klondike's, the peek mark Freecell's and Spider's.
class PatienceCard : public CardBase {
  public:
    float gameScale = 0.6f;  // the game's card scale, set again at every deal
    int DiscardIndex = 0;
    bool IsCheckSelected = false;
    void Reset() override {
        CardScale() = gameScale;
        CardBase::Reset();
        DiscardIndex = 0;
        IsCheckSelected = false;
    }
};

using Card = PatienceCard;
using Pile = std::vector<Card*>;

// One card in a snapshot.
struct CardDataRec {
    int uid = -1;
    float x = 0, y = 0;
    bool isHeads = false;
    int discardIndex = 0;
};

// Every pile in the game's listed order, and the few numbers a game keeps beside them.
struct History {
    std::vector<std::vector<CardDataRec>> piles;
    std::vector<int> values;
};

// A place that takes taps and drops while it is shown: an empty column, a foundation, the stock. It draws the
// faint outline of an empty place.
struct TableCell {
    std::string name;
    Engine::Bounds bounds;
    bool shown = false;
    Engine::SpritePtr outline;
};

// The selection: where it lies, which pile, and the selected cards in pile order.
struct SelectedInfo {
    static constexpr int None = -1;
    int pos = None;
    int index = -1;
    Pile* originalArray = nullptr;
    std::vector<Card*> cards;
    void Init() {
        pos = None;
        index = -1;
        originalArray = nullptr;
        cards.clear();
    }
    void Set(int p, int i, Pile* oa, Card* card = nullptr) {
        pos = p;
        index = i;
        originalArray = oa;
        if (card) cards.push_back(card);
    }
    bool IsNone() const { return pos == None; }
};

// The building rules the games share.
inline int RankValue(const Card& c) {
    return static_cast<int>(c.Rank);
}
// `card` may lie on `under`: one rank lower and of the other colour.
inline bool BuildsDownInOtherColor(const Card& under, const Card& card) {
    return under.CardColor != card.CardColor && RankValue(under) == RankValue(card) + 1;
}
// `card` may lie on `under`: one rank lower, any suit.
inline bool BuildsDown(const Card& under, const Card& card) {
    return RankValue(under) == RankValue(card) + 1;
}
// A foundation built up by suit: an Ace opens it, then the next rank of its suit.
inline bool BuildsUpInSuit(const Pile& foundation, const Card& card) {
    if (foundation.empty()) return card.Rank == Rank::Ace;
    const Card& top = *foundation.back();
    return top.Suit == card.Suit && RankValue(card) == RankValue(top) + 1;
}

// A column that only a King opens and that builds down in the other colour.
inline bool KingOpensThenDownInOtherColor(const Pile& column, const Card& card) {
    return column.empty() ? card.Rank == Rank::King : BuildsDownInOtherColor(*column.back(), card);
}

enum class StepRounding { Down, Up };

// The face-up step of a column of `a` face-down and `b` face-up cards whose first card's centre is at `headY`,
// so that its last card's lower edge stays at or above `floorY`. Only two or more face-up cards are squeezed.
float ColumnStep(float headY, float floorY, float cardHeight, float reverseStep, float step, int a, int b,
                 StepRounding rounding);

// Whether the cards of `pile` from `from` to the top each lie on the one below as `links` allows.
bool IsRun(const Pile& pile, int from, const std::function<bool(const Card& under, const Card& over)>& links);
// Where the longest movable run ending at the top of a pile of `n` cards begins, `movable` telling whether the
// run from an index moves; 0 for a pile of one card or none.
int RunBaseIndex(int n, const std::function<bool(int)>& movable);

// The first face-down cards of a pile.
int FaceDownCount(const Pile& pile);
// Whether every pile holds `n` cards.
bool EveryPileHolds(std::span<const Pile> piles, size_t n);
// The lowest top rank of the foundations, an empty one counting as an Ace.
int LowestTopRank(std::span<const Pile> foundations);
// Turns up the top card of every column.
void TurnUpTops(std::span<Pile> columns);

class PatienceCards : public CardsManagerBase<Card>, public PatienceTable {
  public:
    static constexpr float AnimationSec = 0.2f;
    static constexpr float PeekDrop = 20;

    struct Tuning {
        float cardScale = 0.6f;
        float thresholdLapover = ThresholdLapover;  // the smallest overlap area of a drop
        float flyBackTime = 0.05f;                  // a refused drag's way home
        bool timer = false;                         // the play clock and its text "timeText"
    };
    explicit PatienceCards(Tuning tuning) : _tuning(tuning) {}

    // Which tapped card of a column takes the selection.
    enum class ColumnTarget { AnyOfRun, TopCard };
    // How taps on a game's columns read: the place the selection records, which card takes the selection, where
    // the run a tap selects begins, and the game's move of the selection onto a column.
    struct ColumnTaps {
        int pos = 0;
        ColumnTarget target = ColumnTarget::AnyOfRun;
        std::function<int(int column)> runBase;
        std::function<bool(int column)> moveTo;
    };

    void Awake() override;
    void Update() override;  // the play clock

    // PatienceTable
    void CreateCards() override;
    void BeginGame() override;
    void EndGame() override;
    void ReleasePointedAll() override { CardsManagerBase::ReleasePointedAll(); }
    void StopCardTweens() override;
    bool IsDragging() const override { return _drag.IsDragging(); }
    bool CanUndo() const override { return _histories.size() >= 2; }
    void Undo() override;
    std::vector<std::string> ClearDetails() const override;
    // The Auto button, in the games that have one: cards go up one a frame until none fits.
    void Auto() {
        AutoUpFlag = true;
        ClearSelection();
    }

    virtual bool JudgeClear() const = 0;
    // Every card's target position.
    virtual void SetCardCoord() = 0;
    // Every card put at its target at once.
    void FixCardCoord();

    // The next deal uses this order of uids instead of a shuffle, once. For tests of fixed deals.
    void UseDealOrderOnce(std::vector<int> order) { _fixedOrder = std::move(order); }

    const std::vector<Pile*>& Piles() const { return _piles; }
    const std::vector<History>& Histories() const { return _histories; }
    const SelectedInfo& Selection() const { return _selectedInfo; }
    int SavedRandomSeed() const { return _savedRandomSeed; }
    float ElapsedTime() const { return _elapsedTime; }
    bool HasStarted() const { return _startFlag; }
    const std::deque<TableCell>& Cells() const { return _cells; }
    const std::vector<Card*>& DragCards() const { return _drag.Cards(); }

  protected:
    // Set-up: the piles, listed once, in the order of the snapshots.
    void ListPile(Pile& pile) { _piles.push_back(&pile); }
    void ListPiles(std::span<Pile> piles) {
        for (Pile& p : piles)
            ListPile(p);
    }
    // Numbers saved beside the piles (Spider's next stock pile).
    virtual void SnapshotValues(std::vector<int>& /*values*/) const {}
    virtual void RestoreValues(const std::vector<int>& /*values*/) {}
    // After an undo has restored and laid out the table.
    virtual void AfterUndo() {}
    // After every snapshot.
    virtual void AfterRegister() {}
    virtual void ResetDisplays() {}
    // The snapshot after a card left `from` for another pile (Calculation leaves its hand moves to the next draw).
    virtual void RegisterMove(const Pile& /*from*/) { RegisterHistory(); }

    // The deal's shared first steps: the play-count flag, every pile emptied, the seed (new or saved) and the
    // order of the `n` cards. The game then lays its piles out and calls FinishDeal.
    std::vector<int> BeginDeal(int n);
    void FinishDeal();
    // One card of the deal onto `pile`, face up or down.
    void DealOnto(Pile& pile, int uid, bool heads);
    // The deal's first counted move.
    void StartGame();
    // A frame of play begins: a touch lost over a control ends the drag. Answers whether the frame goes on.
    bool BeginFrame();
    // A quiet frame ends: the pointed card among `pointable`, the drag bookkeeping, the win, and a touch on
    // nothing clearing the selection.
    DoState EndFrame(const std::vector<Card*>& pointable);
    // The win: undo off, the count, the best time.
    void WinBookkeeping();

    void RegisterHistory();
    void ClearSelection();
    // Selects the cards of `pile` from `from` to its top.
    void SelectRun(int pos, int index, Pile& pile, size_t from);
    void SetSelected(Card& card) override;
    // The selected cards still lie at the top of their pile.
    bool SelectionIsTail() const;
    // The pointed-card bookkeeping: the first candidate under the pointer, the first dragged card while dragging.
    void PointAt(const std::vector<Card*>& candidates);

    // The card of `column` that a new touch falls on, from the top down (face-up cards only when asked), or -1.
    int TappedIndex(const Pile& column, bool faceUpOnly) const;
    // The card of `column` a moving touch began on, from the top down, that `grabbable` allows, or -1.
    int DragStartIndex(const Pile& column, const std::function<bool(int)>& grabbable) const;
    // A tap on a column: the whole movable run from `baseIndex`, or, when the run is already selected, the cards
    // from the tapped one up.
    void TapSelectColumn(int pos, int c, Pile& column, int tapped, int baseIndex);
    // A new touch on one of `columns`: on an empty column's cell or on a target card the selection moves there;
    // on a card of the movable run that run is selected. Answers whether the selection moved.
    bool TapColumns(std::span<Pile> columns, std::span<TableCell* const> cells, const ColumnTaps& taps);
    // A new touch on one of `cells`: the selection moves onto its pile by `moveTo`, or else the pile's top card is
    // selected. Answers whether the selection moved.
    bool TapCells(int pos, std::span<Pile> piles, std::span<TableCell* const> cells,
                  const std::function<bool(int)>& moveTo);
    // A new touch on one of `cells`, whose piles only take cards: the selection moves there by `moveTo`.
    bool TapTargets(std::span<TableCell* const> cells, const std::function<bool(int)>& moveTo);
    // The column whose face-up top card is double-tapped, or -1.
    int DoubleTappedColumn(std::span<const Pile> columns) const;
    // A drag beginning on a card of one of `columns` that `grabbable` allows: the grab. Answers its column or -1.
    int GrabFromColumns(std::span<Pile> columns, const std::function<bool(int column, int index)>& grabbable);
    // Whether every card of `column` from `baseIndex` up is selected.
    static bool AllSelectedFrom(const Pile& column, int baseIndex);
    // The first of `count` targets that takes `card`, or -1.
    static int FirstAccepting(int count, const std::function<bool(int)>& accepts);
    // Whether exactly one card is selected.
    bool OneSelected() const { return _selectedInfo.cards.size() == 1; }

    // Moves the selection onto `target` (the place `pos`, `index`), from its first card that `accepts` takes:
    // the snapshot, the tweens, the sound and the counted move. Refused onto its own place or once the selected
    // cards are no longer the top of their pile.
    bool MoveSelectionOnto(int pos, int index, Pile& target, const std::function<bool(const Card&)>& accepts,
                           bool isPriority = false);
    // The top card of `from` onto `to`, with its snapshot and tweens; the caller counts the move and sounds it.
    Card& MoveTop(Pile& from, Pile& to, float time = AnimationSec, bool isPriority = false);
    // After a move by double tap: no selection and no drag begun in the same frame.
    void EndDoubleTap();

    // Dragging: grab the cards from `from` to the top of `pile`.
    void BeginDrag(Pile& pile, size_t from);
    // The dragged cards follow the finger; the first keeps its offset to it, the others hang below at `stepY`.
    void FollowDrag(float stepY);
    // A frame of a drag: the cards follow the finger and, once it is lifted, `drop` places them or they go back.
    // Answers whether cards move.
    bool DragAndDrop(float stepY, const std::function<bool()>& drop);
    // A released drag that found no target: back at once when close, else flying back. Answers whether a
    // flight started.
    bool ReturnDrag();
    // The finger left over a control or was taken away: the drag ends with no drop. Answers whether it did.
    bool EndLostTouch();
    // The moving-while-not-dragging bookkeeping of a frame.
    void UpdateInvalidDrag();
    // A new touch that selected nothing clears the selection.
    void ClearSelectionOnEmptyTouch();
    // The overlap of the first dragged card with `target`.
    float DragOverlap(const Engine::Bounds& target) const;
    bool DropQualifies(const Engine::Bounds& target) const { return DragOverlap(target) >= _tuning.thresholdLapover; }
    // Drops the dragged cards on the first of `piles`, their own aside, whose top card (or cell, when empty) the
    // first dragged card overlaps enough and `accepts` allows: the move, its snapshot and its tweens. Answers
    // whether a pile took them.
    bool DropOnPiles(std::span<Pile> piles, std::span<TableCell* const> cells, const std::function<bool(int)>& accepts);
    // Moves the cards from `from` to the end of `source` onto `target`.
    static void MoveTail(Pile& source, size_t from, Pile& target);
    static Card* Pop(Pile& pile);

    void Tween(Card& card, float time = AnimationSec, float delay = 0, bool isPriority = false) {
        SetAnimation(card, time, delay, isPriority);
    }
    void TweenPile(const Pile& pile, float time = AnimationSec, bool isPriority = false);
    // Tweens only the cards of `pile` away from their place.
    void TweenMoved(const Pile& pile, float time = AnimationSec);
    void SetAnimationDrag(Card& card, float time, bool isPriority = false);
    // Layers and orders: "Animation" or "AnimationUp" while tweening, else the pile's own layer.
    void SortCard(Card& card, const char* restLayer, int order);
    void SortDragCards();
    // The cards of `pile` in `restLayer` from order `base` up, two apart.
    void SortPile(const Pile& pile, const char* restLayer, int base = 0);

    // Layout: a row of cells from (x, y), `dx` apart, each pile fanned down by `dy`.
    void LayOutRow(std::span<const Pile> piles, std::span<TableCell* const> cells, float x, float y, float dx,
                   float dy = 0);
    // Every card of `pile` at (x, y), each further one moved by (dx, dy).
    static void LayOutPile(const Pile& pile, float x, float y, float dx = 0, float dy = 0);
    // A column down from `headY`: face-down cards `reverseStep` apart, face-up ones `step` apart, squeezed so that
    // the last stays above `floorY`.
    void LayOutColumn(const Pile& column, float x, float headY, float floorY, float reverseStep, float step,
                      StepRounding rounding) const;

    // Cells.
    TableCell& AddCell(const std::string& name, const std::string& outlineImage = "Card/empty");
    // Cells named `prefix[0]`, `prefix[1]`, ...; `outlineImage` may end in the cell's number.
    void AddCells(std::span<TableCell*> cells, const std::string& prefix,
                  const std::string& outlineImage = "Card/empty", bool numberedImage = false);
    void PlaceCell(TableCell& cell, float x, float y, float scale = 1);
    void ShowCells(bool shown);
    bool IsPushOnCell(const TableCell& cell) const;

    // The peek: lowers the cards above a covered card of a column so that more of it shows; the same touch on it
    // again puts them back.
    void PeekAt(Pile& pile, int column, int index, bool onlyRelease, bool fixcoord);
    void ReleasePeek();
    // A touch ending over a card of one of `columns` (face-up only when asked) peeks at it.
    bool CheckCheckSelected(std::span<Pile> columns, bool faceUpOnly, bool onlyRelease, bool fixcoord);
    // After a grab: the peek ends and every column card not being dragged stands at its place.
    void SettleAfterGrab();
    bool HasPeek() const { return _peekColumn >= 0; }

    // Screen-fitted edges of the table: below the header, above the play buttons.
    float TableTop() const;
    float TableFloor() const;
    float CardHeight() const { return CardBase::ActualHeight(); }
    float CardWidth() const { return CardBase::ActualWidth(); }
    // How much taller than the design the table is, 1 on the design's own screen: steps and gaps grow with it so
    // that a tall screen's height is used.
    float Tallness() const;

    Tuning _tuning;
    PatienceManager* _gm = nullptr;
    MouseInput* _mouse = nullptr;
    SelectedInfo _selectedInfo;
    CardDrag<Card, Pile> _drag;
    bool _isSelectedFrame = false;
    bool _noPlayNumCount = false;
    std::vector<History> _histories;
    std::deque<TableCell> _cells;  // cells are held by address
    int _peekColumn = -1, _peekIndex = -1;
    Card* _peekCard = nullptr;
    Engine::TextControl _timeText;

  private:
    CardDataRec CreateNewCardData(const Card& card) const;
    Card* CopyCardStatus(const CardDataRec& rec);
    void ShowTime();
    std::vector<Pile*> _piles;
    std::vector<int> _fixedOrder;
};

}  // namespace Tavirone::Patience
