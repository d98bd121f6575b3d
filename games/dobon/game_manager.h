#pragma once
// The Dobon scene's controller, in single play: the title and the settings; each round from the deal and the
// first card through the turns (a Dobon call, a play, a pass and its draw, the last-card call, the card's effect
// and its cut-in, the suit after an 8) to the round's end and its result; records and rewards at the game's end.
// The table applies and checks every step; this shows it and keeps time.

#include <vector>

#include "core/versus/versus_flow.h"
#include "games/dobon/cards_manager.h"
#include "games/dobon/dialogs.h"
#include "games/dobon/game_draw.h"
#include "games/dobon/game_info.h"
#include "games/dobon/players_manager.h"

namespace Tavirone::Dobon {

using States = VersusStates;

using Parts = VersusParts<CardsManager, PlayersManager, GameInfoComponent, GameDraw, SaveData, SingleSettingsDialog,
                          ProcessDialog, RecordDialog>;

class GameManager : public VersusFlow<GameManager, Parts> {
  public:
    static constexpr float DealTime = 0.5f, DealDelayPerCard = 0.05f, MoveTime = 0.5f, DrawDelayPerCard = 0.1f;
    static constexpr float DobonDelayPerCard = 0.5f, FirstCardWait = 0.3f;
    static constexpr double DeclareSeconds = 2, CutInSeconds = 0.8, TurnEndSeconds = 0.2;

    GameManager() : VersusFlow("dobon") {}
    void Awake() override;

    // For the tests and the driver: the table, and the cards laid out again after a test has set them.
    const Table& GetTable() const { return _gi->table; }
    Table& EditTable() { return _gi->table; }
    const PlayersManager& Seats() const { return *_pm; }
    void RedrawTable();

  protected:
    void ApplySingleSettings() override;
    bool IsGameOver() const override { return _gi->table.Info.IsGameEnd(); }
    States AfterDealState() const override { return States::GeneralWait; }
    States RoundEndState() const override { return States::EndRound; }
    void EndRoundProcess() override { _cm->EndRound(); }
    void OnCardAnim() override { _cm->SetSortingOrderAll(); }

  private:
    CommonPlayer& TurnSeat() const { return _pm->At(_gi->table.TurnUid()); }
    void ShowTurn();
    // The table's cards to their places: those of `moving` over `time`, card k of them after k × `delay`, the
    // rest at once where they already were bound to go.
    void MoveCards(const CardList& moving, float time, float delay = 0);
    void FaceFor(const CardList& cards, const CommonPlayer& seat);
    // A step that put cards on the discard pile: they fly there, then the play is judged.
    void AfterPlay(const CardList& played, float delay);
    void ShowCutIn(CutIn cutIn, States next);
    // The decision of the turn seat, taken by the table; false when the table refuses it and the seat decides
    // again.
    bool ApplyDecision();

    void BeforeGame_Enter();
    void BeforeRound_Enter();
    void DealCard_Enter();
    void FirstCard_Enter();
    void FirstCard_Update();
    void Select_Enter();
    void Select_Update();
    void Pass_Enter();
    void Pass_Update();
    void Select2_Enter();
    void Select2_Update();
    void Judge_Enter();
    void WaitDeclare_Enter();
    void WaitDeclare_Update();
    void Penalty_Enter();
    void Penalty_Update();
    void Judge2_Enter();
    void SelectSuit_Enter();
    void SelectSuit_Update();
    void TurnEnd_Enter();
    void TurnEnd_Update();
    void EndRound_Enter();
    void CutInString_Enter();
    void CutInString_Update();
    void DispResult_Enter();

    ActionSelect _actSelect;
    StepReport _report;
    States _cutinStringTransition = States::Init;
};

class DobonScene : public Engine::Scene {
  public:
    explicit DobonScene(Engine::App& app) : Scene(app, "Dobon") {}
    void Build() override;
};

}  // namespace Tavirone::Dobon
