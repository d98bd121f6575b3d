#pragma once
// What the table of every game against the computer draws besides its cards: one name plate a seat with its name,
// colour, total and the turn highlight, the game info bar with the round, and the round-end text. Everything is
// addressed by display index, 0 being the human on this device at the bottom. A game's drawing derives from it
// and adds where its cards go and its own marks.

#include <array>
#include <functional>
#include <iterator>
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
    // A trick table's layout, one point a seat in each of CardBase, Havings, PlayerWindow and Field: a seat's hand
    // and pile move with its plate, the plates and the trick's cards spread with the table.
    template <class Layout>
    Layout TrickSeats(const Layout& layout) const {
        Layout out = layout;
        for (size_t d = 0; d < std::size(layout.PlayerWindow); ++d) {
            const float plateY = layout.PlayerWindow[d].y;
            out.CardBase[d] = WithPlate(layout.CardBase[d], plateY);
            out.Havings[d] = WithPlate(layout.Havings[d], plateY);
            out.PlayerWindow[d] = Point(layout.PlayerWindow[d]);
            out.Field[d] = Point(layout.Field[d]);
        }
        return out;
    }
};

// A point of a table layout: [x, y].
inline Engine::Vec2 LayoutPoint(const Engine::Json& j) {
    return {j[0].AsFloat(), j[1].AsFloat()};
}
// A table layout's list of one value a screen seat: exactly N entries, each read by `read`.
template <class T, size_t N, class Read>
bool ReadLayoutSeats(const Engine::Json& list, std::array<T, N>& into, Read read) {
    if (!list.IsArray() || list.Size() != N) return false;
    for (size_t d = 0; d < N; ++d)
        into[d] = read(list[static_cast<int>(d)]);
    return true;
}

// A trick table's layout of one entry a screen seat: the CardBase, Field, Havings and PlayerWindow points and the
// IntervalCard steps.
template <class Layout>
bool ReadTrickLayout(const Engine::Json& layout, Layout& into) {
    return ReadLayoutSeats(layout["CardBase"], into.CardBase, LayoutPoint) &&
           ReadLayoutSeats(layout["Field"], into.Field, LayoutPoint) &&
           ReadLayoutSeats(layout["Havings"], into.Havings, LayoutPoint) &&
           ReadLayoutSeats(layout["PlayerWindow"], into.PlayerWindow, LayoutPoint) &&
           ReadLayoutSeats(layout["IntervalCard"], into.IntervalCard,
                           [](const Engine::Json& j) { return j.AsFloat(); });
}

// The human's hand in rows of seven, each row `RowStep` below the one before: where the card at hand position `j`
// lies, from the place of the first card and the step between cards of a row.
struct HandGrid {
    static constexpr int RowLength = 7;
    static constexpr float RowStep = 126;
    static Engine::Vec2 Place(Engine::Vec2 first, float interval, int j) {
        return {first.x + interval * static_cast<float>(j % RowLength),
                first.y - RowStep * static_cast<float>(j / RowLength)};
    }
};

// Where the card at hand position `j` of screen seat `d` lies on a trick table: the human's hand (seat 0) in rows
// of seven, every other seat's in one row from its CardBase, IntervalCard apart.
template <class Layout>
Engine::Vec2 TrickHandPlace(const Layout& dp, int d, int j) {
    if (d == 0) return HandGrid::Place(dp.CardBase[0], dp.IntervalCard[0], j);
    const auto seat = static_cast<size_t>(d);
    return {dp.CardBase[seat].x + dp.IntervalCard[seat] * static_cast<float>(j), dp.CardBase[seat].y};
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
    // The plate emptied: no name, white, and a total of 0 where the plate shows one.
    void ClearPlayerWindow(int d) const {
        SetPlayerName(d, "");
        SetPlayerTextColor(d, White());
        if constexpr (requires(const Window& w) { w.SetRoundPoint(0); }) SetRoundPoint(d, 0);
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
    void SetRound(int round, int max) const { _roundText.SetText(RoundHeader(round, max)); }
    static Engine::Color White() { return Engine::Color::Rgb(0xFFFFFF); }
    // Every seat of `pm` named on its plate with its game total from the table's `seats`; 0 for a seat the table
    // does not hold yet.
    template <class Players, class Seats>
    void ShowNamesAndTotals(const Players& pm, const Seats& seats) const {
        for (const auto& p : pm.Players) {
            const auto uid = static_cast<size_t>(p->Uid);
            SetPlayerName(p->DispIndex, p->Name);
            SetRoundPoint(p->DispIndex, uid < seats.size() ? seats[uid].RoundPoint : 0);
        }
    }

    // The spread has moved the human's hand by `by`: its cards follow as one, so that the gaps the cards already
    // played have left stay where they are.
    template <class Players, class Cards>
    static void MoveOwnHand(const Players& pm, const Cards& cm, float by) {
        for (const auto& p : pm.Players)
            if (p->DispIndex == 0)
                for (auto* c : cm.HandOf(p->Uid))
                    c->ToY += by;
    }
    // Every card at its target at once; with `scale`, at its target scale too.
    template <class Cards>
    static void FixCards(const Cards& all, bool scale = false) {
        for (auto* c : all) {
            c->SetPosition(c->ToX, c->ToY);
            if (!scale) continue;
            c->SetScaleX(c->ToScaleX);
            c->SetScaleY(c->ToScaleY);
        }
    }

  protected:
    TableSpread CurrentSpread() const { return TableSpread::For(GetApp().Touches().Fit().halfHeight); }
    // The spread has changed while the table is shown: the game puts its plates, marks and cards again.
    virtual void Respread() = 0;

    // The game's places for the table as it is spread now (`_spread`), from its layout.
    virtual void SetDrawPosition() = 0;

    // "Round 2", or "Round 2/5" in a game of `max` rounds.
    std::string RoundHeader(int round, int max = 0) const {
        const std::string label = RoundLabel(GetApp().Texts(), round);
        return max > 0 ? label + "/" + std::to_string(max) : label;
    }
    // A game's start: the table spread for the window as it is, the game's places laid out for it, and one plate a
    // seat cleared and shown at its place; the info bar shown with the first round of a game of `roundNum` rounds
    // (0: of no set number), so that nothing of the last game's header shows over the new one while it deals.
    void SpreadAndShowPlates(int playerNum, const std::function<Engine::Vec2(int)>& placeOf, int roundNum = 0) {
        _spread = CurrentSpread();
        _playerNum = playerNum;  // before the places, which may depend on who sits at the table
        SetDrawPosition();
        for (int d = 0; d < playerNum; ++d) {
            _playerWindow[d].SetPosition(placeOf(d));
            ClearPlayerWindow(d);
            _playerWindow[d].SetActive(true);
        }
        _roundText.SetText(RoundHeader(1, roundNum));
        _gameInfoWindow.SetVisible(true);
    }
    // The plates at their places again, the spread having changed.
    void PlacePlates(const std::function<Engine::Vec2(int)>& placeOf) const {
        for (int d = 0; d < _playerNum; ++d)
            _playerWindow[d].SetPosition(placeOf(d));
    }
    // The spread has changed under a table whose human hand keeps its gaps: the plates to `placeOf`, and the
    // human's cards by `by`, as much as the hand's first place moved; the game then lays out the rest.
    template <class Cards>
    void MovePlatesAndOwnHand(const std::function<Engine::Vec2(int)>& placeOf, const Cards& own, float by) const {
        PlacePlates(placeOf);
        for (auto* c : own)
            c->ToY += by;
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
