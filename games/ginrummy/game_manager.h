#pragma once
// The Gin Rummy scene's controller: the title and the single-play settings; each round from the deal and the
// first sort through the turns of drawing and discarding (the pass on the first upcard, the sort button), the
// knock and its automatic discard, the hands laid open, both seats' melds and the layoffs one card at a time, to
// the judgement, the accounting of the match and the game, the records and the rewards of each match. The table
// applies and checks every step; this shows it and keeps time.

#include <string_view>

#include "core/versus/versus_flow.h"
#include "games/ginrummy/cards_manager.h"
#include "games/ginrummy/dialogs.h"
#include "games/ginrummy/game_draw.h"
#include "games/ginrummy/game_info.h"
#include "games/ginrummy/players_manager.h"
#include "games/ginrummy/states.h"

namespace Tavirone::GinRummy {

using Parts = VersusParts<CardsManager, PlayersManager, GameInfoComponent, GameDraw, SaveData, SingleSettingsDialog,
                          ProcessDialog, RecordDialog>;

class GameManager : public VersusFlow<GameManager, Parts, States> {
  public:
    static constexpr float MoveTime = 0.5f, DealDelayPerCard = 0.05f;
    // A pass or knock mark stands this long; the showdown pauses between its steps, between layoffs and before
    // the judgement.
    static constexpr double CutInSeconds = 0.7;
    static constexpr float ShowdownWait = 0.3f, LayoffWait = 0.1f, BeforeJudgeWait = 1.0f;
    static constexpr double JudgeSeconds = 5;

    static std::string_view StateName(States s) { return GinRummy::StateName(s); }

    GameManager() : VersusFlow("ginrummy") {}
    void Awake() override;

    // For the tests and the driver.
    const Table& GetTable() const { return _gi->table; }
    const PlayersManager& Seats() const { return *_pm; }

  protected:
    void ApplySingleSettings() override;
    bool IsGameOver() const override { return _gi->table.Info.IsGameEnd(); }
    States AfterDealState() const override { return States::FirstSort; }
    States RoundEndState() const override { return States::Judge; }
    double RoundEndSeconds() const override { return JudgeSeconds; }
    void OnCardAnim() override { _cm->SetSortingOrderAll(); }

  private:
    Table& GetTable() { return _gi->table; }
    int TurnUid() const { return _gi->table.Info.TurnUid; }
    ComPlayer& TurnSeat() const { return _pm->At(TurnUid()); }
    // The seat whose draw or discard phase began last: a pass or a discard hands the turn on before the phase
    // ends, and it is this seat's buttons and prompt that go.
    ComPlayer& PhaseSeat() const { return _pm->At(_phaseUid); }
    int DispOf(int uid) const { return _pm->At(uid).DispIndex; }
    // Cards that reach the turn seat are shown, and its hand sorted, only when it is the human's.
    bool IsNeedFaceUp() const { return TurnSeat().IsMan(); }
    // The end of a flight of a card taken from the discard pile: face down in a computer's hand.
    void DiscardComplete(CardData& card);
    // The human's sort order switched, the caption with it.
    void ToggleSort(States back);
    // Every card of a list to its target.
    void MoveCards(const CardList& cards) { _cm->AnimateHand(cards, MoveTime); }
    void MoveMelds(int seat);
    void ShowTurn();

    void BeforeGame_Enter();
    void BeforeRound_Enter();
    void DealCard_Enter();
    void FirstSort_Enter();
    void FirstSort_Update();
    void DrawCard_Enter();
    void DrawCard_Update();
    void DrawCard_Exit();
    void Select_Enter();
    void Select_Update();
    void Select_Exit();
    void CutInString_Enter();
    void CutInString_Update();
    void Sort_Enter();
    void Sort_Update();
    void JudgeSet_Update();
    void TurnManager_Enter();
    void TurnManager_Update();
    void ComCardOpen_Enter();
    void ComCardOpen_Update();
    void Discard_Enter();
    void Discard_Update();
    void Open_Enter();
    void Open_Update();
    void Open2_Enter();
    void Open2_Update();
    void Stick_Enter();
    void Stick_Update();
    void Judge_Enter();
    void DispResult_Enter();
    void BeforeNextRound_Enter();

    ActionDrawCard _actDrawCard;
    ActionSelect _actSelect;
    States _sortTransition = States::Init, _cutInStringTransition = States::Init, _comCardOpenTransition = States::Init;
    bool _stickFlag = false;
    int _phaseUid = 0;
};

class GinRummyScene : public Engine::Scene {
  public:
    explicit GinRummyScene(Engine::App& app) : Scene(app, "GinRummy") {}
    void Build() override;
};

}  // namespace Tavirone::GinRummy
