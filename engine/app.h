#pragma once
// One run of the app: the frame clock, the random generator, the scenes, tweens, routines, touches and the
// platform's services. What the games keep once per process (the profile, the card scale) is stored here, so a
// test can run several apps in one process, stepping each in turn.
//
// A frame: reports from the network and the adverts, touches and control events, component updates, tweens,
// routines, scene loads, drawing. The clock is a double of seconds handed in from outside; nothing reads the time.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/input.h"
#include "engine/key_value_file.h"
#include "engine/random.h"
#include "engine/routine.h"
#include "engine/scene.h"
#include "engine/services.h"
#include "engine/terms.h"
#include "engine/tween.h"

namespace Tavirone::Engine {

struct PlatformServices {
    ISound* sound = nullptr;
    ILinks* links = nullptr;
    IDate* date = nullptr;
    IResources* resources = nullptr;
    IPresenter* presenter = nullptr;
};

struct AppOptions {
    std::string dataDir;  // where profile.json and preferences.json live
    std::string language = "en";
    uint32_t seed = 1;
    std::map<std::string, std::string> settings;
};

class App {
  public:
    App(PlatformServices services, const SceneRegistry& registry, AppOptions options);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    // The app whose frame runs now (or that was made or entered last).
    static App& Current();
    static bool HasCurrent();
    class Scope {
      public:
        explicit Scope(App& app);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

      private:
        App* _previous;
    };

    void Frame(double deltaSeconds);
    double Time() const { return _time; }
    double DeltaTime() const { return _delta; }
    uint64_t FrameCount() const { return _frames; }
    // Nothing moves, nothing waits on the clock: the platform may tick slowly.
    bool IsIdle() const;
    // Writes what waits to be written, as when quitting.
    void FlushSaves();

    Random& Rng() { return _random; }
    TweenManager& Tweens() { return _tweens; }
    RoutineScheduler& Routines() { return _routines; }
    SceneManager& Scenes() { return *_scenes; }
    Input& Touches() { return _input; }
    Terms& Texts() { return _terms; }
    void SetLanguage(const std::string& language);
    const SceneRegistry& Registry() const { return _registry; }

    KeyValueFile& Preferences() { return *_preferences; }
    KeyValueFile& SaveFile() { return *_saveFile; }
    // Told when a save of changed values could not be written (not again for each retry of the same values).
    void OnSaveFailure(std::function<void(const std::string&)> handler);

    ISound& Sound() { return *_services.sound; }
    ILinks& Links() { return *_services.links; }
    IDate& Date() { return *_services.date; }
    IResources& Resources() { return *_services.resources; }
    IPresenter& Presenter() { return *_services.presenter; }

    std::string Setting(const std::string& key, const std::string& fallback = {}) const;

    // Objects kept once per app across scenes, by type.
    template <class T>
    T* Global() const {
        auto it = _globals.find(std::type_index(typeid(T)));
        return it == _globals.end() ? nullptr : static_cast<T*>(it->second.get());
    }
    template <class T>
    T& SetGlobal(std::shared_ptr<T> value) {
        T& ref = *value;
        _globals[std::type_index(typeid(T))] = std::move(value);
        return ref;
    }

    // Work done at the start of each frame, before touches: network and advert reports.
    void AddPump(const Lifetime& owner, std::function<void()> pump);

  private:
    PlatformServices _services;
    const SceneRegistry& _registry;
    AppOptions _options;
    double _time = 0, _delta = 0;
    uint64_t _frames = 0;
    Random _random;
    TweenManager _tweens;
    RoutineScheduler _routines;
    Input _input;
    Terms _terms;
    std::unique_ptr<KeyValueFile> _preferences, _saveFile;
    std::unordered_map<std::type_index, std::shared_ptr<void>> _globals;
    struct Pump {
        std::weak_ptr<void> owner;
        std::function<void()> fn;
    };
    std::vector<Pump> _pumps;
    std::unique_ptr<SceneManager> _scenes;
};

}  // namespace Tavirone::Engine
