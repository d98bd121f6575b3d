#pragma once
// Where every Hearts card belongs on the screen, and the table's pieces: a name plate a seat with its game total
// and, laid on it, the penalty cards it has taken; the round and the limit; the hearts-broken picture; the
// round-end text. Screen seat 0 is the human at the bottom, 1 the next seat in the playing order on the left, 2
// across at the top, 3 on the right.

#include <array>

#include "core/versus/versus_draw.h"
#include "engine/json.h"
#include "engine/routine.h"
#include "games/hearts/rules.h"

namespace Tavirone::Hearts {

class CardsManager;
class PlayersManager;
class GameInfoComponent;

// The table layout of data.json, by screen seat.
struct DrawPosition {
    std::array<Engine::Vec2, SeatCount> CardBase{}, Field{}, Havings{}, PlayerWindow{};
    std::array<float, SeatCount> IntervalCard{};
};

class GameDraw : public VersusDraw<PointsPlayerWindow, SeatCount> {
  public:
    static constexpr float OtherHandScale = 0.3333f;
    // Cards that changed hands in the pass stand this much above the others until play begins.
    static constexpr float ChangedRise = 3;
    // The taken penalty cards lie in a row on the seat's plate.
    static constexpr float PenaltyScale = 0.25f;
    static constexpr float PenaltyOffsetX = -67, PenaltyStep = 9, PenaltyOffsetY = -15;
    static constexpr double HeartBreakFadeSeconds = 1;

    void Awake() override;
    bool ReadLayout(const Engine::Json& layout);

    void BeginGame();
    void BeginRound();
    void EndGame();

    void SetCardCoord(bool firstSet);
    void FixCardCoord();
    void DispHeartBreak();

  private:
    // The info bar's limit, from the game's start on.
    void ShowLimit() const;
    void Respread() override;
    // The layout spread over the screen's height.
    void SetDrawPosition() override;
    DrawPosition _layout, _dp;
    Engine::Control _heartBreakImage;
    Engine::TweenManager::Id _heartBreakFade = 0;
    Engine::TextControl _limitText;
    CardsManager* _cm = nullptr;
    PlayersManager* _pm = nullptr;
    GameInfoComponent* _gi = nullptr;
};

}  // namespace Tavirone::Hearts
