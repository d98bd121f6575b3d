#pragma once
// Klondike: seven columns dealt one to seven cards with only the top card face up, a stock of the other 24, a
// waste and four foundations. Columns build down in alternating colours and only a King opens an empty column;
// foundations build up by suit from the Ace. The stock turns one card or three (chosen at the start) onto the
// waste and turns over without limit. Cards move by tap and tap, by drag, and by double tap to a foundation; the
// Auto button sends up whatever fits, one card a move. The deal is won when all 52 are home.
//
// Departures from the usual rules: none but the unlimited passes through the stock.

#include <array>

#include "core/patience/patience_cards.h"
#include "engine/scene.h"

namespace Tavirone::Klondike {

using Patience::Card;
using Patience::Pile;
using CardData = Patience::PatienceCard;

enum PosCategory { Pool = 0, Discard = 1, Foundations = 2, Tableau = 3 };

// The places of the table, worked out from the screen at every layout pass.
struct DrawPosition {
    Engine::Vec2 Foundations, Pool, Discard, Tableau;
    float IntervalX = 90, IntervalDiscardX = 26, IntervalFoundationsX = 90;
    float IntervalTableauY = 40, IntervalTableauReverseY = 14;
    float limitFieldY = -480;
};

class CardsManager : public Patience::PatienceCards {
  public:
    static constexpr int FoundationsNum = 4, TableauNum = 7;
    static constexpr float MostReverseStep = 28, MostStep = 56;  // the column steps on the tallest screens
    static constexpr float ResetDiscardSec = 0.5f, ResetDiscardStagger = 0.005f;

    CardsManager();
    void Awake() override;

    bool IsTurnUp3Cards = false;

    Pile Pool, Discard;
    std::array<Pile, FoundationsNum> Foundations;
    std::array<Pile, TableauNum> Tableau;

    void DealCards() override;
    DoState Do() override;
    void SetSortingOrderAll() override;
    void SetCardCoord() override;
    bool JudgeClear() const override;

    bool IsAbleToMoveToFoundations(int index, const Card& card) const;
    bool IsAbleToMoveToTableau(int index, const Card& card) const;
    DrawPosition Layout() const;

  private:
    bool AutoUp();
    bool DetectPoolClicked();
    bool DetectDiscardClicked();
    bool DetectTableauClicked();
    bool DetectFoundationsClicked();
    bool DragAndDrop();
    bool MoveSelectedCards(PosCategory pos, int index);
    bool SendToFoundation(Pile& from, bool countsPlay, bool isPriority);
    void TurnUp();
    void ResetDiscard();

    Patience::TableCell* _poolCell = nullptr;
    std::array<Patience::TableCell*, FoundationsNum> _foundationCells{};
    std::array<Patience::TableCell*, TableauNum> _tableauCells{};
};

// The flow with Klondike's title buttons (one card or three) and its Auto button.
class GameManager : public Patience::PatienceManager {
  public:
    using PatienceManager::PatienceManager;
    void OnClickFlip1StartButton();
    void OnClickFlip3StartButton();
    void OnClickAutoButton();

  private:
    CardsManager& Cards() const;
};

class KlondikeScene : public Engine::Scene {
  public:
    explicit KlondikeScene(Engine::App& app) : Scene(app, "Klondike") {}
    void Build() override;
};

}  // namespace Tavirone::Klondike
