#pragma once
// The Sevens scene's controller: the title, the single-play settings and the rooms; each round from the deal
// through the sevens to the table and the turns, a card or a pass each with its judgement, to the round's
// result; records and rewards at the game's end. The table applies and checks every step; this shows it and
// keeps time. Online every device runs the whole game on the master's seating and deals and on every seat's
// moves (event 3, events.h).

#include <string>
#include <vector>

#include "core/versus/versus_online.h"
#include "games/sevens/cards_manager.h"
#include "games/sevens/dialogs.h"
#include "games/sevens/game_draw.h"
#include "games/sevens/game_info.h"
#include "games/sevens/players_manager.h"

namespace Tavirone::Sevens {

using States = VersusStates;

using Parts = VersusParts<CardsManager, PlayersManager, GameInfoComponent, GameDraw, SaveData, SingleSettingsDialog,
                          ProcessDialog, RecordDialog>;

// The rule icons of a room's row: the joker, the Ace–King wrap and its restriction when on, and the pass limit.
std::vector<std::string> RuleIcons(const Rules& rules);

class GameManager : public VersusOnlineFlow<GameManager, Parts>, public OnlineSeats {
  public:
    static constexpr float DealTime = 0.5f, DealDelayPerCard = 0.05f, SortTime = 0.5f, LayTime = 0.5f;
    static constexpr float HandCloseTime = 0.2f;

    GameManager() : VersusOnlineFlow("sevens") {}
    void Awake() override;

    // Rooms.
    int NewRoomSeatCount() const override { return _gi->rules.PlayerNum; }
    int NewRoomRoundCount() const override { return _gi->rules.RoundNum; }
    void WriteRuleProperties(Rooms::Properties& props, std::vector<std::string>& listed) const override;
    void ResetRulesToDefaults() override { _gi->rules = Rules{}; }
    bool ReadRuleProperties(const Rooms::Properties& props, const Online::RoomInfo& info, bool apply,
                            std::vector<std::string>& icons) override;

    // The seats' side of the room.
    std::optional<ActionSelect> TakeSelect(int uid) override;
    void SendSelect(int uid, const ActionSelect& action) override;

    // For the tests and the driver.
    const Table& GetTable() const { return _gi->table; }
    const PlayersManager& Seats() const { return *_pm; }
    const GameDraw& Draw() const { return *_gd; }

  protected:
    void ApplySingleSettings() override;
    bool IsGameOver() const override { return _gi->table.Info.IsGameEnd(); }
    void EndRoundProcess() override;
    void OnCardAnim() override { _cm->SetSortingOrderAll(); }

  private:
    Table& GetTable() { return _gi->table; }
    CommonPlayer& TurnPlayer() const { return _pm->Turn(); }
    void HighlightTurn();
    // A card of the hands or the table turned face up and on its way to its place.
    void Lay(CardID card, float time, bool priority);

    void BeforeGame_Enter();
    void BeforeRound_Enter();
    void BeforeRound_Update();
    void DealCard_Enter();
    void Sort_Enter();
    void Sort_Update();
    void Send7_Enter();
    void Send7_Update();
    void Select_Enter();
    void Select_Update();
    void Select_Exit();
    void Judge_Update();
    void TurnManager_Enter();
    void TurnManager_Update();
    void DispWinner_Enter();
    void DispResult_Enter();

    ActionSelect _actSelect;
    bool _roundOver = false;
};

class SevensScene : public Engine::Scene {
  public:
    explicit SevensScene(Engine::App& app) : Scene(app, "Sevens") {}
    void Build() override;
};

}  // namespace Tavirone::Sevens
