#pragma once
// Poker Solitaire: the 52 cards lie face down in a pool; one at a time is turned up into the hand, and the player
// taps an empty cell of a 5 x 5 grid to place it. A placement that fills a row or a column judges those five
// cards as a poker hand (poker_hands.h) and adds its points to the score; there are no diagonals. The game ends
// when the 25 cells are full and is scored against the five best.
//
// Each hand made plays a cut-in that names it over the line's framed cards, the newest first; the hand-history
// board lists the hands in the order they were judged.
//
// Where it departs from the plain game: the next card comes up as the last one leaves the hand, so that the hand is
// never empty while a tap can come; taps on empty cells while cards are still flying are held, in order, and each
// takes the hand card as soon as the cards have landed. A tap while a cut-in names a hand is not read: the cut-in on
// the table says why.

#include <array>
#include <vector>

#include "core/patience/pairing_cards.h"
#include "core/patience/patience_flow.h"
#include "core/widgets/cut_in.h"
#include "engine/scene.h"
#include "games/pokersolitaire/poker_hands.h"

namespace Tavirone::PokerSolitaire {

using Patience::Card;
using Patience::Pile;

inline constexpr int Size = 5;
// Smaller cards than the other patience games': the grid's cells, the pool and hand beside it and the history board
// under it must fit the shortest phone's table.
inline constexpr float CardScale = 0.5f;
inline constexpr float CellScale = 1.2f;
// Experience and coins for a finished game, by its score; below the lowest step, nothing.
inline constexpr Patience::ScoreStep Rewards[] = {{200, {5, 10}}, {150, {5, 5}}, {100, {5, 1}}, {50, {5, 0}}};

struct DrawPosition {
    Engine::Vec2 Field, IntervalField, Pool, Hand, Board;
};

// One pending cut-in: the column x of a judged vertical line or the row y of a horizontal one (-1 for the other).
struct CutInInfo {
    int row = -1;
    int column = -1;
    PokerHand pokerhand = PokerHand::Nothing;
};

class CardsManager : public Patience::PairingCards {
  public:
    static constexpr float MoveSec = 0.5f;
    static constexpr float CutInSec = 1.0f;
    static constexpr int PoolSize = 52;

    CardsManager();
    void Awake() override;

    Pile Pool;
    Pile Hand;                                        // the turned-up card, or none
    std::array<std::array<Pile, Size>, Size> Fields;  // Fields[x][y], x across and y down
    int Score = 0;
    std::vector<PokerHand> PokerHandHistory;
    bool IsUpdateHighScore = false;

    void Update() override;
    void BeginGame() override;
    void EndGame() override;
    void DealCards() override;
    DoState Do() override;
    void SetSortingOrderAll() override;
    void SetCardCoord() override;
    bool JudgeClear() const override;
    DrawPosition Layout() const;
    const std::vector<CutInInfo>& RequestQueue() const { return _requestQueue; }
    Engine::Vec2 CellCentre(int x, int y) const;

  private:
    bool ManageCutIn();
    bool HandUpdate();
    bool DetectFieldClicked();
    bool JudgeFinish();
    void SetAnimationJudge(Card& card, int x, int y, float time, float delay);
    void JudgePokerHand(int x, int y);
    void RequestCutIn(int row, int column, PokerHand hand);
    void UpdatePokerHandHistory();
    void FrameLine(const CutInInfo& info, bool shown);

    std::array<Patience::TableCell*, Size * Size> _cells{};
    std::vector<CutInInfo> _requestQueue;
    std::vector<int> _heldCells;  // the empty cells taps asked for, first tapped first, as x * Size + y
    CutIn _cutIn;
    Engine::TextControl _cutInText;
    Engine::Control _historyBoard;
    std::array<Engine::TextControl, 10> _pokerHandText, _pointText;
    Engine::TextControl _scoreText;
};

class PokerSolitaireScene : public Engine::Scene {
  public:
    explicit PokerSolitaireScene(Engine::App& app) : Scene(app, "PokerSolitaire") {}
    void Build() override;
};

}  // namespace Tavirone::PokerSolitaire
