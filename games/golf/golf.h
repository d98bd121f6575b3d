#pragma once
// Golf: seven columns of five face-up cards, one card that starts the single foundation and a stock of sixteen.
// A tap on a column's top card sends it to the foundation when its rank is one above or one below the
// foundation's top card, King and Ace counting as neighbours; a tap on the stock turns its top card onto the
// foundation at any time. The deal is won when every column is empty, whatever is left in the stock. Every move
// is one tap: there is no selection, no dragging and no double tap.
//
// Departure from the usual rules: King and Ace are neighbours, so the count wraps round.

#include <array>

#include "core/patience/patience_cards.h"
#include "engine/scene.h"

namespace Tavirone::Golf {

using Patience::Card;
using Patience::Pile;
using CardData = Patience::PatienceCard;

struct DrawPosition {
    Engine::Vec2 Field, IntervalField{90, 40}, Pool, Foundations;
};

class CardsManager : public Patience::PatienceCards {
  public:
    static constexpr int FieldsNum = 7;
    static constexpr float MoveSec = 0.5f;

    CardsManager();
    void Awake() override;

    Pile Pool, Foundations;
    std::array<Pile, FieldsNum> Fields;

    void BeginGame() override;
    void EndGame() override;
    void DealCards() override;
    DoState Do() override;
    void SetSortingOrderAll() override;
    void SetCardCoord() override;
    bool JudgeClear() const override;
    bool IsMovableToFoundations(const Card& card) const;
    DrawPosition Layout() const;

  protected:
    void ResetDisplays() override { ShowRemain(); }
    void AfterUndo() override { ShowRemain(); }

  private:
    bool DetectPoolClicked();
    bool DetectFieldTopClicked();
    void ToFoundation(Pile& from);
    void ShowRemain();
    Engine::TextControl _remainText;
};

// The flow with Golf's start button; its undo handler keeps the game's own spelling.
class GameManager : public Patience::PatienceManager {
  public:
    using PatienceManager::PatienceManager;
    void OnClickStartGameButton();
    void OnclickUndoButton();

  protected:
    void UndoButtonHandler() override { OnclickUndoButton(); }
};

class GolfScene : public Engine::Scene {
  public:
    explicit GolfScene(Engine::App& app) : Scene(app, "Golf") {}
    void Build() override;
};

}  // namespace Tavirone::Golf
