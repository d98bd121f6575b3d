#pragma once
// The Concentration scene's controller, in single play: the title and the settings; each round from the deal
// through the turns (two cards turned, a second's look, a pair taken and another pick, or both turned back and the
// turn passed) to the round's end and its result; records a level and the reward at the game's end. The table
// referees every card; the computer's memory sees every pick, the human's too.

#include "core/versus/versus_flow.h"
#include "games/concentration/cards_manager.h"
#include "games/concentration/dialogs.h"
#include "games/concentration/game_draw.h"
#include "games/concentration/game_info.h"
#include "games/concentration/players_manager.h"

namespace Tavirone::Concentration {

using States = VersusStates;

using Parts = VersusParts<CardsManager, PlayersManager, GameInfoComponent, GameDraw, SaveData, SingleSettingsDialog,
                          ProcessDialog, RecordDialog>;

class GameManager : public VersusFlow<GameManager, Parts> {
  public:
    static constexpr float DealTime = 0.5f, DealDelayPerCard = 0.05f, MoveTime = 0.5f;
    // The look at a pick before it is judged; neither the speed nor a tap shortens it.
    static constexpr double JudgeSeconds = 1.0;

    GameManager() : VersusFlow("concentration") {}
    void Awake() override;

    // For the tests and the driver.
    const Table& GetTable() const { return _gi->table; }
    const GameInfo& Info() const { return _gi->Info; }
    int ComLevel() const { return _gi->ComLevel; }
    const PlayersManager& Seats() const { return *_pm; }
    PlayersManager& EditSeats() { return *_pm; }
    int RunLength() const { return _getSequence; }
    // For the tests that set the table by hand: the table, and every card put at its place with its face.
    Table& EditTable() { return _gi->table; }
    void RedrawTable();

  protected:
    void ApplySingleSettings() override;
    bool IsGameOver() const override { return _gi->Info.IsGameEnd(); }
    States AfterDealState() const override { return States::BeforeSelect; }
    States RoundEndState() const override { return States::EndRound; }
    double RoundEndSeconds() const override { return 2; }
    void EndRoundProcess() override { _cm->EndRound(); }
    void OnCardAnim() override { _cm->SetSortingOrderAll(); }

  private:
    CommonPlayer& TurnSeat() const { return _pm->At(_gi->table.TurnUid()); }
    void ShowTurn();
    // The human's run of pairs in this turn, into the records.
    void RecordRun();

    void BeforeGame_Enter();
    void BeforeRound_Enter();
    void DealCard_Enter();
    void BeforeSelect_Enter();
    void BeforeSelect_Update();
    void Select_Enter();
    void Select_Update();
    void Judge_Enter();
    void Judge_Update();
    void FinishCheck_Update();
    void TurnEnd_Update();
    void EndRound_Enter();
    void DispResult_Enter();

    int _getSequence = 0;  // pairs taken in the turn under way
    int _pickSeat = 0;     // the seat whose pick is being judged
};

class ConcentrationScene : public Engine::Scene {
  public:
    explicit ConcentrationScene(Engine::App& app) : Scene(app, "Concentration") {}
    void Build() override;
};

}  // namespace Tavirone::Concentration
