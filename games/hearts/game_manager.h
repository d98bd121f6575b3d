#pragma once
// The Hearts scene's controller: the title, the single-play settings and the rooms; each round from the deal
// through the pass of three cards and the thirteen tricks to the round's result; records and rewards at the game's
// end. The table applies and checks every step; this shows it and keeps time. Online every device runs the whole
// game on the master's seating and deals and on every seat's passes and plays (events 3 and 4, events.h).

#include <string>
#include <string_view>
#include <vector>

#include "core/tricks/trick_seat_flow.h"
#include "core/tricks/trick_states.h"
#include "core/versus/versus_online.h"
#include "games/hearts/cards_manager.h"
#include "games/hearts/dialogs.h"
#include "games/hearts/game_draw.h"
#include "games/hearts/game_info.h"
#include "games/hearts/players_manager.h"

namespace Tavirone::Hearts {

using States = VersusStates;

using Parts = VersusParts<CardsManager, PlayersManager, GameInfoComponent, GameDraw, SaveData, SingleSettingsDialog,
                          ProcessDialog, RecordDialog>;

class GameManager : public Tricks::TrickSeatFlow<VersusOnlineFlow<GameManager, Parts>>, public OnlineSeats {
  public:
    static constexpr float DealTime = 0.5f, DealDelayPerCard = 0.05f, SortTime = 0.5f, PlayTime = 0.2f;
    static constexpr float GatherTime = 0.5f;
    static constexpr double PassShowSeconds = 2, JudgeSeconds = 0.33;

    GameManager() : TrickSeatFlow("hearts") {}
    void Awake() override;

    // Rooms.
    int NewRoomSeatCount() const override { return SeatCount; }
    void WriteRuleProperties(Rooms::Properties& props, std::vector<std::string>& listed) const override;
    void ResetRulesToDefaults() override;
    bool ReadRuleProperties(const Rooms::Properties& props, const Online::RoomInfo& info, bool apply,
                            std::vector<std::string>& icons) override;

    // The seats' side of the room.
    std::optional<PassMove> TakePass(int uid) override;
    std::optional<PlayMove> TakePlay(int uid) override;
    void SendPlay(int uid, CardID card) override;

    // For the tests and the driver.
    const Table& GetTable() const { return _gi->table; }
    const PlayersManager& Seats() const { return *_pm; }

    // The trick loop's operations (core/tricks/trick_states.h) beside TrickSeatFlow's.
    std::optional<CardID> TrickSelectDo(int seat);
    bool ApplyTrickPlay(int seat, CardID card);
    bool IsTrickComplete() const;
    void ShowTurn(int seat);
    int JudgeTrick();
    void GatherTrick();
    bool IsRoundOver() const;

  protected:
    void ApplySingleSettings() override;
    bool IsGameOver() const override { return _gi->table.Info.IsGameEnd(); }
    void EndRoundProcess() override { _cm->EndRound(); }
    void OnCardAnim() override { _cm->SetSortingOrderAll(); }

  private:
    Table& GetTable() { return _gi->table; }
    void MoveAllHands(float time);
    // Online: every pass decided here and not yet sent goes out in one event 3.
    void SendPasses();
    void SortMyHand();
    void PrepareAllForPlay();
    void HighlightTurn();
    // The play's effects once its card has landed: the hearts-broken picture, the queen's sound.
    Engine::Routine AfterLanding(CardData* card, PlayEffects effects);

    void BeforeGame_Enter();
    void BeforeRound_Enter();
    void BeforeRound_Update();
    void DealCard_Enter();
    void Sort_Enter();
    void Sort_Update();
    void ChangeCards_Enter();
    void ChangeCards_Update();
    void ChangeCardsAnim_Enter();
    void ChangeCardsAnim_Update();
    void TempDisp_Enter();
    void TempDisp_Update();
    void DispWinner_Enter();
    void DispResult_Enter();

    ActionSelect _actSelect;
    SimultaneousChoice _passes;
    // The trick's last card lies for a moment before it is gathered; the wait states pass at once.
    Tricks::TrickStates<GameManager, States> _tricks{*this, {0, JudgeSeconds, 0}, States::DispWinner};
};

class HeartsScene : public Engine::Scene {
  public:
    explicit HeartsScene(Engine::App& app) : Scene(app, "Hearts") {}
    void Build() override;
};

}  // namespace Tavirone::Hearts
