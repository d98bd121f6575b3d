#pragma once
// A seat's name plate on the table: the name, its colour, the turn highlight and where it stands. A game's plate
// adds its own texts (points, class, tricks) beside these.

#include <string>

#include "engine/controls.h"
#include "engine/geometry.h"

namespace Tavirone {

class PlayerWindowBase {
  public:
    virtual ~PlayerWindowBase() = default;
    // The plate is the item `name`; its texts are found inside it.
    void Bind(Engine::ControlSet& controls, const std::string& name) {
        _root = controls.Find<Engine::Control>(name);
        _nameText = controls.Find<Engine::TextControl>("nameText", _root.Id());
        BindTexts(controls, _root.Id());
    }
    void SetName(const std::string& name) const { _nameText.SetText(name); }
    void SetNameColor(Engine::Color color) const { _nameText.SetColor(color); }
    void SetTurn(bool isTurn) const { _root.SetProperty("isTurn", isTurn); }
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
