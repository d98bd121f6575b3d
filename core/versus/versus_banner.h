#pragma once
// The banner that crosses the table for a moment to name what a play did (a revolution, a skip, a call): its
// text, and the kind that the scene colours it by. The scene draws it with EventBanner.

#include <string>

#include "engine/controls.h"

namespace Tavirone {

class VersusBanner {
  public:
    // The banner is the item `name`; its text is the label `textName` inside it.
    void Bind(Engine::ControlSet& controls, const std::string& name, const std::string& textName = "bannerText") {
        _root = controls.Find<Engine::Control>(name);
        _text = controls.Find<Engine::TextControl>(textName, _root.Id());
    }
    void Show(const std::string& text, int kind) const {
        _text.SetText(text);
        _root.SetProperty("kind", kind);
        _root.SetVisible(true);
    }
    void Hide() const { _root.SetVisible(false); }
    bool IsShown() const { return _root.IsVisible(); }
    // What it says while shown, else nothing.
    std::string Text() const { return IsShown() ? _text.Text() : std::string(); }

  private:
    Engine::Control _root;
    Engine::TextControl _text;
};

}  // namespace Tavirone
