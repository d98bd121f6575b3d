#pragma once
// Small label widgets of the table: the floating panel that games show round results on, and the three parts of
// a player's dead-wood display, which the game's drawing shows and fills.

#include <string>

#include "engine/controls.h"
#include "engine/geometry.h"
#include "engine/scene.h"

namespace Tavirone {

class TextPanel : public Engine::Component {
  public:
    // `name` is the panel; its text is the control "<name>Text".
    explicit TextPanel(std::string name) : _name(std::move(name)) {}
    void Awake() override;

    void SetPosition(float x, float y);
    void Display(const std::string& text, Engine::Color color);
    void Display();
    void Hide();
    bool IsShown() const { return _panel.IsVisible(); }
    const Engine::TextControl& mainText() const { return _mainText; }

  private:
    std::string _name;
    Engine::Control _panel;
    Engine::TextControl _mainText;
};

class DeadWoodPointDisp : public Engine::Component {
  public:
    // `name` is the display; its parts are "<name>GinImage", "<name>Background" and "<name>Text".
    explicit DeadWoodPointDisp(std::string name) : _name(std::move(name)) {}
    void Awake() override;

    Engine::ImageControl ginImage;
    Engine::Control background;
    Engine::TextControl deadWoodPointText;

  private:
    std::string _name;
};

}  // namespace Tavirone
