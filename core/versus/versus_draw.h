#pragma once
// What the table of every game against the computer draws besides its cards: one name plate a seat with its name,
// colour, total and the turn highlight, the game info bar with the round, and the round-end text. Everything is
// addressed by display index, 0 being the human on this device at the bottom. A game's drawing derives from it
// and adds where its cards go and its own marks.

#include <array>
#include <functional>
#include <string>

#include "core/versus/player_window.h"
#include "core/versus/versus_dialogs.h"
#include "engine/app.h"
#include "engine/json.h"
#include "engine/scene.h"

namespace Tavirone {

// The tables are laid out for the 640 × 1136 screen. A taller screen shows more of the table's height, and the
// table spreads into it: what lies low (the human's hand, plate and marks) goes down with the bottom edge, what
// lies high (the seat across) goes up with the top, and the band between stretches evenly. A seat moves as one,
// with its name plate, so that its hand and marks keep their places beside the plate.
struct TableSpread {
    static constexpr float DesignHalfHeight = Engine::DesignHeight / 2;
    static constexpr float Low = -150, High = 250;
    float extra = 0;  // design units the visible table has gained at each end

    static TableSpread For(float halfHeight) { return {std::max(0.0f, halfHeight - DesignHalfHeight)}; }
    float Y(float y) const {
        if (y <= Low) return y - extra;
        if (y >= High) return y + extra;
        return Low - extra + (y - Low) * (High - Low + 2 * extra) / (High - Low);
    }
    Engine::Vec2 Point(Engine::Vec2 p) const { return {p.x, Y(p.y)}; }
    // A point of the seat whose plate stands at `plateY`: it moves with the plate.
    Engine::Vec2 WithPlate(Engine::Vec2 p, float plateY) const { return {p.x, p.y + Y(plateY) - plateY}; }
};

// Reading a table layout of a game's data: a point is [x, y]; a list holds exactly N entries (one a seat, or one
// a place), each read by `read`.
inline Engine::Vec2 LayoutPoint(const Engine::Json& j) {
    return {j[0].AsFloat(), j[1].AsFloat()};
}
inline float LayoutFloat(const Engine::Json& j) {
    return j.AsFloat();
}
template <class T, size_t N, class Read>
bool ReadLayoutList(const Engine::Json& list, std::array<T, N>& into, Read read) {
    if (!list.IsArray() || list.Size() != N) return false;
    for (size_t i = 0; i < N; ++i)
        into[i] = read(list[static_cast<int>(i)]);
    return true;
}

template <class Window, int MaxPlayers>
class VersusDraw : public Engine::Component {
  public:
    static constexpr int MaxPlayerNum = MaxPlayers;

    // A window that changes height while the table is shown spreads it anew.
    void Update() override {
        const TableSpread now = CurrentSpread();
        if (now.extra == _spread.extra) return;
        _spread = now;
        if (_gameInfoWindow.IsVisible()) Respread();
    }

    void Awake() override {
        _spread = CurrentSpread();
        auto& controls = GetScene().Controls();
        for (int d = 0; d < MaxPlayers; ++d)
            _playerWindow[d].Bind(controls, "playerWindow[" + std::to_string(d) + "]");
        _gameInfoWindow = controls.Find<Engine::Control>("gameInfoWindow");
        _roundText = controls.Find<Engine::TextControl>("roundText", _gameInfoWindow.Id());
        _roundFinishInfoText = controls.Find<Engine::TextControl>("roundFinishInfoText");
    }

    void SetPlayerName(int d, const std::string& name) const { _playerWindow[d].SetNameText(name); }
    void SetPlayerTextColor(int d, Engine::Color c) const { _playerWindow[d].SetNameTextColor(c); }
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
    // The round counter of a game of a set number of rounds: "Round 2/5".
    void SetRound(int round, int max) const {
        _roundText.SetText(RoundLabel(GetApp().Texts(), round) + "/" + std::to_string(max));
    }
    static Engine::Color White() { return Engine::Color::Rgb(0xFFFFFF); }

    // Every card at its target at once.
    template <class Cards>
    static void FixCards(const Cards& all) {
        for (auto* c : all)
            c->SetPosition(c->ToX, c->ToY);
    }
    // The same with the target's scale.
    template <class Cards>
    static void PlaceCards(const Cards& cards) {
        for (auto* c : cards) {
            c->SetPosition(c->ToX, c->ToY);
            c->SetScaleX(c->ToScaleX);
            c->SetScaleY(c->ToScaleY);
        }
    }

  protected:
    // A layout by seat spread over the screen's height: each seat's hand and taken pile move with its plate, its
    // played card on its own. The layout has CardBase, Havings, PlayerWindow and Field, one point a seat.
    template <class Layout>
    void SpreadSeats(const Layout& from, Layout& to) const {
        for (size_t d = 0; d < from.PlayerWindow.size(); ++d) {
            const float plateY = from.PlayerWindow[d].y;
            to.CardBase[d] = _spread.WithPlate(from.CardBase[d], plateY);
            to.Havings[d] = _spread.WithPlate(from.Havings[d], plateY);
            to.PlayerWindow[d] = _spread.Point(from.PlayerWindow[d]);
            to.Field[d] = _spread.Point(from.Field[d]);
        }
    }
    TableSpread CurrentSpread() const { return TableSpread::For(GetApp().Touches().Fit().halfHeight); }
    // The spread has changed while the table is shown: the game puts its plates, marks and cards again.
    virtual void Respread() = 0;

    // A game's start: one plate a seat at its place (already spread), cleared and shown; the info bar shown.
    void ShowPlayerWindows(int playerNum, const std::function<Engine::Vec2(int)>& placeOf) {
        _playerNum = playerNum;
        _spread = CurrentSpread();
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
    TableSpread _spread;
    std::array<Window, MaxPlayers> _playerWindow;
    Engine::Control _gameInfoWindow;
    Engine::TextControl _roundText, _roundFinishInfoText;
};

}  // namespace Tavirone
