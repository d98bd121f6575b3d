#pragma once
// The marks a seat shows beside its name plate in a game that plays on until one seat is left: its last pass, and
// once it has left the round its result (gone out, put out, and whatever else the game names). They are
// addressed by display index, as the plates are; the scene names them "passDisplay[d]" and "resultDisplay[d]",
// and a result mark takes its look from its "kind".

#include <array>
#include <string>

#include "engine/controls.h"
#include "engine/geometry.h"

namespace Tavirone {

template <int MaxPlayers>
class SeatMarks {
  public:
    void Bind(Engine::ControlSet& controls) {
        for (int d = 0; d < MaxPlayers; ++d) {
            const std::string i = "[" + std::to_string(d) + "]";
            _pass[d] = controls.Find<Engine::TextControl>("passDisplay" + i);
            _result[d] = controls.Find<Engine::TextControl>("resultDisplay" + i);
        }
    }
    void Place(int d, Engine::Vec2 pass, Engine::Vec2 result) const {
        _pass[d].SetPosition(pass);
        _result[d].SetPosition(result);
    }
    // A compact pass mark is as wide as its word, for one that stands beside its plate rather than on it.
    void SetPassCompact(int d, bool compact) const { _pass[d].SetProperty("compact", compact); }
    void ShowPass(int d, bool show) const { _pass[d].SetVisible(show); }
    void ShowResult(int d, const std::string& text, int kind) const {
        _result[d].SetText(text);
        _result[d].SetProperty("kind", kind);
        _result[d].SetVisible(true);
    }
    void HideResult(int d) const { _result[d].SetVisible(false); }
    void HidePasses() const {
        for (const auto& m : _pass)
            m.SetVisible(false);
    }
    void HideResults() const {
        for (const auto& m : _result)
            m.SetVisible(false);
    }
    void HideAll() const {
        HidePasses();
        HideResults();
    }
    bool IsPassShown(int d) const { return _pass[d].IsVisible(); }
    bool IsResultShown(int d) const { return _result[d].IsVisible(); }
    std::string ResultText(int d) const { return _result[d].Text(); }

  private:
    std::array<Engine::TextControl, MaxPlayers> _pass, _result;
};

}  // namespace Tavirone
