#pragma once
// Freecell: every card dealt face up into eight columns (four of seven, four of six), with four free cells that
// hold one card each and four home cells built up by suit from the Ace. Columns build down in alternating
// colours; any card may start an empty column. Several cards move at once only as an alternating run, and no
// more of them than one plus the empty free cells and empty columns (the target aside); a whole column may always
// go to an empty one. Once the player has moved, cards that every other suit has nearly caught up with go home
// by themselves. A touch ending on a covered card lifts the cards above it a little for a look. The deal is won
// when all 52 are home.
//
// Departures from the usual rules: the limit on moving several cards grows by one per empty place, not doubling
// per empty column; a tap on a home cell does nothing.

#include <array>

#include "core/patience/patience_cards.h"
#include "engine/scene.h"

namespace Tavirone::Freecell {

using Patience::Card;
using Patience::Pile;
using CardData = Patience::PatienceCard;

enum PosCategory { Field = 0, Freecell = 1, Homecell = 2 };

struct DrawPosition {
    Engine::Vec2 Field, IntervalField{78, 32}, Freecell, Homecell;
    float IntervalCell = 78;
};

class CardsManager : public Patience::PatienceCards {
  public:
    static constexpr int FieldNum = 8, FreecellNum = 4, HomecellNum = 4;
    static constexpr float AutoUpSec = 0.5f;
    static constexpr int LongestColumn = 19;  // seven dealt and a run from King to Ace on them

    CardsManager();
    void Awake() override;

    std::array<Pile, FieldNum> Field;
    std::array<Pile, FreecellNum> Freecell;  // one card at most
    std::array<Pile, HomecellNum> Homecell;

    void DealCards() override;
    DoState Do() override;
    void SetSortingOrderAll() override;
    void SetCardCoord() override;
    bool JudgeClear() const override;

    bool IsDragable(int fi, int fj) const;
    int GetFieldSequenceBaseIndex(int index) const;
    bool IsAbleToMoveToField(int index, const Card& card) const;
    bool IsAbleToMoveToHomecell(int index, const Card& card) const;
    // Whether `count` cards may go from column `from` (-1 for a free cell) to column `to`.
    bool IsAbleToMoveMultiCards(int from, int to, size_t count, bool showMessage) const;
    DrawPosition Layout() const;

  protected:
    void AfterRegister() override { _undoRequestFlag = false; }
    void AfterUndo() override { _undoRequestFlag = true; }

  private:
    bool AutoUpToHomecell();
    bool DetectFieldClick();
    bool DetectFreecellClick();
    void DetectDrag();
    bool DetectDoubleClick();
    bool DragAndDrop();
    bool MoveSelectedCards(PosCategory pos, int index);
    int FirstEmptyFreecell() const;

    int _fieldDragIndex = -1, _freecellDragIndex = -1;
    bool _undoRequestFlag = false;
    std::array<Patience::TableCell*, FieldNum> _fieldCells{};
    std::array<Patience::TableCell*, FreecellNum> _freecellCells{};
    std::array<Patience::TableCell*, HomecellNum> _homecellCells{};
};

class GameManager : public Patience::PatienceManager {
  public:
    using PatienceManager::PatienceManager;
    void OnClickGameStartButton();
};

class FreecellScene : public Engine::Scene {
  public:
    explicit FreecellScene(Engine::App& app) : Scene(app, "Freecell") {}
    void Build() override;
};

}  // namespace Tavirone::Freecell
