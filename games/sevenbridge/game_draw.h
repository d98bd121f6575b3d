#pragma once
// Where every Seven Bridge card belongs on the screen, and the table's pieces: the hands, the pool and the
// discard pile, the melds on the table in two rows that close up to fit the meld area, one name plate a seat with
// its match total and its matches won, the claim mark that fades out beside a claimer's hand, the points each
// loser pays, the info bar with the match, the round and the matches needed, and the round-end text. Screen seat
// 0 is the human at the bottom; the others sit along the top in seat order.

#include <array>

#include "core/versus/versus_draw.h"
#include "engine/json.h"
#include "games/sevenbridge/rules.h"

namespace Tavirone::SevenBridge {

class CardsManager;
class PlayersManager;
class GameInfoComponent;

// The table layout of data.json, by screen seat.
struct DrawPosition {
    std::array<Engine::Vec2, MaxPlayerNum> CardBase{}, PlayerWindow{};
    std::array<float, MaxPlayerNum> IntervalCard{};
    Engine::Vec2 Pool{}, Discard{};
    Engine::Vec2 MeldCorner{};  // the meld area's top left
    float MeldWidth = 0, MeldHeight = 0;
};

// A plate with the seat's match total and its matches won.
class PlayerWindow : public PointsPlayerWindow {
  public:
    void SetWinNum(const std::string& text) const { _winNumText.SetText(text); }

  protected:
    void BindTexts(Engine::ControlSet& controls, int root) override {
        PointsPlayerWindow::BindTexts(controls, root);
        _winNumText = controls.Find<Engine::TextControl>("winNumText", root);
    }

  private:
    Engine::TextControl _winNumText;
};

class GameDraw : public VersusDraw<PlayerWindow, MaxPlayerNum> {
  public:
    static constexpr float OtherHandScale = 0.3333f;
    static constexpr float OwnStep = 90, OwnStepLong = 78;  // the human's step up to seven cards, and above
    static constexpr float MeldRowGap = 124, MeldInset = 4, MeldGapStart = 20, MeldStepStart = 20;
    static constexpr float ClaimFadeSeconds = 1;
    static inline const Engine::Color PointColor{1, 0.84f, 0, 1};

    void Awake() override;
    bool ReadLayout(const Engine::Json& layout);

    void BeginGame();
    void BeginRound();
    void EndGame();

    // Every card's target: the hands, the pool, the discard pile and the melds.
    void SetCardCoord();
    void CalculateMeldSpace();
    void FixCardCoord();

    Engine::Vec2 PoolPlace() const { return _dp.Pool; }
    // Where the next card of a screen seat's hand lies, for a claimed card on its way.
    Engine::Vec2 HandSlot(int d, int index) const;
    void SetWinNumText(int d, int winNum) const;
    void SetDispPong(int d) { ShowClaim(d, true); }
    void SetDispChow(int d) { ShowClaim(d, false); }
    void HidePongChow();
    void SetDispPoint(int d, int point) const;
    void HidePoint() const;
    // The touch places of the human's turn: the discard pile and the free meld area.
    Engine::Bounds DiscardBounds() const;
    Engine::Bounds MeldAreaBounds() const;
    bool IsShown() const { return _shown; }

    // For the tests: the top left corner and the card step of each meld, as last laid out.
    const std::array<Engine::Vec2, MeldMax>& MeldSpace() const { return _meldSpace; }
    const std::array<float, MeldMax>& MeldSteps() const { return _intervalMeldCard; }
    bool IsClaimShown(int d) const { return _claim[static_cast<size_t>(d)].IsVisible(); }
    std::string ClaimText(int d) const { return _claim[static_cast<size_t>(d)].Text(); }
    bool IsPointShown(int d) const { return _point[static_cast<size_t>(d)].IsVisible(); }

  private:
    // The info bar's match and what wins it, from the game's start on.
    void ShowMatch() const;
    void Respread() override;
    void SetDrawPosition() override;
    void PlaceMarks() const;
    void ShowClaim(int d, bool pong);
    // Where a screen seat's marks stand: over the middle of its hand.
    Engine::Vec2 MarkPlace(int d) const;

    DrawPosition _layout, _dp;
    std::array<Engine::Vec2, MeldMax> _meldSpace{};
    std::array<float, MeldMax> _intervalMeldCard{};
    std::array<Engine::TextControl, MaxPlayerNum> _claim, _point;
    std::array<uint64_t, MaxPlayerNum> _claimFade{};
    Engine::Control _meldArea, _discardCell;
    Engine::TextControl _matchText, _winConditionText;
    bool _shown = false;
    CardsManager* _cm = nullptr;
    PlayersManager* _pm = nullptr;
    GameInfoComponent* _gi = nullptr;
};

}  // namespace Tavirone::SevenBridge
