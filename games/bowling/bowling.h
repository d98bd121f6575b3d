#pragma once
// Bowling: ten frames of ten-pin bowling played with cards. Each rack is a fresh shuffle of the 52 cards into a
// face-down pool; one card at a time comes up into the hand. A tap on one of the ten pin slots, laid out as a
// rack's triangle, knocks that pin down by putting the card there, as long as the cards on the pins rise (or stay
// equal) from the head pin to the back row (pins.h). A tap on a ball pile puts the card there instead: three cards
// on the first pile throw the first ball, which counts the pins down so far; the second pile then takes three for
// the second ball. Knocking all ten down throws the current ball at once: a strike or a spare. The balls go onto
// the score sheet (score_sheet.h); after the tenth frame the game is scored against the five best.

#include <array>

#include "core/patience/pairing_cards.h"
#include "core/patience/patience_flow.h"
#include "core/widgets/cut_in.h"
#include "engine/scene.h"
#include "games/bowling/pins.h"
#include "games/bowling/score_sheet.h"

namespace Tavirone::Bowling {

using Patience::Card;
using Patience::Pile;

inline constexpr float CellScale = 1.2f;
// Experience and coins for a finished game, by its score; below the lowest step, nothing.
inline constexpr Patience::ScoreStep Rewards[] = {
    {200, {5, 10}}, {150, {5, 5}}, {120, {5, 2}}, {100, {5, 1}}, {50, {5, 0}}};

struct DrawPosition {
    Engine::Vec2 Pool, Hand;
    std::array<Engine::Vec2, 2> Ball;
    Engine::Vec2 BallInterval{0, 30};
    Engine::Vec2 Pin, PinInterval{20, 26};
    Engine::Vec2 Sheet;
};

class CardsManager : public Patience::PairingCards {
  public:
    static constexpr float MoveSec = 0.5f;
    static constexpr float CutInSec = 1.5f;
    static constexpr float BallPauseSec = 1.0f;
    static constexpr int RefusedTerm = 701;

    CardsManager();
    void Awake() override;

    Pile Pool;
    Pile Hand;
    std::array<Pile, PinCount> Pin;  // slot 0 the head pin, 1-2, 3-5, then the back row 6-9
    std::array<Pile, 2> Ball;
    GameInfo Sheet;
    bool IsUpdateHighScore = false;
    bool StrikeCutInFlag = false, SpareCutInFlag = false;

    void BeginGame() override;
    void EndGame() override;
    void DealCards() override {}  // each rack is dealt by BeginBowl
    // A new rack: every card shuffled into the pool, the first one up in the hand.
    void BeginBowl();
    DoState Do() override;
    void SetSortingOrderAll() override;
    void SetCardCoord() override;
    bool JudgeClear() const override { return _gameFinishFlag; }
    int GetKnockDownPinNum() const;
    DrawPosition Layout() const;
    float GetPinCoordX(int index) const;
    float GetPinCoordY(int index) const;
    const Patience::TableCell& PinCell(int k) const { return *_pinCells[k]; }
    const Patience::TableCell& BallCell(int i) const { return *_ballCells[i]; }
    bool IsRackFinished() const { return _finishFlag; }
    PinValues PinValuesNow() const;

  private:
    bool HandUpdate();
    bool MoveCardHandToPin(int index);
    bool MoveCardHandToBall(int ballindex);
    void MoveToBallComplete(int ballindex);
    void PinsComplete();
    void TweenHome(Card& card, std::function<void()> done);
    DoState Moved(bool ok);
    void UpdateScorePanel();
    void StartCutInStrike();
    void StartCutInSpare();

    int _fallenPinNum = 0;
    bool _finishFlag = false;
    bool _gameFinishFlag = false;
    std::array<Patience::TableCell*, PinCount> _pinCells{};
    std::array<Patience::TableCell*, 2> _ballCells{};
    CutIn _cutinStrike, _cutinSpare;
    Engine::Control _scorePanel;
    std::array<Engine::TextControl, 21> _pinText;
    std::array<Engine::TextControl, GameInfo::Frames> _scoreText;
    std::array<Engine::TextControl, 12> _markText;
};

// The flow with Bowling's own states: a rack set up before play, a frame's wait after each move, and the pause
// before the next rack. The waits are plain frame-counted states, so a return to the title in one of them is final.
class GameManager : public Patience::PatienceManager {
  public:
    using PatienceManager::PatienceManager;
    void Awake() override;

  private:
    void BindBowlingStates();
    CardsManager* _cm = nullptr;
    double _waitStart = 0;
};

class BowlingScene : public Engine::Scene {
  public:
    explicit BowlingScene(Engine::App& app) : Scene(app, "Bowling") {}
    void Build() override;
};

}  // namespace Tavirone::Bowling
