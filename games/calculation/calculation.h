#pragma once
// Calculation: the Ace, Two, Three and Four start four foundations, which build regardless of suit in steps of
// one, two, three and four, wrapping past the King and ending on a King. The stock turns one card at a time into
// the hand; the hand card goes onto a foundation that wants it or onto any of four waste piles, whose top cards
// may later go to a foundation. A waste pile's card never moves to another pile. The deal is won when every
// foundation holds thirteen cards. Cards move by tap and tap, or by drag.
//
// Departures from the usual rules: none. Undo is refused in the moment between playing the hand card and the
// next draw, so that one undo never takes back two moves.

#include <array>

#include "core/patience/patience_cards.h"
#include "engine/scene.h"

namespace Tavirone::Calculation {

using Patience::Card;
using Patience::Pile;
using CardData = Patience::PatienceCard;

enum PosCategory { Pool = 0, Hand = 1, Foundations = 2, Field = 3 };

struct DrawPosition {
    Engine::Vec2 Pool, Hand, Foundations, Fields;
    float IntervalFoundations = 135;
    Engine::Vec2 IntervalFields{135, 30};
};

class CardsManager : public Patience::PatienceCards {
  public:
    static constexpr int FoundationsNum = 4, FieldsNum = 4;
    static constexpr int BaseUids[FoundationsNum] = {0, 14, 28, 42};  // A♠, 2♥, 3♦, 4♣
    static constexpr float NavRowHeight = 30;

    CardsManager();
    void Awake() override;

    Pile Pool, Hand;  // the hand holds at most one card
    std::array<Pile, FoundationsNum> Foundations;
    std::array<Pile, FieldsNum> Fields;

    void BeginGame() override;
    void EndGame() override;
    void DealCards() override;
    DoState Do() override;
    void Undo() override;
    bool CanUndo() const override;
    void SetSortingOrderAll() override;
    void SetCardCoord() override;
    bool JudgeClear() const override;
    bool IsMovableToFoundations(int index, const Card& card) const;
    DrawPosition Layout() const;

  protected:
    void AfterUndo() override { UpdateNavigationPanel(); }
    void ResetDisplays() override { UpdateNavigationPanel(); }
    void RegisterMove(const Pile& from) override;

  private:
    bool HandUpdate();
    // Whether the touch is over a waste pile's card, or began over one.
    bool IsOverFields(bool atStart) const;
    void DetectHandClicked();
    bool DetectFieldTopClicked();
    bool DetectFoundationsClicked();
    bool DragAndDrop();
    bool MoveSelectedCards(PosCategory pos, int index);
    void UpdateNavigationPanel();

    std::array<Patience::TableCell*, FoundationsNum> _foundationCells{};
    std::array<Patience::TableCell*, FieldsNum> _fieldCells{};
    std::array<Engine::Control, FoundationsNum> _navigationPanel;
};

class GameManager : public Patience::PatienceManager {
  public:
    using PatienceManager::PatienceManager;
    void OnClickGameStartButton();
};

class CalculationScene : public Engine::Scene {
  public:
    explicit CalculationScene(Engine::App& app) : Scene(app, "Calculation") {}
    void Build() override;
};

}  // namespace Tavirone::Calculation
