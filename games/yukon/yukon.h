#pragma once
// Yukon: all 52 cards dealt at once into seven columns, 21 of them face down, and no stock. Any face-up card of
// a column moves together with every card lying on it, whatever they are, onto a card one rank higher of the
// other colour, or, headed by a King, into an empty column. Foundations build up by suit from the Ace; their
// cards never come back. The deal is won when every foundation holds its suit. Cards move by tap and tap, by drag
// and by double tap to a foundation; the Auto button sends up only cards that every other suit has nearly
// caught up with (no more than one rank above the lowest foundation), so it never strands a card the columns
// still need.

#include <array>

#include "core/patience/patience_cards.h"
#include "engine/scene.h"

namespace Tavirone::Yukon {

using Patience::Card;
using Patience::Pile;
using CardData = Patience::PatienceCard;

enum PosCategory { Foundations = 0, Field = 1 };

struct DrawPosition {
    Engine::Vec2 Foundations, Fields, IntervalFields{90, 40};
    float IntervalFoundations = 90, IntervalFieldsReverse = 14;
    float limitFieldY = -480;
};

class CardsManager : public Patience::PatienceCards {
  public:
    static constexpr int FoundationsNum = 4, FieldsNum = 7;

    CardsManager();
    void Awake() override;

    std::array<Pile, FoundationsNum> Foundations;
    std::array<Pile, FieldsNum> Fields;

    void DealCards() override;
    DoState Do() override;
    void SetSortingOrderAll() override;
    void SetCardCoord() override;
    bool JudgeClear() const override;

    bool IsAbleToMoveToFoundations(int index, const Card& card) const;
    bool IsAbleToMoveToFields(int index, const Card& card) const;
    DrawPosition Layout() const;

  private:
    bool AutoUp();
    bool DetectFieldsClicked();
    bool DetectFoundationsClicked();
    bool DragAndDrop();
    bool MoveSelectedCards(PosCategory pos, int index);
    // The first foundation that takes `card`, or -1.
    int FoundationFor(const Card& card) const;
    bool ToFoundation(Pile& column, int foundation, bool countsPlay);

    std::array<Patience::TableCell*, FoundationsNum> _foundationCells{};
    std::array<Patience::TableCell*, FieldsNum> _fieldCells{};
};

// The flow with Yukon's start and Auto buttons; its undo handler keeps the game's own spelling.
class GameManager : public Patience::PatienceManager {
  public:
    using PatienceManager::PatienceManager;
    void OnClickStartGameButton();
    void OnClickAutoButton();
    void OnclickUndoButton();

  protected:
    void UndoButtonHandler() override { OnclickUndoButton(); }
};

class YukonScene : public Engine::Scene {
  public:
    explicit YukonScene(Engine::App& app) : Scene(app, "Yukon") {}
    void Build() override;
};

}  // namespace Tavirone::Yukon
