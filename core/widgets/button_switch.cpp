/*
 * Finds a row of buttons named by index, shows which one is selected and reports clicks that
 * change the choice. Set-up runs in Awake when button [0] already exists, otherwise later, once a
 * dialog has made its content. Clicks and selections made by code both go through Change, but only
 * a click plays the sound or calls onChanged.
 */
#include "core/widgets/button_switch.h"

#include "core/sound/sound_manager.h"
#include "engine/log.h"

namespace Tavirone {

void ButtonSwitch::Awake() {
    // A switch whose buttons are not there yet is in a dialog whose content is made when it first opens, and is
    // set up then (DialogBase::Make).
    if (_waitsForDialog) return;
    if (GetScene().Controls().FindOptional<Engine::ButtonControl>(_name + "[0]", _parentId).Valid())
        SetUp();
    else
        _waitsForDialog = true;
}

void ButtonSwitch::SetUpIfMade() {
    if (_isSetUp || !_waitsForDialog) return;
    if (GetScene().Controls().FindOptional<Engine::ButtonControl>(_name + "[0]", _parentId).Valid()) SetUp();
}

void ButtonSwitch::SetUp() {
    // A second pass would append the same buttons again and double Count().
    if (_isSetUp) return;
    _isSetUp = true;
    auto& controls = GetScene().Controls();
    // For the name "seSwitch" this looks up seSwitch[0], seSwitch[1] and so on, and stops at the
    // first gap, so the indices must run on from 0.
    for (int i = 0;; ++i) {
        auto b = controls.FindOptional<Engine::ButtonControl>(_name + "[" + std::to_string(i) + "]", _parentId);
        if (!b.Valid()) break;
        b.OnClick([this, i] { OnButtonClickEvent(i); });
        _buttons.push_back(b);
    }
    if (_buttons.empty()) controls.Find<Engine::ButtonControl>(_name + "[0]", _parentId);  // reports the miss
    Change(_selectedIndex);
}

void ButtonSwitch::Change(int index) {
    if (index < 0 || index >= Count()) {
        Engine::Log::Warning("Switch " + _name + " was given the choice " + std::to_string(index) +
                             ", which it does not have");
        index = 0;
    }
    for (int i = 0; i < Count(); ++i) {
        _buttons[i].SetProperty("fill", i == index ? selectedColor : notSelectedColor);
        _buttons[i].SetProperty("ink", i == index ? Engine::Color::Rgb(0xF4F1E6) : Engine::Color::Rgb(0x1E2A26));
        _buttons[i].SetProperty("selected", i == index);
    }
    _selectedIndex = index;
}

void ButtonSwitch::OnButtonClickEvent(int index) {
    if (index != _selectedIndex) SoundManager::Instance().Play("button3");
    // Compared before Change, which overwrites _selectedIndex.
    const bool changed = index != _selectedIndex;
    Change(index);
    if (changed && onChanged) onChanged(_selectedIndex);
}

}  // namespace Tavirone
