#pragma once
// The two Speed seats, both acting in every frame of a battle: the human drags a layout card onto a lead pile, the
// computer flies its first fitting card there at its level's pace; both refill their layouts from their stocks by
// themselves. Each frame a seat answers how it stands (clear, playing, stuck). A seat's stock and layout are the
// table's; the seat moves the card objects that stand for them.

#include <string>

#include "core/cards/card_drag.h"
#include "core/versus/seats.h"
#include "games/speed/ai.h"
#include "games/speed/cards_manager.h"

namespace Tavirone {
class MouseInput;
}

namespace Tavirone::Speed {

class GameInfo;
class GameDraw;
class PlayersManager;

// The level chosen for the game's computer, set as a game starts.
struct AIBase {
    static inline int ComLevel = 1;
};

// What a seat uses of the scene.
struct SeatServices {
    GameInfo& gi;
    CardsManager& cm;
    GameDraw& gd;
    PlayersManager& pm;
};

class CommonPlayer : public PlayerBase {
  public:
    CommonPlayer(const SeatServices& services, int uid, std::string name);

    bool IsDrag = false;
    CardData* DragCard = nullptr;

    // Rounds won in this game, and a round each: 1 won, 0 lost, -1 drawn (kept by the table).
    int RoundPoint() const;
    const std::vector<int>& PointProcess() const;

    virtual void BattleBegin() = 0;
    virtual Standing BattleDo() = 0;
    virtual void BattleEnd() = 0;

    // No card left in the stock or the layout.
    bool IsClear() const;
    // A card on its way, or a layout card that fits a pile.
    bool IsSendable() const;

  protected:
    Table& table() const;
    Standing Answer() const;
    // Where the card of a slot of this seat lies.
    Engine::Vec2 SlotPosition(int slot) const;
    SeatServices _s;
    int _dragIndex = -1;
};

class ComPlayer : public CommonPlayer {
  public:
    ComPlayer(const SeatServices& services, int uid, std::string name, int aiType, int aiLevel, int comUid);

    int AIType = 0;
    int AILevel = 0;
    bool IsRestock = false;
    bool IsDragReverse = false;

    void BattleBegin() override;
    Standing BattleDo() override;
    void BattleEnd() override {}

    float ActionCycle() const { return _actionCycle; }
    float SendSpeed() const { return _sendSpeed; }

  protected:
    void SelectCard();
    void DragCardProcess();
    void RestockField();
    double Now() const;

    float _actionCycle = 0;
    float _sendSpeed = 0;
    int _lapIndex = -1;
    double _selectStartTime = 0;
};

class ManPlayer : public ComPlayer {
  public:
    ManPlayer(const SeatServices& services, MouseInput& mouse, int uid, std::string name, int playerId);

    void BattleBegin() override;
    Standing BattleDo() override;
    void BattleEnd() override;

  private:
    void DetectHandDrag();
    void DragAndDrop();
    void RestockField();
    // The pile the dragged card would go to if released now, or -1.
    int JudgeDragCardLapLead() const;
    // The drag is over: the card lands on `target`, or goes back to its slot (-1).
    void Drop(int target);
    void ReleaseLeadSelection();
    MouseInput& _mouse;
    CardDrag<CardData> _drag;
};

}  // namespace Tavirone::Speed
