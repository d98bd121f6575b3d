#pragma once
// A row of buttons of which one is selected; for a two-state switch, choice 0 means on.

#include <functional>
#include <string>
#include <vector>

#include "engine/controls.h"
#include "engine/geometry.h"
#include "engine/scene.h"

namespace Tavirone {

class ButtonSwitch : public Engine::Component {
  public:
    explicit ButtonSwitch(std::string name, int parentId = Engine::IControlBackend::Root)
        : _name(std::move(name)), _parentId(parentId) {}

    Engine::Color selectedColor = Engine::Color::Rgb(0x2C685A);
    Engine::Color notSelectedColor = Engine::Color::Rgb(0xEFE8D6);

    void Awake() override;
    // Finds the buttons; once. A switch in a dialog whose content is made when it first opens waits for that
    // dialog to call this.
    void SetUp();
    void WaitForDialog() { _waitsForDialog = true; }
    // An index outside the buttons (a stored setting can be out of range either way) selects choice 0.
    void Change(int index);
    int SelectedIndex() const { return _selectedIndex; }
    void SetSelectedIndex(int index) { Change(index); }
    bool IsOn() const { return _selectedIndex == 0; }
    void SetIsOn(bool on) { Change(on ? 0 : 1); }
    void OnButtonClickEvent(int index);
    int Count() const { return static_cast<int>(_buttons.size()); }
    // Told after a click changed the choice (a bound "on change" of the scene).
    std::function<void(int)> onChanged;
    const std::string& Name() const { return _name; }

  private:
    std::string _name;
    int _parentId;
    std::vector<Engine::ButtonControl> _buttons;
    int _selectedIndex = 0;
    bool _waitsForDialog = false;
    bool _isSetUp = false;
};

}  // namespace Tavirone
