#pragma once
// Where every Spades card belongs on the screen, and the table's pieces: a name plate a seat with its bid, the
// tricks it has taken and the dealer's mark; the bar with the round and both partnerships' names, totals and bags
// as they stood when the round began; the round-end text. Screen seat 0 is the human at the bottom, 1 the next
// seat in the playing order on the left, 2 the partner across at the top, 3 on the right.

#include <array>

#include "core/versus/versus_draw.h"
#include "engine/json.h"
#include "games/spades/layout.h"

namespace Tavirone::Spades {

class CardsManager;
class PlayersManager;
class GameInfoComponent;
class ComPlayer;

class PlayerWindow : public PlayerWindowBase {
  public:
    void SetMade(int made) const { _madeText.SetText(std::to_string(made)); }
    void SetDealer(bool isDealer) const;
    void SetBid(const std::string& text) const { _bidText.SetText(text); }
    // Every text empty, the name white.
    void Reset() const;

  protected:
    void BindTexts(Engine::ControlSet& controls, int root) override;

  private:
    Engine::TextControl _madeText, _dealerText, _bidText;
};

class GameDraw : public VersusDraw<PlayerWindow, SeatCount> {
  public:
    // The computer hands and every pile of taken tricks are drawn small; the human's hand and the trick full size.
    static constexpr float OtherHandScale = 0.3333f;

    void Awake() override;
    bool ReadLayout(const Engine::Json& layout);

    void BeginGame();
    void BeginRound();
    void EndGame();

    void SetCardCoord(bool firstSet);
    void FixCardCoord();
    void UpdatePlayerWindow(const ComPlayer& player);

  private:
    void Respread() override;
    // The layout spread over the screen's height.
    void SetDrawPosition() override;
    // The bar's partnerships: names, totals and bags.
    void SetTeams();
    DrawPosition _layout, _dp;
    std::array<std::array<Engine::TextControl, 2>, TeamCount> _teamPlayerText;
    std::array<Engine::TextControl, TeamCount> _scoreText, _bagText;
    CardsManager* _cm = nullptr;
    PlayersManager* _pm = nullptr;
    GameInfoComponent* _gi = nullptr;
};

}  // namespace Tavirone::Spades
