/*
 * Carries scenes and their components from load to unload. Load, LoadAdditive, Unload and a
 * finished fade-out only queue requests; ProcessRequests carries them out in turn, making scenes
 * through Create and taking them down through Destroy. A component reaches the app's routines
 * through its scene, with its own Lifetime as their owner, so it must have been added to a scene
 * first.
 */
#include "engine/scene.h"

#include <algorithm>

#include "engine/app.h"
#include "engine/log.h"

namespace Tavirone::Engine {

App& Component::GetApp() const {
    return _scene->GetApp();
}

uint64_t Component::StartRoutine(Routine routine, std::string name) {
    return GetApp().Routines().Start(std::move(routine), _life, std::move(name));
}
void Component::StopRoutine(const std::string& name) {
    GetApp().Routines().StopByName(_life, name);
}
bool Component::IsRoutineRunning(const std::string& name) const {
    return GetApp().Routines().IsRunning(_life, name);
}
void Component::StopEverything() {
    GetApp().Routines().StopOwner(_life);
    GetApp().Tweens().KillOwner(_life);
    // Last, because the two calls above find what to end by the present lifetime.
    _life.Renew();
}

Scene::Scene(App& app, std::string name) : _app(app), _name(std::move(name)) {}
Scene::~Scene() {
    // Components go first: their routines and tweens die with them.
    _components.clear();
    // Component destructors can still use the controls this way; left to the language, members go
    // in reverse order of declaration, the controls before the components.
    _controls.reset();
}

void Scene::AttachControls(std::unique_ptr<IControlBackend> backend) {
    _controls = std::make_unique<ControlSet>(std::move(backend));
}

void Scene::AwakeAll() {
    // By index, with the size read anew: Awake may call Add, which can move the vector's storage,
    // and the added component is then woken in this same pass.
    for (size_t i = 0; i < _components.size(); ++i)
        _components[i]->Awake();
}
void Scene::StartAll() {
    for (size_t i = 0; i < _components.size(); ++i)
        _components[i]->Start();
}
void Scene::UpdateAll() {
    for (size_t i = 0; i < _components.size(); ++i)
        if (_components[i]->enabled) _components[i]->Update();
}

const SceneInfo* SceneRegistry::Find(const std::string& name) const {
    for (const auto& s : _scenes)
        if (s.name == name) return &s;
    return nullptr;
}

SceneManager::~SceneManager() {
    UnloadAll();
}

void SceneManager::Load(const std::string& name) {
    _requests.push_back({Request::Single, name});
}
void SceneManager::LoadAdditive(const std::string& name) {
    _requests.push_back({Request::Additive, name});
}
void SceneManager::Unload(const std::string& name) {
    _requests.push_back({Request::Remove, name});
}

void SceneManager::FadeTo(const std::string& name, float speed) {
    if (IsFading()) return;
    _fadePhase = FadePhase::Out;
    // A speed of 0 or less would never reach black; 4 takes a quarter of a second each way.
    _fadeSpeed = speed > 0 ? speed : 4;
    _fadeAlpha = 0;
    _fadeTarget = name;
}

Scene* SceneManager::Find(const std::string& name) const {
    for (const auto& s : _scenes)
        if (s->Name() == name) return s.get();
    return nullptr;
}

void SceneManager::UpdateScenes() {
    // A scene loaded during this pass starts updating next frame.
    const size_t count = _scenes.size();
    // The second test covers scenes unloaded during the pass, which would leave count too high.
    for (size_t i = 0; i < count && i < _scenes.size(); ++i)
        _scenes[i]->UpdateAll();
}

void SceneManager::UpdateFade(double dt) {
    if (_fadePhase == FadePhase::Out) {
        _fadeAlpha = std::min(1.0f, _fadeAlpha + static_cast<float>(dt) * _fadeSpeed);
        if (_fadeAlpha >= 1) {
            // Queued at full black, so the change of scene is hidden; alpha stays 1 for this call
            // and falls from the next.
            Load(_fadeTarget);
            _fadePhase = FadePhase::In;
        }
    } else if (_fadePhase == FadePhase::In) {
        _fadeAlpha = std::max(0.0f, _fadeAlpha - static_cast<float>(dt) * _fadeSpeed);
        if (_fadeAlpha <= 0) _fadePhase = FadePhase::None;
    }
    _app.Presenter().SetFade(_fadeAlpha);
}

void SceneManager::Destroy(size_t index) {
    auto scene = std::move(_scenes[index]);
    // Out of the list before Detach and the destructors run, so that Find and Top no longer give
    // out a dying scene.
    _scenes.erase(_scenes.begin() + static_cast<long>(index));
    _app.Presenter().Detach(*scene);
    scene.reset();
}

void SceneManager::UnloadAll() {
    while (!_scenes.empty())
        Destroy(_scenes.size() - 1);
}

std::vector<std::string> SceneManager::Errors() const {
    std::vector<std::string> all = _errors;
    for (const auto& scene : _scenes)
        for (const auto& e : scene->Controls().Errors())
            all.push_back("scene " + scene->Name() + ": " + e);
    return all;
}

bool SceneManager::Create(const std::string& name) {
    const SceneInfo* info = _app.Registry().Find(name);
    if (!info) {
        _errors.push_back("no scene named \"" + name + "\"");
        Log::Error(_errors.back());
        return false;
    }
    auto scene = info->make(_app);
    std::string error;
    auto backend = _app.Presenter().Attach(*scene, *info, error);
    if (!backend) {
        _errors.push_back("scene " + name + ": " + error);
        Log::Error(_errors.back());
        return false;
    }
    scene->AttachControls(std::move(backend));
    scene->Build();
    if (!scene->Controls().Errors().empty()) {
        for (const auto& e : scene->Controls().Errors()) {
            _errors.push_back("scene " + name + ": " + e);
            Log::Error(_errors.back());
        }
        // The scene is not in _scenes yet, so Destroy cannot do this; the presenter lets go before
        // the unique_ptr frees the scene on return.
        _app.Presenter().Detach(*scene);
        return false;
    }
    Scene* raw = scene.get();
    // Listed before Awake, so that components can already find their scene by name; raw stays
    // valid because only the pointer moves, not the scene.
    _scenes.push_back(std::move(scene));
    raw->AwakeAll();
    raw->StartAll();
    // A control looked for in Awake or Start and not found does not undo the load, as the components have begun;
    // it is logged, and reported with the errors.
    for (const auto& e : raw->Controls().Errors())
        Log::Error("scene " + name + ": " + e);
    return true;
}

void SceneManager::ProcessRequests() {
    while (!_requests.empty()) {
        Request r = _requests.front();
        // Copied and taken off first: Create runs Awake and Start, which may queue more requests,
        // and those are carried out in this same loop.
        _requests.erase(_requests.begin());
        switch (r.kind) {
            case Request::Single:
                UnloadAll();
                Create(r.name);
                break;
            case Request::Additive:
                if (!Find(r.name)) Create(r.name);
                break;
            case Request::Remove:
                for (size_t i = 0; i < _scenes.size(); ++i)
                    if (_scenes[i]->Name() == r.name) {
                        Destroy(i);
                        break;
                    }
                break;
        }
    }
}

}  // namespace Tavirone::Engine
