#pragma once
// The Napoleon scene's controller: the title, the single-play settings and the rooms; each round from the deal
// through the bidding (and, when nobody bids, a new deal or a forced declaration), the nomination, the Napoleon's
// exchange with the widow and the ten tricks to the round's result; records and rewards at the game's end. The
// table applies and checks every step; this shows it and keeps time. Online every device runs the whole game on
// the master's seating and deals and on every seat's bids, exchange and plays (events 3 to 5, events.h).

#include <memory>
#include <string>
#include <vector>

#include "core/tricks/trick_seat_flow.h"
#include "core/tricks/trick_states.h"
#include "core/versus/versus_online.h"
#include "games/napoleon/cards_manager.h"
#include "games/napoleon/dialogs.h"
#include "games/napoleon/game_draw.h"
#include "games/napoleon/game_info.h"
#include "games/napoleon/players_manager.h"

namespace Tavirone::Napoleon {

using States = VersusStates;

using Parts = VersusParts<CardsManager, PlayersManager, GameInfoComponent, GameDraw, SaveData, SingleSettingsDialog,
                          ProcessDialog, RecordDialog>;

class GameManager : public Tricks::TrickSeatFlow<VersusOnlineFlow<GameManager, Parts>>, public OnlineSeats {
  public:
    static constexpr float DealTime = 0.5f, DealDelayPerCard = 0.05f, WidowDealDelay = 0.5f, SortTime = 0.5f;
    static constexpr float PlayTime = 0.2f, GatherTime = 0.5f, WidowTime = 0.5f;
    static constexpr float NominatedSeconds = 2, ForcedFoundSeconds = 1, ReDealSeconds = 1.5f;
    static constexpr double NoCandidateSeconds = 1.5, SearchSeconds = 1, DispADCSeconds = 2, BeforeGameSeconds = 1;
    static constexpr double JudgeSeconds = 1, WinReasonDelay = 0.5, ExposedAdcSeconds = 2;
    static constexpr int DealAgainMessage = 2317, CardDecidesMessage = 2318;

    GameManager() : TrickSeatFlow("napoleon") {}
    void Awake() override;

    // Rooms.
    int NewRoomSeatCount() const override { return SeatCount; }
    int NewRoomRoundCount() const override { return _gi->table.GameRules.RoundNum; }
    void WriteRuleProperties(Rooms::Properties& props, std::vector<std::string>& listed) const override;
    void ResetRulesToDefaults() override;
    bool ReadRuleProperties(const Rooms::Properties& props, const Online::RoomInfo& info, bool apply,
                            std::vector<std::string>& icons) override;

    // The seats' side of the room.
    std::optional<CandidateMove> TakeCandidate(int uid) override;
    std::optional<ChangeMove> TakeChange(int uid) override;
    std::optional<PlayMove> TakePlay(int uid) override;
    void SendCandidate(int uid, const CandidateMove& move) override;
    void SendChange(const Hand& cards) override;
    void SendPlay(int uid, CardID card) override;

    // For the tests and the driver.
    const Table& GetTable() const { return _gi->table; }
    const PlayersManager& Seats() const { return *_pm; }

    // The trick loop's operations (core/tricks/trick_states.h) beside TrickSeatFlow's: the turn is the table's
    // own, and a selection begins with the reason for the last trick hidden.
    int TrickTurnSeat();
    void TrickSelectBegin(int seat);
    std::optional<CardID> TrickSelectDo(int seat);
    bool ApplyTrickPlay(int seat, CardID card);
    bool IsTrickComplete() const;
    void ShowTurn(int seat);
    int JudgeTrick();
    void GatherTrick();
    bool IsRoundOver() const;

  protected:
    void ApplySingleSettings() override;
    bool IsGameOver() const override { return _gi->table.IsGameEnd(); }
    void EndGameProcess() override;
    void EndRoundProcess() override { _gd->EndRound(); }
    void OnCardAnim() override { _cm->SetSortingOrderAll(); }

  private:
    Table& GetTable() { return _gi->table; }
    void HighlightTurn();
    void MoveAllHands(float time);
    // The answer of a bidding turn to the table, the plate and the record; false when the table refuses it.
    bool ApplyCandidate(int seat, const ActionCandidate& answer);
    void ShowNameMessage(int seat, const char* term);
    Engine::Routine DispWinReason();
    Engine::Routine DisplayAdcExposed();

    void BeforeGame_Enter();
    void BeforeRound_Enter();
    void BeforeRound_Update();
    void DealCard_Enter();
    void Sort_Enter();
    void Sort_Update();
    void Candidate_Enter();
    void Candidate_Update();
    void Candidate_Exit();
    void CandidateJudge_Update();
    void NoCandidate_Enter();
    void NoCandidate_Update();
    void Search_Enter();
    void Search_Update();
    void ForceCandidate_Enter();
    void ForceCandidate_Update();
    void ForceCandidate_Exit();
    void ReDeal_Update();
    void DispADC_Enter();
    void DispADC_Update();
    void ChangeCards_Enter();
    void ChangeCards_Update();
    void ChangeCards_Exit();
    void BeforeGamePhase_Enter();
    void BeforeGamePhase_Update();
    void DispWinner_Enter();
    void DispWinner_Exit();
    void DispResult_Enter();

    std::unique_ptr<AIGame> _memory;  // what every computer seat remembers of the round
    ActionCandidate _actCandidate;
    ActionChange _actChange;
    ActionSelect _actSelect;
    int _candidateSeat = -1;
    // The seat that must declare when nobody did; -1 when none (or the game is over).
    int _forceCandidatePlayer = -1;
    bool _widowTaken = false;
    Tricks::TrickStates<GameManager, States> _tricks{*this, {0, JudgeSeconds, 0}, States::DispWinner};
};

class NapoleonScene : public Engine::Scene {
  public:
    explicit NapoleonScene(Engine::App& app) : Scene(app, "Napoleon") {}
    void Build() override;
};

}  // namespace Tavirone::Napoleon
