#pragma once
// A seat's name plate on the table: the name, its colour, the turn highlight and where it stands. A game's plate
// adds its own texts (points, class, tricks) beside these.

#include <string>

#include "engine/controls.h"
#include "engine/geometry.h"

namespace Tavirone {

class PlayerWindowBase {
  public:
    // The turn: a gold frame over a lighter panel; otherwise a quiet grey frame over a darker one.
    static constexpr Engine::Color TurnPanel{0, 0, 0, 50.0f / 255}, PlainPanel{0, 0, 0, 100.0f / 255};
    static constexpr Engine::Color TurnBorder{1, 0.8431f, 0, 0.7f}, PlainBorder{0.86f, 0.86f, 0.86f, 0.5f};

    virtual ~PlayerWindowBase() = default;
    // The plate is the item `name`; its texts are found inside it.
    void Bind(Engine::ControlSet& controls, const std::string& name) {
        _root = controls.Find<Engine::Control>(name);
        _nameText = controls.Find<Engine::TextControl>("nameText", _root.Id());
        BindTexts(controls, _root.Id());
    }
    void SetNameText(const std::string& name) const { _nameText.SetText(name); }
    void SetNameTextColor(Engine::Color color) const { _nameText.SetColor(color); }
    void SetTurn(bool isTurn) const {
        _root.SetProperty("isTurn", isTurn);
        _root.SetProperty("panelColor", isTurn ? TurnPanel : PlainPanel);
        _root.SetProperty("borderColor", isTurn ? TurnBorder : PlainBorder);
    }
    void SetActive(bool active) const { _root.SetVisible(active); }
    void SetPosition(Engine::Vec2 at) const { _root.SetPosition(at); }
    bool IsActive() const { return _root.IsVisible(); }

  protected:
    virtual void BindTexts(Engine::ControlSet&, int) {}
    Engine::Control _root;
    Engine::TextControl _nameText;
};

// A plate that also shows the seat's game total.
class PointsPlayerWindow : public PlayerWindowBase {
  public:
    void SetRoundPoint(int point) const { _roundPointText.SetText(std::to_string(point)); }

  protected:
    void BindTexts(Engine::ControlSet& controls, int root) override {
        _roundPointText = controls.Find<Engine::TextControl>("roundPointText", root);
    }

  private:
    Engine::TextControl _roundPointText;
};

}  // namespace Tavirone
