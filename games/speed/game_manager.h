#pragma once
// The Speed scene's controller, in single play: the title and the settings; each round from the deal, the first
// lead and the count-down through the race, in which both seats act in every frame (the human first), with new
// leads after each stalemate, to the round's banner and its result; records and rewards at the game's end.

#include <array>

#include "core/versus/versus_flow.h"
#include "games/speed/cards_manager.h"
#include "games/speed/dialogs.h"
#include "games/speed/game_draw.h"
#include "games/speed/game_info.h"
#include "games/speed/players_manager.h"

namespace Tavirone::Speed {

using States = VersusStates;

using Parts = VersusParts<CardsManager, PlayersManager, GameInfo, GameDraw, SaveData, SingleSettingsDialog,
                          ProcessDialog, RecordDialog>;

class GameManager : public VersusFlow<GameManager, Parts> {
  public:
    static constexpr float MoveTime = 0.5f, LayoutDelayStep = 0.4f, DealWait = 0.5f, RoundEndWait = 0.5f;
    static constexpr double CountStepSeconds = 1, StalemateSeconds = 2;
    // Two frames in a row in which neither seat can play declare a stalemate.
    static constexpr int StalemateFrames = 2;

    GameManager() : VersusFlow("speed") {}
    void Awake() override;

    // For the tests and the driver: the table, and the cards laid out again at once after a test has set it.
    const Table& GetTable() const { return _gi->table; }
    Table& EditTable() { return _gi->table; }
    void RedrawTable();
    const PlayersManager& Seats() const { return *_pm; }
    bool IsStalemate() const { return _isConglutinant; }
    int WinnerUid() const { return _winnerUid; }

  protected:
    void ApplySingleSettings() override;
    bool IsGameOver() const override { return _gi->IsGameEnd(); }
    States AfterDealState() const override { return States::GeneralWait; }
    States RoundEndState() const override { return States::EndRound; }
    // The banner goes at a press anywhere, over a control too.
    bool IsRoundEndPressed() const override;
    void EndRoundProcess() override { _cm->EndRound(); }
    void OnCardAnim() override { _cm->SetSortingOrderAll(); }

  private:
    void BeforeGame_Enter();
    void BeforeRound_Enter();
    void DealCard_Enter();
    void FirstLead_Enter();
    void FirstLead_Update();
    void Count_Enter();
    void Count_Update();
    void Battle_Enter();
    void Battle_Update();
    void Battle_Exit();
    void Lead_Enter();
    void Lead_Update();
    void EndRound_Enter();
    void DispResult_Enter();

    void StartCount(States next);

    int _counterType = 0;
    States _countTransition = States::Init;
    std::array<Standing, SeatCount> _battleResult{};
    bool _isConglutinant = false;
    int _winnerUid = -1;
    int _conglutinantNum = 0;
};

class SpeedScene : public Engine::Scene {
  public:
    explicit SpeedScene(Engine::App& app) : Scene(app, "Speed") {}
    void Build() override;
};

}  // namespace Tavirone::Speed
