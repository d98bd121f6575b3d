#pragma once
// Scenes and their components. A scene is built whole (its components made and its controls found), then every
// component is set up, then every component starts. A scene loads alone, replacing all others, or on top.

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/controls.h"
#include "engine/geometry.h"
#include "engine/lifetime.h"
#include "engine/routine.h"
#include "engine/sprite.h"

namespace Tavirone::Engine {

class App;
class Scene;

class Component {
  public:
    virtual ~Component() = default;
    virtual void Awake() {}
    virtual void Start() {}
    virtual void Update() {}

    bool enabled = true;
    Scene& GetScene() const { return *_scene; }
    App& GetApp() const;
    const Lifetime& Life() const { return _life; }

    uint64_t StartRoutine(Routine routine, std::string name = {});
    void StopRoutine(const std::string& name);
    bool IsRoutineRunning(const std::string& name) const;
    // Ends every routine, tween and callback this component started, without running any of them further.
    void StopEverything();

  private:
    friend class Scene;
    Scene* _scene = nullptr;
    Lifetime _life;
};

// A place on the table that takes taps and drops, for the driver and the monkey.
struct Cell {
    std::string name;
    std::function<Bounds()> bounds;
    std::function<bool()> visible;
};

class Scene {
  public:
    Scene(App& app, std::string name);
    virtual ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return _name; }
    App& GetApp() const { return _app; }

    // Makes the components and finds the controls. Runs once the platform has attached the controls.
    virtual void Build() = 0;

    template <class T, class... Args>
    T& Add(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *c;
        ref._scene = this;
        _components.push_back(std::move(c));
        return ref;
    }
    template <class T>
    T* Get() const {
        for (const auto& c : _components)
            if (auto p = dynamic_cast<T*>(c.get())) return p;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    SpriteWorld& Sprites() { return _sprites; }
    const SpriteWorld& Sprites() const { return _sprites; }
    ControlSet& Controls() { return *_controls; }
    bool HasControls() const { return _controls != nullptr; }
    void AttachControls(std::unique_ptr<IControlBackend> backend);

    void AddCell(Cell cell) { _cells.push_back(std::move(cell)); }
    void ClearCells() { _cells.clear(); }
    // What the driver reports as the scene's state: the game's current state by name.
    std::function<std::string()> describeState;
    const std::vector<Cell>& Cells() const { return _cells; }

    // Frame steps, in order, from the scene manager.
    void AwakeAll();
    void StartAll();
    void UpdateAll();

  private:
    App& _app;
    std::string _name;
    std::vector<std::unique_ptr<Component>> _components;
    SpriteWorld _sprites;
    std::unique_ptr<ControlSet> _controls;
    std::vector<Cell> _cells;
};

struct SceneInfo {
    std::string name;
    std::string qml;  // data path of the scene's layout
    std::function<std::unique_ptr<Scene>(App&)> make;
};

class SceneRegistry {
  public:
    void Add(SceneInfo info) { _scenes.push_back(std::move(info)); }
    const SceneInfo* Find(const std::string& name) const;
    const std::vector<SceneInfo>& All() const { return _scenes; }

  private:
    std::vector<SceneInfo> _scenes;
};

// The platform shows scenes: it makes a scene's controls from its layout and draws its sprites.
class IPresenter {
  public:
    virtual ~IPresenter() = default;
    virtual std::unique_ptr<IControlBackend> Attach(Scene& scene, const SceneInfo& info, std::string& error) = 0;
    virtual void Detach(Scene& scene) = 0;
    virtual void SetFade(float alpha) = 0;  // 0 clear, 1 black
    virtual void Present() = 0;
};

class SceneManager {
  public:
    explicit SceneManager(App& app) : _app(app) {}
    ~SceneManager();

    // Requests take effect at the end of the frame.
    void Load(const std::string& name);
    void LoadAdditive(const std::string& name);
    void Unload(const std::string& name);
    // Through black at `speed` (alpha per second) each way; one fade at a time.
    void FadeTo(const std::string& name, float speed = 4);
    bool IsFading() const { return _fadePhase != FadePhase::None; }
    float FadeAlpha() const { return _fadeAlpha; }

    const std::vector<std::unique_ptr<Scene>>& Loaded() const { return _scenes; }
    Scene* Find(const std::string& name) const;
    Scene* Top() const { return _scenes.empty() ? nullptr : _scenes.back().get(); }
    // Every failed load, with its reason; and every control that a loaded scene looked for later (in Awake,
    // Start or when a dialog first opens) and did not find.
    std::vector<std::string> Errors() const;

    void UpdateScenes();
    void UpdateFade(double dt);
    void ProcessRequests();
    void UnloadAll();

  private:
    enum class FadePhase { None, Out, In };
    struct Request {
        enum Kind { Single, Additive, Remove } kind;
        std::string name;
    };
    bool Create(const std::string& name);
    void Destroy(size_t index);
    App& _app;
    std::vector<std::unique_ptr<Scene>> _scenes;
    std::vector<Request> _requests;
    std::vector<std::string> _errors;
    FadePhase _fadePhase = FadePhase::None;
    float _fadeAlpha = 0, _fadeSpeed = 4;
    std::string _fadeTarget;
};

}  // namespace Tavirone::Engine
