#pragma once
// The Fifty-one scene's controller, in single play: the title and the settings; each round from the deal of the
// hands and the field through the turns (a change of one card or of all five, a release and the field dealt
// anew, a pass, the declaration after an exchange to one suit) to the judging in three steps and the result;
// records and rewards at the game's end. The table applies and checks every step; this shows it and keeps time.

#include "core/versus/versus_flow.h"
#include "games/fiftyone/cards_manager.h"
#include "games/fiftyone/dialogs.h"
#include "games/fiftyone/game_draw.h"
#include "games/fiftyone/game_info.h"
#include "games/fiftyone/players_manager.h"
#include "games/fiftyone/states.h"

namespace Tavirone::Fiftyone {

using Parts = VersusParts<CardsManager, PlayersManager, GameInfoComponent, GameDraw, SaveData, SingleSettingsDialog,
                          ProcessDialog, RecordDialog>;

class GameManager : public VersusFlow<GameManager, Parts, States> {
  public:
    static constexpr float MoveTime = 0.5f, DealDelayPerCard = 0.05f;
    static constexpr float PassBalloonSeconds = 1.0f, DeclareBalloonSeconds = 2.0f, JudgePause = 0.3f;
    static constexpr double Judge1Seconds = 1, Judge2Seconds = 4, Judge3Seconds = 4;

    GameManager() : VersusFlow("fiftyone") {}
    static std::string_view StateName(States s) { return Fiftyone::StateName(s); }
    void Awake() override;

    // A balloon shows for more than `seconds`, then the flow goes on to `next`; a tap does not shorten it.
    void GoToFukidashiState(States next, float seconds);
    // Whether the turn seat's cards are shown: only the human's.
    bool IsNeedFaceUp() const { return TurnSeat().IsMan(); }

    // For the tests and the driver: the table, and the cards laid out again after a test has set them.
    const Table& GetTable() const { return _gi->table; }
    Table& EditTable() { return _gi->table; }
    const PlayersManager& Seats() const { return *_pm; }
    void RedrawTable();

  protected:
    void ApplySingleSettings() override;
    bool IsGameOver() const override { return _gi->table.Info.IsGameEnd(); }
    States AfterDealState() const override { return States::Deal5Card; }
    States RoundEndState() const override { return States::Judge3; }
    double RoundEndSeconds() const override { return Judge3Seconds; }
    void EndRoundProcess() override {
        _gd->EndRound();
        _cm->EndRound();
    }
    void OnBackToTitle() override { AdvertsScript::Instance().DestroyInterstitial(); }
    void OnCardAnim() override { _cm->SetSortingOrderAll(); }

  private:
    CommonPlayer& TurnSeat() const { return _pm->At(_gi->table.TurnUid()); }
    void ShowTurn();
    // The choice in `_actSelect`, taken by the table; false when the table refuses it and the seat chooses again.
    bool ApplyChoice();
    void MoveCards(const CardList& moving);

    void BeforeGame_Enter();
    void BeforeRound_Enter();
    void DealCard_Enter();
    void Deal5Card_Enter();
    void Deal5Card_Update();
    void BeforeSelect_Update();
    void Select_Enter();
    void Select_Update();
    void ChangeCards_Enter();
    void ChangeCards_Update();
    void Release_Enter();
    void Release_Update();
    void Release2_Update();
    void WaitDeclare_Enter();
    void WaitDeclare_Update();
    void TurnEnd_Enter();
    void TurnEnd_Update();
    void DispFukidashi_Enter();
    void DispFukidashi_Update();
    void Judge1_Enter();
    void Judge1_Update();
    void Judge2_Enter();
    void Judge2_Update();
    void Judge3_Enter();
    void DispResult_Enter();

    ActionSelect _actSelect;
    States _fukidashiTransition = States::Init;
    float _fukidashiSeconds = 1.0f;
};

class FiftyoneScene : public Engine::Scene {
  public:
    explicit FiftyoneScene(Engine::App& app) : Scene(app, "Fiftyone") {}
    void Build() override;
};

}  // namespace Tavirone::Fiftyone
