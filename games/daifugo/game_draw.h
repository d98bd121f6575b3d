#pragma once
// Where every Daifugo card belongs on the screen, by the layout of the game's seat count, and the table's pieces:
// one name plate, pass mark and result mark a seat, the event banner, the round panel with the revolution,
// tie-down and eleven-back lamps, and the round-end text. Everything is addressed by display index, 0 being the
// human on this device at the bottom.

#include <array>
#include <string>

#include "core/versus/seat_marks.h"
#include "core/versus/versus_banner.h"
#include "core/versus/versus_draw.h"
#include "engine/json.h"
#include "engine/scene.h"
#include "games/daifugo/referee.h"

namespace Tavirone::Daifugo {

class CardsManager;
class PlayersManager;

enum class FieldBase { Center = 0, Right = 1, Left = 2 };
enum class FieldStatusType { Kakumei = 0, TieDown = 1, ElevenBack = 2 };
// The tag on one of the human's cards in the class exchange: it goes to the other seat, or it has just come.
enum class ExchangeMark { Gives = 0, Came = 1 };

struct PlayerPosition {
    Engine::Vec2 deal, field, information, pass, result;
    float dealInterval = 0, fieldInterval = 0;
    // The widest a seat's play may lie, so that it keeps off its neighbours' places: a longer run closes up
    // its step to fit. 0 lets it run on.
    float fieldWidth = 0;
    FieldBase fieldBase = FieldBase::Center;
};

class PlayerWindow : public PointsPlayerWindow {
  public:
    void SetClass(DaifugoClass c) const { _classText.SetText(GameInfo::DaifugoClassToString(c)); }

  protected:
    void BindTexts(Engine::ControlSet& controls, int root) override {
        PointsPlayerWindow::BindTexts(controls, root);
        _classText = controls.Find<Engine::TextControl>("classText", root);
    }

  private:
    Engine::TextControl _classText;
};

class GameDraw : public VersusDraw<PlayerWindow, 6> {
  public:
    static constexpr float OtherHandScale = 0.3333f;
    static constexpr float DiscardX = 600;

    void Awake() override;
    // The layouts of 4, 5 and 6 seats from the game's data.
    bool ReadLayout(const Engine::Json& layout);

    void BeginGame();
    void BeginRound();
    void EndRound();
    void EndGame();

    void SetCardCoord(bool firstSet);
    void FixCardCoord();

    void SetClass(int d, DaifugoClass c) { _playerWindow[d].SetClass(c); }

    void SetJudgeDisplay(JudgeType judge);
    void HideJudgeDisplay() { _judgeDisplay.Hide(); }
    void SetResultDisplay(int d, ResultType result);
    void HideResultDisplay();
    void SetPassDisplay(int d, bool show) { _marks.ShowPass(d, show); }
    void HidePassDisplay();
    // Tags the human's cards among `cards` that changed hands (IsChanged), at most two, where they lie now; the
    // other tags are hidden.
    void MarkExchange(const CardList& cards, ExchangeMark kind);
    void HideExchangeMarks();
    void SetDispFieldStatus(FieldStatusType type, bool show);
    void HideAllFieldStatus();

    // What the driver and the tests read.
    std::string JudgeText() const { return _judgeDisplay.Text(); }

  private:
    void Respread() override;
    // The layout of the game's seat count, spread over the screen's height.
    void SetDrawPosition() override;
    void PlaceMarks();
    int PlayerNum() const;
    std::array<std::array<PlayerPosition, MaxPlayerNum>, 3> _layouts{};
    std::array<PlayerPosition, MaxPlayerNum> _pos{};
    SeatMarks<MaxPlayerNum> _marks;
    static constexpr int ExchangeMarkNum = 2;
    std::array<Engine::TextControl, ExchangeMarkNum> _exchangeMark;
    VersusBanner _judgeDisplay;
    Engine::TextControl _kakumeiText, _tieDownText, _elevenBackText;
    CardsManager* _cm = nullptr;
    PlayersManager* _pm = nullptr;
};

}  // namespace Tavirone::Daifugo
