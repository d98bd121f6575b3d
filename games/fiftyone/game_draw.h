#pragma once
// Where every Fifty-one card belongs on the screen, and the table's signs: a name plate a seat with its total, a
// speech balloon a seat for its pass, stop or call, a score label a seat for the judging, the local player's own
// hand score, the round counter and the round-end text. Seats are drawn by display index, 0 being the human at
// the bottom; the others sit at the places of the layout, the first two alone at three seats.

#include <array>

#include "core/versus/versus_draw.h"
#include "core/widgets/palette.h"
#include "engine/json.h"
#include "games/fiftyone/layout.h"

namespace Tavirone::Fiftyone {

class CardsManager;
class PlayersManager;
class GameInfoComponent;
class CommonPlayer;

class GameDraw : public VersusDraw<PointsPlayerWindow, MaxPlayerNum> {
  public:
    enum class Fukidashi { Pass = 0, Stop = 1, Call = 2 };
    // A total in plain ink, a round's gain in the winner's gold, a loss in the red that reads on the dark chip.
    static constexpr Engine::Color ScoreColour = Palette::OnFelt, LossColour = Palette::RedOnDark,
                                   GainColour = Palette::Gold;
    // The own hand score stands right of the human's plate.
    static constexpr float MyScoreBesidePlate = 198;

    void Awake() override;
    bool ReadLayout(const Engine::Json& layout);
    const DrawPosition& Layout() const { return _dp; }

    void BeginGame(int playerNum);
    void BeginRound();
    void EndRound();
    void EndGame();

    void SetCardCoord();
    void FixCardCoord();

    void SetFukidashi(int d, Fukidashi kind) const;
    void SetFukidashiPass(int d) const { SetFukidashi(d, Fukidashi::Pass); }
    void SetFukidashiStop(int d) const { SetFukidashi(d, Fukidashi::Stop); }
    void SetFukidashiCall(int d) const { SetFukidashi(d, Fukidashi::Call); }
    void HideFukidashi() const;
    // Each seat's hand score (true) or its points of the round (false) on its label.
    void DispScore(bool isScore) const;
    void HideScore() const;
    // The local player's hand score while it is of one suit, else 0.
    void SetScoreText(const CommonPlayer& player) const;

  private:
    void Respread() override;
    void SetDrawPosition() override;
    void PlaceMarks();
    DrawPosition _layout, _dp;
    std::array<Engine::Control, MaxPlayerNum> _fukidashi;
    std::array<Engine::TextControl, MaxPlayerNum> _scoreText;
    Engine::Control _myScoreWindow;
    Engine::TextControl _myScoreText;
    CardsManager* _cm = nullptr;
    PlayersManager* _pm = nullptr;
    GameInfoComponent* _gi = nullptr;
};

// What a score label shows for a round's points: "+10" in green, "-51" in red, "0" in white.
struct PointLabel {
    std::string text;
    Engine::Color colour;
};
PointLabel PointLabelFor(int points);

}  // namespace Tavirone::Fiftyone
