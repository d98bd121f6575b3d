/*
 * Takes a dialog from its layout frame to an open window. Awake sets the content up at once or
 * leaves that to Make, and Open and Close flip the flag that bound buttons test.
 */
#include "core/dialogs/dialog_base.h"

#include "core/widgets/button_switch.h"

namespace Tavirone {

void DialogBase::Awake() {
    _root = GetScene().Controls().Find<Engine::Control>(_rootName);
    const auto madeOnOpen = _root.Property("madeOnOpen");
    // A property that is absent or not a bool counts as false, so the content is set up now.
    _madeOnOpen = std::holds_alternative<bool>(madeOnOpen) && std::get<bool>(madeOnOpen);
    if (!_madeOnOpen) {
        _isMade = true;
        SetUp();
    }
}

void DialogBase::Make() {
    if (_isMade || !_root.Valid()) return;
    _isMade = true;
    // This must come before SetUp, whose Find calls need the controls to exist.
    _root.SetProperty("made", true);
    // The scene's switches whose buttons this content holds, before the dialog sets them.
    for (const auto& component : GetScene().Components())
        if (auto* buttons = dynamic_cast<ButtonSwitch*>(component.get())) buttons->SetUpIfMade();
    SetUp();
}

void DialogBase::Open() {
    Make();
    _isOpen = true;
    _root.SetProperty("opened", true);
}

void DialogBase::Close() {
    _isOpen = false;
    _root.SetProperty("opened", false);
}

Engine::ButtonControl DialogBase::Bind(const std::string& name, std::function<void()> handler) {
    auto button = Find<Engine::ButtonControl>(name);
    // The flag is read at each click, not when the button is bound.
    button.OnClick([this, h = std::move(handler)] {
        if (_isOpen) h();
    });
    return button;
}

}  // namespace Tavirone
