#pragma once
// Where every Gin Rummy card belongs on the screen, and the table's pieces: a plate a seat with its matches won
// and its match total, the bar with the match, the round and the matches needed, each seat's pass or knock mark
// and its dead-wood panel (the gin mark in place of the number for a knocker with none), the human's buttons
// beside its plate, and the round's closing words. Seats are drawn by display index, 0 the human at the bottom.

#include <array>

#include "core/versus/match_table.h"
#include "core/versus/versus_draw.h"
#include "engine/json.h"
#include "games/ginrummy/layout.h"

namespace Tavirone::GinRummy {

class CardsManager;
class PlayersManager;
class GameInfoComponent;

class GameDraw : public VersusDraw<MatchPlayerWindow, SeatCount> {
  public:
    // The human's buttons stand left (sort) and right (pass, knock) of its plate.
    static constexpr float ButtonsBesidePlate = 216;
    static constexpr float RightEdge = Engine::DesignWidth / 2 - 4;

    void Awake() override;
    bool ReadLayout(const Engine::Json& layout);

    void BeginGame();
    void BeginRound();
    void EndGame();

    // Every card's target: hands, melds, stock and pile. Nothing moves until the flow says so.
    void SetCardCoord();
    void FixCardCoord();

    void SetWinNumText(int d, int winNum) const { _playerWindow[d].SetWinNum(GetApp().Texts(), winNum); }
    // A seat's dead wood, by seat: the number, or the gin mark when the seat is the knocker with none.
    void SetDispDeadWoodPoint(int uid, bool isDisp) const;
    void HideAllDeadWoodPoint() const;
    void SetDispPassKnock(int uid, bool isDisp, bool isPass) const;
    void HideAllPassKnock() const;

    // For the tests.
    bool IsPassKnockShown(int d) const { return _passKnock[static_cast<size_t>(d)].IsVisible(); }
    std::string PassKnockText(int d) const { return _passKnock[static_cast<size_t>(d)].Text(); }
    bool IsDeadWoodShown(int d) const { return _deadWood[static_cast<size_t>(d)].IsVisible(); }
    std::string DeadWoodText(int d) const { return _deadWoodText[static_cast<size_t>(d)].Text(); }
    bool IsGinShown(int d) const;
    const DrawPosition& Layout() const { return _dp; }

  private:
    void Respread() override;
    void SetDrawPosition() override;
    void PlaceSigns();
    int DispOf(int uid) const;
    DrawPosition _layout, _dp;
    std::array<Engine::TextControl, SeatCount> _passKnock;
    std::array<Engine::Control, SeatCount> _deadWood;
    std::array<Engine::TextControl, SeatCount> _deadWoodText;
    MatchInfoTexts _matchInfo;
    CardsManager* _cm = nullptr;
    PlayersManager* _pm = nullptr;
    GameInfoComponent* _gi = nullptr;
};

}  // namespace Tavirone::GinRummy
