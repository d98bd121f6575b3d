#pragma once
// Where every Casino card belongs on the screen, and the table's windows: a plate a seat with its name, its
// matches won and match total, and the score table of the running round; the info bar with the match, the round
// and the matches needed; the round-end text. Display index 0 is the human at the bottom, 1 the computer at the
// top; the table's places lie in one row between the two plates.

#include <array>

#include "core/versus/match_table.h"
#include "core/versus/player_window.h"
#include "core/versus/versus_draw.h"
#include "engine/json.h"
#include "engine/terms.h"
#include "games/casino/layout.h"

namespace Tavirone::Casino {

class CardsManager;
class PlayersManager;
class GameInfoComponent;

// A seat's plate: the name, "1 wins/" and the match total on the top line, then the round's score table.
class PlayerWindow : public PlayerWindowBase {
  public:
    // A casino card not taken yet: dimmer than white, and still 5 : 1 against the plate.
    static constexpr Engine::Color Grey{0.66f, 0.66f, 0.66f, 1};

    const Engine::Terms* terms = nullptr;

    void SetWinNum(int winNum) const;
    void SetRoundPoint(int point) const { _texts[RoundPoint].SetText(std::to_string(point)); }
    void SetScoreInfo(const ScoreInfo& si) const;

  protected:
    void BindTexts(Engine::ControlSet& controls, int root) override;

  private:
    enum Text {
        WinNum,
        RoundPoint,
        CardNum,
        CardPoint,
        SpadeNum,
        SpadePoint,
        BigCasino,
        BigCasinoPoint,
        LittleCasino,
        LittleCasinoPoint,
        AceNum,
        AcePoint,
        SweepNum,
        SweepPoint,
        Score,
        TextCount
    };
    std::string Count(int n, const char* unit) const;
    std::string Points(int n) const;
    std::array<Engine::TextControl, TextCount> _texts;
};

class GameDraw : public VersusDraw<PlayerWindow, SeatCount> {
  public:
    void Awake() override;
    bool ReadLayout(const Engine::Json& layout);

    void BeginGame();
    // The plates lose the turn; the info bar shows the match, the round and the matches needed.
    void BeginRound();
    void EndGame();

    // Every card's target place and scale; the table row by the highest place used as of the last discard.
    void SetCardCoord();
    void SetWinNumText(int d, int winNum) const { _playerWindow[d].SetWinNum(winNum); }
    void SetScoreInfo(int d, const ScoreInfo& si) const { _playerWindow[d].SetScoreInfo(si); }

  private:
    void Respread() override;
    void SetDrawPosition() override;
    DrawPosition _layout, _dp;
    MatchInfoTexts _matchInfo;
    CardsManager* _cm = nullptr;
    PlayersManager* _pm = nullptr;
    GameInfoComponent* _gi = nullptr;
};

}  // namespace Tavirone::Casino
