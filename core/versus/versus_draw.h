#pragma once
// What the table of every game against the computer draws besides its cards: one name plate a seat with its name,
// colour, total and the turn highlight, the game info bar with the round, and the round-end text. Everything is
// addressed by display index, 0 being the human on this device at the bottom. A game's drawing derives from it
// and adds where its cards go and its own marks.

#include <array>
#include <functional>
#include <string>

#include "core/versus/player_window.h"
#include "engine/scene.h"

namespace Tavirone {

template <class Window, int MaxPlayers>
class VersusDraw : public Engine::Component {
  public:
    static constexpr int MaxPlayerNum = MaxPlayers;

    void Awake() override {
        auto& controls = GetScene().Controls();
        for (int d = 0; d < MaxPlayers; ++d)
            _playerWindow[d].Bind(controls, "playerWindow[" + std::to_string(d) + "]");
        _gameInfoWindow = controls.Find<Engine::Control>("gameInfoWindow");
        _roundText = controls.Find<Engine::TextControl>("roundText", _gameInfoWindow.Id());
        _roundFinishInfoText = controls.Find<Engine::TextControl>("roundFinishInfoText");
    }

    void SetPlayerName(int d, const std::string& name) const { _playerWindow[d].SetName(name); }
    void SetPlayerTextColor(int d, Engine::Color c) const { _playerWindow[d].SetNameColor(c); }
    void SetRoundPoint(int d, int point) const { _playerWindow[d].SetRoundPoint(point); }
    void SetActivePlayerWindow(int d, bool active) const { _playerWindow[d].SetActive(active); }
    void ClearPlayerWindow(int d) const {
        SetPlayerName(d, "");
        SetPlayerTextColor(d, White());
        SetRoundPoint(d, 0);
    }
    // On: this plate alone carries the highlight; off: only this plate loses it.
    void SetTurnPlayerWindow(int d, bool isTurn) const {
        if (isTurn)
            for (int i = 0; i < _playerNum; ++i)
                _playerWindow[i].SetTurn(false);
        _playerWindow[d].SetTurn(isTurn);
    }
    void ClearTurnHighlights() const {
        for (int i = 0; i < _playerNum; ++i)
            _playerWindow[i].SetTurn(false);
    }
    void DispRoundFinishInfo(const std::string& text, Engine::Color color) const {
        _roundFinishInfoText.SetText(text);
        _roundFinishInfoText.SetColor(color);
        _roundFinishInfoText.SetVisible(true);
    }
    void HideRoundFinishInfo() const { _roundFinishInfoText.SetVisible(false); }
    static Engine::Color White() { return Engine::Color::Rgb(0xFFFFFF); }

    // Every card at its target at once.
    template <class Cards>
    static void FixCards(const Cards& all) {
        for (auto* c : all)
            c->SetPosition(c->ToX, c->ToY);
    }

  protected:
    // A game's start: one plate a seat at its place, cleared and shown; the info bar shown.
    void ShowPlayerWindows(int playerNum, const std::function<Engine::Vec2(int)>& placeOf) {
        _playerNum = playerNum;
        for (int d = 0; d < playerNum; ++d) {
            _playerWindow[d].SetPosition(placeOf(d));
            ClearPlayerWindow(d);
            _playerWindow[d].SetActive(true);
        }
        _gameInfoWindow.SetVisible(true);
    }
    // A game's end: the plates, the info bar and the round-end text hidden.
    void HideTable() const {
        for (const auto& w : _playerWindow)
            w.SetActive(false);
        _gameInfoWindow.SetVisible(false);
        HideRoundFinishInfo();
    }

    int _playerNum = 4;
    std::array<Window, MaxPlayers> _playerWindow;
    Engine::Control _gameInfoWindow;
    Engine::TextControl _roundText, _roundFinishInfoText;
};

}  // namespace Tavirone
