#pragma once
// Where every Napoleon card belongs on the screen, and the table's pieces: a name plate a seat with its game total,
// its bid or pass, its role once known and, laid on it, the picture cards it has taken; the game info bar with the
// round and, once play starts, the trump, the number bid and the adjutant card; the centre panel (the adjutant
// named), the reason a trick was won, the round's result and the adjutant revealed. Screen seat 0 is the human at
// the bottom, then the next seats in the playing order round the table: 1 on the left, 2 top left, 3 top right,
// 4 on the right.

#include <array>

#include "core/versus/versus_draw.h"
#include "core/widgets/palette.h"
#include "engine/json.h"
#include "games/napoleon/table.h"

namespace Tavirone::Napoleon {

class CardsManager;
class PlayersManager;
class GameInfoComponent;

// The table layout of data.json, by screen seat; the widow's three places.
struct DrawPosition {
    std::array<Engine::Vec2, SeatCount> CardBase{}, Field{}, Havings{}, PlayerWindow{};
    std::array<float, SeatCount> IntervalCard{};
    std::array<Engine::Vec2, WidowSize> Central{};
};

// A seat's plate: name, total, the bid (suit mark and number) or the pass, and the role.
class PlayerWindow : public PointsPlayerWindow {
  public:
    void SetCandidateState(const Seat& seat, const std::string& counter) const;
    void HideCandidateState() const;
    void SetPostText(const std::string& text, Engine::Color color) const;
    void ShowGameState(bool show) const { _postText.SetVisible(show); }

  protected:
    void BindTexts(Engine::ControlSet& controls, int root) override;

  private:
    Engine::TextControl _postText, _candidateSuit, _candidateNumText, _passText;
};

class GameDraw : public VersusDraw<PlayerWindow, SeatCount> {
  public:
    static constexpr float OtherHandScale = 0.3333f;
    // The taken picture cards lie in a row on the seat's plate, all twenty centred on it.
    static constexpr float PictureScale = 0.25f;
    static constexpr float PictureStep = 9, PictureOffsetY = -24;
    static constexpr float PictureOffsetX = -PictureStep * (PictureCardCount - 1) / 2;
    // The roles' words: the Napoleon's side in gold, the allied side in the felt's plain ink.
    static constexpr Engine::Color NapoleonSide = Palette::Gold, AlliedSide = Palette::OnFelt;

    void Awake() override;
    bool ReadLayout(const Engine::Json& layout);

    void BeginGame();
    void BeginRound();
    void EndRound();
    void EndGame();

    void SetCardCoord(bool firstSet);
    void FixCardCoord();
    // The layout applied again at once: the plates and every card (a developer's aid; no step of the game needs it).
    void UpdateDrawPosition();

    void SetCandidateState(int dispIndex, const Seat& seat) const;
    void HideCandidateState(int dispIndex) const;
    void HideAllCandidateStates() const;
    void ShowGameState(bool show) const;
    void SetPostText();
    void SetCenterPanel(const std::string& text, Engine::Color color);
    void HideCenterPanel();
    void SetAdcNominate();
    void SetWinReason(WinReason reason);
    void HideWinReason();
    void SetWinner(bool isNapoleonTeamWin);
    void HideWinner();
    void SetNapoleonInfo();
    void ClearNapoleonInfo();
    void SetExposedAdc(bool isDisplay);

    // What the screen shows, for the tests.
    std::string CenterText() const { return _centerPanel.IsVisible() ? _centerText.Text() : std::string(); }
    bool IsExposedAdcShown() const { return _exposedAdcDisplay.IsVisible(); }

  private:
    void Respread() override;
    void SetDrawPosition() override;
    std::string Counter() const;
    DrawPosition _layout, _dp;
    Engine::Control _centerPanel, _judgeDisplay, _resultDisplay, _exposedAdcDisplay;
    Engine::TextControl _centerText, _judgeText, _resultText, _trumpSuit, _declareNumText, _adcText;
    CardsManager* _cm = nullptr;
    PlayersManager* _pm = nullptr;
    GameInfoComponent* _gi = nullptr;
};

}  // namespace Tavirone::Napoleon
