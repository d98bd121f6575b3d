#pragma once
// The Seven Bridge scene's controller: the title, the single-play settings and the rooms; each round from the
// deal through the turns (a draw, melds, lay-offs and re-sorts, a discard), the claim question after each discard
// and the one reshuffle of the discard pile, to the hands shown, the round scored and the score table; the ends
// of matches and of the game with their records and rewards. The table applies and checks every step; this shows
// it and keeps time. Online every device runs the whole game on the master's seating and deals (the reshuffle is
// one more deal) and on every seat's moves (events 3 and 4, events.h).

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/versus/versus_online.h"
#include "games/sevenbridge/cards_manager.h"
#include "games/sevenbridge/dialogs.h"
#include "games/sevenbridge/game_draw.h"
#include "games/sevenbridge/game_info.h"
#include "games/sevenbridge/players_manager.h"

namespace Tavirone::SevenBridge {

using States = VersusStates;

using Parts = VersusParts<CardsManager, PlayersManager, GameInfoComponent, GameDraw, SaveData, SingleSettingsDialog,
                          ProcessDialog, RecordDialog>;

// The rule icons of a room's row, one a rule that is on.
std::vector<std::string> RuleIcons(const Rules& rules);

class GameManager : public VersusOnlineFlow<GameManager, Parts>, public OnlineSeats {
  public:
    static constexpr float DealTime = 0.5f, DealDelayPerCard = 0.05f, MoveTime = 0.5f;
    static constexpr float OpenWaitSeconds = 0.3f;

    GameManager() : VersusOnlineFlow("sevenbridge") {}
    void Awake() override;

    // Rooms.
    int NewRoomSeatCount() const override { return _gi->rules.PlayerNum; }
    int NewRoomRoundCount() const override { return -1; }
    void WriteRuleProperties(Rooms::Properties& props, std::vector<std::string>& listed) const override;
    void ResetRulesToDefaults() override { _gi->rules = SaveData::DefaultRules(); }
    bool ReadRuleProperties(const Rooms::Properties& props, const Online::RoomInfo& info, bool apply,
                            std::vector<std::string>& icons) override;

    // The seats' side of the room.
    std::optional<ActionSelect> TakeSelect(int uid) override;
    std::optional<ActionPongChow> TakePongChow(int uid) override;
    void SendSelect(int uid, const ActionSelect& action) override;
    void SendPongChow(int uid, const ActionPongChow& action) override;

    // For the tests and the driver.
    const Table& GetTable() const { return _gi->table; }
    const PlayersManager& Seats() const { return *_pm; }
    const GameDraw& Draw() const { return *_gd; }
    const CardsManager& Cards() const { return *_cm; }

  protected:
    void ApplySingleSettings() override;
    bool IsGameOver() const override { return _gi->table.Score.IsGameOver(); }
    States AfterDealState() const override { return States::FirstSort; }
    States RoundEndState() const override { return States::Judge; }
    void OnCardAnim() override { _cm->SetSortingOrderAll(); }

  private:
    Table& Board() { return _gi->table; }
    CommonPlayer& TurnPlayer() const { return _pm->Turn(); }
    void HighlightTurn();
    void AnimateHands(float time);
    void AnimateMelds(float time);
    // Cards that leave a hand for the table, face up; every mind sees them.
    void Reveal(const Hand& cards);
    bool CardsMoving() const;

    void BeforeGame_Enter();
    void BeforeRound_Enter();
    void BeforeRound_Update();
    void DealCard_Enter();
    void FirstSort_Enter();
    void FirstSort_Update();
    void Sort_Enter();
    void Sort_Update();
    void DrawCard_Enter();
    void DrawCard_Update();
    void Select_Enter();
    void Select_Update();
    void Select_Exit();
    void IsGoal_Update();
    void IsGoal2_Update();
    void WaitPongChow_Enter();
    void WaitPongChow_Update();
    void WaitPongChow_Exit();
    void PongChow_Enter();
    void PongChow_Update();
    void PongChow2_Enter();
    void PongChow2_Update();
    void TurnManager_Enter();
    void TurnManager_Update();
    void Open_Enter();
    void Open_Update();
    void Judge_Enter();
    void DispResult_Enter();
    void BeforeNextRound_Enter();

    ActionSelect _actSelect;
    std::array<ActionPongChow, MaxPlayerNum> _actPongChow{};
    SelectReport _lastSelect;
    ClaimReport _lastClaim;
    std::vector<int> _askedSeats;         // the seats the claim question went to
    CardID _claimedCard = CardID::Joker;  // the discard they were asked about
    int _firstDealer = 0;
};

class SevenBridgeScene : public Engine::Scene {
  public:
    explicit SevenBridgeScene(Engine::App& app) : Scene(app, "SevenBridge") {}
    void Build() override;
};

}  // namespace Tavirone::SevenBridge
