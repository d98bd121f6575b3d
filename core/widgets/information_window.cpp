/*
 * Drives a message bar with two layers: an ordinary message, lasting or timed, and a queue of
 * interrupt messages shown over it one at a time. Update ends both by the app's clock, and when
 * the queue runs dry StartQueue puts the ordinary message back from _currentText.
 */
#include "core/widgets/information_window.h"

#include "engine/app.h"
#include "engine/log.h"

namespace Tavirone {

namespace {
struct CurrentBar {
    InformationWindow* bar = nullptr;
};
// The pointer to the current bar is an app global, made on first use, so it belongs to the running
// App.
CurrentBar& Current() {
    auto& app = Engine::App::Current();
    if (auto* c = app.Global<CurrentBar>()) return *c;
    return app.SetGlobal(std::make_shared<CurrentBar>());
}
}  // namespace

InformationWindow::~InformationWindow() {
    // A newer scene's bar may already have taken the place in Awake, so only the bar still
    // registered clears it.
    if (Engine::App::HasCurrent() && Current().bar == this) Current().bar = nullptr;
}

InformationWindow* InformationWindow::Instance() {
    return Current().bar;
}

void InformationWindow::Awake() {
    _informationText = GetScene().Controls().Find<Engine::TextControl>(_textName);
    Current().bar = this;
    _dispSecond = -1;
    _interruptTextQueue.clear();
    _isActiveInterrupt = false;
}

void InformationWindow::Show(const std::string& text, Engine::Color color) {
    _informationText.SetText(text);
    _informationText.SetColor(color);
}

void InformationWindow::Set(const std::string& text) {
    Show(text, Engine::Color::White());
    _dispSecond = -1;
    _currentText = text;
}

void InformationWindow::Set(int id) {
    Set(GetApp().Texts().Text(id));
}

void InformationWindow::SetLimitedTime(const std::string& text, float dispSec) {
    Show(text, Engine::Color::White());
    _dispSecond = dispSec;
    _currentText = text;
    _dispStartTime = GetApp().Time();
}

void InformationWindow::SetLimitedTime(int id, float dispSec) {
    SetLimitedTime(GetApp().Texts().Text(id), dispSec);
}

void InformationWindow::Clear() {
    Show("", Engine::Color::White());
    _dispSecond = -1;
    _currentText.clear();
    _isActiveInterrupt = false;
    _interruptTextQueue.clear();
}

void InformationWindow::SetInterruptText(const std::string& text, Engine::Color color, float dispSec) {
    _interruptTextQueue.push_back({text, color, dispSec});
    StartQueue();
}

void InformationWindow::StartQueue() {
    // With "A" set and interrupts B for 2 s and C for 3 s queued, the bar shows B, then C, then A
    // again, in white.
    if (_interruptTextQueue.empty()) {
        Show(_currentText, Engine::Color::White());
        return;
    }
    if (_isActiveInterrupt) return;
    TextInfo next = _interruptTextQueue.front();
    _interruptTextQueue.pop_front();
    Engine::Log::Info("Interrupt message: " + next.text);
    Show(next.text, next.color);
    _interruptSecond = next.dispSec;
    _interruptStartTime = GetApp().Time();
    _isActiveInterrupt = true;
}

void InformationWindow::Update() {
    const double now = GetApp().Time();
    // A limit of zero or less means the message stays until it is replaced or cleared.
    if (_dispSecond > 0 && now - _dispStartTime > _dispSecond) {
        Show("", Engine::Color::White());
        _dispSecond = -1;
        _currentText.clear();
    }
    if (_isActiveInterrupt && now - _interruptStartTime > _interruptSecond) {
        // Cleared first, because StartQueue does not take the next message while an interrupt is
        // active.
        _isActiveInterrupt = false;
        StartQueue();
    }
}

}  // namespace Tavirone
