#pragma once
// Where every Sevens card belongs on the screen, and the table's pieces: the four rows of the table out from the
// sevens; one name plate a seat with its game total and its passes of the round; a seat's pass mark and its
// result mark (gone out, put out); the round and the pass limit; the round-end text. Screen seat 0 is the human
// at the bottom, the others follow in seat order along the top.

#include <array>

#include "core/versus/seat_marks.h"
#include "core/versus/versus_draw.h"
#include "engine/json.h"
#include "games/sevens/rules.h"

namespace Tavirone::Sevens {

class CardsManager;
class PlayersManager;
class GameInfoComponent;

// The table layout of data.json, by screen seat; the rows of the table by rank (x) and by suit (y, downwards).
struct DrawPosition {
    Engine::Vec2 FieldBase{}, IntervalField{};
    std::array<Engine::Vec2, MaxPlayerNum> CardBase{}, JudgePanel{}, PlayerWindow{};
    std::array<float, MaxPlayerNum> IntervalCard{};
};

// A plate with the seat's total and its passes of the round.
class PlayerWindow : public PointsPlayerWindow {
  public:
    void SetPassNum(const std::string& text) const { _passNumText.SetText(text); }

  protected:
    void BindTexts(Engine::ControlSet& controls, int root) override {
        PointsPlayerWindow::BindTexts(controls, root);
        _passNumText = controls.Find<Engine::TextControl>("passNumText", root);
    }

  private:
    Engine::TextControl _passNumText;
};

class GameDraw : public VersusDraw<PlayerWindow, MaxPlayerNum> {
  public:
    enum class JudgeType { None = -1, Pass = 0, Goal = 1, Foul = 2 };

    static constexpr float OtherHandScale = 0.25f;
    static constexpr float FieldScale = 0.25f;  // of the card's full size, whatever the hand's scale
    static constexpr int JokerRow = 2;          // the joker's own place: the third row, in the seventh column

    void Awake() override;
    bool ReadLayout(const Engine::Json& layout);

    void BeginGame();
    void BeginRound();
    void EndRound();
    void EndGame();

    void SetCardCoord(bool firstSet);
    void FixCardCoord();

    void SetPassNum(int d, int passNum) const;
    void SetJudgePanel(int d, JudgeType judge) const;
    void HideAllJudgePanel() const { _marks.HideAll(); }
    const SeatMarks<MaxPlayerNum>& Marks() const { return _marks; }

    // The table's cell of a card of the rows, on the screen.
    Engine::Vec2 FieldCell(int row, int column) const;

  private:
    // The info bar's pass limit and every plate's passes at none, from the game's start on.
    void ShowPassLimit() const;
    void Respread() override;
    // The layout spread over the screen's height: the human's seat goes down with the bottom edge, the others up
    // with the top, and the rows of the table spread between them.
    void SetDrawPosition() override;
    DrawPosition _layout, _dp;
    SeatMarks<MaxPlayerNum> _marks;
    Engine::TextControl _passLimitText;
    CardsManager* _cm = nullptr;
    PlayersManager* _pm = nullptr;
    GameInfoComponent* _gi = nullptr;
};

}  // namespace Tavirone::Sevens
