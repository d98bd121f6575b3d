#pragma once
// The Daifugo scene's controller: the title, the single-play settings, the rooms, and each round from the deal
// through the class exchange and the turns to the result; records and rewards at a game's end. The rules
// themselves are the referee's; this draws what it reports and keeps time. Online, every device runs the whole
// game on the master's seating and deals and on the moves of every seat (events 3 and 4, games/daifugo/online.h).

#include <memory>
#include <string_view>

#include "core/versus/versus_online.h"
#include "games/daifugo/cards_manager.h"
#include "games/daifugo/dialogs.h"
#include "games/daifugo/game_draw.h"
#include "games/daifugo/online.h"
#include "games/daifugo/players.h"

namespace Tavirone::Daifugo {

using States = VersusStates;

using Parts = VersusParts<CardsManager, PlayersManager, GameInfoComponent, GameDraw, SaveData, SingleSettingsDialog,
                          ProcessDialog, RecordDialog>;

class GameManager : public VersusOnlineFlow<GameManager, Parts>, public SeatServices {
  public:
    static constexpr float DealTime = 0.5f, DealDelayPerCard = 0.05f, PlayTime = 0.2f, PassPause = 0.2f;
    static constexpr float BannerSeconds = 1, ExchangeShowSeconds = 2;
    // Experience by rounds and coins at a game's end.
    static constexpr int WinExpPerRound = 3, WinCoins = 2, LoseExpPerRound = 1;

    GameManager() : VersusOnlineFlow("daifugo") {}
    void Awake() override;

    // Seat services.
    double Now() const override { return GetApp().Time(); }
    int GameSpeed() const override { return _saveData->GameSpeed; }
    bool IsOnlineMaster() const override { return VersusOnlineFlow::IsOnlineMaster(); }
    void RefreshLayout() override {
        _gd->SetCardCoord(false);
        _gd->FixCardCoord();
    }
    void ReleaseSelectionOf(const CardList& hand) override {
        for (CardData* c : hand)
            _cm->ReleaseSelected(*c);
    }
    void SendSelect(int uid, bool isPass, const std::vector<int>& cardUids) override;
    std::optional<ExchangeMove> TakeExchange(const CommonPlayer& seat) override;
    std::optional<PlayMove> TakePlay(const CommonPlayer& seat) override;

    // Rooms.
    int NewRoomSeatCount() const override { return _pm->PlayerNum; }
    int NewRoomRoundCount() const override { return _gi->Info.RoundNum; }
    void WriteRuleProperties(Rooms::Properties& props, std::vector<std::string>& listed) const override;
    void ResetRulesToDefaults() override;
    bool ReadRuleProperties(const Rooms::Properties& props, const Online::RoomInfo& info, bool apply,
                            std::vector<std::string>& icons) override;

    // For the tests and the driver.
    const Referee& GetReferee() const { return *_referee; }
    GameInfo& Info() { return _gi->Info; }
    const PlayersManager& Seats() const { return *_pm; }

  protected:
    void ApplySingleSettings() override;
    bool IsGameOver() const override { return _gi->Info.IsGameEnd(); }
    void EndRoundProcess() override;

  private:
    CommonPlayer& TurnPlayer() { return *_pm->Players[static_cast<size_t>(_gi->Info.TurnUid)]; }
    void MoveAllHands(float time);
    // Online: every exchange decided here and not yet sent goes out in one event 3.
    void SendExchanges();

    void BeforeGame_Enter();
    void BeforeRound_Enter();
    void BeforeRound_Update();
    void DealCard_Enter();
    void Sort_Enter();
    void Sort_Update();
    void ChangeCards_Enter();
    void ChangeCards_Update();
    void ChangeCards_Exit();
    void ChangeCardsAnim_Enter();
    void ChangeCardsAnim_Update();
    void TempDisp_Enter();
    void TempDisp_Update();
    void Select_Enter();
    void Select_Update();
    Engine::Routine Select_Exit();
    void Judge_Enter();
    void Judge_Update();
    Engine::Routine Judge_Exit();
    void TurnManager_Enter();
    void TurnManager_Update();
    void DispWinner_Enter();
    void DispResult_Enter();

    std::unique_ptr<Referee> _referee;
    SimultaneousChoice _exchange;
    ActionSelect _actSelect;
    JudgeResult _judge;
    bool _lastWasPass = false;
    bool _judgeNoWait = false;
};

class DaifugoScene : public Engine::Scene {
  public:
    explicit DaifugoScene(Engine::App& app) : Scene(app, "Daifugo") {}
    void Build() override;
};

}  // namespace Tavirone::Daifugo
