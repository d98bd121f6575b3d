/*
 * Builds the parts of one running app, steps them in a fixed order each frame and takes them down
 * again. A pointer per thread names the current app; the constructor sets it, and Frame sets it
 * for its own length through a Scope. Each frame's time drives the tweens and the ticks of both
 * stores.
 */
#include "engine/app.h"

#include "engine/log.h"

namespace Tavirone::Engine {

namespace {
thread_local App* current = nullptr;
}

App& App::Current() {
    // Needs a current app on this thread; ask HasCurrent when there may be none.
    return *current;
}
bool App::HasCurrent() {
    return current != nullptr;
}

// Scopes nest: a frame of app B run inside one of app A leaves A current again.
App::Scope::Scope(App& app) : _previous(current) {
    current = &app;
}
App::Scope::~Scope() {
    current = _previous;
}

App::App(PlatformServices services, const SceneRegistry& registry, AppOptions options)
    : _services(services), _registry(registry), _options(std::move(options)), _random(_options.seed) {
    current = this;
    const std::string dir = _options.dataDir.empty() ? "." : _options.dataDir;
    _preferences = std::make_unique<KeyValueFile>(dir + "/preferences.json");
    _saveFile = std::make_unique<KeyValueFile>(dir + "/profile.json");
    if (_services.resources) _terms.Load(*_services.resources, _options.language);
    _scenes = std::make_unique<SceneManager>(*this);
}

App::~App() {
    Scope scope(*this);
    // Scenes go while the globals still exist, and the flush follows both, so values changed on
    // the way down are written too.
    _scenes->UnloadAll();
    _scenes.reset();
    _globals.clear();
    FlushSaves();
    if (current == this) current = nullptr;
}

void App::SetLanguage(const std::string& language) {
    _options.language = language;
    if (_services.resources) _terms.Load(*_services.resources, language);
}

std::string App::Setting(const std::string& key, const std::string& fallback) const {
    auto it = _options.settings.find(key);
    return it == _options.settings.end() ? fallback : it->second;
}

void App::OnSaveFailure(std::function<void(const std::string&)> handler) {
    _preferences->SetFailureHandler(handler);
    _saveFile->SetFailureHandler(std::move(handler));
}

void App::AddPump(const Lifetime& owner, std::function<void()> pump) {
    _pumps.push_back({owner.Token(), std::move(pump)});
}

bool App::IsIdle() const {
    return _tweens.PlayingCount() == 0 && !_input.IsHeld() && !_input.HasQueued() && !_scenes->IsFading();
}

void App::FlushSaves() {
    _preferences->Flush();
    _saveFile->Flush();
}

void App::Frame(double deltaSeconds) {
    Scope scope(*this);
    _delta = deltaSeconds;
    _time += deltaSeconds;
    ++_frames;

    std::erase_if(_pumps, [](const Pump& p) { return p.owner.expired(); });
    // The owner is checked again because an earlier pump in this pass may have ended it.
    for (size_t i = 0; i < _pumps.size(); ++i)
        if (!_pumps[i].owner.expired()) _pumps[i].fn();

    _input.NextFrame();
    for (const auto& scene : _scenes->Loaded())
        if (scene->HasControls()) scene->Controls().Dispatch();
    _scenes->UpdateScenes();
    _tweens.Update(_time);
    _routines.Update();
    _scenes->UpdateFade(deltaSeconds);
    // Comes after the loops over the loaded scenes, tweens and routines are done.
    _scenes->ProcessRequests();

    _preferences->Tick(_time);
    _saveFile->Tick(_time);
    if (_services.presenter) _services.presenter->Present();
}

}  // namespace Tavirone::Engine
