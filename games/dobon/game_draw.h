#pragma once
// Where every Dobon card belongs on the screen, and the table's signs: a name plate a seat with its total, the
// arrows of the direction of play, the suit named after an 8, the cut-in banner, the last-card marks, the round
// counter and the round-end text. Seats are drawn by display index, 0 being the human at the bottom; the others
// run round the table in the direction of play: the left side, upper left, upper right, the right side. The
// human's plate stands at the foot of the screen between its buttons, its hand in rows at full size just above;
// a computer's hand is one row of smaller cards above its plate; the draw pile is stacked at half size beside the
// discard pile in the middle.

#include <array>

#include "core/versus/versus_banner.h"
#include "core/versus/versus_draw.h"
#include "engine/json.h"
#include "games/dobon/cut_ins.h"
#include "games/dobon/layout.h"

namespace Tavirone::Dobon {

class CardsManager;
class PlayersManager;
class GameInfoComponent;

class GameDraw : public VersusDraw<PointsPlayerWindow, MaxPlayerNum> {
  public:
    static constexpr float OtherHandScale = 0.5f;
    // The suit named after an 8 stands right of the discard pile, a little low to keep clear of the seat on the
    // right; the arrows above the piles, clear of the discard pile's top edge.
    static constexpr Engine::Vec2 SuitImageOffset{120, -10};
    static constexpr Engine::Vec2 ArrowsOffset{-5, 110};

    void Awake() override;
    bool ReadLayout(const Engine::Json& layout);

    void BeginGame(int playerNum);
    void BeginRound();
    void EndGame();

    void SetCardCoord();
    void FixCardCoord();

    void DispSuitImage(Suit suit);
    void HideSuitImage() const { _suitImage.SetVisible(false); }
    void DispCutIn(CutIn cutIn, int twoSequence);
    void HideCutIn() const { _cutIn.Hide(); }
    void DispReach(int d) const { _reachDisplay[static_cast<size_t>(d)].SetVisible(true); }
    void HideReach() const;
    void DispArrows(bool isReverse) const;
    void HideArrows() const;

  private:
    void Respread() override;
    void SetDrawPosition() override;
    void PlaceSigns();
    DrawPosition _layout, _dp;
    std::array<Engine::TextControl, MaxPlayerNum> _reachDisplay;
    Engine::TextControl _suitImage;
    Engine::Control _arrowsNormal, _arrowsReverse;
    Engine::ButtonControl _passButton, _declareButton, _dobonButton;
    VersusBanner _cutIn;
    CardsManager* _cm = nullptr;
    PlayersManager* _pm = nullptr;
    GameInfoComponent* _gi = nullptr;
};

}  // namespace Tavirone::Dobon
