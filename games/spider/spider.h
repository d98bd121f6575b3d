#pragma once
// Spider: two decks' worth of cards, 104, in ten columns (four of six, six of five, only the top card face up)
// and a stock of five rows of ten. A card may go onto any card one rank higher, whatever its suit, and any card
// onto an empty column; but only a run of one suit, each card one rank lower, moves as a whole. A run of one suit
// from King down to Ace leaves the table; the deal is won when eight have left. A tap on the stock deals a row,
// one card onto every column, but only while no column is empty. The level decides the suits: one (all spades),
// two (spades and hearts) or four. Cards move by tap and tap or by drag; a touch ending on a covered face-up card
// lifts the cards above it for a look.
//
// Departures from the usual rules: none.

#include <array>

#include "core/patience/patience_cards.h"
#include "engine/scene.h"

namespace Tavirone::Spider {

using Patience::Card;
using Patience::Pile;
using CardData = Patience::PatienceCard;

enum class GameLevel { Easy = 0, Normal = 1, Hard = 2 };

struct DrawPosition {
    Engine::Vec2 Field, Pool, Discard;
    float IntervalFieldX = 63, IntervalFieldYDefault = 26, IntervalFieldYReverse = 10;
    float IntervalPool = -14, IntervalDiscard = 14;
    float limitFieldY = -350;
};

class CardsManager : public Patience::PatienceCards {
  public:
    static constexpr int AllCardNum = 104, FieldNum = 10, PoolNum = 5, DiscardNum = 8;
    // Cards 60 units wide, so that ten columns 63 apart leave a gap between them and at the edges.
    static constexpr float CardScale = 0.41667f;
    static constexpr float MostReverseStep = 24, MostStep = 40;  // the column steps on the tallest screens
    static constexpr float DealSec = 0.5f, DealStagger = 0.1f, CompleteSec = 0.5f, CompleteStagger = 0.05f;

    CardsManager();
    void Awake() override;

    // The level of the deal, the flow's (the start buttons set it).
    GameLevel Level() const;
    std::array<Pile, PoolNum> Pool;  // dealt rows stay, empty
    std::array<Pile, FieldNum> Field;
    std::array<Pile, DiscardNum> Discard;  // the first DiscardCount() hold the suits that have left
    int PoolIndex() const { return _poolIndex; }
    int DiscardCount() const { return _discardCount; }

    void CreateCards() override;
    void DealCards() override;
    DoState Do() override;
    void SetSortingOrderAll() override;
    void SetCardCoord() override;
    bool JudgeClear() const override;

    bool IsDragable(int fi, int fj) const;
    int GetFieldSequenceBaseIndex(int index) const;
    bool IsAbleToMoveToField(int index, const Card& card) const;
    bool IsFillField() const;
    DrawPosition Layout() const;

  protected:
    void SnapshotValues(std::vector<int>& values) const override { values = {_poolIndex, _discardCount}; }
    void RestoreValues(const std::vector<int>& values) override;

  private:
    bool CheckAtoK();
    bool DetectPoolClicked();
    bool DetectFieldClick();
    bool DragAndDrop();
    bool MoveSelectedCards(int index);

    int _poolIndex = PoolNum - 1;
    int _discardCount = 0;
    std::array<Patience::TableCell*, FieldNum> _fieldCells{};
};

// The flow with Spider's three level buttons. The level chosen stays for every deal until the player goes back to
// the title and chooses again.
class GameManager : public Patience::PatienceManager {
  public:
    using PatienceManager::PatienceManager;
    Spider::GameLevel GameLevel = Spider::GameLevel::Easy;
    void OnClickEasyStartButton();
    void OnClickNormalStartButton();
    void OnClickHardStartButton();
};

class SpiderScene : public Engine::Scene {
  public:
    explicit SpiderScene(Engine::App& app) : Scene(app, "Spider") {}
    void Build() override;
};

}  // namespace Tavirone::Spider
