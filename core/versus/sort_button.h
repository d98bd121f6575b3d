#pragma once
// The button that switches the human's hand between rank and suit order, in the rummy games (Gin Rummy, Seven
// Bridge): its caption names the order in use, and a card just drawn stands a little above its neighbours until
// the turn moves on.

#include <string>

#include "core/cards/card_types.h"
#include "engine/controls.h"
#include "engine/terms.h"

namespace Tavirone {

namespace Term {
inline constexpr const char* ByRank = "00062";
inline constexpr const char* BySuit = "00063";
}  // namespace Term

// How far a card with IsNowDraw stands above its place.
inline constexpr float NowDrawLift = 3;

inline std::string SortCaption(const Engine::Terms& t, SortType order) {
    return t.Text(order == SortType::Suit ? Term::BySuit : Term::ByRank);
}

class SortButton {
  public:
    void Bind(Engine::ControlSet& controls, const std::string& name = "sortButton") {
        _button = controls.Find<Engine::ButtonControl>(name);
    }
    void OnClick(std::function<void()> handler) const { _button.OnClick(std::move(handler)); }
    // The caption of the order the hand is in now.
    void ShowOrder(const Engine::Terms& t, SortType order) const { _button.SetText(SortCaption(t, order)); }
    void SetVisible(bool visible) const { _button.SetVisible(visible); }
    bool IsVisible() const { return _button.IsVisible(); }
    const Engine::ButtonControl& Button() const { return _button; }

  private:
    Engine::ButtonControl _button;
};

}  // namespace Tavirone
