#include "core/dialogs/dialog_base.h"

namespace Tavirone {

void DialogBase::Awake() {
    _root = GetScene().Controls().Find<Engine::Control>(_rootName);
    SetUp();
}

void DialogBase::Open() {
    _isOpen = true;
    _root.SetProperty("opened", true);
}

void DialogBase::Close() {
    _isOpen = false;
    _root.SetProperty("opened", false);
}

Engine::ButtonControl DialogBase::Bind(const std::string& name, std::function<void()> handler) {
    auto button = Find<Engine::ButtonControl>(name);
    button.OnClick([this, h = std::move(handler)] {
        if (_isOpen) h();
    });
    return button;
}

}  // namespace Tavirone
