/*
 * Finds the controls of two label widgets by names built on one base name, then passes text,
 * colour, place and visibility on to them.
 */
#include "core/widgets/text_panel.h"

namespace Tavirone {

void TextPanel::Awake() {
    auto& controls = GetScene().Controls();
    _panel = controls.Find<Engine::Control>(_name);
    _mainText = controls.Find<Engine::TextControl>(_name + "Text");
}

void TextPanel::SetPosition(float x, float y) {
    _panel.SetPosition({x, y});
}

void TextPanel::Display(const std::string& text, Engine::Color color) {
    _mainText.SetText(text);
    _mainText.SetColor(color);
    Display();
}

// Keeps the text and colour set earlier; the overload that takes them ends here.
void TextPanel::Display() {
    _panel.SetVisible(true);
}

void TextPanel::Hide() {
    _panel.SetVisible(false);
}

void DeadWoodPointDisp::Awake() {
    auto& controls = GetScene().Controls();
    ginImage = controls.Find<Engine::ImageControl>(_name + "GinImage");
    background = controls.Find<Engine::Control>(_name + "Background");
    deadWoodPointText = controls.Find<Engine::TextControl>(_name + "Text");
}

}  // namespace Tavirone
