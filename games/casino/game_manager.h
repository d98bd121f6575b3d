#pragma once
// The Casino scene's controller, in single play: the title and the settings; each round from the deal through
// the turns (a trail, a build or a take, each shown as it lands), the re-deals from the stock and the round's end
// to its result; a match's reward when a round decides it, records and sounds at the game's end. The table
// applies and checks every move; this shows it and keeps time.

#include "core/versus/versus_flow.h"
#include "games/casino/cards_manager.h"
#include "games/casino/dialogs.h"
#include "games/casino/game_draw.h"
#include "games/casino/game_info.h"
#include "games/casino/players_manager.h"

namespace Tavirone::Casino {

using States = VersusStates;

using Parts = VersusParts<CardsManager, PlayersManager, GameInfoComponent, GameDraw, SaveData, SingleSettingsDialog,
                          ProcessDialog, RecordDialog>;

class GameManager : public VersusFlow<GameManager, Parts> {
  public:
    static constexpr float DealTime = 0.5f, DealDelayPerCard = 0.05f, MoveTime = 0.5f;
    // A take: the hand card goes first, the taken cards follow from this delay on, each this much after the last.
    static constexpr float TakeFirstDelay = 0.5f, TakeDelayPerCard = 0.15f;
    // The taken cards gather this far from the hand card's place, towards the table.
    static constexpr float GatherOffset = 40;

    GameManager() : VersusFlow("casino") {}
    void Awake() override;

    // For the tests and the driver: the table, and the cards laid out again after a test has set them.
    const Table& GetTable() const { return _gi->table; }
    Table& EditTable() { return _gi->table; }
    const PlayersManager& Seats() const { return *_pm; }
    void RedrawTable();

  protected:
    void ApplySingleSettings() override;
    bool IsGameOver() const override { return _gi->table.IsGameEnd(); }
    States AfterDealState() const override { return States::Select; }
    States RoundEndState() const override { return States::Judge; }
    void EndRoundProcess() override;
    void OnCardAnim() override { _cm->SetSortingOrderAll(); }

  private:
    CommonPlayer& TurnSeat() const { return _pm->At(_gi->table.Info.TurnUid); }
    bool IsNeedFaceUp(int uid) const { return _pm->At(uid).IsMan(); }
    void ShowTurn();
    // After a trail or a build: the table's cards to their places, the played card above the rest.
    void SettleTable(CardData& played);

    void BeforeGame_Enter();
    void BeforeRound_Enter();
    void DealCard_Enter();
    void Select_Enter();
    void Select_Update();
    void Select_Exit();
    void TakeBuild_Enter();
    void TakeBuild_Update();
    void IsEnd_Enter();
    void IsEnd_Update();
    void TurnManager_Enter();
    void TurnManager_Update();
    void DealCard2_Enter();
    void DealCard2_Update();
    void Judge_Enter();
    void DispResult_Enter();

    ActionSelect _actSelect;
    MoveReport _report;
    int _moverUid = 0;  // the seat whose turn Select runs, and that made the last move
};

class CasinoScene : public Engine::Scene {
  public:
    explicit CasinoScene(Engine::App& app) : Scene(app, "Casino") {}
    void Build() override;
};

}  // namespace Tavirone::Casino
