#pragma once
// A row of buttons of which one is selected; for a two-state switch, choice 0 means on.

#include <algorithm>
#include <array>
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
    // dialog to call this (WaitForDialog), or, when its buttons are not there as the scene starts, for any
    // dialog's content to be made (SetUpIfMade).
    void SetUp();
    void WaitForDialog() { _waitsForDialog = true; }
    void SetUpIfMade();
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

// Where `value` stands in `list`; -1 when it is not there.
template <class T, size_t N>
int IndexOf(const std::array<T, N>& list, const T& value) {
    const auto it = std::find(list.begin(), list.end(), value);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

// A switch whose choices stand for the values of a list, in order (rounds 3, 5, 7, 10, say). A value not in the
// list (a stored setting from elsewhere) selects the first choice.
template <class T, size_t N>
void ShowListValue(ButtonSwitch& buttons, const std::array<T, N>& values, const T& value) {
    buttons.Change(IndexOf(values, value));
}
template <class T, size_t N>
T ReadListValue(const ButtonSwitch& buttons, const std::array<T, N>& values) {
    return values[static_cast<size_t>(std::clamp(buttons.SelectedIndex(), 0, static_cast<int>(N) - 1))];
}

}  // namespace Tavirone
