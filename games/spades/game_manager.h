#pragma once
// The Spades scene's controller: the title and the single-play settings; each round from the deal through every
// seat's double-nil decision and bid, in turn from the dealer's left, and the thirteen tricks to the score sheet;
// records and rewards at the game's end. The table applies and checks every step; this shows it and keeps time.
// The human's hand stays face down until the human has chosen between double nil and a look at the cards.

#include <optional>

#include "core/tricks/trick_seat_flow.h"
#include "core/tricks/trick_states.h"
#include "core/versus/versus_flow.h"
#include "engine/routine.h"
#include "games/spades/cards_manager.h"
#include "games/spades/dialogs.h"
#include "games/spades/game_draw.h"
#include "games/spades/game_info.h"
#include "games/spades/players_manager.h"

namespace Tavirone::Spades {

using States = VersusStates;

using Parts = VersusParts<CardsManager, PlayersManager, GameInfoComponent, GameDraw, SaveData, SingleSettingsDialog,
                          ProcessDialog, RecordDialog>;

class GameManager : public Tricks::TrickSeatFlow<VersusFlow<GameManager, Parts>> {
  public:
    static constexpr float DealTime = 0.5f, DealDelayPerCard = 0.05f, SortTime = 0.5f, PlayTime = 0.2f;
    static constexpr float GatherTime = 0.5f;
    // After the last bid before the first lead, and after a trick's last card before it is judged.
    static constexpr float AfterBiddingSeconds = 1, BeforeJudgeSeconds = 1;

    GameManager() : TrickSeatFlow("spades") {}
    void Awake() override;

    // For the tests and the driver.
    const Table& GetTable() const { return _gi->table; }

    // The trick loop's operations (core/tricks/trick_states.h) beside TrickSeatFlow's.
    std::optional<CardID> TrickSelectDo(int seat);
    bool ApplyTrickPlay(int seat, CardID card);
    bool IsTrickComplete() const;
    void ShowTurn(int seat);
    int JudgeTrick();
    void GatherTrick();
    bool IsRoundOver() const;

  protected:
    bool IsGameOver() const override { return _gi->table.Info.IsGameEnd(); }
    States AfterDealState() const override { return States::SelectDoubleNil; }
    void EndRoundProcess() override { _cm->EndRound(); }
    void OnCardAnim() override { _cm->SetSortingOrderAll(); }

  private:
    Table& GetTable() { return _gi->table; }
    // The seat deciding its double nil or its bid.
    int BidSeat() const { return _gi->table.Info.BidTurnUid; }
    bool IsNeedFaceUp(int uid) const { return _pm->At(uid).IsMan(); }
    // The first spade's sound once its card has landed.
    Engine::Routine AfterLanding(CardData* card);

    void BeforeGame_Enter();
    void BeforeRound_Enter();
    void DealCard_Enter();
    void SelectDoubleNil_Enter();
    void SelectDoubleNil_Update();
    void Sort_Enter();
    void Sort_Update();
    void SelectBid_Enter();
    void SelectBid_Update();
    void TurnManagerBid_Update();
    void DispWinner_Enter();
    void DispResult_Enter();

    ActionSelect _actSelect;
    // A trick's last card lies a moment before it is judged; the gathered trick goes on at once.
    Tricks::TrickStates<GameManager, States> _tricks{*this, {BeforeJudgeSeconds, 0, 0}, States::DispWinner};
};

class SpadesScene : public Engine::Scene {
  public:
    explicit SpadesScene(Engine::App& app) : Scene(app, "Spades") {}
    void Build() override;
};

}  // namespace Tavirone::Spades
